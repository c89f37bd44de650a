/*
 * Builds the property dialog of a chart on top of frmWidgetDialog. The constructor makes the
 * lists, number boxes and colour buttons, names the WidgetRecord field behind each list and
 * button, and then hands the base class two loaders, one for a new chart and one for an existing
 * one. The values being edited live in core().work(): showKindValues() puts them in the controls,
 * validate() gives the typed texts to ValidateChartDialog, and writeKindFields() passes the work
 * record and its target to WriteChartFields.
 */
#include "widgets/chart/frmWid_Chart.h"

#include "core/Designer.h"
#include "widgets/common/WidgetFunctionLists.h"
#include "widgets/common/frmWidgetBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

frmWid_Chart::frmWid_Chart(Designer& d, DialogMode mode, QWidget* parent)
    : frmWidgetDialog(d, Kind::Chart, mode, BuildFunctionCodeList, parent) {
    // Controls stand in pairs that start at columns 0 and 2 of rows 0 to 5; the colour buttons
    // follow from row 6, so another row of boxes must move them down.
    QGridLayout* grid = kindGrid();
    ComboWidStyle = addList(grid, 0, 0, "ComboWidStyle", QStringLiteral("Style"),
                            {QStringLiteral("0 - Line"), QStringLiteral("1 - Bar")});
    ComboWidType = addList(grid, 0, 2, "ComboWidType", QStringLiteral("Type"),
                           {QStringLiteral("0 - YT"), QStringLiteral("1 - XY")});
    // The number in front of an entry is one less than the traces it names: "3 - 4 Traces" is
    // entry 3.
    ComboWidTraces = addList(grid, 1, 0, "ComboWidTraces", QStringLiteral("Traces"),
                             {QStringLiteral("0 - 1 Trace"), QStringLiteral("1 - 2 Traces"),
                              QStringLiteral("2 - 3 Traces"), QStringLiteral("3 - 4 Traces")});
    ComboGrid = addList(grid, 1, 2, "ComboGrid", QStringLiteral("Grid"),
                        {QStringLiteral("0 - None"), QStringLiteral("1 - Xaxis Only"),
                         QStringLiteral("2 - Yaxis Only"), QStringLiteral("3 - Both")});
    ComboWidDrawWidth = addList(grid, 2, 0, "ComboWidDrawWidth", QStringLiteral("Pen Width"),
                                {QStringLiteral("0 - Normal "), QStringLiteral("1 - Thick")});
    ComboBorderStyle =
        addList(grid, 2, 2, "ComboBorderStyle", QStringLiteral("Border"),
                {QStringLiteral("0 - None"), QStringLiteral("1 - Flat"), QStringLiteral("2 - 3D")});
    txtXmax = AddCaptionedBox(this, grid, 3, 0, "txtXmax", QStringLiteral("Xmax"), 3);
    txtYmax = AddCaptionedBox(this, grid, 3, 2, "txtYmax", QStringLiteral("Ymax"), 3);
    txtXscale = AddCaptionedBox(this, grid, 4, 0, "txtXscale", QStringLiteral("Xscale"), 3);
    txtYscale = AddCaptionedBox(this, grid, 4, 2, "txtYscale", QStringLiteral("Yscale"), 3);
    txtGx = AddCaptionedBox(this, grid, 5, 0, "txtGx", QStringLiteral("Grid X"), 3);
    txtGy = AddCaptionedBox(this, grid, 5, 2, "txtGy", QStringLiteral("Grid Y"), 3);

    // The trace colours 0 to 3 use ExtraColorA to ExtraColorD in order, while the grid colour uses
    // ExtraColorE although its button comes before theirs.
    addColorButtons(grid, 6,
                    {backColorRow(cmdBackColor),
                     borderColorRow(CmdBorderColor),
                     {&CmdGridColor, "CmdGridColor", QStringLiteral("Grid Color"), "GridColor",
                      &WidgetRecord::ExtraColorE},
                     {&cmdTrace0Color, "cmdTrace0Color", QStringLiteral("Trace0 Color"), "Trace0Color",
                      &WidgetRecord::ExtraColorA},
                     {&cmdTrace1Color, "cmdTrace1Color", QStringLiteral("Trace1 Color"), "Trace1Color",
                      &WidgetRecord::ExtraColorB},
                     {&cmdTrace2Color, "cmdTrace2Color", QStringLiteral("Trace2 Color"), "Trace2Color",
                      &WidgetRecord::ExtraColorC},
                     {&cmdTrace3Color, "cmdTrace3Color", QStringLiteral("Trace3 Color"), "Trace3Color",
                      &WidgetRecord::ExtraColorD}});

    // The same six pairs of list and field stand in showKindValues(). Change both together, or a
    // list shows one field and is bound to another.
    bindList(ComboWidStyle, &WidgetRecord::Style);
    bindList(ComboWidType, &WidgetRecord::Type);
    bindList(ComboWidTraces, &WidgetRecord::Count);
    bindList(ComboGrid, &WidgetRecord::ParamA);
    bindList(ComboWidDrawWidth, &WidgetRecord::DrawWidth);
    bindList(ComboBorderStyle, &WidgetRecord::BorderStyle);

    // Stays last so that whatever the load runs finds the controls made and bound: the pointers
    // start as null, and kindSetup() and showNumbers() use them without a test.
    formLoad([this] { InitNewChartDialog(); }, [this] { LoadChartDialog(); });
}

// Width and height are closed to typing as well, because the chart's size is derived. The explicit
// initializer_list type is needed since the controls have different pointer types.
void frmWid_Chart::kindSetup() {
    // Style, grid, grid steps, Y scale, pen width and grid colour are not offered yet: a chart keeps
    // the values it was created or loaded with.
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtWidWidth, txtWidHeight, txtYscale, ComboWidStyle, ComboGrid,
                                         txtGx, txtGy, ComboWidDrawWidth, CmdGridColor.button})
        w->setEnabled(false);
}

void frmWid_Chart::InitNewChartDialog() {
    newWithDefaults(SetChartDefaults);
}

void frmWid_Chart::LoadChartDialog() {
    loadRecord();
}

void frmWid_Chart::showKindValues() {
    selectEntry(ComboWidStyle, &WidgetRecord::Style);
    selectEntry(ComboWidType, &WidgetRecord::Type);
    selectEntry(ComboWidTraces, &WidgetRecord::Count);
    selectEntry(ComboGrid, &WidgetRecord::ParamA);
    selectEntry(ComboWidDrawWidth, &WidgetRecord::DrawWidth);
    selectEntry(ComboBorderStyle, &WidgetRecord::BorderStyle);
    showNumbers();
}

// The numbers sit in general-purpose fields: Xmax in Range, Ymax in RangeB, the scales in ParamX
// and ParamY, the grid steps in ParamB and ParamC. ParamA is not among them, as it holds the grid
// list's choice.
void frmWid_Chart::showNumbers() {
    const WidgetRecord& w = core().work();
    txtWidWidth->setText(QString::number(w.Width));
    txtWidHeight->setText(QString::number(w.Height));
    txtXmax->setText(QString::number(w.Range));
    txtYmax->setText(QString::number(w.RangeB));
    txtXscale->setText(QString::number(w.ParamX));
    txtYscale->setText(QString::number(w.ParamY));
    txtGx->setText(QString::number(w.ParamB));
    txtGy->setText(QString::number(w.ParamC));
}

bool frmWid_Chart::validate() {
    // The texts go in by position and are all strings, so two swapped entries would still compile.
    // Disabled boxes are read too, which is why showNumbers() must keep them filled from the
    // record.
    if (ValidateChartDialog(d_, core().work(),
                            {txtXmax->text(), txtYmax->text(), txtXscale->text(), txtYscale->text(),
                             txtGx->text(), txtGy->text(), txtBeepDuration->text()}))
        showNumbers();
    // The result of ValidateChartDialog decides only whether the boxes are rewritten from the work
    // record; it does not make this method return false.
    return true;
}

void frmWid_Chart::writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) {
    WriteChartFields(work, target, adding);
}

void OpenChartDialog(Designer& d, QWidget* parent, DialogMode mode) {
    OpenWidgetDialog<frmWid_Chart>(d, Kind::Chart, parent, mode);
}
