#pragma once
// "Object Properties [Graph]": adds a chart to the current form, edits the current chart, or cancels
// one just added. The size follows from Xmax, Ymax, pen width and border; the life cycle and the
// shared tabs are those of frmWidgetDialog.
#include "core/KindRegistry.h"
#include "widgets/chart/Wid_Chart.h"
#include "widgets/common/frmWidgetDialog.h"

class QComboBox;
class QLineEdit;

class frmWid_Chart : public frmWidgetDialog {
    Q_OBJECT
public:
    // Loads the dialog to add a widget to the current form or to edit the current widget.
    frmWid_Chart(Designer& d, DialogMode mode, QWidget* parent = nullptr);

    QComboBox* ComboWidStyle = nullptr;
    QComboBox* ComboWidType = nullptr;
    QComboBox* ComboWidTraces = nullptr;
    QComboBox* ComboGrid = nullptr;
    QComboBox* ComboWidDrawWidth = nullptr;
    QComboBox* ComboBorderStyle = nullptr;
    QLineEdit* txtXmax = nullptr;
    QLineEdit* txtYmax = nullptr;
    QLineEdit* txtXscale = nullptr;
    QLineEdit* txtYscale = nullptr;
    QLineEdit* txtGx = nullptr;
    QLineEdit* txtGy = nullptr;
    WidgetColorButton cmdBackColor;
    WidgetColorButton CmdBorderColor;
    WidgetColorButton CmdGridColor;
    WidgetColorButton cmdTrace0Color;
    WidgetColorButton cmdTrace1Color;
    WidgetColorButton cmdTrace2Color;
    WidgetColorButton cmdTrace3Color;

protected:
    void kindSetup() override;
    // New: a free slot with the Chart's defaults, ready for Add.
    void InitNewChartDialog();
    // Load: the current Chart, ready for Edit.
    void LoadChartDialog();
    void showKindValues() override;
    bool validate() override;
    void writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) override;

private:
    void showNumbers();
};

// The opener the object toolbar and "Object Properties..." call for kind 6.
void OpenChartDialog(Designer& d, QWidget* parent, DialogMode mode);
