// The three toolbars and the canvas inside the main window: buttons, order, tool tips and pictures,
// the enabled states each action leaves, and the clicks and mouse events reaching the editor.
#include "../mainwindow/MainWindowFixture.h"
#include "ProjectFixture.h"

#include "editor/CanvasEditing.h"
#include "editor/CanvasView.h"
#include "editor/EditorCommands.h"
#include "editor/ProjectTreeView.h"
#include "editor/ToolbarCommands.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QToolBar>

namespace {

using ProjectFixture::addWidget;

// Leaves its trace in the main caption, so a test can tell that a dialog was asked for and in
// which mode. VbTrue prints as -1 and VbFalse as 0: opening to add gives "opened add -1 edit 0".
void OpenedDialog(Designer& d, QWidget*, DialogMode mode) {
    d.Main.Caption = QStringLiteral("opened add %1 edit %2")
                         .arg(mode == DialogMode::Add ? VbTrue : VbFalse)
                         .arg(mode == DialogMode::Edit ? VbTrue : VbFalse);
}

struct ToolbarWindow : MainWindowFixture {
    frmWidgetEditor& w = *window;
    // Indexes count from 1, as on the toolbars. value() gives null for an index past the end, and
    // click and on dereference the result, so the index must be one the bar has.
    QAction* button(QToolBar* bar, int index) const { return bar->actions().value(index - 1); }
    void click(QToolBar* bar, int index) const { button(bar, index)->trigger(); }
    // Both flags count: disabling a QToolBar leaves its actions' own enabled flags as they were.
    bool on(QToolBar* bar, int index) const { return bar->isEnabled() && button(bar, index)->isEnabled(); }

    // Here b is the button that changed and held is the set still down after the event, as Qt
    // reports them. sendEvent delivers before it returns, so the caller can check the result on
    // the next line.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), w.Pic->mapToGlobal(QPointF(at)), b, held, Qt::NoModifier);
        QApplication::sendEvent(w.Pic, &e);
    }
    // The move comes first so that the editor has the pointer at the point before the press
    // arrives.
    void clickCanvas(QPoint at) {
        mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void dragCanvas(QPoint from, QPoint to) {
        mouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A move changes no button, so the left button appears only among those held; this is what
        // makes it a drag and not a hover.
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
};

} // namespace

// Each test builds its own ToolbarWindow, so no selection, mode or caption carries over from one
// test to the next.
class TestEditorToolbars : public QObject {
    Q_OBJECT
private slots:
    void buttonsInOrderWithTipsAndPictures() {
        ToolbarWindow f;
        // The object toolbar's buttons carry their kinds' tips (tst_kinds holds each kind's text) and
        // pictures.
        QStringList kindTips, kindPictures;
        // The expected tips come from the kind table in button order, so this test follows the
        // table when a kind is added.
        for (int button = 1; button <= ObjectToolbarButtons; ++button) {
            const KindDescriptor& kind = f.d->Kinds[ObjectToolbarKind(*f.d, button)];
            kindTips << QString::fromLatin1(kind.toolbarTip);
            kindPictures << QString::fromLatin1(kind.toolbarPicture ? kind.toolbarPicture : "none");
        }
        const QList<std::pair<QToolBar*, QStringList>> bars = {
            {f.w.Toolbar2, kindTips},
            {f.w.ToolbarAligment,
             {"Align Left", "Align Right", "Align Top", "Align Bottom", "Align Center", "SnapToGrid", "Move",
              "Adjust Width", "Adjust Height", "Adjust Both", "Select", "Deselect"}},
            {f.w.ToolbarEdit, {"Edit Object Properties", "UnHighlight All Objects"}}};
        for (const auto& [bar, tips] : bars) {
            const auto actions = bar->actions();
            // A failed QCOMPARE returns from the test, so tips[i] below cannot run past the end of
            // a shorter list.
            QCOMPARE(actions.size(), tips.size());
            for (int i = 0; i < actions.size(); ++i) {
                QCOMPARE(actions[i]->toolTip(), tips[i]);
                // A picture of the toolbar's size: an icon made from a resource path that is missing is
                // not null, but gives no picture.
                const QSize side = bar->iconSize();
                // kindPictures has entries for the object toolbar's buttons alone, so it is
                // indexed only when the bar is Toolbar2.
                QVERIFY2(
                    actions[i]->icon().pixmap(side).size() == side,
                    qPrintable(QStringLiteral("%1 button %2 (\"%3\") has no %4 x %5 picture")
                                   .arg(bar->objectName())
                                   .arg(i + 1)
                                   .arg(tips[i])
                                   .arg(side.width())
                                   .arg(side.height()) +
                               (bar == f.w.Toolbar2
                                    ? QStringLiteral(": is %1 in widgets/KindPictures.qrc, at that size?")
                                          .arg(kindPictures[i])
                                    : QString())));
                // Names such as ToolbarEdit_1 are what the other tests pass to enabled(), so the
                // numbering from 1 has to hold.
                QCOMPARE(actions[i]->objectName(), QStringLiteral("%1_%2").arg(bar->objectName()).arg(i + 1));
            }
        }
        QCOMPARE(f.w.Toolbar2->orientation(), Qt::Vertical);
    }

    void addButtonsOpenTheKindsThatHaveADialog() {
        ToolbarWindow f;
        Designer& d = *f.d;
        for (int i = 1; i <= ObjectToolbarButtons; ++i)
            QCOMPARE(f.button(f.w.Toolbar2, i)->isEnabled(),
                     d.Kinds[ObjectToolbarKind(d, i)].openDialog != nullptr);

        // The descriptor is copied, changed and set back. The table is changed here outside any
        // command, so the test itself emits the signal that has the window update its buttons.
        KindDescriptor chart = d.Kinds[Kind::Chart];
        chart.openDialog = OpenedDialog;
        d.Kinds.set(Kind::Chart, chart);
        emit d.events.mainWindowChanged();
        QVERIFY(f.on(f.w.Toolbar2, 9));
        f.click(f.w.Toolbar2, 9);
        QCOMPARE(d.Main.Caption, QStringLiteral("opened add -1 edit 0"));
    }

    // One long session in which each step starts from what the last one left: hover, highlight,
    // align, drag in Move mode, then leave the mode.
    void canvasEventsReachTheEditor() {
        ToolbarWindow f;
        Designer& d = *f.d;
        const int slot = addWidget(d, 0, Kind::TextBox, {}, 100, 80);
        f.mouse(QEvent::MouseMove, {123, 45}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(f.label("lblMouseX"), QStringLiteral("123"));
        QCOMPARE(f.label("lblMouseY"), QStringLiteral("45"));

        // The click lands 10 pixels inside the widget at (100, 80). The label must then show the
        // widget's left edge, 100, and not the pointer's 110.
        f.clickCanvas({110, 90});
        QCOMPARE(int(d.CurrentWidget), slot);
        QCOMPARE(f.label("lblWidX"), QStringLiteral("100"));
        QVERIFY(f.enabled("mnuCopy"));
        QVERIFY(f.enabled("ToolbarEdit_1"));

        // Align Left through its button.
        f.click(f.w.ToolbarAligment, AlignmentButton::AlignLeft);
        QCOMPARE(int(d.Widget(0, slot).Left), 0);
        QCOMPARE(f.label("lblWidX"), QStringLiteral("0"));

        // Move mode: the pointer, the states, and a drag that moves the widget.
        f.click(f.w.ToolbarAligment, AlignmentButton::Move);
        QCOMPARE(f.w.Pic->cursor().shape(), Qt::SizeAllCursor);
        QVERIFY(!f.enabled("Toolbar2") && !f.enabled("TV"));
        QVERIFY(!f.on(f.w.ToolbarAligment, 11) && !f.on(f.w.ToolbarAligment, 12));
        for (const char* item : {"mnuCopy", "mnuPaste", "mnuAddScreen", "mnuAddWindow", "mnuAddChildWindow",
                                 "mnuDuplicateObject", "mnuDelete"})
            QVERIFY2(!f.enabled(item), item);
        // Align Left put the widget at (0, 80), so the press at (5, 85) is inside it. The drop
        // makes the pointer's position the new corner, (300, 200): the 5 pixel offset of the grab
        // is not kept.
        f.dragCanvas({5, 85}, {300, 200});
        QCOMPARE(int(d.Widget(0, slot).Left), 300);
        QCOMPARE(int(d.Widget(0, slot).Top), 200);
        QCOMPARE(f.label("lblWidY"), QStringLiteral("200"));
        // The release ends the drag but not the mode, so another drag could follow at once.
        QCOMPARE(int(d.Editor.MouseEditMode), 1);

        // UnHighlight All Objects leaves the mode.
        f.click(f.w.ToolbarEdit, 2);
        QCOMPARE(d.Editor.MouseEditMode, EditMode::None);
        QCOMPARE(f.w.Pic->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(f.enabled("Toolbar2") && f.enabled("TV"));
        QVERIFY(f.on(f.w.ToolbarAligment, 11) && f.on(f.w.ToolbarAligment, 12));
        QVERIFY(!f.enabled("mnuEditDelete"));
        QVERIFY(!f.enabled("ToolbarEdit_1") && !f.enabled("ToolbarEdit_2"));
        QVERIFY(f.label("lblWidName").isEmpty());
    }

    void groupSelectionThroughTheButtons() {
        ToolbarWindow f;
        Designer& d = *f.d;
        const int a = addWidget(d, 0, Kind::TextBox, {}, 40, 30);
        const int b = addWidget(d, 0, Kind::TextBox, {}, 100, 60);
        f.clickCanvas({45, 35});
        QVERIFY(f.enabled("ToolbarEdit_1"));

        f.click(f.w.ToolbarAligment, AlignmentButton::Select);
        QVERIFY(!f.enabled("Toolbar2") && !f.enabled("TV"));
        // Off are the snap, Move, the three Adjust buttons and Select itself. The five alignments
        // stay on because they can act on a group, and Deselect because it is the way out.
        for (int i = 6; i <= 11; ++i) QVERIFY(!f.on(f.w.ToolbarAligment, i));
        for (int i : {1, 2, 3, 4, 5, 12}) QVERIFY(f.on(f.w.ToolbarAligment, i));
        QVERIFY(!f.enabled("ToolbarEdit_1") && !f.enabled("ToolbarEdit_2"));

        // The edit controls are turned off first, so that finding the move buttons enabled below
        // is the work of the drag.
        DisableObjectEditControls(d);
        // The band starts above and left of both widgets and ends beyond both corners, (40, 30)
        // and (100, 60), so both become members.
        f.dragCanvas({30, 20}, {160, 100});
        QCOMPARE(int(d.GroupSelection.Members[a]), 1);
        QCOMPARE(int(d.GroupSelection.Members[b]), 1);
        QVERIFY(f.enabled("cmdMoveRight") && f.enabled("CmdMoveUpLeft"));

        // The group moves as one block: the tops 30 and 60 become 0 and 30, keeping their
        // distance, and the label shows the top of the group.
        f.click(f.w.ToolbarAligment, AlignmentButton::AlignTop);
        QCOMPARE(int(d.Widget(0, a).Top), 0);
        QCOMPARE(int(d.Widget(0, b).Top), 30);
        QCOMPARE(f.label("lblWidY"), QStringLiteral("0"));

        f.click(f.w.ToolbarAligment, AlignmentButton::Deselect);
        QCOMPARE(int(d.GroupSelection.Active), 0);
        QVERIFY(f.enabled("Toolbar2") && f.enabled("TV"));
        for (int i = 1; i <= 12; ++i) QVERIFY(f.on(f.w.ToolbarAligment, i));
        QVERIFY(f.enabled("ToolbarEdit_1") && f.enabled("ToolbarEdit_2"));
    }

    void placingTurnsTheTreeAndTheObjectToolbarOff() {
        ToolbarWindow f;
        Designer& d = *f.d;
        const int slot = addWidget(d, 0, Kind::TextBox);
        // Clearing the flag turns the finished widget into one that still waits to be dropped,
        // which is the state BeginPlacingWidget is tested with.
        d.Widget(0, slot).Placed = VbFalse;
        QVERIFY(BeginPlacingWidget(d, slot, Kind::TextBox));
        QVERIFY(!f.enabled("Toolbar2") && !f.enabled("TV"));
        // A single click drops the widget with its left edge at the pointer, here 200, and gives
        // the tree and the object toolbar back.
        f.clickCanvas({200, 150});
        QCOMPARE(int(d.Widget(0, slot).Placed), int(VbTrue));
        QCOMPARE(int(d.Widget(0, slot).Left), 200);
        QVERIFY(f.enabled("Toolbar2") && f.enabled("TV"));
    }

    void touchZonesModeTurnsTheAlignmentToolbarOff() {
        ToolbarWindow f;
        // setCurrentIndex sends the index change signal but not activated, so the switch has to
        // work from the former.
        f.w.ComboDrawMode->setCurrentIndex(1);
        QVERIFY(!f.enabled("ToolbarAligment"));
        f.w.ComboDrawMode->setCurrentIndex(0);
        QVERIFY(f.enabled("ToolbarAligment"));
    }
};

// The window and its toolbars are widgets, so a full QApplication is needed. The moc file is
// included below because the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestEditorToolbars)
#include "tst_editortoolbars.moc"
