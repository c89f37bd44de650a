#include "device/frmScanPanel.h"

#include "core/Designer.h"
#include "device/LinkState.h"
#include "device/QtLinkSession.h"
#include "platform/QtWindowHelpers.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
const QColor LampLit(255, 0, 0);
const QColor LampUnlit(128, 0, 0);
} // namespace

frmScanPanel::frmScanPanel(Designer& d, QWidget* parent, int intervalMs)
    : QWidget(parent, Qt::Window), d_(d) {
    setAttribute(Qt::WA_DeleteOnClose);
    cmdStart = QtWindowHelpers::namedButton("cmdStart", QStringLiteral("Start"), this);
    cmdStop = QtWindowHelpers::namedButton("cmdStop", QStringLiteral("Stop"), this);
    LED = makeLamp("LED", this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(intervalMs);

    connect(cmdStart, &QPushButton::clicked, this, &frmScanPanel::cmdStart_Click);
    connect(cmdStop, &QPushButton::clicked, this, &frmScanPanel::cmdStop_Click);
    connect(Timer1, &QTimer::timeout, this, &frmScanPanel::Timer1_Timer);
    connect(&d_.Link.events, &LinkEvents::busyChanged, this, &frmScanPanel::onLinkBusy);
    sendControls_ = new SendControls(d_, this, {cmdStart});

    cmdStop->setEnabled(false);
    setLamp(LED, false);
}

QLabel* frmScanPanel::makeLamp(const char* name, QWidget* parent) {
    auto* lamp = new QLabel(parent);
    lamp->setObjectName(QString::fromLatin1(name));
    lamp->setFrameShape(QFrame::Box);
    lamp->setAutoFillBackground(true);
    lamp->setFixedSize(16, 16);
    setLamp(lamp, false);
    return lamp;
}

void frmScanPanel::setLamp(QLabel* lamp, bool lit) {
    QPalette p = lamp->palette();
    p.setColor(QPalette::Window, lit ? LampLit : LampUnlit);
    lamp->setPalette(p);
}

bool frmScanPanel::isLit(const QLabel* lamp) {
    return lamp->palette().color(QPalette::Window) == LampLit;
}

QGroupBox* frmScanPanel::scanFrame() {
    if (scanFrame_) return scanFrame_;
    scanFrame_ = new QGroupBox(QStringLiteral("Scan"), this);
    cmdStart->setParent(scanFrame_);
    cmdStop->setParent(scanFrame_);
    LED->setParent(scanFrame_);
    auto* g = new QGridLayout(scanFrame_);
    g->addWidget(cmdStart, 0, 0);
    g->addWidget(cmdStop, 0, 1);
    g->addWidget(LED, 0, 2);
    // The panel's own controls are made before its frame is asked for; Tab reaches Start and Stop last.
    QtWindowHelpers::tabLast(this, {cmdStart, cmdStop});
    return scanFrame_;
}

void frmScanPanel::cmdStart_Click() {
    sendControls_->setAllowed(cmdStart, false);
    cmdStop->setEnabled(true);
    StopRequested = false;
    scanning_ = true;
    ++run_;
    scanStarted();
    Timer1->start();
    // A poll left due by an earlier run goes out at once.
    if (PollDue) QTimer::singleShot(0, this, &frmScanPanel::tryPoll);
}

void frmScanPanel::cmdStop_Click() {
    sendControls_->setAllowed(cmdStart, true);
    cmdStop->setEnabled(false);
    StopRequested = true;
    scanning_ = false;
    if (clearDueOnStop_) PollDue = false;
    Timer1->stop();
    setLamp(LED, false);
    scanStopped();
}

void frmScanPanel::Timer1_Timer() {
    if (PollDue) return;
    PollDue = true;
    setLamp(LED, !isLit(LED));
    tryPoll();
}

void frmScanPanel::onLinkBusy(bool busy) {
    // A poll that found the link taken by another window goes out once that exchange is over.
    if (!busy && scanning_ && PollDue && !polling_) QTimer::singleShot(0, this, &frmScanPanel::tryPoll);
}

void frmScanPanel::tryPoll() {
    if (!scanning_ || !PollDue || polling_ || closing_) return;
    LinkSession link(d_, this);
    if (!link) return; // onLinkBusy tries again
    PollDue = false;
    Timer1->stop();
    polling_ = true;
    const quint64 run = run_;
    const bool ok = poll(link);
    if (!link.windowExists()) return;
    polling_ = false;
    if (closing_) return;
    if (run != run_ || !scanning_) {
        // Stopped during the poll (Stop really stops), or stopped and started again: the new run
        // has its own timer and may have a poll due already.
        if (scanning_ && PollDue) QTimer::singleShot(0, this, &frmScanPanel::tryPoll);
        return;
    }
    if (!ok) {
        scanning_ = false; // the loop ends; Start stays off until Stop
        return;
    }
    Timer1->start();
}

void frmScanPanel::closeEvent(QCloseEvent* event) {
    closing_ = true;
    StopRequested = true;
    scanning_ = false;
    Timer1->stop();
    QWidget::closeEvent(event);
}
