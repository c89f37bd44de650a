/*
 * Builds a frameless white window with the product picture on the left and the name and version on
 * the right, fixes its size and centres it. A timer started in the constructor ends the splash
 * period: its handler records the fact in the shared Designer and then emits timeUp, so a caller
 * can check the flag or connect to the signal. Closing the window is left to the caller.
 */
#include "core/frmSplash.h"

#include "core/Designer.h"
#include "core/MainCode.h"
#include "platform/QtWindowHelpers.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

frmSplash::frmSplash(Designer& d, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), d_(d) {
    setObjectName(QStringLiteral("frmSplash"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QtWindowHelpers::productPicture(200));

    lblProductName = new QLabel(QString::fromLatin1(ProductName), this);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    QFont big = lblProductName->font();
    big.setPointSize(36);
    big.setBold(true);
    lblProductName->setFont(big);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    QFont versionFont = lblVersion->font();
    versionFont.setPointSize(12);
    lblVersion->setFont(versionFont);

    auto* text = new QVBoxLayout;
    text->addStretch();
    text->addWidget(lblProductName);
    text->addWidget(lblVersion);
    text->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 24, 32, 24);
    layout->setSpacing(24);
    layout->addWidget(picture);
    layout->addLayout(text);
    setFixedSize(sizeHint());

    // Load.
    lblVersion->setText(QStringLiteral("Version ") + QString::fromLatin1(ProgramVersion));
    TimerSplash = new QTimer(this);
    TimerSplash->setObjectName(QStringLiteral("TimerSplash"));
    connect(TimerSplash, &QTimer::timeout, this, &frmSplash::timerSplashTick);
    TimerSplash->setInterval(SplashMilliseconds);
    // The period counts from construction, not from the moment the window is shown, and the tick
    // needs a running event loop.
    TimerSplash->start();

    QtWindowHelpers::centreOnScreen(this);
}

void frmSplash::timerSplashTick() {
    // A QTimer repeats by default; without this stop the signal would come again every 5000 ms.
    TimerSplash->stop();
    // Set before the signal, so that a directly connected slot already finds the flag true.
    d_.SplashTimeUp = VbTrue;
    emit timeUp();
}
