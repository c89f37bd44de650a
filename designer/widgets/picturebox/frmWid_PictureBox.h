#pragma once
// "Object Properties [PictureBox]": adds a PictureBox to the current form, edits the current one, or
// cancels one just added; its background bitmap is chosen with the picker and sets its size.
#include "core/KindRegistry.h"
#include "widgets/common/frmWidgetDialog.h"

class frmWid_PictureBox : public frmWidgetDialog {
    Q_OBJECT
public:
    // Loads the dialog to add a widget to the current form or to edit the current widget.
    frmWid_PictureBox(Designer& d, DialogMode mode, QWidget* parent = nullptr);

    QComboBox* ComboWidBackStyle = nullptr;
    QComboBox* ComboWidDrawType = nullptr;
    QComboBox* ComboWidDrawWidth = nullptr;
    QComboBox* ComboWidFont = nullptr;
    QLabel* lblFontName = nullptr;
    QComboBox* ComboBorderStyle = nullptr;
    WidgetColorButton cmdBackColor;
    WidgetColorButton cmdForeColor;
    WidgetColorButton CmdBorderColor;
    QPushButton* CmdRemove = nullptr;

protected:
    // New: a free slot with the PictureBox's defaults, ready for Add.
    void InitNewPictureBoxDialog();
    // Load: the current PictureBox, ready for Edit.
    void LoadPictureBoxIntoDialog();
    int bitmapEntries() const override { return 1; }
    void showKindValues() override;
    bool validate() override;
    std::optional<QString> missingBitmapMessage() override;
    void writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) override;

private:
    void ComboWidFont_Click();
    void CmdRemove_Click();
};

// The opener the object toolbar and "Object Properties..." call for kind 8.
void OpenPictureBoxDialog(Designer& d, QWidget* parent, DialogMode mode);
