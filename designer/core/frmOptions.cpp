/*
 * Edits the start-up options in a record of their own, pending_, which the constructor loads and
 * the controls then show. A baud rate choice goes into pending_ at once, while the port and device
 * ID stay as text in their boxes until OK. cmdOK_Click hands the record and both texts to
 * CommitOptions and closes only if no message comes back; Cancel just closes.
 */
#include "core/frmOptions.h"

#include "core/Designer.h"
#include "core/QtSettingsControls.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The position in this list is the combo index, and DefaultResolutionType is used as such an
// index, so a new order would change which resolution is shown. Counting from 0, 640 X 480 is 3.
const QStringList resolutions = {QStringLiteral("320 X 240"), QStringLiteral("480 X 272"),
                                 QStringLiteral("640 X 240"), QStringLiteral("640 X 480"),
                                 QStringLiteral("800 X 480")};
} // namespace

frmOptions::frmOptions(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // Closing destroys the window and pending_ with it, so a pointer to it must not be used after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);

    auto* notice = new QLabel(
        QStringLiteral("You need to restart the software for the new options to take place."), this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    auto* lcdFrame = new QGroupBox(QStringLiteral("LCD Starting Up Options"), this);
    ComboResolution = QtWindowHelpers::namedCombo("ComboResolution", resolutions, lcdFrame);
    auto* lcdRow = new QHBoxLayout(lcdFrame);
    lcdRow->addWidget(new QLabel(QStringLiteral("Resolution"), lcdFrame));
    lcdRow->addWidget(ComboResolution, 1);

    auto* commFrame = new QGroupBox(QStringLiteral("Comm Starting Up Options"), this);
    const auto serial =
        QtSettingsControls::addSerialControls(commFrame, "txtPortNumber", "txtDeviceID", "ComboBaudRate");
    txtPortNumber = serial.port;
    txtDeviceID = serial.device;
    ComboBaudRate = serial.baud;

    cmdOK = QtWindowHelpers::namedButton("cmdOK", QStringLiteral("OK"), this);
    cmdCancel = QtWindowHelpers::namedButton("cmdCancel", QStringLiteral("Cancel"), this);
    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({cmdOK, cmdCancel});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(lcdFrame);
    layout->addWidget(commFrame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the resolution is locked to 640 x 480, whatever Options.inc holds.
    pending_ = LoadOptionsPending(d_);
    ComboResolution->setEnabled(false);
    ComboResolution->setCurrentIndex(DefaultResolutionType);
    // Must follow LoadOptionsPending, which fills the whole record; the commit then receives the
    // same resolution as the disabled combo shows.
    pending_.ResolutionType = DefaultResolutionType;
    QtSettingsControls::selectBaudRate(ComboBaudRate, pending_.BaudIndex);
    txtPortNumber->setText(QString::number(pending_.ComPort));
    txtDeviceID->setText(QString::number(pending_.DeviceId));

    // activated is sent for a choice by the user only, so selectBaudRate above does not write back
    // into pending_.
    connect(ComboBaudRate, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { pending_.BaudIndex = static_cast<std::int16_t>(index); });
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    QtWindowHelpers::centreOnScreen(this);
}

void frmOptions::cmdOK_Click() {
    // An empty string means success. Any other text is shown as the reason, and the window stays
    // open with the entries as they were typed.
    const QString message = CommitOptions(d_, pending_, txtPortNumber->text(), txtDeviceID->text());
    if (!message.isEmpty()) {
        d_.ui->message(message);
        return;
    }
    close();
}
