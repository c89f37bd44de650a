#pragma once
// "Object Properties [Image]": adds an Image to the current form, edits the current Image, or cancels
// one just added. Its frames are picked all at once in click order; a browser shows each frame's
// bitmap, and the first frame gives the Image its size.
#include "core/KindRegistry.h"
#include "widgets/common/frmWidgetDialog.h"

class frmWid_Image : public frmWidgetDialog {
    Q_OBJECT
public:
    // Loads the dialog to add a widget to the current form or to edit the current widget.
    frmWid_Image(Designer& d, DialogMode mode, QWidget* parent = nullptr);

    QComboBox* ComboWidStyle = nullptr;
    QComboBox* ComboWidType = nullptr;
    QComboBox* ComboWidSpeed = nullptr;
    QLineEdit* txtImageCount = nullptr;
    QLineEdit* txtSimValue = nullptr;
    QPushButton* CmdMinus = nullptr;
    QLabel* lblFrameNumber = nullptr;
    QPushButton* CmdPluse = nullptr;

    // The frame the browser shows.
    int shownFrame() const { return shownFrame_; }

protected:
    void kindSetup() override;
    // New: a free slot with the Image's defaults, ready for Add.
    void InitNewImageDialog();
    // Load: the current Image, ready for Edit.
    void LoadImageIntoDialog();
    int bitmapEntries() const override;
    void showKindValues() override;
    bool validate() override;
    std::optional<QString> missingBitmapMessage() override;
    void writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) override;

    // Get Bitmap takes the frames picked, in the order they were picked.
    void cmdLoad_Click() override;

private:
    void browse(int step);
    void showFrameNumber();

    int shownFrame_ = 0;
    bool sized_ = false;
};

// The opener the object toolbar and "Object Properties..." call for kind 9.
void OpenImageDialog(Designer& d, QWidget* parent, DialogMode mode);
