// The Shape, PictureBox and Image property dialogs: their controls and defaults, what Add and Edit
// write and refuse, the Shape's hand-off to the canvas and its drag-out, the PictureBox's background
// bitmap, the Image's frames (picked in click order, re-picked fewer or in another order, browsed),
// and a project holding all three saved and opened again.
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/Project.h"
#include "core/QtWindowRegistry.h"
#include "editor/CanvasEditing.h"
#include "resources/frmProjectBitmaps.h"
#include "widgets/common/frmDialogRegistry.h"
#include "widgets/image/Wid_Image.h"
#include "widgets/image/frmWid_Image.h"
#include "widgets/picturebox/Wid_PictureBox.h"
#include "widgets/picturebox/frmWid_PictureBox.h"
#include "widgets/shape/Wid_Shape.h"
#include "widgets/shape/frmWid_Shape.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace WidgetFixtures;
using KindBitmaps::addBitmap;

namespace {

// Used for bitmaps in the PictureBox tests, which check a bitmap's name, index and size but not
// its pixels. The Image tests give each bitmap its own colour, since a frame is found on the
// canvas by colour.
constexpr Color Picture = 0x332211;

// Clicks through the list's viewport because visualItemRect gives viewport coordinates. The row is
// scrolled into view first, otherwise the click point could fall outside the visible area. A plain
// click starts a new selection and Ctrl adds to it, which is how the tests set the order of
// frames.
void clickRow(frmProjectBitmaps* picker, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    auto* list = picker->findChild<QListWidget*>(QStringLiteral("List"));
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

} // namespace

// Each test drives the real dialogs through their public controls, then reads the widget record in
// the Designer. init builds a new Designer for the test and cleanup takes it down after the
// windows. A pick needs whenPicking before the click on cmdLoad, and an Edit needs select before
// open.
class tst_KindDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared before d_, which holds a pointer to it through makeDesigner. Members are destroyed
    // in reverse order, so the hooks outlive the Designer.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;
    // Set inside a timer callback, where a failing QVERIFY would return from the callback alone.
    // The text is kept here instead and cleanup turns it into a test failure.
    QString pickFailure_;

    Designer& d() { return *d_; }

    // Opens through the kind table, as registered in init, and then asks the Designer for the
    // dialog of that kind. The result is null when no such dialog is open or it has another class.
    // Edit works on the current form and widget, so select must come first.
    template <class Dialog> Dialog* open(int kind, bool add) {
        d().Kinds[kind].openDialog(d(), nullptr, add ? DialogMode::Add : DialogMode::Edit);
        return qobject_cast<Dialog*>(OpenWidgetDialogOf(d(), kind));
    }

    // The guard turns null only when the dialog object is really destroyed, so this checks
    // deletion and not just hiding. The pointer passed in must not be used afterwards; tests that
    // go on assign a new dialog to it.
    void closeDialog(frmWidgetDialog* w) {
        QPointer<frmWidgetDialog> guard(w);
        w->cmdClose->click();
        flushDeletes();
        QVERIFY(!guard);
    }

    // Runs `script` on the picker once the dialog has opened it.
    void whenPicking(std::function<void(frmProjectBitmaps*)> script) {
        // A zero timer fires when events are next processed, which happens once cmdLoad has opened
        // the picker. The call must therefore come before the click. The script has to end by
        // pressing a picker button, because the tests read the result straight after click
        // returns.
        QTimer::singleShot(0, [this, script] {
            auto* picker =
                qobject_cast<frmProjectBitmaps*>(WindowRegistry::of(d()).find<frmProjectBitmaps>());
            // Without this check the script would use a null picker, or work on a bitmap window
            // that was not opened for picking.
            if (!picker || !picker->pickMode()) {
                pickFailure_ = QStringLiteral("no picker open");
                return;
            }
            script(picker);
        });
    }

    // Edits widget `slot` of form 0.
    void select(int slot) {
        // Both values are needed, as the slot number counts within one form. The cast fits because
        // the tests use at most 64 slots.
        d().CurrentScreen = 0;
        d().CurrentWidget = static_cast<std::int16_t>(slot);
    }

private slots:
    // The hooks and the failure text belong to the test object, which lives through all the tests,
    // so they are emptied here. The dialogs must be registered before open can reach them through
    // Kinds. The 480 set as display width is the cap that editShape expects.
    void init() {
        ui_.clear();
        pickFailure_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        SetupEditorFrame(d());
        RegisterWidgetDialogs(d().Kinds);
        d().LcdWidth = 480;
        d().LcdHeight = 272;
    }

    // The windows are closed and their deferred deletes carried out while the Designer still
    // exists, because the dialogs work on it. Qt Test also runs this after a test that failed
    // halfway, so dialogs left open there are cleared as well.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        flushDeletes();
        QVERIFY2(pickFailure_.isEmpty(), qPrintable(pickFailure_));
        d_.reset();
    }

    // ---- Shape ------------------------------------------------------------------------------------

    void newShape() {
        // The Button takes slot 0, so the new Shape gets slot 1 and the name Shape_1. The number
        // follows the slot and not the count of Shapes, which would have given Shape_0.
        ProjectFixture::addWidget(d(), 0, Kind::Button);
        // Set beforehand to show that opening the dialog ends a drag left active.
        d().Editor.ShapeDragActive = true;
        auto* w = open<frmWid_Shape>(Kind::Shape, true);
        QVERIFY(w);
        QVERIFY(!d().Editor.ShapeDragActive);
        QCOMPARE(w->windowTitle(), QStringLiteral("Object Properties [Shape]"));
        QCOMPARE(w->objectName(), QStringLiteral("frmWid_Shape"));
        QCOMPARE(w->lblWidCode->text(), QStringLiteral("10"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("Shape_1"));
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("0"));
        QCOMPARE(w->txtWidHeight->text(), QStringLiteral("0"));
        QVERIFY(w->txtWidWidth->isEnabled());
        QCOMPARE(itemsOf(w->ComboWidStyle),
                 (QStringList{"0 - Line", "1 - Rectangle", "2 - Bevel", "3 - Circle", "4 - FilledBevel",
                              "5 - FilledCircle", "6 - FilledRectangle"}));
        QCOMPARE(itemsOf(w->ComboWidDrawType), (QStringList{"0 - Solid", "1 - Dashed", "2 - Dotted"}));
        QCOMPARE(itemsOf(w->ComboWidDrawWidth), (QStringList{"0 - Normal", "1 - Thick"}));
        QCOMPARE(itemsOf(w->ComboBorderStyle), (QStringList{"0 - None", "1 - Flat"}));
        QCOMPARE(itemsOf(w->ComboNotifyHostEvent), (QStringList{"0 - None", "1 - OnPress"}));
        // A Shape has no event combo of its own, so the pointer is null and shared code must test
        // it. PictureBox and Image do have one, under different object names.
        QVERIFY(!w->ComboOwnEvent);
        QCOMPARE(w->ComboWidStyle->currentIndex(), 0);
        // The colour boxes show the separate parts of one number. The default 65280 is 0x00FF00,
        // which gives green 255 and red 0.
        QCOMPARE(w->cmdForeColor.green->text(), QStringLiteral("255"));
        QCOMPARE(w->cmdForeColor.red->text(), QStringLiteral("0"));
        QCOMPARE(w->CmdBorderColor.blue->text(), QStringLiteral("0"));
        QVERIFY(!w->chkTouchScreen->isChecked());
        QCOMPARE(w->SSTab1->tabText(2), QStringLiteral("Functions"));
        QVERIFY(!w->cmdEdit->isEnabled());
    }

    // Add writes the Shape with the corner size 30; Close hands it to the canvas, which drags it out
    // from the next press and draws it with the Shape's own drawing.
    void addThenDragOut() {
        auto* w = open<frmWid_Shape>(Kind::Shape, true);
        w->ComboWidStyle->setCurrentIndex(ShapeStyle::FilledRectangle);
        // This width is only a start value: Add stores the 5, and the drag on the canvas later
        // replaces it with 10.
        w->txtWidWidth->setText(QStringLiteral("5"));
        w->cmdAdd->click();
        QCOMPARE(ui_.messages(), QStringList());
        // The reference stays on the live record, so the checks after the drag see what the canvas
        // wrote and not a copy from the time of Add.
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.Name, std::string("Shape_0"));
        QCOMPARE(r.KindName, std::string("Shape"));
        QCOMPARE(r.Kind, Kind::Shape);
        QCOMPARE(r.Style, ShapeStyle::FilledRectangle);
        QCOMPARE(r.Width, 5);
        QCOMPARE(r.OffsetX, 30);
        QCOMPARE(r.OffsetY, 0);
        QCOMPARE(r.ForeColor, 65280.0f);
        // Add fills the slot but leaves the widget unplaced. Placed changes only when the drag
        // ends.
        QCOMPARE(r.Placed, 0);
        closeDialog(w);
        QVERIFY(d().Editor.PlacingWidget);
        QCOMPARE(d().PlacingWidgetKind, Kind::Shape);
        QCOMPARE(d().PlacingWidgetIndex, 0);

        CanvasEditing edit(d());
        // MouseDown takes no position, so the press uses the point of the last move. This move
        // makes 20,30 the fixed corner of the drag.
        edit.MouseMove(0, 0, 20, 30);
        edit.MouseDown(MouseButtons::Left, 0);
        QVERIFY(d().Editor.ShapeDragActive);
        edit.MouseMove(MouseButtons::Left, 0, 60, 50);
        QCOMPARE(d().Canvas.point(40, 40), Color(0x00FF00)); // drawn while dragging
        // Dragging past the fixed corner swaps the edges. From 20,30 to 10,10 the left is 10, the
        // top 10, the width 20 - 10 = 10 and the height 30 - 10 = 20, so the stored size is not
        // negative.
        edit.MouseMove(MouseButtons::Left, 0, 10, 10);
        edit.MouseUp(MouseButtons::Left, 0);
        QVERIFY(!d().Editor.PlacingWidget);
        QCOMPARE(r.Placed, VbTrue);
        QCOMPARE(r.Left, 10);
        QCOMPARE(r.Top, 10);
        QCOMPARE(r.Width, 10);
        QCOMPARE(r.Height, 20);
        // The bounds include both end points. They also show that the larger rectangle drawn at
        // 60,50 was erased, since a leftover would push the right edge beyond 20.
        QCOMPARE(boundsOf(d().Canvas, 0x00FF00), QStringLiteral("10,10-20,30"));
    }

    // Add writes to the form at once, so Cancel has to empty the slot again. Cancel leaves the
    // dialog open and ready for another Add; closing it then starts no placement because there is
    // nothing left to place.
    void addCancelCloseHandsNothingOver() {
        auto* w = open<frmWid_Shape>(Kind::Shape, true);
        w->cmdAdd->click();
        QVERIFY(d().Widget(0, 0).used());
        w->cmdCancel->click();
        QVERIFY(!d().Widget(0, 0).used());
        QVERIFY(w->cmdAdd->isEnabled());
        closeDialog(w);
        QVERIFY(!d().Editor.PlacingWidget);

        w = open<frmWid_Shape>(Kind::Shape, true);
        w->cmdAdd->click();
        w->close(); // the close box hands over as Close does
        flushDeletes();
        QVERIFY(d().Editor.PlacingWidget);
        QCOMPARE(d().PlacingWidgetKind, Kind::Shape);
    }

    // Edit keeps the position and the corner size; a circle's Height follows its Width; a width
    // beyond the display is capped; only a Line keeps a negative extent.
    void editShape() {
        WidgetRecord& r = placeWidget(d(), 0, Kind::Shape, 40, 50, 20, 20);
        r.Style = ShapeStyle::Circle;
        // Deliberately not the 30 that Add writes, so a corner size reset by Edit would show up.
        r.OffsetX = 12;
        // 255 is pure red, which means the lowest byte of a colour holds red.
        r.ForeColor = 255;
        select(r.Index);
        auto* w = open<frmWid_Shape>(Kind::Shape, false);
        QCOMPARE(w->txtWidTop->text(), QStringLiteral("50"));
        QCOMPARE(w->txtWidLeft->text(), QStringLiteral("40"));
        QCOMPARE(w->ComboWidStyle->currentIndex(), 3);
        QCOMPARE(w->cmdForeColor.red->text(), QStringLiteral("255"));
        QVERIFY(w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdAdd->isEnabled());
        w->txtWidWidth->setText(QStringLiteral("35"));
        // The 9 is ignored for a circle: Height takes the new Width of 35, and the box is updated
        // to match.
        w->txtWidHeight->setText(QStringLiteral("9"));
        w->cmdEdit->click();
        QCOMPARE(r.Width, 35);
        QCOMPARE(r.Height, 35);
        QCOMPARE(w->txtWidHeight->text(), QStringLiteral("35"));
        QCOMPARE(r.Left, 40);
        QCOMPARE(r.OffsetX, 12);
        QCOMPARE(r.Placed, VbTrue);

        w->txtWidWidth->setText(QStringLiteral("5000"));
        w->cmdEdit->click();
        // 5000 is cut to the LcdWidth of 480 from init. The box shows the corrected value too, so
        // the dialog and the record agree after Edit.
        QCOMPARE(r.Width, 480);
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("480"));

        w->ComboWidStyle->setCurrentIndex(ShapeStyle::Rectangle);
        w->txtWidWidth->setText(QStringLiteral("-20"));
        w->txtWidHeight->setText(QStringLiteral("-7"));
        w->cmdEdit->click();
        QCOMPARE(r.Width, 0);
        QCOMPARE(r.Height, 0);
        w->ComboWidStyle->setCurrentIndex(ShapeStyle::Line);
        // Typed again because Edit puts the corrected size back into the boxes. The same -20 and
        // -7 that became 0 for a Rectangle are now stored unchanged.
        w->txtWidWidth->setText(QStringLiteral("-20"));
        w->txtWidHeight->setText(QStringLiteral("-7"));
        w->cmdEdit->click();
        QCOMPARE(r.Width, -20);
        QCOMPARE(r.Height, -7);
        // All the corrections above are made silently; none of them counts as a refusal.
        QCOMPARE(ui_.messages(), QStringList());
    }

    // ---- PictureBox -------------------------------------------------------------------------------

    void newPictureBox() {
        // Loads a font into slot 0 so that the font label has a name to show. Slot 3 stays empty
        // and gives None below.
        QCOMPARE(blockFont(0).load(d()), 0);
        auto* w = open<frmWid_PictureBox>(Kind::PictureBox, true);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Object Properties [PictureBox]"));
        QCOMPARE(w->lblWidCode->text(), QStringLiteral("8"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("PictureBox_0"));
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("128"));
        QCOMPARE(w->txtWidHeight->text(), QStringLiteral("128"));
        QCOMPARE(itemsOf(w->ComboWidBackStyle), (QStringList{"0 - Solid Color", "1 - Bitmap"}));
        QCOMPARE(itemsOf(w->ComboWidDrawWidth), (QStringList{"0 - 1 Pixel", "1 - 3 Pixels"}));
        QCOMPARE(itemsOf(w->ComboBorderStyle), (QStringList{"0 - None", "1 - Flat", "2 - 3D"}));
        QCOMPARE(itemsOf(w->ComboWidBitmap), QStringList{"0 - BackGround"});
        QCOMPARE(w->ComboWidFont->count(), 8);
        QCOMPARE(w->CmdRemove->text(), QStringLiteral("Remove"));
        QCOMPARE(w->ComboOwnEvent->objectName(), QStringLiteral("ComboSketchEvent"));
        QCOMPARE(itemsOf(w->ComboOwnEvent), (QStringList{"0 - No", "1 - Yes"}));
        QCOMPARE(w->cmdBackColor.red->text(), QStringLiteral("255"));
        QCOMPARE(w->cmdForeColor.green->text(), QStringLiteral("255"));
        QCOMPARE(w->cmdForeColor.red->text(), QStringLiteral("0"));
        QVERIFY(w->lblBitmapName->text().isEmpty());
        QCOMPARE(w->lblFontName->text(), QStringLiteral("Arial,4,1bpp"));
        w->ComboWidFont->setCurrentIndex(3);
        QCOMPARE(w->lblFontName->text(), QStringLiteral("None"));
        w->cmdAdd->click();
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.KindName, std::string("PictureBox"));
        QCOMPARE(r.Width, 128);
        QCOMPARE(r.BackColor, 16777215.0f);
        QCOMPARE(r.ForeColor, 65280.0f);
        // The index is stored although no font is loaded in that slot, so an empty font slot does
        // not block Add.
        QCOMPARE(r.Font, 3);
        // -1 marks a frame or background without a bitmap in the project; 0 would be the first
        // bitmap.
        QCOMPARE(r.BitmapSlot[0], -1);
        closeDialog(w);
        QCOMPARE(d().PlacingWidgetKind, Kind::PictureBox);
    }

    // Get Bitmap picks the background; the size follows the bitmap and the border inset on Add.
    void backgroundBitmapSetsTheSize() {
        // addBitmap returns the index of the new bitmap. The picker lists them in the same order,
        // so row 1 is wide.bmp.
        QCOMPARE(addBitmap(d(), "a.bmp", 10, 10, Picture), 0);
        QCOMPARE(addBitmap(d(), "wide.bmp", 100, 50, Picture), 1);
        auto* w = open<frmWid_PictureBox>(Kind::PictureBox, true);
        whenPicking([](frmProjectBitmaps* p) {
            clickRow(p, 1);
            pickerButton(p, "CmdClose");
        });
        w->cmdLoad->click();
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("wide.bmp"));
        QCOMPARE(w->lblBitmapWidth->text(), QStringLiteral("100"));
        // A cancelled pick keeps the bitmap.
        whenPicking([](frmProjectBitmaps* p) {
            // Selects the other bitmap before cancelling, so a selection that slipped through
            // would change the label to a.bmp.
            clickRow(p, 0);
            pickerButton(p, "cmdCancel");
        });
        w->cmdLoad->click();
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("wide.bmp"));

        w->ComboBorderStyle->setCurrentIndex(2);
        w->ComboWidBackStyle->setCurrentIndex(1);
        // The typed 200 gives way to the bitmap. The 3D border takes 2 pixels on each side, so the
        // width is 100 + 2 * 2 = 104 and the height 50 + 2 * 2 = 54, with the picture starting at
        // offset 2,2.
        w->txtWidWidth->setText(QStringLiteral("200"));
        w->cmdAdd->click();
        QCOMPARE(ui_.messages(), QStringList());
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.Width, 104);
        QCOMPARE(r.Height, 54);
        QCOMPARE(r.OffsetX, 2);
        QCOMPARE(r.OffsetY, 2);
        QCOMPARE(r.BackStyle, 1);
        QCOMPARE(r.BitmapName[0], std::string("wide.bmp"));
        QCOMPARE(r.BitmapSlot[0], 1);
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("104"));
    }

    // The bitmap back style is refused without a bitmap the project holds: none picked, removed with
    // Remove, or taken out of the project while the dialog was open. Nothing is written.
    void bitmapBackStyleWithoutABitmapIsRefused() {
        QCOMPARE(addBitmap(d(), "a.bmp", 10, 10, Picture), 0);
        auto* w = open<frmWid_PictureBox>(Kind::PictureBox, true);
        w->ComboWidBackStyle->setCurrentIndex(1);
        w->cmdAdd->click();
        QCOMPARE(ui_.messages().size(), 1);
        // The message names the entry of the back style combo that would let Add go through.
        QVERIFY(ui_.messages().first().contains(QStringLiteral("\"0 - Solid Color\"")));
        QVERIFY(!d().Widget(0, 0).used());

        whenPicking([](frmProjectBitmaps* p) {
            clickRow(p, 0);
            pickerButton(p, "CmdClose");
        });
        w->cmdLoad->click();
        // The dialog still holds the picked name, but the project no longer has the bitmap. Add
        // looks it up again and so notices the loss, and its message names the bitmap.
        QCOMPARE(RemoveProjectBitmap(d(), "a.bmp"), 0);
        w->cmdAdd->click();
        QCOMPARE(ui_.messages().size(), 2);
        QVERIFY(ui_.messages().last().contains(QStringLiteral("a.bmp")));
        QVERIFY(!d().Widget(0, 0).used());

        // With the solid colour the name is kept, the size not taken from the lost bitmap.
        w->ComboWidBackStyle->setCurrentIndex(0);
        w->cmdAdd->click();
        QCOMPARE(ui_.messages().size(), 2);
        // 128 is the default size; a size taken from the 10 by 10 bitmap would be far smaller.
        QCOMPARE(d().Widget(0, 0).Width, 128);
        QCOMPARE(d().Widget(0, 0).BitmapSlot[0], -1);
        QCOMPARE(d().Widget(0, 0).BitmapName[0], std::string("a.bmp"));
    }

    // Covers an Edit from load to reopening: the bitmap is found by its name, the size is worked
    // out again, and Remove changes only the dialog until an Edit is accepted.
    void editPictureBox() {
        QCOMPARE(addBitmap(d(), "a.bmp", 10, 10, Picture), 0);
        QCOMPARE(addBitmap(d(), "b.bmp", 6, 4, Picture), 1);
        WidgetRecord& r = placeWidget(d(), 0, Kind::PictureBox, 30, 40, 12, 12);
        SetPictureBoxDefaults(r);
        // Set after the defaults so that the record holds 12 by 12, which differs from what Edit
        // will work out.
        r.Width = r.Height = 12;
        r.BorderStyle = 1;
        r.OffsetX = r.OffsetY = 1;
        r.BackStyle = 1;
        r.BitmapName.set(0, "b.bmp");
        r.BitmapSlot[0] = 0; // stale: looked up again when the dialog loads
        select(r.Index);
        auto* w = open<frmWid_PictureBox>(Kind::PictureBox, false);
        QCOMPARE(w->txtWidTop->text(), QStringLiteral("40"));
        QCOMPARE(w->txtWidLeft->text(), QStringLiteral("30"));
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("b.bmp"));
        // work() is the dialog's own copy of the record. Here the slot has been corrected from 0
        // to 1 by the name b.bmp.
        QCOMPARE(w->core().work().BitmapSlot[0], 1);
        w->cmdEdit->click();
        // The flat border takes 1 pixel on each side, so the 6 by 4 bitmap gives 6 + 2 = 8 by 4 +
        // 2 = 6.
        QCOMPARE(r.Width, 8);
        QCOMPARE(r.Height, 6);
        QCOMPARE(r.Left, 30);

        // Remove, then Edit: refused while the back style is the bitmap, accepted with the solid colour.
        w->CmdRemove->click();
        QVERIFY(w->lblBitmapName->text().isEmpty());
        w->cmdEdit->click();
        QCOMPARE(ui_.messages().size(), 1);
        // A refused Edit leaves the record whole: it still names b.bmp although the dialog's label
        // is already empty.
        QCOMPARE(r.BitmapName[0], std::string("b.bmp"));
        w->ComboWidBackStyle->setCurrentIndex(0);
        w->cmdEdit->click();
        QCOMPARE(ui_.messages().size(), 1);
        QVERIFY(r.BitmapName[0].empty());
        QCOMPARE(r.BitmapSlot[0], -1);
        closeDialog(w);
        // Closing after an Edit starts no placement, unlike closing after an Add.
        QVERIFY(!d().Editor.PlacingWidget);

        w = open<frmWid_PictureBox>(Kind::PictureBox, false);
        QVERIFY(w->lblBitmapName->text().isEmpty());
    }

    // A full form refuses the dialog, yet Get Bitmap and Remove stay available.
    void fullFormKeepsTheBitmapButtons() {
        // 64 widgets fill a form. The dialog still opens after the message, which is why its
        // buttons can be checked.
        for (int i = 0; i < 64; ++i) ProjectFixture::addWidget(d(), 0, Kind::Button);
        auto* w = open<frmWid_PictureBox>(Kind::PictureBox, true);
        QCOMPARE(ui_.messages(), QStringList{MaxWidgetsMessage});
        QVERIFY(!w->cmdAdd->isEnabled());
        QVERIFY(w->cmdLoad->isEnabled());
        QVERIFY(w->CmdRemove->isEnabled());
    }

    // ---- Image ------------------------------------------------------------------------------------

    void newImage() {
        auto* w = open<frmWid_Image>(Kind::Image, true);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Object Properties [Image]"));
        QCOMPARE(w->lblWidCode->text(), QStringLiteral("9"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("Image_0"));
        QVERIFY(w->chkTouchScreen->isChecked());
        QCOMPARE(w->ComboNotifyHostEvent->currentText(), QStringLiteral("1 - OnPress"));
        QCOMPARE(w->ComboOwnEvent->objectName(), QStringLiteral("ComboSpecialEvent"));
        QCOMPARE(itemsOf(w->ComboOwnEvent), (QStringList{"0 - None", "1 - Play"}));
        QCOMPARE(itemsOf(w->ComboWidStyle), (QStringList{"0 - ImageSequence", "1 - Animation"}));
        QCOMPARE(itemsOf(w->ComboWidType), (QStringList{"0 - Forward", "1 - Backward"}));
        QCOMPARE(w->ComboWidType->currentIndex(), 0);
        // The direction can't be chosen with the settings a new Image starts with.
        QVERIFY(!w->ComboWidType->isEnabled());
        const QStringList speeds = itemsOf(w->ComboWidSpeed);
        // Entry 0 stands for 100 msec and entry 9 for 1000. The record stores the entry's index
        // and not the time.
        QCOMPARE(speeds.size(), 10);
        QCOMPARE(speeds.first(), QStringLiteral("0 - 100msec"));
        QCOMPARE(speeds.last(), QStringLiteral("9 - 1000msec"));
        // Size and count come from the frames, so these boxes only display them. The position is
        // locked too, since a new widget gets it on the canvas.
        for (QLineEdit* box : {w->txtWidWidth, w->txtWidHeight, w->txtImageCount, w->txtWidTop})
            QVERIFY(!box->isEnabled());
        QCOMPARE(w->txtImageCount->text(), QStringLiteral("0"));
        QCOMPARE(w->lblFrameNumber->text(), QStringLiteral("0"));
        QCOMPARE(w->CmdMinus->text(), QStringLiteral("<"));
        QCOMPARE(w->CmdPluse->text(), QStringLiteral(">"));
        // The browser does nothing without frames.
        w->CmdPluse->click();
        w->CmdMinus->click();
        QCOMPARE(w->lblFrameNumber->text(), QStringLiteral("0"));
        // No frames: Add is refused.
        w->cmdAdd->click();
        QCOMPARE(ui_.messages(), QStringList{MissingImageBitmapsMessage});
        QVERIFY(!d().Widget(0, 0).used());
    }

    // Frames picked in click order; the browser starts at the last one and stays within the frames;
    // Add sizes the Image by its first frame. Picking again with fewer bitmaps in another order drops
    // and reorders frames; Edit writes only those.
    void framesPickedBrowsedAndRepicked() {
        // The three sizes and colours all differ, so a size in the record or a colour on the
        // canvas tells which bitmap it came from.
        QCOMPARE(addBitmap(d(), "a.bmp", 8, 6, 0x111111), 0);
        QCOMPARE(addBitmap(d(), "b.bmp", 20, 12, 0x222222), 1);
        QCOMPARE(addBitmap(d(), "c.bmp", 4, 3, 0x333333), 2);
        auto* w = open<frmWid_Image>(Kind::Image, true);
        whenPicking([](frmProjectBitmaps* p) {
            // Clicks rows 2, 0 and 1, which makes the frames c, a, b. Taking the selection in row
            // order would give a, b, c instead.
            clickRow(p, 2);
            clickRow(p, 0, Qt::ControlModifier);
            clickRow(p, 1, Qt::ControlModifier);
            pickerButton(p, "CmdClose");
        });
        w->cmdLoad->click();
        QCOMPARE(w->txtImageCount->text(), QStringLiteral("3"));
        QCOMPARE(w->lblFrameNumber->text(), QStringLiteral("2"));
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("b.bmp"));
        // Already on the last frame, 3 - 1 = 2, so the step forward does nothing. The same holds
        // below for the second step back at frame 0.
        w->CmdPluse->click();
        QCOMPARE(w->lblFrameNumber->text(), QStringLiteral("2"));
        w->CmdMinus->click();
        QCOMPARE(w->lblFrameNumber->text(), QStringLiteral("1"));
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("a.bmp"));
        w->CmdMinus->click();
        w->CmdMinus->click();
        QCOMPARE(w->lblFrameNumber->text(), QStringLiteral("0"));
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("c.bmp"));

        // The value is a frame number and is cut to the last frame: 7 becomes 3 - 1 = 2, in the
        // record and in the box.
        w->txtSimValue->setText(QStringLiteral("7"));
        w->ComboWidSpeed->setCurrentIndex(4);
        w->cmdAdd->click();
        QCOMPARE(ui_.messages(), QStringList());
        WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.KindName, std::string("Image"));
        QCOMPARE(r.Count, 3);
        // The size is that of c.bmp, the first frame, although the browser had also shown larger
        // ones.
        QCOMPARE(r.Width, 4);
        QCOMPARE(r.Height, 3);
        QCOMPARE(r.Value, 2);
        QCOMPARE(r.ParamA, 4);
        QCOMPARE(r.TouchZone, 1);
        QCOMPARE(r.NotifyHostEvent, 1);
        QCOMPARE(r.BitmapName[0], std::string("c.bmp"));
        QCOMPARE(r.BitmapName[1], std::string("a.bmp"));
        QCOMPARE(r.BitmapName[2], std::string("b.bmp"));
        QCOMPARE(w->txtSimValue->text(), QStringLiteral("2"));
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("4"));
        closeDialog(w);
        QCOMPARE(d().PlacingWidgetKind, Kind::Image);
        // Stands in for the placing on the canvas: the pending placement is ended and the widget
        // marked as placed before it is edited.
        d().Editor.PlacingWidget = false;
        r.Placed = VbTrue;

        select(0);
        w = open<frmWid_Image>(Kind::Image, false);
        // On Edit the browser starts at the first frame, while after a pick it starts at the last.
        QCOMPARE(w->lblFrameNumber->text(), QStringLiteral("0"));
        QCOMPARE(w->txtImageCount->text(), QStringLiteral("3"));
        // A cancelled pick keeps the frames.
        whenPicking([](frmProjectBitmaps* p) {
            clickRow(p, 1);
            pickerButton(p, "cmdCancel");
        });
        w->cmdLoad->click();
        QCOMPARE(w->txtImageCount->text(), QStringLiteral("3"));
        // The new pick replaces the frames instead of adding to them: rows 1 and 2 give b, c and a
        // count of 2.
        whenPicking([](frmProjectBitmaps* p) {
            clickRow(p, 1);
            clickRow(p, 2, Qt::ControlModifier);
            pickerButton(p, "CmdClose");
        });
        w->cmdLoad->click();
        QCOMPARE(w->txtImageCount->text(), QStringLiteral("2"));
        QCOMPARE(w->lblFrameNumber->text(), QStringLiteral("1"));
        w->cmdEdit->click();
        QCOMPARE(r.Count, 2);
        QCOMPARE(r.BitmapName[0], std::string("b.bmp"));
        QCOMPARE(r.BitmapName[1], std::string("c.bmp"));
        QCOMPARE(r.BitmapName[2], std::string("b.bmp")); // beyond the frames: left as it was
        QCOMPARE(r.Width, 20);
        QCOMPARE(r.Height, 12);
        // The old value 2 no longer fits two frames and is cut to 1.
        QCOMPARE(r.Value, 1);
        // Frame 1 is c.bmp, drawn at its own 4 by 3 pixels and not stretched to the 20 by 12 of
        // the Image. With both end points included that is 0,0 to 3,2.
        QCOMPARE(boundsOf(d().Canvas, 0x333333), QStringLiteral("0,0-3,2")); // frame 1 on the canvas
    }

    // Editing an Image whose first frame's bitmap left the project is refused until it is picked again.
    void editWithTheFirstFrameGone() {
        QCOMPARE(addBitmap(d(), "a.bmp", 8, 6, 0x111111), 0);
        QCOMPARE(addBitmap(d(), "b.bmp", 20, 12, 0x222222), 1);
        WidgetRecord& r = placeWidget(d(), 0, Kind::Image, 5, 5, 8, 6);
        SetImageDefaults(r);
        r.Count = 2;
        r.Width = 8;
        r.Height = 6;
        r.BitmapName.set(0, "a.bmp");
        r.BitmapName.set(1, "b.bmp");
        QCOMPARE(RemoveProjectBitmap(d(), "a.bmp"), 0);
        select(r.Index);
        auto* w = open<frmWid_Image>(Kind::Image, false);
        QCOMPARE(w->core().work().BitmapSlot[0], -1);
        // Removing a.bmp moved b.bmp from index 1 to 0. The dialog finds frames by name, so it
        // gets the new index for b.bmp and -1 for the lost one.
        QCOMPARE(w->core().work().BitmapSlot[1], 0);
        // The new name serves as a marker: the record keeps Image_0 while Edit is refused and
        // takes Renamed once it is accepted.
        w->txtWidName->setText(QStringLiteral("Renamed"));
        w->cmdEdit->click();
        QCOMPARE(ui_.messages(), QStringList{MissingImageBitmapsMessage});
        QCOMPARE(r.Name, std::string("Image_0"));
        whenPicking([](frmProjectBitmaps* p) {
            // Row 0 is now b.bmp, the one bitmap left. It becomes the only frame, so the count
            // drops to 1 and the width to its 20.
            clickRow(p, 0);
            pickerButton(p, "CmdClose");
        });
        w->cmdLoad->click();
        w->cmdEdit->click();
        QCOMPARE(ui_.messages().size(), 1);
        QCOMPARE(r.Name, std::string("Renamed"));
        QCOMPARE(r.Count, 1);
        QCOMPARE(r.Width, 20);
    }

    // Unlike the PictureBox, the Image also locks Get Bitmap when the form is full.
    void fullFormDisablesGetBitmap() {
        for (int i = 0; i < 64; ++i) ProjectFixture::addWidget(d(), 0, Kind::Button);
        auto* w = open<frmWid_Image>(Kind::Image, true);
        QCOMPARE(ui_.messages(), QStringList{MaxWidgetsMessage});
        QVERIFY(!w->cmdLoad->isEnabled());
    }

    // ---- the three kinds in a project file ----------------------------------------------------------

    void saveAndOpen() {
        QCOMPARE(addBitmap(d(), "a.bmp", 8, 6, 0x111111), 0);
        QCOMPARE(addBitmap(d(), "b.bmp", 20, 12, 0x222222), 1);
        WidgetRecord& shape = placeWidget(d(), 0, Kind::Shape, 100, 80, 30, 30);
        SetShapeDefaults(shape);
        shape.Width = shape.Height = 30;
        shape.Style = ShapeStyle::FilledCircle;
        shape.BorderStyle = 1;
        shape.DrawType = 1;
        shape.OffsetX = ShapeCornerSize;
        WidgetRecord& box = placeWidget(d(), 0, Kind::PictureBox, 10, 10, 24, 16);
        SetPictureBoxDefaults(box);
        box.Width = 24;
        box.Height = 16;
        box.BorderStyle = 2;
        // Matches the 3D border, and the box is b.bmp plus that inset on both sides: 20 + 4 = 24
        // by 12 + 4 = 16.
        box.OffsetX = box.OffsetY = 2;
        box.BackStyle = 1;
        box.BitmapName.set(0, "b.bmp");
        // The indexes are filled in by hand because no dialog has looked up the names here. They
        // must be right for the drawing and for the comparison after opening.
        box.BitmapSlot[0] = 1;
        box.SketchEvent = 1;
        WidgetRecord& image = placeWidget(d(), 0, Kind::Image, 200, 20, 8, 6);
        SetImageDefaults(image);
        image.Count = 2;
        image.Value = 1;
        image.ParamA = 7;
        image.Width = 8;
        image.Height = 6;
        image.BitmapName.set(0, "a.bmp");
        image.BitmapName.set(1, "b.bmp");
        image.BitmapSlot[0] = 0;
        image.BitmapSlot[1] = 1;
        DrawScreen(d(), d().Canvas, 0, 0);
        const QImage drawn = d().Canvas.image();
        // Copies of the records, since opening the project replaces the originals.
        const std::vector<WidgetRecord> before{shape, box, image};

        const QString path = dir_.path() + QStringLiteral("/kinds.pxp");
        QVERIFY(SaveProjectTo(d(), path, QStringLiteral("kinds")));
        // Added after saving, so it is not in the file. It must be gone after opening, which shows
        // that the project is replaced and not merged.
        WidgetRecord& other = placeWidget(d(), 0, Kind::Shape, 1, 1, 1, 1);
        other.Style = 6;
        const int otherSlot = other.Index; // opening replaces the table under the reference
        OpenProject(d(), path);
        QCOMPARE(d().ProjectStatus, 0);
        QVERIFY(!d().Widget(0, otherSlot).used());
        for (const WidgetRecord& w : before) QVERIFY(d().Widget(0, w.Index) == w);
        // Nothing is drawn here by the test, so OpenProject itself must have brought the canvas
        // back to the picture taken before saving.
        QCOMPARE(d().Canvas.image(), drawn);
    }
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_KindDialogs)
#include "tst_kinddialogs.moc"
