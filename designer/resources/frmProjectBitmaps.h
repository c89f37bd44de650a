#pragma once
// "Project Bitmaps": the project's bitmap table as a list. Manage mode (Project menu) loads files of the
// res folder into the table, removes them and sets their back style; pick mode (a dialog's Get Bitmap)
// lets the user choose one bitmap, or several, and hands the choice back through d.Bitmaps.
#include "platform/Surface.h"
#include "resources/ResourceWindowWatch.h"

#include <QWidget>

#include <string>
#include <vector>

struct Designer;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class frmProjectBitmaps : public QWidget {
    Q_OBJECT
public:
    // Loads the window in the mode of d.Bitmaps.BitmapPickerMode (-1 manage, 0 pick).
    explicit frmProjectBitmaps(Designer& d, QWidget* parent = nullptr);
    ~frmProjectBitmaps() override;

    bool pickMode() const { return pickMode_; }
    // The preview picture box.
    const Surface& preview() const { return picSurface_; }

signals:
    // The window unloaded (Close, Cancel, Add Bitmaps To Object or the close box); the hand-shake
    // values are final.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // The table or the limits changed under the window (another project, another command).
    void follow(ResourceWindowWatch::Change change);
    // Fills the list from the table with the entry of `currentSlot` current (the first entry when it
    // has none) and shows that entry.
    void refillList(int currentSlot = -1);
    void updateTotals();
    void clearDetails();
    // Draws the preview of the project bitmap file `name` (an empty box for none, or one that cannot
    // be shown) and puts it on screen.
    void showPreview(const std::string& name);
    // The highlighted entry moved: its facts and preview, then the pick.
    void List_Click();
    void showCurrentEntry();
    // The selection changed: entries selected by a click of their own join the click order.
    void noteSelection();
    void ComboBackStyle_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    void cmdUpdate_Click();
    void CmdClose_Click();
    void cmdCancel_Click();
    int rowSlot(int row) const;
    void unload();

    Designer& d_;
    ResourceWindowWatch watch_;
    bool pickMode_ = false;
    bool accepted_ = false; // pick mode: the choice was handed back by "Add Bitmaps To Object"
    bool unloaded_ = false;
    int currentSlot_ = -1;
    int backStyleChoice_ = 0;
    std::vector<int> rowSlots_;   // the slot shown in each list row
    std::vector<int> clickOrder_; // rows selected by a click of their own, in click order
    Surface picSurface_;

    QListWidget* List = nullptr;
    QLabel* Pic = nullptr;
    QLabel* lblIndex = nullptr;
    QLabel* lblUsed = nullptr;
    QLabel* lblWidth = nullptr;
    QLabel* lblHeight = nullptr;
    QLabel* lblSize = nullptr;
    QLabel* lblBackStyle = nullptr;
    QLabel* lblTransColorR = nullptr;
    QLabel* lblTransColorG = nullptr;
    QLabel* lblTransColorB = nullptr;
    QLabel* lblColor = nullptr;
    QLabel* lblID = nullptr;
    QLabel* lblStartAddress = nullptr;
    QLabel* lblEndAddress = nullptr;
    QComboBox* ComboBackStyle = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdRemoveAll = nullptr;
    QLabel* lblTotalCount = nullptr;
    QLabel* lblTotalSize = nullptr;
    QProgressBar* PBCount = nullptr;
    QProgressBar* PBSize = nullptr;
    QLabel* lblMaxCount = nullptr;
    QLabel* lblMaxSize = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblHoldCtrlKey = nullptr;
    QPushButton* CmdClose = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Project > Project Bitmaps: opens the window in manage mode, or raises it when it is open (a window
// open for a pick stays a picker).
frmProjectBitmaps* ShowProjectBitmaps(Designer& d, QWidget* parent);

// Get Bitmap: opens the window in pick mode for `owner` and waits, with window events running, until it
// closes. Returns the picked slot, or -1 when nothing was picked. While another dialog waits for the
// picker the window is only raised and nothing is picked; an open manage window is closed first (its
// changes have all taken effect). When `owner` goes away meanwhile the picker closes and -1 is returned.
// The hand-shake values (PickedBitmapSlot, PickedBitmapList, PickedBitmapCount) are left in d.Bitmaps.
int PickBitmap(Designer& d, QWidget* owner);
// The same for several bitmaps: the picked slots, clicked ones first in click order, then the other
// selected ones in list order (at most 256); empty when nothing was picked.
std::vector<int> PickBitmaps(Designer& d, QWidget* owner);
// True while some dialog waits for the picker (its Add, Edit and Close must stay disabled).
bool BitmapPickerBusy(const Designer& d);
