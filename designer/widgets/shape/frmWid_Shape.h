#pragma once
// "Object Properties [Shape]": adds a Shape to the current form, edits the current Shape, or cancels
// one just added. A new Shape is handed to the canvas to be dragged out rather than dropped.
#include "core/KindRegistry.h"
#include "widgets/common/frmWidgetDialog.h"

class frmWid_Shape : public frmWidgetDialog {
    Q_OBJECT
public:
    // Loads the dialog to add a widget to the current form or to edit the current widget.
    frmWid_Shape(Designer& d, DialogMode mode, QWidget* parent = nullptr);

    QComboBox* ComboWidStyle = nullptr;
    QComboBox* ComboWidDrawType = nullptr;
    QComboBox* ComboWidDrawWidth = nullptr;
    QComboBox* ComboBorderStyle = nullptr;
    WidgetColorButton cmdForeColor;
    WidgetColorButton CmdBorderColor;

protected:
    void kindSetup() override;
    // New: a free slot with the Shape's defaults, ready for Add.
    void InitNewShapeDialog();
    // Load: the current Shape, ready for Edit.
    void LoadShapeIntoDialog();
    void showKindValues() override;
    bool validate() override;
    void writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) override;
};

// The opener the object toolbar and "Object Properties..." call for kind 10.
void OpenShapeDialog(Designer& d, QWidget* parent, DialogMode mode);
