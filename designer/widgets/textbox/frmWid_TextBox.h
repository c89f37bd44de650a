#pragma once
// "Object Properties [TextBox]": adds a text box to the current form, edits the current text box, or
// cancels one just added. The life cycle and the shared tabs are those of frmWidgetDialog.
#include "core/KindRegistry.h"
#include "widgets/common/frmWidgetDialog.h"

class frmWid_TextBox : public frmWidgetDialog {
    Q_OBJECT
public:
    // Loads the dialog to add a widget to the current form or to edit the current widget.
    frmWid_TextBox(Designer& d, DialogMode mode, QWidget* parent = nullptr);

    QComboBox* ComboWidStyle = nullptr;
    QComboBox* ComboWidAlignment = nullptr;
    QComboBox* ComboWidFont = nullptr;
    QLabel* lblFontName = nullptr;
    QComboBox* ComboWidBorderStyle = nullptr;
    WidgetColorButton cmdBackColor;
    WidgetColorButton cmdForeColor;
    WidgetColorButton CmdBorderColor;

protected:
    void kindSetup() override;
    // New: a free slot with the TextBox's defaults, ready for Add.
    void InitNewTextBoxDialog();
    // Load: the current TextBox, ready for Edit.
    void LoadTextBoxDialog();
    void showKindValues() override;
    bool validate() override;
    void writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) override;

private:
    void ComboWidFont_Click();
};

// The opener the object toolbar and "Object Properties..." call for kind 1.
void OpenTextBoxDialog(Designer& d, QWidget* parent, DialogMode mode);
