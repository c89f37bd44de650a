#pragma once
// "Object Properties [BarGraph]": adds a bar graph to the current form, edits the current bar graph,
// or cancels one just added. The life cycle and the shared tabs are those of frmWidgetDialog; the
// size is computed from the segments, never typed.
#include "core/KindRegistry.h"
#include "widgets/common/frmWidgetDialog.h"

class frmWid_BarGraph : public frmWidgetDialog {
    Q_OBJECT
public:
    // Loads the dialog to add a widget to the current form or to edit the current widget.
    frmWid_BarGraph(Designer& d, DialogMode mode, QWidget* parent = nullptr);

    QComboBox* ComboWidStyle = nullptr;
    QComboBox* ComboWidType = nullptr;
    QComboBox* ComboWidOrientation = nullptr;
    QComboBox* ComboBorderStyle = nullptr;
    QComboBox* ComboBackStyle = nullptr;
    WidgetColorButton cmdBackColor;
    WidgetColorButton cmdForeColor;
    WidgetColorButton CmdBorderColor;
    QLineEdit* txtSegCount = nullptr;
    QLineEdit* txtSegSpace = nullptr;
    QLineEdit* txtSimValue = nullptr;

protected:
    void kindSetup() override;
    // New: a free slot with the BarGraph's defaults, ready for Add.
    void InitNewBarGraphDialog();
    // Load: the current BarGraph, ready for Edit.
    void LoadBarGraphDialog();
    int bitmapEntries() const override;
    int chosenBitmapEntry() const override;
    void bitmapEntryChosen(int entry) override;
    void showKindValues() override;
    bool validate() override;
    std::optional<QString> missingBitmapMessage() override;
    void writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) override;

private:
    bool bitmapsOk_ = false; // BitmapsOk of the last validation
};

// The opener the object toolbar and "Object Properties..." call for kind 7.
void OpenBarGraphDialog(Designer& d, QWidget* parent, DialogMode mode);
