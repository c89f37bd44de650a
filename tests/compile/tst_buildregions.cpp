// The build's resource regions, the main header block and the CRC-32 accumulator.
#include "BuildFixture.h"
#include "compile/BuildMessages.h"
#include "compile/BuildProgress.h"
#include "compile/Crc32.h"
#include "compile/ImageChecksum.h"
#include "resources/FontFile.h"

#include <QTest>

#include <string>
#include <vector>

using namespace BuildFixture;

namespace {

// Bit by bit, as a reference the accumulator is checked against.
std::uint32_t referenceCrc(const std::vector<std::uint8_t>& bytes) {
    // The register starts at all ones and is inverted at the end, so no input gives ~0xFFFFFFFF =
    // 0, the value of the "empty" row below.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) {
        // The byte goes into the low end because this form of CRC-32 takes bits lowest first.
        crc ^= b;
        // Eight right shifts, one per bit. When the bit shifted out is 1, the polynomial, here in
        // its bit-reversed form 0xEDB88320, is folded in.
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// One expected row of the bitmap table, listed by slot. The id is the place in the region, not the
// slot, and start and end are page numbers with the end page included.
struct PlacedBitmap {
    const char* name;
    int id;
    int start;
    int end;
};

// Records what the stages report to their progress bar.
class RecordingProgress : public BuildProgress {
public:
    // Each call is kept rather than just the latest, so a stage that sets a new maximum for
    // several loops shows them all in order.
    void setMaximum(int m) override { maxima.push_back(m); }
    void setValue(int v) override { values.push_back(v); }
    void processEvents() override { ++events; }
    std::vector<int> maxima;
    std::vector<int> values;
    int events = 0;
};

} // namespace

// Qt Test runs the private slots, and a slot whose name ends in _data supplies the rows for the
// test of the same name. Tests that need a design create their own Project in a fresh temporary
// folder, so they can change tables and files without affecting one another. Within a test the
// order matters: a check stage first, then the matching compile, then the main header, which reads
// the placements, then the checksum.
class TestBuildRegions : public QObject {
    Q_OBJECT
private slots:
    void crc32KnownVectors_data();
    void crc32KnownVectors();
    void crc32FoldsBuffersInOrder();
    void checksumText_data();
    void checksumText();

    void bitmapsArePlacedLargestFirst();
    void bitmapRegionHoldsRgb565RowByRow();
    void bitmapCheckFailures_data();
    void bitmapCheckFailures();

    void fontsAreCopiedCharacterMajorInSlotOrder();
    void fontCheckFailures_data();
    void fontCheckFailures();

    void clipsArePlacedLargestFirstWithTheirSamples();
    void clipLongerThanItsPagesIsCut();
    void projectWithoutClipsBuildsWithoutAudioRegion();
    void audioCheckFailures_data();
    void audioCheckFailures();

    void moduleConfigurationBytes();
    void mainHeaderDirectory();
    void mainHeaderStopsAtFieldOutOfRange_data();
    void mainHeaderStopsAtFieldOutOfRange();

    void checksumCoversRegionsInItsOwnOrder();
    void stagesReportProgress();
};

void TestBuildRegions::crc32KnownVectors_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<uint>("crc");
    QTest::newRow("empty") << QByteArray() << 0u;
    QTest::newRow("check string") << QByteArray("123456789") << 0xCBF43926u;
    QTest::newRow("a") << QByteArray("a") << 0xE8B7BE43u;
    QTest::newRow("fox") << QByteArray("The quick brown fox jumps over the lazy dog") << 0x414FA339u;
    // A zero byte still changes the result, because the register does not start at zero. A start
    // value of zero would give 0 here as well.
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << 0xD202EF8Du;
    QTest::newRow("32 bytes 0xFF") << QByteArray(32, '\xFF') << 0xFF6CAB0Bu;
}

// The running value is passed from Crc32Init through Crc32Update to Crc32Finish by the caller. The
// Crc32 object is const, so one object can serve several independent sums.
void TestBuildRegions::crc32KnownVectors() {
    QFETCH(QByteArray, input);
    QFETCH(uint, crc);
    const Crc32 c;
    // The length is passed explicitly, so that the row with one zero byte is summed as one byte
    // and not taken for an empty string.
    const std::uint32_t running =
        c.Crc32Update(std::string_view(input.constData(), input.size()), c.Crc32Init());
    QCOMPARE(uint(c.Crc32Finish(running)), crc);
}

// Feeding a buffer in pieces must give the same CRC as feeding it whole, which is what lets the
// image be summed region by region. The pieces are 3, 0, 65536 and 4462 bytes, 70001 together.
void TestBuildRegions::crc32FoldsBuffersInOrder() {
    std::vector<std::uint8_t> whole(70001);
    // The product alone repeats after 256 bytes. Mixing in i >> 8 makes neighbouring blocks
    // differ, so a block skipped or taken twice would change the sum.
    for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = std::uint8_t((i * 131 + 7) ^ (i >> 8));
    const Crc32 c;
    std::uint32_t crc = c.Crc32Init();
    crc = c.Crc32Update(std::span(whole).first(3), crc);
    // An empty piece must leave the running value as it is.
    crc = c.Crc32Update(std::span(whole).subspan(3, 0), crc);
    crc = c.Crc32Update(std::span(whole).subspan(3, 65536), crc);
    crc = c.Crc32Update(std::span(whole).subspan(65539), crc);
    QCOMPARE(c.Crc32Finish(crc), referenceCrc(whole));
    // A start value given by the caller comes back unchanged, without the inversion that belongs
    // to Crc32Finish.
    QCOMPARE(c.Crc32Init(0x12345678u), 0x12345678u);
}

// The text is upper-case hexadecimal without leading zeros: 0x00ABCDEF gives six digits, while
// zero still gives one digit instead of an empty text. The row with the top bit set would show a
// value treated as signed.
void TestBuildRegions::checksumText_data() {
    QTest::addColumn<uint>("checksum");
    QTest::addColumn<QString>("text");
    QTest::newRow("eight digits") << 0xCBF43926u << "CBF43926";
    QTest::newRow("zero high byte") << 0x00ABCDEFu << "ABCDEF";
    QTest::newRow("small") << 0xF00Du << "F00D";
    QTest::newRow("zero") << 0u << "0";
    QTest::newRow("top bit") << 0x80000000u << "80000000";
}

void TestBuildRegions::checksumText() {
    QFETCH(uint, checksum);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ChecksumText(checksum)), text);
}

// Page counts come from two bytes a pixel, rounded up to pages of 256 bytes: the photo takes 100 *
// 150 * 2 = 30000 bytes, so 118 pages, and the icon 16 * 9 * 2 = 288 bytes, so 2. The tie also has
// 288 bytes, which makes it the test for equal sizes: the lower slot goes first.
void TestBuildRegions::bitmapsArePlacedLargestFirst() {
    Project p;
    Designer& d = *p.d;
    d.BitmapTable[3].Placed = 1; // an old build's flag is cleared by the check
    CheckBitmapList(d);
    QCOMPARE(int(d.Build.BitmapCheckCode), 0);
    QCOMPARE(QString::fromStdString(d.Build.BitmapCheckName), QString());
    // After the check no bitmap counts as placed. The flags turn to 1 in CompileBitmaps, as the
    // loop further down shows.
    for (int s = 0; s < 4; ++s) QCOMPARE(int(d.BitmapTable[std::size_t(s)].Placed), 0);
    QVERIFY(CompileBitmaps(d));

    // Slots: 0 small (1 page), 1 photo (118), 2 icon (2), 3 tie (2): the photo first, the tie after
    // the icon of the same size, the small one last.
    const PlacedBitmap expected[] = {{"small.bmp", 3, 122, 122},
                                     {"photo.bmp", 0, 0, 117},
                                     {"icon.bmp", 1, 118, 119},
                                     {"tie.bmp", 2, 120, 121}};
    // Slots keep their order in the table while ids and pages follow the placing order. Each start
    // is the page after the previous end: 0 to 117, 118 to 119, 120 to 121, then 122.
    for (int s = 0; s < 4; ++s) {
        const BitmapRecord& r = d.BitmapTable[std::size_t(s)];
        QCOMPARE(r.FileName, std::string(expected[s].name));
        QCOMPARE(int(r.Placed), 1);
        QCOMPARE(int(r.BitmapID), expected[s].id);
        QCOMPARE(int(r.StartPage), expected[s].start);
        QCOMPARE(int(r.EndPage), expected[s].end);
    }
    QCOMPARE(d.Build.Image.BitmapRegion.size(), std::size_t(123 * 256));
    QCOMPARE(int(d.Build.BitmapPageTotal), 123);
    QCOMPARE(int(d.Build.BitmapSequence), 4);
    // The lookup by name returns the number on the device, 3, and not the slot, which is 0 for
    // this bitmap.
    QCOMPARE(BitmapIdByName(d, "small.bmp"), 3);
}

// Pixels are stored as RGB565 with the high byte first. The last pixel of the small picture, (8,
// 4, 8), has the lowest kept bit of each colour set: 1 << 11, 1 << 5 and 1 give 0x0821.
void TestBuildRegions::bitmapRegionHoldsRgb565RowByRow() {
    Project p;
    Designer& d = *p.d;
    CheckBitmapList(d);
    QVERIFY(CompileBitmaps(d));
    const auto& region = d.Build.Image.BitmapRegion;

    // The 3 x 2 bitmap on page 122: six words row by row, then zeros to the end of its page.
    QCOMPARE(bytesAt(region, 122 * 256, 12), hex("F800 07E0 001F FFFF 0000 0821"));
    QVERIFY(allZero(region, 122 * 256 + 12, 123 * 256));

    // The photo from page 0: 15000 pixels, then zeros to the end of page 117.
    const QImage photo = photoPicture();
    QCOMPARE(bytesAt(region, 0, 2), hex("FFFF"));
    // The points cover both ends of the first row, the start of the second, one in the middle and
    // the last pixel. Rows follow each other without padding, so (37, 81) lies at byte 2 * (81 *
    // 100 + 37) = 16274. Pixel (0, 1) directly after (99, 0) would expose a gap between rows.
    for (const QPoint pt : {QPoint(1, 0), QPoint(99, 0), QPoint(0, 1), QPoint(37, 81), QPoint(99, 149)})
        QCOMPARE(bytesAt(region, std::size_t(2 * (pt.y() * 100 + pt.x())), 2), rgb565(photo.pixel(pt)));
    QVERIFY(allZero(region, 30000, 118 * 256));

    // The icon (page 118) and the tie (page 120) start on their pages.
    QCOMPARE(bytesAt(region, 118 * 256, 2), hex("F81F"));
    // Pixel (4, 4) is the first green one in its row, at byte 136 of the icon. The magenta around
    // it is stored like any other colour, though the icon's back style is 1.
    QCOMPARE(bytesAt(region, 118 * 256 + 2 * (4 * 16 + 4), 2), rgb565(qRgb(0, 128, 0)));
    // The tie's last pixel is number 143, at byte 286, so it also proves that the picture runs on
    // into its second page, 121.
    QCOMPARE(bytesAt(region, 120 * 256 + 2 * (17 * 8 + 7), 2), rgb565(tiePicture().pixel(7, 17)));
}

// The fault text selects the damage done in the test below; the other columns are what the check
// must report. Rows with code 0 sit exactly on a limit, and the neighbouring row goes one past it.
// Codes 5 and 8 concern the list as a whole and carry no file name.
void TestBuildRegions::bitmapCheckFailures_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "missing" << 2 << "icon.bmp"
                                  << " The bitmap [icon.bmp] does not exist in the res directory.";
    QTest::newRow("file of another size")
        << "resized" << 7 << "icon.bmp"
        << " The width and/or height of bitmap [icon.bmp] is different than the one in the list.";
    // The photo is 100 x 150: a bitmap as large as the LCD, a full-screen background, builds.
    QTest::newRow("as wide as the LCD") << "lcd 100 wide" << 0 << ""
                                        << "";
    QTest::newRow("as high as the LCD") << "lcd 150 high" << 0 << ""
                                        << "";
    QTest::newRow("as large as the LCD") << "lcd 100 x 150" << 0 << ""
                                         << "";
    QTest::newRow("wider than the LCD")
        << "lcd 99 wide" << 1 << "photo.bmp"
        << " The width and/or height of bitmap [photo.bmp] is higher than the LCD width or height.";
    QTest::newRow("higher than the LCD")
        << "lcd 149 high" << 1 << "photo.bmp"
        << " The width and/or height of bitmap [photo.bmp] is higher than the LCD width or height.";
    QTest::newRow("not a picture") << "garbage" << 3 << "icon.bmp"
                                   << " Run Time Error has occured!";
    QTest::newRow("region that fills the bitmap area") << "capacity 123" << 0 << ""
                                                       << "";
    QTest::newRow("region too large")
        << "capacity 122" << 5 << ""
        << " The total size of all bitmaps is larger than the allowable buffer size.";
    QTest::newRow("no bitmap") << "empty" << 8 << ""
                               << " The bitmaps list is empty.";
}

void TestBuildRegions::bitmapCheckFailures() {
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, message);
    Project p;
    Designer& d = *p.d;
    // The damage is done after the bitmaps have entered the table, so the check compares the list
    // as it was loaded with a file, a display or a capacity that has changed since. The resized
    // icon is 16 x 10 against a listed 16 x 9; it still fits the LCD, so code 7 is reported and
    // not 1.
    if (fault == "missing")
        QVERIFY(QFile::remove(p.res("icon.bmp")));
    else if (fault == "resized")
        QVERIFY(iconPicture().scaled(16, 10).save(p.res("icon.bmp"), "BMP"));
    else if (fault == "lcd 100 wide")
        d.LcdWidth = 100;
    else if (fault == "lcd 150 high")
        d.LcdHeight = 150;
    else if (fault == "lcd 100 x 150") {
        // Both limits are inclusive, and here width and height meet theirs at once.
        d.LcdWidth = 100;
        d.LcdHeight = 150;
    } else if (fault == "lcd 99 wide")
        d.LcdWidth = 99; // the small bitmap in slot 0 passes
    else if (fault == "lcd 149 high")
        d.LcdHeight = 149;
    else if (fault == "garbage")
        p.writeFile("icon.bmp", QByteArray(300, 'x'));
    else if (fault == "capacity 123")
        d.BitmapCapacityPages = 123; // the four bitmaps' pages
    else if (fault == "capacity 122")
        d.BitmapCapacityPages = 122;
    else if (fault == "empty")
        ClearBitmapTable(d);
    // A name left by an earlier check must be overwritten even when the new result names no file,
    // as with codes 0, 5 and 8.
    d.Build.BitmapCheckName = "stale";

    CheckBitmapList(d);
    QCOMPARE(int(d.Build.BitmapCheckCode), code);
    QCOMPARE(QString::fromStdString(d.Build.BitmapCheckName), name);
    QCOMPARE(QString::fromStdString(BitmapCheckMessage(d.Build.BitmapCheckCode, d.Build.BitmapCheckName)),
             message);
    // Whatever the outcome, no slot is left marked as placed, so a failed check cannot pass old
    // placements on.
    for (const BitmapRecord& r : d.BitmapTable) QCOMPARE(int(r.Placed), 0);
    if (code == 0) {
        QVERIFY(CompileBitmaps(d));
        QCOMPARE(d.Build.Image.BitmapRegion.size(), std::size_t(123 * 256));
    }
}

// A font takes 224 pages, one for each character code from 32 to 255, whatever its height. The
// page of a character is therefore the font's base page plus code - 32, and the base follows the
// order of used slots: slot 2 starts at 224, not at 448.
void TestBuildRegions::fontsAreCopiedCharacterMajorInSlotOrder() {
    Project p;
    Designer& d = *p.d;
    d.FontTable[5].Placed = 1; // a removed font's stale flag: not listed by this build
    CheckFontList(d);
    QCOMPARE(int(d.Build.FontCheckCode), 0);
    QVERIFY(CompileFonts(d));

    const auto& region = d.Build.Image.FontRegion;
    QCOMPARE(region.size(), std::size_t(448 * 256));
    QCOMPARE(int(d.Build.CompiledFontCount), 2);
    // Slots 0 and 2 end up placed, and the stale flag in slot 5 must be gone.
    const int placed[8] = {1, 0, 1, 0, 0, 0, 0, 0};
    for (int s = 0; s < 8; ++s) QCOMPARE(int(d.FontTable[std::size_t(s)].Placed), placed[s]);

    // Slot 0 in pages 0..223, slot 2 (the next used slot) in pages 224..447; character code 65 of the
    // second font is page 224 + 33, holding its 256-byte record in order.
    for (const auto& [font, base] : {std::pair{&p.font0, 0}, std::pair{&p.font2, 224}}) {
        // The first, an inner and the last character, at pages base + 0, base + 33 and base + 223.
        for (int code : {32, 65, 255}) {
            QByteArray record;
            // The expected record is gathered byte by byte through FontFile::BlockIndex, so the
            // test does not depend on how the font's own block is ordered.
            for (int j = 0; j < 256; ++j)
                record.append(char(font->block[FontFile::BlockIndex(code - 32, j)]));
            QCOMPARE(bytesAt(region, std::size_t(base + code - 32) * 256, 256), record);
        }
    }
    // A fixed value beside the computed ones, so that an error shared by BlockIndex and the region
    // would still show. 0x41 is 65, the code of 'A', and 05 06 agree with the glyph's five columns
    // and six rows.
    QCOMPARE(bytesAt(region, (224 + 33) * 256, 4), hex("01410506"));
}

// Codes follow the same pattern as for bitmaps. A file that lost its last byte is reported just
// like one with a wrong magic, and a sound file with another ID has its own code, 7.
void TestBuildRegions::fontCheckFailures_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "missing" << 2 << "Shaded.pxf"
                                  << " The font [Shaded.pxf] does not exist in the res directory.";
    QTest::newRow("wrong magic") << "magic" << 1 << "Shaded.pxf"
                                 << " The font [Shaded.pxf] is not a valid font file.";
    QTest::newRow("cut short") << "short" << 1 << "Shaded.pxf"
                               << " The font [Shaded.pxf] is not a valid font file.";
    QTest::newRow("another font ID") << "id" << 7 << "Shaded.pxf"
                                     << " The ID of font [Shaded.pxf] is different than the one in the list.";
    QTest::newRow("fonts that fill the font area") << "capacity 448" << 0 << ""
                                                   << "";
    QTest::newRow("region too large")
        << "capacity 447" << 5 << ""
        << " The total size of all fonts is larger than the allowable buffer size.";
    QTest::newRow("no font") << "empty" << 8 << ""
                             << " The fonts list is empty.";
}

void TestBuildRegions::fontCheckFailures() {
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, message);
    Project p;
    Designer& d = *p.d;
    const QString path = p.res("Shaded.pxf");
    // The damaged files are made from this copy and written over the one in the res folder. The
    // table keeps what was loaded from the good file.
    QByteArray file = p.font2.bytes();
    if (fault == "missing") {
        QVERIFY(QFile::remove(path));
    } else if (fault == "magic") {
        file[2] = 'v';
        p.writeFile("Shaded.pxf", file);
    } else if (fault == "short") {
        p.writeFile("Shaded.pxf", file.left(file.size() - 1));
    } else if (fault == "id") {
        // A changed copy, so that p.font2 stays the font loaded into slot 2. The file is complete
        // and differs in its ID alone.
        SyntheticFont other = p.font2;
        other.header.FontID = 3;
        p.writeFile("Shaded.pxf", other.bytes());
    } else if (fault == "capacity 448") {
        d.FontPagesAvailable = 448; // two fonts of 224 pages
    } else if (fault == "capacity 447") {
        d.FontPagesAvailable = 447;
    } else if (fault == "empty") {
        ClearProjectFonts(d);
    }
    // Read after the fault is set up and just before the check, so that the comparison below
    // covers the check alone. In the "empty" row the fonts are already cleared at this point.
    const std::uint8_t glyphByte = FontGlyphByte(d, 2, 'A', 5);

    CheckFontList(d);
    QCOMPARE(int(d.Build.FontCheckCode), code);
    QCOMPARE(QString::fromStdString(d.Build.FontCheckName), name);
    QCOMPARE(QString::fromStdString(FontCheckMessage(d.Build.FontCheckCode, d.Build.FontCheckName)), message);
    // A font that fails keeps the glyphs the canvas draws with.
    QCOMPARE(FontGlyphByte(d, 2, 'A', 5), glyphByte);
    if (code == 0) {
        QVERIFY(CompileFonts(d));
        QCOMPARE(d.Build.Image.FontRegion.size(), std::size_t(448 * 256));
    }
}

// The voice clip has 700 samples in 3 pages and the beep 300 in 2, so slot 1 is placed before slot
// 0. AudioID is the place in that order: 0 for the voice, 1 for the beep.
void TestBuildRegions::clipsArePlacedLargestFirstWithTheirSamples() {
    Project p;
    Designer& d = *p.d;
    CheckAudioList(d);
    QCOMPARE(int(d.Build.AudioCheckCode), 0);
    QVERIFY(CompileAudioFiles(d));

    const auto& region = d.Build.Image.AudioRegion;
    QCOMPARE(region.size(), std::size_t(5 * 256));
    const AudioRecord& beep = d.AudioTable[0];
    const AudioRecord& voice = d.AudioTable[1];
    QCOMPARE(int(voice.Placed), 1);
    QCOMPARE(int(voice.AudioID), 0);
    QCOMPARE(int(voice.StartPage), 0);
    QCOMPARE(int(voice.EndPage), 2);
    QCOMPARE(int(beep.Placed), 1);
    QCOMPARE(int(beep.AudioID), 1);
    QCOMPARE(int(beep.StartPage), 3);
    QCOMPARE(int(beep.EndPage), 4);

    // Exactly the samples from the first byte of each clip's pages, then zeros.
    QCOMPARE(bytesAt(region, 0, 700), bytesAt(p.voice, 0, 700));
    QVERIFY(allZero(region, 700, 768));
    // The beep starts at byte 768, which is page 3, and not directly behind the voice's last
    // sample at 699. The 68 bytes between are padding.
    QCOMPARE(bytesAt(region, 768, 300), bytesAt(p.beep, 0, 300));
    QVERIFY(allZero(region, 1068, 1280));
}

// The page count in the table decides how much room a clip gets, not the length of its file.
// Copying beyond that room would write into the next clip or past the end of the region.
void TestBuildRegions::clipLongerThanItsPagesIsCut() {
    Project p;
    Designer& d = *p.d;
    d.AudioTable[1].Pages = 2; // the file holds 700 samples, the record allows 512
    CheckAudioList(d);
    QVERIFY(CompileAudioFiles(d));
    const auto& region = d.Build.Image.AudioRegion;
    QCOMPARE(region.size(), std::size_t(4 * 256));
    // Equal pages: slot 0 first. The cut clip ends at its last page; the next clip is not touched.
    QCOMPARE(int(d.AudioTable[0].StartPage), 0);
    QCOMPARE(int(d.AudioTable[1].StartPage), 2);
    // The voice fills pages 2 and 3 with its first 512 samples; the remaining 188 are dropped.
    QCOMPARE(bytesAt(region, 512, 512), bytesAt(p.voice, 0, 512));
    QCOMPARE(bytesAt(region, 0, 300), bytesAt(p.beep, 0, 300));
    QVERIFY(allZero(region, 300, 512));
}

void TestBuildRegions::projectWithoutClipsBuildsWithoutAudioRegion() {
    Project p;
    Designer& d = *p.d;
    d.Build.Image.AudioRegion.assign(512, 0x55); // left by an image file read for programming
    // An empty file name takes a clip out of the project, even though the other fields of its
    // record keep their values.
    d.AudioTable[0].FileName.clear();
    d.AudioTable[1].FileName.clear();
    d.AudioTable[1].Placed = 1;
    CheckAudioList(d);
    // Code 8 is not a failure for audio: it has no message, and buildResources accepts it and
    // skips CompileAudioFiles. With bitmaps and fonts the same code stops the build.
    QCOMPARE(int(d.Build.AudioCheckCode), 8);
    QCOMPARE(QString::fromStdString(AudioCheckMessage(d.Build.AudioCheckCode, d.Build.AudioCheckName)),
             QString());
    // The check itself has to empty the region, because no compile stage runs after code 8 that
    // could replace the old bytes.
    QVERIFY(d.Build.Image.AudioRegion.empty());
    QCOMPARE(int(d.AudioTable[1].Placed), 0);
}

// Code 8 has its own test above. The numbers in the two capacity rows are total pages of the
// clips: the limit is fixed at 2048 here, and the test changes the clips instead of the limit.
void TestBuildRegions::audioCheckFailures_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << "missing" << 2 << "voice.pxa"
                                  << " The Audio File [voice.pxa] does not exist in the res directory.";
    QTest::newRow("wrong magic") << "magic" << 1 << "voice.pxa"
                                 << " The Audio File [voice.pxa] is not a valid audio file.";
    QTest::newRow("no samples") << "zero" << 1 << "voice.pxa"
                                << " The Audio File [voice.pxa] is not a valid audio file.";
    QTest::newRow("samples cut short") << "short" << 1 << "voice.pxa"
                                       << " The Audio File [voice.pxa] is not a valid audio file.";
    QTest::newRow("header cut short") << "header" << 1 << "voice.pxa"
                                      << " The Audio File [voice.pxa] is not a valid audio file.";
    QTest::newRow("clips of 2048 pages in all") << "capacity 2048" << 0 << ""
                                                << "";
    QTest::newRow("region too large")
        << "capacity 2049" << 5 << ""
        << " The total size of all Audio Files is larger than the allowable buffer size.";
}

void TestBuildRegions::audioCheckFailures() {
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, message);
    Project p;
    Designer& d = *p.d;
    // The altered magic differs in the case of one letter, so the comparison must be
    // case-sensitive. "short" announces 700 samples and holds 699. "header" keeps 50 of the 75
    // header bytes for this name, which ends it inside the length of the fourth string.
    if (fault == "missing")
        QVERIFY(QFile::remove(p.res("voice.pxa")));
    else if (fault == "magic")
        p.writeFile("voice.pxa", audioFile("voice.pxa", 2, p.voice, -1, "Velmor Technology Pexta audio"));
    else if (fault == "zero")
        p.writeFile("voice.pxa", audioFile("voice.pxa", 2, {}, 0));
    else if (fault == "short")
        p.writeFile("voice.pxa", audioFile("voice.pxa", 2, samplePattern(699, 13), 700));
    else if (fault == "header")
        p.writeFile("voice.pxa", audioFile("voice.pxa", 2, {}).left(50));
    else if (fault == "capacity 2048")
        d.AudioTable[0].Pages = 2045; // and 3 of the voice
    else if (fault == "capacity 2049")
        d.AudioTable[0].Pages = 2046;

    CheckAudioList(d);
    QCOMPARE(int(d.Build.AudioCheckCode), code);
    QCOMPARE(QString::fromStdString(d.Build.AudioCheckName), name);
    QCOMPARE(QString::fromStdString(AudioCheckMessage(d.Build.AudioCheckCode, d.Build.AudioCheckName)),
             message);
    if (code == 0) {
        QVERIFY(CompileAudioFiles(d));
        // The region is as large as the pages in the table, 2045 + 3, although the beep's file
        // still holds just 300 samples.
        QCOMPARE(d.Build.Image.AudioRegion.size(), std::size_t(2048 * 256));
    }
}

// Fixes the layout of the block's first 97 bytes, where numbers of more than one byte are stored
// high byte first. The project is empty and no resource stage runs, so the directories behind the
// configuration must stay zero.
void TestBuildRegions::moduleConfigurationBytes() {
    Project p(/*empty*/ true);
    Designer& d = *p.d;
    HardwareConfigRecord& h = d.HardwareConfig;
    h = HardwareConfigRecord{};
    h.DeviceID = 16;
    h.BaudRate = 4;
    h.Reserved1 = 3;
    h.Reserved2 = 1;
    h.Reserved3 = 1;
    h.LoadScreen = 1;
    h.ScreenID = 5;
    h.PowerSaveMode = 2;
    h.InactivityTimer = 7;
    h.BackGroundColor = 16777215.0f;
    h.LcdCode = 6;
    h.PDP = 1;
    h.HPW = 41;
    h.HBP = 2;
    h.HFP = 2;
    h.VPW = 10;
    h.VBP = 2;
    h.VFP = 2;
    h.LayerMode = 3;
    h.ABM = 1;
    h.AB1 = 10;
    h.AB2 = 20;
    h.AB3 = 30;
    h.AB4 = 40;
    // Colours are numbers with red in the lowest byte, so 255 becomes F800 and 16711680 becomes
    // 001F. Grey, 8421504, is 0x808080 and gives 8410. A float holds these values exactly, since
    // they are below 2^24.
    h.KeyColor1 = 255.0f;
    h.KeyColor2 = 65280.0f;
    h.KeyColor3 = 16711680.0f;
    h.KeyColor4 = 8421504.0f;
    // Elements 0 to 7 become the bits of one byte, element 0 the lowest: 1 + 4 + 128 = 0x85.
    // ValDIO gives 0x02 in the same way.
    h.SetDIO = {1, 0, 1, 0, 0, 0, 0, 1, 1}; // element 8 is not a pin
    h.ValDIO = {0, 1, 0, 0, 0, 0, 0, 0, 0};
    h.EnableADC = 1;
    h.ADCVref = 1;
    h.AdcReserved = 3;
    h.ADCRes = 2;
    h.ADCLPF = 4;
    h.EnableTSC = 1;
    h.TouchThres = 50;
    h.TouchSens = 5;
    h.PenUpDelay = 9;
    h.UIUpdateRate = 2;
    h.Version = 1000;
    // A two-byte field takes -1 as FFFF. The single-byte device ID does not accept it, as the test
    // of fields out of range shows.
    h.ID0 = -1;
    h.ID1 = 0x1234;
    d.LcdWidth = 320;
    d.LcdHeight = 240;
    d.ResolutionType = 0;
    d.ModuleSettings.TouchType = 3;
    d.ModuleSettings.ScreenFrameBufferKB = 600;
    d.ModuleSettings.Window1FrameBufferKB = 150.5f; // halves go to the even neighbour
    d.ModuleSettings.Window2FrameBufferKB = 0;
    ObjectColorSet& c = d.ObjectColors;
    const float white = 16777215.0f, black = 0, red = 255, green = 65280, blue = 16711680, grey = 8421504;
    // The colours are written in this order but for one pair: the block holds the Disable colour
    // before the Active one. Blue and green are set here against that order, so 07E0 comes out
    // before 001F near the end of the row.
    c = {white, black, red, green, blue, grey, white, black, red, /*Active*/ blue, /*Disable*/ green, grey};

    CompileMainHeaders(d);
    QCOMPARE(int(d.Build.MainHeaderCompileOk), 1);
    const auto& block = d.Build.Image.MainHeaderBlock;
    QCOMPARE(block.size(), std::size_t(8960));
    QCOMPARE(bytesAt(block, 0, 97),
             hex("10 04 03 01 01 01 05 02 07"                                  // 0..8
                 "FFFF 0140 00F0 00"                                           // 9..15
                 "06 01 00 29 02 02 00 00 0A 02 02 00 00"                      // 16..28
                 "03 01 0A 14 1E 28"                                           // 29..34
                 "F800 07E0 001F 8410"                                         // 35..42
                 "85 02 01 01 03 02 04 00 01 03 32 05 09 00 00"                // 43..57
                 "012C"                                                        // 58..59
                 "FFFF 0000 F800 07E0 001F 8410 FFFF 0000 F800 07E0 001F 8410" // 60..83
                 "0258 0096 0000 00 03E8 FFFF 1234"));                         // 84..96
    QVERIFY(allZero(block, 97, 8960));
}

// Behind the configuration come three directories with entries of 16 bytes: fonts from 256,
// bitmaps from 512 and clips from 8704. An entry's address is the base plus 16 times its number,
// and that number is the slot for fonts and clips but the device number for bitmaps.
void TestBuildRegions::mainHeaderDirectory() {
    Project p;
    Designer& d = *p.d;
    QVERIFY(p.buildHeaders());
    const auto& block = d.Build.Image.MainHeaderBlock;

    // Fonts by slot: 0 at 256, 2 at 288; the other slots zero.
    QCOMPARE(bytesAt(block, 256, 16), hex("01 00 00 00 20 FF 04 01 28 32 000000000000"));
    QCOMPARE(bytesAt(block, 288, 16), hex("01 02 01 00 20 FF 06 01 18 28 000000000000"));
    QVERIFY(allZero(block, 272, 288));
    QVERIFY(allZero(block, 304, 512));
    // Bitmaps by device number: the photo (0), the icon (1, transparent, magenta key), the tie (2),
    // the small bitmap (3); numbers 4..511 zero.
    QCOMPARE(bytesAt(block, 512, 16), hex("01 0000 0064 0096 00 0076 00000000 FFFF"));
    // The start page is 0x76 = 118. The last word is the colour of the top-left pixel, and it is
    // filled in for opaque bitmaps too, such as the FFFF of the photo and the F800 of the small
    // one.
    QCOMPARE(bytesAt(block, 528, 16), hex("01 0001 0010 0009 01 0002 00000076 F81F"));
    // Cut to 11 of the 16 bytes, which ends the comparison after the first byte of the start page.
    QCOMPARE(bytesAt(block, 544, 16).left(11), hex("01 0002 0008 0012 00 0002 00"));
    QCOMPARE(bytesAt(block, 560, 16), hex("01 0003 0003 0002 00 0001 0000007A F800"));
    QVERIFY(allZero(block, 576, 8704));
    // Clips by slot: beep (slot 0, number 1, 8000 Hz), voice (slot 1, number 0, 44100 Hz).
    QCOMPARE(bytesAt(block, 8704, 16), hex("01 01 00 00 0002 00000003 0000012C 0000"));
    QCOMPARE(bytesAt(block, 8720, 16), hex("01 00 00 02 0003 00000000 000002BC 0000"));
    QVERIFY(allZero(block, 8736, 8960));
}

// writtenUpTo is the offset of the field that stops the stage, and so the first byte that must
// still be zero. For the font row it is 97, the end of a complete configuration.
void TestBuildRegions::mainHeaderStopsAtFieldOutOfRange_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("writtenUpTo");
    QTest::newRow("timing field of 300") << "hbp" << 20;
    QTest::newRow("negative device ID") << "device" << 0;
    QTest::newRow("pin mask above 255") << "mask" << 43;
    QTest::newRow("font height of 256") << "font" << 97;
}

void TestBuildRegions::mainHeaderStopsAtFieldOutOfRange() {
    QFETCH(QString, fault);
    QFETCH(int, writtenUpTo);
    Project p;
    Designer& d = *p.d;
    // The resources are built first and succeed, so the directories would be filled if the header
    // stage did not stop.
    QVERIFY(p.buildResources());
    HardwareConfigRecord& h = d.HardwareConfig;
    h.DeviceID = 16;
    h.BaudRate = 4;
    h.Reserved1 = 3;
    h.HBP = 43;
    if (fault == "hbp") h.HBP = 300;
    if (fault == "device") h.DeviceID = -1;
    // These elements sum to 127 + 2 * 128 = 383, which does not fit in the mask's byte.
    if (fault == "mask") h.SetDIO = {1, 1, 1, 1, 1, 1, 1, 2, 0};
    if (fault == "font") d.FontTable[2].Height = 256;

    CompileMainHeaders(d);
    QCOMPARE(int(d.Build.MainHeaderCompileOk), 0);
    const auto& block = d.Build.Image.MainHeaderBlock;
    // The block has its full size even after a stop, with zeros from the failing field on.
    QCOMPARE(block.size(), std::size_t(8960));
    // With the bad device ID nothing is written, so there are no leading bytes to compare.
    if (writtenUpTo > 2) QCOMPARE(bytesAt(block, 0, 3), hex("10 04 03"));
    QVERIFY(allZero(block, std::size_t(writtenUpTo), 256));
    if (fault == "font") {
        // Slot 0's entry, and slot 2's up to the height that stopped it.
        QCOMPARE(bytesAt(block, 256, 1), hex("01"));
        QCOMPARE(bytesAt(block, 288, 7), hex("01 02 01 00 20 FF 00"));
        // The height is byte 6 of the entry at 288. From there on nothing may be written,
        // including the bitmap and clip directories that would come later.
        QVERIFY(allZero(block, 294, 8960));
    }
}

void TestBuildRegions::checksumCoversRegionsInItsOwnOrder() {
    Project p;
    Designer& d = *p.d;
    QVERIFY(p.buildHeaders());
    DeviceImage& image = d.Build.Image;
    // No stage run here fills this block, so the test supplies it. Its first and last bytes are
    // not zero, so the contents at both ends affect the sum.
    image.GuiObjectBlock.assign(540672, 0);
    image.GuiObjectBlock[0] = 11;
    image.GuiObjectBlock[540671] = 0x5A;

    const auto concat = [](std::initializer_list<const std::vector<std::uint8_t>*> parts) {
        std::vector<std::uint8_t> all;
        for (const auto* part : parts) all.insert(all.end(), part->begin(), part->end());
        return all;
    };
    ComputeImageChecksum(d);
    // The order is bitmaps, fonts, main header, GUI objects, audio. A CRC depends on the order of
    // its input, so swapping two regions would give another checksum for the same image.
    QCOMPARE(d.Build.ImageChecksum,
             referenceCrc(concat({&image.BitmapRegion, &image.FontRegion, &image.MainHeaderBlock,
                                  &image.GuiObjectBlock, &image.AudioRegion})));

    // Without clips the audio check reports 8 and the audio region is not covered.
    d.AudioTable[0].FileName.clear();
    d.AudioTable[1].FileName.clear();
    CheckAudioList(d);
    // Filled again after the check, which empties the region. The checksum must leave audio out
    // because of code 8, and an empty region could not show that.
    image.AudioRegion.assign(256, 1);
    ComputeImageChecksum(d);
    QCOMPARE(d.Build.ImageChecksum, referenceCrc(concat({&image.BitmapRegion, &image.FontRegion,
                                                         &image.MainHeaderBlock, &image.GuiObjectBlock})));
}

// The maximum is the last index, not the count, so four bitmaps give 3. The values begin with a
// reset to 0 and then give the index of each item, which is why 0 appears twice.
void TestBuildRegions::stagesReportProgress() {
    Project p;
    Designer& d = *p.d;
    RecordingProgress check, compile, header;
    CheckBitmapList(d, &check);
    QVERIFY(CompileBitmaps(d, &compile));
    QCOMPARE(check.maxima, std::vector<int>{3});
    QCOMPARE(check.values, (std::vector<int>{0, 0, 1, 2, 3}));
    QCOMPARE(check.events, 4);
    QCOMPARE(compile.values, (std::vector<int>{0, 0, 1, 2, 3}));

    // Two fonts: maximum 1; the font compile lets events run for every character.
    RecordingProgress fonts;
    CheckFontList(d);
    QVERIFY(CompileFonts(d, &fonts));
    QCOMPARE(fonts.maxima, std::vector<int>{1});
    QCOMPARE(fonts.values, (std::vector<int>{0, 0, 1}));
    // A lower bound of 448, one call for each of the 224 characters of both fonts; further calls
    // are allowed.
    QVERIFY(fonts.events >= 2 * 224);

    CheckAudioList(d);
    QVERIFY(CompileAudioFiles(d));
    CompileMainHeaders(d, &header);
    // Three loops, each with its own maximum: 8 font slots, 512 bitmap numbers and 16 clip slots.
    // Unused entries count as well, giving 536 event calls although the project has 8 resources.
    QCOMPARE(header.maxima, (std::vector<int>{7, 511, 15}));
    QCOMPARE(header.events, 8 + 512 + 16);
}

QTEST_GUILESS_MAIN(TestBuildRegions)
#include "tst_buildregions.moc"
