#pragma once
// "Object Properties [Button]": adds a Button to the current form, edits the current Button, or
// cancels one just added. The life cycle and the shared tabs are those of frmWidgetDialog; the Button
// adds its styles, label, six colours and the Up, Down and Disable bitmaps.
#include "core/KindRegistry.h"
#include "widgets/common/frmWidgetDialog.h"

class frmWid_Button : public frmWidgetDialog {
    Q_OBJECT
public:
    // Loads the dialog to add a widget to the current form or to edit the current widget.
    frmWid_Button(Designer& d, DialogMode mode, QWidget* parent = nullptr);

    QComboBox* ComboWidStyle = nullptr;
    QComboBox* ComboWidType = nullptr;
    QComboBox* ComboWidFont = nullptr;
    QLabel* lblFontName = nullptr;
    QComboBox* ComboLabelAlignment = nullptr;
    QLineEdit* txtLabelOffsetX = nullptr;
    QLineEdit* txtLabelOffsetY = nullptr;
    QComboBox* ComboAlphaRatio = nullptr;
    QComboBox* ComboBorderStyle = nullptr;
    WidgetColorButton cmdForeColor;        // label colour
    WidgetColorButton cmdAlfaColor;        // alpha colour
    WidgetColorButton CmdBorderColor;      // border colour
    WidgetColorButton cmdBackColor;        // released face of the "Simple" style
    WidgetColorButton cmdActiveColor;      // pressed face of the "Simple" style
    WidgetColorButton CmdActiveLabelColor; // pressed label of the "Simple" style

    // The bitmap entry that Get Bitmap fills (0 Up, 1 Down, 2 Disable).
    int selectedBitmapIndex() const { return selectedBitmapIndex_; }
    // Whether the last validation found the Up and Down bitmaps.
    bool bitmapsOk() const { return bitmapsOk_; }

protected:
    void kindSetup() override;
    // New: a free slot with the Button's defaults, ready for Add.
    void InitNewButtonDialog();
    // Load: the current Button, ready for Edit.
    void LoadButtonDialog();
    int bitmapEntries() const override;
    int chosenBitmapEntry() const override { return selectedBitmapIndex_; }
    void bitmapEntryChosen(int entry) override;
    void showKindValues() override;
    bool validate() override;
    std::optional<QString> missingBitmapMessage() override;
    void writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) override;

private:
    void ComboWidStyle_Click();
    void ComboLabelAlignment_Click();
    void ComboWidFont_Click();

    int selectedBitmapIndex_ = 0;
    bool bitmapsOk_ = false;
};

// The opener the object toolbar and "Object Properties..." call for kind 2.
void OpenButtonDialog(Designer& d, QWidget* parent, DialogMode mode);
