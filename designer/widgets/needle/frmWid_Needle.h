#pragma once
// "Object Properties [Needle]": adds a needle to the current form, edits the current needle, or
// cancels one just added. A scroll bar tries values within the scale on a dial preview; the size
// follows the needle length or the background bitmap. The life cycle and the shared tabs are those of
// frmWidgetDialog.
#include "core/KindRegistry.h"
#include "platform/Surface.h"
#include "widgets/common/frmWidgetDialog.h"
#include "widgets/needle/Wid_Needle.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

class frmWid_Needle : public frmWidgetDialog {
    Q_OBJECT
public:
    // Loads the dialog to add a widget to the current form or to edit the current widget.
    frmWid_Needle(Designer& d, DialogMode mode, QWidget* parent = nullptr);

    QComboBox* ComboWidStyle = nullptr;
    QComboBox* ComboWidType = nullptr;
    WidgetColorButton cmdForeColor;
    WidgetColorButton cmdBackColor;
    QLineEdit* txtWidMin = nullptr;
    QLineEdit* txtWidMax = nullptr;
    QLineEdit* txtNeedleLength = nullptr;
    QLineEdit* txtControlOffsetX = nullptr;
    QLineEdit* txtControlOffsetY = nullptr;
    QScrollBar* Slider = nullptr;
    QLabel* lblMin = nullptr;
    QLabel* lblWidValue = nullptr;
    QLabel* lblMax = nullptr;
    QLabel* PicD = nullptr;

    // The dial preview as last drawn.
    const Surface& dial() const { return dial_; }

protected:
    void kindSetup() override;
    // New: a free slot with the Needle's defaults, ready for Add.
    void InitNewNeedleDialog();
    // Load: the current Needle, ready for Edit.
    void LoadNeedleIntoDialog();
    int bitmapEntries() const override { return 1; }
    void showKindValues() override;
    bool validate() override;
    std::optional<QString> missingBitmapMessage() override;
    void writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) override;

private:
    void runValidation();
    void Slider_Change(int position);
    void showScrollValue();
    void drawPreview(int value);

    Surface dial_;
    bool bitmapGaveSize_ = false;
};

// The opener the object toolbar and "Object Properties..." call for kind 3.
void OpenNeedleDialog(Designer& d, QWidget* parent, DialogMode mode);
