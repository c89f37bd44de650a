#pragma once
// "Build": compiles the open project into the device image, writes the image file and shows the
// stage under way, a progress bar and the outcome with the image's checksum. While a build runs the
// designer's other windows are disabled, so nothing changes the tables it reads; Stop (or closing the
// window) ends it before the checksum.
#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
struct Designer;

class frmBuild : public QWidget {
    Q_OBJECT
public:
    explicit frmBuild(Designer& d, QWidget* parent = nullptr);

    QPushButton* cmdStart;
    QPushButton* cmdStop;
    QPushButton* cmdClose;
    QProgressBar* PB;
    QLabel* Label1;
    QLabel* lblCheckSum;
    QLabel* lblStatus;

    void cmdStart_Click();
    void cmdStop_Click();
    bool running() const { return running_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Observer;
    void lockOtherWindows(bool lock);
    void showStartState();

    Designer& d_;
    bool running_ = false;
    bool stopRequested_ = false;
    bool closeWhenDone_ = false;
    bool centred_ = false;
    std::vector<QPointer<QWidget>> locked_;
};

// Shows the one Build window, creating it on first use.
frmBuild* OpenBuild(Designer& d, QWidget* parent = nullptr);
