// The object, alignment and edit toolbars apart from their window: which kind each add button opens
// and when it can, the alignments singly and on the group, the mouse edit modes, Select and Deselect,
// the edit buttons, and the enabled states each action leaves.
#include "AllKindsFixture.h"
#include "CanvasFixture.h"

#include "editor/EditorCommands.h"
#include "editor/ToolbarCommands.h"

#include <QTest>

#include <array>
#include <utility>

using namespace CanvasTest;

namespace {

// A property dialog that only says that it was opened, and in which mode.
template <int K> void FakeDialog(Designer& d, QWidget*, DialogMode mode) {
    // K is part of the function's type, so each kind has its own function and the caption proves
    // which one ran. Opening kind 2 to edit gives "kind 2 add 0 edit -1".
    d.Main.Caption = QStringLiteral("kind %1 add %2 edit %3")
                         .arg(K)
                         .arg(mode == DialogMode::Add ? VbTrue : VbFalse)
                         .arg(mode == DialogMode::Edit ? VbTrue : VbFalse);
}

// FakeDialog needs its kind as a compile-time constant, which a run-time loop cannot give. The
// index sequence expands to one set() call for each entry of DialogKinds.
template <std::size_t... I> void registerFakeDialogs(Designer& d, std::index_sequence<I...>) {
    // Only openDialog is replaced in the copy, so tips, pictures and the rest of the descriptor
    // stay as registered.
    auto withDialog = [&d](int kind, OpenDialogProc open) {
        KindDescriptor k = d.Kinds[kind];
        k.openDialog = open;
        return k;
    };
    constexpr auto& kinds = AllKindsFixture::DialogKinds;
    (d.Kinds.set(kinds[I], withDialog(kinds[I], FakeDialog<kinds[I]>)), ...);
}

// Three widgets that do not overlap, on a form of 320 x 240. Widgets 0 and 1 lie close enough for
// one band to take both, while widget 2 at (200, 200) stays outside as the control.
struct ToolbarFixture : Fixture {
    ToolbarFixture() {
        registerFakeDialogs(*d, std::make_index_sequence<AllKindsFixture::DialogKinds.size()>{});
        widget(0, Kind::TextBox, 40, 30, 20, 10);
        widget(1, Kind::Button, 100, 60, 30, 20, 3);
        widget(2, Kind::TextBox, 200, 200, 20, 10);
    }
    // Clicks the widget's present corner, so it also works after a move. A failed QCOMPARE here
    // returns from this helper only, and the calling test runs on.
    void select(int slot) {
        const auto& wr = w(slot);
        clickAt(wr.Left, wr.Top);
        QCOMPARE(d->CurrentWidget, slot);
    }
    // The form is highlighted through its tree node, so this does not depend on a free spot on the
    // canvas.
    void selectForm() {
        TreeNodeClick(*d, ScreenKey(0), "Scr");
        QCOMPARE(d->CurrentWidgetKind, Kind::Form);
    }
    // The group of widgets 0 and 1, taken with a band on form 0.
    void takeGroup() {
        // Select has to be on before the drag for the drag to draw a band. The widgets span (40,
        // 30) to (130, 80), and the band from (30, 20) to (140, 90) clears them by 10 pixels on
        // each side.
        QVERIFY(AlignmentToolbarClick(*d, AlignmentButton::Select));
        drag(30, 20, {{140, 90}});
        QCOMPARE(d->GroupSelection.Members[0], 1);
        QCOMPARE(d->GroupSelection.Members[1], 1);
    }
};

// Lets a test compare both coordinates at once and see both in the failure text. Some tests also
// use it for a width and height pair.
struct Position {
    int left, top;
    bool operator==(const Position&) const = default;
};
// QCOMPARE finds this by the argument's type, so it has to stay in the same namespace as Position.
// QTest::toString allocates the text, and QCOMPARE frees it.
char* toString(const Position& p) {
    return QTest::toString(QStringLiteral("(%1, %2)").arg(p.left).arg(p.top));
}

// The controls and labels that the commands leave, as one line: object toolbar, tree, Select,
// Deselect, buttons 6..10, the straight move buttons, the pressed mode buttons (7..11) and the
// highlighted object's position and size labels.
QString stateLine(const Designer& d) {
    // The control states are worked out afresh from the designer, while the straight buttons' flag
    // and the labels are read as the last command stored them. The line can therefore show where
    // the two differ.
    const auto s = CanvasControlsFor(d);
    QString pressed;
    // The numbers of the pressed buttons are joined in rising order: Move alone gives "7", Select
    // alone gives "11", and none gives an empty pair of brackets.
    for (int b = AlignmentButton::Move; b <= AlignmentButton::Select; ++b)
        if (AlignmentButtonPressed(d, b)) pressed += QString::number(b);
    const auto& m = d.Main;
    // A flag that is on prints as 1. The four texts go in with one arg call, so a percent sign in
    // one of them would not be taken for a place marker.
    return QStringLiteral("toolbar %1 tree %2 select %3 deselect %4 arrange %5 straight %6 pressed [%7] "
                          "at %8,%9 size %10x%11")
        .arg(s.objectToolbar)
        .arg(s.tree)
        .arg(s.selectButton)
        .arg(s.deselectButton)
        .arg(s.arrangeButtons)
        .arg(m.StraightMoveButtonsEnabled)
        .arg(pressed, m.lblWidX, m.lblWidY, m.lblObjWidth, m.lblObjHeight);
}

using Scenario = void (*)(ToolbarFixture&);

} // namespace

// addColumn and QFETCH carry values through QVariant, so both types have to be known to the meta
// type system.
Q_DECLARE_METATYPE(Position)
Q_DECLARE_METATYPE(Scenario)

class TestToolbars : public QObject {
    Q_OBJECT
private slots:
    // ---- object toolbar -------------------------------------------------------------------------------

    void objectButtonsOpenTheirKinds() {
        ToolbarFixture f;
        // The buttons from left to right, by name; a new kind's button is written here too.
        constexpr std::array<int, ObjectToolbarButtons> kinds = {
            Kind::BarGraph,   Kind::Button, Kind::TextBox, Kind::NumberBox, Kind::Slider,
            Kind::PictureBox, Kind::Image,  Kind::Shape,   Kind::Chart,     Kind::Needle};
        // The build fails if a widget kind is missing from the list or named twice, so a new kind
        // cannot go untested here.
        static_assert(Kind::namesEachWidgetOnce(kinds), "name every widget kind's toolbar button here");
        // The same button number is checked twice, by the kind it maps to and by the dialog that
        // really opens. The parent is null because this program has no widgets.
        for (int button = 1; button <= ObjectToolbarButtons; ++button) {
            QCOMPARE(ObjectToolbarKind(*f.d, button), kinds[button - 1]);
            QVERIFY(ObjectToolbarClick(*f.d, button, nullptr));
            QCOMPARE(f.d->Main.Caption, QStringLiteral("kind %1 add -1 edit 0").arg(kinds[button - 1]));
        }
        // Numbers on either side of the valid range give kind 0, and a click past the last button
        // returns false without opening a dialog.
        QCOMPARE(ObjectToolbarKind(*f.d, 0), 0);
        QCOMPARE(ObjectToolbarKind(*f.d, ObjectToolbarButtons + 1), 0);
        QVERIFY(!ObjectToolbarClick(*f.d, ObjectToolbarButtons + 1, nullptr));
        QCOMPARE(QString::fromLatin1(f.d->Kinds[ObjectToolbarKind(*f.d, 4)].toolbarTip),
                 QStringLiteral("Number Box"));
    }

    void objectButtonWithoutADialogIsOff() {
        ToolbarFixture f;
        KindDescriptor chart = f.d->Kinds[Kind::Chart];
        chart.openDialog = nullptr;
        f.d->Kinds.set(Kind::Chart, chart);
        QVERIFY(!ObjectToolbarButtonEnabled(*f.d, 9));
        // The caption is emptied before the click, so finding it still empty proves that no dialog
        // opened. Button 10 then shows that losing one dialog affects only that kind's button.
        f.d->Main.Caption.clear();
        QVERIFY(!ObjectToolbarClick(*f.d, 9, nullptr));
        QVERIFY(f.d->Main.Caption.isEmpty());
        QVERIFY(ObjectToolbarButtonEnabled(*f.d, 10));
    }

    void objectToolbarOffWhileAModeAGroupOrAPlacingIsOn_data() {
        QTest::addColumn<int>("state");
        QTest::newRow("mouse edit mode") << 0;
        QTest::newRow("group selection") << 1;
        QTest::newRow("a widget waiting to be dropped") << 2;
        QTest::newRow("a shape dragged out") << 3;
    }
    void objectToolbarOffWhileAModeAGroupOrAPlacingIsOn() {
        QFETCH(int, state);
        ToolbarFixture f;
        // Slot 5 holds a shape that is not placed yet, for the two placing rows to drop or drag
        // out.
        f.widget(5, Kind::Shape, 0, 0, 20, 20, 1, false);
        // Move is refused without a highlighted widget, so widget 0 is selected before the modes
        // are tried.
        f.select(0);
        if (state == 0) QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::Move));
        if (state == 1) QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::Select));
        // Both placing rows start alike. Row 3 goes on to press without a release, which leaves
        // the shape half dragged out while the buttons are checked.
        if (state >= 2) QVERIFY(BeginPlacingWidget(*f.d, 5, Kind::Shape));
        if (state == 3) {
            f.move(50, 50);
            f.press();
        }
        // The enabled state and the click are checked separately, because a click has to be
        // refused even when it does not come from a button that shows as off.
        for (int button = 1; button <= ObjectToolbarButtons; ++button) {
            QVERIFY(!ObjectToolbarButtonEnabled(*f.d, button));
            QVERIFY(!ObjectToolbarClick(*f.d, button, nullptr));
        }
        QVERIFY(!CanvasControlsFor(*f.d).tree);
    }

    // ---- alignment toolbar: single widget --------------------------------------------------------------

    void alignSingle_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<Position>("expected");
        // Form 320 x 240; widget 1 at (100, 60), 30 x 20.
        QTest::newRow("left") << 1 << Position{0, 60};
        // Right and bottom stop one pixel short of the edge: 320 - 30 - 1 = 289 and 240 - 20 - 1 =
        // 219.
        QTest::newRow("right") << 2 << Position{320 - 30 - 1, 60};
        QTest::newRow("top") << 3 << Position{100, 0};
        QTest::newRow("bottom") << 4 << Position{100, 240 - 20 - 1};
        // Half of the free space on each axis: (320 - 30) / 2 = 145 and (240 - 20) / 2 = 110.
        QTest::newRow("center") << 5 << Position{145, 110};
        // Both coordinates go down to a multiple of 8, from 100 to 96 and from 60 to 56.
        QTest::newRow("snap to the grid") << 6 << Position{96, 56};
    }
    void alignSingle() {
        QFETCH(int, button);
        QFETCH(Position, expected);
        ToolbarFixture f;
        f.select(1);
        // The flag is cleared after the setup, so that it can only be the alignment that sets it
        // again.
        f.d->ProjectChanged = false;
        QVERIFY(AlignmentToolbarClick(*f.d, button));
        QCOMPARE((Position{f.w(1).Left, f.w(1).Top}), expected);
        QCOMPARE(f.d->Main.lblWidX, QString::number(expected.left));
        QCOMPARE(f.d->Main.lblWidY, QString::number(expected.top));
        QVERIFY(f.d->ProjectChanged);
        QCOMPARE(f.at(expected.left + 1, expected.top + 1), Red); // redrawn
        // Widget 0 was not highlighted, so it must stay where the fixture put it.
        QCOMPARE((Position{f.w(0).Left, f.w(0).Top}), (Position{40, 30}));
    }

    void alignmentsNeedAHighlightedWidget_data() {
        QTest::addColumn<int>("state");
        QTest::newRow("nothing highlighted") << 0;
        QTest::newRow("the form highlighted") << 1;
        QTest::newRow("after UnHighlight All") << 2;
        QTest::newRow("snap while a group is on") << 3;
    }
    void alignmentsNeedAHighlightedWidget() {
        QFETCH(int, state);
        ToolbarFixture f;
        if (state == 1) f.selectForm();
        // UnHighlight All keeps CurrentWidget at 1, so the refusals in this row show that a
        // remembered widget number is not enough: it must be highlighted.
        if (state == 2) {
            f.select(1);
            QVERIFY(EditToolbarClick(*f.d, 2, nullptr));
        }
        // The group is switched on by hand, on another screen number, while widget 1 is
        // highlighted. The snap is refused all the same, and the return skips the loop for states
        // without a highlight.
        if (state == 3) {
            f.select(1);
            f.d->GroupSelection.Active = VbTrue;
            f.d->GroupSelection.Screen = 5;
            QVERIFY(!AlignmentToolbarClick(*f.d, AlignmentButton::SnapToGrid));
            return;
        }
        // Covers the six alignments and the four mouse edit modes. The checks after the loop make
        // sure that a refused click neither moved widget 1 nor left a mode on.
        for (int button = 1; button <= 10; ++button) QVERIFY(!AlignmentToolbarClick(*f.d, button));
        QCOMPARE((Position{f.w(1).Left, f.w(1).Top}), (Position{100, 60}));
        QCOMPARE(f.d->Editor.MouseEditMode, EditMode::None);
    }

    // ---- alignment toolbar: group --------------------------------------------------------------------

    void alignGroup_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<Position>("member0");
        QTest::addColumn<Position>("member1");
        QTest::addColumn<Position>("box");
        // Members at (40, 30) 20 x 10 and (100, 60) 30 x 20: the box (40, 30) 90 x 50.
        QTest::newRow("left") << 1 << Position{0, 30} << Position{60, 60} << Position{0, 30};
        // The box is what gets aligned: 320 - 90 - 1 = 229. Widget 1 lies 60 right of the box's
        // corner and so lands at 289; each row keeps this offset of (60, 30).
        QTest::newRow("right") << 2 << Position{229, 30} << Position{289, 60} << Position{229, 30};
        QTest::newRow("top") << 3 << Position{40, 0} << Position{100, 30} << Position{40, 0};
        QTest::newRow("bottom") << 4 << Position{40, 189} << Position{100, 219} << Position{40, 189};
        // The box is centred, not its members: (320 - 90) / 2 = 115 and (240 - 50) / 2 = 95.
        QTest::newRow("center") << 5 << Position{115, 95} << Position{175, 125} << Position{115, 95};
    }
    void alignGroup() {
        QFETCH(int, button);
        QFETCH(Position, member0);
        QFETCH(Position, member1);
        QFETCH(Position, box);
        ToolbarFixture f;
        f.takeGroup();
        QVERIFY(AlignmentToolbarClick(*f.d, button));
        QCOMPARE((Position{f.w(0).Left, f.w(0).Top}), member0);
        QCOMPARE((Position{f.w(1).Left, f.w(1).Top}), member1);
        QCOMPARE((Position{f.w(2).Left, f.w(2).Top}), (Position{200, 200})); // not a member
        // The stored box has to move along with its members, and the labels show the box, so later
        // moves and alignments start from the right place.
        const auto& g = f.d->GroupSelection;
        QCOMPARE((Position{g.X, g.Y}), box);
        QCOMPARE(f.d->Main.lblWidX, QString::number(box.left));
        QCOMPARE(f.d->Main.lblWidY, QString::number(box.top));
        // The snap never moves a group.
        QVERIFY(!AlignmentToolbarClick(*f.d, AlignmentButton::SnapToGrid));
    }

    void groupOnAnotherFormIsNotAligned() {
        ToolbarFixture f;
        f.takeGroup();
        // Form 1 is a full copy of form 0 with its own name and key, so the two differ in nothing
        // that could affect the arithmetic. What makes the clicks fail is that the group belongs
        // to form 0.
        auto& s = f.d->ScreenTable[1];
        s = f.d->ScreenTable[0];
        s.Name = "Screen_1";
        s.Key = ScreenKey(1);
        f.d->CurrentScreen = 1;
        for (int button = 1; button <= 6; ++button) QVERIFY(!AlignmentToolbarClick(*f.d, button));
        QCOMPARE(f.w(0).Left, 40);
        QCOMPARE(f.d->GroupSelection.X, 40);
    }

    // ---- mouse edit modes -------------------------------------------------------------------------------

    void modeButtons_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("mode");
        QTest::addColumn<CanvasMousePointer>("pointer");
        QTest::newRow("Move") << 7 << 1 << CanvasMousePointer::SizeAll;
        QTest::newRow("Adjust Width") << 8 << 2 << CanvasMousePointer::SizeWE;
        QTest::newRow("Adjust Height") << 9 << 3 << CanvasMousePointer::SizeNS;
        QTest::newRow("Adjust Both") << 10 << 4 << CanvasMousePointer::SizeNWSE;
    }
    void modeButtons() {
        QFETCH(int, button);
        QFETCH(int, mode);
        QFETCH(CanvasMousePointer, pointer);
        ToolbarFixture f;
        // A highlighted form is not enough for a mouse edit mode; the click is refused and the
        // mode stays None.
        f.selectForm();
        QVERIFY(!AlignmentToolbarClick(*f.d, button));
        QCOMPARE(f.d->Editor.MouseEditMode, EditMode::None);

        f.select(0);
        // With a full clipboard, Paste being off below must come from the mode and not from having
        // nothing to paste.
        f.d->Editor.ClipboardFull = true;
        QVERIFY(AlignmentToolbarClick(*f.d, button));
        QCOMPARE(int(f.d->Editor.MouseEditMode), mode);
        QCOMPARE(CanvasPointerFor(*f.d), pointer);
        const auto& m = f.d->Main;
        QVERIFY(!m.CopyEnabled && !m.PasteEnabled && !m.AddFormEnabled && !m.DuplicateEnabled &&
                !m.DeleteEnabled);
        const auto s = CanvasControlsFor(*f.d);
        QVERIFY(!s.objectToolbar && !s.tree && !s.selectButton && !s.deselectButton);
        // The alignments and the four modes stay usable inside a mode, so one can go straight from
        // Move to Adjust Width. Only Select and Deselect are barred.
        for (int b = 1; b <= 10; ++b) QVERIFY(AlignmentButtonEnabled(*f.d, b));
        QVERIFY(!AlignmentButtonEnabled(*f.d, AlignmentButton::Select));
        QVERIFY(!AlignmentButtonEnabled(*f.d, AlignmentButton::Deselect));

        // The canvas then drags in that mode; UnHighlight All leaves it.
        QVERIFY(EditToolbarClick(*f.d, 2, nullptr));
        QCOMPARE(f.d->Editor.MouseEditMode, EditMode::None);
        // A default CanvasControlStates is the resting state with the controls on, so one
        // comparison covers all its fields.
        QCOMPARE(CanvasControlsFor(*f.d), CanvasControlStates{});
        QCOMPARE(CanvasPointerFor(*f.d), CanvasMousePointer::Arrow);
    }

    // ---- Select and Deselect
    // --------------------------------------------------------------------------------

    void selectTurnsGroupSelectionOn() {
        ToolbarFixture f;
        f.select(0);
        f.d->Editor.MouseEditMode = EditMode::None;
        QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::Select));
        // This is a reference to the live group, so the checks after the drag and the second click
        // see the new values without fetching it again.
        const auto& g = f.d->GroupSelection;
        QCOMPARE(g.Active, VbTrue);
        QVERIFY(!f.d->Editor.SelectionActive);
        // Starting a group drops the single highlight, which is why the edit buttons go off as
        // well.
        QCOMPARE(f.w(0).Selected, VbFalse);
        QVERIFY(!f.d->Main.EditButtonsEnabled);
        const auto s = CanvasControlsFor(*f.d);
        QVERIFY(!s.objectToolbar && !s.tree && !s.selectButton && s.deselectButton && !s.arrangeButtons);
        for (int b = 6; b <= 11; ++b) QVERIFY(!AlignmentButtonEnabled(*f.d, b));
        for (int b : {1, 2, 3, 4, 5, 12}) QVERIFY(AlignmentButtonEnabled(*f.d, b));

        // Pressed again it starts over: no box, no members.
        f.drag(30, 20, {{140, 90}});
        QCOMPARE(g.Members[0], 1);
        QVERIFY(g.Width > 0);
        QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::Select));
        QCOMPARE((Position{g.Width, g.Height}), (Position{0, 0}));
        QVERIFY(std::all_of(g.Members.begin(), g.Members.end(), [](auto m) { return m == 0; }));
        // With the box gone nothing is drawn over the stored picture, so the shown image and the
        // picture are equal again.
        QVERIFY(f.d->Canvas.image() == f.d->Canvas.picture());
        QVERIFY(f.at(40, 30) != Place); // the old group box is gone
    }

    void deselectTurnsItOff_data() {
        QTest::addColumn<bool>("groupOn");
        QTest::newRow("with a group") << true;
        QTest::newRow("without a group") << false;
    }
    void deselectTurnsItOff() {
        QFETCH(bool, groupOn);
        ToolbarFixture f;
        if (groupOn) f.takeGroup();
        // Cleared by hand so that the row without a group also proves that Deselect turns the edit
        // buttons on, whatever their state was before.
        f.d->Main.EditButtonsEnabled = false;
        QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::Deselect));
        const auto& g = f.d->GroupSelection;
        QCOMPARE(g.Active, VbFalse);
        QCOMPARE((Position{g.X, g.Width}), (Position{0, 0}));
        QVERIFY(std::all_of(g.Members.begin(), g.Members.end(), [](auto m) { return m == 0; }));
        QCOMPARE(g.Screen, 0);
        QVERIFY(f.d->Main.EditButtonsEnabled);
        QCOMPARE(CanvasControlsFor(*f.d), CanvasControlStates{});
        QCOMPARE(f.at(40, 30), Red); // redrawn without the group box
    }

    // Group selection has priority over a pending drop. The first click leaves widget 6 waiting,
    // and the same click after Deselect places it with its corner at (150, 150), so the pending
    // placement outlives the group.
    void aPlacedWidgetWaitsForDeselect() {
        ToolbarFixture f;
        f.widget(6, Kind::TextBox, 0, 0, 20, 10, 0, false);
        QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::Select));
        QVERIFY(BeginPlacingWidget(*f.d, 6, Kind::TextBox));
        f.clickAt(150, 150);
        QCOMPARE(f.w(6).Placed, VbFalse);
        QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::Deselect));
        f.clickAt(150, 150);
        QCOMPARE(f.w(6).Placed, VbTrue);
        QCOMPARE((Position{f.w(6).Left, f.w(6).Top}), (Position{150, 150}));
    }

    // ---- edit toolbar ------------------------------------------------------------------------------------

    void editObjectProperties() {
        ToolbarFixture f;
        f.d->Main.Caption.clear();
        QVERIFY(!EditToolbarClick(*f.d, 1, nullptr)); // nothing highlighted
        QVERIFY(f.d->Main.Caption.isEmpty());
        f.select(1);
        QVERIFY(EditToolbarClick(*f.d, 1, nullptr));
        // Widget 1 is a button, kind 2, and the dialog opens to edit. The form goes the same way
        // below as kind 11, and button 3, which the toolbar lacks, is refused.
        QCOMPARE(f.d->Main.Caption, QStringLiteral("kind 2 add 0 edit -1"));
        f.selectForm();
        QVERIFY(EditToolbarClick(*f.d, 1, nullptr));
        QCOMPARE(f.d->Main.Caption, QStringLiteral("kind 11 add 0 edit -1"));
        QVERIFY(!EditToolbarClick(*f.d, 3, nullptr));
    }

    void unHighlightAllObjects() {
        ToolbarFixture f;
        f.select(1);
        QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::AdjustBoth));
        QVERIFY(EditToolbarClick(*f.d, 2, nullptr));
        QVERIFY(!f.d->Editor.SelectionActive);
        QCOMPARE(f.w(1).Selected, VbFalse);
        QCOMPARE(f.d->Editor.MouseEditMode, EditMode::None);
        // Only the highlight goes. The widget number stays, so code that acts on a selection has
        // to look at SelectionActive as well.
        QCOMPARE(f.d->CurrentWidget, 1); // kept
        QVERIFY(f.d->Main.lblWidName.isEmpty());
        QVERIFY(!f.d->Main.DeleteAllEnabled);
        QVERIFY(!f.d->Main.EditButtonsEnabled);
        QVERIFY(!f.marked(f.w(1).TreeKey));
        for (int b = 1; b <= 10; ++b) QVERIFY(!AlignmentToolbarClick(*f.d, b));
    }

    // ---- the states and labels a command leaves ---------------------------------------------------------

    void statesAfterCommands_data() {
        // Each row pairs a scenario with the full line that stateLine must give. The lambdas
        // capture nothing, which lets them convert to the plain function pointer type. Empty
        // labels read as "at , size x".
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QString>("expected");
        // The group of widgets 0 and 1 is the box (40, 30) 90 x 50.
        QTest::newRow("group taken")
            << Scenario([](ToolbarFixture& f) { f.takeGroup(); })
            << "toolbar 0 tree 0 select 0 deselect 1 arrange 0 straight 1 pressed [11] "
               "at , size x";
        // The group is still active, so Select stays pressed and the arrange buttons stay off, yet
        // the object toolbar and the tree come on again.
        QTest::newRow("UnHighlight All (menu) leaves the group, gives the toolbar back")
            << Scenario([](ToolbarFixture& f) {
                   f.takeGroup();
                   UnHighlightAll(*f.d);
               })
            << "toolbar 1 tree 1 select 1 deselect 1 arrange 0 straight 0 pressed [11] at , size x";
        // The edit button keeps the members, as the check in the middle shows. The second Select
        // then empties the group, so the straight move buttons are off, unlike in the first row.
        QTest::newRow("UnHighlight All (edit toolbar), then Select again") << Scenario([](ToolbarFixture& f) {
            f.takeGroup();
            QVERIFY(EditToolbarClick(*f.d, 2, nullptr));
            QCOMPARE(f.d->GroupSelection.Members[1], 1);
            QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::Select));
        }) << "toolbar 0 tree 0 select 0 deselect 1 arrange 0 straight 0 pressed [11] at , size x";
        // A step of 4 to the right takes the box from 40 to 44; its top and its size of 90 x 50 do
        // not change.
        QTest::newRow("group moved: the box's position and size") << Scenario([](ToolbarFixture& f) {
            f.selectForm();
            f.takeGroup();
            QVERIFY(MoveSelection(*f.d, MoveButton::Right, 4));
        }) << "toolbar 0 tree 0 select 0 deselect 1 arrange 0 straight 1 pressed [11] at 44,30 size 90x50";
        QTest::newRow("group aligned: the box's position and size") << Scenario([](ToolbarFixture& f) {
            f.selectForm();
            f.takeGroup();
            QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::AlignLeft));
        }) << "toolbar 0 tree 0 select 0 deselect 1 arrange 0 straight 1 pressed [11] at 0,30 size 90x50";
        // The mode keeps widget 1 highlighted, so its labels stay filled and the straight move
        // buttons stay on.
        QTest::newRow("Move mode pressed") << Scenario([](ToolbarFixture& f) {
            f.select(1);
            QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::Move));
        }) << "toolbar 0 tree 0 select 0 deselect 0 arrange 1 straight 1 pressed [7] at 100,60 size 30x20";
        QTest::newRow("Adjust Both pressed, then UnHighlight All") << Scenario([](ToolbarFixture& f) {
            f.select(1);
            QVERIFY(AlignmentToolbarClick(*f.d, AlignmentButton::AdjustBoth));
            QVERIFY(AlignmentButtonPressed(*f.d, AlignmentButton::AdjustBoth));
            QVERIFY(EditToolbarClick(*f.d, 2, nullptr));
        }) << "toolbar 1 tree 1 select 1 deselect 1 arrange 1 straight 0 pressed [] at , size x";
        QTest::newRow("back to Objects with nothing highlighted") << Scenario([](ToolbarFixture& f) {
            f.select(1);
            UnHighlightAll(*f.d);
            SelectDrawMode(*f.d, 1);
            SelectDrawMode(*f.d, 0);
        }) << "toolbar 1 tree 1 select 1 deselect 1 arrange 1 straight 1 pressed [] at , size x";
        // The form's own figures, (0, 0) and 320 x 240, are still in the labels after the round
        // trip through the other draw mode.
        QTest::newRow("back to Objects with the form highlighted") << Scenario([](ToolbarFixture& f) {
            f.selectForm();
            SelectDrawMode(*f.d, 1);
            SelectDrawMode(*f.d, 0);
        }) << "toolbar 1 tree 1 select 1 deselect 1 arrange 1 straight 0 pressed [] at 0,0 size 320x240";
    }
    void statesAfterCommands() {
        QFETCH(Scenario, scenario);
        QFETCH(QString, expected);
        ToolbarFixture f;
        scenario(f);
        // A failed check inside a scenario or a fixture helper leaves only that function. Without
        // this return the line would be compared after a broken setup and add a second, misleading
        // failure.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(stateLine(*f.d), expected);
    }
};

// Only a QCoreApplication is created, so no test here may build a QWidget.
QTEST_GUILESS_MAIN(TestToolbars)
#include "tst_toolbars.moc"
