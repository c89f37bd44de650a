#pragma once
// "Project Audio Files": loads audio files of the project's res folder into the audio table, removes one
// clip or all, and shows the selected clip's facts, where the last build placed it, and the slot and page
// usage.
#include "resources/ResourceWindowWatch.h"

#include <QWidget>

struct Designer;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class frmProjectAudio : public QWidget {
    Q_OBJECT
public:
    explicit frmProjectAudio(Designer& d, QWidget* parent = nullptr);

    // Refills the list from the table in slot order and selects the first clip.
    void RefreshAudioList();
    // The table changed under the window (another project, another command).
    void follow(ResourceWindowWatch::Change change);

private:
    void AppendAudioListItem(const QString& name);
    void showTotals();
    void clearDetails();
    void List_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();

    Designer& d_;
    ResourceWindowWatch watch_;
    int shownCount_ = 0;
    int shownPages_ = 0;

    QListWidget* List = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdRemove = nullptr, *cmdRemoveAll = nullptr, *CmdClose = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel *lblTotalCount = nullptr, *lblTotalSize = nullptr, *lblMaxCount = nullptr, *lblMaxSize = nullptr;
    QProgressBar *PBCount = nullptr, *PBSize = nullptr;
    QLabel *lblName = nullptr, *lblUsed = nullptr, *lblSize = nullptr, *lblFormat = nullptr,
           *lblSampleRate = nullptr;
    QLabel *lblID = nullptr, *lblStartAddress = nullptr, *lblEndAddress = nullptr;
};

// Project > Project Audio: opens the window, or raises it when it is open.
frmProjectAudio* ShowProjectAudio(Designer& d, QWidget* parent = nullptr);

// The status label's text for an AudioStatus of adding a clip; empty for 0 and unknown codes.
QString AudioStatusText(int status);
