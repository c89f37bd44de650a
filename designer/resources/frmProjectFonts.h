#pragma once
// "Project Fonts": loads font files of the project's res folder into the font table, removes one font
// or all, shows the selected font's facts with a preview of "aAbBcCdD", and the slot and page usage.
#include "platform/Surface.h"
#include "resources/ResourceWindowWatch.h"

#include <QDialog>

struct Designer;
class FontPictureView;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class frmProjectFonts : public QDialog {
    Q_OBJECT
public:
    explicit frmProjectFonts(Designer& d, QWidget* parent = nullptr);

    // The preview picture box (128 x 128).
    const Surface& preview() const { return pic_; }

    // Refill the list from the font table, in slot order.
    void RefillList();
    // The table or the limits changed under the window (another project, another command).
    void follow(ResourceWindowWatch::Change change);

private:
    void List_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    void clearDetails();
    void showLimits();
    void showTotals();
    void showPreview();

    Designer& d_;
    ResourceWindowWatch watch_;
    Surface pic_;
    QListWidget* List;
    FontPictureView* Pic;
    QLabel *lblName, *lblSize, *lblHeight, *lblUsed, *lblBold, *lblItalic;
    QLabel *lblOrientation, *lblColorDepth, *lblFirstChar, *lblLastChar;
    QLabel *lblID, *lblStartAddress, *lblEndAddress;
    QLabel *lblTotalCount, *lblTotalSize, *lblMaxCount, *lblMaxSize, *lblStatus;
    QProgressBar *PBCount, *PBSize;
    QPushButton *cmdAdd, *cmdRemove, *cmdRemoveAll, *CmdClose;
};

// Opens the window, or raises it when it is open.
frmProjectFonts* OpenProjectFonts(Designer& d, QWidget* parent = nullptr);
