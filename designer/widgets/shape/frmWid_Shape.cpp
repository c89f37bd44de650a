/*
 * Property dialog of the Shape, built on frmWidgetDialog, which supplies the common controls and
 * the load and save sequence. This class adds four lists and two colour buttons, binds the lists
 * to fields of the working record, and forwards defaults, validation and writing to the functions
 * of Wid_Shape.
 */
#include "widgets/shape/frmWid_Shape.h"

#include "core/Designer.h"
#include "widgets/common/WidgetFunctionLists.h"
#include "widgets/shape/Wid_Shape.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

frmWid_Shape::frmWid_Shape(Designer& d, DialogMode mode, QWidget* parent)
    : frmWidgetDialog(d, Kind::Shape, mode, BuildDefaultFunctionList, parent) {
    QGridLayout* grid = kindGrid();
    // The entries must stay in the order of the ShapeStyle constants, since the position is the
    // stored Style: "4 - FilledBevel" is ShapeStyle::FilledBevel.
    ComboWidStyle =
        addList(grid, 0, 0, "ComboWidStyle", QStringLiteral("Shape"),
                {QStringLiteral("0 - Line"), QStringLiteral("1 - Rectangle"), QStringLiteral("2 - Bevel"),
                 QStringLiteral("3 - Circle"), QStringLiteral("4 - FilledBevel"),
                 QStringLiteral("5 - FilledCircle"), QStringLiteral("6 - FilledRectangle")});
    ComboWidDrawType =
        addList(grid, 0, 2, "ComboWidDrawType", QStringLiteral("Draw Type"),
                {QStringLiteral("0 - Solid"), QStringLiteral("1 - Dashed"), QStringLiteral("2 - Dotted")});
    ComboWidDrawWidth = addList(grid, 1, 0, "ComboWidDrawWidth", QStringLiteral("Draw Width"),
                                {QStringLiteral("0 - Normal"), QStringLiteral("1 - Thick")});
    ComboBorderStyle = addList(grid, 1, 2, "ComboBorderStyle", QStringLiteral("Border"),
                               {QStringLiteral("0 - None"), QStringLiteral("1 - Flat")});

    addColorButtons(grid, 2, {foreColorRow(cmdForeColor), borderColorRow(CmdBorderColor)});

    bindList(ComboWidStyle, &WidgetRecord::Style);
    bindList(ComboWidDrawType, &WidgetRecord::DrawType);
    bindList(ComboWidDrawWidth, &WidgetRecord::DrawWidth);
    bindList(ComboBorderStyle, &WidgetRecord::BorderStyle);

    // Comes last because showKindValues selects entries in the lists, which must exist by then.
    formLoad([this] { InitNewShapeDialog(); }, [this] { LoadShapeIntoDialog(); });
}

void frmWid_Shape::kindSetup() {
    // Opening the dialog ends any drag-out the canvas still believes to be under way.
    d_.Editor.ShapeDragActive = false;
}

void frmWid_Shape::InitNewShapeDialog() {
    newWithDefaults(SetShapeDefaults);
}

void frmWid_Shape::LoadShapeIntoDialog() {
    loadRecord();
}

// Uses the same list and field pairs as the bindings in the constructor; a new list needs an entry
// in both places.
void frmWid_Shape::showKindValues() {
    selectEntry(ComboWidStyle, &WidgetRecord::Style);
    selectEntry(ComboWidDrawType, &WidgetRecord::DrawType);
    selectEntry(ComboWidDrawWidth, &WidgetRecord::DrawWidth);
    selectEntry(ComboBorderStyle, &WidgetRecord::BorderStyle);
}

// Bad input is corrected, not refused, so the result is always true. The boxes are rewritten to
// show what was kept: for a circle of width 50, a typed height of 80 turns into 50.
bool frmWid_Shape::validate() {
    WidgetRecord& w = core().work();
    ValidateShapeDialog(d_, w, txtWidWidth->text(), txtWidHeight->text(), txtBeepDuration->text());
    txtWidWidth->setText(QString::number(w.Width));
    txtWidHeight->setText(QString::number(w.Height));
    return true;
}

void frmWid_Shape::writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) {
    WriteShapeFields(work, target, adding);
}

void OpenShapeDialog(Designer& d, QWidget* parent, DialogMode mode) {
    OpenWidgetDialog<frmWid_Shape>(d, Kind::Shape, parent, mode);
}
