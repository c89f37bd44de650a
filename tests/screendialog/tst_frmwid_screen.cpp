// The screen and window dialog as a window: what it shows in add and edit mode, its buttons through a
// whole Add / Cancel / Close life, the colour buttons, and Get Bitmap through a picker driven by clicks.
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "UnshowableBitmap.h"
#include "core/ColorHelpers.h"
#include "core/DrawScreen.h"
#include "core/KindRegistry.h"
#include "core/MainWindowState.h"
#include "core/QtWindowRegistry.h"
#include "resources/Bitmap.h"
#include "resources/BitmapState.h"
#include "resources/frmProjectBitmaps.h"
#include "widgets/common/frmDialogRegistry.h"
#include "widgets/screen/frmWid_Screen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using ProjectFixture::addForm;

namespace {

// Holds one Designer project in a temporary directory, its user prompts answered by
// ScriptedUiHooks. Members are destroyed in reverse order, so the Designer goes first, then the
// hooks it was given a pointer to, and last the directory its files lie in. Keep that order when
// adding fields.
struct Fixture {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    std::unique_ptr<Designer> d;

    // Creates the res folder that addBitmap() writes to, then sets up the editor frame and draws
    // the current screen, so that a test starts from a drawn canvas.
    Fixture() {
        d = ProjectFixture::makeDesigner(dir.path(), &ui);
        QDir(dir.path()).mkdir(QStringLiteral("res"));
        SetupEditorFrame(*d);
        DrawScreen(*d, d->Canvas, d->CurrentScreen, d->DrawMode);
    }
    ~Fixture() {
        // Windows still open go while the Designer they work on exists.
        if (QObject* picker = WindowRegistry::of(*d).find<frmProjectBitmaps>()) delete picker;
        // The lookup gives null when no dialog is open, and deleting null does nothing.
        delete OpenedScreenDialog(*d);
        // Windows that were closed but only queued for deletion are still alive here. They are
        // flushed now, because d is destroyed right after this body.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // A bitmap file of one colour in the res folder, added to the table.
    void addBitmap(const QString& name, int width, int height, QRgb colour) {
        // The table takes its entries in the order of these calls, so the first bitmap added gets
        // slot 0, the next slot 1. A failing check here leaves only this helper, not the test that
        // called it.
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(dir.path() + QStringLiteral("/res/") + name, "BMP"));
        QCOMPARE(AddProjectBitmap(*d, name), BitmapStatusCode::Success);
    }

    // The layer reaches the dialog through the Designer, so it must be set before the open call.
    // Layer 0 proposes a screen, 1 a window, 2 a child window.
    frmWid_Screen* openAdd(int layer) {
        d->NewScreenLayer = std::int16_t(layer);
        return OpenScreenDialog(*d, nullptr, DialogMode::Add);
    }
    // The dialog is not told which form to edit; it works on the current selection. For a form,
    // the screen and widget indices are the same number.
    frmWid_Screen* openEdit(int form, QWidget* parent = nullptr) {
        d->CurrentScreen = std::int16_t(form);
        d->CurrentWidget = std::int16_t(form);
        d->CurrentWidgetKind = Kind::Form;
        return OpenScreenDialog(*d, parent, DialogMode::Edit);
    }
};

// Finds a child by object name and type. A wrong name aborts the whole test program through
// qFatal, so callers can use the result without a null check.
template <typename T> T* control(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) qFatal("no control %s", name);
    return c;
}

// Labels are tried first, then line edits, so one call serves the read-only fields and the input
// boxes. A name that is neither ends in control()'s abort.
QString text(QWidget* w, const char* name) {
    if (auto* label = w->findChild<QLabel*>(QString::fromLatin1(name))) return label->text();
    return control<QLineEdit>(w, name)->text();
}

// isEnabled() also gives false when a parent widget is disabled, so this tells whether the user
// could really use the control.
bool enabled(QWidget* w, const char* name) {
    return control<QWidget>(w, name)->isEnabled();
}

// Sends a real press and release to the middle of the button, so a disabled button does not react,
// just as for a user.
void click(QWidget* w, const char* button) {
    QTest::mouseClick(control<QPushButton>(w, button), Qt::LeftButton);
}

// setText() replaces the whole content and emits textChanged but not textEdited. Tests that depend
// on single keystrokes or on input checking use keyClicks() or insert() instead.
void type(QWidget* w, const char* box, const QString& value) {
    control<QLineEdit>(w, box)->setText(value);
}

QStringList entries(QWidget* w, const char* list) {
    auto* c = control<QComboBox>(w, list);
    QStringList texts;
    for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
    return texts;
}

// Runs `script` on the picker once it is open; failures inside are reported after the wait.
struct PickScript {
    // Empty means success. It is a string rather than a QVERIFY because a check inside the timer
    // callback would leave only that callback. run() never clears it, so after several runs a
    // failure of an early one can still be seen.
    QString failure;
    // Must be called before the click that opens the picker. That click does not return until the
    // pick is over, and the zero timer fires from the event loop running meanwhile. The callback
    // keeps this object and the fixture by reference, so both must live until it has run.
    void run(Fixture& f, std::function<void(frmProjectBitmaps*)> script) {
        QTimer::singleShot(0, [this, &f, script] {
            auto* picker =
                qobject_cast<frmProjectBitmaps*>(WindowRegistry::of(*f.d).find<frmProjectBitmaps>());
            // A picker window that is open for something other than picking counts as a failure
            // too, and the script is then not run.
            if (!picker || !picker->pickMode()) {
                failure = QStringLiteral("no picker open");
                return;
            }
            script(picker);
        });
    }
};

// The list's items are drawn in its viewport and visualItemRect() uses viewport coordinates, so
// the click has to go there and not to the list widget itself.
void clickRow(frmProjectBitmaps* picker, int row) {
    auto* list = control<QListWidget>(picker, "List");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
}

// Closing only queues the deletion, and no event loop runs between the steps of a test. Sending
// the DeferredDelete events carries it out at once, after which w must not be used unless it is a
// QPointer.
void closeAndDelete(QWidget* w) {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs each private slot as one test, except the one ending in _data, which supplies the
// rows for the test of the same name. Each test builds its own Fixture, so nothing carries over
// and their order does not matter.
class TestScreenDialogWindow : public QObject {
    Q_OBJECT
private slots:
    void addModeShowsTheProposal();
    void addingAScreenDisablesPositionAndBackStyle();
    void fullLeavesOnlyClose();
    void editModeShowsTheForm();
    void editOfAFormWithoutItsBitmap();
    void addCancelAddClose();
    void closeBoxAfterAddSelectsTheForm();
    void editThroughClicks();
    void nameBoxRefusesWhatAProjectFileCannotKeep();
    void colourButtons();
    void getBitmapThroughThePicker();
    void cancelledPickChangesNothing();
    void previewOfABitmapThatCannotBeShownIsEmpty_data();
    void previewOfABitmapThatCannotBeShownIsEmpty();
    void dialogGoingAwayEndsTheWait();
    void singleDialogOpenedThroughTheKindRegistry();
};

void TestScreenDialogWindow::addModeShowsTheProposal() {
    Fixture f;
    // Slot 0 already holds the first screen and these four forms take 1 to 4, so the next free
    // slot is 5. That number appears in both the proposed name and the ID below.
    for (int i = 0; i < 4; ++i) addForm(*f.d, 1);
    // Colours are kept as floats with red in the lowest byte. 0x302010 therefore gives red 0x10 =
    // 16, green 0x20 = 32 and blue 0x30 = 48, and 0x605040 gives 64, 80 and 96.
    f.d->ObjectColors.ActiveButtonFace = float(0x302010);
    f.d->ObjectColors.ActiveWindowFrame = float(0x605040);
    frmWid_Screen* w = f.openAdd(2);
    QCOMPARE(w->windowTitle(), QStringLiteral("Object Peoperties [Screen/Window]"));
    QCOMPARE(text(w, "txtWidName"), QStringLiteral("Window2_5"));
    QCOMPARE(text(w, "lblWidID"), QStringLiteral("5"));
    QCOMPARE(text(w, "lblWidCode"), QStringLiteral("11"));
    QCOMPARE(entries(w, "ComboType"), (QStringList{"0 - Screen", "1 - Window", "2 - Child Window"}));
    QCOMPARE(entries(w, "ComboWidStyle"), (QStringList{"0 - Solid Color", "1 - Bitmap"}));
    QCOMPARE(entries(w, "ComboBorderStyle"), (QStringList{"0 - None", "1 - Flat Thin", "2 - Flat Thick"}));
    QCOMPARE(entries(w, "ComboBackStyle"), (QStringList{"0 - Opaque", "1 - Transparent"}));
    QCOMPARE(entries(w, "ComboUIMode"), (QStringList{"0 - No", "1 - Yes"}));
    QCOMPARE(entries(w, "ComboWidBitmap"), QStringList{"0 - BackGround"});
    QCOMPARE(w->ComboType->currentIndex(), 2);
    // The type follows from the layer chosen before opening, so the box shows it but cannot change
    // it.
    QVERIFY(!w->ComboType->isEnabled());
    QCOMPARE(w->ComboWidStyle->currentIndex(), 0);
    QCOMPARE(w->ComboBorderStyle->currentIndex(), 0);
    QCOMPARE(w->ComboBackStyle->currentIndex(), 0);
    QCOMPARE(w->ComboUIMode->currentIndex(), 1);
    QCOMPARE(text(w, "txtLeft"), QStringLiteral("0"));
    QCOMPARE(text(w, "txtTop"), QStringLiteral("0"));
    QCOMPARE(text(w, "txtWidth"), QStringLiteral("128"));
    QCOMPARE(text(w, "txtHeight"), QStringLiteral("128"));
    // Three characters can be typed.
    w->txtWidth->clear();
    QTest::keyClicks(w->txtWidth, QStringLiteral("12345"));
    QCOMPARE(w->txtWidth->text(), QStringLiteral("123"));
    w->txtWidth->setText(QStringLiteral("128"));
    QVERIFY(enabled(w, "txtLeft") && enabled(w, "ComboBackStyle"));
    QCOMPARE((QStringList{text(w, "lblBackColorR"), text(w, "lblBackColorG"), text(w, "lblBackColorB")}),
             (QStringList{"16", "32", "48"}));
    QCOMPARE(
        (QStringList{text(w, "lblBorderColorR"), text(w, "lblBorderColorG"), text(w, "lblBorderColorB")}),
        (QStringList{"64", "80", "96"}));
    QCOMPARE((QStringList{text(w, "lblTransColorR"), text(w, "lblTransColorG"), text(w, "lblTransColorB")}),
             (QStringList{"0", "0", "0"}));
    QCOMPARE(w->cmdLoad->text(), QStringLiteral("Get Bitmap"));
    QCOMPARE(text(w, "lblBitmapName"), QString());
    QVERIFY(enabled(w, "cmdAdd"));
    QVERIFY(!enabled(w, "cmdEdit"));
    QVERIFY(!enabled(w, "cmdCancel"));
    QVERIFY(enabled(w, "cmdClose"));
    // The preview box is 128 wide, and with no bitmap picked its middle is plain black.
    QCOMPARE(w->preview().width(), 128);
    QCOMPARE(w->preview().point(64, 64), Surface::Color(0));
    QVERIFY(f.ui.messages().isEmpty());
}

void TestScreenDialogWindow::addingAScreenDisablesPositionAndBackStyle() {
    Fixture f;
    frmWid_Screen* w = f.openAdd(0);
    QCOMPARE(text(w, "txtWidName"), QStringLiteral("Screen_1"));
    QCOMPARE(text(w, "txtWidth"), QStringLiteral("640"));
    QCOMPARE(text(w, "txtHeight"), QStringLiteral("480"));
    // The name is passed as the message so that a failure tells which control was wrong, which the
    // loop would otherwise hide.
    for (const char* name : {"txtLeft", "txtTop", "txtWidth", "txtHeight", "ComboBackStyle", "ComboType"})
        QVERIFY2(!enabled(w, name), name);
    QVERIFY(enabled(w, "ComboUIMode"));
}

void TestScreenDialogWindow::fullLeavesOnlyClose() {
    Fixture f;
    // addForm() returns a negative index once no slot is free, so the empty loop fills the table
    // whatever its size.
    while (addForm(*f.d, 1) >= 0) {
    }
    // The dialog still opens when the table is full, after the message. A QPointer is used because
    // Close deletes the dialog and the test then checks that the pointer became null.
    QPointer<frmWid_Screen> w = f.openAdd(1);
    QCOMPARE(f.ui.messages(), QStringList{"The maximum number of Screens and Windows has been reached"});
    QCOMPARE(text(w, "txtWidName"), QString());
    QVERIFY(!enabled(w, "txtWidName"));
    QVERIFY(!enabled(w, "cmdAdd"));
    QVERIFY(!enabled(w, "cmdEdit"));
    QVERIFY(!enabled(w, "cmdCancel"));
    QVERIFY(enabled(w, "cmdClose"));
    click(w, "cmdClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
}

void TestScreenDialogWindow::editModeShowsTheForm() {
    Fixture f;
    // This first bitmap only takes slot 0. The form's own bitmap then lies in slot 1, so the slot
    // check below cannot pass on a default of 0.
    f.addBitmap(QStringLiteral("a.bmp"), 8, 8, qRgb(1, 2, 3));
    f.addBitmap(QStringLiteral("back.bmp"), 200, 100, qRgb(200, 10, 10));
    // Red is the low byte, so 0x0A0B0C must be shown as 12, 11, 10.
    f.d->BitmapTable[1].KeyColor = float(0x0A0B0C);
    f.d->BitmapTable[1].BackStyle = 1;
    const int form = addForm(*f.d, 1, "Popup");
    ScreenRecord& r = f.d->ScreenTable[form];
    r.Style = 1;
    r.BorderStyle = 2;
    r.BackStyle = 1;
    r.uiMode = 0;
    r.BackgroundBitmap = "back.bmp";
    frmWid_Screen* w = f.openEdit(form);
    QCOMPARE(text(w, "txtWidName"), QStringLiteral("Popup"));
    QCOMPARE(text(w, "lblWidID"), QString::number(form));
    QCOMPARE(w->ComboType->currentIndex(), 1);
    QCOMPARE(w->ComboWidStyle->currentIndex(), 1);
    QCOMPARE(w->ComboBorderStyle->currentIndex(), 2);
    QCOMPARE(w->ComboBackStyle->currentIndex(), 1);
    QCOMPARE(w->ComboUIMode->currentIndex(), 0);
    QVERIFY(enabled(w, "ComboUIMode"));
    QCOMPARE(text(w, "txtLeft"), QStringLiteral("10"));
    QCOMPARE(text(w, "txtTop"), QStringLiteral("20"));
    QVERIFY(!enabled(w, "cmdAdd"));
    QVERIFY(enabled(w, "cmdEdit"));
    QVERIFY(!enabled(w, "cmdCancel"));
    // The bitmap list's click on load shows the facts of the form's bitmap.
    QCOMPARE(text(w, "lblBitmapName"), QStringLiteral("back.bmp"));
    QCOMPARE(text(w, "lblBitmapWidth"), QStringLiteral("200"));
    QCOMPARE(text(w, "lblBitmapHeight"), QStringLiteral("100"));
    QCOMPARE(text(w, "lblBitmapBackStyle"), QStringLiteral("Transparent"));
    QCOMPARE((QStringList{text(w, "lblBitmapTransColorR"), text(w, "lblBitmapTransColorG"),
                          text(w, "lblBitmapTransColorB")}),
             (QStringList{"12", "11", "10"}));
    QCOMPARE(text(w, "lblBitmapID"), QString());
    QCOMPARE(w->state().BitmapSlot[0], 1);
    // qRgb() puts red in the high byte while Surface::Color has it in the low one, so red 200,
    // green 10, blue 10 becomes 0x0A0AC8.
    QCOMPARE(w->preview().point(64, 64), Surface::Color(0x0A0AC8)); // the bitmap stretched over the box

    // A screen: the position, size and back style boxes are off.
    closeAndDelete(w);
    // The first dialog had to be gone by now: while one is open, another open call only raises it
    // and would leave the window form on show. Form 0 is the project's first screen.
    frmWid_Screen* screen = f.openEdit(0);
    for (const char* name : {"txtLeft", "txtTop", "txtWidth", "txtHeight", "ComboBackStyle"})
        QVERIFY2(!enabled(screen, name), name);
}

void TestScreenDialogWindow::editOfAFormWithoutItsBitmap() {
    Fixture f;
    const int form = addForm(*f.d, 1);
    f.d->ScreenTable[form].Style = 1;
    // No bitmap of this name was added to the table, so the lookup ends with slot -1 and the fact
    // labels stay empty.
    f.d->ScreenTable[form].BackgroundBitmap = "gone.bmp";
    frmWid_Screen* w = f.openEdit(form);
    QCOMPARE(w->state().BitmapSlot[0], -1);
    for (const char* name : {"lblBitmapName", "lblBitmapWidth", "lblBitmapHeight", "lblBitmapBackStyle",
                             "lblBitmapTransColorR", "lblBitmapID"})
        QVERIFY2(text(w, name).isEmpty(), name);
    QCOMPARE(w->preview().point(10, 10), Surface::Color(0));
    // Edit keeps the name of the missing file and stores the form without a valid bitmap.
    click(w, "cmdEdit");
    QVERIFY(f.ui.messages().isEmpty());
    QCOMPARE(f.d->ScreenTable[form].BackgroundBitmap, std::string("gone.bmp"));
    QCOMPARE(f.d->ScreenTable[form].BackgroundBitmapValid, 0);
}

void TestScreenDialogWindow::addCancelAddClose() {
    Fixture f;
    QPointer<frmWid_Screen> w = f.openAdd(1);
    type(w, "txtWidName", QStringLiteral("Menu"));
    // 900 lies below the 480 lines of the screen. The refused Add puts 480 into the box, leaves
    // slot 1 unused and keeps the Add button on for another try.
    type(w, "txtTop", QStringLiteral("900"));
    click(w, "cmdAdd");
    QCOMPARE(f.ui.messages(),
             QStringList{" Invalid StartUp Position! The Window must be completely visible"});
    QCOMPARE(text(w, "txtTop"), QStringLiteral("480"));
    QVERIFY(!f.d->ScreenTable[1].used());
    QVERIFY(enabled(w, "cmdAdd"));

    type(w, "txtTop", QStringLiteral("240"));
    type(w, "txtLeft", QStringLiteral("320"));
    click(w, "cmdAdd");
    // The one message is still that of the refused attempt, so this Add was accepted without a new
    // one.
    QCOMPARE(f.ui.messages().size(), 1);
    QCOMPARE(f.d->ScreenTable[1].Name, std::string("Menu"));
    QCOMPARE(f.d->ScreenTable[1].Left, 320);
    QVERIFY(f.d->Tree.contains("Scr1"));
    QVERIFY(!enabled(w, "cmdAdd"));
    QVERIFY(enabled(w, "cmdCancel"));
    // Adding does not select the new form yet. The selection moves only when the dialog closes,
    // which leaves Cancel free to take the form back.
    QCOMPARE(f.d->CurrentScreen, 0);

    // Cancel undoes the Add just made: the record and its tree entry both go, and the buttons
    // return to their state before it.
    click(w, "cmdCancel");
    QVERIFY(!f.d->ScreenTable[1].used());
    QVERIFY(!f.d->Tree.contains("Scr1"));
    QVERIFY(enabled(w, "cmdAdd"));
    QVERIFY(!enabled(w, "cmdCancel"));

    // The freed slot is used again, so the second Add gets the same index and the same key as the
    // first.
    click(w, "cmdAdd");
    QCOMPARE(f.d->ScreenTable[1].Key, std::string("Scr1"));
    // Switches the main window's edit controls off first, so that finding them on below proves
    // that closing the dialog enabled them.
    DisableObjectEditControls(*f.d);
    click(w, "cmdClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    QCOMPARE(f.d->CurrentScreen, 1);
    QCOMPARE(f.d->CurrentWidget, 1);
    QCOMPARE(f.d->CurrentWidgetKind, 11);
    QVERIFY(f.d->Editor.SelectionActive);
    QCOMPARE(f.d->Main.lblWidName, QStringLiteral("Menu"));
    // The selected form can be edited, whichever window the dialog was opened from.
    QVERIFY(f.d->Main.ObjectPropertiesEnabled && f.d->Main.DeleteEnabled && f.d->Main.EditButtonsEnabled);
    // The canvas was redrawn for the new form as well, since this pixel now has its background
    // colour.
    QCOMPARE(f.d->Canvas.point(5, 5), Surface::Color(RoundColor(f.d->ScreenTable[1].BackColor)));
    QVERIFY(!OpenedScreenDialog(*f.d));
}

void TestScreenDialogWindow::closeBoxAfterAddSelectsTheForm() {
    Fixture f;
    frmWid_Screen* w = f.openAdd(2);
    // No Close button is used here. Closing the window itself has to select the added form just as
    // the button does.
    click(w, "cmdAdd");
    closeAndDelete(w); // the window's close box
    QCOMPARE(f.d->CurrentScreen, 1);
    QCOMPARE(f.d->CurrentWidgetKind, 11);
}

void TestScreenDialogWindow::editThroughClicks() {
    Fixture f;
    const int form = addForm(*f.d, 1, "Old");
    frmWid_Screen* w = f.openEdit(form);
    // Screen_0 is the name of the form in slot 0, so this Edit must be refused as a duplicate.
    type(w, "txtWidName", QStringLiteral("Screen_0"));
    click(w, "cmdEdit");
    QCOMPARE(f.ui.messages(),
             QStringList{" The screen name is already in the list. Please, select different name."});
    type(w, "txtWidName", QString()); // an emptied box keeps the last name typed
    // Real key events are needed here: one letter typed and deleted again empties the box the way
    // a user would, which setText() does not imitate.
    QTest::keyClicks(w->txtWidName, QStringLiteral("N"));
    QTest::keyClick(w->txtWidName, Qt::Key_Backspace);
    type(w, "txtWidName", QStringLiteral("New"));
    // A width that is not a number brings no message. After Edit the box shows 200 again, and the
    // other changes are still stored.
    type(w, "txtWidth", QStringLiteral("abc"));
    w->ComboBorderStyle->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the user,
    // so the test emits it by hand.
    emit w->ComboBorderStyle->activated(1);
    click(w, "cmdEdit");
    QCOMPARE(f.ui.messages().size(), 1);
    QCOMPARE(f.d->ScreenTable[form].Name, std::string("New"));
    QCOMPARE(f.d->ScreenTable[form].BorderStyle, 1);
    // The offset is not typed anywhere; it follows from the flat thin border chosen above.
    QCOMPARE(f.d->ScreenTable[form].OffsetX, 1);
    QCOMPARE(text(w, "txtWidth"), QStringLiteral("200"));
    QCOMPARE(f.d->Tree.find("Scr1")->Text, std::string("New"));
    QVERIFY(enabled(w, "cmdEdit"));

    // The form deleted from the main window meanwhile: Edit has nothing left to edit.
    f.d->ScreenTable[form].Name.clear();
    click(w, "cmdEdit");
    QVERIFY(!f.d->ScreenTable[form].used());
    QVERIFY(!enabled(w, "cmdEdit"));
}

void TestScreenDialogWindow::nameBoxRefusesWhatAProjectFileCannotKeep() {
    Fixture f;
    frmWid_Screen* w = f.openAdd(1);
    w->txtWidName->clear();
    // insert() checks the result and drops it when it is not acceptable, while setText() would put
    // the text in regardless. The accented letter fits in one byte, 0xE9, as the stored name
    // shows; the Chinese character does not.
    w->txtWidName->insert(QStringLiteral("Caf\u00e9"));
    w->txtWidName->insert(QStringLiteral("\u4e2d")); // refused as typed or pasted
    QCOMPARE(w->txtWidName->text(), QStringLiteral("Caf\u00e9"));
    click(w, "cmdAdd");
    QCOMPARE(f.d->ScreenTable[1].Name, std::string("Caf\xe9"));
}

void TestScreenDialogWindow::colourButtons() {
    Fixture f;
    frmWid_Screen* w = f.openAdd(1);
    const float before = w->state().BackColor;
    // The answer has to be queued before the click, because the colour question is asked and
    // answered within it.
    f.ui.queueColor(0x112233);
    click(w, "cmdBackColor");
    // The colour question starts from the form's present colour, rounded to a whole number.
    QCOMPARE(f.ui.questions().back().startColor, std::uint32_t(RoundColor(before)));
    // With red in the low byte, 0x112233 reads as red 0x33 = 51, green 0x22 = 34 and blue 0x11 =
    // 17.
    QCOMPARE(w->state().BackColor, float(0x112233));
    QCOMPARE((QStringList{text(w, "lblBackColorR"), text(w, "lblBackColorG"), text(w, "lblBackColorB")}),
             (QStringList{"51", "34", "17"}));

    f.ui.queueColor(0x0000FF);
    click(w, "CmdBorderColor");
    QCOMPARE(text(w, "lblBorderColorR"), QStringLiteral("255"));
    f.ui.queueColor(0xFF0000);
    click(w, "CmdTransColor");
    QCOMPARE(text(w, "lblTransColorB"), QStringLiteral("255"));

    // A cancelled question must leave both the stored colour and its labels at the blue chosen
    // just before.
    f.ui.queueCancel();
    click(w, "CmdTransColor");
    QCOMPARE(w->state().TransparentColor, float(0xFF0000));
    QCOMPARE(text(w, "lblTransColorB"), QStringLiteral("255"));

    click(w, "cmdAdd");
    const ScreenRecord& r = f.d->ScreenTable[1];
    QCOMPARE(r.BackColor, float(0x112233));
    QCOMPARE(r.BorderColor, float(0x0000FF));
    QCOMPARE(r.TransparentColor, float(0xFF0000));
    // No question was asked beyond those the test had queued answers for.
    QVERIFY(f.ui.unscripted().empty());
}

void TestScreenDialogWindow::getBitmapThroughThePicker() {
    Fixture f;
    f.addBitmap(QStringLiteral("b0.bmp"), 10, 10, qRgb(0, 0, 255));
    f.addBitmap(QStringLiteral("b1.bmp"), 128, 128, qRgb(0, 255, 0));
    f.addBitmap(QStringLiteral("b2.bmp"), 30, 30, qRgb(255, 0, 0));
    // The ID differs from the slot number 1, so the label check below can tell the two apart.
    f.d->BitmapTable[1].BitmapID = 4;
    frmWid_Screen* w = f.openAdd(2);
    // Collects what is wrong while the dialog waits. The script runs inside the click on cmdLoad,
    // where a QVERIFY would leave only the lambda, so the list is compared after the click
    // returns.
    QStringList during;
    PickScript script;
    script.run(f, [&](frmProjectBitmaps* picker) {
        if (!w->waitingForPicker()) during << QStringLiteral("not waiting");
        for (const char* name : {"cmdAdd", "cmdClose", "cmdLoad", "cmdCancel", "cmdEdit"})
            if (enabled(w, name)) during << QString::fromLatin1(name);
        w->close(); // refused while the dialog waits
        if (!w->isOpen() || !w->isVisible()) during << QStringLiteral("closed");
        clickRow(picker, 1);
        click(picker, "CmdClose"); // "Add Bitmaps To Object"
    });
    click(w, "cmdLoad");
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QCOMPARE(during, QStringList());
    QVERIFY(!w->waitingForPicker());
    // The buttons return to their state before the wait rather than all being switched on: Cancel
    // was off, as nothing had been added, and stays off.
    QVERIFY(enabled(w, "cmdAdd") && enabled(w, "cmdClose") && enabled(w, "cmdLoad"));
    QVERIFY(!enabled(w, "cmdCancel"));
    QCOMPARE(w->state().BitmapSlot[0], 1);
    QCOMPARE(w->state().BitmapFile[0], std::string("b1.bmp"));
    QCOMPARE(text(w, "lblBitmapName"), QStringLiteral("b1.bmp"));
    QCOMPARE(text(w, "lblBitmapWidth"), QStringLiteral("128"));
    QCOMPARE(text(w, "lblBitmapBackStyle"), QStringLiteral("Opaque"));
    QCOMPARE(text(w, "lblBitmapID"), QStringLiteral("4"));
    QCOMPARE(w->preview().point(64, 64), Surface::Color(0x00FF00));

    // The form gets the bitmap when its style is Bitmap.
    w->ComboWidStyle->setCurrentIndex(1);
    emit w->ComboWidStyle->activated(1);
    click(w, "cmdAdd");
    QVERIFY(f.ui.messages().isEmpty());
    QCOMPARE(f.d->ScreenTable[1].BackgroundBitmap, std::string("b1.bmp"));
    QCOMPARE(f.d->ScreenTable[1].BackgroundBitmapValid, 1);
}

void TestScreenDialogWindow::previewOfABitmapThatCannotBeShownIsEmpty_data() {
    QTest::addColumn<Unshowable>("how");
    // One row for each way a file can fail to show, named after it so that the test report tells
    // which one broke.
    for (const Unshowable how : {Unshowable::Missing, Unshowable::NotABitmap, Unshowable::StillChanging})
        QTest::newRow(UnshowableName(how)) << how;
}

void TestScreenDialogWindow::previewOfABitmapThatCannotBeShownIsEmpty() {
    // One bitmap picked, then another whose file cannot be shown: its facts beside an empty box, never
    // the first one's picture.
    QFETCH(Unshowable, how);
    Fixture f;
    f.addBitmap(QStringLiteral("b0.bmp"), 10, 10, qRgb(0, 255, 0));
    f.addBitmap(QStringLiteral("b1.bmp"), 30, 20, qRgb(255, 0, 0));
    frmWid_Screen* w = f.openAdd(2);
    // Makes one complete pick of a row. The lambda can hold row and script by reference because
    // the click returns only after the script has run. Its own check leaves just the lambda if it
    // fails.
    const auto pick = [&](int row) {
        PickScript script;
        script.run(f, [&](frmProjectBitmaps* picker) {
            clickRow(picker, row);
            click(picker, "CmdClose");
        });
        click(w, "cmdLoad");
        QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    };
    // The first pick fills the box with green, so a picture left over from it would be noticed
    // after the second.
    pick(0);
    QCOMPARE(w->preview().point(64, 64), Surface::Color(0x00FF00));

    // The file is spoilt only after it was added, so the table still knows its name and its width
    // of 30, which the labels go on showing.
    MakeUnshowable(*f.d, QStringLiteral("b1.bmp"), how);
    pick(1);
    QCOMPARE(text(w, "lblBitmapName"), QStringLiteral("b1.bmp"));
    QCOMPARE(text(w, "lblBitmapWidth"), QStringLiteral("30"));
    // Searches the whole preview for a pixel that is not black and describes the first one found;
    // an empty text means there is none.
    const QString shown = FirstPixelOtherThan(w->preview(), 0);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    // The label's own pixmap is checked too, since the preview surface could be cleared while the
    // window still showed the old picture.
    QCOMPARE(control<QLabel>(w, "Pic")->pixmap().toImage().pixel(64, 64), qRgb(0, 0, 0));
}

void TestScreenDialogWindow::cancelledPickChangesNothing() {
    Fixture f;
    f.addBitmap(QStringLiteral("b0.bmp"), 10, 10, qRgb(0, 0, 255));
    f.addBitmap(QStringLiteral("b1.bmp"), 12, 12, qRgb(0, 255, 0));
    frmWid_Screen* w = f.openAdd(2);
    PickScript script;
    // A completed pick first, so that there is a choice to lose. The two runs after it leave the
    // picker by its Cancel button and by its close box.
    script.run(f, [&](frmProjectBitmaps* picker) {
        clickRow(picker, 0);
        click(picker, "CmdClose");
    });
    click(w, "cmdLoad");
    QCOMPARE(w->state().BitmapFile[0], std::string("b0.bmp"));

    script.run(f, [&](frmProjectBitmaps* picker) {
        clickRow(picker, 1);
        click(picker, "cmdCancel");
    });
    click(w, "cmdLoad");
    script.run(f, [&](frmProjectBitmaps* picker) { picker->close(); });
    click(w, "cmdLoad");
    // One check covers all three runs, because the failure text is kept from run to run.
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QCOMPARE(w->state().BitmapSlot[0], 0);
    QCOMPARE(w->state().BitmapFile[0], std::string("b0.bmp"));
    QCOMPARE(text(w, "lblBitmapName"), QStringLiteral("b0.bmp"));
    QVERIFY(enabled(w, "cmdClose"));
}

void TestScreenDialogWindow::dialogGoingAwayEndsTheWait() {
    Fixture f;
    f.addBitmap(QStringLiteral("b0.bmp"), 10, 10, qRgb(0, 0, 255));
    const int form = addForm(*f.d, 1);
    auto* owner = new QWidget; // stands for the main window
    QPointer<frmWid_Screen> w = f.openEdit(form, owner);
    QPointer<frmProjectBitmaps> picker;
    PickScript script;
    script.run(f, [&](frmProjectBitmaps* p) {
        picker = p;
        clickRow(p, 0);
        // The dialog is a child of this widget, so deleting it destroys the dialog while its click
        // handler is still waiting for the picker. A row is selected but never confirmed, which is
        // why the form must end up without a bitmap.
        delete owner;
    });
    // The button no longer exists when this call returns, so from here on the dialog may be
    // reached only through the QPointer.
    w->cmdLoad->click();
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    QVERIFY(picker.isNull());
    // The Designer outlives the dialog, so its record of an open picker has to be reset even
    // though the wait ended without a pick.
    QVERIFY(!BitmapPickerBusy(*f.d));
    QCOMPARE(f.d->Bitmaps.BitmapPickerOpen, 0);
    QCOMPARE(f.d->ScreenTable[form].BackgroundBitmap, std::string());
}

void TestScreenDialogWindow::singleDialogOpenedThroughTheKindRegistry() {
    Fixture f;
    RegisterWidgetDialogs(f.d->Kinds);
    const KindDescriptor& form = f.d->Kinds[Kind::Form];
    QVERIFY(form.openDialog != nullptr);
    QVERIFY(form.contract != nullptr); // the model side stays registered

    f.d->NewScreenLayer = 1;
    form.openDialog(*f.d, nullptr, DialogMode::Add);
    QPointer<frmWid_Screen> first = OpenedScreenDialog(*f.d);
    QVERIFY(first);
    QVERIFY(first->isVisible());
    // Text that no proposal would contain, used to recognise this same dialog after the second
    // open call.
    type(first, "txtWidName", QStringLiteral("Typed"));

    // Opening again (even for an edit) only raises the open dialog, which keeps its mode and text.
    form.openDialog(*f.d, nullptr, DialogMode::Edit);
    QCOMPARE(OpenedScreenDialog(*f.d), first.data());
    QCOMPARE(text(first, "txtWidName"), QStringLiteral("Typed"));
    QVERIFY(first->state().AddMode);

    closeAndDelete(first);
    QVERIFY(first.isNull());
    QVERIFY(!OpenedScreenDialog(*f.d));
    // With the first dialog gone, the same call now opens a new one in edit mode. Nothing was
    // added before, so the selection is still the first screen.
    form.openDialog(*f.d, nullptr, DialogMode::Edit);
    frmWid_Screen* second = OpenedScreenDialog(*f.d);
    QVERIFY(second);
    QVERIFY(second->state().EditMode);
    QCOMPARE(text(second, "txtWidName"), QStringLiteral("Screen_0"));
}

QTEST_MAIN(TestScreenDialogWindow)
#include "tst_frmwid_screen.moc"
