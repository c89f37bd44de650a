// The main window's commands as model functions: the move-button table for a widget and for a
// group, the draw options, the object edit controls, the project tree click, the Edit menu
// (Delete, Copy, Paste, Duplicate, Highlight All, UnHighlight All, Delete All), Export and Help.
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "device/LinkState.h"

#include "core/DrawScreen.h"
#include "core/TreeNodes.h"
#include "editor/EditorCommands.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using ProjectFixture::addForm;
using ProjectFixture::addWidget;

// Member order matters: `dir` and `ui` are built before `d`, whose initialiser needs the folder
// path and the hooks' address. Destruction runs in reverse, so the designer goes while both still
// exist.
struct Bed {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    std::unique_ptr<Designer> d = ProjectFixture::makeDesigner(dir.path(), &ui);
};

// Widget `slot` of the current form highlighted as the canvas or the tree leaves it.
void selectWidget(Designer& d, int slot) {
    // Sets the state by hand and calls no command, so labels, buttons and tree marks stay as they
    // were. A highlight on another widget is not cleared either.
    auto& w = d.Widget(d.CurrentScreen, slot);
    w.Selected = VbTrue;
    d.CurrentWidget = static_cast<std::int16_t>(slot);
    d.CurrentWidgetKind = w.Kind;
    d.CurrentWidgetName = w.Name;
    d.Editor.SelectionActive = true;
    d.Editor.CopyAllowed = true;
}

// A form's number goes into CurrentWidget as well as CurrentScreen, and the kind tells the two
// uses of CurrentWidget apart. Widgets' Selected flags are left alone, which
// moveNeedsAHighlightedWidget relies on.
void selectForm(Designer& d, int form) {
    d.CurrentScreen = static_cast<std::int16_t>(form);
    d.CurrentWidget = static_cast<std::int16_t>(form);
    d.CurrentWidgetKind = Kind::Form;
    d.CurrentWidgetName = d.ScreenTable[form].Name;
    d.Editor.SelectionActive = true;
    d.Editor.CopyAllowed = true;
}

std::uint32_t backColorOf(const Designer& d, const std::string& key) {
    // A missing key returns a value that stands out in the failed comparison, instead of
    // dereferencing a null node.
    const TreeNode* node = d.Tree.find(key);
    return node ? node->BackColor : 0xDEADBEEF;
}

// Snapshot of nine enable flags, so that one comparison covers the whole set. The values are
// positional: the order here, in `of` and in the literals of objectEditControls must stay the
// same, with Paste fifth and Add Form last.
struct EditControls {
    bool straight, diagonal, del, copy, paste, properties, duplicate, editButtons, addForm;
    static EditControls of(const MainWindowState& m) {
        return {m.StraightMoveButtonsEnabled,
                m.MoveButtonsEnabled,
                m.DeleteEnabled,
                m.CopyEnabled,
                m.PasteEnabled,
                m.ObjectPropertiesEnabled,
                m.DuplicateEnabled,
                m.EditButtonsEnabled,
                m.AddFormEnabled};
    }
    bool operator==(const EditControls&) const = default;
};

} // namespace

// Needed for MoveButton to travel through QVariant in the data tables. It has to stand at global
// scope and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(MoveButton)

class TestEditorCommands : public QObject {
    Q_OBJECT
private slots:
    // ---- move buttons ------------------------------------------------------------------------------

    void moveWidget_data() {
        // The order of the columns is the order of the values in the rows below; moveWidget
        // fetches them by these names.
        QTest::addColumn<MoveButton>("button");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("expectedLeft");
        QTest::addColumn<int>("expectedTop");
        // Form 640 x 480, widget 40 x 20.
        QTest::newRow("up") << MoveButton::Up << 4 << 100 << 20 << 100 << 16;
        // A step that would pass the edge is refused whole, not shortened: 3 - 4 = -1, so the top
        // stays at 3 rather than going to 0.
        QTest::newRow("up, no partial move to 0") << MoveButton::Up << 4 << 100 << 3 << 100 << 3;
        QTest::newRow("left at 0") << MoveButton::Left << 1 << 0 << 50 << 0 << 50;
        QTest::newRow("left 8 from 5") << MoveButton::Left << 8 << 5 << 50 << 5 << 50;
        // The far edge must stay below the form's width: 596 + 4 + 40 = 640 is refused, while 595
        // + 4 + 40 = 639 in the next row is accepted.
        QTest::newRow("right, far edge would reach the width")
            << MoveButton::Right << 4 << 596 << 50 << 596 << 50;
        QTest::newRow("right, one pixel short") << MoveButton::Right << 4 << 595 << 50 << 599 << 50;
        // The same rule for the height: 456 + 4 + 20 = 480 is refused, 455 + 4 + 20 = 479 is
        // accepted.
        QTest::newRow("down, far edge would reach the height")
            << MoveButton::Down << 4 << 100 << 456 << 100 << 456;
        QTest::newRow("down, one pixel short") << MoveButton::Down << 4 << 100 << 455 << 100 << 459;
        // For a single widget a diagonal step is judged per axis. Left would become 0 - 4 = -4 and
        // stays, while top still goes from 20 to 16.
        QTest::newRow("up-left at the left edge goes up") << MoveButton::UpLeft << 4 << 0 << 20 << 0 << 16;
        QTest::newRow("up-right") << MoveButton::UpRight << 8 << 100 << 100 << 108 << 92;
        QTest::newRow("up-right at the top goes right") << MoveButton::UpRight << 4 << 100 << 2 << 104 << 2;
        QTest::newRow("down-left") << MoveButton::DownLeft << 8 << 100 << 100 << 92 << 108;
        QTest::newRow("down-right") << MoveButton::DownRight << 8 << 100 << 100 << 108 << 108;
        // Right is refused because 596 + 4 + 40 = 640, yet down still takes the top from 100 to
        // 104.
        QTest::newRow("down-right at the right edge goes down")
            << MoveButton::DownRight << 4 << 596 << 100 << 596 << 104;
        QTest::newRow("down-right at the bottom goes right")
            << MoveButton::DownRight << 4 << 100 << 456 << 104 << 456;
    }

    void moveWidget() {
        QFETCH(MoveButton, button);
        QFETCH(int, step);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, expectedLeft);
        QFETCH(int, expectedTop);
        Bed b;
        Designer& d = *b.d;
        const int slot = addWidget(d, 0, Kind::Button, {}, left, top);
        selectWidget(d, slot);
        // Cleared after the set-up, so that the flag checked below can come from the move alone.
        d.ProjectChanged = false;

        const bool moved = MoveSelection(d, button, step);
        const auto& w = d.Widget(0, slot);
        QCOMPARE(int(w.Left), expectedLeft);
        QCOMPARE(int(w.Top), expectedTop);
        // A diagonal step that succeeds on one axis counts as a move, and the project's changed
        // flag has to agree with the return value.
        QCOMPARE(moved, expectedLeft != left || expectedTop != top);
        QCOMPARE(d.ProjectChanged, moved);
        // The position labels are checked on the refused rows too: they must show where the widget
        // is after the call, moved or not.
        QCOMPARE(d.Main.lblWidX, QString::number(expectedLeft));
        QCOMPARE(d.Main.lblWidY, QString::number(expectedTop));
    }

    void moveNeedsAHighlightedWidget() {
        Bed b;
        Designer& d = *b.d;
        const int slot = addWidget(d, 0, Kind::Slider, {}, 100, 100);
        // Nothing selected.
        QVERIFY(!MoveSelection(d, MoveButton::Right, 4));
        // The form selected, even with the widget's flag still set.
        d.Widget(0, slot).Selected = VbTrue;
        selectForm(d, 0);
        QVERIFY(!MoveSelection(d, MoveButton::Right, 4));
        QCOMPARE(int(d.Widget(0, slot).Left), 100);
        // The current widget without its highlight does not move.
        selectWidget(d, slot);
        // selectWidget has just set every other part of the selection, so this flag alone makes
        // the difference.
        d.Widget(0, slot).Selected = VbFalse;
        QVERIFY(!MoveSelection(d, MoveButton::Right, 4));
        QCOMPARE(int(d.Widget(0, slot).Left), 100);
        QVERIFY(!d.ProjectChanged);
    }

    void moveGroup_data() {
        QTest::addColumn<MoveButton>("button");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("boxX");
        QTest::addColumn<int>("boxY");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        // The group box is 200 x 100 on a 640 x 480 form.
        QTest::newRow("up") << MoveButton::Up << 4 << 100 << 100 << true << 0 << -4;
        // The border test uses the group box, not the members: 3 - 4 = -1 refuses the step
        // although the topmost member lies 10 pixels lower.
        QTest::newRow("up, box at the top") << MoveButton::Up << 4 << 100 << 3 << false << 0 << 0;
        QTest::newRow("left, box at the left") << MoveButton::Left << 4 << 3 << 100 << false << 0 << 0;
        // With the box 200 wide, 436 + 4 + 200 = 640 is refused and 435 + 4 + 200 = 639 is
        // accepted, the same strict limit as for a widget.
        QTest::newRow("right, box edge would reach the width")
            << MoveButton::Right << 4 << 436 << 100 << false << 0 << 0;
        QTest::newRow("right") << MoveButton::Right << 4 << 435 << 100 << true << 4 << 0;
        QTest::newRow("down") << MoveButton::Down << 8 << 100 << 100 << true << 0 << 8;
        QTest::newRow("up-left") << MoveButton::UpLeft << 4 << 100 << 100 << true << -4 << -4;
        // Unlike a single widget, a group moves on both axes or not at all. X would be 2 - 4 = -2,
        // so Y stays at 100 although it has room.
        QTest::newRow("up-left, box at the left: not even up")
            << MoveButton::UpLeft << 4 << 2 << 100 << false << 0 << 0;
        QTest::newRow("up-right") << MoveButton::UpRight << 4 << 100 << 100 << true << 4 << -4;
        QTest::newRow("down-left") << MoveButton::DownLeft << 4 << 100 << 100 << true << -4 << 4;
        QTest::newRow("down-right") << MoveButton::DownRight << 8 << 100 << 100 << true << 8 << 8;
        // 376 + 4 + 100 = 480 reaches the height, and that refuses the step to the right as well.
        QTest::newRow("down-right, box at the bottom: not even right")
            << MoveButton::DownRight << 4 << 100 << 376 << false << 0 << 0;
    }

    void moveGroup() {
        QFETCH(MoveButton, button);
        QFETCH(int, step);
        QFETCH(int, boxX);
        QFETCH(int, boxY);
        QFETCH(bool, moves);
        QFETCH(int, dx);
        QFETCH(int, dy);
        Bed b;
        Designer& d = *b.d;
        // Both members fit inside the box: the second one ends at 150 + 40 = 190 of 200 across and
        // 70 + 20 = 90 of 100 down.
        const int a = addWidget(d, 0, Kind::Button, {}, boxX + 10, boxY + 10);
        const int c = addWidget(d, 0, Kind::TextBox, {}, boxX + 150, boxY + 70);
        // Never entered in Members, so it has to keep its place whatever the group does.
        const int outside = addWidget(d, 0, Kind::Image, {}, 5, 5);
        d.Widget(0, a).Selected = VbTrue; // a member ends unhighlighted like the others
        auto& g = d.GroupSelection;
        g.Active = VbTrue;
        g.Screen = 0;
        g.X = static_cast<std::int16_t>(boxX);
        g.Y = static_cast<std::int16_t>(boxY);
        g.Width = 200;
        g.Height = 100;
        // Members is indexed by the widget's slot on the group's form.
        g.Members[a] = 1;
        g.Members[c] = 1;
        d.ProjectChanged = false;

        QCOMPARE(MoveSelection(d, button, step), moves);
        QCOMPARE(int(d.Widget(0, a).Left), boxX + 10 + dx);
        QCOMPARE(int(d.Widget(0, a).Top), boxY + 10 + dy);
        QCOMPARE(int(d.Widget(0, c).Left), boxX + 150 + dx);
        QCOMPARE(int(d.Widget(0, c).Top), boxY + 70 + dy);
        QCOMPARE(int(d.Widget(0, outside).Left), 5);
        QCOMPARE(int(d.Widget(0, outside).Top), 5);
        // The box has to travel with its members, because the next step is checked against the
        // border from the box's position.
        QCOMPARE(int(g.X), boxX + dx);
        QCOMPARE(int(g.Y), boxY + dy);
        QCOMPARE(d.ProjectChanged, moves);
        // Highlights and labels are checked just for a step that was carried out; a refused one
        // promises nothing about them here.
        if (moves) {
            QCOMPARE(int(d.Widget(0, a).Selected), 0);
            QCOMPARE(int(d.Widget(0, c).Selected), 0);
            // For a group the labels show the corner of the box, not the position of a member.
            QCOMPARE(d.Main.lblWidX, QString::number(boxX + dx));
            QCOMPARE(d.Main.lblWidY, QString::number(boxY + dy));
        }
    }

    void groupOnAnotherFormDoesNotMove() {
        Bed b;
        Designer& d = *b.d;
        const int a = addWidget(d, 0, Kind::Button, {}, 110, 110);
        auto& g = d.GroupSelection;
        g.Active = VbTrue;
        // The group claims form 1 while form 0 is current. The box has ample room below (100 + 4 +
        // 50 = 154 of 480), so the form number is what stops the move.
        g.Screen = 1;
        g.X = 100;
        g.Y = 100;
        g.Width = 50;
        g.Height = 50;
        g.Members[a] = 1;
        QVERIFY(!MoveSelection(d, MoveButton::Down, 4));
        QCOMPARE(int(d.Widget(0, a).Top), 110);
        QCOMPARE(int(g.Y), 100);
    }

    // ---- draw options --------------------------------------------------------------------------------

    void listEntries() {
        Bed b;
        Designer& d = *b.d;
        // Entry i stands for a step of 2 * (i + 1): entry 0 gives 2, entry 5 gives 12 and entry 7
        // gives 16. An index outside the list gives 0.
        for (int i = 0; i < GridEntryCount; ++i) QCOMPARE(GridStepOfEntry(i), 2 * (i + 1));
        QCOMPARE(GridStepOfEntry(-1), 0);
        QCOMPARE(GridStepOfEntry(8), 0);
        d.GridStep = 12;
        // The first five move steps are fixed; the last one follows the current grid step, here
        // 12. A different GridStep would change that entry.
        const int steps[] = {1, 4, 8, 16, 32, 12};
        for (int i = 0; i < MoveStepEntryCount; ++i) QCOMPARE(MoveStepOfEntry(d, i), steps[i]);
        QCOMPARE(MoveStepOfEntry(d, 6), 0);
        QCOMPARE(MoveStepOfEntry(d, -1), 0);
    }

    void gridRedrawsOnlyWhenShown() {
        Bed b;
        Designer& d = *b.d;
        // The spy has to exist before the commands run, since it counts just the signals sent
        // after its construction.
        QSignalSpy drawn(&d.events, &DesignerEvents::canvasChanged);
        d.Editor.ShowGrid = false;
        // With the grid hidden the new step and list index are still stored, but nothing is
        // redrawn.
        SelectGridEntry(d, 5);
        QCOMPARE(int(d.GridStep), 12);
        QCOMPARE(int(d.GridListIndex), 5);
        QCOMPARE(drawn.count(), 0);

        SetShowGrid(d, true);
        QVERIFY(d.Editor.ShowGrid);
        QCOMPARE(drawn.count(), 1);
        const auto grid = CanvasColor(d.CanvasColors.Grid);
        // With a step of 12 a grid point falls on (12, 12). The colour is read from the canvas, so
        // a signal without real drawing would not pass.
        QCOMPARE(d.Canvas.point(12, 12), grid);

        // Now that the grid is shown, the same command redraws: one more signal, and a grid point
        // at (16, 16).
        SelectGridEntry(d, 7);
        QCOMPARE(int(d.GridStep), 16);
        QCOMPARE(drawn.count(), 2);
        QCOMPARE(d.Canvas.point(16, 16), grid);

        SelectGridEntry(d, 9); // not an entry
        QCOMPARE(int(d.GridStep), 16);
        // Hiding the grid has to redraw as well, or the old point would still be found at (16,
        // 16).
        SetShowGrid(d, false);
        QVERIFY(!d.Editor.ShowGrid);
        QVERIFY(d.Canvas.point(16, 16) != grid);
    }

    void drawModeSwitchesTheStraightMoveButtons() {
        Bed b;
        Designer& d = *b.d;
        auto& m = d.Main;
        const int slot = addWidget(d, 0, Kind::Button, {}, 10, 10);
        selectWidget(d, slot);
        // Turns the buttons on first, so that those found off below were turned off by the draw
        // mode.
        EnableObjectEditControls(d);

        SelectDrawMode(d, 1);
        QCOMPARE(int(d.DrawMode), 1);
        QVERIFY(!m.StraightMoveButtonsEnabled);
        QVERIFY(!m.AlignmentToolbarEnabled);
        QVERIFY(m.MoveButtonsEnabled); // the diagonal ones still move the widget
        // The draw mode governs the buttons, not the model function: this step really moves the
        // widget from 10, 10 to 11, 11.
        QVERIFY(MoveSelection(d, MoveButton::DownRight, 1));

        SelectDrawMode(d, 0);
        QVERIFY(m.AlignmentToolbarEnabled);
        QVERIFY(m.StraightMoveButtonsEnabled);

        // A form selected: the toolbar comes back, the straight buttons do not.
        SelectDrawMode(d, 1);
        // The kind of the current selection decides whether the straight buttons return with mode
        // 0; the alignment toolbar returns regardless.
        selectForm(d, 0);
        SelectDrawMode(d, 0);
        QVERIFY(m.AlignmentToolbarEnabled);
        QVERIFY(!m.StraightMoveButtonsEnabled);

        // Nothing highlighted (the last selection was a widget): back in Objects they come on, and a
        // click finds nothing to move.
        selectWidget(d, slot);
        DisableObjectEditControls(d);
        SelectDrawMode(d, 1);
        SelectDrawMode(d, 0);
        QVERIFY(m.StraightMoveButtonsEnabled);
        d.Editor.SelectionActive = false;
        // Read from the widget rather than written as 10, because the diagonal step above has
        // already moved it.
        const auto left = d.Widget(0, slot).Left;
        QVERIFY(!MoveSelection(d, MoveButton::Right, 1));
        QCOMPARE(d.Widget(0, slot).Left, left);

        // Mode 2 is not accepted and the mode in force, 0, is kept.
        SelectDrawMode(d, 2);
        QCOMPARE(int(d.DrawMode), 0);
    }

    void loadAndDrawFormSwitchesViewAndHide() {
        Bed b;
        Designer& d = *b.d;
        SetLoadAndDrawForm(d, true);
        QVERIFY(d.Editor.LoadAndDrawForm);
        QVERIFY(d.Main.ViewHideEnabled);
        SetLoadAndDrawForm(d, false);
        QVERIFY(!d.Editor.LoadAndDrawForm);
        QVERIFY(!d.Main.ViewHideEnabled);
    }

    // ---- object edit controls ---------------------------------------------------------------------------

    void objectEditControls() {
        Bed b;
        Designer& d = *b.d;
        auto& m = d.Main;
        // Enabling takes the Paste state from this flag, so it has to be set before each call.
        // With an empty clipboard, Paste is the one false value in the list.
        d.Editor.ClipboardFull = false;
        EnableObjectEditControls(d);
        QCOMPARE(EditControls::of(m), (EditControls{true, true, true, true, false, true, true, true, true}));
        d.Editor.ClipboardFull = true;
        EnableObjectEditControls(d);
        QVERIFY(m.PasteEnabled);

        // Disabling leaves Paste to the clipboard and turns the three Add items on.
        m.AddFormEnabled = false;
        // Add Form was cleared just before, so finding it true in the last position shows that
        // this call turned it on.
        DisableObjectEditControls(d);
        QCOMPARE(EditControls::of(m),
                 (EditControls{false, false, false, false, true, false, false, false, true}));
        // Enabling does not touch them.
        m.AddFormEnabled = false;
        EnableObjectEditControls(d);
        QVERIFY(!m.AddFormEnabled);

        EnableMoveButtons(d);
        QVERIFY(m.MoveButtonsEnabled && m.StraightMoveButtonsEnabled);
    }

    // ---- project tree ----------------------------------------------------------------------------------

    void treeClicks() {
        Bed b;
        Designer& d = *b.d;
        auto& m = d.Main;
        // Widgets on two forms, so that the clicks can tell the form on the canvas from another
        // one.
        const int w0 = addWidget(d, 0, Kind::Button, "Start", 30, 40);
        const int form = addForm(d, Layer::Window1, "Menu");
        const int w1 = addWidget(d, form, Kind::Slider, "Volume", 12, 34);
        addWidget(d, form, Kind::TextBox);
        d.Widget(0, w0).Selected = VbTrue;
        // Starts with the controls off, so that the ones found on after the form click were turned
        // on by it.
        DisableObjectEditControls(d);

        // The root changes nothing.
        TreeNodeClick(d, "Project", "Pro");
        QVERIFY(!d.Editor.SelectionActive);
        // VbTrue is stored as -1, not 1, so comparisons with a plain true would fail.
        QCOMPARE(int(d.Widget(0, w0).Selected), -1);

        // A form: current, selected as kind 11, marked, controls on, gauges counted.
        d.Editor.MouseEditMode = EditMode::AdjustHeight;
        TreeNodeClick(d, ScreenKey(form), "Scr");
        QCOMPARE(int(d.CurrentScreen), form);
        QCOMPARE(int(d.CurrentWidget), form);
        QCOMPARE(int(d.CurrentWidgetKind), Kind::Form);
        QCOMPARE(d.CurrentWidgetName, std::string("Menu"));
        QVERIFY(d.Editor.SelectionActive);
        QVERIFY(d.Editor.CopyAllowed);
        QCOMPARE(d.Editor.MouseEditMode, EditMode::None);
        QCOMPARE(int(d.Widget(0, w0).Selected), 0); // the form shown before lost its highlight
        QCOMPARE(m.lblScreenName, QStringLiteral("Menu"));
        QCOMPARE(m.lblWidName, QStringLiteral("Menu"));
        // A form's ID is its plain number, whereas a widget shows its slot plus 64, so slot 0
        // reads 64.
        QCOMPARE(m.lblWidID, QString::number(form));
        QCOMPARE(m.lblWidCode, QStringLiteral("11"));
        QCOMPARE(m.lblWidX, QStringLiteral("0")); // whatever the window's position
        QCOMPARE(m.lblWidY, QStringLiteral("0"));
        QCOMPARE(m.lblObjWidth, QStringLiteral("200"));
        QCOMPARE(m.lblObjHeight, QStringLiteral("100"));
        // The mark moves with the current form: the new one turns cyan and the one shown before
        // goes back to white.
        QCOMPARE(backColorOf(d, ScreenKey(form)), TreeColor::Cyan);
        QCOMPARE(backColorOf(d, ScreenKey(0)), TreeColor::White);
        QVERIFY(m.DeleteEnabled && m.CopyEnabled && m.MoveButtonsEnabled);
        // The two gauges count different things: the widgets on the clicked form, and the forms of
        // the project (form 0 and the new one).
        QCOMPARE(m.PBWidUsage, 2);
        QCOMPARE(m.lblWidUsage, QStringLiteral("2"));
        QCOMPARE(m.PBScrUsage, 2);
        QVERIFY(b.ui.questions().empty()); // "Load And Draw Form" clear: nothing sent
        QCOMPARE(int(d.Link.PacketLength), 0);

        // A widget of the form on the canvas.
        m.ViewHideEnabled = true;
        TreeNodeClick(d, WidgetKey(form, w1), "Wid");
        QCOMPARE(int(d.CurrentWidget), w1);
        QCOMPARE(int(d.CurrentWidgetKind), Kind::Slider);
        QCOMPARE(d.CurrentWidgetName, std::string("Volume"));
        QCOMPARE(int(d.Widget(form, w1).Selected), -1);
        QCOMPARE(m.lblWidName, QStringLiteral("Volume"));
        QCOMPARE(m.lblWidID, QString::number(w1 + 64));
        QCOMPARE(m.lblWidCode, QString::number(Kind::Slider));
        QCOMPARE(m.lblWidX, QStringLiteral("12"));
        QCOMPARE(m.lblWidY, QStringLiteral("34"));
        QCOMPARE(m.lblObjWidth, QStringLiteral("40"));
        QCOMPARE(m.lblObjHeight, QStringLiteral("20"));
        QCOMPARE(m.lblScreenName, QStringLiteral("Menu"));
        // The two marks live side by side: cyan for the form on the canvas, yellow for the widget
        // selected on it.
        QCOMPARE(backColorOf(d, ScreenKey(form)), TreeColor::Cyan);
        QCOMPARE(backColorOf(d, WidgetKey(form, w1)), TreeColor::Yellow);
        QVERIFY(!m.ViewHideEnabled);

        // A widget of another form: nothing is selected, labels and marks stay.
        m.ViewHideEnabled = true;
        TreeNodeClick(d, WidgetKey(0, w0), "Wid");
        QVERIFY(!d.Editor.SelectionActive);
        // The old highlight is dropped although the clicked widget is not taken up, so after this
        // click no widget is highlighted while the labels still name the last one.
        QCOMPARE(int(d.Widget(form, w1).Selected), 0);
        QCOMPARE(int(d.Widget(0, w0).Selected), 0);
        QCOMPARE(int(d.CurrentScreen), form);
        QCOMPARE(m.lblWidName, QStringLiteral("Volume"));
        QCOMPARE(backColorOf(d, WidgetKey(form, w1)), TreeColor::Yellow);
        QVERIFY(!m.ViewHideEnabled);

        // Any other tag changes nothing.
        TreeNodeClick(d, ScreenKey(0), "Xyz");
        QCOMPARE(int(d.CurrentScreen), form);
    }

    void formClickDrawsTheWholeForm() {
        Bed b;
        Designer& d = *b.d;
        const int slot = addWidget(d, 0, Kind::Button);
        const int form = addForm(d, Layer::Screen);
        d.ScreenTable[form].BackColor = 0x00FF00;
        // Puts form 0's picture on the canvas first, so that leftovers of it would show after the
        // switch.
        DrawScreen(d, d.Canvas, 0, 0);
        // A widget click leaves the next drawing to the selected widget alone ...
        TreeNodeClick(d, WidgetKey(0, slot), "Wid");
        QVERIFY(!d.Editor.DrawSelectedOnly);
        // ... a form click draws the new form whole, never over the old form's picture.
        TreeNodeClick(d, ScreenKey(form), "Scr");
        QVERIFY(!d.Editor.DrawSelectedOnly);
        // Checked on the canvas and in its stored picture, because Export writes the latter. The
        // new form has no widgets, so its back colour must be found at this point.
        QCOMPARE(d.Canvas.point(300, 300), Surface::Color(0x00FF00));
        QCOMPARE(d.Canvas.picture().pixel(300, 300), qRgb(0, 255, 0));
    }

    void treeWaitsForAWidgetToBeDropped() {
        Bed b;
        Designer& d = *b.d;
        const int form = addForm(d, Layer::Screen);
        const int slot = addWidget(d, 0, Kind::Button);
        // While a widget is being placed, both form and widget clicks are ignored. Switching forms
        // then would separate the widget from the form it is being dropped on.
        d.Editor.PlacingWidget = true;
        d.PlacingWidgetIndex = static_cast<std::int16_t>(slot);
        TreeNodeClick(d, ScreenKey(form), "Scr");
        QCOMPARE(int(d.CurrentScreen), 0);
        TreeNodeClick(d, WidgetKey(0, slot), "Wid");
        QVERIFY(!d.Editor.SelectionActive);
        d.Editor.PlacingWidget = false;
        // A shape being dragged blocks the tree on its own, with PlacingWidget already clear.
        d.Editor.ShapeDragActive = true;
        TreeNodeClick(d, ScreenKey(form), "Scr");
        QCOMPARE(int(d.CurrentScreen), 0);
        d.Editor.ShapeDragActive = false;
        // The same click works once both flags are clear, which shows that the flags held it back
        // before.
        TreeNodeClick(d, ScreenKey(form), "Scr");
        QCOMPARE(int(d.CurrentScreen), form);
    }

    void treeClickKeepsTheClipboard() {
        Bed b;
        Designer& d = *b.d;
        const int slot = addWidget(d, 0, Kind::Button);
        TreeNodeClick(d, WidgetKey(0, slot), "Wid");
        QVERIFY(CopyObject(d));
        // Changing the selection must not empty the clipboard: the user has to be able to copy on
        // one form, click another and paste there.
        TreeNodeClick(d, ScreenKey(0), "Scr");
        QVERIFY(d.Main.PasteEnabled);
        QVERIFY(d.Editor.ClipboardFull);
    }

    // ---- Delete ---------------------------------------------------------------------------------------

    void deleteWidget() {
        Bed b;
        Designer& d = *b.d;
        const int keep = addWidget(d, 0, Kind::Button, "Keep");
        const int slot = addWidget(d, 0, Kind::Needle, "Gauge", 7, 8);
        TreeNodeClick(d, WidgetKey(0, slot), "Wid");
        // Fills the clipboard so that the deletion has something to empty.
        QVERIFY(CopyObject(d));
        d.ProjectChanged = false;

        // The scripted answer has to be queued before the call, because the question is asked and
        // answered inside it.
        b.ui.queueNo();
        QVERIFY(!DeleteObject(d));
        QVERIFY(d.Widget(0, slot).used());
        QCOMPARE(b.ui.messages().last(),
                 QStringLiteral("Are you sure you need to delete [Gauge] from the project?"));

        b.ui.queueYes();
        QVERIFY(DeleteObject(d));
        QVERIFY(!d.Widget(0, slot).used());
        QCOMPARE(int(d.Widget(0, slot).Left), 7); // only the name is freed
        QVERIFY(d.Widget(0, keep).used());
        QVERIFY(!d.Tree.contains(WidgetKey(0, slot)));
        // The form's label stays while the widget's own labels are emptied, since the form is
        // still current.
        QCOMPARE(d.Main.lblScreenName, QStringLiteral("Screen_0"));
        QVERIFY(d.Main.lblWidName.isEmpty() && d.Main.lblWidID.isEmpty() && d.Main.lblWidCode.isEmpty());
        QVERIFY(d.Main.lblWidX.isEmpty() && d.Main.lblWidY.isEmpty());
        QVERIFY(!d.Editor.ClipboardFull);
        QVERIFY(!d.Editor.CopyAllowed);
        QVERIFY(!d.Editor.SelectionActive);
        QVERIFY(!d.Main.DeleteEnabled && !d.Main.PasteEnabled && d.Main.AddFormEnabled);
        QCOMPARE(backColorOf(d, ScreenKey(0)), TreeColor::Cyan);
        QCOMPARE(d.Main.PBWidUsage, 1);
        QVERIFY(d.ProjectChanged);
        // The Copy made before is gone with it.
        QVERIFY(!PasteObject(d));
    }

    void deleteForm() {
        Bed b;
        Designer& d = *b.d;
        addForm(d);
        addForm(d);
        const int form = addForm(d, Layer::Window2, "Popup");
        // Pins the number, because the later checks depend on it: form 0 is there from the start
        // and the two plain forms take 1 and 2.
        QCOMPARE(form, 3);
        for (int i = 0; i < 3; ++i) addWidget(d, form, Kind::Image);
        TreeNodeClick(d, ScreenKey(form), "Scr");
        d.ProjectChanged = false;

        b.ui.queueYes();
        QVERIFY(DeleteObject(d));
        QCOMPARE(b.ui.messages().last(),
                 QStringLiteral("Are you sure you need to delete [Popup] from the project?"));
        QVERIFY(!d.ScreenTable[form].used());
        // Goes through every slot, not just the three used, so that no widget is left behind under
        // a freed form number where a new form could inherit it.
        for (int w = 0; w < MaxWidgets; ++w) QVERIFY(!d.Widget(form, w).used());
        QVERIFY(!d.Tree.contains(ScreenKey(form)));
        QVERIFY(!d.Tree.contains(WidgetKey(form, 0)));
        // After a deletion form 0 is shown and selected, not the neighbouring form 2.
        QCOMPARE(int(d.CurrentScreen), 0);
        QCOMPARE(int(d.CurrentWidget), 0);
        QCOMPARE(int(d.CurrentWidgetKind), Kind::Form);
        QVERIFY(d.Editor.SelectionActive);
        QCOMPARE(d.Main.lblScreenName, QStringLiteral("Screen_0"));
        QCOMPARE(d.Main.lblWidName, QStringLiteral("Screen_0"));
        QCOMPARE(d.Main.lblWidID, QStringLiteral("0"));
        QCOMPARE(d.Main.lblWidCode, QStringLiteral("11"));
        QCOMPARE(d.Main.lblWidX, QStringLiteral("0"));
        QCOMPARE(d.Main.lblWidY, QStringLiteral("0"));
        QCOMPARE(backColorOf(d, ScreenKey(0)), TreeColor::Cyan);
        // Form 0 is now the selection, and DeleteObject refuses that form, so Delete stays off
        // even though something is selected.
        QVERIFY(!d.Main.DeleteEnabled);
        // Forms 0, 1 and 2 remain.
        QCOMPARE(d.Main.PBScrUsage, 3);
        QVERIFY(d.ProjectChanged);
    }

    void deleteActsOnTheSelectedFormNumber() {
        Bed b;
        Designer& d = *b.d;
        const int shown = addForm(d, Layer::Screen, "Shown");
        const int chosen = addForm(d, Layer::Screen, "Chosen");
        // Form `chosen` is the selection while form `shown` is on the canvas.
        selectForm(d, chosen);
        // Overrides what selectForm stored, so that CurrentWidget and CurrentScreen disagree. The
        // deletion must follow CurrentWidget, or the wrong form would be lost.
        d.CurrentScreen = static_cast<std::int16_t>(shown);
        b.ui.queueYes();
        QVERIFY(DeleteObject(d));
        QCOMPARE(b.ui.messages().last(),
                 QStringLiteral("Are you sure you need to delete [Chosen] from the project?"));
        QVERIFY(!d.ScreenTable[chosen].used());
        QVERIFY(d.ScreenTable[shown].used());

        // Form 0 selected while another is shown: refused.
        selectForm(d, 0);
        d.CurrentScreen = static_cast<std::int16_t>(shown);
        // No answer is queued: form 0 is refused with a notice instead of a question. The text is
        // compared exactly, leading space included.
        QVERIFY(!DeleteObject(d));
        QCOMPARE(b.ui.messages().last(), QStringLiteral(" Screen with ID = 0 can not be deleted"));
        QVERIFY(d.ScreenTable[shown].used());
        QVERIFY(d.ScreenTable[0].used());
    }

    void deleteGuards() {
        Bed b;
        Designer& d = *b.d;
        const int slot = addWidget(d, 0, Kind::Button);
        QVERIFY(!DeleteObject(d)); // nothing selected
        selectWidget(d, slot);
        // An active group blocks Delete even with a widget highlighted, and the refusal comes
        // before any question is put to the user.
        d.GroupSelection.Active = VbTrue;
        QVERIFY(!DeleteObject(d));
        QVERIFY(b.ui.questions().empty());
        QVERIFY(d.Widget(0, slot).used());
    }

    // ---- Copy, Paste, Duplicate --------------------------------------------------------------------------

    void copyPasteDuplicate() {
        Bed b;
        Designer& d = *b.d;
        const int slot = addWidget(d, 0, Kind::Button);
        d.ProjectChanged = false;
        QVERIFY(!CopyObject(d)); // nothing highlighted yet

        TreeNodeClick(d, WidgetKey(0, slot), "Wid");
        QVERIFY(CopyObject(d));
        QVERIFY(d.Main.PasteEnabled);
        QVERIFY(PasteObject(d));
        QCOMPARE(CountScreenWidgets(d, 0), 2);
        // A Paste uses up the Copy, so the button goes off again and a second call returns false
        // without adding a widget.
        QVERIFY(!d.Main.PasteEnabled);
        QVERIFY(d.ProjectChanged);
        // One Copy, one Paste.
        QVERIFY(!PasteObject(d));
        QCOMPARE(CountScreenWidgets(d, 0), 2);

        // Duplicate twice without selecting again: the second does nothing.
        TreeNodeClick(d, WidgetKey(0, slot), "Wid");
        d.ProjectChanged = false;
        QVERIFY(DuplicateObject(d));
        QCOMPARE(CountScreenWidgets(d, 0), 3);
        QVERIFY(d.ProjectChanged);
        QVERIFY(!DuplicateObject(d));
        QCOMPARE(CountScreenWidgets(d, 0), 3);

        // Copy, Duplicate, Paste: the Paste pastes nothing, ends the clipboard and changes nothing.
        TreeNodeClick(d, WidgetKey(0, slot), "Wid");
        QVERIFY(CopyObject(d));
        // Duplicate adds the fourth widget and leaves the clipboard marked full, but the following
        // Paste finds nothing to add.
        QVERIFY(DuplicateObject(d));
        d.ProjectChanged = false;
        // True here does not mean that a widget was added. The count stays at 4 and the project
        // stays unchanged, so callers should look at ProjectChanged for that.
        QVERIFY(PasteObject(d));
        QCOMPARE(CountScreenWidgets(d, 0), 4);
        QVERIFY(!d.Editor.ClipboardFull);
        QVERIFY(!d.ProjectChanged);
    }

    void pastingAFormTurnsTheStraightMoveButtonsOff() {
        Bed b;
        Designer& d = *b.d;
        TreeNodeClick(d, ScreenKey(0), "Scr");
        QVERIFY(d.Main.StraightMoveButtonsEnabled);
        QVERIFY(CopyObject(d));
        QVERIFY(PasteObject(d));
        // The pasted form takes number 1 and becomes the current one; the diagonal buttons stay on
        // while the straight ones go off.
        QCOMPARE(int(d.CurrentScreen), 1);
        QVERIFY(!d.Main.StraightMoveButtonsEnabled);
        QVERIFY(d.Main.MoveButtonsEnabled);
    }

    // ---- Highlight All, UnHighlight All, Delete All
    // --------------------------------------------------------

    void highlightUnhighlightDeleteAll() {
        Bed b;
        Designer& d = *b.d;
        for (int i = 0; i < 3; ++i) addWidget(d, 0, Kind::Button);
        const int other = addForm(d);
        for (int i = 0; i < 2; ++i) addWidget(d, other, Kind::TextBox);
        d.Main.DeleteAllEnabled = false;

        // An active group refuses Highlight All before it touches Delete All, which was cleared
        // above to make that visible.
        d.GroupSelection.Active = VbTrue;
        QVERIFY(!HighlightAll(d));
        QVERIFY(!d.Main.DeleteAllEnabled);
        d.GroupSelection.Active = VbFalse;
        QVERIFY(HighlightAll(d));
        for (int i = 0; i < 3; ++i) QCOMPARE(int(d.Widget(0, i).Selected), -1);
        QVERIFY(d.Main.DeleteAllEnabled);

        UnHighlightAll(d);
        for (int i = 0; i < 3; ++i) QCOMPARE(int(d.Widget(0, i).Selected), 0);
        QVERIFY(!d.Main.DeleteAllEnabled);
        QVERIFY(d.Main.lblWidName.isEmpty() && d.Main.lblObjHeight.isEmpty());
        QVERIFY(!d.Main.DeleteEnabled);
        // Tree marks are gone altogether, including that of the current form.
        QVERIFY(d.Tree.markedKeys().empty());

        // Highlight All, a click on another form, Delete All: the form now current loses its widgets.
        QVERIFY(HighlightAll(d));
        TreeNodeClick(d, ScreenKey(other), "Scr");
        QVERIFY(d.Main.DeleteAllEnabled);
        // The click has selected the form, so this copies a form; it fills the clipboard for
        // Delete All to empty.
        QVERIFY(CopyObject(d));
        d.ProjectChanged = false;
        b.ui.queueNo();
        QVERIFY(!DeleteAllWidgets(d));
        QCOMPARE(CountScreenWidgets(d, other), 2);
        b.ui.queueYes();
        QVERIFY(DeleteAllWidgets(d));
        QCOMPARE(b.ui.messages().last(),
                 QStringLiteral("Are you sure you need to delete all the highlighted objects?"));
        // The count is taken per form: Delete All goes by the current form, so form 0 keeps the
        // three widgets highlighted earlier.
        QCOMPARE(CountScreenWidgets(d, other), 0);
        QCOMPARE(CountScreenWidgets(d, 0), 3);
        QVERIFY(!d.Tree.contains(WidgetKey(other, 0)));
        QVERIFY(!d.Main.DeleteAllEnabled);
        QVERIFY(!d.Editor.ClipboardFull); // as Delete does
        QVERIFY(!d.Main.PasteEnabled);
        QCOMPARE(d.Main.PBWidUsage, 0);
        QVERIFY(d.ProjectChanged);
    }

    void deleteAllTakesTheHighlightedWidgetAlong() {
        Bed b;
        Designer& d = *b.d;
        const int slot = addWidget(d, 0, Kind::Button);
        TreeNodeClick(d, WidgetKey(0, slot), "Wid");
        b.ui.queueYes();
        QVERIFY(DeleteAllWidgets(d));
        // The selected widget was among those deleted, so the selection has to end with it.
        // Otherwise the next Move or Delete would act on a freed slot.
        QVERIFY(!d.Editor.SelectionActive);
        QVERIFY(d.Main.lblWidName.isEmpty());
        QVERIFY(!d.Main.DeleteEnabled);
        // Nothing is left to act on.
        QVERIFY(!MoveSelection(d, MoveButton::Right, 1));
        QVERIFY(!DeleteObject(d));
    }

    // ---- Export and Help ----------------------------------------------------------------------------------

    void exportWritesTheStoredPicture() {
        Bed b;
        Designer& d = *b.d;
        // The zoom has to be set before SetupEditorFrame, which sizes the canvas from it: 640 x
        // 480 at factor 2 gives the 1280 x 960 expected below.
        d.ZoomFactor = 2;
        SetupEditorFrame(d);
        d.ScreenTable[0].BackColor = 0x123456;
        DrawScreen(d, d.Canvas, 0, 0);
        d.Canvas.pset(5, 5, 0x0000FF); // drawn after the last full drawing: not in the picture

        // The name has no extension on purpose: the path is used as given and the content is a
        // bitmap all the same.
        const QString path = b.dir.filePath(QStringLiteral("shot"));
        QVERIFY(ExportCanvasBitmap(d, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        // The bit count in a BMP header is a little-endian 16-bit value at offset 28, so the two
        // bytes are joined with the low one first.
        QCOMPARE(int(quint8(bytes[28])) | (int(quint8(bytes[29])) << 8), 24); // bits per pixel
        const QImage image = QImage::fromData(bytes, "BMP");
        QCOMPARE(image.size(), QSize(1280, 960));
        // Colours are stored with red in the lowest byte: 0x123456 is red 0x56, green 0x34, blue
        // 0x12. This pixel also shows that the red point set at (5, 5) is absent from the file.
        QCOMPARE(image.pixel(5, 5), qRgb(0x56, 0x34, 0x12));
        // The bottom right pixel, 1280 - 1 and 960 - 1, shows that the drawing covered the zoomed
        // area to its end.
        QCOMPARE(image.pixel(1279, 959), qRgb(0x56, 0x34, 0x12));

        // A file that cannot be created gives false; ExportScreenBitmap turns that into a message
        // for the user.
        QVERIFY(!ExportCanvasBitmap(d, b.dir.filePath(QStringLiteral("no/such/folder/shot.bmp"))));
    }

    void exportCommand() {
        Bed b;
        Designer& d = *b.d;
        const QString path = b.dir.filePath(QStringLiteral("Screen_0.bmp"));
        b.ui.queueFile(path);
        QVERIFY(ExportScreenBitmap(d));
        const auto& q = b.ui.questions().back();
        QCOMPARE(q.kind, ScriptedUiHooks::Kind::SaveFile);
        QCOMPARE(q.save.filter, QStringLiteral("Bitmap(*.bmp)|*.bmp"));
        // The suggested name is the form's name without an extension, and no default suffix is set
        // for the dialog.
        QCOMPARE(q.save.fileName, QStringLiteral("Screen_0"));
        QVERIFY(q.save.confirmOverwrite);
        QVERIFY(q.save.defaultSuffix.isEmpty());
        QVERIFY(QFile::exists(path));

        // Cancelling also returns false but shows no message, which tells it apart from a failed
        // write.
        b.ui.queueCancel();
        QVERIFY(!ExportScreenBitmap(d));
        QCOMPARE(b.ui.messages().size(), 0);

        // The dialog is answered, but the folder does not exist, so the write fails and exactly
        // one error text is shown.
        b.ui.queueFile(b.dir.filePath(QStringLiteral("missing/Screen_0.bmp")));
        QVERIFY(!ExportScreenBitmap(d));
        QCOMPARE(b.ui.messages(), QStringList{QString::fromLatin1(RunTimeErrorText)});
    }

    void help() {
        Bed b;
        Designer& d = *b.d;
        QStringList opened;
        // Stands in for the system's viewer: it records the path and reports success, so the test
        // starts no program.
        const auto open = [&](const QString& path) {
            opened << path;
            return true;
        };
        ShowHelp(d, open);
        QVERIFY(opened.isEmpty());
        QCOMPARE(b.ui.questions().back().kind, ScriptedUiHooks::Kind::Information);
        QCOMPARE(b.ui.questions().back().text, b.dir.path() + QStringLiteral("/PextaHelpRev1.chm not found"));

        QFile help(b.dir.filePath(QStringLiteral("PextaHelpRev1.chm")));
        // Opening for writing and closing creates an empty file, which is enough because ShowHelp
        // is expected to look for its existence here.
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        ShowHelp(d, open);
        QCOMPARE(opened, QStringList{help.fileName()});
        // Still the one notice from the first call: with the file present nothing more is shown.
        QCOMPARE(b.ui.questions().size(), std::size_t(1));
    }
};

// Supplies main and the application object. The class is declared with Q_OBJECT in a source file,
// so the moc output has to be included after it for the test to link.
QTEST_MAIN(TestEditorCommands)
#include "tst_editorcommands.moc"
