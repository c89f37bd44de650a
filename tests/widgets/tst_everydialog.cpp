// Rules that every widget kind's property dialog keeps, each checked over all the kinds it concerns: a
// box's length limit limits typing only, so a record taken in by Load and written back by Edit stays
// byte for byte as it was (texts with their line breaks included); Edit gives the object ID again
// where the kind's Add does; the bitmaps are taken by name when Add or Edit runs; a bitmap file
// deleted from res is drawn as a missing bitmap and its dialog opens without a message; the window
// has a fixed border and opens centred over its main window; captions and labels are the system's;
// Get Bitmap fills the bitmap entry chosen when the picker closes, stays usable on a full form only
// where the kind allows it, and changes nothing when the dialog went away while the picker was open.
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/ProjectRecordIo.h"
#include "platform/RecordIo.h"
#include "resources/Bitmap.h"
#include "widgets/bargraph/Wid_BarGraph.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/chart/Wid_Chart.h"
#include "widgets/common/frmDialogRegistry.h"
#include "widgets/common/frmWidgetDialog.h"
#include "widgets/image/Wid_Image.h"
#include "widgets/needle/Wid_Needle.h"
#include "widgets/numberbox/Wid_NumberBox.h"
#include "widgets/picturebox/Wid_PictureBox.h"
#include "widgets/shape/Wid_Shape.h"
#include "widgets/slider/Wid_Slider.h"
#include "widgets/textbox/Wid_TextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace WidgetFixtures;
using KindBitmaps::addBitmap;

namespace {

using RecordChange = std::function<void(WidgetRecord&)>;

// The value missingBitmapFile expects at three pixels of the drawn mark. It is compared as a whole
// Color, so even a slightly different shade fails the test.
constexpr Color MarkRed = 0x0000FF;

// Two records count as equal here when their saved forms are equal, because the bytes come from
// the writer of project records. A field that WriteWidgetRecord does not write is therefore not
// compared by the tests that use this.
QByteArray bytesOf(const WidgetRecord& r) {
    RecordWriter out;
    WriteWidgetRecord(out, r);
    return out.data();
}

QString kindText(int kind) {
    // The length is passed along with the pointer, so the name needs no terminating zero.
    const auto name = Kind::name(kind);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Every text the dialog shows beside its controls: labels, frames, buttons, check boxes and tabs.
QStringList textsOf(const QWidget* w) {
    // findChildren searches the whole tree below the dialog and does not ask whether a control is
    // visible, so texts on tab pages that are not in front are collected too.
    QStringList out;
    for (const QLabel* l : w->findChildren<QLabel*>()) out << l->text();
    for (const QGroupBox* g : w->findChildren<QGroupBox*>()) out << g->title();
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) out << b->text();
    // A tab's caption belongs to the tab widget and not to the page below it, so it has to be
    // asked for by index.
    for (const QTabWidget* t : w->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
    return out;
}

// Appended to the label list of each row in captionsAndLabels_data whose kind shows bitmap
// details, so a label changed here changes for all those rows at once.
const QStringList BitmapFactLabels{QStringLiteral("Bitmap Name"), QStringLiteral("Width"),
                                   QStringLiteral("Height"),      QStringLiteral("BackStyle"),
                                   QStringLiteral("TransColor"),  QStringLiteral("Bitmap ID"),
                                   QStringLiteral("Get Bitmap")};

// The bitmap message with which Add and Edit of a kind refuse a bitmap that is gone.
QString bitmapGoneMessage(int kind) {
    // The texts are compared whole, leading and trailing spaces included. A kind that is put into
    // BitmapKinds without a case here gets an empty text, and a list holding one empty text is not
    // equal to an empty message list, so its removal row fails instead of passing unnoticed.
    switch (kind) {
    case Kind::Button:
        return QStringLiteral(" Please, load the Button Pressed and NotPressed Bitmaps. ");
    case Kind::BarGraph:
        return QStringLiteral(" Please, Load the BarGraph Bitmaps. ");
    case Kind::NumberBox:
        return QStringLiteral(" Please, load NumberBox Bitmaps. ");
    case Kind::Slider:
        return QStringLiteral(" Please, Load the Slider Bitmaps. ");
    case Kind::Image:
        return QStringLiteral(" Please, load Image Bitmaps. ");
    case Kind::Needle:
        return QStringLiteral(" Please, Load Needle Background Bitmap. ");
    // This message names the file, so it holds only for tests that remove big.bmp. The messages of
    // the other kinds name no file.
    case Kind::PictureBox:
        return QStringLiteral("The BackGround Bitmap big.bmp is no longer in the project. Please, use \"Get "
                              "Bitmap\", or choose the Back Style \"0 - Solid Color\".");
    default:
        return {};
    }
}

// The kinds that the bitmap tests run over. A kind added here also needs its message in
// bitmapGoneMessage, its number of entries and its size in bitmapWidget, and the place of its
// bitmap in missingBitmapFile_data.
const std::vector<int> BitmapKinds{Kind::Button, Kind::BarGraph, Kind::NumberBox, Kind::PictureBox,
                                   Kind::Slider, Kind::Image,    Kind::Needle};

} // namespace

// Lets a RecordChange travel through a test table, since addColumn and QFETCH keep their values by
// metatype. The macro specializes a Qt template and so has to stand at global scope, outside the
// unnamed namespace above.
Q_DECLARE_METATYPE(RecordChange)

class tst_EveryDialog : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared before d_ and so destroyed after it: the Designer is handed the address of these
    // hooks in init and must not outlive them.
    ScriptedUiHooks ui_;
    // Replaced by init for every test. makeDesigner finishes before the assignment lets go of the
    // earlier Designer, so for a moment both exist.
    std::unique_ptr<Designer> d_;

    // Valid from init onwards; before that d_ is null.
    Designer& d() { return *d_; }

    // Goes through the kind's registered openDialog entry, as RegisterWidgetDialogs set it up in
    // init, and then looks the window up by its kind. For Edit, CurrentScreen and CurrentWidget
    // must already name the record. A helper that returns a value cannot use QVERIFY, so checking
    // the pointer is left to the tests.
    frmWidgetDialog* open(int kind, DialogMode mode, QWidget* parent = nullptr) {
        d().Kinds[kind].openDialog(d(), parent, mode);
        return OpenWidgetDialogOf(d(), kind);
    }

    // The guard turns null when the dialog is destroyed, so the check shows that close() and the
    // flushed deletes leave no dialog for a later open() to find. A failing QVERIFY returns from
    // this helper only; the calling test runs on, but is recorded as failed.
    void closeDialog(frmWidgetDialog* w) {
        QPointer<frmWidgetDialog> guard(w);
        w->close();
        flushDeletes();
        QVERIFY(!guard);
    }

    // A widget of the kind in slot 0 of the form, every field as the kind's dialog writes it for this
    // record on a 640 x 480 display: Load then Edit leaves it as it is. Bitmaps: cell.bmp (8 x 12).
    // A kind without a case takes its own defaults, which fits while its dialog's Edit writes them back
    // unchanged; one whose rules change such a record (a size held to its bitmaps or its style, a field
    // worked out from others) needs a case that sets those fields as the dialog writes them.
    WidgetRecord& writtenWidget(int kind, int form = 0) {
        // The tests read Widget(form, 0) and set CurrentWidget to 0, so the slot has to come out
        // as 0. That holds for the first widget of a form; a test that calls this twice on one
        // form must free the slot in between.
        const int slot = ProjectFixture::addWidget(d(), form, kind);
        WidgetRecord& w = d().Widget(form, slot);
        // Defaults come first and the cases below overwrite them, so a field that a case leaves
        // out keeps the kind's default. The entry is tested before the call because a kind may
        // have no defaults function.
        if (d().Kinds[kind].setDefaults) d().Kinds[kind].setDefaults(w);
        switch (kind) {
        case Kind::TextBox:
            w.OffsetX = w.OffsetY = 1;
            w.Width = 128;
            w.Height = 32;
            w.Text = "Hello";
            break;
        case Kind::Button:
            w.Style = ButtonStyle::Standard;
            w.OffsetX = w.OffsetY = 3;
            w.Width = 100;
            w.Height = 30;
            w.Text = "OK";
            break;
        // In this style the size follows from the other fields: the margin of 1 on both sides plus
        // one pixel for each of the 100 segments gives a width of 102, and the margins plus ParamB
        // give a height of 2 + 5 = 7. Changing Range or ParamB alone would make Edit write another
        // size.
        case Kind::BarGraph:
            w.Style = BarGraphStyle::Standard;
            w.OffsetX = w.OffsetY = 1;
            w.Range = 100;
            w.ParamB = 5;
            w.Width = 2 + 100;
            w.Height = 2 + 5;
            w.Value = 10;
            w.ParamA = 0;
            w.PreviousState = 0;
            break;
        case Kind::NumberBox:
            // Each symbol entry gets both the name and the slot of cell.bmp. The two have to
            // agree, or Edit, which finds bitmaps by name, would write back a different slot.
            for (int i = 0; i < NumberBoxSymbol::Count; ++i) {
                w.BitmapName.set(i, "cell.bmp");
                w.BitmapSlot[static_cast<std::size_t>(i)] =
                    static_cast<std::int16_t>(FindBitmapSlot(d(), "cell.bmp"));
            }
            // A Count of 7 goes with eight cells, one more than the count: 8 cells of 8 pixels
            // give a width of 64, and the height is that of one cell, 12.
            w.Count = 7;
            w.Width = 8 * 8;
            w.Height = 12;
            w.Value = 5;
            break;
        case Kind::PictureBox:
            w.OffsetX = w.OffsetY = 0;
            w.Width = w.Height = 128;
            break;
        // The margin of 1 on both sides is the 2 in each sum, which makes the slider 2 + 100 + 32
        // = 134 wide and 2 + 16 = 18 high.
        case Kind::Slider:
            w.Style = SliderStyle::Standard;
            w.OffsetX = w.OffsetY = 1;
            w.Width = 2 + 100 + 32;
            w.Height = 2 + 16;
            break;
        case Kind::Shape:
            w.Style = ShapeStyle::Rectangle;
            w.Width = 40;
            w.Height = 20;
            // For a shape this field holds the corner size and not a margin as in the kinds above.
            w.OffsetX = ShapeCornerSize;
            break;
        case Kind::Image:
            w.BitmapName.set(0, "cell.bmp");
            w.BitmapSlot[0] = static_cast<std::int16_t>(FindBitmapSlot(d(), "cell.bmp"));
            // One frame, so one bitmap entry is enough, and the widget has exactly the 8 x 12 size
            // of that bitmap.
            w.Count = 1;
            w.Width = 8;
            w.Height = 12;
            break;
        case Kind::Needle:
            w.Width = w.Height = 80;
            break;
        // The size follows from the two ranges and the margin of 1 on both sides: 2 + 200 = 202
        // wide and 2 + 100 = 102 high.
        case Kind::Chart:
            w.OffsetX = w.OffsetY = 1;
            w.Range = 200;
            w.RangeB = 100;
            w.Width = 202;
            w.Height = 102;
            w.Value = 0;
            break;
        default:
            break;
        }
        // The reference leads into the Designer's own record, so a change a test makes through it
        // is what the dialog loads afterwards.
        return w;
    }

    // A widget of a bitmap kind at (100, 100) whose size comes from big.bmp (40 x 20), as its dialog
    // writes it: the bitmap's size (the BarGraph's one cell within its margins, 41 x 21).
    WidgetRecord& bitmapWidget(int kind) {
        // Needs addBigAndSmall to have run, since the entries below look up big.bmp. As in
        // writtenWidget, the tests expect the widget in slot 0.
        const int slot = ProjectFixture::addWidget(d(), 0, kind, {}, 100, 100);
        WidgetRecord& w = d().Widget(0, slot);
        if (d().Kinds[kind].setDefaults) d().Kinds[kind].setDefaults(w);
        // The number of bitmap entries a kind uses. Image, Needle and PictureBox fall to the last
        // branch and get a single one.
        const int entries = kind == Kind::Button      ? ButtonBitmap::Count
                            : kind == Kind::BarGraph  ? BarGraphBitmap::Count
                            : kind == Kind::NumberBox ? NumberBoxSymbol::Count
                            : kind == Kind::Slider    ? SliderBitmap::Count
                                                      : 1;
        // Every entry names the same bitmap, so removing big.bmp takes away the whole set, and the
        // size worked out from it is the same whichever entry a dialog measures.
        for (int i = 0; i < entries; ++i) {
            w.BitmapName.set(i, "big.bmp");
            w.BitmapSlot[static_cast<std::size_t>(i)] =
                static_cast<std::int16_t>(FindBitmapSlot(d(), "big.bmp"));
        }
        w.Width = 40;
        w.Height = 20;
        switch (kind) {
        case Kind::Button:
            w.OffsetX = w.OffsetY = 0;
            break;
        // One segment without spacing: the cell and the margins of 1, less one pixel, give 40 + 2
        // - 1 = 41 by 20 + 2 - 1 = 21. These are the numbers bitmapChangedWhileOpen_data expects
        // for this kind.
        case Kind::BarGraph:
            w.Range = 1;
            w.ParamB = 0;
            w.OffsetX = w.OffsetY = 1;
            w.Width = 40 + 2 - 1;
            w.Height = 20 + 2 - 1;
            w.ParamA = 0;
            w.PreviousState = 0;
            break;
        case Kind::PictureBox:
            w.BackStyle = PictureBoxBackStyle::Bitmap;
            w.OffsetX = w.OffsetY = 0;
            break;
        // These offsets are unlike each other and not zero, so an Edit that swapped or dropped
        // them would show in the byte comparison. The same goes for the needle's 5 and 6.
        case Kind::Slider:
            w.OffsetX = 3;
            w.OffsetY = 2;
            break;
        case Kind::Image:
            w.Count = 1;
            break;
        case Kind::Needle:
            w.Style = NeedleStyle::AnalogGauge;
            w.OffsetX = 5;
            w.OffsetY = 6;
            break;
        default:
            break;
        }
        // Set after setDefaults, which had the whole record in its hands. missingBitmapFile reads
        // canvas pixels counted from (100, 100), so the position must be exactly this.
        w.Left = w.Top = 100;
        return w;
    }

    // Opens widget (form, 0) for editing and clicks Edit.
    void loadThenEdit(int kind, int form = 0) {
        // Both indexes must be set before the dialog opens, because in Edit mode they tell it
        // which record to load.
        d().CurrentScreen = static_cast<std::int16_t>(form);
        d().CurrentWidget = 0;
        frmWidgetDialog* w = open(kind, DialogMode::Edit);
        QVERIFY(w);
        // A click on a disabled button does nothing. Without this check the record would stay
        // untouched, and the tests that expect an unchanged record would pass although Edit never
        // ran.
        QVERIFY(w->cmdEdit->isEnabled());
        w->cmdEdit->click();
        closeDialog(w);
    }

    void addBigAndSmall() {
        // The slots follow cell.bmp, which init puts in slot 0. The order matters: removing
        // first.bmp moves big.bmp from slot 2 to 1 and small.bmp from 3 to 2. A dialog still going
        // by the old slot 2 would then take the 10 x 12 small.bmp, which the size checks tell
        // apart from 40 x 20.
        QCOMPARE(addBitmap(d(), "first.bmp", 10, 12, 0x00AA00), 1);
        QCOMPARE(addBitmap(d(), "big.bmp", 40, 20, 0xAA0000), 2);
        QCOMPARE(addBitmap(d(), "small.bmp", 10, 12, 0x0000AA), 3);
    }

private slots:
    void init() {
        // Runs before each test function and before each of its data rows, so no messages, widgets
        // or bitmaps carry over from one row to the next.
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        SetupEditorFrame(d());
        // Has to come before the first open(), which calls the entries filled in here.
        RegisterWidgetDialogs(d().Kinds);
        // Slot 0 is fixed here because other tests count on from it: addBigAndSmall expects its
        // bitmaps in slots 1 to 3, and getBitmapFillsTheChosenEntry expects pick.bmp in slot 1.
        QCOMPARE(addBitmap(d(), "cell.bmp", 8, 12, 0x336699), 0);
    }

    void cleanup() {
        // Qt Test runs this after a failed test as well, so windows left open by a test that
        // stopped halfway are closed here, while their Designer still exists. The next init
        // replaces it.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        flushDeletes();
    }

    // ---- length limits ------------------------------------------------------------------------------

    // No box of any dialog cuts a text set from code.
    void boxesKeepTextSetFromCode() {
        // Forty digits are far more than the longest typing limit tested below, which is 8. A
        // limit set with QLineEdit's own maxLength would fail here, since that cuts texts given to
        // setText as well.
        const QString wide(40, QLatin1Char('7'));
        for (const int kind : Kind::Widgets) {
            frmWidgetDialog* w = open(kind, DialogMode::Add);
            QVERIFY(w);
            const QList<QLineEdit*> boxes = w->findChildren<QLineEdit*>();
            // A lower bound on the boxes found. Without it, a dialog in which findChildren found
            // nothing would pass the loop below untested.
            QVERIFY(boxes.size() >= 7);
            for (QLineEdit* box : boxes) {
                box->setText(wide);
                QVERIFY2(box->text() == wide,
                         qPrintable(kindText(kind) + QLatin1Char(' ') + box->objectName()));
            }
            // The pointer is null in the dialogs that have no text box of this sort, so it is
            // tested before use.
            if (w->txtWidText) {
                w->txtWidText->setStoredText(std::string(100, 'x'));
                QCOMPARE(w->txtWidText->storedText(), std::string(100, 'x'));
            }
            closeDialog(w);
        }
    }

    // What the user types stops at the box's limit.
    void typingStopsAtTheLimit_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("limit");
        // The box is given by its object name, which the test hands to findChild; renaming a
        // control in a dialog means changing its row here.
        const auto row = [](int kind, const char* box, int limit) {
            QTest::addRow("%s %s", qPrintable(kindText(kind)), box)
                << kind << QString::fromLatin1(box) << limit;
        };
        row(Kind::BarGraph, "txtSegCount", 3);
        row(Kind::BarGraph, "txtSegSpace", 3);
        row(Kind::BarGraph, "txtSimValue", 3);
        row(Kind::NumberBox, "txtSimValue", 8);
        row(Kind::Image, "txtSimValue", 3);
        row(Kind::Button, "txtLabelOffsetX", 2);
        row(Kind::Button, "txtLabelOffsetY", 2);
        row(Kind::PictureBox, "txtWidWidth", 3);
        row(Kind::PictureBox, "txtWidHeight", 3);
        for (const char* box : {"txtWidRange", "txtWidChange", "txtWidTickFreq", "txtWidThumbPosX",
                                "txtWidThumbPosY", "txtWidSimValue"})
            row(Kind::Slider, box, 3);
        for (const char* box : {"txtXmax", "txtYmax", "txtXscale"}) row(Kind::Chart, box, 3);
    }
    void typingStopsAtTheLimit() {
        QFETCH(int, kind);
        QFETCH(QString, box);
        QFETCH(int, limit);
        frmWidgetDialog* w = open(kind, DialogMode::Add);
        auto* edit = w->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        // Takes the second alignment entry first, so that the label offset boxes accept input. The
        // isEnabled check that follows confirms it, as keys sent to a disabled box would not
        // arrive.
        if (kind == Kind::Button)
            w->findChild<QComboBox*>(QStringLiteral("ComboLabelAlignment"))->setCurrentIndex(1);
        QVERIFY(edit->isEnabled());
        // The dialog may have filled the box already, and characters left in it would count
        // towards the limit.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("123456789"));
        // With a limit of 3 the box holds 123, with a limit of 8 it holds 12345678: the surplus
        // keys are dropped and nothing already typed is replaced.
        QCOMPARE(edit->text(), QStringLiteral("123456789").left(limit));
        // Shortening and typing again within the limit still works.
        QTest::keyClick(edit, Qt::Key_Backspace);
        // For a limit of 3 the text goes from 123 to 12 and then to 129, so a box that has reached
        // its limit does not stay locked.
        QTest::keyClicks(edit, QStringLiteral("9"));
        QCOMPARE(edit->text(), QStringLiteral("123456789").left(limit - 1) + QLatin1Char('9'));
        closeDialog(w);
    }

    // Load puts every value into its box whole, and Edit writes the record back byte for byte.
    void loadThenEditKeepsTheRecord_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<RecordChange>("change");
        // Each kind gets a plain row and one with a function byte of 1000. The plain row carries
        // an empty function, which the test recognizes and does not call.
        for (const int kind : Kind::Widgets) {
            QTest::addRow("%s as written", qPrintable(kindText(kind))) << kind << RecordChange{};
            // A function byte that the three-character box cannot hold.
            QTest::addRow("%s txtFunctionValue 1000", qPrintable(kindText(kind)))
                << kind << RecordChange([](WidgetRecord& w) { w.FunctionByte[0] = 1000; });
        }
        // Standard style: the bar is as long as the segment count, the width held at the display's.
        QTest::newRow("BarGraph txtSegCount 1000")
            << int(Kind::BarGraph) << RecordChange([](WidgetRecord& w) {
                   // By the sum in writtenWidget the bar would be 2 + 1000 = 1002 wide, more than
                   // the 640 of the display. The record therefore starts with the 639 the dialog
                   // writes; with any other width Edit would change it and the row would fail.
                   w.Range = 1000;
                   w.Width = 639;
               });
        QTest::newRow("BarGraph txtSimValue 1000")
            << int(Kind::BarGraph) << RecordChange([](WidgetRecord& w) {
                   // Range is raised together with Value, so that the value lies within the range
                   // and the four digits in the box are the one thing out of the ordinary.
                   w.Range = 1000;
                   w.Value = 1000;
                   w.Width = 639;
               });
        QTest::newRow("Slider txtWidRange 1000") << int(Kind::Slider) << RecordChange([](WidgetRecord& w) {
            // The slider's sum would give 2 + 1000 + 32 = 1034, so here too the width is the 639
            // that Edit writes on this display.
            w.Range = 1000;
            w.Width = 639;
        });
        QTest::newRow("Slider txtWidSimValue 1000") << int(Kind::Slider) << RecordChange([](WidgetRecord& w) {
            w.Range = 1000;
            w.Value = 1000;
            w.Width = 639;
        });
        // Ten digits against a typing limit of 8. The row after it has eight digits and a minus
        // sign, nine characters, so the sign counts as well.
        QTest::newRow("NumberBox txtSimValue 1000000000")
            << int(Kind::NumberBox) << RecordChange([](WidgetRecord& w) { w.Value = 1000000000; });
        QTest::newRow("NumberBox txtSimValue -99999999")
            << int(Kind::NumberBox) << RecordChange([](WidgetRecord& w) { w.Value = -99999999; });
        // Three digits in a box that takes two when typing. Alignment is set to 1, the same choice
        // that typingStopsAtTheLimit makes before it uses these boxes.
        QTest::newRow("Button txtLabelOffsetX 150") << int(Kind::Button) << RecordChange([](WidgetRecord& w) {
            w.Alignment = 1;
            w.ParamX = 150;
        });
        QTest::newRow("Button txtLabelOffsetY 200") << int(Kind::Button) << RecordChange([](WidgetRecord& w) {
            w.Alignment = 1;
            w.ParamY = 200;
        });
        for (const int kind : {int(Kind::TextBox), int(Kind::Button)}) {
            QTest::addRow("%s txtWidText of 70 characters", qPrintable(kindText(kind)))
                << kind << RecordChange([](WidgetRecord& w) { w.Text = std::string(70, 'w'); });
            // Holds a lone CR, a lone LF, a CR LF pair and a CR at the very end. The text box
            // shows each of them as the same line break, so the kind of each one has to be
            // remembered apart from the visible text.
            QTest::addRow("%s txtWidText with a lone CR and a lone LF", qPrintable(kindText(kind)))
                << kind << RecordChange([](WidgetRecord& w) { w.Text = "AB\rCD\nEF\r\nG\r"; });
            QTest::addRow("%s txtWidText of 66 bytes with every line break", qPrintable(kindText(kind)))
                << kind << RecordChange([](WidgetRecord& w) {
                       // The bytes add up to 20 + 1 + 20 + 1 + 20 + 2 + 2 = 66. Those above 0x7F
                       // have to survive the way into the box's Unicode text and back, next to
                       // each sort of line break.
                       w.Text = std::string(20, 'a') + "\r" + std::string(20, '\x80') + "\n" +
                                std::string(20, 'c') + "\r\n" + "\x81\x9D";
                   });
        }
    }
    void loadThenEditKeepsTheRecord() {
        QFETCH(int, kind);
        QFETCH(RecordChange, change);
        WidgetRecord& w = writtenWidget(kind);
        if (change) change(w);
        // Taken before the dialog opens, so a change made by loading alone would be noticed as
        // well as one made by Edit.
        const QByteArray before = bytesOf(w);
        loadThenEdit(kind);
        // An Edit that was refused leaves the record as it was and would look like success in the
        // byte comparison; the empty message list rules that out.
        QCOMPARE(ui_.messages(), QStringList());
        const QByteArray after = bytesOf(d().Widget(0, 0));
        // Looks for the first byte that differs. When one form is merely longer, the search stops
        // at the end of the shorter one, and that length is reported.
        if (after != before) {
            qsizetype at = 0;
            while (at < before.size() && at < after.size() && before[at] == after[at]) ++at;
            QFAIL(qPrintable(QStringLiteral("the record changed at byte %1 of its saved form: when the "
                                            "kind's dialog rightly writes it so, set the widget up as "
                                            "the dialog writes it in writtenWidget")
                                 .arg(at)));
        }
    }

    // Typing into a text that Load put in whole changes only what is typed: the other line breaks
    // stay as they are stored.
    void typingKeepsTheOtherLineBreaks() {
        for (const int kind : {int(Kind::TextBox), int(Kind::Button)}) {
            WidgetRecord& r = writtenWidget(kind);
            r.Text = "A\rB\nC";
            d().CurrentScreen = 0;
            d().CurrentWidget = 0;
            frmWidgetDialog* w = open(kind, DialogMode::Edit);
            // In the box's plain text the CR and the LF both appear as a newline, so the
            // difference can be seen in storedText only.
            QCOMPARE(w->txtWidText->toPlainText(), QStringLiteral("A\nB\nC"));
            w->txtWidText->setFocus();
            w->txtWidText->moveCursor(QTextCursor::End);
            // A line break typed by the user is stored as CR LF, while the lone CR and lone LF
            // before it stay single bytes: A CR B LF C becomes A CR B LF C CR LF D.
            QTest::keyClick(w->txtWidText, Qt::Key_Return);
            QTest::keyClicks(w->txtWidText, QStringLiteral("D"));
            QCOMPARE(w->txtWidText->storedText(), std::string("A\rB\nC\r\nD"));
            w->txtWidText->moveCursor(QTextCursor::Start);
            // Deletes the A in front of the first break. The breaks move one place forward in the
            // text, and each must keep its own kind.
            QTest::keyClick(w->txtWidText, Qt::Key_Delete);
            QCOMPARE(w->txtWidText->storedText(), std::string("\rB\nC\r\nD"));
            w->cmdEdit->click();
            QCOMPARE(d().Widget(0, 0).Text, std::string("\rB\nC\r\nD"));
            closeDialog(w);
            // An empty name frees slot 0, so the widget of the next kind lands there again. The
            // loop opens and reads slot 0 for both kinds.
            d().Widget(0, 0).Name.clear();
        }
    }

    // A text longer than the limit, put in by Load, takes no more typing but can be shortened.
    void aLongTextTakesNoMoreTyping() {
        WidgetRecord& r = writtenWidget(Kind::TextBox);
        r.Text = std::string(70, 'a');
        d().CurrentWidget = 0;
        frmWidgetDialog* w = open(Kind::TextBox, DialogMode::Edit);
        w->txtWidText->setFocus();
        w->txtWidText->moveCursor(QTextCursor::End);
        // The 70 characters are beyond the limit already, so neither key is taken; the text is not
        // cut back to the limit either.
        QTest::keyClicks(w->txtWidText, QStringLiteral("bc"));
        QCOMPARE(w->txtWidText->storedText(), std::string(70, 'a'));
        QTest::keyClick(w->txtWidText, Qt::Key_Backspace);
        QCOMPARE(w->txtWidText->storedText(), std::string(69, 'a'));
        // The label still reads 70 although 69 characters are left, so it is not a plain count of
        // what the box holds at the moment.
        QCOMPARE(w->lblNOC->text(), QStringLiteral("70"));
    }

    // ---- the object ID on Edit ----------------------------------------------------------------------

    void editGivesTheObjectId_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("layer");
        QTest::addColumn<bool>("rewritten");
        for (const int kind : Kind::Widgets) {
            // The kinds whose Edit gives the object ID again. For the others the test expects the
            // ID that was in the record to stay.
            const bool rewritten = kind == Kind::Button || kind == Kind::BarGraph ||
                                   kind == Kind::NumberBox || kind == Kind::PictureBox ||
                                   kind == Kind::Image || kind == Kind::Chart;
            for (const int layer : {0, 1, 2})
                QTest::addRow("%s on layer %d", qPrintable(kindText(kind)), layer)
                    << kind << layer << rewritten;
        }
    }
    void editGivesTheObjectId() {
        QFETCH(int, kind);
        QFETCH(int, layer);
        QFETCH(bool, rewritten);
        // Layer 0 uses the form that is already there; for the other layers a form is added first.
        const int form = layer == 0 ? 0 : ProjectFixture::addForm(d(), layer);
        QVERIFY(form >= 0);
        WidgetRecord& w = writtenWidget(kind, form);
        QCOMPARE(w.Index, 0);
        // Unlike each ID the test can expect from a rewrite (0, 64 and 128), so a dialog that
        // leaves the old one in place cannot pass by chance.
        w.ObjectID = 77; // not the slot's
        loadThenEdit(kind, form);
        QCOMPARE(ui_.messages(), QStringList());
        // For slot 0 the new ID is 64 times the layer: 0, 64 or 128.
        QCOMPARE(int(d().Widget(form, 0).ObjectID), rewritten ? 64 * layer : 77);
    }

    // ---- bitmaps taken by name at Add and Edit -------------------------------------------------------

    void bitmapChangedWhileOpen_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("removeOwn"); // the widget's own bitmap, or one listed before it
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (const int kind : BitmapKinds) {
            // The BarGraph counts its margins in, as worked out in bitmapWidget; the other kinds
            // are as large as big.bmp.
            const int width = kind == Kind::BarGraph ? 41 : 40, height = kind == Kind::BarGraph ? 21 : 20;
            QTest::addRow("%s: its bitmap removed", qPrintable(kindText(kind)))
                << kind << true << width << height;
            QTest::addRow("%s: an earlier bitmap removed", qPrintable(kindText(kind)))
                << kind << false << width << height;
        }
    }
    void bitmapChangedWhileOpen() {
        QFETCH(int, kind);
        QFETCH(bool, removeOwn);
        QFETCH(int, width);
        QFETCH(int, height);
        addBigAndSmall();
        bitmapWidget(kind);
        const QByteArray before = bytesOf(d().Widget(0, 0));
        d().CurrentWidget = 0;
        // The dialog has to be open before the bitmap goes, so that it holds slot numbers from the
        // earlier table when Edit is clicked.
        frmWidgetDialog* w = open(kind, DialogMode::Edit);
        // Project Bitmaps removes a bitmap while the dialog is open: the later ones move down a slot.
        QCOMPARE(RemoveProjectBitmap(d(), removeOwn ? "big.bmp" : "first.bmp"), 0);
        w->cmdEdit->click();
        const WidgetRecord& r = d().Widget(0, 0);
        if (removeOwn) {
            // Exactly one message is expected, also for the kinds with several entries that have
            // all lost their bitmap, and the record must be left byte for byte as it was.
            QCOMPARE(ui_.messages(), QStringList{bitmapGoneMessage(kind)});
            QCOMPARE(bytesOf(r), before);
        } else {
            QCOMPARE(ui_.messages(), QStringList());
            // The name is what identifies the bitmap. Its slot is looked up afresh and is now 1
            // instead of 2, and the size must still be that of big.bmp.
            QCOMPARE(r.BitmapName[0], std::string("big.bmp"));
            QCOMPARE(int(r.BitmapSlot[0]), FindBitmapSlot(d(), "big.bmp"));
            QCOMPARE(int(r.Width), width);
            QCOMPARE(int(r.Height), height);
        }
    }

    // Add takes the bitmaps by name as well: one removed after it was picked refuses the Add.
    void bitmapRemovedBeforeAdd() {
        addBigAndSmall();
        frmWidgetDialog* w = open(Kind::Slider, DialogMode::Add);
        // Writes straight into the dialog's working record, in place of picking each bitmap
        // through the picker. Slot 2 is where addBigAndSmall put big.bmp.
        WidgetRecord& work = w->core().work();
        for (int i = 0; i < SliderBitmap::Count; ++i) {
            work.BitmapName.set(i, "big.bmp");
            work.BitmapSlot[static_cast<std::size_t>(i)] = 2;
        }
        // After this, slot 2 holds small.bmp. A dialog that went by slot would find a bitmap there
        // and let the Add through; going by name shows that big.bmp is gone.
        QCOMPARE(RemoveProjectBitmap(d(), "big.bmp"), 0);
        w->cmdAdd->click();
        QCOMPARE(ui_.messages(), QStringList{bitmapGoneMessage(Kind::Slider)});
        QVERIFY(!d().Widget(0, 0).used());
    }

    // ---- Get Bitmap -----------------------------------------------------------------------------------

    void getBitmapFillsTheChosenEntry_data() {
        // The entry is used both as the index in the dialog's bitmap list and as the index in the
        // record's bitmap names, so the two must run in the same order.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("entry");
        QTest::addRow("Button: Disable") << int(Kind::Button) << 2;
        QTest::addRow("BarGraph: ON2") << int(Kind::BarGraph) << 2;
        QTest::addRow("NumberBox: Neg Sign") << int(Kind::NumberBox) << 13;
        QTest::addRow("Slider: Active Thumb") << int(Kind::Slider) << 2;
        QTest::addRow("Needle: BackGround") << int(Kind::Needle) << 0;
        QTest::addRow("PictureBox: BackGround") << int(Kind::PictureBox) << 0;
    }
    void getBitmapFillsTheChosenEntry() {
        QFETCH(int, kind);
        QFETCH(int, entry);
        QCOMPARE(addBitmap(d(), "pick.bmp", 30, 10, 0x445566), 1);
        frmWidgetDialog* w = open(kind, DialogMode::Add);
        QVERIFY(w->ComboWidBitmap);
        w->ComboWidBitmap->setCurrentIndex(entry);
        // The last argument is the row chosen in the picker, here that of pick.bmp; the later call
        // with -1 cancels.
        BitmapKindFixtures::pickThroughPicker(d(), w->cmdLoad, 1);
        const WidgetRecord& work = w->core().work();
        // For entry 2 this expects entries 0 and 1 to be empty with slot -1, and entry 2 to hold
        // pick.bmp with slot 1. A pick that landed in an earlier entry is caught here.
        for (int i = 0; i <= entry; ++i) {
            QCOMPARE(work.BitmapName[i], std::string(i == entry ? "pick.bmp" : ""));
            QCOMPARE(int(work.BitmapSlot[static_cast<std::size_t>(i)]), i == entry ? 1 : -1);
        }
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("pick.bmp"));
        QCOMPARE(w->lblBitmapWidth->text(), QStringLiteral("30"));

        // A cancelled picker keeps the bitmap.
        BitmapKindFixtures::pickThroughPicker(d(), w->cmdLoad, -1);
        QCOMPARE(work.BitmapName[entry], std::string("pick.bmp"));
        QCOMPARE(ui_.messages(), QStringList());
    }

    void getBitmapOnAFullForm_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("usable");
        // NumberBox and PictureBox are the kinds that keep Get Bitmap usable when no further
        // widget can be added.
        for (const int kind : BitmapKinds)
            QTest::addRow("%s", qPrintable(kindText(kind)))
                << kind << (kind == Kind::NumberBox || kind == Kind::PictureBox);
    }
    void getBitmapOnAFullForm() {
        QFETCH(int, kind);
        QFETCH(bool, usable);
        // Sixty-four shapes fill form 0, so that opening a dialog for Add reports the full form at
        // once, before anything is clicked.
        for (int i = 0; i < 64; ++i) ProjectFixture::addWidget(d(), 0, Kind::Shape);
        frmWidgetDialog* w = open(kind, DialogMode::Add);
        QCOMPARE(ui_.messages(),
                 QStringList{QStringLiteral("The maximum number of Widgets has been reached")});
        QCOMPARE(w->cmdLoad->isEnabled(), usable);
        QVERIFY(!w->cmdAdd->isEnabled());
    }

    // The dialog goes with its owner while the picker waits: the pick reaches no dialog and no record.
    void dialogGoneWhilePicking_data() {
        QTest::addColumn<int>("kind");
        for (const int kind : BitmapKinds) QTest::addRow("%s", qPrintable(kindText(kind))) << kind;
    }
    void dialogGoneWhilePicking() {
        QFETCH(int, kind);
        // On the heap, because the timer below deletes it while the picker is open; the dialog is
        // its child and is destroyed with it.
        auto* owner = new QWidget;
        owner->show();
        frmWidgetDialog* w = open(kind, DialogMode::Add, owner);
        QPointer<frmWidgetDialog> dialog(w);
        // Queued before the click, because cmdLoad's click does not return until the picker is
        // done. The timer fires inside the picker's own event loop and takes the dialog away from
        // under it.
        QTimer::singleShot(0, [this, owner] {
            delete owner;
            // The picker, when it outlived the dialog, picks the first bitmap.
            if (auto* picker = WindowRegistry::of(d()).find<frmProjectBitmaps>()) {
                picker->findChild<QListWidget*>(QStringLiteral("List"))->setCurrentRow(0);
                picker->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
            }
        });
        // The dialog may be destroyed by the time this returns, so from here on w must not be
        // used; the QPointer tells whether it is gone.
        w->cmdLoad->click();
        QVERIFY(!dialog);
        // Goes through the slots of the form, since a pick written through a stale pointer or
        // index could turn up in any of them.
        for (int i = 0; i < MaxWidgets; ++i) QVERIFY(!d().Widget(0, i).used());
    }

    // ---- bitmap files deleted from res ---------------------------------------------------------------

    void missingBitmapFile_data() {
        QTest::addColumn<int>("kind");
        // The BarGraph draws its cell inside the margin of 1, so its mark starts at (101, 101);
        // for the other kinds it starts at the widget's own corner.
        QTest::addColumn<QPoint>("at"); // where the bitmap, now the missing-bitmap mark, is drawn
        for (const int kind : BitmapKinds)
            QTest::addRow("%s", qPrintable(kindText(kind)))
                << kind << (kind == Kind::BarGraph ? QPoint(101, 101) : QPoint(100, 100));
    }
    void missingBitmapFile() {
        QFETCH(int, kind);
        QFETCH(QPoint, at);
        addBigAndSmall();
        bitmapWidget(kind);
        const QByteArray before = bytesOf(d().Widget(0, 0));
        // Removes the file alone. The project's bitmap table keeps its entry, so name and slot
        // still resolve, unlike in the tests that call RemoveProjectBitmap.
        QVERIFY(QFile::remove(d().ResFolder() + QStringLiteral("big.bmp")));

        DrawScreen(d(), d().Canvas, 0, 0);
        // Checks the mark's upper left corner, a point 32 pixels to the right on its top edge, and
        // its middle at (16, 16). For a mark at (100, 100) these are (100, 100), (132, 100) and
        // (116, 116).
        QCOMPARE(d().Canvas.point(at.x(), at.y()), MarkRed);
        QCOMPARE(d().Canvas.point(at.x() + 32, at.y()), MarkRed);
        QCOMPARE(d().Canvas.point(at.x() + 16, at.y() + 16), MarkRed); // where the diagonals cross

        // The dialog opens without a message and shows what the bitmap table knows of the bitmap.
        d().CurrentWidget = 0;
        frmWidgetDialog* w = open(kind, DialogMode::Edit);
        QCOMPARE(ui_.messages(), QStringList());
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("big.bmp"));
        QCOMPARE(w->lblBitmapWidth->text(), QStringLiteral("40"));
        w->cmdEdit->click();
        QCOMPARE(ui_.messages(), QStringList());
        // The width and height must still be those of the table, so an Edit without the file must
        // not shrink the widget or take over the size of the mark.
        QCOMPARE(bytesOf(d().Widget(0, 0)), before);
    }

    // ---- the window ---------------------------------------------------------------------------------

    void fixedBorderCentredOverTheMainWindow_data() {
        QTest::addColumn<int>("kind");
        for (const int kind : Kind::Widgets) QTest::addRow("%s", qPrintable(kindText(kind))) << kind;
    }
    void fixedBorderCentredOverTheMainWindow() {
        QFETCH(int, kind);
        QWidget main;
        main.setGeometry(60, 50, 500, 400);
        main.show();
        // The window's frame is settled once it is shown, and the expected position below is
        // worked out from frameGeometry.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        frmWidgetDialog* w = open(kind, DialogMode::Add, &main);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags.testFlag(Qt::Window));
        // With this flag the title bar has just the buttons that are asked for, which is why the
        // close button is checked for and the other two must be missing.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // Equal minimum and maximum sizes hold the size on every platform; the fixed-size flag
        // checked above affects Windows alone.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->size(), w->minimumSize());

        // Over the main window's centre, held on its screen.
        const QRect area = main.screen()->availableGeometry();
        QPoint expected = main.frameGeometry().center() - QPoint(w->width() / 2, w->height() / 2);
        // Leaving the frame aside, the main window's centre is at x = 309, so a dialog 700 wide
        // would start at 309 - 350 = -41 and is moved to the left edge of the area. The inner max
        // keeps the upper bound from falling below the lower one when the dialog is wider than the
        // screen, which std::clamp does not allow.
        expected.setX(
            std::clamp(expected.x(), area.left(), std::max(area.left(), area.right() - w->width())));
        expected.setY(
            std::clamp(expected.y(), area.top(), std::max(area.top(), area.bottom() - w->height())));
        QCOMPARE(w->pos(), expected);
        closeDialog(w);
    }

    // ---- captions and labels ------------------------------------------------------------------------

    void captionsAndLabels_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("labels");
        // The TextBox, Shape and Chart rows leave these out, as their dialogs are not expected to
        // show bitmap details.
        const QStringList facts = BitmapFactLabels;
        QTest::newRow("TextBox") << int(Kind::TextBox) << QStringLiteral("Object Properties [TextBox]")
                                 << QStringList{"Style",        "Alignment",  "Font",
                                                "Border",       "Back Color", "Fore Color",
                                                "Border Color", "NOL",        "NOC",
                                                "TW",           "TH",         "Insert Character",
                                                "Text",         "Special",    "TextBox Functions"};
        QTest::newRow("Button") << int(Kind::Button) << QStringLiteral("Object Properties [Button]")
                                << QStringList{"Style",
                                               "Type",
                                               "Font",
                                               "Alignment",
                                               "Label Offset X",
                                               "Label Offset Y",
                                               "Alpha Ratio",
                                               "Border",
                                               "Label Color",
                                               "Alpha Color",
                                               "Border Color",
                                               "Inactive Back Color",
                                               "Active Back Color",
                                               "Active Label Color",
                                               "Label",
                                               "NOL",
                                               "NOC",
                                               "TW",
                                               "TH",
                                               "Insert Character",
                                               "Button Bitmaps",
                                               "Toggle State",
                                               "Button Functions"} +
                                       facts;
        // Labels are matched character for character, so the space that ends "SimValue = " is part
        // of the expected text.
        QTest::newRow("BarGraph") << int(Kind::BarGraph) << QStringLiteral("Object Properties [BarGraph]")
                                  << QStringList{"Style",
                                                 "Type",
                                                 "Orientation",
                                                 "Border",
                                                 "Back Style",
                                                 "Back Color",
                                                 "Fore Color",
                                                 "Border Color",
                                                 "Segment Count (Max)",
                                                 "Segment Space",
                                                 "Line Style Width",
                                                 "Line Style Height",
                                                 "SimValue = ",
                                                 "BarGraph Bitmaps",
                                                 "BarGraph Functions"} +
                                         facts;
        QTest::newRow("NumberBox") << int(Kind::NumberBox) << QStringLiteral("Object Properties [NumberBox]")
                                   << QStringList{"Style",         "Input Type",         "Digit Count",
                                                  "Decimal Point", "Leading Zeros",      "SimValue = ",
                                                  "Digit Bitmaps", "NumberBox Functions"} +
                                          facts;
        QTest::newRow("Slider") << int(Kind::Slider) << QStringLiteral("Object Properties [Slider]")
                                << QStringList{"Style",          "Orientation", "Ticks",
                                               "Border",         "Range",       "Change",
                                               "Tick Freq",      "ThumbPosX",   "ThumbWidth",
                                               "ThumbPosY",      "ThumbHeight", "SimValue",
                                               "Back Color",     "Fore Color",  "Border Color",
                                               "Slider Bitmaps", "Move Thumb",  "Slider Functions"} +
                                       facts;
        QTest::newRow("PictureBox") << int(Kind::PictureBox)
                                    << QStringLiteral("Object Properties [PictureBox]")
                                    << QStringList{"Back Style", "Draw Type",    "Draw Width",
                                                   "Font",       "Border",       "Back Color",
                                                   "Fore Color", "Border Color", "BackGround Bitmap",
                                                   "Remove",     "Sketch",       "PictureBox Functions"} +
                                           facts;
        QTest::newRow("Shape") << int(Kind::Shape) << QStringLiteral("Object Properties [Shape]")
                               << QStringList{"Shape",      "Draw Type",    "Draw Width",     "Border",
                                              "Fore Color", "Border Color", "Shape Functions"};
        QTest::newRow("Image")
            << int(Kind::Image) << QStringLiteral("Object Properties [Image]")
            << QStringList{"Style",        "Move", "Speed", "FrameCount", "SimValue (Frame #)",
                           "Frame Bitmap", "<",    ">",     "Special",    "Image Functions"} +
                   facts;
        QTest::newRow("Needle") << int(Kind::Needle) << QStringLiteral("Object Properties [Needle]")
                                << QStringList{"Style",
                                               "Type",
                                               "Needle Draw Color",
                                               "Needle Clear Color",
                                               "Minimum Angle",
                                               "Maximum Angle",
                                               "NeedleLength",
                                               "NeedlelPosX",
                                               "NeedlelPosY",
                                               "Min",
                                               "Value",
                                               "Max",
                                               "BackGround Bitmap",
                                               "Needle Functions"} +
                                       facts;
        // The caption says Graph and not Chart, so captions cannot be built from the kind's name
        // and are written out in each row.
        QTest::newRow("Chart") << int(Kind::Chart) << QStringLiteral("Object Properties [Graph]")
                               << QStringList{"Style",        "Type",         "Traces",      "Grid",
                                              "Pen Width",    "Border",       "Xmax",        "Ymax",
                                              "Xscale",       "Yscale",       "Grid X",      "Grid Y",
                                              "Back Color",   "Border Color", "Grid Color",  "Trace0 Color",
                                              "Trace1 Color", "Trace2 Color", "Trace3 Color"};
    }
    void captionsAndLabels() {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QStringList, labels);
        // What every dialog has.
        labels << QStringList{"General",
                              "Events",
                              "Functions",
                              "Name",
                              "ID",
                              "Code",
                              "Top",
                              "Left",
                              "Width",
                              "Height",
                              "Touch Event",
                              "Enable Touch Event",
                              "Touch Zone Offset",
                              "Touch Event Functions",
                              "Sound",
                              "Buzzer Duration",
                              "msec",
                              "Notify Host",
                              "Function Byte #",
                              "Function Byte 0 =",
                              "Cancel",
                              "Edit",
                              "Add",
                              "Close"};
        frmWidgetDialog* w = open(kind, DialogMode::Add);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        // The check asks for presence alone: neither the order of the labels nor any further text
        // in the dialog makes it fail.
        const QStringList texts = textsOf(w);
        for (const QString& label : labels)
            QVERIFY2(texts.contains(label), qPrintable(QStringLiteral("no \"%1\"").arg(label)));
        closeDialog(w);
    }
};

// Supplies a main that creates the QApplication the dialogs need and runs the private slots,
// feeding each test from the slot of the same name that ends in _data. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_EveryDialog)
#include "tst_everydialog.moc"
