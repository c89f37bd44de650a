// The Image kind: the shown frame at the zoomed corner, the selection frame of the first frame's
// size, nothing at all when the first frame's bitmap left the project, the missing-bitmap mark for a
// lost later frame, the touch zone; its device tables; and the frame rules of its dialog (picking,
// the browser, validation, what Add and Edit write).
#include "WidgetFixtures.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetTables.h"
#include "widgets/image/Wid_Image.h"

#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;
using KindBitmaps::addBitmap;

namespace {

// The two frames differ in colour so that a drawn pixel tells which bitmap it came from.
constexpr Color First = 0x332211;
constexpr Color Second = 0x665544;
constexpr Color Red = 0x0000FF; // the missing-bitmap mark

// Reads the first `count` names whatever w.Count says, so a test can also look at entries above
// the frame count, as writtenFields does with five names and a count of two.
QStringList frameNames(const WidgetRecord& w, int count) {
    QStringList out;
    for (int i = 0; i < count; ++i) out << QString::fromStdString(w.BitmapName[i]);
    return out;
}

} // namespace

// Each test function and each data row starts from the fresh designer that init() builds, so
// changes to records, zoom or bitmaps do not leak into the next one. Most tests place an Image
// with image(), alter the record through the returned reference, then draw it or pass it to the
// function under test.
class tst_Image : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Members are destroyed in reverse order, so the designer goes before the hooks whose address
    // it was given and before the directory it was made in. Keep d_ the last of the three.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    // Valid only once init() has run; before that d_ is null.
    Designer& d() { return *d_; }

    // An Image of two frames: a.bmp (8 x 6) and b.bmp (20 x 12), showing frame `value`.
    WidgetRecord& image(int left, int top, int value) {
        // The placed size equals that of a.bmp, so the frame, the selection frame and the touch
        // zone all start from the same 8 x 6 rectangle. `value` is stored unchecked, which lets a
        // test ask for a frame outside 0..1.
        WidgetRecord& w = placeWidget(d(), 0, Kind::Image, left, top, 8, 6);
        // Off by default, so a draw in mode 1 shows something only when the test itself turns the
        // zone on.
        w.TouchZone = 0;
        w.Count = 2;
        w.Value = value;
        w.BitmapName.set(0, "a.bmp");
        w.BitmapName.set(1, "b.bmp");
        return w;
    }

    // Paints on a fresh canvas filled with one colour, so each pixel that is not Canvas was drawn
    // by this call. Only the index of `w` is passed on: the drawing reads the record held by the
    // designer, so `w` must be the reference from image() and not a copy.
    Surface draw(const WidgetRecord& w, int mode = 0) {
        Surface canvas(200, 150, Canvas);
        DrawImageWidget(d(), canvas, 0, w.Index, Kind::Image, mode);
        return canvas;
    }

private slots:
    // Runs before each test function and each data row. The order of the two bitmaps matters:
    // a.bmp must land in slot 0 and b.bmp in slot 1, because the picking and validation tests use
    // these numbers directly.
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        d().LcdWidth = 480;
        d().LcdHeight = 272;
        QCOMPARE(addBitmap(d(), "a.bmp", 8, 6, First), 0);
        QCOMPARE(addBitmap(d(), "b.bmp", 20, 12, Second), 1);
    }

    // ---- drawing ----------------------------------------------------------------------------------

    // The frame is drawn 1:1 at the zoomed corner; the selection frame always has the first frame's
    // size, zoomed, and a larger frame reaches beyond it.
    void shownFrame_data() {
        // The column names here must match those fetched in shownFrame(), since QFETCH looks them
        // up by name.
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("value");
        QTest::addColumn<Color>("colour");
        QTest::addColumn<QString>("bounds");
        QTest::addColumn<QString>("selection");
        // Bounds are inclusive: a frame 8 wide at 10 ends at 10 + 8 - 1 = 17. The selection frame
        // runs to corner plus size, 10 + 8 = 18 and 20 + 6 = 26, one pixel past the bitmap on the
        // right and at the bottom.
        QTest::newRow("first") << 1 << 0 << First << "10,20-17,25"
                               << "10,20-18,26";
        QTest::newRow("second, larger") << 1 << 1 << Second << "10,20-29,31"
                                        << "10,20-18,26";
        // Zoom 2 moves the corner from 10,20 to 20,40 but leaves the bitmap at 8 x 6, so it ends
        // at 27,45. The selection frame does scale: 20 + 8 * 2 = 36 and 40 + 6 * 2 = 52.
        QTest::newRow("first zoom 2") << 2 << 0 << First << "20,40-27,45"
                                      << "20,40-36,52";
        QTest::newRow("second zoom 2") << 2 << 1 << Second << "20,40-39,51"
                                       << "20,40-36,52";
    }
    void shownFrame() {
        QFETCH(int, zoom);
        QFETCH(int, value);
        QFETCH(Color, colour);
        QFETCH(QString, bounds);
        QFETCH(QString, selection);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = image(10, 20, value);
        Surface s = draw(w);
        QCOMPARE(boundsOf(s, colour), bounds);
        // With the widget not selected, the frame's own colour must be the only thing on the
        // canvas.
        QCOMPARE(countNot(s, Canvas), count(s, colour));
        w.Selected = VbTrue;
        s = draw(w);
        QCOMPARE(boundsOf(s, Highlight), selection);
    }

    // A shown frame outside the frames draws no bitmap; the selection frame still comes.
    void valueOutsideTheFrames_data() {
        QTest::addColumn<int>("value");
        // The valid frames are 0 and 1, so the rows take the nearest value below, the first one
        // past the end, and one far beyond the 48 entries a record can hold.
        QTest::newRow("-1") << -1;
        QTest::newRow("count") << 2;
        QTest::newRow("far") << 300;
    }
    void valueOutsideTheFrames() {
        QFETCH(int, value);
        WidgetRecord& w = image(10, 20, value);
        QCOMPARE(countNot(draw(w), Canvas), 0);
        w.Selected = VbTrue;
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("10,20-18,26"));
        // Rules out a stray bitmap or a missing-bitmap mark beside the selection frame.
        QCOMPARE(countNot(s, Canvas), count(s, Highlight));
    }

    // Without its first frame's bitmap an Image draws nothing, not even when selected; its touch
    // zone still shows.
    void firstFrameGone() {
        // Frame 1 is shown and b.bmp stays in the project, so the blank canvas can only come from
        // the loss of frame 0.
        WidgetRecord& w = image(10, 20, 1);
        w.Selected = VbTrue;
        w.TouchZone = 1;
        QCOMPARE(RemoveProjectBitmap(d(), "a.bmp"), 0);
        QCOMPARE(countNot(draw(w), Canvas), 0);
        // Mode 1 draws the touch zone, here in the highlight colour because the widget is
        // selected. With a.bmp gone its 8 x 6 extent cannot come from the bitmap.
        QCOMPARE(boundsOf(draw(w, 1), Highlight), QStringLiteral("10,20-18,26"));
        // An empty first name must act just like a name whose bitmap was removed.
        w.BitmapName.set(0, "");
        QCOMPARE(countNot(draw(w), Canvas), 0);
    }

    // A later frame whose bitmap left the project shows the missing-bitmap mark at the corner.
    void laterFrameGone() {
        WidgetRecord& w = image(10, 20, 1);
        w.BitmapName.set(1, "gone.bmp");
        const Surface s = draw(w);
        // The mark spans 10 to 42 and 20 to 52, 33 pixels each way, whatever the size of the lost
        // bitmap. The point 26,36 checked next is its centre, 16 pixels in from each edge.
        QCOMPARE(boundsOf(s, Red), QStringLiteral("10,20-42,52"));
        QCOMPARE(s.point(26, 36), Red);
    }

    void touchZone() {
        WidgetRecord& w = image(10, 20, 0);
        // Mode 1 leaves out the frame itself, so without a touch zone the canvas stays empty.
        QCOMPARE(countNot(draw(w, 1), Canvas), 0);
        w.TouchZone = 1;
        w.TouchZoneOffset = 1;
        const Surface s = draw(w, 1);
        // The offset of 1 widens the rectangle 10,20-18,26 by one pixel on each side. That makes
        // 9..19 by 19..27, or 11 x 9 pixels, and the count below shows that the area is filled and
        // not just outlined.
        QCOMPARE(boundsOf(s, TouchZone), QStringLiteral("9,19-19,27"));
        QCOMPARE(countNot(s, Canvas), 11 * 9);
        // The zone is still on here, so a mode such as 5 must draw neither the frame nor the zone.
        QCOMPARE(countNot(draw(w, 5), Canvas), 0);
    }

    void drawsOnlyPlacedImages() {
        WidgetRecord& w = image(10, 20, 0);
        Surface s(200, 150, Canvas);
        // The record is an Image, so asking for it as another kind must leave the canvas
        // untouched.
        DrawImageWidget(d(), s, 0, w.Index, Kind::PictureBox, 0);
        QCOMPARE(countNot(s, Canvas), 0);
        w.Placed = 0;
        QCOMPARE(countNot(draw(w), Canvas), 0);
    }

    // ---- device tables ----------------------------------------------------------------------------

    // Every property of the contract carries its record field (the direction, the speed code and the
    // frame count included), except the shown frame, which the module starts at 0.
    void contractReadsTheRecord() {
        // Frame 1 is shown on purpose: the expected Value=0 would prove nothing if the record held
        // 0 as well.
        WidgetRecord& w = image(10, 20, 1);
        w.Width = 8;
        w.Height = 6;
        w.Style = 1;
        // Type is read back as Move and ParamA as Speed; these two record fields do not carry the
        // name of their property.
        w.Type = 1;
        w.ParamA = 9;
        w.TouchZone = 1;
        w.TouchZoneOffset = 2;
        w.SoundEvent = 3;
        w.NotifyHostEvent = 1;
        w.SpecialEvent = 1;
        w.BeepDuration = 50;
        // A value above 127 shows that the byte is read as unsigned, and the last index shows that
        // all eight are reached.
        w.FunctionByte[7] = 200;
        QCOMPARE(
            ContractReads(d(), ImageContract, 0, w.Index),
            (QStringList{"Left=10",           "Top=20",          "Width=8",           "Height=6",
                         "Style=1",           "Move=1",          "Speed=9",           "FrameCount=2",
                         "Value=0",           "TouchZone=1",     "TouchZoneOffset=2", "SoundEvent=3",
                         "NotifyHostEvent=1", "SpecialEvent=1",  "BeepDuration=50",   "FunctionCode=0",
                         "FunctionByte0=0",   "FunctionByte1=0", "FunctionByte2=0",   "FunctionByte3=0",
                         "FunctionByte4=0",   "FunctionByte5=0", "FunctionByte6=0",   "FunctionByte7=200"}));
        // Compares addresses: the kind table must point at this very contract, not at an equal
        // copy.
        QVERIFY(d().Kinds[Kind::Image].contract == &ImageContract);
    }

    void propertyTable() {
        // Filling the table first proves that the builder clears what an earlier kind left behind.
        d().ObjectPropertyTable.fill("left over");
        BuildObjectPropertyTable(d(), Kind::Image);
        // The order is part of the check and is not numeric: 28 and 29 come before 19.
        const QStringList expected{"2,Left,1,0",
                                   "4,Top,1,0",
                                   "6,Width,1,0",
                                   "8,Height,1,0",
                                   "10,Style,0,0",
                                   "11,Move,0,2",
                                   "12,Speed,0,2",
                                   "13,FrameCount,0,0",
                                   "14,Value,0,2",
                                   "15,TouchZone,0,0",
                                   "16,TouchZoneOffset,0,2",
                                   "17,SoundEvent,0,2",
                                   "18,NotifyHostEvent,0,2",
                                   "28,SpecialEvent,0,2",
                                   "29,BeepDuration,0,2",
                                   "19,FunctionCode,0,2",
                                   "20,FunctionByte0,0,2",
                                   "21,FunctionByte1,0,2",
                                   "22,FunctionByte2,0,2",
                                   "23,FunctionByte3,0,2",
                                   "24,FunctionByte4,0,2",
                                   "25,FunctionByte5,0,2",
                                   "26,FunctionByte6,0,2",
                                   "27,FunctionByte7,0,2"};
        QCOMPARE(entries(d().ObjectPropertyTable), expected);
        // The 24 expected entries take indexes 0 to 23, so this is the first one that must have
        // been emptied.
        QVERIFY(d().ObjectPropertyTable[24].empty());
    }

    void commandTable() {
        BuildObjectCommandTable(d(), Kind::Image);
        // Checked in table order too, in which 115 comes before 114.
        QCOMPARE(entries(d().ObjectCommandTable),
                 (QStringList{"112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0",
                              "115,Redraw_Object,3,0", "114,Redraw_Form,2,0", "160,Animation_Play,2,0",
                              "161,Animation_Stop,2,0", "162,Image_Value,3,0"}));
    }

    // ---- dialog rules -----------------------------------------------------------------------------

    void defaults() {
        // The record is dirtied first, so the zeros below come from the reset and not from a new
        // record.
        WidgetRecord w;
        w.Count = 5;
        w.BitmapName.set(3, "old.bmp");
        w.BitmapSlot[3] = 3;
        w.Width = 9;
        SetImageDefaults(w);
        QCOMPARE(w.TouchZone, 1);
        QCOMPARE(w.NotifyHostEvent, 1);
        QCOMPARE(w.Count, 0);
        QCOMPARE(w.Value, 0);
        QCOMPARE(w.Width, 0);
        QCOMPARE(w.Style, 0);
        QCOMPARE(w.ParamA, 0);
        QCOMPARE(w.SpecialEvent, 0);
        QVERIFY(w.BitmapName[3].empty());
        // An unused slot is -1 because 0 is a real slot. Index 47 is the last of the 48 entries,
        // so the reset must cover the whole array.
        QCOMPARE(w.BitmapSlot[3], -1);
        QCOMPARE(w.BitmapSlot[47], -1);
    }

    // Frames come in the order given, at most 48; picking fewer frames drops the rest; the browser
    // moves to the last frame; nothing picked changes nothing.
    void pickingFrames() {
        // Sixty more bitmaps, more than the 48 frames allowed. The number in each name equals its
        // slot, which makes the expected names below easy to follow.
        for (int i = 2; i < 62; ++i)
            QCOMPARE(addBitmap(d(), "f" + std::to_string(i) + ".bmp", 2, 2, First), i);
        WidgetRecord w;
        SetImageDefaults(w);
        int shown = 0;
        // The list holds bitmap slots, and their order becomes the frame order: 1, 0, 5 gives
        // b.bmp, a.bmp, f5.bmp. The result is the new frame count, and `shown` becomes that count
        // less one.
        QCOMPARE(TakePickedImageFrames(d(), w, {1, 0, 5}, shown), 3);
        QCOMPARE(frameNames(w, 3), (QStringList{"b.bmp", "a.bmp", "f5.bmp"}));
        QCOMPARE(w.BitmapSlot[0], 1);
        QCOMPARE(shown, 2);

        // An empty pick still returns the current count of 3, not 0.
        QCOMPARE(TakePickedImageFrames(d(), w, {}, shown), 3);
        QCOMPARE(frameNames(w, 3), (QStringList{"b.bmp", "a.bmp", "f5.bmp"}));
        QCOMPARE(shown, 2);

        QCOMPARE(TakePickedImageFrames(d(), w, {0, 1}, shown), 2); // fewer and reordered
        QCOMPARE(w.Count, 2);
        QCOMPARE(frameNames(w, 2), (QStringList{"a.bmp", "b.bmp"}));
        QCOMPARE(shown, 1);

        // Slots 61 down to 2. The first 48 are kept, so frame 0 is slot 61 and frame 47 is slot 61
        // - 47 = 14.
        std::vector<int> sixty;
        for (int i = 61; i > 1; --i) sixty.push_back(i);
        QCOMPARE(TakePickedImageFrames(d(), w, sixty, shown), 48);
        QCOMPARE(shown, 47);
        QCOMPARE(w.BitmapName[0], std::string("f61.bmp"));
        QCOMPARE(w.BitmapName[47], std::string("f14.bmp"));

        // A slot that holds no bitmap gives the frame no slot and leaves its name.
        QCOMPARE(TakePickedImageFrames(d(), w, {0, 500}, shown), 2);
        // The bad slot still counts as a frame. Its name is the one the previous pick put at index
        // 1, which was slot 60.
        QCOMPARE(w.BitmapSlot[1], -1);
        QCOMPARE(w.BitmapName[1], std::string("f60.bmp"));
    }

    void browsing_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("result");
        // The result is shown plus step, held between 0 and count - 1.
        QTest::newRow("next") << 3 << 0 << 1 << 1;
        QTest::newRow("previous") << 3 << 2 << -1 << 1;
        QTest::newRow("previous at 0") << 3 << 0 << -1 << 0;
        QTest::newRow("next at the last") << 3 << 2 << 1 << 2;
        // With no frames the upper limit would be -1; the result must still be 0.
        QTest::newRow("no frames, next") << 0 << 0 << 1 << 0;
        QTest::newRow("no frames, previous") << 0 << 0 << -1 << 0;
        // A stale position is pulled back: 7 + 1 = 8 is held to 2, the last of three frames.
        QTest::newRow("beyond the frames") << 3 << 7 << 1 << 2;
    }
    void browsing() {
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(int, step);
        QFETCH(int, result);
        QCOMPARE(BrowseImageFrame(count, shown, step), result);
    }

    void validation_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<bool>("sized");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("frames");
        // The record held 5 x 7, shown frame 1; frame 1 is a.bmp.
        QTest::newRow("first frame's size") << 3 << "b.bmp"
                                            << "" << true << 20 << 12 << 1 << 3;
        // The simulated value is held to the frames: 7 becomes 2, the last of three, and -4 in the
        // next row becomes 0.
        QTest::newRow("sim 7 of 3") << 3 << "b.bmp"
                                    << "7" << true << 20 << 12 << 2 << 3;
        QTest::newRow("sim negative") << 3 << "b.bmp"
                                      << "-4" << true << 20 << 12 << 0 << 3;
        // Text that is not a number leaves the shown frame at 1, as empty text does.
        QTest::newRow("sim not a number") << 3 << "b.bmp"
                                          << "x" << true << 20 << 12 << 1 << 3;
        QTest::newRow("sim rounded") << 3 << "b.bmp"
                                     << "1.5" << true << 20 << 12 << 2 << 3;
        // The count is cut to 48 before it limits the value, so 60 ends at 47 and not at 49.
        QTest::newRow("count held at 48") << 50 << "a.bmp"
                                          << "60" << true << 8 << 6 << 47 << 48;
        // Without a usable first frame the call returns false and the record keeps its 5 x 7 size.
        // The two rows after this one reach the same result with a count of 3.
        QTest::newRow("no frames") << 0 << "b.bmp"
                                   << "" << false << 5 << 7 << 1 << 0;
        QTest::newRow("first frame gone") << 3 << "gone.bmp"
                                          << "" << false << 5 << 7 << 1 << 3;
        QTest::newRow("first frame unnamed") << 3 << ""
                                             << "" << false << 5 << 7 << 1 << 3;
    }
    void validation() {
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, sim);
        QFETCH(bool, sized);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, value);
        QFETCH(int, frames);
        WidgetRecord r;
        SetImageDefaults(r);
        r.Count = static_cast<std::int16_t>(count);
        r.Width = 5;
        r.Height = 7;
        r.Value = 1;
        r.BitmapName.set(0, first.toStdString());
        r.BitmapName.set(1, "a.bmp");
        // Both slots start wrong for most rows: b.bmp sits in slot 1 and a.bmp in slot 0.
        r.BitmapSlot[0] = 0; // remembered slots: looked up again by name
        r.BitmapSlot[1] = 1;
        QCOMPARE(ValidateImageDialog(d(), r, sim, u""), sized);
        QCOMPARE(r.Width, w);
        QCOMPARE(r.Height, h);
        QCOMPARE(r.Value, value);
        QCOMPARE(r.Count, frames);
        // With no frames there is no slot to look up. In the other rows the slots must be
        // refreshed even when the call returns false, as with gone.bmp, where frame 1 still moves
        // from slot 1 to 0.
        if (count > 0) {
            QCOMPARE(int(r.BitmapSlot[0]), FindBitmapSlot(d(), first.toStdString()));
            QCOMPARE(r.BitmapSlot[1], 0);
        }
    }

    void validationReadsTheBuzzer() {
        WidgetRecord r;
        r.BeepDuration = 100;
        // The result is ignored on purpose of this check: no frame was picked, yet the buzzer text
        // is still taken. It is held to 0..255, so 300 gives 255 and -5 gives 0.
        ValidateImageDialog(d(), r, u"", u"300");
        QCOMPARE(r.BeepDuration, 255);
        ValidateImageDialog(d(), r, u"", u"-5");
        QCOMPARE(r.BeepDuration, 0);
    }

    // Add and Edit write the frames below the frame count and leave the entries above it.
    void writtenFields() {
        WidgetRecord work;
        SetImageDefaults(work);
        int shown = 0;
        TakePickedImageFrames(d(), work, {1, 0}, shown);
        work.Style = 1;
        work.ParamA = 4;
        work.Value = 1;
        work.SpecialEvent = 1;
        work.Width = 20;
        work.Height = 12;
        work.OffsetX = 9; // not an Image field
        WidgetRecord target;
        // Five old names against two new frames: indexes 0 and 1 are replaced, while 2 to 4 and
        // the slot at index 4 must survive. Code that reads the target therefore has to stop at
        // Count.
        for (int i = 0; i < 5; ++i) target.BitmapName.set(i, "old" + std::to_string(i));
        target.BitmapSlot[4] = 44;
        WriteImageFields(work, target, true);
        QCOMPARE(frameNames(target, 5), (QStringList{"b.bmp", "a.bmp", "old2", "old3", "old4"}));
        QCOMPARE(target.BitmapSlot[0], 1);
        QCOMPARE(target.BitmapSlot[1], 0);
        QCOMPARE(target.BitmapSlot[4], 44);
        QCOMPARE(target.Count, 2);
        QCOMPARE(target.Style, 1);
        QCOMPARE(target.ParamA, 4);
        QCOMPARE(target.Value, 1);
        QCOMPARE(target.SpecialEvent, 1);
        QCOMPARE(target.Width, 20);
        // The 9 in the working record must not reach the target, which shows that fields are
        // copied one by one and not as a whole record.
        QCOMPARE(target.OffsetX, 0);
    }

private:
    // Counts exact colour matches over the whole surface. Set against countNot(s, Canvas), it
    // proves that a single colour was drawn.
    static int count(const Surface& s, Color c) {
        int n = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.point(x, y) == c) ++n;
        return n;
    }
};

// Runs the tests with a core application only, so nothing here may need a GUI. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Image)
#include "tst_image.moc"
