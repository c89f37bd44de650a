// The main window's menus and controls: every menu item with its name, caption and enabled-state
// rules, the draw options and move buttons through their controls, View and Hide, the project tree,
// the File commands with scripted dialogs, the windows the menus open and the gauges.
#include "AllKindsFixture.h"
#include "MainWindowFixture.h"
#include "ProjectFixture.h"
#include "core/QtWindowRegistry.h"
#include "device/LinkState.h"
#include "resources/BitmapState.h"

#include "core/DrawScreen.h"
#include "core/Project.h"
#include "core/TreeNodes.h"
#include "core/frmAbout.h"
#include "core/frmNewProject.h"
#include "core/frmProgress.h"
#include "editor/EditorCommands.h"
#include "editor/ProjectTreeView.h"
#include "resources/frmAudioConverter.h"
#include "resources/frmFontEditor.h"
#include "resources/frmProjectAudio.h"
#include "resources/frmProjectBitmaps.h"
#include "resources/frmProjectFonts.h"
#include "widgets/screen/frmWid_Screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>

namespace {

using ProjectFixture::addForm;
using ProjectFixture::addWidget;

// The items of a menu as "name|caption", separators as "-".
QStringList itemsOf(const QMenu* menu) {
    // Items are listed in menu order, so comparing the result with a literal list checks the place
    // of each item and separator as well as its name and caption.
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char('|') + a->text());
    return out;
}

// Emits the tree's click signal directly instead of sending a mouse event. This works while the
// window is hidden, reaches the handler even when the tree is disabled, and leaves the tree's
// current item where it was. A failed QVERIFY2 here returns from this helper only; the calling
// test is marked failed but runs on.
void clickNode(frmWidgetEditor& w, const std::string& key) {
    QTreeWidgetItem* item = w.TV->itemForKey(QString::fromStdString(key));
    QVERIFY2(item, key.c_str());
    emit w.TV->itemClicked(item, 0);
}

// These four work on the selected object, so the tests check them as a group: on when something is
// selected, off when nothing is.
const char* const ObjectEditItems[] = {"mnuDelete", "mnuCopy", "mnuEditObject", "mnuDuplicateObject"};
// The first four are the straight moves and the last four the diagonal ones. The two halves are
// not always enabled together: touch zones mode and a pasted form turn the straight ones off and
// leave diagonal ones on.
const char* const MoveButtons[] = {"cmdMoveUp",     "cmdMoveDown",    "cmdMoveLeft",     "cmdMoveRight",
                                   "CmdMoveUpLeft", "CmdMoveUpRight", "CmdMoveDownLeft", "CmdMoveDownRight"};

// A fake property dialog: tells its opener what it was opened for.
void fakeDialog(Designer& d, QWidget* parent, DialogMode mode) {
    // The record is a dynamic property on the opener, so no real window is needed. VbTrue prints
    // as -1 and VbFalse as 0: editing a slider gives "kind 5 edit -1 add 0 layer 0". The string
    // stays until the next opening or until a test resets it.
    parent->setProperty("opened", QStringLiteral("kind %1 edit %2 add %3 layer %4")
                                      .arg(d.CurrentWidgetKind)
                                      .arg(mode == DialogMode::Edit ? VbTrue : VbFalse)
                                      .arg(mode == DialogMode::Add ? VbTrue : VbFalse)
                                      .arg(d.NewScreenLayer));
}

void registerFakeDialogs(Designer& d) {
    for (const int kind : AllKindsFixture::DialogKinds) {
        // The entry is copied, changed and put back whole, so the other fields of the kind keep
        // their registered values and only the opener is replaced.
        KindDescriptor entry = d.Kinds[kind];
        entry.openDialog = fakeDialog;
        d.Kinds.set(kind, entry);
    }
}

// An unset property reads as an empty string, so an empty result means that no fake dialog has
// been opened since the window was made or the property was last reset.
QString opened(const frmWidgetEditor& w) {
    return w.property("opened").toString();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests build their own MainWindowFixture, so a selection, a queued
// answer or a saved file in one cannot reach another. Answers for dialogs are queued before the
// command that asks for them, because the dialog is answered while the command is still running.
class TestFrmWidgetEditor : public QObject {
    Q_OBJECT
private slots:
    // ---- menus -------------------------------------------------------------------------------------

    void menuBar() {
        MainWindowFixture f;
        QStringList titles;
        for (const QAction* a : f.window->menuBar()->actions())
            titles << a->objectName() + QLatin1Char('|') + a->text();
        // Only the titles and their order are compared here; the contents of each menu follow one
        // by one.
        QCOMPARE(titles, (QStringList{"mnuFile|File", "mnuEdit|Edit", "mnuProject|Project",
                                      "mnuConfig|Configure", "mnuSimulate|Simulate", "mnuProgram|Program",
                                      "mnuTools|Tools", "mnuHelp|Help"}));
        // Shorthand for finding a menu by its object name, which keeps the comparisons below down
        // to the expected lists.
        const auto menu = [&](const char* name) { return f.control<QMenu>(name); };
        QCOMPARE(itemsOf(menu("mnuFile")),
                 (QStringList{"mnuNewProject|New Project...", "-", "mnuOpenProject|Open Project...", "-",
                              "mnuSaveProject|Save Project", "mnuSaveProjectAs|Save Project As...", "-",
                              "mnuCloseProject|Close Project", "-", "mnuExport|Export Screen As Bitmap", "-",
                              "mnuExit|Exit"}));
        QCOMPARE(itemsOf(menu("mnuEdit")),
                 (QStringList{"mnuEditObject|Object Properties...", "-",
                              "mnuDuplicateObject|Duplicate Object", "-", "mnuDelete|Delete", "mnuCopy|Copy",
                              "mnuPaste|Paste", "-", "mnuObjectColors|Object Colors",
                              "mnuEditDisplay|Layout Colors", "-", "mnuEditAHighlightAll|Highlight All",
                              "mnuUnHighlightAll|UnHighlight All", "mnuEditDelete|Delete All"}));
        QCOMPARE(itemsOf(menu("mnuProject")),
                 (QStringList{"mnuAddScreen|Add Screen", "mnuAddWindow|Add Window1",
                              "mnuAddChildWindow|Add Window2", "-", "mnuProjectBitmaps|Poject Bitmaps...",
                              "mnuProjectFonts|Project Fonts...", "mnuProjectAudio|Project Audio...", "-",
                              "mnuBuildAll|Build", "mnuBuildOptions|Build Options...", "-",
                              "mnuProjectProperties|Project Properties..."}));
        QCOMPARE(itemsOf(menu("mnuConfig")),
                 (QStringList{"mnuHardware|Hardware...", "-", "mnuOptions|Options..."}));
        QCOMPARE(itemsOf(menu("mnuSimulate")),
                 (QStringList{"mnuRun|Run", "-", "mnuObjectCommands|GUI Commands",
                              "mnuTerminalCommands|Terminal Commands"}));
        QCOMPARE(itemsOf(menu("mnuProgram")), (QStringList{"mnuProgramAll|Program"}));
        QCOMPARE(itemsOf(menu("mnuTools")),
                 (QStringList{"mnuFontEditor|Font Converter", "mnuAudioConverter|Audio Converter",
                              "mnuColorConverter|Color Converter",
                              "mnuGenerateHeaderFile|Generate Project Header File", "-",
                              "mnuCheckMainComm|Check Main Communication", "mnuTouchScreen|Touch Screen",
                              "mnuAudio|Audio", "mnuDigitalIO|Digital I/O", "mnuPWM|PWM",
                              "mnuAnalogIn|Analog In", "mnuBackLight|Backlight", "mnuBuzzer|Beep"}));
        QCOMPARE(itemsOf(menu("mnuHelp")),
                 (QStringList{"mnuLumetrixHelp|Pexta Help", "-", "mnuAbout|About"}));
    }

    // Every declared menu row is complete, and the menu bar shows exactly those rows in their order;
    // every declared toolbar has its buttons with their tips.
    void declaredRowsAreCompleteAndShown() {
        MainWindowFixture f;
        QSet<QString> names;
        QStringList declared;
        // Flattens the declared table into one list of strings with a different form for each kind
        // of row: "-" for a separator, "menu name|caption" for a menu title and
        // "name|caption|shortcut" for an item. The live menu bar is written in the same form
        // further down, so one comparison covers content, nesting and order.
        for (const MenuRow& row : MainMenuRows()) {
            if (row.kind == MenuRowKind::Separator) {
                // A separator has nothing to show or run, so any field filled in on such a row is
                // treated as a mistake in the table.
                QVERIFY(!row.name && !row.caption && !row.run && !row.enabled);
                declared << QStringLiteral("-");
                continue;
            }
            const QString name = QString::fromLatin1(row.name ? row.name : "");
            QVERIFY2(!name.isEmpty(), row.caption);
            // Controls are looked up by object name, so a name used twice would leave it open
            // which of the two items a lookup returns.
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
            QVERIFY2(row.caption && *row.caption, qPrintable(name));
            if (row.kind == MenuRowKind::Menu) {
                // A menu title opens its items and runs nothing itself, so it may not carry a
                // command, an enabled rule or a shortcut.
                QVERIFY2(!row.run && !row.enabled && !row.shortcut, qPrintable(name));
                declared << QStringLiteral("menu ") + name + QLatin1Char('|') +
                                QString::fromLatin1(row.caption);
                continue;
            }
            // An item must have a command. An enabled rule is not demanded, so a row may leave it
            // out.
            QVERIFY2(row.run, qPrintable(name));
            // The shortcut goes through QKeySequence and back to text, so that it is spelled the
            // way QAction reports it below. A row without a shortcut gives an empty text on both
            // sides.
            declared << name + QLatin1Char('|') + QString::fromLatin1(row.caption) + QLatin1Char('|') +
                            QKeySequence(QString::fromLatin1(row.shortcut ? row.shortcut : "")).toString();
        }
        // Items belong to the menu row before them, so an item at the top of the table would have
        // no menu to go into.
        QVERIFY(MainMenuRows().front().kind == MenuRowKind::Menu);

        QStringList shown;
        // Walks the real menus one level deep, title first and then its items, to match the order
        // of the flat table.
        for (const QAction* title : f.window->menuBar()->actions()) {
            shown << QStringLiteral("menu ") + title->objectName() + QLatin1Char('|') + title->text();
            for (const QAction* a : title->menu()->actions())
                shown << (a->isSeparator() ? QStringLiteral("-")
                                           : a->objectName() + QLatin1Char('|') + a->text() +
                                                 QLatin1Char('|') + a->shortcut().toString());
        }
        QCOMPARE(shown, declared);

        for (const ToolbarRow& row : MainToolbarRows()) {
            // Unlike a menu item, a toolbar row has to be complete: the enabled rule is required
            // here too.
            QVERIFY(row.name && row.buttons > 0 && row.tip && row.picture && row.click && row.enabled);
            // The two negations turn both fields into plain booleans, so this demands that they
            // come together: a checkable toolbar says which buttons are pressed, and one that is
            // not checkable has no such rule.
            QVERIFY2(!row.checkable == !row.pressed, row.name);
            const auto* bar = f.control<QToolBar>(row.name);
            QVERIFY2(bar, row.name);
            const auto buttons = bar->actions();
            QCOMPARE(buttons.size(), row.buttons);
            // Buttons count from 1 in the table's callbacks and in object names, but from 0 in the
            // action list. The first button of a bar named X is therefore buttons[0], is called
            // "X_1" and takes its tip from tip(d, 1).
            for (int i = 1; i <= row.buttons; ++i) {
                const QString tip = QString::fromLatin1(row.tip(*f.d, i));
                QVERIFY2(!tip.isEmpty(), row.name);
                QCOMPARE(buttons[i - 1]->objectName(), QStringLiteral("%1_%2").arg(row.name).arg(i));
                QCOMPARE(buttons[i - 1]->toolTip(), tip);
            }
        }
    }

    void enabledStatesAtLoad() {
        MainWindowFixture f;
        // Nothing is selected when the window has just been made, so everything that works on a
        // selected object starts off.
        for (const char* name : ObjectEditItems) QVERIFY2(!f.enabled(name), name);
        for (const char* name : MoveButtons) QVERIFY2(!f.enabled(name), name);
        // Paste waits for a copy and Delete All for highlighted widgets, and a new window has
        // neither.
        QVERIFY(!f.enabled("mnuPaste"));
        QVERIFY(!f.enabled("mnuEditDelete"));
        // These do not depend on a selection, so they must be usable at once. The name is passed
        // as the failure message, because the loop would otherwise not tell which control failed.
        for (const char* name : {"mnuNewProject",
                                 "mnuOpenProject",
                                 "mnuSaveProject",
                                 "mnuSaveProjectAs",
                                 "mnuCloseProject",
                                 "mnuExport",
                                 "mnuExit",
                                 "mnuEditAHighlightAll",
                                 "mnuUnHighlightAll",
                                 "mnuAddScreen",
                                 "mnuAddWindow",
                                 "mnuAddChildWindow",
                                 "mnuProjectBitmaps",
                                 "mnuProjectFonts",
                                 "mnuFontEditor",
                                 "mnuProjectAudio",
                                 "mnuAudioConverter",
                                 "mnuLumetrixHelp",
                                 "mnuAbout",
                                 "cmdView",
                                 "cmdHide",
                                 "TV",
                                 "Toolbar2",
                                 "ToolbarAligment",
                                 "mnuOptions",
                                 "mnuHardware",
                                 "mnuProjectProperties",
                                 "mnuColorConverter",
                                 "mnuEditDisplay",
                                 "mnuObjectColors",
                                 "mnuTerminalCommands",
                                 "mnuTouchScreen",
                                 "mnuDigitalIO",
                                 "mnuAnalogIn",
                                 "mnuBuildAll",
                                 "mnuBuildOptions",
                                 "mnuProgramAll",
                                 "mnuGenerateHeaderFile",
                                 "mnuRun"})
            QVERIFY2(f.enabled(name), name);
        // Making the window must not start an exchange with the device, so the link's timeout
        // timer is not running.
        QVERIFY(!f.d->Link.TimeOut->isActive());
    }

    void enabledStatesFollowTheCommands() {
        MainWindowFixture f;
        Designer& d = *f.d;
        const int slot = addWidget(d, 0, Kind::Button);
        // Adding a form depends on no selection, so the same three items are checked again after
        // the selection and the highlighting have changed.
        const auto addItemsOn = [&] {
            for (const char* name : {"mnuAddScreen", "mnuAddWindow", "mnuAddChildWindow"})
                QVERIFY2(f.enabled(name), name);
        };

        // A form counts as a selected object: it can be edited, copied, duplicated, deleted and
        // moved like a widget.
        clickNode(*f.window, ScreenKey(0));
        for (const char* name : ObjectEditItems) QVERIFY2(f.enabled(name), name);
        for (const char* name : MoveButtons) QVERIFY2(f.enabled(name), name);
        QVERIFY(!f.enabled("mnuPaste"));
        addItemsOn();

        // The key joins the form number and the widget's slot, so the click selects the button
        // added above.
        clickNode(*f.window, WidgetKey(0, slot));
        f.trigger("mnuCopy");
        QVERIFY(f.enabled("mnuPaste"));
        // One copy serves one paste. Paste goes off again afterwards, and the form then holds the
        // original and its copy, which makes two widgets.
        f.trigger("mnuPaste");
        QVERIFY(!f.enabled("mnuPaste"));
        QCOMPARE(CountScreenWidgets(d, 0), 2);

        // Delete All follows the highlighting and not the single selection, so it comes on here
        // and goes off with UnHighlight All.
        f.trigger("mnuEditAHighlightAll");
        QVERIFY(f.enabled("mnuEditDelete"));
        f.trigger("mnuUnHighlightAll");
        QVERIFY(!f.enabled("mnuEditDelete"));
        // UnHighlight All drops the single selection as well, which is why the object items and
        // the move buttons go off with it.
        for (const char* name : ObjectEditItems) QVERIFY2(!f.enabled(name), name);
        for (const char* name : MoveButtons) QVERIFY2(!f.enabled(name), name);
        addItemsOn();

        // Delete of a widget through the menu.
        clickNode(*f.window, WidgetKey(0, slot));
        // The widget is copied first so that Paste is on before the deletion. It must be off
        // afterwards, since the copied widget no longer exists.
        f.trigger("mnuCopy");
        // Deleting asks for confirmation, and the answer has to be waiting before the command
        // runs.
        f.ui.queueYes();
        f.trigger("mnuDelete");
        // The widget has to disappear from both places that hold it: its slot in the designer and
        // its node in the tree.
        QVERIFY(!d.Widget(0, slot).used());
        QVERIFY(!f.window->TV->itemForKey(QString::fromStdString(WidgetKey(0, slot))));
        QVERIFY(!f.enabled("mnuPaste"));
        QVERIFY(!f.enabled("mnuDelete"));
        QCOMPARE(f.label("lblWidName"), QString());
        // Two widgets less the deleted one leaves the pasted copy, so the gauge shows 1.
        QCOMPARE(f.control<QProgressBar>("PBWidUsage")->value(), 1);

        // Duplicate of the form and Delete of the copy.
        clickNode(*f.window, ScreenKey(0));
        f.trigger("mnuDuplicateObject");
        // The duplicate takes the free slot 1, becomes the current form and is named after that
        // slot.
        QCOMPARE(int(d.CurrentScreen), 1);
        QCOMPARE(f.label("lblScreenName"), QStringLiteral("Screen_1"));
        QVERIFY(!f.enabled("cmdMoveUp")); // a pasted form turns the straight ones off
        QVERIFY(f.enabled("CmdMoveUpLeft"));
        QCOMPARE(f.control<QProgressBar>("PBScrUsage")->value(), 2);
        // Selects the copy explicitly, so that the deletion hits form 1 and the form in slot 0
        // remains.
        clickNode(*f.window, ScreenKey(1));
        f.ui.queueYes();
        f.trigger("mnuDelete");
        QVERIFY(!d.ScreenTable[1].used());
        // 11 is the kind number of a form, the same one the property dialogs are opened with, so
        // the panel describes a form again once the copy is gone.
        QCOMPARE(f.label("lblWidCode"), QStringLiteral("11"));
        QCOMPARE(f.control<QProgressBar>("PBScrUsage")->value(), 1);
    }

    // ---- draw options and move buttons -------------------------------------------------------------------

    void moveStepFollowsTheGrid() {
        MainWindowFixture f;
        Designer& d = *f.d;
        // The button starts at 100, 100, which makes the distance of each later move easy to read
        // from its position.
        const int slot = addWidget(d, 0, Kind::Button, {}, 100, 100);
        clickNode(*f.window, WidgetKey(0, slot));
        auto* pixels = f.control<QComboBox>("ComboPixelToMove");
        auto* grid = f.control<QComboBox>("ComboGrid");
        QCOMPARE(pixels->count(), 6);
        // The third choice is a fixed step of 8 pixels, independent of the grid.
        pixels->setCurrentIndex(2);
        QCOMPARE(int(f.window->MoveStep), 8);
        pixels->setCurrentIndex(5); // "Grid": 8 Pixels
        QCOMPARE(int(f.window->MoveStep), 8);
        // The step was 8 before "Grid" was chosen and the grid was 8 too, so the value above could
        // not show which one counts. Changing the grid to 12 while "Grid" stays chosen does show
        // it, through the moves below.
        grid->setCurrentIndex(5); // "12 Pixels"
        QCOMPARE(grid->currentText(), QStringLiteral("12 Pixels"));
        QCOMPARE(int(d.GridStep), 12);
        // The move uses the grid step: 100 + 12 = 112. The label is compared as well, because the
        // panel has to follow the move without a new click in the tree.
        f.control<QToolButton>("cmdMoveRight")->click();
        QCOMPARE(int(d.Widget(0, slot).Left), 112);
        QCOMPARE(f.label("lblWidX"), QStringLiteral("112"));
        // A diagonal move applies the step to both axes: Left goes from 112 back to 100 and Top
        // from 100 to 88.
        f.control<QToolButton>("CmdMoveUpLeft")->click();
        QCOMPARE(int(d.Widget(0, slot).Left), 100);
        QCOMPARE(int(d.Widget(0, slot).Top), 88);
        QCOMPARE(f.label("lblWidY"), QStringLiteral("88"));
        // Moving a widget counts as a change of the project, so closing it later will ask about
        // saving.
        QVERIFY(d.ProjectChanged);

        // Show Grid draws the dots.
        f.control<QCheckBox>("ChkShowGrid")->setChecked(true);
        QVERIFY(d.Editor.ShowGrid);
        // With a grid of 12 a dot falls on 24, 24, two steps in on each axis and well away from
        // the button at 100, 88. The canvas is read back to prove that the dot was really drawn
        // and not just the option set.
        QCOMPARE(d.Canvas.point(24, 24), CanvasColor(d.CanvasColors.Grid));
    }

    void touchZonesMode() {
        MainWindowFixture f;
        Designer& d = *f.d;
        const int slot = addWidget(d, 0, Kind::Button, {}, 100, 100);
        clickNode(*f.window, WidgetKey(0, slot));
        auto* mode = f.control<QComboBox>("ComboDrawMode");
        // The second draw mode limits what can be moved: straight moves and alignment go off,
        // while the diagonal buttons stay usable.
        mode->setCurrentIndex(1);
        QCOMPARE(mode->currentText(), QStringLiteral("Touch Zones"));
        QCOMPARE(int(d.DrawMode), 1);
        for (const char* name :
             {"cmdMoveUp", "cmdMoveDown", "cmdMoveLeft", "cmdMoveRight", "ToolbarAligment"})
            QVERIFY2(!f.enabled(name), name);
        QVERIFY(f.enabled("CmdMoveDownRight"));
        // The step has not been changed in this test, so the window still has its starting step
        // and the button moves by one pixel, from 100 to 101.
        f.control<QToolButton>("CmdMoveDownRight")->click();
        QCOMPARE(int(d.Widget(0, slot).Left), 101);

        // Going back to the first mode must restore the controls by itself, with no new selection
        // in between.
        mode->setCurrentIndex(0);
        QVERIFY(f.enabled("cmdMoveUp"));
        QVERIFY(f.enabled("ToolbarAligment"));
    }

    void viewAndHideFollowTheCheckBoxAndTheLink() {
        MainWindowFixture f;
        Designer& d = *f.d;
        const int slot = addWidget(d, 0, Kind::Button);
        auto* box = f.control<QCheckBox>("chkShowScreen");
        QCOMPARE(box->text(), QStringLiteral("Load And Draw Form"));
        QCOMPARE(f.control<QToolButton>("cmdView")->text(), QStringLiteral("View"));
        QCOMPARE(f.control<QToolButton>("cmdHide")->text(), QStringLiteral("Hide"));
        QVERIFY(f.enabled("cmdView") && f.enabled("cmdHide"));
        // The box is set in both directions so that the option and the two buttons are checked
        // after each change, whatever state the box started in.
        box->setChecked(true);
        QVERIFY(d.Editor.LoadAndDrawForm);
        QVERIFY(f.enabled("cmdView") && f.enabled("cmdHide"));
        box->setChecked(false);
        QVERIFY(!d.Editor.LoadAndDrawForm);
        QVERIFY(!f.enabled("cmdView") && !f.enabled("cmdHide"));
        box->setChecked(true);
        // Selecting a widget turns View and Hide off even though the box is still checked, because
        // the two work on a form.
        clickNode(*f.window, WidgetKey(0, slot));
        QVERIFY(!f.enabled("cmdView") && !f.enabled("cmdHide"));
        // A check box reports only real changes, so it has to go off before it can be switched on
        // again. View then comes back with the widget still selected: the last event decides, not
        // a combination of box and selection.
        box->setChecked(false);
        box->setChecked(true);
        QVERIFY(f.enabled("cmdView"));

        // While an exchange runs, View and Hide wait.
        d.Link.Busy = true;
        emit d.Link.events.busyChanged(true);
        QVERIFY(!f.enabled("cmdView") && !f.enabled("cmdHide"));
        // The end of the exchange brings both buttons back without any further action by the user.
        d.Link.Busy = false;
        emit d.Link.events.busyChanged(false);
        QVERIFY(f.enabled("cmdView") && f.enabled("cmdHide"));
    }

    void treeWaitsForAWidgetToBeDropped() {
        MainWindowFixture f;
        Designer& d = *f.d;
        // A second form gives the click below somewhere to go, so that staying on form 0 means
        // something.
        const int form = addForm(d);
        d.Editor.PlacingWidget = true;
        // Setting the flag tells nobody; the window reads it again when this event arrives.
        emit d.events.mainWindowChanged();
        QVERIFY(!f.enabled("TV"));
        QVERIFY(!f.enabled("Toolbar2"));
        // The signal is sent although the tree is disabled, so the window's own handler has to
        // refuse it. The current form stays 0.
        clickNode(*f.window, ScreenKey(form));
        QCOMPARE(int(d.CurrentScreen), 0);
        // Dropping the widget is announced by a change of the canvas and not by the event used
        // above, so the window has to look at the flag on both.
        d.Editor.PlacingWidget = false;
        emit d.events.canvasChanged();
        QVERIFY(f.enabled("TV"));
        QVERIFY(f.enabled("Toolbar2"));
    }

    // ---- the project tree and the gauges -------------------------------------------------------------

    // A node reached with the keys is chosen as a click chooses it; one made current from code is not.
    void treeKeysChooseAsAClick() {
        MainWindowFixture f;
        Designer& d = *f.d;
        const int form = addForm(d, Layer::Screen, "Second");
        // The tree can take the keyboard focus only in a window that is shown.
        f.window->show();
        clickNode(*f.window, ScreenKey(0));
        QCOMPARE(f.label("lblScreenName"), QStringLiteral("Screen_0"));
        // The click above was only a signal and did not move the tree's current item. It is placed
        // on the first form here so that the Down key has a known start.
        f.window->TV->setCurrentItem(f.window->TV->itemForKey(QString::fromStdString(ScreenKey(0))));
        f.window->TV->setFocus();
        // Down goes from the first form to the one after it. The labels and the current form have
        // to follow, as they would after a click.
        QTest::keyClick(f.window->TV, Qt::Key_Down);
        QCOMPARE(f.window->TV->currentItem(),
                 f.window->TV->itemForKey(QString::fromStdString(ScreenKey(form))));
        QCOMPARE(f.label("lblScreenName"), QStringLiteral("Second"));
        QCOMPARE(d.CurrentScreen, form);
        // This moves the highlight back to form 0 from code, and the second form has to stay the
        // current one. Otherwise a refresh of the tree that sets its current item would switch
        // forms unasked.
        f.window->TV->setCurrentItem(f.window->TV->itemForKey(QString::fromStdString(ScreenKey(0))));
        QCOMPARE(d.CurrentScreen, form);
    }

    void treeClickShowsTheFormAndItsGauges() {
        MainWindowFixture f;
        Designer& d = *f.d;
        const int form = addForm(d, Layer::Window2, "Popup");
        // Three widgets on the new form and none on form 0, so the gauge tells which form it is
        // counting.
        for (int i = 0; i < 3; ++i) addWidget(d, form, Kind::Image);
        d.ScreenTable[form].BackColor = 0x00FF00;
        clickNode(*f.window, ScreenKey(form));
        QCOMPARE(f.label("lblScreenName"), QStringLiteral("Popup"));
        // With a form selected, the object panel describes the form itself: the same name appears
        // in both labels, and the number shown is the form's slot.
        QCOMPARE(f.label("lblWidName"), QStringLiteral("Popup"));
        QCOMPARE(f.label("lblWidID"), QString::number(form));
        QCOMPARE(f.label("lblWidCode"), QStringLiteral("11"));
        QCOMPARE(f.label("lblObjWidth"), QStringLiteral("200"));
        // The widget gauge counts the widgets on the selected form, 3, while the form gauge counts
        // the forms of the project, 2.
        QCOMPARE(f.control<QProgressBar>("PBWidUsage")->value(), 3);
        QCOMPARE(f.label("lblWidUsage"), QStringLiteral("3"));
        QCOMPARE(f.control<QProgressBar>("PBScrUsage")->value(), 2);
        QCOMPARE(f.label("lblScrUsage"), QStringLiteral("2"));
        // The node is cyan although the form's own back colour was set to green, so the colour in
        // the tree does not come from the form's background.
        QCOMPARE(f.window->TV->itemForKey(QStringLiteral("Scr1"))->background(0).color(),
                 QColor(0, 255, 255));
        // The gauges are green bars on black, out of 64.
        const QString style = f.control<QProgressBar>("PBWidUsage")->styleSheet();
        QVERIFY(style.contains(QStringLiteral("background-color: black")));
        QVERIFY(style.contains(QStringLiteral("background-color: #00ff00")));
        QCOMPARE(f.control<QProgressBar>("PBWidUsage")->maximum(), 64);
    }

    // ---- File menu ---------------------------------------------------------------------------------------

    void saveUntitledAsksForAFile() {
        MainWindowFixture f;
        Designer& d = *f.d;
        // Kept to show that a failed save leaves the title exactly as it was.
        const QString caption = f.window->windowTitle();
        // A save that cannot be done: reported, the name and the caption stay.
        f.ui.queueFile(f.dir.filePath(QStringLiteral("no/such/folder/Demo.pjt")));
        f.trigger("mnuSaveProject");
        // The last message is taken because the file dialog comes before the report. The wording
        // is compared exactly, including its leading space.
        QCOMPARE(f.ui.messages().last(), QStringLiteral(" Run Time Error has occured!"));
        QCOMPARE(d.ProjectName, QStringLiteral("Untiteld"));
        QVERIFY(d.ProjectFilePath.isEmpty());
        QCOMPARE(f.window->windowTitle(), caption);

        const QString path = f.dir.filePath(QStringLiteral("Demo.pjt"));
        // Set by hand so that the check after the save can prove that saving clears it.
        d.ProjectChanged = true;
        f.ui.queueFile(path);
        f.trigger("mnuSaveProject");
        // The failed save is also in the list of questions, so the last entry belongs to this one.
        // With no file yet, the dialog proposes the project's current name.
        const auto& q = f.ui.questions().back();
        QCOMPARE(q.kind, ScriptedUiHooks::Kind::SaveFile);
        QCOMPARE(q.save.fileName, QStringLiteral("Untiteld"));
        QCOMPARE(q.save.filter, QStringLiteral("Project Files(*.pjt)|*.pjt"));
        QVERIFY(q.save.confirmOverwrite);
        QVERIFY(QFileInfo::exists(path));
        // After a save the name includes the extension, and the same text appears in brackets in
        // the window title.
        QCOMPARE(d.ProjectName, QStringLiteral("Demo.pjt"));
        QCOMPARE(d.ProjectFilePath, path);
        QVERIFY(f.window->windowTitle().contains(QStringLiteral("[Demo.pjt]")));
        QVERIFY(!d.ProjectChanged);
        // The progress window shown while saving must be gone when the command returns, not merely
        // hidden.
        QVERIFY(!f.window->findChild<frmProgress*>());

        // Saved once: Save asks nothing more; Save As asks, proposing the name, and keeps the folder.
        const auto asked = f.ui.questions().size();
        f.trigger("mnuSaveProject");
        QCOMPARE(f.ui.questions().size(), asked);
        // The target folder has to exist first: as the start of this test shows, saving into a
        // missing one fails.
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("other")));
        const QString second = f.dir.filePath(QStringLiteral("other/Second.pjt"));
        f.ui.queueFile(second);
        f.trigger("mnuSaveProjectAs");
        QCOMPARE(f.ui.questions().back().save.fileName, QStringLiteral("Demo.pjt"));
        QCOMPARE(d.ProjectName, QStringLiteral("Second.pjt"));
        QCOMPARE(d.ProjectFilePath, second);
        // The file now lies in "other", but the project folder is still the one the project
        // started with. Saving elsewhere changes the file path and the name only.
        QCOMPARE(d.ProjectFolder, f.dir.path() + QLatin1Char('/'));
        QVERIFY(QFileInfo::exists(second));
        // Cancel changes nothing.
        f.ui.queueCancel();
        f.trigger("mnuSaveProjectAs");
        QCOMPARE(d.ProjectFilePath, second);
    }

    // Every box that saves the project under a new name adds ".pjt" to a name typed without an
    // extension and keeps a name typed with one; the project takes the saved file's name, and Open's
    // filter lists what was saved as a project file.
    void saveBoxesAddTheExtension_data() {
        // "typed" is the name given in the save box, "saved" the file expected on disk, and
        // "listed" tells whether the filter of Open shows that file.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("listed");
        QTest::newRow("no extension") << "Demo"
                                      << "Demo.pjt" << true;
        QTest::newRow(".pjt") << "Demo.pjt"
                              << "Demo.pjt" << true;
        QTest::newRow("another extension") << "Demo.txt"
                                           << "Demo.txt" << false;
        // The text after the last dot is an extension, as the save box itself has it.
        QTest::newRow("dotted name") << "my.demo"
                                     << "my.demo" << false;
    }
    void saveBoxesAddTheExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(bool, listed);
        enum class Box { Save, SaveAs, CloseProject, OpenQuestion, Exit };
        // Five commands can lead to a save box. Each gets a fresh window, since the first save
        // would give the project a file and the later boxes would not be asked for in the same
        // way.
        for (const Box box : {Box::Save, Box::SaveAs, Box::CloseProject, Box::OpenQuestion, Box::Exit}) {
            MainWindowFixture f;
            Designer& d = *f.d;
            // An empty folder of its own, so that the listing further down contains what was saved
            // and nothing else.
            const QString folder = f.dir.filePath(QStringLiteral("saved"));
            QVERIFY(QDir().mkpath(folder));
            // Close, Open and Exit offer to save a changed project, and this flag makes the
            // question appear.
            d.ProjectChanged = true;
            // The answers are used up in the order they are queued: first Yes to the question,
            // then the file for the save box. Save and Save As go straight to the box, so a Yes
            // queued for them would be taken by the wrong dialog.
            if (box != Box::Save && box != Box::SaveAs) f.ui.queueYes(); // "Do you wish to save ..."
            f.ui.queueFile(folder + QLatin1Char('/') + typed);
            f.ui.queueCancel(); // Open's own dialog
            switch (box) {
            case Box::Save:
                f.trigger("mnuSaveProject");
                break;
            case Box::SaveAs:
                f.trigger("mnuSaveProjectAs");
                break;
            case Box::CloseProject:
                f.trigger("mnuCloseProject");
                break;
            case Box::OpenQuestion:
                f.trigger("mnuOpenProject");
                break;
            case Box::Exit:
                // Exit is tested through closing the window itself, which must succeed once the
                // project has been saved.
                f.window->show();
                QVERIFY(f.window->close());
                break;
            }
            // The save box comes first for Save and Save As but second for the others, after the
            // question, so it is found by its kind and not by its position.
            const auto saveBox = std::find_if(f.ui.questions().begin(), f.ui.questions().end(), [](auto& q) {
                return q.kind == ScriptedUiHooks::Kind::SaveFile;
            });
            QVERIFY(saveBox != f.ui.questions().end());
            // The suffix is given to the box without its dot. The box adds it to "Demo" and leaves
            // "Demo.txt" as typed.
            QCOMPARE(saveBox->save.defaultSuffix, QStringLiteral("pjt"));
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{saved});
            // Close Project resets the project after saving, so its name and path can no longer be
            // compared; the file on disk has been checked already.
            if (box != Box::CloseProject) {
                QCOMPARE(d.ProjectName, saved);
                QCOMPARE(d.ProjectFilePath, folder + QLatin1Char('/') + saved);
            }

            // Open's dialog lists the project files of the folder by its filter.
            f.ui.clear();
            f.ui.queueCancel();
            // Without this the question about saving could come first and take the Cancel meant
            // for the open dialog.
            d.ProjectChanged = false;
            f.trigger("mnuOpenProject");
            QCOMPARE(f.ui.questions().size(), std::size_t(1));
            // The filter string is split as the dialog would split it, and its patterns are
            // applied to the real folder. "*.pjt" finds "Demo.pjt" and gives an empty list for
            // "Demo.txt".
            const auto filters = parseFileFilter(f.ui.questions().front().open.filter);
            QCOMPARE(filters.size(), std::size_t(1));
            QCOMPARE(QDir(folder).entryList(filters.front().patterns, QDir::Files),
                     listed ? QStringList{saved} : QStringList{});
        }
    }

    void closeProjectAsksOnlyWhenChanged() {
        MainWindowFixture f;
        Designer& d = *f.d;
        // The form is added directly, which does not mark the project as changed. Close therefore
        // asks nothing and goes back to a project with a single form.
        addForm(d);
        f.trigger("mnuCloseProject");
        QVERIFY(f.ui.questions().empty());
        QCOMPARE(CountScreens(d), 1);

        // A change through the menus: the question, and No drops it.
        clickNode(*f.window, ScreenKey(0));
        // Copying and pasting the form through the menu does mark the project as changed, and
        // gives it a second form.
        f.trigger("mnuCopy");
        f.trigger("mnuPaste");
        QVERIFY(d.ProjectChanged);
        QCOMPARE(CountScreens(d), 2);
        f.ui.queueNo();
        f.trigger("mnuCloseProject");
        QCOMPARE(f.ui.messages(), QStringList{QString::fromLatin1(SaveBeforeClosingQuestion)});
        // No drops the pasted form: the new project has one form, no selection and nothing to
        // paste.
        QCOMPARE(CountScreens(d), 1);
        QVERIFY(!d.ProjectChanged);
        for (const char* name : ObjectEditItems) QVERIFY2(!f.enabled(name), name);
        QVERIFY(!f.enabled("mnuPaste"));
        QCOMPARE(f.label("lblWidName"), QString());

        // Yes, then Cancel in the save dialog: the command stops and the project stays.
        clickNode(*f.window, ScreenKey(0));
        f.trigger("mnuDuplicateObject");
        // Two answers are needed, since Yes leads on to the save dialog. Cancelling there has to
        // stop the whole command, or the user would lose the changes they had just asked to keep.
        f.ui.queueYes();
        f.ui.queueCancel();
        f.trigger("mnuCloseProject");
        QCOMPARE(CountScreens(d), 2);
        QVERIFY(d.ProjectChanged);

        // Yes and a file: saved, then closed.
        const QString path = f.dir.filePath(QStringLiteral("Kept.pjt"));
        // The project is still changed after the cancelled attempt, so the same question comes
        // again without a new edit.
        f.ui.queueYes();
        f.ui.queueFile(path);
        f.trigger("mnuCloseProject");
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(CountScreens(d), 1);
        // Closing after a save also forgets the file: a later Save has to ask for one instead of
        // writing over the closed project.
        QCOMPARE(d.ProjectName, QStringLiteral("Untiteld"));
        QVERIFY(d.ProjectFilePath.isEmpty());
    }

    void openProject() {
        MainWindowFixture f;
        Designer& d = *f.d;
        // A project file made in code: two forms, a widget.
        const QString other = f.dir.filePath(QStringLiteral("Other.pjt"));
        {
            // A second designer, separate from the window's, builds the file. It lives only in
            // this block and is gone before the window opens what it wrote.
            auto source = ProjectFixture::makeDesigner(f.dir.path());
            addForm(*source, Layer::Window1, "Menu");
            addWidget(*source, 0, Kind::Button, "Go");
            QVERIFY(ProjectFixture::write(other, *source));
        }
        const QString bad = f.dir.filePath(QStringLiteral("Bad.pjt"));
        QVERIFY(ProjectFixture::writeBytes(bad, QByteArray("not a project at all")));

        // Unchanged: no question; Cancel in the open dialog changes nothing.
        f.ui.queueCancel();
        f.trigger("mnuOpenProject");
        // One question in all, the open dialog: an unchanged project is not offered for saving.
        QCOMPARE(f.ui.questions().size(), std::size_t(1));
        QCOMPARE(f.ui.questions()[0].kind, ScriptedUiHooks::Kind::OpenFiles);
        QCOMPARE(f.ui.questions()[0].open.filter, QStringLiteral("Project Files(*.pjt)|*.pjt"));
        QVERIFY(f.ui.questions()[0].open.fileName.isEmpty());
        QCOMPARE(d.ProjectName, QStringLiteral("Untiteld"));

        // A file that is not a project: the message, and the project stays.
        f.ui.clear();
        clickNode(*f.window, ScreenKey(0));
        // The duplicate marks the project as changed and gives it two forms, so that the checks
        // below can tell whether it survived.
        f.trigger("mnuDuplicateObject");
        f.ui.queueNo();
        f.ui.queueFile(bad);
        f.trigger("mnuOpenProject");
        QCOMPARE(f.ui.messages(), (QStringList{QStringLiteral("Do you wish to save the project [Untiteld]?"),
                                               OpenProjectMessage(ProjectResult::NotAProject)}));
        // No only declines the saving. As the chosen file cannot be read as a project, the current
        // one with its two forms has to remain.
        QCOMPARE(CountScreens(d), 2);
        QVERIFY(!f.window->findChild<frmProgress*>());

        // Changed: Yes saves first (asking for a file), then the open dialog.
        f.ui.clear();
        const QString saved = f.dir.filePath(QStringLiteral("Before.pjt"));
        // Three answers in the order of the dialogs: Yes to the question, the file for the save
        // box, then the file to open.
        f.ui.queueYes();
        f.ui.queueFile(saved);
        f.ui.queueFile(other);
        f.trigger("mnuOpenProject");
        QVERIFY(f.ui.unscripted().empty());
        QVERIFY(QFileInfo::exists(saved));
        // An opened project is called "Other", without the extension, whereas a project just saved
        // keeps it, as in "Demo.pjt".
        QCOMPARE(d.ProjectName, QStringLiteral("Other"));
        QCOMPARE(d.ProjectFilePath, other);
        QVERIFY(f.window->windowTitle().contains(QStringLiteral("[Other]")));
        // Both projects have two forms, so the count alone does not show that the new one was
        // loaded; the name, the path and the title do.
        QCOMPARE(CountScreens(d), 2);
        QVERIFY(f.window->TV->itemForKey(QStringLiteral("Scr1")));
        QCOMPARE(f.label("lblScreenName"), QStringLiteral("Screen_0"));
        QCOMPARE(f.label("lblWidName"), QString());
        // The selection and the copied object belonged to the previous project, so opening another
        // one must clear both.
        for (const char* name : ObjectEditItems) QVERIFY2(!f.enabled(name), name);
        QVERIFY(!f.enabled("mnuPaste"));
        QVERIFY(!d.ProjectChanged);

        // Opened and not changed since: Open asks nothing.
        f.ui.clear();
        f.ui.queueCancel();
        f.trigger("mnuOpenProject");
        QCOMPARE(f.ui.questions().size(), std::size_t(1));
    }

    void exportAndHelp() {
        MainWindowFixture f;
        const QString path = f.dir.filePath(QStringLiteral("Screen_0.bmp"));
        f.ui.queueFile(path);
        f.trigger("mnuExport");
        // The image is read back from disk, which proves that the file is a valid picture and has
        // the size of the form.
        QCOMPARE(QImage(path).size(), QSize(640, 480));

        QStringList opened;
        // Replaces the part that would start a help viewer, so the test records the path and opens
        // nothing. Returning true reports success.
        f.window->openHelpFile = [&](const QString& file) {
            opened << file;
            return true;
        };
        f.trigger("mnuLumetrixHelp");
        QCOMPARE(f.ui.messages().last(), f.dir.path() + QStringLiteral("/PextaHelpRev1.chm not found"));
        // Creating an empty file is enough, because the command looks only at whether the help
        // file exists.
        QFile help(f.dir.filePath(QStringLiteral("PextaHelpRev1.chm")));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        f.trigger("mnuLumetrixHelp");
        // The list holds exactly one path, so the first attempt, made while the file was missing,
        // stopped at the message and did not call the viewer.
        QCOMPARE(opened, QStringList{help.fileName()});
    }

    // ---- windows the menus open ---------------------------------------------------------------------------

    void propertyDialogsThroughTheKindRegistry() {
        MainWindowFixture f;
        Designer& d = *f.d;
        frmWidgetEditor& w = *f.window;
        const int slot = addWidget(d, 0, Kind::Slider);

        // No dialog registered: nothing happens and the items stay on.
        for (const int kind : AllKindsFixture::DialogKinds) {
            // The openers are removed to create kinds without a dialog, which a command has to
            // accept without failing.
            KindDescriptor entry = d.Kinds[kind];
            entry.openDialog = nullptr;
            d.Kinds.set(kind, entry);
        }
        f.trigger("mnuAddScreen");
        QVERIFY(opened(w).isEmpty());
        QVERIFY(f.enabled("mnuAddScreen"));

        registerFakeDialogs(d);
        f.trigger("mnuEditObject"); // nothing selected
        QVERIFY(opened(w).isEmpty());
        // From here on a widget is selected, so its kind decides which dialog opens. The expected
        // text shows kind 5 for the slider and, after the click on the form, kind 11.
        clickNode(w, WidgetKey(0, slot));
        f.trigger("mnuEditObject");
        QCOMPARE(opened(w), QStringLiteral("kind 5 edit -1 add 0 layer 0"));
        clickNode(w, ScreenKey(0));
        f.trigger("mnuEditObject");
        QCOMPARE(opened(w), QStringLiteral("kind 11 edit -1 add 0 layer 0"));
        // The previous text would otherwise still be there, and the check after the next command
        // could not tell whether a dialog had opened.
        w.setProperty("opened", QVariant());
        // A property dialog works on one object, so Object Properties does nothing while a group
        // is selected.
        d.GroupSelection.Active = VbTrue;
        f.trigger("mnuEditObject");
        QVERIFY(opened(w).isEmpty());
        d.GroupSelection.Active = VbFalse;

        // The three Add commands open the same form dialog and differ in the layer they set
        // beforehand: 1 for Window1, 2 for Window2 and 0 for a screen. Screen comes last, to show
        // that the layer goes back to 0.
        f.trigger("mnuAddWindow");
        QCOMPARE(opened(w), QStringLiteral("kind 11 edit 0 add -1 layer 1"));
        f.trigger("mnuAddChildWindow");
        QCOMPARE(opened(w), QStringLiteral("kind 11 edit 0 add -1 layer 2"));
        f.trigger("mnuAddScreen");
        QCOMPARE(opened(w), QStringLiteral("kind 11 edit 0 add -1 layer 0"));
    }

    // Property dialogs hold slots of the project they were opened on: they close with it.
    void propertyDialogsCloseWithTheProject() {
        MainWindowFixture f;
        Designer& d = *f.d;
        const int slot = addWidget(d, 0, Kind::TextBox);
        RebuildProjectTree(d, d.Tree);

        // Opens the real dialogs for the form and the text box and checks that both are
        // registered. A failed check in here leaves only the lambda, as in any helper.
        auto openDialogs = [&] {
            clickNode(*f.window, ScreenKey(0));
            f.trigger("mnuEditObject");
            clickNode(*f.window, WidgetKey(0, slot));
            f.trigger("mnuEditObject");
            QVERIFY(OpenedScreenDialog(d));
            QVERIFY(WindowRegistry::of(d).find(WindowRegistry::kindKey(Kind::TextBox)));
        };
        // The form's dialog must no longer be found. The text box's window may be gone or merely
        // hidden; either counts as closed.
        auto closed = [&] {
            auto* textBox =
                qobject_cast<QWidget*>(WindowRegistry::of(d).find(WindowRegistry::kindKey(Kind::TextBox)));
            return !OpenedScreenDialog(d) && (!textBox || !textBox->isVisible());
        };

        openDialogs();
        f.trigger("mnuCloseProject");
        // Closing may be finished by the event loop after the command returns, so the condition is
        // tried repeatedly for a while.
        QTRY_VERIFY(closed());

        // Closing emptied the project, so the new text box takes the same first slot as before.
        // openDialogs relies on this, because it captured the old slot number.
        addWidget(d, 0, Kind::TextBox);
        RebuildProjectTree(d, d.Tree);
        openDialogs();
        const QString path = f.dir.filePath(QStringLiteral("Other.pjt"));
        f.ui.queueFile(path);
        f.trigger("mnuSaveProjectAs");
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!closed()); // saving keeps them
        f.ui.queueFiles({path});
        f.trigger("mnuOpenProject");
        // A status of 0 shows that the file was really opened, so the dialogs closed because of
        // the new project and not because of a failure.
        QCOMPARE(d.ProjectStatus, std::int16_t(0));
        QTRY_VERIFY(closed());
        QVERIFY(f.ui.unscripted().empty());
    }

    void toolWindowsOpenOnce() {
        MainWindowFixture f;
        frmWidgetEditor& w = *f.window;
        // The second round is the point of the test: choosing a menu item again must bring up the
        // window that exists and not make another.
        for (int i = 0; i < 2; ++i) {
            f.trigger("mnuProjectBitmaps");
            f.trigger("mnuProjectFonts");
            f.trigger("mnuFontEditor");
            f.trigger("mnuProjectAudio");
            f.trigger("mnuAudioConverter");
            f.trigger("mnuNewProject");
            f.trigger("mnuAbout");
            for (const char* item : {"mnuOptions", "mnuProjectProperties", "mnuHardware", "mnuColorConverter",
                                     "mnuEditDisplay", "mnuObjectColors", "mnuBuildAll", "mnuBuildOptions",
                                     "mnuProgramAll", "mnuGenerateHeaderFile"})
                f.trigger(item);
        }
        for (const char* name : {"frmOptions", "frmProjectProperties", "frmHardwareConfig", "frmEditPalette",
                                 "frmEditDisplayWindow", "frmObjectColors", "frmBuild", "frmBuildOptions",
                                 "frmProgram", "frmGenerateHeaderFile"}) {
            // These windows are looked up by object name among the direct children of the main
            // window, the others below by their class. Either way, two rounds must leave exactly
            // one.
            const auto found =
                w.findChildren<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
            QCOMPARE(found.size(), 1);
            QVERIFY2(found.first()->isVisible(), name);
        }
        QCOMPARE(w.findChildren<frmProjectBitmaps*>().size(), 1);
        QCOMPARE(w.findChildren<frmProjectFonts*>().size(), 1);
        QCOMPARE(w.findChildren<frmFontEditor*>().size(), 1);
        QCOMPARE(w.findChildren<frmProjectAudio*>().size(), 1);
        QCOMPARE(w.findChildren<frmAudioConverter*>().size(), 1);
        QVERIFY(w.findChild<frmProjectAudio*>()->isVisible());
        QVERIFY(w.findChild<frmAudioConverter*>()->isVisible());
        QCOMPARE(w.findChildren<frmNewProject*>().size(), 1);
        QCOMPARE(w.findChildren<frmAbout*>().size(), 1);
        QVERIFY(w.findChild<frmNewProject*>()->isVisible());
        QVERIFY(w.findChild<frmAbout*>()->isVisible());
        QCOMPARE(int(f.d->Bitmaps.BitmapPickerMode), -1);

        // A new name from New Project is a change that no file holds yet.
        auto* newProject = w.findChild<frmNewProject*>();
        // Opening all these windows, twice, must not count as a change of the project.
        QVERIFY(!f.d->ProjectChanged);
        newProject->txtProName->setText(QStringLiteral("Fresh"));
        // OK takes the name over at once. The project is then marked as changed, so closing it
        // will offer to save.
        newProject->cmdOK->click();
        QCOMPARE(f.d->ProjectName, QStringLiteral("Fresh"));
        QVERIFY(f.d->ProjectChanged);
    }

    // ---- where the file dialogs start --------------------------------------------------------------------

    // Resources are read from the project's res folder by name: their dialogs start there and a file
    // chosen anywhere else is refused, saying so.
    void resourceFilesComeFromRes_data() {
        // Each row names the menu item, the window it opens and a file of the type that window
        // takes.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::newRow("bitmaps") << "mnuProjectBitmaps"
                                 << "frmProjectBitmaps"
                                 << "Logo.bmp";
        QTest::newRow("fonts") << "mnuProjectFonts"
                               << "frmProjectFonts"
                               << "Big.pxf";
        QTest::newRow("audio") << "mnuProjectAudio"
                               << "frmProjectAudio"
                               << "Beep.pxa";
    }
    void resourceFilesComeFromRes() {
        QFETCH(QString, menu);
        QFETCH(QString, window);
        QFETCH(QString, file);
        MainWindowFixture f;
        // Both folders exist, so the refusal can come only from where the file lies and not from a
        // missing path.
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("res")));
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("elsewhere")));
        const QString outside = f.dir.filePath(QStringLiteral("elsewhere/") + file);
        // The content is no valid resource of any type. The expected message speaks only of the
        // folder, so the place is checked before the content.
        QVERIFY(ProjectFixture::writeBytes(outside, QByteArray("whatever")));
        f.trigger(menu.toLatin1().constData());
        // Some windows are children of the main window and others are reached through the
        // registry, so both are tried.
        auto* w = f.window->findChild<QWidget*>(window);
        if (!w) w = qobject_cast<QWidget*>(WindowRegistry::of(*f.d).find(window));
        QVERIFY(w);
        // The file goes to the open dialog and the Ok to the message that refuses it.
        f.ui.queueFiles({outside});
        f.ui.queueOk();
        w->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
        QCOMPARE(f.ui.questions().front().open.folder, f.d->ResFolder());
        QCOMPARE(f.ui.messages(), QStringList{QStringLiteral("The file \"%1\" must be in the project's res "
                                                             "folder (%2).")
                                                  .arg(file, f.d->ResFolder())});
        // Nothing was asked beyond the dialog and the message, so the refusal ends the command.
        QVERIFY(f.ui.unscripted().empty());
        // Calls closeAll by name on each child of the event object. An object without such a
        // method is passed over, so the test need not know the classes.
        for (QObject* r : f.d->events.children()) QMetaObject::invokeMethod(r, "closeAll");
    }

    void projectFileDialogsStartInTheProjectFolder() {
        MainWindowFixture f;
        // Cancel is enough here, because the folder offered is recorded when the dialog is asked
        // for, whatever the answer.
        f.ui.queueCancel();
        f.trigger("mnuOpenProject");
        f.ui.queueCancel();
        f.trigger("mnuSaveProjectAs");
        f.ui.queueCancel();
        f.trigger("mnuExport");
        QCOMPARE(f.ui.questions().size(), std::size_t(3));
        // The first dialog is an open dialog and the other two are save dialogs, so the folder is
        // read from different records.
        QCOMPARE(f.ui.questions()[0].open.folder, f.d->ProjectFolder);
        QCOMPARE(f.ui.questions()[1].save.folder, f.d->ProjectFolder);
        QCOMPARE(f.ui.questions()[2].save.folder, f.d->ProjectFolder);
    }

    // ---- closing -----------------------------------------------------------------------------------------

    void exitClosesAndShutsTheLink() {
        MainWindowFixture f;
        f.window->show();
        // The spy is attached before the command, since the signal is sent while the window
        // closes.
        QSignalSpy unloaded(f.window.get(), &frmWidgetEditor::unloaded);
        // Nothing in this test changes the project, yet Exit is expected to ask about saving,
        // unlike Close Project, which asks only after a change.
        f.ui.queueNo();
        f.trigger("mnuExit");
        QCOMPARE(unloaded.count(), 1);
        QCOMPARE(f.ui.messages(), QStringList{QString::fromLatin1(SaveBeforeClosingQuestion)});
        // The link is shut down as part of closing, so no exchange can go on without its window.
        QVERIFY(f.d->Link.ShutDown);
    }

    void cancelledCloseKeepsTheLink() {
        MainWindowFixture f;
        f.window->show();
        // Yes followed by Cancel in the save box means that the user wants to stay.
        f.ui.queueYes();
        f.ui.queueCancel();
        // The refused close is reported to the caller, and the link must still be usable because
        // the window remains open.
        QVERIFY(!f.window->close());
        QVERIFY(!f.d->Link.ShutDown);
    }
};

// Supplies a main function with a QApplication, which widgets need before they can be made. The
// moc file is included below because the test class is declared in this source file and not in a
// header.
QTEST_MAIN(TestFrmWidgetEditor)
#include "tst_frmwidgeteditor.moc"
