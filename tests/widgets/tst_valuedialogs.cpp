// The dialogs of the Slider, Needle and Chart: their controls and lists, the defaults of a new widget,
// Add with its refusals, what Add and Edit write, the boxes corrected by the validation, the Slider's
// bitmaps and the Needle's background picked through the picker, the Needle's scroll bar and dial,
// and the hand-off to the canvas after Close.
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/QtWindowRegistry.h"
#include "resources/Bitmap.h"
#include "resources/frmProjectBitmaps.h"
#include "widgets/chart/frmWid_Chart.h"
#include "widgets/common/frmDialogRegistry.h"
#include "widgets/needle/frmWid_Needle.h"
#include "widgets/slider/frmWid_Slider.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace WidgetFixtures;
using KindBitmaps::addBitmap;

namespace {

// The click goes to the viewport of the list, because that is the widget in which an item view
// receives its mouse events. The rectangle of the item is measured in the same viewport, so its
// centre can be used as it is.
void clickRow(frmProjectBitmaps* picker, int row) {
    auto* list = picker->findChild<QListWidget*>(QStringLiteral("List"));
    // The scrolling has to come first. visualItemRect() answers in viewport coordinates, so a row
    // outside the visible part would give a point that misses the viewport.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
}

} // namespace

// Drives the real dialogs the way a user does: a test opens one through the Kinds table, sets its
// boxes and lists, clicks a button, then compares the widget record, the boxes and the collected
// messages. Every test gets a new designer from init(). Edit tests call select() before open(),
// since the dialog loads the current widget. Bitmap tests call whenPicking() before they click
// cmdLoad. cleanup() closes the windows a test left open before the designer goes.
class tst_ValueDialogs : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Handed to the designer by address, so it must outlive d_. Members are destroyed in reverse
    // order, which holds as long as this one is declared first.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;
    // Carries a failure out of the timer callback of whenPicking() to cleanup(), where it can fail
    // the test. Empty means that no picking went wrong.
    QString pickFailure_;

    Designer& d() { return *d_; }

    // Opens the dialog through the entry of the kind and then asks the designer for the open one.
    // The cast gives null when no dialog is open or when it is of another class, so a wrong
    // registration shows as a null pointer.
    template <class Dialog> Dialog* open(int kind, bool add) {
        d().Kinds[kind].openDialog(d(), nullptr, add ? DialogMode::Add : DialogMode::Edit);
        return qobject_cast<Dialog*>(OpenWidgetDialogOf(d(), kind));
    }

    // The guard turns null when the dialog object is destroyed, so this checks that Close destroys
    // the dialog and does not merely hide it. The caller's pointer is dangling afterwards; a test
    // that goes on must call open() again.
    void closeDialog(frmWidgetDialog* w) {
        QPointer<frmWidgetDialog> guard(w);
        w->cmdClose->click();
        // The guard is tested after this call, because a widget released with deleteLater() still
        // exists until its deferred deletion is processed.
        flushDeletes();
        QVERIFY(!guard);
    }

    // Picks list row `row` in the picker once the dialog has opened it.
    void whenPicking(int row) {
        // A zero timer fires when an event loop next runs. The tests read the bitmap name straight
        // after cmdLoad->click(), so the callback has to run inside that click, while the picker
        // is open. It must therefore be armed before the click.
        QTimer::singleShot(0, [this, row] {
            auto* picker = WindowRegistry::of(d()).find<frmProjectBitmaps>();
            if (!picker || !picker->pickMode()) {
                // QVERIFY here would leave the lambda and not the test, so the text is kept and
                // cleanup() reports it.
                pickFailure_ = QStringLiteral("no picker open");
                return;
            }
            // The row is chosen first and CmdClose then ends the picking with it; in the other
            // order there would be no choice to take over.
            clickRow(picker, row);
            pickerButton(picker, "CmdClose");
        });
    }

    // Edit loads the widget that these two fields point at, so they are set before the dialog is
    // opened. The form is fixed at 0, where the edit tests of this class place their widgets.
    void select(int slot) {
        d().CurrentScreen = 0;
        d().CurrentWidget = static_cast<std::int16_t>(slot);
    }

    // Messages add up from init() to the end of the test. After one refusal a later success still
    // shows that one message, and the tests count on it.
    QStringList messages() const { return ui_.messages(); }

private slots:
    // The designer is new for each test, so its frame and its dialogs have to be set up again each
    // time. The messages and the picker failure are cleared too, because those members live on
    // from one test to the next.
    void init() {
        ui_.clear();
        pickFailure_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        SetupEditorFrame(d());
        RegisterWidgetDialogs(d().Kinds);
    }

    // Runs after each test, also after one that failed halfway, so it closes whatever is still
    // open. The dialogs work on the designer, so they are closed and flushed before d_ is reset.
    // When the picker check fails it returns early, and init() replaces the designer instead.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        flushDeletes();
        QVERIFY2(pickFailure_.isEmpty(), qPrintable(pickFailure_));
        d_.reset();
    }

    // ---- Slider -----------------------------------------------------------------------------------

    void newSlider() {
        // The button takes slot 0 of the form, so the new slider gets slot 1. That is where the ID
        // 1 and the name Slider_1 below come from.
        ProjectFixture::addWidget(d(), 0, Kind::Button);
        auto* w = open<frmWid_Slider>(Kind::Slider, true);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frmWid_Slider"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Object Properties [Slider]"));
        QCOMPARE(w->lblWidCode->text(), QStringLiteral("5"));
        QCOMPARE(w->lblWidID->text(), QStringLiteral("1"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("Slider_1"));
        QCOMPARE(itemsOf(w->ComboWidStyle), (QStringList{"0 - Graphical", "1 - Standard"}));
        QCOMPARE(itemsOf(w->ComboWidOrientation), (QStringList{"0 - Horizontal", "1 - Vertical"}));
        QCOMPARE(itemsOf(w->ComboWidTickStyle), (QStringList{"0 - No", "1 - Yes"}));
        QCOMPARE(itemsOf(w->ComboBorderStyle), (QStringList{"0 - None", "1 - Flat", "2 - 3D"}));
        // The comparison is exact, including the blank after "Inactive Thumb".
        QCOMPARE(itemsOf(w->ComboWidBitmap),
                 (QStringList{"0 - Track", "1 - Inactive Thumb ", "2 - Active Thumb"}));
        QCOMPARE(itemsOf(w->ComboNotifyHostEvent),
                 (QStringList{"0 - None", "1 - OnRelease", "2 - OnChange"}));
        // The list for the Slider's own event is looked up by its object name, which
        // OwnEventListOf() supplies for the kinds that have one.
        auto* move = w->findChild<QComboBox*>(QStringLiteral("ComboMoveEvent"));
        QVERIFY(move);
        QCOMPARE(itemsOf(move), (QStringList{"0 - No", "1 - Yes"}));
        QCOMPARE(itemsOf(w->List), (QStringList{"0 - None", "1 - Link To PWMx"}));
        QCOMPARE(w->SSTab1->widget(2)->findChild<QGroupBox*>()->title(), QStringLiteral("Slider Functions"));

        // Defaults: Graphical, horizontal, no ticks, no border, range 100, step 1, ticks every 10,
        // touch, OnRelease and Move Thumb on.
        QCOMPARE(w->ComboWidStyle->currentIndex(), 0);
        QCOMPARE(w->ComboWidOrientation->currentIndex(), 0);
        QCOMPARE(w->ComboWidTickStyle->currentIndex(), 0);
        QCOMPARE(w->ComboBorderStyle->currentIndex(), 0);
        QCOMPARE(w->ComboWidBitmap->currentIndex(), 0);
        QCOMPARE(w->txtWidRange->text(), QStringLiteral("100"));
        QCOMPARE(w->txtWidChange->text(), QStringLiteral("1"));
        QCOMPARE(w->txtWidTickFreq->text(), QStringLiteral("10"));
        QCOMPARE(w->txtWidThumbPosX->text(), QStringLiteral("0"));
        QCOMPARE(w->txtWidThumbPosY->text(), QStringLiteral("0"));
        QCOMPARE(w->txtWidSimValue->text(), QStringLiteral("0"));
        QCOMPARE(w->txtBeepDuration->text(), QStringLiteral("100"));
        QVERIFY(w->chkTouchScreen->isChecked());
        // Index 1 is OnRelease here. Other kinds give the same index another meaning, so the
        // number is tied to the list checked above.
        QCOMPARE(w->ComboNotifyHostEvent->currentIndex(), 1);
        QCOMPARE(move->currentIndex(), 1);
        for (QLineEdit* box : {w->txtWidTop, w->txtWidLeft, w->txtWidWidth, w->txtWidHeight})
            QVERIFY(!box->isEnabled());
        QVERIFY(w->lblBitmapName->text().isEmpty());

        // Added at once it has no bitmaps: refused, nothing written.
        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList{" Please, Load the Slider Bitmaps. "});
        // Slot 1 is the one the dialog announced in its ID label. It must stay free after the
        // refusal.
        QVERIFY(!d().Widget(0, 1).used());
        // A refused Add leaves the button enabled, so the user can load the bitmaps and click
        // again. After a successful Add it is disabled.
        QVERIFY(w->cmdAdd->isEnabled());
    }

    // A Standard slider: its size, insets and thumb from the boxes; Close hands it to the canvas.
    void addStandardSlider() {
        auto* w = open<frmWid_Slider>(Kind::Slider, true);
        w->ComboWidStyle->setCurrentIndex(1);
        w->ComboBorderStyle->setCurrentIndex(2);
        w->ComboWidTickStyle->setCurrentIndex(1);
        w->txtWidThumbPosX->setText(QStringLiteral("10"));
        w->txtWidThumbPosY->setText(QStringLiteral("2"));
        // Both this step and the value in the next line lie outside what a range of 100 allows.
        // They are there to be corrected by Add without a message.
        w->txtWidChange->setText(QStringLiteral("80"));
        w->txtWidSimValue->setText(QStringLiteral("500"));
        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList());
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.Name, std::string("Slider_0"));
        QCOMPARE(r.KindName, std::string("Slider"));
        QCOMPARE(int(r.Kind), Kind::Slider);
        // Worked through: the 3D border gives insets of 3, and the width 116 equals the range 100
        // plus the thumb width 10 plus 3 on both sides. The thumb height typed as 2 is raised to
        // 4, the step 80 is cut to 50 and the value 500 is cut to the range 100. Left, Top and
        // Placed are 0 because the canvas has not placed the widget yet.
        QCOMPARE((QList<int>{r.Style, r.BorderStyle, r.ParamC, r.OffsetX, r.OffsetY, r.ParamX, r.ParamY,
                             r.Width, r.Height, r.Range, r.ParamA, r.ParamB, int(r.Value), r.MoveEvent,
                             r.TouchZone, r.NotifyHostEvent, r.Left, r.Top, r.Placed}),
                 (QList<int>{1, 2, 1, 3, 3, 10, 4, 116, 18, 100, 50, 10, 100, 1, 1, 1, 0, 0, 0}));
        // The boxes show what was written.
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("116"));
        QCOMPARE(w->txtWidHeight->text(), QStringLiteral("18"));
        QCOMPARE(w->txtWidThumbPosY->text(), QStringLiteral("4"));
        QCOMPARE(w->txtWidChange->text(), QStringLiteral("50"));
        QCOMPARE(w->txtWidSimValue->text(), QStringLiteral("100"));
        // One dialog adds one widget: Add goes off once the record is written, and Cancel comes on
        // to take it back.
        QVERIFY(!w->cmdAdd->isEnabled());
        QVERIFY(w->cmdCancel->isEnabled());
        closeDialog(w);
        // The hand-off happens on closing. The editor learns from the slot and the kind which
        // widget the next step on the canvas has to place.
        QVERIFY(d().Editor.PlacingWidget);
        QCOMPARE(int(d().PlacingWidgetIndex), 0);
        QCOMPARE(int(d().PlacingWidgetKind), Kind::Slider);
    }

    // Graphical: Get Bitmap fills the position chosen in the bitmap list; the track gives the size and
    // the active thumb defaults to the inactive one.
    void addGraphicalSlider() {
        // addBitmap() returns the slot of the bitmap, and the rows of the picker follow the slots:
        // row 0 is track.bmp and row 1 is thumb.bmp.
        QCOMPARE(addBitmap(d(), "track.bmp", 200, 40, 0x00AA00), 0);
        QCOMPARE(addBitmap(d(), "thumb.bmp", 10, 40, 0xAA0000), 1);
        auto* w = open<frmWid_Slider>(Kind::Slider, true);
        whenPicking(0);
        w->cmdLoad->click();
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("track.bmp"));
        w->ComboWidBitmap->setCurrentIndex(1);
        // The label follows the position chosen in the list. The inactive thumb has not been
        // loaded yet, so the name of the track must vanish.
        QVERIFY(w->lblBitmapName->text().isEmpty());
        whenPicking(1);
        w->cmdLoad->click();
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("thumb.bmp"));
        QCOMPARE(w->lblBitmapWidth->text(), QStringLiteral("10"));
        // Going back shows the track again, so loading the thumb has not overwritten the other
        // position.
        w->ComboWidBitmap->setCurrentIndex(0);
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("track.bmp"));
        w->txtWidThumbPosX->setText(QStringLiteral("5"));
        w->txtWidThumbPosY->setText(QStringLiteral("3"));
        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList());
        const WidgetRecord& r = d().Widget(0, 0);
        // The size 200 x 40 is that of the track bitmap. In this style the two thumb boxes hold an
        // offset, so 5 and 3 land in OffsetX and OffsetY. ParamX and ParamY, 32 and 16, come
        // neither from the boxes nor from the 10 x 40 thumb bitmap.
        QCOMPARE((QList<int>{r.Width, r.Height, r.OffsetX, r.OffsetY, r.ParamX, r.ParamY}),
                 (QList<int>{200, 40, 5, 3, 32, 16}));
        QCOMPARE(r.BitmapName[0], std::string("track.bmp"));
        QCOMPARE(r.BitmapName[1], std::string("thumb.bmp"));
        QCOMPARE(r.BitmapName[2], std::string("thumb.bmp"));
        // Position 2 was not picked, yet it carries the name and the slot of position 1.
        QCOMPARE((QList<int>{r.BitmapSlot[0], r.BitmapSlot[1], r.BitmapSlot[2]}), (QList<int>{0, 1, 1}));
        QVERIFY(w->bitmapsReady());
    }

    // Loading shows the thumb size of a Standard slider and the thumb offset of a Graphical one, and
    // the bitmap position chosen when the dialog was last used.
    void editSlider() {
        QCOMPARE(addBitmap(d(), "track.bmp", 200, 40, 0x00AA00), 0);
        QCOMPARE(addBitmap(d(), "thumb.bmp", 10, 40, 0xAA0000), 1);
        WidgetRecord& standard = placeWidget(d(), 0, Kind::Slider, 5, 6, 50, 20);
        // The defaults go in first and the fields under test after them, so the defaults cannot
        // overwrite the test values. Both records are held by reference, so the later checks read
        // what Edit wrote.
        SetNewSliderDefaults(d(), standard);
        standard.Style = SliderStyle::Standard;
        standard.ParamX = 12;
        standard.ParamY = 14;
        // The offsets differ from the thumb size 12 x 14, so a dialog that loaded the wrong pair
        // of fields would show 1 and 1.
        standard.OffsetX = standard.OffsetY = 1;
        WidgetRecord& graphical = placeWidget(d(), 0, Kind::Slider, 5, 60, 200, 40);
        SetNewSliderDefaults(d(), graphical);
        graphical.OffsetX = 7;
        graphical.OffsetY = 8;
        graphical.ObjectID = 77;
        for (int i = 0; i < 3; ++i) {
            graphical.BitmapName.set(i, i == 0 ? "track.bmp" : "thumb.bmp");
            graphical.BitmapSlot[std::size_t(i)] = 99; // looked up again on loading
        }

        select(standard.Index);
        auto* w = open<frmWid_Slider>(Kind::Slider, false);
        QCOMPARE(w->txtWidThumbPosX->text(), QStringLiteral("12"));
        QCOMPARE(w->txtWidThumbPosY->text(), QStringLiteral("14"));
        // Changed and closed without Edit: the choice belongs to the dialog and not to the widget,
        // and the next dialog has to come up with it.
        w->ComboWidBitmap->setCurrentIndex(2);
        closeDialog(w);

        select(graphical.Index);
        w = open<frmWid_Slider>(Kind::Slider, false);
        QCOMPARE(w->lblWidID->text(), QStringLiteral("77"));
        QCOMPARE(w->txtWidThumbPosX->text(), QStringLiteral("7"));
        QCOMPARE(w->txtWidThumbPosY->text(), QStringLiteral("8"));
        QCOMPARE(w->ComboWidBitmap->currentIndex(), 2);
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("thumb.bmp"));
        QVERIFY(w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdAdd->isEnabled());
        w->txtWidName->setText(QStringLiteral("Volume"));
        w->cmdEdit->click();
        QCOMPARE(messages(), QStringList());
        QCOMPARE(graphical.Name, std::string("Volume"));
        // The slots 99 have been replaced by 0 and 1, found through the bitmap names. The object
        // ID and the position on the form are not touched by Edit.
        QCOMPARE((QList<int>{graphical.BitmapSlot[0], graphical.BitmapSlot[1], graphical.ObjectID,
                             graphical.Left, graphical.Top}),
                 (QList<int>{0, 1, 77, 5, 60}));

        // The track taken out of the project: Edit refuses until a track is picked again.
        QCOMPARE(RemoveProjectBitmap(d(), "track.bmp"), 0);
        // The bitmaps are looked up when a widget is loaded, so the dialog is closed and opened
        // again to notice that the track is gone.
        closeDialog(w);
        w = open<frmWid_Slider>(Kind::Slider, false);
        w->txtWidName->setText(QStringLiteral("Other"));
        w->cmdEdit->click();
        QCOMPARE(messages(), QStringList{" Please, Load the Slider Bitmaps. "});
        // A refused Edit writes nothing at all: the new name "Other" was valid and still did not
        // reach the record.
        QCOMPARE(graphical.Name, std::string("Volume"));
    }

    // With MaxWidgets widgets on the form there is no slot left. The dialog still opens, but the
    // message comes on opening and not on Add, and of the controls checked here only Close stays
    // usable.
    void sliderOnAFullForm() {
        for (int i = 0; i < MaxWidgets; ++i) ProjectFixture::addWidget(d(), 0, Kind::TextBox);
        auto* w = open<frmWid_Slider>(Kind::Slider, true);
        QCOMPARE(messages(), QStringList{"The maximum number of Widgets has been reached"});
        for (QWidget* c :
             std::initializer_list<QWidget*>{w->txtWidName, w->cmdAdd, w->cmdEdit, w->cmdCancel, w->cmdLoad})
            QVERIFY(!c->isEnabled());
        QVERIFY(w->cmdClose->isEnabled());
    }

    // ---- Needle -----------------------------------------------------------------------------------

    void newNeedle() {
        auto* w = open<frmWid_Needle>(Kind::Needle, true);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frmWid_Needle"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Object Properties [Needle]"));
        QCOMPARE(w->lblWidCode->text(), QStringLiteral("3"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("Needle_0"));
        QCOMPARE(itemsOf(w->ComboWidStyle), (QStringList{"0 - Needle Only", "1 - Analog Guage"}));
        QCOMPARE(itemsOf(w->ComboWidType), (QStringList{"0 - Normal Line", "1 - Thick Line"}));
        QCOMPARE(itemsOf(w->ComboWidBitmap), QStringList{"0 - BackGround"});
        QCOMPARE(itemsOf(w->ComboNotifyHostEvent), (QStringList{"0 - None", "1 - OnPress"}));
        QCOMPARE(itemsOf(w->List), (QStringList{"0 - None", "1 - Link To AINx"}));
        // This kind has no event of its own, so the pointer to that list is null. Code shared by
        // the dialogs must test it before use.
        QVERIFY(!w->ComboOwnEvent);
        // These are off under the default style Needle Only, where no background bitmap is needed.
        // Width and height are results: Add below writes the needle length 80 into both.
        for (QWidget* c : std::initializer_list<QWidget*>{w->txtWidWidth, w->txtWidHeight, w->ComboWidBitmap,
                                                          w->chkTouchScreen})
            QVERIFY(!c->isEnabled());
        QVERIFY(!w->chkTouchScreen->isChecked());
        QCOMPARE(w->txtWidMin->text(), QStringLiteral("45"));
        QCOMPARE(w->txtWidMax->text(), QStringLiteral("45"));
        QCOMPARE(w->txtNeedleLength->text(), QStringLiteral("80"));
        QCOMPARE(w->Slider->minimum(), 0);
        // The bar spans the full circle, while lblMax shows the usable scale: 360 less the two
        // angles of 45 is 270. The bar can therefore be moved beyond the scale, which scrollBar()
        // tests.
        QCOMPARE(w->Slider->maximum(), 360);
        QCOMPARE(w->lblMin->text(), QStringLiteral("0"));
        QCOMPARE(w->lblMax->text(), QStringLiteral("270"));
        QCOMPARE(w->lblWidValue->text(), QStringLiteral("0"));
        // The dial: the needle in red over the minimum mark.
        QCOMPARE(w->dial().point(64, 0), Color(0xFFFF00));
        // Red sits in the low byte of a Color, so 0x0000FF is red. Add stores the same red in
        // ForeColor as 255.
        QCOMPARE(w->dial().point(63, 65), Color(0x0000FF));
        QVERIFY(!w->PicD->pixmap().isNull());

        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList());
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.KindName, std::string("Needle"));
        // The angles go to Range and RangeB and the needle length to ParamA. Width and height are
        // both that length, 80. No message came, because Needle Only does not ask for a bitmap.
        QCOMPARE((QList<int>{r.Kind, r.Style, r.Type, r.RangeB, r.Range, r.ParamA, r.ParamC, r.Width,
                             r.Height, r.OffsetX, r.OffsetY, int(r.Value), r.TouchZone}),
                 (QList<int>{3, 0, 0, 45, 45, 80, 1, 80, 80, 0, 0, 0, 0}));
        QCOMPARE(r.ForeColor, 255.0f);
        closeDialog(w);
        QCOMPARE(int(d().PlacingWidgetKind), Kind::Needle);
    }

    // The scroll bar tries values within the scale; one beyond it snaps back to 0.
    void scrollBar() {
        auto* w = open<frmWid_Needle>(Kind::Needle, true);
        // 135 is the middle of the scale of 270, so the needle points straight up, which the dial
        // pixel below confirms.
        w->Slider->setValue(135);
        QCOMPARE(w->lblWidValue->text(), QStringLiteral("135"));
        QCOMPARE(int(w->core().work().Value), 135);
        QCOMPARE(w->dial().point(64, 10), Color(0x0000FF)); // straight up
        // 300 is allowed by the bar, whose maximum is 360, but lies beyond the scale of 270. The
        // value goes to 0 and is not held at 270.
        w->Slider->setValue(300);
        QCOMPARE(w->Slider->value(), 0);
        QCOMPARE(w->lblWidValue->text(), QStringLiteral("0"));
        QCOMPARE(int(w->core().work().Value), 0);

        // The scroll bar validates the boxes: both angles 180 leave a scale of 0.
        w->txtWidMin->setText(QStringLiteral("200"));
        w->txtWidMax->setText(QStringLiteral("180"));
        // A length below zero is replaced by 128, and the width box follows the corrected length.
        w->txtNeedleLength->setText(QStringLiteral("-5"));
        // Moving the bar makes the dialog read and correct the boxes. With a scale of 0 even the
        // value 1 is too large, so the bar returns to 0.
        w->Slider->setValue(1);
        QCOMPARE(w->Slider->value(), 0);
        QCOMPARE(w->txtWidMin->text(), QStringLiteral("180"));
        QCOMPARE(w->txtNeedleLength->text(), QStringLiteral("128"));
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("128"));
        QCOMPARE(w->lblMax->text(), QStringLiteral("0"));
    }

    // Angles narrowed after the value was chosen: Add keeps the value within the new scale.
    void valueFollowsTheScaleOnAdd() {
        auto* w = open<frmWid_Needle>(Kind::Needle, true);
        w->Slider->setValue(250);
        w->txtWidMin->setText(QStringLiteral("90"));
        w->txtWidMax->setText(QStringLiteral("90"));
        // 250 fitted the scale of 270. With both angles at 90 the scale is 360 - 90 - 90 = 180,
        // and Add holds the value at that limit, unlike the scroll bar, which falls back to 0.
        w->cmdAdd->click();
        QCOMPARE(int(d().Widget(0, 0).Value), 180);
        QCOMPARE(w->Slider->value(), 180);
        QCOMPARE(w->lblWidValue->text(), QStringLiteral("180"));
    }

    // The gauge style needs its background bitmap, which then gives the size.
    void analogGauge() {
        QCOMPARE(addBitmap(d(), "dial.bmp", 120, 100, 0x00AA00), 0);
        auto* w = open<frmWid_Needle>(Kind::Needle, true);
        w->ComboWidStyle->setCurrentIndex(1);
        w->txtControlOffsetX->setText(QStringLiteral("60"));
        w->txtControlOffsetY->setText(QStringLiteral("300"));
        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList{" Please, Load Needle Background Bitmap. "});
        QVERIFY(!d().Widget(0, 0).used());
        whenPicking(0);
        w->cmdLoad->click();
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("dial.bmp"));
        w->cmdAdd->click();
        // The single message is the earlier refusal, so the second Add went through without a new
        // one.
        QCOMPARE(messages().size(), 1);
        const WidgetRecord& r = d().Widget(0, 0);
        // The size comes from the 120 x 100 bitmap and not from the needle length. The offset 60
        // is kept and 300 is cut to 255.
        QCOMPARE((QList<int>{r.Style, r.Width, r.Height, r.OffsetX, r.OffsetY, r.BitmapSlot[0]}),
                 (QList<int>{1, 120, 100, 60, 255, 0}));
        QCOMPARE(r.BitmapName[0], std::string("dial.bmp"));
    }

    // Edit keeps the object ID and ParamC, and looks the background up again.
    void editNeedle() {
        QCOMPARE(addBitmap(d(), "dial.bmp", 120, 100, 0x00AA00), 0);
        WidgetRecord& r = placeWidget(d(), 0, Kind::Needle, 30, 40, 120, 100);
        SetNeedleDefaults(r);
        r.Style = NeedleStyle::AnalogGauge;
        r.BitmapName.set(0, "dial.bmp");
        // A slot number that no longer fits. The name decides, so loading has to bring it back to
        // 0, the slot in which dial.bmp really lies.
        r.BitmapSlot[0] = 17;
        // Add writes 1 into ParamC, so a 5 that survives shows that Edit leaves the field alone.
        r.ParamC = 5;
        r.ObjectID = 66;
        r.Value = 100;
        r.TouchZone = 0;
        select(r.Index);
        auto* w = open<frmWid_Needle>(Kind::Needle, false);
        QCOMPARE(w->Slider->value(), 100);
        QCOMPARE(w->lblWidValue->text(), QStringLiteral("100"));
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("dial.bmp"));
        w->ComboWidType->setCurrentIndex(1);
        w->cmdEdit->click();
        QCOMPARE(messages(), QStringList());
        QCOMPARE((QList<int>{r.Type, r.ParamC, r.ObjectID, r.BitmapSlot[0], r.Left, r.Top, r.Width}),
                 (QList<int>{1, 5, 66, 0, 30, 40, 120}));
    }

    // ---- Chart ------------------------------------------------------------------------------------

    void newChart() {
        // The plot size of a chart is limited by the display, so the display size is fixed before
        // the dialog opens.
        d().LcdWidth = 320;
        d().LcdHeight = 240;
        auto* w = open<frmWid_Chart>(Kind::Chart, true);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frmWid_Chart"));
        // The class and the object name say Chart, while the caption, the default name and the
        // stored kind name say Graph.
        QCOMPARE(w->windowTitle(), QStringLiteral("Object Properties [Graph]"));
        QCOMPARE(w->lblWidCode->text(), QStringLiteral("6"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("Graph_0"));
        QCOMPARE(itemsOf(w->ComboWidStyle), (QStringList{"0 - Line", "1 - Bar"}));
        QCOMPARE(itemsOf(w->ComboWidType), (QStringList{"0 - YT", "1 - XY"}));
        QCOMPARE(itemsOf(w->ComboWidTraces),
                 (QStringList{"0 - 1 Trace", "1 - 2 Traces", "2 - 3 Traces", "3 - 4 Traces"}));
        QCOMPARE(itemsOf(w->ComboGrid),
                 (QStringList{"0 - None", "1 - Xaxis Only", "2 - Yaxis Only", "3 - Both"}));
        QCOMPARE(itemsOf(w->ComboWidDrawWidth), (QStringList{"0 - Normal ", "1 - Thick"}));
        QCOMPARE(itemsOf(w->ComboBorderStyle), (QStringList{"0 - None", "1 - Flat", "2 - 3D"}));
        QCOMPARE(itemsOf(w->List), (QStringList{"0 - None", "1 - Link To AINx"}));
        for (QWidget* c : std::initializer_list<QWidget*>{w->txtWidWidth, w->txtWidHeight, w->txtYscale,
                                                          w->ComboWidStyle, w->ComboGrid, w->txtGx, w->txtGy,
                                                          w->ComboWidDrawWidth, w->CmdGridColor.button})
            QVERIFY(!c->isEnabled());
        QCOMPARE(w->txtXmax->text(), QStringLiteral("200"));
        QCOMPARE(w->txtYmax->text(), QStringLiteral("100"));
        QCOMPARE(w->txtXscale->text(), QStringLiteral("1"));
        QCOMPARE(w->txtGx->text(), QStringLiteral("10"));
        QCOMPARE(w->CmdGridColor.red->text(), QStringLiteral("0"));
        QCOMPARE(w->CmdGridColor.green->text(), QStringLiteral("255"));
        QCOMPARE(w->CmdGridColor.blue->text(), QStringLiteral("255"));
        QCOMPARE(w->cmdTrace3Color.red->text(), QStringLiteral("255"));
        QCOMPARE(w->cmdTrace3Color.blue->text(), QStringLiteral("0"));
        QVERIFY(!w->chkTouchScreen->isChecked());

        w->cmdAdd->click();
        QCOMPARE(messages(), QStringList());
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.KindName, std::string("Graph"));
        // The insets are 1, so 200 x 100 plot points make a widget of 202 x 102. Range holds the X
        // maximum and RangeB the Y maximum.
        QCOMPARE((QList<int>{r.Kind, r.Width, r.Height, r.OffsetX, r.OffsetY, r.Range, r.RangeB, r.Left,
                             r.Top, r.Placed, int(r.Value), r.ChartSpare}),
                 (QList<int>{6, 202, 102, 1, 1, 200, 100, 0, 0, 0, 0, 0}));
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("202"));
        // Closing after Add hands the chart to the canvas like every kind.
        closeDialog(w);
        QVERIFY(d().Editor.PlacingWidget);
        QCOMPARE(int(d().PlacingWidgetKind), Kind::Chart);
    }

    void chartSizeFollowsTheDisplay() {
        d().LcdWidth = 320;
        d().LcdHeight = 240;
        auto* w = open<frmWid_Chart>(Kind::Chart, true);
        w->ComboBorderStyle->setCurrentIndex(2);
        w->txtXmax->setText(QStringLiteral("999"));
        w->txtYmax->setText(QStringLiteral("abc"));
        w->txtXscale->setText(QStringLiteral("0"));
        w->cmdAdd->click();
        QCOMPARE(w->txtXmax->text(), QStringLiteral("314"));
        QCOMPARE(w->txtYmax->text(), QStringLiteral("100"));
        QCOMPARE(w->txtXscale->text(), QStringLiteral("1"));
        const WidgetRecord& r = d().Widget(0, 0);
        // The 3D border gives insets of 3, so a display 320 wide leaves 320 - 6 = 314 for X, and
        // 999 is cut to that. "abc" is no number and Y falls back to 100, which makes the height
        // 106. The scale 0 becomes 1.
        QCOMPARE((QList<int>{r.Width, r.Height, r.Range, r.OffsetX}), (QList<int>{320, 106, 314, 3}));
    }

    // A new chart starts with function bytes 0 even after the dialog edited a chart that had others;
    // a Window2 form gives the object ID slot + 128.
    void newChartAfterAnEdit() {
        WidgetRecord& old = placeWidget(d(), 0, Kind::Chart, 0, 0, 50, 50);
        SetChartDefaults(old);
        old.FunctionByte[3] = 9;
        old.FunctionCode = 1;
        select(old.Index);
        // Opening for Edit is enough to load the function bytes of the old chart into the dialog's
        // working values. Nothing is written before the dialog closes.
        closeDialog(open<frmWid_Chart>(Kind::Chart, false));

        const int form = ProjectFixture::addForm(d(), Layer::Window2);
        // Five shapes fill slots 0 to 4, so the chart gets slot 5 and, on a Window2 form, the ID 5
        // + 128 = 133.
        for (int i = 0; i < 5; ++i) ProjectFixture::addWidget(d(), form, Kind::Shape);
        d().CurrentScreen = static_cast<std::int16_t>(form);
        auto* w = open<frmWid_Chart>(Kind::Chart, true);
        QCOMPARE(w->lblWidID->text(), QStringLiteral("133"));
        w->cmdAdd->click();
        const WidgetRecord& r = d().Widget(form, 5);
        QCOMPARE(int(r.ObjectID), 133);
        QCOMPARE(r.FunctionByte[3], 0);
        QCOMPARE(r.FunctionCode, 0);
    }

    // A Bar chart loaded for editing keeps its size; the boxes are not rewritten.
    void barChartKeepsItsSize() {
        WidgetRecord& r = placeWidget(d(), 0, Kind::Chart, 10, 10, 77, 55);
        SetChartDefaults(r);
        r.Style = ChartStyle::Bar;
        // Width and height are set again after SetChartDefaults(), so the record holds 77 x 55
        // whatever the defaults put there.
        r.Width = 77;
        r.Height = 55;
        select(r.Index);
        auto* w = open<frmWid_Chart>(Kind::Chart, false);
        QCOMPARE(w->ComboWidStyle->currentIndex(), 1);
        w->txtXmax->setText(QStringLiteral("999"));
        w->cmdEdit->click();
        QCOMPARE(messages(), QStringList());
        // The typed 999 is stored as 640, yet the size is not worked out from it and the box goes
        // on showing 999. A Line chart would have been resized and its box corrected, as in
        // chartSizeFollowsTheDisplay().
        QCOMPARE((QList<int>{r.Width, r.Height, r.Range}), (QList<int>{77, 55, 640}));
        QCOMPARE(w->txtXmax->text(), QStringLiteral("999"));

        // Renaming to another widget's name is refused.
        ProjectFixture::addWidget(d(), 0, Kind::TextBox, "Taken");
        w->txtWidName->setText(QStringLiteral("Taken"));
        w->cmdEdit->click();
        QCOMPARE(messages(),
                 QStringList{" The Object name is already in the list. Please, select different name."});
        // The record keeps its name when the new one is refused, although the box shows "Taken".
        QCOMPARE(r.Name, std::string("Graph_0"));
    }

    // ---- registration -----------------------------------------------------------------------------

    void registered() {
        QVERIFY(d().Kinds[Kind::Slider].draw == DrawSliderWidget);
        QVERIFY(d().Kinds[Kind::Needle].draw == DrawNeedleWidget);
        QVERIFY(d().Kinds[Kind::Chart].draw == DrawChartWidget);
        // The contracts are compared by address: the table has to point at the shared object and
        // not at a copy of it.
        QVERIFY(d().Kinds[Kind::Slider].contract == &SliderContract);
        QVERIFY(d().Kinds[Kind::Needle].contract == &NeedleContract);
        QVERIFY(d().Kinds[Kind::Chart].contract == &ChartContract);
        for (int kind : {Kind::Slider, Kind::Needle, Kind::Chart}) QVERIFY(d().Kinds[kind].openDialog);
    }
};

// The dialogs are widgets, so a full QApplication is needed. The include of the moc output follows
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_ValueDialogs)
#include "tst_valuedialogs.moc"
