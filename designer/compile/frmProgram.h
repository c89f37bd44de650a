#pragma once
// "Program": writes the regions of an image file into the module's flash, page by page, with the
// running page number, the total, the image's checksum, a progress bar and Stop.
#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class SendControls;
struct Designer;

class frmProgram : public QWidget {
    Q_OBJECT
public:
    explicit frmProgram(Designer& d, QWidget* parent = nullptr);

    QLabel* lblHexFileName;
    QPushButton* cmdBrowse;
    QCheckBox* CheckProgramAll;
    QCheckBox* CheckProgramHeaders;
    QCheckBox* CheckProgramGUI;
    QCheckBox* CheckProgramFonts;
    QCheckBox* CheckProgramBitmaps;
    QCheckBox* CheckProgramAudio;
    QLabel* lblPage;
    QLabel* lblPageCount;
    QLabel* lblCheckSum;
    QLabel* lblStatus;
    QProgressBar* PB;
    QPushButton* CmdStop;
    QPushButton* CmdStart;
    QPushButton* CmdClose;

    QString ImageFileName; // full path of the image file to program; empty = none

    void cmdBrowse_Click();
    void CmdStart_Click();
    void CmdStop_Click();
    void CheckProgramAll_Click();
    bool running() const { return running_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Observer;
    void setIdle(bool idle);
    void showStartState();
    void showRegionFlags();
    std::array<QCheckBox*, 6> boxes() const;

    Designer& d_;
    SendControls* sendControls_ = nullptr;
    bool running_ = false;
    bool StopRequested = false;
    bool closeWhenDone_ = false;
};

// Shows the one Program window, creating it on first use.
frmProgram* OpenProgram(Designer& d, QWidget* parent = nullptr);
