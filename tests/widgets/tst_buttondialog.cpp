// "Object Properties [Button]": its controls and the defaults of a new Button, the bitmap requirement
// of the bitmap styles, Get Bitmap for each entry, sizes and margins by style, the label with its
// statistics and the character map, the six colour buttons, Edit of a pressed Button, a full form,
// and the object toolbar button that opens it.
#include "UnshowableBitmap.h"
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/QtWindowRegistry.h"
#include "editor/CanvasEditing.h"
#include "editor/ToolbarCommands.h"
#include "resources/Bitmap.h"
#include "resources/BitmapState.h"
#include "resources/FontState.h"
#include "resources/frmInsertCharacter.h"
#include "resources/frmProjectBitmaps.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/button/frmWid_Button.h"
#include "widgets/common/frmDialogRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;

namespace {

// init() stores this grey in ObjectColors.ActiveButtonFace, and the canvas tests look for it
// between the Lightest top-left corner and the Darkest bottom-right corner of a drawn Button.
constexpr Color ActiveFace = 0x707070;

// A label that does not exist yields a text holding the name that was looked for, so the
// comparison fails with that name in its output instead of following a null pointer.
QString labelText(const QWidget* w, const char* name) {
    const auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

} // namespace

// Each test runs on its own Designer, made in init() and destroyed in cleanup(). The temporary
// folder and the scripted answers belong to the test object and outlive a single test, so init()
// has to clear the answers. A typical test opens the dialog with open(), works its controls as a
// user would, and then reads the widget record, the tree and the messages.
class tst_ButtonDialog : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared before d_ and therefore destroyed after it, because the Designer is made with a
    // pointer to these hooks.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    Designer& d() { return *d_; }

    // The opener returns nothing that is used here; the window is fetched afterwards from the
    // Designer by its kind. The result is null if no dialog is open or it has another class. The
    // caller does not own it: cleanup() closes whatever is still open.
    frmWid_Button* open(bool add) {
        OpenButtonDialog(d(), nullptr, add ? DialogMode::Add : DialogMode::Edit);
        return qobject_cast<frmWid_Button*>(OpenWidgetDialogOf(d(), Kind::Button));
    }

    // The list grows from init() to the end of the test, so a later check either compares the
    // whole list or its new size.
    QStringList messages() const { return ui_.messages(); }

    // Bitmaps of the given sizes in slots 0, 1, ...: b0.bmp, b1.bmp, ...
    void addBitmaps(std::initializer_list<QSize> sizes) {
        // QImage::save() does not create missing folders, so the resource folder has to exist
        // before the first file is written.
        QDir().mkpath(d().ResFolder());
        int i = 0;
        for (const QSize& size : sizes) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(qRgb(10 * i, 20, 30));
            // The counter moves on here, after the fill has used it: b0 is qRgb(0, 20, 30) and b1
            // is qRgb(10, 20, 30), so a preview tells by its colour which file it shows.
            const QString name = QStringLiteral("b%1.bmp").arg(i++);
            // A failing check inside this helper returns from the helper alone; the calling test
            // is marked as failed but continues.
            QVERIFY(image.save(d().ResFolder() + name, "BMP"));
            QCOMPARE(AddProjectBitmap(d(), name), BitmapStatusCode::Success);
        }
    }

    // Get Bitmap with the picker answered: the list row picked (-1 cancels).
    void pick(frmWid_Button* w, int row) { BitmapKindFixtures::pickThroughPicker(d(), w->cmdLoad, row); }

private slots:
    // The face colour is set before the editor frame is built, and the font is loaded last, into
    // the new Designer. Slot 0 is the one font these tests load; labelStatisticsAndFont() relies
    // on slot 1 having none.
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        d().ObjectColors.ActiveButtonFace = float(ActiveFace);
        SetupEditorFrame(d());
        QCOMPARE(blockFont(0).load(d()), 0);
    }

    // The order matters: closing a window may only schedule its deletion, so the pending deletes
    // are run while the Designer still exists, and d_ is released after that.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        flushDeletes();
        d_.reset();
    }

    // ---- a new Button -----------------------------------------------------------------------------

    void newButton() {
        // Three text boxes take the indices 0 to 2, so the new Button gets index 3, which shows in
        // its ID and in the default name Button_3.
        for (int i = 0; i < 3; ++i) ProjectFixture::addWidget(d(), 0, Kind::TextBox);
        frmWid_Button* w = open(true);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frmWid_Button"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Object Properties [Button]"));
        QVERIFY(!w->SSTab1->isTabEnabled(2));
        QCOMPARE(w->List->count(), 18);
        QCOMPARE(w->List->item(17)->text(), QStringLiteral("17 - Send RS232 Packet"));
        QCOMPARE(w->List->currentRow(), 0);
        // The frame is searched for by its title among the dialog's group boxes, as there is no
        // member to reach it by.
        bool functionsFrame = false;
        for (const QGroupBox* g : w->findChildren<QGroupBox*>())
            functionsFrame |= g->title() == QStringLiteral("Button Functions");
        QVERIFY(functionsFrame);
        QCOMPARE(w->lblWidCode->text(), QStringLiteral("2"));
        QCOMPARE(w->lblWidID->text(), QStringLiteral("3"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("Button_3"));
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("64"));
        QCOMPARE(w->txtWidHeight->text(), QStringLiteral("64"));

        QCOMPARE(itemsOf(w->ComboWidStyle), (QStringList{"0 - Bitmap", "1 - Bitmap And Label", "2 - Clear",
                                                         "3 - Standard", "4 - Simple"}));
        QCOMPARE(itemsOf(w->ComboWidType), (QStringList{"0 - Momentary", "1 - Latching"}));
        QCOMPARE(w->ComboWidFont->count(), 8);
        QCOMPARE(itemsOf(w->ComboLabelAlignment), (QStringList{"0 - Center", "1 - Other"}));
        QCOMPARE(itemsOf(w->ComboAlphaRatio), (QStringList{"0 - 0%", "1 - 50%"}));
        QCOMPARE(itemsOf(w->ComboBorderStyle), (QStringList{"0 - None", "1 - Flat"}));
        QCOMPARE(
            itemsOf(w->ComboWidBitmap),
            (QStringList{"0 - Not Pressed (Up) Bitmap", "1 - Pressed (Down) Bitmap", "2 - Disable Bitmap"}));
        // These seven lists start on their first entry, while the notify and toggle lists checked
        // further down start on entry 1.
        for (QComboBox* c : {w->ComboWidStyle, w->ComboWidType, w->ComboWidFont, w->ComboLabelAlignment,
                             w->ComboAlphaRatio, w->ComboBorderStyle, w->ComboWidBitmap})
            QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(w->lblFontName->text(), QStringLiteral("Arial,4,1bpp"));
        // "Bitmap": the size comes from the Up bitmap; "0 - Center": no label position.
        QVERIFY(!w->txtWidWidth->isEnabled());
        QVERIFY(!w->txtWidHeight->isEnabled());
        QVERIFY(!w->txtLabelOffsetX->isEnabled());
        QVERIFY(!w->txtLabelOffsetY->isEnabled());
        QCOMPARE(w->txtLabelOffsetX->text(), QStringLiteral("0"));
        QCOMPARE(w->txtWidText->toPlainText(), QString());
        QCOMPARE(w->txtWidText->maxLength(), 63);
        // An empty label already counts as one line and one character, though its width and height
        // are 0. The count is one above the characters held, as labelStatisticsAndFont() shows
        // with a longer text.
        QCOMPARE(w->lblNOL->text(), QStringLiteral("1"));
        QCOMPARE(w->lblNOC->text(), QStringLiteral("1"));
        QCOMPARE(w->lblTW->text(), QStringLiteral("0"));
        QCOMPARE(w->lblTH->text(), QStringLiteral("0"));

        // Label black, alpha white, border black, released face white, pressed face cyan, pressed
        // label white.
        const std::pair<const char*, QString> colours[] = {
            {"lblTextColorR", "0"},     {"lblAlphaColorG", "255"},       {"lblBorderColorB", "0"},
            {"lblBackColorR", "255"},   {"lblActiveColorR", "0"},        {"lblActiveColorG", "255"},
            {"lblActiveColorB", "255"}, {"lblActiveLabelColorR", "255"}, {"lblActiveLabelColorB", "255"}};
        // One or more channels are enough to tell the defaults apart: cyan, for instance, is red 0
        // with green and blue 255.
        for (const auto& [name, value] : colours) QCOMPARE(labelText(w, name), value);
        for (const char* name : {"cmdForeColor", "cmdAlfaColor", "CmdBorderColor", "cmdBackColor",
                                 "cmdActiveColor", "CmdActiveLabelColor"})
            QVERIFY2(w->findChild<QPushButton*>(QString::fromLatin1(name)), name);

        QVERIFY(w->chkTouchScreen->isChecked());
        QCOMPARE(itemsOf(w->ComboNotifyHostEvent),
                 (QStringList{"0 - None", "1 - OnChange", "2 - OnPressAndHold"}));
        QCOMPARE(w->ComboNotifyHostEvent->currentIndex(), 1);
        // The member and the object name differ for the same list: code that looks it up by name
        // must use ComboToggleEvent. Its choice ends in the record's ToggleEvent.
        QCOMPARE(w->ComboOwnEvent, w->findChild<QComboBox*>("ComboToggleEvent"));
        QCOMPARE(itemsOf(w->ComboOwnEvent), (QStringList{"0 - No", "1 - Yes"}));
        QCOMPARE(w->ComboOwnEvent->currentIndex(), 1);
        QCOMPARE(w->txtBeepDuration->text(), QStringLiteral("100"));

        QVERIFY(w->lblBitmapName->text().isEmpty());
        // (64, 64) is the middle of the 128 pixel preview, so a picture stretched over the box
        // would show there; black means that nothing is drawn yet.
        QCOMPARE(w->preview().width(), 128);
        QCOMPARE(w->preview().point(64, 64), Black);
        // Before anything is added there is nothing to edit or cancel. addStandardButton() shows
        // Cancel becoming available after a successful Add.
        QVERIFY(w->cmdAdd->isEnabled());
        QVERIFY(!w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdCancel->isEnabled());
    }

    // The bitmap styles need the Up and Down bitmaps; the message leaves the form unchanged, with the
    // fallback size already in the boxes.
    void bitmapStylesNeedTheirBitmaps() {
        frmWid_Button* w = open(true);
        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList{" Please, load the Button Pressed and NotPressed Bitmaps. "});
        // A refused Add must leave no trace: no record in use, no tree node, and Add still enabled
        // for another try.
        QVERIFY(!d().Widget(0, 0).used());
        QVERIFY(!d().Tree.find("Scr0Wid0"));
        QVERIFY(w->cmdAdd->isEnabled());
        w->ComboWidStyle->setCurrentIndex(ButtonStyle::BitmapAndLabel);
        w->cmdAdd->click();
        // The first message is still in the list, so 2 means that the second bitmap style was
        // refused as well.
        QCOMPARE(messages().size(), 2);
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("64"));
        QVERIFY(!d().Widget(0, 0).used());
    }

    // Each control is given a value other than its default where possible, so that a field taken
    // from the wrong control shows up in the record.
    void addStandardButton() {
        // The display size is set before the dialog opens because the Button's size is checked
        // against it when Add is pressed.
        d().LcdWidth = 320;
        d().LcdHeight = 240;
        frmWid_Button* w = open(true);
        w->ComboWidStyle->setCurrentIndex(ButtonStyle::Standard);
        QVERIFY(w->txtWidWidth->isEnabled());
        QVERIFY(w->txtWidHeight->isEnabled());
        w->txtWidWidth->setText(QStringLiteral("100"));
        w->txtWidHeight->setText(QStringLiteral("30"));
        w->ComboLabelAlignment->setCurrentIndex(1);
        QVERIFY(w->txtLabelOffsetX->isEnabled());
        // A negative position is raised to 0 in the record (ParamX), whereas the 99 entered for
        // the other axis is kept (ParamY).
        w->txtLabelOffsetX->setText(QStringLiteral("-5"));
        w->txtLabelOffsetY->setText(QStringLiteral("99"));
        w->ComboWidType->setCurrentIndex(1);
        w->ComboAlphaRatio->setCurrentIndex(1);
        w->ComboBorderStyle->setCurrentIndex(1);
        w->ComboOwnEvent->setCurrentIndex(0);
        w->txtWidText->setPlainText(QStringLiteral("AB\nA"));
        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList());
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.Name, std::string("Button_0"));
        QCOMPARE(r.KindName, std::string("Button"));
        QCOMPARE(r.Kind, Kind::Button);
        QCOMPARE(r.Style, ButtonStyle::Standard);
        QCOMPARE(r.Width, 100);
        QCOMPARE(r.Height, 30);
        // The Standard style gets a margin of 3 on both axes; a Button of the Bitmap style gets 0,
        // see bitmapsThroughThePicker().
        QCOMPARE(r.OffsetX, 3);
        QCOMPARE(r.OffsetY, 3);
        QCOMPARE(r.Alignment, 1);
        QCOMPARE(r.ParamX, 0);
        QCOMPARE(r.ParamY, 99);
        QCOMPARE(r.Type, 1);
        QCOMPARE(r.ParamA, 1);
        QCOMPARE(r.BorderStyle, 1);
        // The text box separates lines with a bare line feed, but the record holds a carriage
        // return and a line feed.
        QCOMPARE(r.Text, std::string("AB\r\nA"));
        QCOMPARE(r.TouchZone, 1);
        QCOMPARE(r.NotifyHostEvent, 1);
        QCOMPARE(r.ToggleEvent, 0);
        QCOMPARE(r.Value, 0);
        QCOMPARE(r.PreviousState, 0);
        // Adding creates the record without a position; it counts as placed once it has been
        // dropped on the canvas.
        QCOMPARE(r.Placed, 0);
        // Colours keep red in the lowest byte, so 0xFFFF00 is cyan, the default pressed face.
        QCOMPARE(r.ExtraColorB, float(0xFFFF00));
        // -1 marks an entry without a bitmap, which the Standard style accepts.
        QCOMPARE(r.BitmapSlot[0], -1);
        const TreeNode* node = d().Tree.find("Scr0Wid0");
        QVERIFY(node);
        QCOMPARE(node->Image, 2);
        QVERIFY(w->cmdCancel->isEnabled());

        // A size not inside the display falls back to 64 x 64, shown in the boxes.
        w->cmdCancel->click();
        // Cancel after an Add takes the new record out again, so the next Add uses index 0 once
        // more.
        QVERIFY(!d().Widget(0, 0).used());
        // 320 equals the display width exactly, so equality already counts as not inside. One bad
        // dimension resets both.
        w->txtWidWidth->setText(QStringLiteral("320"));
        w->cmdAdd->click();
        QCOMPARE(d().Widget(0, 0).Width, 64);
        QCOMPARE(d().Widget(0, 0).Height, 64);
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("64"));
        QCOMPARE(w->txtWidHeight->text(), QStringLiteral("64"));

        // Closing hands the new Button to the canvas.
        QPointer<frmWid_Button> guard(w);
        // Close is followed by flushDeletes() because the window is deleted later, from the event
        // queue; without it the guard could still be set.
        w->cmdClose->click();
        flushDeletes();
        QVERIFY(!guard);
        // The dialog passes the Button on through these Designer fields, and the canvas reads them
        // on the next click.
        QVERIFY(d().Editor.PlacingWidget);
        QCOMPARE(d().PlacingWidgetIndex, 0);
        QCOMPARE(d().PlacingWidgetKind, Kind::Button);
    }

    // The Button handed over on Close is dropped by the next click on the canvas and drawn there.
    void droppedOnTheCanvas() {
        frmWid_Button* w = open(true);
        w->ComboWidStyle->setCurrentIndex(ButtonStyle::Standard);
        w->txtWidWidth->setText(QStringLiteral("20"));
        w->txtWidHeight->setText(QStringLiteral("10"));
        w->cmdAdd->click();
        w->cmdClose->click();
        flushDeletes();
        QCOMPARE(d().PlacingWidgetKind, Kind::Button);
        CanvasEditing edit(d());
        // The move has to come first: the press, the release and the click carry no position, so
        // the Button lands where the pointer was last reported, at (30, 40).
        edit.MouseMove(0, 0, 30, 40);
        edit.MouseDown(MouseButtons::Left, 0);
        edit.MouseUp(MouseButtons::Left, 0);
        edit.Click();
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.Placed, VbTrue);
        QCOMPARE(r.Left, 30);
        QCOMPARE(r.Top, 40);
        QVERIFY(!d().Editor.PlacingWidget);
        // A raised Button of 20 x 10 at (30, 40) has its light corner there and its dark corner at
        // (50, 50), as both corners are part of the box. (40, 45) is its middle.
        QCOMPARE(d().Canvas.point(30, 40), Lightest);
        QCOMPARE(d().Canvas.point(50, 50), Darkest);
        QCOMPARE(d().Canvas.point(40, 45), ActiveFace);
    }

    void colourButtons() {
        frmWid_Button* w = open(true);
        w->ComboWidStyle->setCurrentIndex(ButtonStyle::Simple);
        // The order follows the record fields checked below. The names do not line up:
        // cmdAlfaColor fills BackColor, while cmdBackColor, the released face, fills ExtraColorA.
        const WidgetColorButton buttons[] = {w->cmdForeColor, w->cmdAlfaColor,   w->CmdBorderColor,
                                             w->cmdBackColor, w->cmdActiveColor, w->CmdActiveLabelColor};
        for (int i = 0; i < 6; ++i) {
            // The answer must be queued before the click that asks for it. The multiples give each
            // button its own colour with three different channels: the sixth is 0x060C12, whose
            // lowest byte, 0x12, is the red 18 read below.
            ui_.queueColor(0x010203u * std::uint32_t(i + 1));
            buttons[i].button->click();
        }
        QCOMPARE(labelText(w, "lblActiveLabelColorR"), QStringLiteral("18"));
        w->cmdAdd->click();
        const WidgetRecord& r = d().Widget(0, 0);
        // The record keeps colours as float, which holds 24-bit values such as these without
        // rounding.
        QCOMPARE(r.ForeColor, float(0x010203));
        QCOMPARE(r.BackColor, float(0x020406));
        QCOMPARE(r.BorderColor, float(0x030609));
        QCOMPARE(r.ExtraColorA, float(0x04080C));
        QCOMPARE(r.ExtraColorB, float(0x050A0F));
        QCOMPARE(r.ExtraColorC, float(0x060C12));
    }

    // ---- bitmaps ----------------------------------------------------------------------------------

    void previewOfABitmapThatCannotBeShownIsEmpty_data() {
        QTest::addColumn<Unshowable>("how");
        for (const Unshowable how : {Unshowable::Missing, Unshowable::NotABitmap, Unshowable::StillChanging})
            QTest::newRow(UnshowableName(how)) << how;
    }

    // The Up entry's bitmap shown, then the Down entry's, whose file cannot be shown: its facts beside an
    // empty box, never the Up bitmap's picture.
    void previewOfABitmapThatCannotBeShownIsEmpty() {
        QFETCH(Unshowable, how);
        // Both bitmaps are added and picked while their files are still good; only then is b1
        // spoilt, so that the failure occurs when the entry is shown and not when it is picked.
        addBitmaps({QSize(80, 40), QSize(60, 60)});
        frmWid_Button* w = open(true);
        pick(w, 0);
        w->ComboWidBitmap->setCurrentIndex(ButtonBitmap::Down);
        pick(w, 1);
        // Going back to Up puts b0's picture into the preview, which is what could wrongly remain
        // after the switch to Down.
        w->ComboWidBitmap->setCurrentIndex(ButtonBitmap::Up);
        // b0 is filled with qRgb(0, 20, 30); with red in the lowest byte that reads 0x1E1400.
        QCOMPARE(w->preview().point(64, 64), Color(0x1E1400)); // b0's colour, stretched

        MakeUnshowable(d(), QStringLiteral("b1.bmp"), how);
        w->ComboWidBitmap->setCurrentIndex(ButtonBitmap::Down);
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("b1.bmp"));
        // The name and the width of 60 are still shown although the file can no longer be
        // displayed.
        QCOMPARE(w->lblBitmapWidth->text(), QStringLiteral("60"));
        // The helper describes the first pixel that is not 0, so an empty text means that the
        // whole box is black.
        const QString shown = FirstPixelOtherThan(w->preview(), 0);
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        // The pixmap on the label is checked too, since a cleared surface alone would not prove
        // that the window was updated.
        QCOMPARE(w->Pic->pixmap().toImage().pixel(64, 64), qRgb(0, 0, 0));
    }

    void bitmapsThroughThePicker() {
        addBitmaps({QSize(80, 40), QSize(60, 60)});
        // The table entry is given an ID before the dialog opens, so that picking b1 has a
        // recognisable 9 to show.
        d().BitmapTable[1].Placed = 1;
        d().BitmapTable[1].BitmapID = 9;
        frmWid_Button* w = open(true);
        pick(w, 0);
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("b0.bmp"));
        QCOMPARE(w->lblBitmapWidth->text(), QStringLiteral("80"));
        // A pick changes the dialog's working copy, both slot and name; the record on the form is
        // written by Add.
        QCOMPARE(w->core().work().BitmapSlot[0], 0);
        QCOMPARE(w->core().work().BitmapName[0], std::string("b0.bmp"));

        // Another entry shows its own bitmap, none yet; a cancelled pick changes nothing.
        w->ComboWidBitmap->setCurrentIndex(ButtonBitmap::Down);
        QCOMPARE(w->selectedBitmapIndex(), 1);
        QVERIFY(w->lblBitmapName->text().isEmpty());
        pick(w, -1);
        QCOMPARE(w->core().work().BitmapSlot[1], -1);
        QVERIFY(w->lblBitmapName->text().isEmpty());
        pick(w, 1);
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("b1.bmp"));
        QCOMPARE(w->lblBitmapID->text(), QStringLiteral("9"));
        w->ComboWidBitmap->setCurrentIndex(ButtonBitmap::Up);
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("b0.bmp"));
        QCOMPARE(messages(), QStringList());

        // The Button takes the Up bitmap's size; the empty Disable entry takes the Up bitmap.
        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList());
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.Width, 80);
        QCOMPARE(r.Height, 40);
        QCOMPARE(r.OffsetX, 0);
        QCOMPARE(r.BitmapName[0], std::string("b0.bmp"));
        QCOMPARE(r.BitmapName[1], std::string("b1.bmp"));
        QCOMPARE(r.BitmapName[2], std::string("b0.bmp"));
        QCOMPARE(r.BitmapSlot[2], 0);
        QVERIFY(w->bitmapsOk());
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("80"));
    }

    // ---- label ------------------------------------------------------------------------------------

    void labelStatisticsAndFont() {
        frmWid_Button* w = open(true);
        w->txtWidText->setPlainText(QStringLiteral("AB\nC"));
        QCOMPARE(w->lblNOL->text(), QStringLiteral("2"));
        // A and B, the two characters of the line break, C and one more make 6.
        QCOMPARE(w->lblNOC->text(), QStringLiteral("6"));
        QCOMPARE(w->lblTW->text(), QStringLiteral("9"));
        // Two lines of equal height give 8, so one line of this font is 4 high.
        QCOMPARE(w->lblTH->text(), QStringLiteral("8"));
        // Another font: described at once, the statistics only when the text changes.
        w->ComboWidFont->setCurrentIndex(1);
        QCOMPARE(w->lblFontName->text(), QStringLiteral("None"));
        QCOMPARE(d().Fonts.InsertCharFontSlot, 1);
        QCOMPARE(w->lblTW->text(), QStringLiteral("9"));
        QCOMPARE(w->lblTH->text(), QStringLiteral("8"));
        // The changed text is now measured with slot 1, which has no font, so the height drops to
        // 0.
        w->txtWidText->setPlainText(QStringLiteral("AB"));
        QCOMPARE(w->lblTH->text(), QStringLiteral("0"));

        // Slot 0 is chosen again before the character map opens, because the map takes over the
        // font selected in the dialog.
        w->ComboWidFont->setCurrentIndex(0);
        w->cmdInsertChar->click();
        QCOMPARE(d().Fonts.InsertCharTarget, InsertTarget::Button);
        auto* map = qobject_cast<frmInsertCharacter*>(WindowRegistry::of(d()).find<frmInsertCharacter>());
        QVERIFY(map);
        QCOMPARE(map->target(), 2);
        QCOMPARE(map->fontSlot(), 0);
        // The text box is registered under a key for its target, so the character map can find it
        // without knowing the dialog.
        QObject* target = WindowRegistry::of(d()).find(InsertTargetKey(InsertTarget::Button));
        QCOMPARE(target, static_cast<QObject*>(w->txtWidText));
        // Appending through the text box runs its normal change handling: the working copy becomes
        // ABI, and the width grows from 9 to 11, measured with slot 0 again.
        QVERIFY(AppendToTextBox(target, QStringLiteral("I")));
        QCOMPARE(w->core().work().Text, std::string("ABI"));
        QCOMPARE(w->lblTW->text(), QStringLiteral("11"));
    }

    // ---- editing ----------------------------------------------------------------------------------

    // A Button the simulation left pressed is written released; its bitmaps are found by name again.
    void editPressedButton() {
        addBitmaps({QSize(8, 6), QSize(8, 6)});
        // The reference is used after another widget is added and after the edit, so this test
        // relies on the record staying at its address.
        WidgetRecord& b = placeWidget(d(), 0, Kind::Button, 30, 40, 20, 10);
        b.Style = ButtonStyle::Standard;
        b.Value = 1;
        b.PreviousState = 1;
        b.ObjectID = 99;
        // Name and slot disagree on purpose. b1.bmp is stored with slot 7 and must be found in
        // slot 1; gone.bmp is stored with the existing slot 1 and must end as -1. The name
        // decides, not the stored slot.
        b.BitmapName.set(0, "b1.bmp");
        b.BitmapSlot[0] = 7;
        b.BitmapName.set(1, "gone.bmp");
        b.BitmapSlot[1] = 1;
        b.OffsetX = b.OffsetY = 3;
        ProjectFixture::addWidget(d(), 0, Kind::TextBox, "Taken");
        // Edit works on the current widget, so it has to be set before the dialog opens.
        d().CurrentWidget = b.Index;
        frmWid_Button* w = open(false);
        QVERIFY(w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdAdd->isEnabled());
        QCOMPARE(w->lblWidID->text(), QStringLiteral("99"));
        QCOMPARE(w->ComboWidStyle->currentIndex(), ButtonStyle::Standard);
        QVERIFY(w->txtWidWidth->isEnabled());
        QCOMPARE(w->core().work().BitmapSlot[0], 1);
        QCOMPARE(w->core().work().BitmapSlot[1], -1);
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("b1.bmp"));

        w->txtWidName->setText(QStringLiteral("Taken"));
        w->cmdEdit->click();
        QCOMPARE(messages(),
                 QStringList{" The Object name is already in the list. Please, select different name."});
        // Still pressed: the refused name stopped the edit before the record was touched.
        QCOMPARE(b.Value, 1);

        w->txtWidName->setText(QStringLiteral("Go"));
        w->cmdEdit->click();
        // Still the one message from the duplicate name, so the second attempt was accepted.
        QCOMPARE(messages().size(), 1);
        QCOMPARE(b.Name, std::string("Go"));
        QCOMPARE(b.Value, 0);
        QCOMPARE(b.PreviousState, 0);
        // The ID of 99 was shown in the dialog but is written back as 0, while position and
        // placement survive the edit.
        QCOMPARE(b.ObjectID, 0);
        QCOMPARE(b.Left, 30);
        QCOMPARE(b.Placed, VbTrue);
        QCOMPARE(b.BitmapSlot[0], 1);
        QCOMPARE(d().Tree.find("Scr0Wid0")->Text, std::string("Go"));
        // The canvas shows it released.
        QCOMPARE(d().Canvas.point(30, 40), Lightest);
        QCOMPARE(d().Canvas.point(50, 50), Darkest);
        QCOMPARE(d().Canvas.point(35, 42), ActiveFace);
    }

    void fullForm() {
        // With no free record left, opening reports it at once and still shows the window, with
        // Close as the way out.
        for (int i = 0; i < MaxWidgets; ++i) ProjectFixture::addWidget(d(), 0, Kind::TextBox);
        frmWid_Button* w = open(true);
        QCOMPARE(messages(), QStringList{"The maximum number of Widgets has been reached"});
        QVERIFY(!w->cmdAdd->isEnabled());
        QVERIFY(!w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdCancel->isEnabled());
        QVERIFY(!w->cmdLoad->isEnabled());
        QVERIFY(w->cmdClose->isEnabled());
    }

    // ---- registration -----------------------------------------------------------------------------

    void openedByTheObjectToolbar() {
        // The other tests call the opener directly; the toolbar finds it through the kind table,
        // which must be filled first. The same registration supplies the drawing routine checked
        // at the end.
        RegisterWidgetDialogs(d().Kinds);
        QCOMPARE(ObjectToolbarKind(d(), 2), Kind::Button);
        QVERIFY(ObjectToolbarClick(d(), 2, nullptr));
        auto* w = qobject_cast<frmWid_Button*>(OpenWidgetDialogOf(d(), Kind::Button));
        QVERIFY(w);
        QVERIFY(w->cmdAdd->isEnabled());
        QVERIFY(d().Kinds[Kind::Button].draw == DrawButton);
    }
};

// The class declares Q_OBJECT in a source file, so the moc output has to be included below it for
// the test slots to be found.
QTEST_MAIN(tst_ButtonDialog)
#include "tst_buttondialog.moc"
