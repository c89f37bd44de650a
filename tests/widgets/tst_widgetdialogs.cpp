// The property dialog pattern through the TextBox dialog: opening in add and edit mode, the shared
// controls and their lists, Add / Edit / Cancel / Close with their messages, the hand-off to the
// canvas, the slot the dialog remembers, the 63-character text box and its statistics, the font
// label, colour buttons, function bytes, and the registration the toolbar relies on.
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/QtWindowRegistry.h"
#include "resources/Bitmap.h"
#include "resources/BitmapState.h"
#include "resources/FontState.h"
#include "resources/frmInsertCharacter.h"
#include "resources/frmProjectBitmaps.h"
#include "widgets/common/frmDialogRegistry.h"
#include "widgets/common/frmWidgetDialog.h"
#include "widgets/textbox/Wid_TextBox.h"
#include "widgets/textbox/frmWid_TextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace WidgetFixtures;

namespace {

// A dialog of a kind that has bitmaps, showing the shared bitmap entry panel.
class BitmapPanelDialog : public frmWidgetDialog {
public:
    // The two callbacks given to formLoad cover a new object and an existing one. Each shows its
    // values when its begin step returns true, so a refused start leaves the controls unfilled.
    explicit BitmapPanelDialog(Designer& d)
        : frmWidgetDialog(d, Kind::PictureBox, DialogMode::Add, nullptr, nullptr) {
        // The panel goes into the grid before formLoad is called, so the bitmap controls exist by
        // the time a callback shows values in them.
        kindGrid()->addWidget(createBitmapPanel(QStringLiteral("Bitmaps"), GetBitmapWhenFull::Enabled), 0, 0);
        formLoad(
            [this] {
                // beginNew can refuse, for example when the form has no free slot; showNew is then
                // skipped.
                if (beginNew()) showNew();
            },
            [this] {
                if (beginLoad()) showLoaded();
            });
    }
    using frmWidgetDialog::pickBitmap;
    using frmWidgetDialog::showBitmapFacts;
};

} // namespace

// Drives the dialog through its real controls and compares three places: what the boxes show, what
// the widget record holds, and what the tree or canvas got. Every test starts from a new designer
// made in init, so slot numbers, names and IDs can be written as constants. Messages go to a
// scripted hook object instead of the screen, which lets a test check their text and their number.
class tst_WidgetDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared before d_ because the designer is given a pointer to it. Members are destroyed in
    // reverse order, so the hooks outlive the designer.
    ScriptedUiHooks ui_;
    // Made new in init and dropped in cleanup, so no project state passes from one test to the
    // next.
    std::unique_ptr<Designer> d_;

    // Valid between init and cleanup; outside that span d_ is empty and must not be dereferenced.
    Designer& d() { return *d_; }

    // Opens the dialog for the current form and then looks it up by kind, since the opener's
    // result is not used here. Edit mode works on CurrentWidget, so a test must set that before
    // the call. The result is null when no TextBox dialog is registered as open.
    frmWid_TextBox* open(bool add) {
        OpenTextBoxDialog(d(), nullptr, add ? DialogMode::Add : DialogMode::Edit);
        return qobject_cast<frmWid_TextBox*>(OpenWidgetDialogOf(d(), Kind::TextBox));
    }

    // Closes the dialog as its Close button does and lets it go.
    void closeDialog(frmWid_TextBox* w) {
        // The guard turns null when the dialog object is destroyed, which proves it was deleted
        // and not just hidden. The deletion is deferred, so flushDeletes has to run before the
        // check. A failed QVERIFY returns from this helper, not from the calling test.
        QPointer<frmWid_TextBox> guard(w);
        w->cmdClose->click();
        flushDeletes();
        QVERIFY(!guard);
    }

    // The list grows through a whole test and is cleared in init. A later check that its size is
    // still 1 therefore also proves that nothing new was reported since.
    QStringList messages() const { return ui_.messages(); }

private slots:
    // Qt Test runs this before each test function and each data row. The hooks are cleared first,
    // so that messages and queued answers of the previous test do not count. Font slot 0 is loaded
    // because the font label and the text statistics of a new TextBox read it; load returns the
    // slot it filled, hence the 0.
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        SetupEditorFrame(d());
        QCOMPARE(blockFont(0).load(d()), 0);
    }

    // Windows are closed and their deferred deletions carried out before the designer is
    // destroyed, because a dialog holds a reference to it. Qt Test calls this after a failed test
    // as well, so dialogs left open by an early return are also removed.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        flushDeletes();
        d_.reset();
    }

    // ---- opening for adding -----------------------------------------------------------------------

    void newTextBox() {
        // Three buttons take slots 0 to 2, so the new box gets slot 3. That number comes back in
        // its ID, its proposed name and its tree key.
        for (int i = 0; i < 3; ++i) ProjectFixture::addWidget(d(), 0, Kind::Button);
        frmWid_TextBox* w = open(true);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frmWid_TextBox"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Object Properties [TextBox]"));
        QCOMPARE(w->SSTab1->count(), 3);
        QCOMPARE(w->SSTab1->tabText(0), QStringLiteral("General"));
        QCOMPARE(w->SSTab1->tabText(1), QStringLiteral("Events"));
        QCOMPARE(w->SSTab1->tabText(2), QStringLiteral("Functions"));
        QCOMPARE(w->SSTab1->currentIndex(), 0);
        QVERIFY(!w->SSTab1->isTabEnabled(2));
        QCOMPARE(itemsOf(w->List), QStringList{"0 - None"});
        QCOMPARE(w->List->currentRow(), 0);
        QVERIFY(!w->txtWidTop->isEnabled());
        QVERIFY(!w->txtWidLeft->isEnabled());
        // This is the number of the kind, the same 1 that the record holds in Kind after Add.
        QCOMPARE(w->lblWidCode->text(), QStringLiteral("1"));
        QCOMPARE(w->lblWidID->text(), QStringLiteral("3"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("TextBox_3"));
        QCOMPARE(w->txtWidText->toPlainText(), QStringLiteral("TextBox_3"));
        QCOMPARE(w->txtWidTop->text(), QStringLiteral("0"));
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("128"));
        QCOMPARE(w->txtWidHeight->text(), QStringLiteral("32"));
        QCOMPARE(itemsOf(w->ComboWidStyle), (QStringList{"0 - Standard", "1 - Static"}));
        QCOMPARE(itemsOf(w->ComboWidAlignment), (QStringList{"0 - Left", "1 - Center", "2 - Right"}));
        // All eight font slots are listed whether or not they hold a font; here just slot 0 is
        // loaded.
        QCOMPARE(itemsOf(w->ComboWidFont), (QStringList{"0 - Font0", "1 - Font1", "2 - Font2", "3 - Font3",
                                                        "4 - Font4", "5 - Font5", "6 - Font6", "7 - Font7"}));
        QCOMPARE(itemsOf(w->ComboWidBorderStyle), (QStringList{"0 - None", "1 - Flat", "2 - 3D"}));
        for (QComboBox* c : {w->ComboWidStyle, w->ComboWidAlignment, w->ComboWidFont, w->ComboWidBorderStyle})
            QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(w->lblFontName->text(), QStringLiteral("Arial,4,1bpp"));
        // A new box is white with black text and a black border, shown as separate red, green and
        // blue values.
        QCOMPARE(w->findChild<QLabel*>("lblBackColorR")->text(), QStringLiteral("255"));
        QCOMPARE(w->findChild<QLabel*>("lblBackColorB")->text(), QStringLiteral("255"));
        QCOMPARE(w->findChild<QLabel*>("lblForeColorG")->text(), QStringLiteral("0"));
        QCOMPARE(w->findChild<QLabel*>("lblBorderColorR")->text(), QStringLiteral("0"));
        QVERIFY(w->findChild<QPushButton*>("CmdBorderColor"));
        // "TextBox_3": B (5) and two x (2) of the font, a pixel of space after all but the last of nine.
        QCOMPARE(w->lblNOL->text(), QStringLiteral("1"));
        // The figure is one more than the number of characters: nine in "TextBox_3" give 10, and
        // an empty text gives 1.
        QCOMPARE(w->lblNOC->text(), QStringLiteral("10"));
        // B gives 5 and the two x give 2 each, which is 9; the eight spaces between nine
        // characters bring it to 17. The other six characters have no width in this font but still
        // take their space.
        QCOMPARE(w->lblTW->text(), QStringLiteral("17"));
        QCOMPARE(w->lblTH->text(), QStringLiteral("4"));

        QVERIFY(!w->chkTouchScreen->isChecked());
        QCOMPARE(w->chkTouchScreen->text(), QStringLiteral("Enable Touch Event"));
        QCOMPARE(w->ComboTZOffset->currentText(), QStringLiteral("0 Pixel"));
        QCOMPARE(w->ComboSoundEvent->currentText(), QStringLiteral("0 - None"));
        // The entries run from 0 to 25, so 25 is the last index a test can select.
        QCOMPARE(w->ComboSoundEvent->count(), 26);
        QCOMPARE(itemsOf(w->ComboNotifyHostEvent), (QStringList{"0 - None", "1 - OnPress"}));
        QCOMPARE(w->ComboNotifyHostEvent->currentIndex(), 0);
        // The member and the object name differ: ComboOwnEvent points to the control that
        // findChild knows as ComboSpecialEvent, and its index is stored in the record's
        // SpecialEvent.
        QCOMPARE(w->ComboOwnEvent, w->findChild<QComboBox*>("ComboSpecialEvent"));
        QCOMPARE(itemsOf(w->ComboOwnEvent), (QStringList{"0 - None", "1 - HighLight", "2 - Invert"}));
        QCOMPARE(w->ComboOwnEvent->currentIndex(), 0);
        QCOMPARE(w->txtBeepDuration->text(), QStringLiteral("100"));
        QCOMPARE(w->ComboFunctionByte->currentText(), QStringLiteral("Byte 0"));
        QCOMPARE(w->lblFunctionByteValue->text(), QStringLiteral("Function Byte 0 ="));
        QCOMPARE(w->txtFunctionValue->text(), QStringLiteral("0"));
        // In add mode there is something to add but nothing yet to edit or to take back, so Add is
        // the one enabled button of the three.
        QVERIFY(w->cmdAdd->isEnabled());
        QVERIFY(!w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdCancel->isEnabled());

        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList());
        // Add writes to slot 3 of form 0, the slot shown as the ID since opening.
        const WidgetRecord& r = d().Widget(0, 3);
        QCOMPARE(r.Name, std::string("TextBox_3"));
        QCOMPARE(r.Text, std::string("TextBox_3"));
        QCOMPARE(r.KindName, std::string("TextBox"));
        QCOMPARE(r.Kind, 1);
        QCOMPARE(r.Width, 128);
        QCOMPARE(r.Height, 32);
        // The text offset follows style and border: 1 here for a standard box with no border, 3
        // with the 3-D border, and 0 for a static box.
        QCOMPARE(r.OffsetX, 1);
        QCOMPARE(r.OffsetY, 1);
        // Records hold colours as float, so the expected value is converted before comparing. A
        // float represents each 24-bit number exactly, so no colour is rounded.
        QCOMPARE(r.BackColor, float(White));
        QCOMPARE(r.ForeColor, float(Black));
        QCOMPARE(r.BorderStyle, 0);
        QCOMPARE(r.BeepDuration, 100);
        QCOMPARE(r.Value, 0);
        // Add creates the record without placing it; placing is left to the canvas after the
        // dialog closes.
        QCOMPARE(r.Placed, 0);
        QCOMPARE(r.ObjectID, 3);
        // Tree keys are built from the form and slot numbers, not from the name, so this node is
        // found as Scr0Wid3 under Scr0.
        const TreeNode* node = d().Tree.find("Scr0Wid3");
        QVERIFY(node);
        QCOMPARE(node->Text, std::string("TextBox_3"));
        QCOMPARE(node->ParentKey, std::string("Scr0"));
        QVERIFY(!w->cmdAdd->isEnabled());
        QVERIFY(w->cmdCancel->isEnabled());
        QVERIFY(w->isVisible()); // the dialog stays open
    }

    // The ID is the slot plus 64 for each layer. Slot 5 gives 5 on the screen, 64 + 5 = 69 on
    // Window1 and 128 + 5 = 133 on Window2.
    void objectIdOnLayers_data() {
        QTest::addColumn<int>("layer");
        QTest::addColumn<QString>("id");
        QTest::newRow("screen") << 0 << "5";
        QTest::newRow("Window1") << 1 << "69";
        QTest::newRow("Window2") << 2 << "133";
    }
    // Five shapes fill slots 0 to 4, so the box lands in slot 5 on each layer. The form must be
    // made current first, as the dialog takes its form from CurrentScreen.
    void objectIdOnLayers() {
        QFETCH(int, layer);
        QFETCH(QString, id);
        const int form = ProjectFixture::addForm(d(), layer);
        for (int i = 0; i < 5; ++i) ProjectFixture::addWidget(d(), form, Kind::Shape);
        d().CurrentScreen = static_cast<std::int16_t>(form);
        frmWid_TextBox* w = open(true);
        QCOMPARE(w->lblWidID->text(), id);
        w->cmdAdd->click();
        QCOMPARE(QString::number(d().Widget(form, 5).ObjectID), id);
    }

    void fullForm() {
        // A form has 64 slots, so these shapes leave none for the new box.
        for (int i = 0; i < 64; ++i) ProjectFixture::addWidget(d(), 0, Kind::Shape);
        frmWid_TextBox* w = open(true);
        // The shortage is reported on opening, not at Add. The dialog still appears, but with
        // empty, disabled fields and Close as the way out.
        QCOMPARE(messages(), QStringList{"The maximum number of Widgets has been reached"});
        QVERIFY(w->txtWidName->text().isEmpty());
        QVERIFY(!w->txtWidName->isEnabled());
        QVERIFY(!w->cmdAdd->isEnabled());
        QVERIFY(!w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdCancel->isEnabled());
        QVERIFY(w->cmdClose->isEnabled());
        // Counted after opening, so the comparison below shows that closing a dialog that could
        // not start neither adds nor removes a node.
        const int nodes = d().Tree.count();
        closeDialog(w);
        QVERIFY(!d().Editor.PlacingWidget);
        QCOMPARE(d().Tree.count(), nodes);
        QCOMPARE(CountScreenWidgets(d(), 0), 64);
    }

    // ---- names ------------------------------------------------------------------------------------

    void duplicateNames() {
        // The button takes slot 0, so the box under test belongs in slot 1.
        ProjectFixture::addWidget(d(), 0, Kind::Button, "Taken");
        frmWid_TextBox* w = open(true);
        w->txtWidName->setText(QStringLiteral("Taken"));
        w->cmdAdd->click();
        QCOMPARE(messages(),
                 QStringList{" The Object name is already in the list. Please, select different name."});
        // The name is checked before anything is written: a refusal leaves no record and no tree
        // node, and Add stays enabled so that the user can correct the name and try again.
        QVERIFY(!d().Widget(0, 1).used());
        QVERIFY(!d().Tree.contains("Scr0Wid1"));
        QVERIFY(w->cmdAdd->isEnabled());
        // A name that differs in letter case is another name.
        w->txtWidName->setText(QStringLiteral("taken"));
        w->cmdAdd->click();
        QCOMPARE(d().Widget(0, 1).Name, std::string("taken"));
        closeDialog(w);

        // The same name on another form is accepted.
        const int form = ProjectFixture::addForm(d());
        // Names must be unique within one form. The new form is empty, so "Taken" is free there
        // and the box goes into its slot 0.
        d().CurrentScreen = static_cast<std::int16_t>(form);
        frmWid_TextBox* other = open(true);
        other->txtWidName->setText(QStringLiteral("Taken"));
        other->cmdAdd->click();
        QCOMPARE(d().Widget(form, 0).Name, std::string("Taken"));
        // Still the single message from the first refusal, so neither of the later Adds reported
        // anything.
        QCOMPARE(messages().size(), 1);
    }

    // An empty name box does not overwrite the name in the working copy. After "Mine" and then
    // nothing, Add still stores "Mine".
    void emptyNameKeepsTheLastOne() {
        frmWid_TextBox* w = open(true);
        w->txtWidName->setText(QStringLiteral("Mine"));
        w->txtWidName->setText(QString());
        w->cmdAdd->click();
        QCOMPARE(d().Widget(0, 0).Name, std::string("Mine"));
    }

    void nameTakesOnlyWindows1252() {
        frmWid_TextBox* w = open(true);
        w->txtWidName->setText(QStringLiteral("Caf\u00e9"));
        // Omega has no Windows-1252 code, so the insertion is refused and the text already in the
        // box stays.
        w->txtWidName->insert(QString::fromUtf16(u"\u03A9")); // as a paste would
        QCOMPARE(w->txtWidName->text(), QStringLiteral("Caf\u00e9"));
        // Puts the cursor behind the last character without selecting, so that the typed letter is
        // appended and does not replace anything.
        w->txtWidName->end(false);
        QTest::keyClicks(w->txtWidName, QStringLiteral("s"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("Caf\u00e9s"));
        w->txtWidName->backspace();
        QCOMPARE(w->txtWidName->text(), QStringLiteral("Caf\u00e9"));
        w->cmdAdd->click();
        // The record holds Windows-1252 bytes: é is the single byte E9, not the two bytes it has
        // in UTF-8.
        QCOMPARE(d().Widget(0, 0).Name, std::string("Caf\xe9"));
    }

    // ---- Add, Cancel, Close -----------------------------------------------------------------------

    void addCancelAddClose() {
        // Cancel undoes Add completely, record and node, and makes Add available again for the
        // same slot. The second Add is the one that Close hands to the canvas.
        frmWid_TextBox* w = open(true);
        const int nodes = d().Tree.count();
        w->cmdAdd->click();
        QCOMPARE(d().Tree.count(), nodes + 1);
        w->cmdCancel->click();
        QVERIFY(!d().Widget(0, 0).used());
        QCOMPARE(d().Tree.count(), nodes);
        QVERIFY(w->cmdAdd->isEnabled());
        QVERIFY(!w->cmdCancel->isEnabled());
        w->cmdAdd->click();
        QVERIFY(d().Widget(0, 0).used());
        QCOMPARE(d().Tree.count(), nodes + 1);
        closeDialog(w);
        QVERIFY(d().Editor.PlacingWidget);
        // Close passes on the slot and the kind, from which the canvas knows which widget the user
        // is about to place.
        QCOMPARE(d().PlacingWidgetIndex, 0);
        QCOMPARE(d().PlacingWidgetKind, Kind::TextBox);
        // A closed dialog must also leave the lookup, or the next opening would raise a window
        // that no longer exists.
        QVERIFY(!OpenWidgetDialogOf(d(), Kind::TextBox));
        QCOMPARE(messages(), QStringList());
    }

    // Closing the window itself has to take the same path as the Close button; otherwise an added
    // widget would stay behind without being handed to the canvas. The button helper is therefore
    // not used here.
    void closeBoxHandsOffToo() {
        frmWid_TextBox* w = open(true);
        w->cmdAdd->click();
        QPointer<frmWid_TextBox> guard(w);
        w->close();
        flushDeletes();
        QVERIFY(!guard);
        QVERIFY(d().Editor.PlacingWidget);
        QCOMPARE(d().PlacingWidgetKind, Kind::TextBox);
    }

    void closeWithoutAddChangesNothing() {
        frmWid_TextBox* w = open(true);
        const int nodes = d().Tree.count();
        closeDialog(w);
        QVERIFY(!d().Editor.PlacingWidget);
        QVERIFY(!d().Widget(0, 0).used());
        QCOMPARE(d().Tree.count(), nodes);

        // An Add that was cancelled counts as no Add: the dialog must forget the slot, or Close
        // would start placing a widget that has been removed.
        frmWid_TextBox* again = open(true);
        again->cmdAdd->click();
        again->cmdCancel->click();
        closeDialog(again);
        QVERIFY(!d().Editor.PlacingWidget);
    }

    // Opening an open dialog only raises it: New does not run again.
    void opensOnce() {
        // With slot 0 taken while the dialog is open, a second run of New would show ID 1 and
        // propose a new name. The kept name and the ID 0 prove that it did not run.
        frmWid_TextBox* w = open(true);
        w->txtWidName->setText(QStringLiteral("Kept"));
        ProjectFixture::addWidget(d(), 0, Kind::Button); // slot 0 taken
        frmWid_TextBox* again = open(true);
        QCOMPARE(again, w);
        QCOMPARE(w->txtWidName->text(), QStringLiteral("Kept"));
        QCOMPARE(w->lblWidID->text(), QStringLiteral("0"));
    }

    // ---- the slot the dialog remembers ------------------------------------------------------------

    void addTakesTheNextFreeSlotWhenItsSlotWasTaken() {
        // The slot is chosen on opening but checked again at Add, because the form can change
        // while the dialog is open. Slot 0 is now a button, so the box moves to slot 1 and the ID
        // label follows. The proposed name TextBox_0 is kept, so name and slot number need not
        // agree.
        frmWid_TextBox* w = open(true);
        QCOMPARE(w->lblWidID->text(), QStringLiteral("0"));
        ProjectFixture::addWidget(d(), 0, Kind::Button); // a paste took slot 0
        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList());
        QCOMPARE(w->lblWidID->text(), QStringLiteral("1"));
        QCOMPARE(d().Widget(0, 1).Name, std::string("TextBox_0"));
        QCOMPARE(d().Widget(0, 0).Kind, Kind::Button);
        closeDialog(w);
        // The hand-off uses the slot that was really filled, not the one chosen on opening.
        QCOMPARE(d().PlacingWidgetIndex, 1);
    }

    // The form had room on opening but has none at Add. The search for another slot fails, the
    // user gets the same message as on opening a full form, and the shape in slot 0 is not
    // overwritten.
    void addWhenItsFormFilledUp() {
        frmWid_TextBox* w = open(true);
        for (int i = 0; i < 64; ++i) ProjectFixture::addWidget(d(), 0, Kind::Shape);
        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList{"The maximum number of Widgets has been reached"});
        QCOMPARE(d().Widget(0, 0).Kind, Kind::Shape);
    }

    void addWhenItsFormWasDeleted() {
        const int form = ProjectFixture::addForm(d());
        d().CurrentScreen = static_cast<std::int16_t>(form);
        frmWid_TextBox* w = open(true);
        // An empty name marks a form as deleted. Another form is then made current, to show that
        // Add keeps to the form it was opened for and does not put the widget on whichever form is
        // now shown.
        d().ScreenTable[form].Name.clear();
        d().CurrentScreen = 0;
        w->cmdAdd->click();
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().contains(QStringLiteral("no longer exists")));
        QVERIFY(!d().Widget(form, 0).used());
        QVERIFY(!d().Widget(0, 0).used());
    }

    // Placing happens on the current form, so a widget of another form cannot be handed over. The
    // dialog names the widget in its message and keeps the record, so that the user's entries are
    // not lost.
    void noHandOffWhenTheFormIsNoLongerCurrent() {
        frmWid_TextBox* w = open(true);
        w->cmdAdd->click();
        const int form = ProjectFixture::addForm(d());
        d().CurrentScreen = static_cast<std::int16_t>(form);
        closeDialog(w);
        QVERIFY(!d().Editor.PlacingWidget);
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().startsWith(QStringLiteral("TextBox_0 was not placed")));
        QVERIFY(d().Widget(0, 0).used()); // the widget stays, unplaced
    }

    void cancelWhenTheWidgetIsGone() {
        frmWid_TextBox* w = open(true);
        w->cmdAdd->click();
        // The dialog recognises its widget by name as well as by slot. After a rename the slot may
        // hold something else, so Cancel reports this and deletes neither the record nor the node.
        // Close does not hand it over either.
        d().Widget(0, 0).Name = "Renamed elsewhere";
        w->cmdCancel->click();
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().contains(QStringLiteral("no longer on its form")));
        QCOMPARE(d().Widget(0, 0).Name, std::string("Renamed elsewhere"));
        QVERIFY(d().Tree.contains("Scr0Wid0"));
        closeDialog(w);
        QVERIFY(!d().Editor.PlacingWidget);
    }

    // ---- editing ----------------------------------------------------------------------------------

    void editTextBox() {
        // The record is changed in place, so this reference shows the state after each Edit
        // without being fetched again.
        WidgetRecord& t = placeWidget(d(), 0, Kind::TextBox, 30, 40, 50, 20);
        t.Style = 0;
        t.Alignment = 1;
        t.Font = 0;
        t.BorderStyle = 1;
        t.Text = "AB\nA"; // a bare line feed from an older file, kept as it is
        t.Value = 1;      // highlighted by the simulation
        t.ObjectID = 3;
        t.SpecialEvent = 2;
        t.TouchZoneOffset = 12; // outside its list
        // Red is in the lowest byte of a colour, so 0x0000FF shows as red 255.
        t.BackColor = float(0x0000FF);
        ProjectFixture::addWidget(d(), 0, Kind::Button, "Taken");
        // The dialog finds the widget to edit through CurrentWidget, so this has to be set before
        // opening.
        d().CurrentWidget = t.Index;
        frmWid_TextBox* w = open(false);
        QVERIFY(!w->cmdAdd->isEnabled());
        QVERIFY(!w->cmdCancel->isEnabled());
        QVERIFY(w->cmdEdit->isEnabled());
        QCOMPARE(w->lblWidID->text(), QStringLiteral("3"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("TextBox_0"));
        QCOMPARE(w->txtWidLeft->text(), QStringLiteral("30"));
        QCOMPARE(w->txtWidTop->text(), QStringLiteral("40"));
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("50"));
        QCOMPARE(w->ComboWidAlignment->currentIndex(), 1);
        QCOMPARE(w->ComboWidBorderStyle->currentIndex(), 1);
        QCOMPARE(w->ComboOwnEvent->currentIndex(), 2);
        QVERIFY(w->chkTouchScreen->isChecked());
        // The stored 12 has no entry in the list, so nothing is selected. Edit must leave the
        // field alone in that case, which is checked further down.
        QCOMPARE(w->ComboTZOffset->currentIndex(), -1);
        QCOMPARE(w->findChild<QLabel*>("lblBackColorR")->text(), QStringLiteral("255"));
        QCOMPARE(w->txtWidText->toPlainText(), QStringLiteral("AB\nA"));
        // The text is kept as it is stored: the statistics count its one carriage return less.
        QCOMPARE(w->lblNOL->text(), QStringLiteral("1"));
        // The four stored characters plus one give 5. Lines are counted by carriage returns and
        // this text has none, hence the single line above. With a full line break it would be two
        // lines and 6.
        QCOMPARE(w->lblNOC->text(), QStringLiteral("5"));

        // A changed name that another widget has is refused.
        w->txtWidName->setText(QStringLiteral("Taken"));
        w->txtWidWidth->setText(QStringLiteral("60"));
        w->cmdEdit->click();
        QCOMPARE(messages(),
                 QStringList{" The Object name is already in the list. Please, select different name."});
        // The refused name holds back the whole Edit: the new width is not stored either. The box
        // still shows 60, and the next successful Edit takes it from there.
        QCOMPARE(t.Width, 50);
        QCOMPARE(t.Name, std::string("TextBox_0"));

        // The unchanged name is its own.
        w->txtWidName->setText(QStringLiteral("TextBox_0"));
        selectIndex(w->ComboWidBorderStyle, 2);
        w->cmdEdit->click();
        QCOMPARE(messages().size(), 1);
        QCOMPARE(t.Width, 60);
        // The 3-D border chosen above needs more room than the flat one, so the offset is worked
        // out again and becomes 3.
        QCOMPARE(t.OffsetX, 3);
        QCOMPARE(t.BorderStyle, 2);
        QCOMPARE(t.Text, std::string("AB\nA"));
        // Position, simulation value, ID and placed state must survive an Edit, as must the offset
        // of 12 that its list could not show.
        QCOMPARE(t.Left, 30);
        QCOMPARE(t.Value, 1);
        QCOMPARE(t.ObjectID, 3);
        QCOMPARE(t.Placed, VbTrue);
        QCOMPARE(t.TouchZoneOffset, 12);
        QVERIFY(w->cmdEdit->isEnabled());

        // A new name renames the tree node; the canvas shows the edited box.
        w->txtWidName->setText(QStringLiteral("Header"));
        // The tree key depends on the slot, so a rename changes the node's text and the key
        // Scr0Wid0 stays valid.
        w->cmdEdit->click();
        QCOMPARE(t.Name, std::string("Header"));
        QCOMPARE(d().Tree.find("Scr0Wid0")->Text, std::string("Header"));
        // The box starts at 30,40 and its 3-D frame is two pixels deep: the outer line is at
        // 30,40, the inner one at 31,41, and the face begins at 32,42. Value 1 makes that face
        // highlighted, so the stored red is not what appears.
        QCOMPARE(d().Canvas.point(32, 42), ObjHighlight); // highlighted face inside the 3-D frame
        QCOMPARE(d().Canvas.point(31, 41), Dark);
        QCOMPARE(d().Canvas.point(30, 40), Darkest);
    }

    // CurrentWidget can point to a widget of any kind. A TextBox dialog opened on a button says so
    // and disables Add, Edit and Cancel, so that it cannot write TextBox fields into the button's
    // record.
    void editOfAnotherKind() {
        WidgetRecord& b = placeWidget(d(), 0, Kind::Button, 0, 0, 10, 10);
        d().CurrentWidget = b.Index;
        frmWid_TextBox* w = open(false);
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().contains(QStringLiteral("not a TextBox")));
        QVERIFY(!w->cmdAdd->isEnabled());
        QVERIFY(!w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdCancel->isEnabled());
    }

    void editWhenTheWidgetIsGone() {
        WidgetRecord& t = placeWidget(d(), 0, Kind::TextBox, 0, 0, 10, 10);
        d().CurrentWidget = t.Index;
        frmWid_TextBox* w = open(false);
        // An empty name marks the slot as unused. Edit must notice this and not write to it, so
        // the width stays at 10.
        t.Name.clear();
        w->txtWidWidth->setText(QStringLiteral("77"));
        w->cmdEdit->click();
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().contains(QStringLiteral("no longer on its form")));
        QCOMPARE(t.Width, 10);
    }

    // ---- validation through the dialog ------------------------------------------------------------

    void sizesAreCorrectedInTheBoxes() {
        d().LcdWidth = 320;
        frmWid_TextBox* w = open(true);
        w->txtWidWidth->setText(QStringLiteral("abc"));
        w->txtWidHeight->setText(QStringLiteral("700"));
        w->txtBeepDuration->setText(QStringLiteral("-5"));
        w->cmdAdd->click();
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("128"));
        QCOMPARE(w->txtWidHeight->text(), QStringLiteral("479"));
        QCOMPARE(d().Widget(0, 0).Width, 128);
        QCOMPARE(d().Widget(0, 0).Height, 479);
        QCOMPARE(d().Widget(0, 0).BeepDuration, 0);
    }

    // A static box takes its size from its text, not from the size fields, and Add shows the
    // result in those fields.
    void staticTakesTheTextSize() {
        frmWid_TextBox* w = open(true);
        selectIndex(w->ComboWidStyle, 1);
        selectIndex(w->ComboWidBorderStyle, 2);
        w->txtWidText->setPlainText(QStringLiteral("AB\nBB"));
        w->cmdAdd->click();
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.Style, 1);
        // The widest line counts: "BB" is 5 + 1 + 5 = 11, while "AB" is 3 + 1 + 5 = 9. Two lines
        // of height 4 give the 8 below.
        QCOMPARE(r.Width, 11);
        QCOMPARE(r.Height, 8);
        // A static box has no offset, even with the 3-D border selected.
        QCOMPARE(r.OffsetX, 0);
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("11"));
        QCOMPARE(w->txtWidHeight->text(), QStringLiteral("8"));
    }

    // ---- the text box -----------------------------------------------------------------------------

    void textStopsAt63() {
        frmWid_TextBox* w = open(true);
        w->txtWidText->clear();
        w->txtWidText->setFocus();
        // Seven keys more than fit: the surplus is dropped at the end and the text already there
        // stays.
        QTest::keyClicks(w->txtWidText, QString(70, QLatin1Char('a')));
        QCOMPARE(w->txtWidText->toPlainText(), QString(63, QLatin1Char('a')));
        QCOMPARE(w->lblNOC->text(), QStringLiteral("64"));

        // A line break needs two places.
        QTest::keyClick(w->txtWidText, Qt::Key_Backspace);
        // A line break is stored as carriage return and line feed. With 62 characters it would
        // make 64, one too many, so the key is ignored. After one more Backspace, 61 + 2 = 63 fits
        // exactly.
        QTest::keyClick(w->txtWidText, Qt::Key_Return);
        QCOMPARE(w->txtWidText->storedText(), std::string(62, 'a'));
        QTest::keyClick(w->txtWidText, Qt::Key_Backspace);
        QTest::keyClick(w->txtWidText, Qt::Key_Return);
        QCOMPARE(w->txtWidText->storedText(), std::string(61, 'a') + "\r\n");
        QCOMPARE(w->lblNOL->text(), QStringLiteral("2"));

        // Insert Character appends into the registered box and stops at the limit too.
        QObject* target = WindowRegistry::of(d()).find(InsertTargetKey(InsertTarget::TextBox));
        QCOMPARE(target, static_cast<QObject*>(w->txtWidText));
        // The result says that the target was a usable text box, not that the character was added:
        // it is true here although the full box takes nothing.
        QVERIFY(AppendToTextBox(target, QStringLiteral("B")));
        QCOMPARE(w->txtWidText->storedText(), std::string(61, 'a') + "\r\n");
        w->txtWidText->setPlainText(QStringLiteral("AB"));
        QVERIFY(AppendToTextBox(target, QStringLiteral("A")));
        // The working copy follows each change of the box at once, before Add or Edit. The width
        // is 3 + 5 + 3 plus two spaces, which makes 13.
        QCOMPARE(w->core().work().Text, std::string("ABA"));
        QCOMPARE(w->lblTW->text(), QStringLiteral("13"));
    }

    void pastedTextIsCutAndFiltered() {
        frmWid_TextBox* w = open(true);
        w->txtWidText->clear();
        // The filter drops the Omega alone and keeps the characters around it, and the pasted line
        // break stays a single one.
        w->txtWidText->insertPlainText(QString::fromUtf16(u"a\u03A9b\r\nc"));
        QCOMPARE(w->txtWidText->storedText(), std::string("ab\r\nc"));
        w->txtWidText->clear();
        // An insertion that is too long is cut at 63 characters, not refused as a whole.
        w->txtWidText->insertPlainText(QString(100, QLatin1Char('z')));
        QCOMPARE(w->txtWidText->storedText(), std::string(63, 'z'));
        // Characters above 127 that Windows-1252 holds are kept as their bytes.
        w->txtWidText->setPlainText(QString::fromUtf16(u"\u20AC\u00A0\u00E9"));
        // One byte per character: the euro sign becomes 80, the no-break space A0 and é E9.
        QCOMPARE(w->core().work().Text, std::string("\x80\xA0\xE9"));
    }

    void textStatistics() {
        frmWid_TextBox* w = open(true);
        // Stored with a carriage return and line feed, the text has five characters, so the count
        // shows 6. The width is that of the wider line, 9 for "AB", and the height is two lines of
        // 4.
        w->txtWidText->setPlainText(QStringLiteral("AB\nC"));
        QCOMPARE(w->lblNOL->text(), QStringLiteral("2"));
        QCOMPARE(w->lblNOC->text(), QStringLiteral("6"));
        QCOMPARE(w->lblTW->text(), QStringLiteral("9"));
        QCOMPARE(w->lblTH->text(), QStringLiteral("8"));
        w->txtWidText->clear();
        // An empty text still counts as one line, but it has neither width nor height.
        QCOMPARE(w->lblNOL->text(), QStringLiteral("1"));
        QCOMPARE(w->lblNOC->text(), QStringLiteral("1"));
        QCOMPARE(w->lblTW->text(), QStringLiteral("0"));
        QCOMPARE(w->lblTH->text(), QStringLiteral("0"));
    }

    // Edit shows the record's text statistics whatever the box held before, and the main window's
    // labels follow the highlighted widget's new size.
    void editKeepsStatisticsAndLabelsCurrent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("statistics"); // NOL NOC TW TH on opening
        QTest::addColumn<QString>("size");       // the W and H labels after Edit
        // A standard box keeps its own size, 50 by 20, whatever its text.
        QTest::newRow("empty standard text") << "" << 0 << ""
                                             << "1 1 0 0"
                                             << "50 20";
        // As a static box it takes the size of the new text: 11 for "BB" and 8 for two lines.
        QTest::newRow("empty static text made longer") << "" << 1 << "AB\nBB"
                                                       << "1 1 0 0"
                                                       << "11 8";
        // A single A is 3 wide and 4 high on opening; "ABA" makes the box 13 wide with the height
        // unchanged.
        QTest::newRow("static text made longer") << "A" << 1 << "ABA"
                                                 << "1 2 3 4"
                                                 << "13 4";
    }
    void editKeepsStatisticsAndLabelsCurrent() {
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, newText);
        QFETCH(QString, statistics);
        QFETCH(QString, size);
        WidgetRecord& t = placeWidget(d(), 0, Kind::TextBox, 30, 40, 50, 20);
        t.Style = static_cast<std::int16_t>(style);
        t.Text = text.toStdString();
        d().CurrentWidget = t.Index;
        // Sets up what a highlighted widget means to the editor, and fills the main window's
        // labels with the old size, so that a missing update after Edit would be noticed.
        d().CurrentWidgetKind = Kind::TextBox;
        d().Editor.SelectionActive = true;
        d().Main.showWidgetLabels(t);
        frmWid_TextBox* w = open(false);
        // Read before the test touches the text, so these figures come from opening the dialog
        // alone.
        QCOMPARE(QStringList({w->lblNOL->text(), w->lblNOC->text(), w->lblTW->text(), w->lblTH->text()})
                     .join(QLatin1Char(' ')),
                 statistics);
        w->txtWidText->setPlainText(newText);
        w->cmdEdit->click();
        QCOMPARE(d().Main.lblObjWidth + QLatin1Char(' ') + d().Main.lblObjHeight, size);
        // Also compares the expected size with the record, so the labels cannot be right while the
        // stored size is wrong.
        QCOMPARE(size, QStringLiteral("%1 %2").arg(t.Width).arg(t.Height));
    }

    void fontList() {
        frmWid_TextBox* w = open(true);
        w->txtWidText->setPlainText(QStringLiteral("AB"));
        // Slot 1 is empty, yet it can be selected. The label then says None, the statistics are
        // worked out again without character sizes, and the slot for Insert Character follows the
        // list.
        selectIndex(w->ComboWidFont, 1);
        QCOMPARE(w->lblFontName->text(), QStringLiteral("None"));
        QCOMPARE(d().Fonts.InsertCharFontSlot, 1);
        QCOMPARE(w->lblTW->text(), QStringLiteral("1")); // two unknown characters and their space
        QCOMPARE(w->lblTH->text(), QStringLiteral("0"));
        // This font is loaded while the dialog is open. Selecting its slot must use the font as it
        // is at that moment, not a state remembered from opening.
        TestFont f = blockFont(2);
        f.face = "Tahoma";
        QCOMPARE(f.load(d()), 2);
        selectIndex(w->ComboWidFont, 2);
        QCOMPARE(w->lblFontName->text(), QStringLiteral("Tahoma,4,1bpp"));
        QCOMPARE(w->lblTW->text(), QStringLiteral("9"));
        QCOMPARE(w->lblTH->text(), QStringLiteral("4"));

        // The button records the TextBox as target and opens the character map, which must show
        // the font selected in this dialog, slot 2.
        w->cmdInsertChar->click();
        QCOMPARE(d().Fonts.InsertCharTarget, InsertTarget::TextBox);
        auto* map = qobject_cast<frmInsertCharacter*>(WindowRegistry::of(d()).find<frmInsertCharacter>());
        QVERIFY(map);
        QCOMPARE(map->fontSlot(), 2);
        QCOMPARE(map->target(), 1);
    }

    // ---- colours and function bytes ---------------------------------------------------------------

    void colourButtons() {
        frmWid_TextBox* w = open(true);
        // Queues the answer for the next colour question. With nothing queued, the question counts
        // as cancelled, which the second click relies on.
        ui_.queueColor(0x123456);
        w->cmdBackColor.button->click();
        // The chooser starts from the colour in use, white for a new box and the colour just
        // picked the next time.
        QCOMPARE(ui_.questions().back().startColor, 0xFFFFFFu);
        // The lowest byte is red: 0x123456 gives 0x56 = 86 for red, 0x34 = 52 for green and 0x12 =
        // 18 for blue.
        QCOMPARE(w->findChild<QLabel*>("lblBackColorR")->text(), QStringLiteral("86"));
        QCOMPARE(w->findChild<QLabel*>("lblBackColorG")->text(), QStringLiteral("52"));
        QCOMPARE(w->findChild<QLabel*>("lblBackColorB")->text(), QStringLiteral("18"));
        // Cancelling changes nothing and says nothing.
        w->cmdBackColor.button->click();
        QCOMPARE(ui_.questions().back().startColor, 0x123456u);
        QCOMPARE(w->findChild<QLabel*>("lblBackColorR")->text(), QStringLiteral("86"));
        QCOMPARE(messages(), QStringList());
        ui_.queueColor(0x00FF00);
        w->CmdBorderColor.button->click();
        w->cmdAdd->click();
        // Picked colours stay in the working copy until Add. The text colour was not touched and
        // is still black.
        QCOMPARE(d().Widget(0, 0).BackColor, float(0x123456));
        QCOMPARE(d().Widget(0, 0).BorderColor, float(0x00FF00));
        QCOMPARE(d().Widget(0, 0).ForeColor, 0.0f);
    }

    void functionBytes() {
        frmWid_TextBox* w = open(true);
        selectIndex(w->ComboFunctionByte, 3);
        QCOMPARE(w->lblFunctionByteValue->text(), QStringLiteral("Function Byte 3 ="));
        QCOMPARE(w->txtFunctionValue->text(), QStringLiteral("0"));
        // One box serves all the function bytes, and the list selects which one it shows. A valid
        // entry is kept at once; 256 does not fit a byte and "x" is no number, so both are ignored
        // and byte 3 keeps 200, as returning to it shows.
        w->txtFunctionValue->setText(QStringLiteral("200"));
        w->txtFunctionValue->setText(QStringLiteral("256"));
        w->txtFunctionValue->setText(QStringLiteral("x"));
        selectIndex(w->ComboFunctionByte, 5);
        w->txtFunctionValue->setText(QStringLiteral("7.5"));
        selectIndex(w->ComboFunctionByte, 3);
        QCOMPARE(w->txtFunctionValue->text(), QStringLiteral("200"));
        w->cmdAdd->click();
        QCOMPARE(d().Widget(0, 0).FunctionByte[3], 200);
        // A fraction is rounded to a whole number, 7.5 to 8.
        QCOMPARE(d().Widget(0, 0).FunctionByte[5], 8);
        QCOMPARE(d().Widget(0, 0).FunctionCode, 0);
    }

    // These lists store the index of the chosen entry as it is, so each number selected here must
    // come back unchanged from the record. The values differ between most fields, which helps to
    // show a mix-up.
    void eventLists() {
        frmWid_TextBox* w = open(true);
        w->chkTouchScreen->setChecked(true);
        selectIndex(w->ComboTZOffset, 4);
        selectIndex(w->ComboSoundEvent, 25);
        selectIndex(w->ComboNotifyHostEvent, 1);
        selectIndex(w->ComboOwnEvent, 1);
        w->cmdAdd->click();
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.TouchZone, 1);
        QCOMPARE(r.TouchZoneOffset, 4);
        QCOMPARE(r.SoundEvent, 25);
        QCOMPARE(r.NotifyHostEvent, 1);
        QCOMPARE(r.SpecialEvent, 1);
    }

    // ---- bitmap entry panel -----------------------------------------------------------------------

    void bitmapPanel() {
        // The folder has to exist before the images can be saved into it.
        QDir().mkpath(d().ResFolder());
        for (int i = 0; i < 2; ++i) {
            // The two images differ in width, 6 and 7, and in blue, 0 and 10, so a mix-up of the
            // two would show in the values checked below.
            QImage image(6 + i, 4, QImage::Format_RGB32);
            image.fill(qRgb(30, 20, 10 * i));
            QVERIFY(image.save(d().ResFolder() + QStringLiteral("b%1.bmp").arg(i), "BMP"));
            QCOMPARE(AddProjectBitmap(d(), QStringLiteral("b%1.bmp").arg(i)), BitmapStatusCode::Success);
        }
        // The second bitmap is made transparent and given an ID as if a build had placed it; the
        // first keeps its defaults, so both forms of the panel can be checked.
        d().BitmapTable[1].BackStyle = 1;
        d().BitmapTable[1].Placed = 1;
        d().BitmapTable[1].BitmapID = 7;
        auto* w = new BitmapPanelDialog(d());
        w->show();
        QCOMPARE(w->objectName(), QStringLiteral("frmWid_PictureBox"));
        QCOMPARE(w->cmdLoad->text(), QStringLiteral("Get Bitmap"));
        QVERIFY(w->lblBitmapName->text().isEmpty());
        // With no bitmap chosen, the preview is plain black.
        QCOMPARE(w->preview().point(64, 64), Black);

        // Get Bitmap: the picker, with Add and Close off while it is open.
        QString during;
        // pickBitmap does not return until the picker closes, so the steps in between must be
        // queued beforehand; the timer fires while the picker is waiting. A QVERIFY in here would
        // leave just the lambda, so problems are noted in a string and checked afterwards.
        QTimer::singleShot(0, [&] {
            auto* picker =
                qobject_cast<frmProjectBitmaps*>(WindowRegistry::of(d()).find<frmProjectBitmaps>());
            if (!picker || !picker->pickMode()) {
                during = QStringLiteral("no picker");
                return;
            }
            if (w->cmdAdd->isEnabled() || w->cmdClose->isEnabled()) during = QStringLiteral("buttons on");
            w->close(); // refused while the picker waits
            // Selects the second entry; its row is what pickBitmap returns after the picker
            // closes.
            picker->findChild<QListWidget*>(QStringLiteral("List"))->setCurrentRow(1);
            picker->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
        });
        // Set before the picker opens, so that the check below shows whether the attempt to close
        // the dialog in the meantime destroyed it.
        QPointer<BitmapPanelDialog> guard(w);
        QCOMPARE(w->pickBitmap(), 1);
        QVERIFY2(during.isEmpty(), qPrintable(during));
        QVERIFY(guard);
        // Add and Close were switched off for the picker and must come back, or the dialog could
        // no longer be used.
        QVERIFY(w->cmdAdd->isEnabled());
        QVERIFY(w->cmdClose->isEnabled());

        w->showBitmapFacts("b1.bmp");
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("b1.bmp"));
        // The second image is 6 + 1 = 7 wide, and the transparent colour below is its fill, 30, 20
        // and 10.
        QCOMPARE(w->lblBitmapWidth->text(), QStringLiteral("7"));
        QCOMPARE(w->lblBitmapHeight->text(), QStringLiteral("4"));
        QCOMPARE(w->lblBitmapBackStyle->text(), QStringLiteral("Transparent"));
        QCOMPARE(w->lblBitmapTransColorR->text(), QStringLiteral("30"));
        QCOMPARE(w->lblBitmapTransColorG->text(), QStringLiteral("20"));
        QCOMPARE(w->lblBitmapTransColorB->text(), QStringLiteral("10"));
        QCOMPARE(w->lblBitmapID->text(), QStringLiteral("7"));
        // Blue is the highest byte: 0A is 10, 14 is 20 for green and 1E is 30 for red.
        QCOMPARE(w->preview().point(64, 64), Color(0x0A141E)); // the file stretched over the preview
        w->showBitmapFacts("b0.bmp");
        QCOMPARE(w->lblBitmapBackStyle->text(), QStringLiteral("Opaque"));
        QVERIFY(w->lblBitmapID->text().isEmpty()); // never placed by a build
        // A name that is not in the project clears the fields and the preview instead of leaving
        // the previous bitmap's values, and shows no message.
        w->showBitmapFacts("gone.bmp");
        QVERIFY(w->lblBitmapName->text().isEmpty());
        QVERIFY(w->lblBitmapWidth->text().isEmpty());
        QCOMPARE(w->preview().point(64, 64), Black);
        QCOMPARE(messages(), QStringList());
    }

    // ---- registration -----------------------------------------------------------------------------

    void registeredForTheToolbar() {
        // Fills the table entry that links a kind to its dialog, its drawing function and its
        // contract. The dialog is then opened through that entry, as the toolbar does, and not
        // through the direct call used by the other tests.
        RegisterWidgetDialogs(d().Kinds);
        const KindDescriptor& e = d().Kinds[Kind::TextBox];
        QVERIFY(e.openDialog);
        QVERIFY(e.draw == DrawTextBox);
        QVERIFY(e.contract == &TextBoxContract);
        e.openDialog(d(), nullptr, DialogMode::Add);
        QVERIFY(qobject_cast<frmWid_TextBox*>(OpenWidgetDialogOf(d(), Kind::TextBox)));
    }

private:
    // Selects a list entry as a user's click does.
    static void selectIndex(QComboBox* c, int index) { c->setCurrentIndex(index); }
};

// Supplies main with a QApplication, which widgets need, and runs the private slots as tests. The
// include that follows is needed because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(tst_WidgetDialogs)
#include "tst_widgetdialogs.moc"
