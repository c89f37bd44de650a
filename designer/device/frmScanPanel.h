#pragma once
// What the polling test panels (touch screen, digital I/O, analog input) share: the "Scan" frame with
// Start, Stop and the blinking lamp, the timer that marks a poll as due, and the scan itself.
//
// The scan is driven by the event loop, not by a loop of its own: each tick of Timer1 marks a poll as
// due and blinks LED, and a due poll runs as soon as the link is free, holding the link for its
// exchanges. The timer stays stopped while a poll runs and starts again only when the poll went well
// and the scan was neither stopped nor restarted meanwhile, so a reply that arrives after Stop starts
// nothing. Closing the window stops the scan; a poll that is waiting for a reply lets that exchange
// end and sends nothing more.
#include <QWidget>

class LinkSession;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class SendControls;
struct Designer;

class frmScanPanel : public QWidget {
    Q_OBJECT
public:
    QPushButton* cmdStart;
    QPushButton* cmdStop;
    QLabel* LED;
    QTimer* Timer1;

    // How often the I/O pin panels poll the module.
    static constexpr int PinScanMs = 100;

    bool StopRequested = false;
    bool PollDue = false;

    void cmdStart_Click();
    void cmdStop_Click();
    void Timer1_Timer();

    // True from Start until Stop or a failed poll.
    bool isScanning() const { return scanning_; }
    // True while a poll waits for its replies.
    bool isPolling() const { return polling_; }

    // A lamp: a small bordered label, full red when lit and dark red when not.
    static QLabel* makeLamp(const char* name, QWidget* parent);
    static void setLamp(QLabel* lamp, bool lit);
    static bool isLit(const QLabel* lamp);

protected:
    frmScanPanel(Designer& d, QWidget* parent, int intervalMs);

    // One poll, run with PollDue cleared and Timer1 stopped, its commands sent through `link`. Returns
    // false when the scan must end: a refused reply, already reported, or a send that said the window
    // is gone (then it returns at once, touching nothing).
    virtual bool poll(LinkSession& link) = 0;
    // Start and Stop of the panel's own controls.
    virtual void scanStarted() {}
    virtual void scanStopped() {}
    // Whether Stop forgets a poll that is due.
    bool clearDueOnStop_ = true;

    // Start and the panel's other send controls (Calibrate) are off while the link is busy.
    SendControls* sendControls_;

    // The "Scan" frame: Start, Stop and LED, with room for more below.
    QGroupBox* scanFrame();

    void closeEvent(QCloseEvent* event) override;

    Designer& d_;

private:
    void tryPoll();
    void onLinkBusy(bool busy);

    QGroupBox* scanFrame_ = nullptr;
    bool scanning_ = false;
    bool polling_ = false;
    bool closing_ = false;
    quint64 run_ = 0;
};
