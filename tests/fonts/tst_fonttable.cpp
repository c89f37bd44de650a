// The font file layout, the project font table and its loaders, and measuring and drawing texts.
#include "FontFixtures.h"
#include "core/Designer.h"
#include "platform/Surface.h"
#include "resources/FontFile.h"
#include "resources/FontState.h"
#include "resources/FontTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Color = Surface::Color;
// Colours are plain numbers with red in the lowest byte, so 0x0000FF is red and 0xFF0000 blue.
constexpr Color White = 0xFFFFFF;
constexpr Color Black = 0x000000;

// A file that cannot be opened reads as empty, so a comparison with expected bytes fails instead
// of stopping the helper.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// An empty array still creates a file, of length 0, which the loader reports differently from a
// missing one. The file is closed on return, so the bytes are on disk for the next call.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// "x,y x,y ..." of the pixels of a colour, in row order.
QString pixelsOf(const Surface& s, Color color) {
    // Scans row by row from left to right, so expected strings must list their points in that
    // order.
    QStringList out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.point(x, y) == color) out << QStringLiteral("%1,%2").arg(x).arg(y);
    return out.join(QLatin1Char(' '));
}

int countNot(const Surface& s, Color color) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.point(x, y) != color) ++n;
    return n;
}

// A 1-bit font of Height 4 with A (7 wide) and B (8 wide).
SyntheticFont letters(int id = 0, const std::string& title = "Letters.pxf") {
    // C has a record and a width of 2 but its present flag is off. The tests use it to show that
    // measuring and drawing treat the flag differently.
    SyntheticFont f(id, 0, 4, title);
    f.setGlyph('A', {"#.....#", ".#...#.", "..#.#..", "...#..."});
    f.setGlyph('B', {"########", "#......#", "#......#", "########"});
    f.setGlyph('C', {"##", "#.", "#.", "##"}, 2, /*present*/ false);
    return f;
}

// Places a font in its slot without going through a file or the loader's checks. FontID serves
// directly as an array index, so it must be 0..7; fonts with other IDs are only turned into bytes.
void install(Designer& d, const SyntheticFont& f) {
    const int slot = f.header.FontID;
    d.FontTable[slot] = f.header;
    for (int c = 0; c < 224; ++c)
        for (int j = 0; j < 256; ++j)
            d.FontGlyphData[FontGlyphIndex(slot, c, j)] = f.block[FontFile::BlockIndex(c, j)];
}

// Walks a slot character by character through FontGlyphIndex, so comparisons do not rely on how
// the table arranges its memory.
std::vector<std::uint8_t> slotGlyphs(const Designer& d, int slot) {
    std::vector<std::uint8_t> out;
    for (int c = 0; c < 224; ++c)
        for (int j = 0; j < 256; ++j) out.push_back(d.FontGlyphData[FontGlyphIndex(slot, c, j)]);
    return out;
}

// Brings a file's block, grouped by byte position, into the walk order of slotGlyphs. The two
// results can then be compared directly.
std::vector<std::uint8_t> fileOrderAsSlotOrder(const std::vector<std::uint8_t>& block) {
    std::vector<std::uint8_t> out;
    for (int c = 0; c < 224; ++c)
        for (int j = 0; j < 256; ++j) out.push_back(block[FontFile::BlockIndex(c, j)]);
    return out;
}

} // namespace

// Qt Test calls init before each function and each data row, which gives every one an empty
// project folder. Designers are created by the tests themselves, so no font table carries over.
class TestFontTable : public QObject {
    Q_OBJECT

    QTemporaryDir tmp_;
    // project_ ends with a slash and res_ does not, so file names are added to res_ with a leading
    // "/".
    QString project_;
    QString res_;

    // Sets only the folder and the LCD size; the font slots keep what they hold. Tests that touch
    // no files leave this call out.
    void resetProject(Designer& d) {
        d.ProjectFolder = project_;
        d.LcdWidth = 640;
        d.LcdHeight = 480;
    }

private slots:
    void init() {
        // The name is that of the function and is the same for all its data rows. The folder is
        // therefore emptied each time, or one row would find the file of the row before.
        project_ = tmp_.path() + QStringLiteral("/%1/").arg(QTest::currentTestFunction());
        res_ = project_ + QStringLiteral("res");
        QDir(project_).removeRecursively();
        QDir().mkpath(res_);
    }

    // ---- file layout ---------------------------------------------------------------------------

    void workedExampleLayout() {
        // The texts come first, each with a two-byte length, lowest byte first, and then fifteen
        // 16-bit numbers. The glyph block follows, so the positions below depend on the lengths of
        // the path, title and face name.
        SyntheticFont f(0, 0, 4, "Font0_Arial.pxf");
        f.header.FullPath = "C:\\Fonts\\Font0_Arial.pxf";
        // The two bytes differ, which makes their order visible: 0x0110 must be stored as 10 01.
        f.header.Size = 0x0110;
        f.header.MaxHeight = 50;
        // Gives neighbouring positions different values. The next character adds 7 and the next
        // byte position, 224 further on, adds 32 modulo 256, so exchanged indices would show.
        for (int i = 0; i < FontFile::GlyphBlockSize; ++i) f.block[i] = static_cast<std::uint8_t>(i * 7 + 3);
        const QByteArray b = f.bytes();
        // The header takes 112 bytes and the block 224 * 256 = 57344, together 57456.
        QCOMPARE(b.size(), 57456);
        QCOMPARE(b.at(0), char(23));
        QCOMPARE(b.at(1), char(0));
        QCOMPARE(b.mid(2, 23), QByteArray("Velmor Technology Pexta"));
        // The length is passed explicitly because the bytes contain a zero, at which a plain C
        // string would end.
        QCOMPARE(b.mid(25, 2), QByteArray("\x05\x00", 2));
        QCOMPARE(b.mid(27, 5), QByteArray("V1.00"));
        QCOMPARE(b.mid(32, 2), QByteArray("\x18\x00", 2)); // P = 24
        QCOMPARE(b.mid(34, 24), QByteArray("C:\\Fonts\\Font0_Arial.pxf"));
        QCOMPARE(b.mid(58, 2), QByteArray("\x0f\x00", 2)); // T = 15
        QCOMPARE(b.mid(75, 2), QByteArray("\x05\x00", 2)); // F = 5
        QCOMPARE(b.mid(77, 5), QByteArray("Arial"));
        // The numbers start behind the face name: 77 + 5 = 82. Fifteen of two bytes each end at
        // 112, where the block begins.
        QCOMPARE(b.mid(82, 2), QByteArray("\x10\x01", 2));      // Size at N = 82
        QCOMPARE(b.mid(82 + 24, 2), QByteArray("\x01\x00", 2)); // Reserved
        QCOMPARE(b.mid(82 + 28, 2), QByteArray("\x32\x00", 2)); // MaxHeight
        // The glyph block at G = 112, byte position by byte position.
        const int G = 112;
        // Samples the first and last byte positions and characters and some in between. Byte 1 of
        // code 33, for instance, is expected at 112 + 224 + 1 = 337.
        for (int j : {0, 1, 5, 255})
            for (int k : {32, 33, 200, 255}) {
                const int c = k - 32;
                QCOMPARE(static_cast<std::uint8_t>(b.at(G + j * 224 + c)),
                         f.block[FontFile::BlockIndex(c, j)]);
                QCOMPARE(FontFile::BlockIndex(c, j), j * 224 + c);
            }

        // Written to disk and read back byte for byte.
        const QString path = project_ + QStringLiteral("Font0_Arial.pxf");
        QVERIFY(FontFile::Write(path, f.header, f.block));
        QCOMPARE(readAll(path), b);
        FontRecord h;
        std::vector<std::uint8_t> block;
        QCOMPARE(FontFile::Read(path, h, block), FontFile::Status::Ok);
        QCOMPARE(h, f.header);
        QVERIFY(block == f.block);
        // Encoding what was read must give the same bytes again, so reading loses nothing that
        // writing needs.
        QCOMPARE(FontFile::Encode(h, block), b);
    }

    void writerReplacesWholeFile() {
        // The longer file goes first, so a writer that failed to cut the old contents would leave
        // its tail behind.
        SyntheticFont longer(0, 0, 4, "A_very_long_title_that_makes_the_header_longer.pxf");
        SyntheticFont shorter(0, 0, 4, "S.pxf");
        const QString path = project_ + QStringLiteral("F.pxf");
        QVERIFY(FontFile::Write(path, longer.header, longer.block));
        QVERIFY(FontFile::Write(path, shorter.header, shorter.block));
        QCOMPARE(readAll(path), shorter.bytes()); // no tail of the longer file
        // Nothing is written for a block of the wrong size or a path that cannot be made.
        QVERIFY(!FontFile::Write(project_ + QStringLiteral("no/such/folder/F.pxf"), shorter.header,
                                 shorter.block));
        // A block of the wrong size must be refused before the existing file is touched; the
        // comparison below shows it still whole.
        QVERIFY(!FontFile::Write(path, shorter.header, std::vector<std::uint8_t>(100)));
        QCOMPARE(readAll(path), shorter.bytes());
    }

    void decodeStatus_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        const QByteArray good = letters().bytes();
        QByteArray lowerMagic = good;
        // Offset 2 skips the length of the magic text, and 27 below is where the version text
        // starts. The version may be anything, but the magic must match in case.
        lowerMagic.replace(2, 6, "velmor");
        QByteArray otherVersion = good;
        otherVersion.replace(27, 5, "V9.99");
        // The header's length varies with its texts, so it is found by taking the fixed block size
        // from the end.
        const int headerSize = good.size() - FontFile::GlyphBlockSize;
        QTest::newRow("good") << good << int(FontFile::Status::Ok);
        QTest::newRow("longer file") << good + QByteArray(300, 'x') << int(FontFile::Status::Ok);
        QTest::newRow("other version") << otherVersion << int(FontFile::Status::Ok);
        QTest::newRow("magic in other case") << lowerMagic << int(FontFile::Status::BadMagic);
        // The first two bytes, "he", read as a length of 0x6568, far beyond this file, and the
        // answer is still BadMagic rather than Short. A file cut inside a magic of the right
        // length, as below, is Short.
        QTest::newRow("text file") << QByteArray("hello world\r\n") << int(FontFile::Status::BadMagic);
        // Goes through the three size fields by member pointer. A negative size is refused with
        // the status for a wrong magic even though the magic itself is right.
        for (auto size : {&FontRecord::Height, &FontRecord::MaxWidth, &FontRecord::MaxHeight}) {
            SyntheticFont negative = letters();
            negative.header.*size = -1;
            QTest::newRow("size below 0") << negative.bytes() << int(FontFile::Status::BadMagic);
        }
        QTest::newRow("empty") << QByteArray() << int(FontFile::Status::Short);
        QTest::newRow("inside magic") << good.left(10) << int(FontFile::Status::Short);
        QTest::newRow("inside header") << good.left(headerSize - 1) << int(FontFile::Status::Short);
        QTest::newRow("inside block") << good.left(headerSize + 1000) << int(FontFile::Status::Short);
        QTest::newRow("last byte missing") << good.left(good.size() - 1) << int(FontFile::Status::Short);
    }
    void decodeStatus() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        FontRecord h;
        // Marker values in both outputs show that a failed decode writes to neither of them. On
        // success the block is resized from 3 to the full size.
        h.FaceName = "untouched";
        std::vector<std::uint8_t> block(3, 9);
        QCOMPARE(int(FontFile::Decode(bytes, h, block)), status);
        if (status != int(FontFile::Status::Ok)) {
            QCOMPARE(h.FaceName, std::string("untouched"));
            QCOMPARE(block.size(), std::size_t(3));
        } else {
            QCOMPARE(block.size(), std::size_t(FontFile::GlyphBlockSize));
        }
    }

    // ---- loading -------------------------------------------------------------------------------

    void loadStoresHeaderAndGlyphs() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        resetProject(d);
        SyntheticFont f = letters(3, "Letters.pxf");
        f.header.Placed = 0;
        f.writeTo(res_);
        // The slot returned is the FontID stored in the file, not the first free one.
        QCOMPARE(LoadProjectFontFile(d, QStringLiteral("Letters.pxf")), 3);
        QCOMPARE(d.Fonts.FontResultCode, FontResult::Ok);
        QCOMPARE(d.FontTable[3], f.header);
        QVERIFY(slotGlyphs(d, 3) == fileOrderAsSlotOrder(f.block));
        QCOMPARE(FontGlyphByte(d, 3, 'A', 2), std::uint8_t(7));
        // Looked up ignoring case, as files come from Windows.
        d.FontTable[3].FileTitle.clear();
        // Emptying the title above marks slot 3 as free, so the same font can be loaded there
        // again.
        QCOMPARE(LoadProjectFontFile(d, QStringLiteral("LETTERS.PXF")), 3);
    }

    void loadResultCodes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        // The number that starts each row's name is the expected result code. Each file is stored
        // as Letters.pxf, so only its contents decide the result.
        const QByteArray good = letters(2).bytes();
        QByteArray lowerMagic = good;
        lowerMagic.replace(2, 1, "v");
        SyntheticFont id8 = letters(8);
        SyntheticFont idMinus = letters(-1);
        // A complete font whose slot 5 is already occupied by the test below.
        SyntheticFont taken = letters(5);
        QTest::newRow("0 good") << good << 0;
        QTest::newRow("1 magic case") << lowerMagic << 1;
        QTest::newRow("1 not a font") << QByteArray("not a font at all") << 1;
        QTest::newRow("3 inside header") << good.left(40) << 3;
        QTest::newRow("3 inside block") << good.left(good.size() - 10) << 3;
        // An empty file exists, so it counts as too short (3) and not as missing (2).
        QTest::newRow("3 empty file") << QByteArray() << 3;
        QTest::newRow("6 slot taken") << taken.bytes() << 6;
        QTest::newRow("7 id 8") << id8.bytes() << 7;
        QTest::newRow("7 id -1") << idMinus.bytes() << 7;
        // The header names a title for which res holds no file, although the font itself would
        // load.
        QTest::newRow("8 title of no file") << letters(2, "Elsewhere.pxf").bytes() << 8;
    }
    void loadResultCodes() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        resetProject(d);
        // Slot 5 holds a font already.
        SyntheticFont other(5, 0, 9, "Other.pxf");
        other.setGlyph('A', {"#"});
        install(d, other);
        // Full copies of the table and the glyphs, so that a refusal which had already stored part
        // of a font would be noticed in any slot.
        const auto tableBefore = d.FontTable;
        const auto glyphsBefore = d.FontGlyphData;
        writeBytes(res_ + QStringLiteral("/Letters.pxf"), bytes);

        const int slot = LoadProjectFontFile(d, QStringLiteral("Letters.pxf"));
        QCOMPARE(int(d.Fonts.FontResultCode), code);
        if (code == 0) {
            QCOMPARE(slot, 2);
            QCOMPARE(d.FontTable[2].FileTitle, std::string("Letters.pxf"));
        } else {
            QCOMPARE(slot, -1);
            QVERIFY(d.FontTable == tableBefore);
            QVERIFY(d.FontGlyphData == glyphsBefore);
        }
    }

    void loadMissingFile() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        resetProject(d);
        QCOMPARE(LoadProjectFontFile(d, QStringLiteral("None.pxf")), -1);
        QCOMPARE(d.Fonts.FontResultCode, FontResult::NoFile);
        // An empty name is reported as a missing file and must not be taken for the folder itself.
        QCOMPARE(LoadProjectFontFile(d, QString()), -1);
        QCOMPARE(d.Fonts.FontResultCode, FontResult::NoFile);
        // Only the res folder counts.
        letters().writeTo(project_);
        QCOMPARE(LoadProjectFontFile(d, QStringLiteral("Letters.pxf")), -1);
        QCOMPARE(d.Fonts.FontResultCode, FontResult::NoFile);
    }

    // The project would look for the stored title, which names no file: refused.
    void renamedFileIsRefused() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        resetProject(d);
        // The second argument is the name on disk; the header keeps the title Font1_Arial.pxf.
        letters(1, "Font1_Arial.pxf").writeTo(res_, QStringLiteral("Renamed.pxf"));
        QCOMPARE(LoadProjectFontFile(d, QStringLiteral("Renamed.pxf")), -1);
        QCOMPARE(d.Fonts.FontResultCode, FontResult::NameMismatch);
        QCOMPARE(CountProjectFonts(d), 0);
    }

    void fileWithoutTitleTakesItsName() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        resetProject(d);
        // An empty title marks a free slot. The loader must therefore fill in the file's name, or
        // the loaded font would not be counted or found.
        letters(4, "").writeTo(res_, QStringLiteral("Untitled.pxf"));
        QCOMPARE(LoadProjectFontFile(d, QStringLiteral("Untitled.pxf")), 4);
        QCOMPARE(d.FontTable[4].FileTitle, std::string("Untitled.pxf"));
        QCOMPARE(CountProjectFonts(d), 1);
    }

    // ---- reloading -----------------------------------------------------------------------------

    void reloadRestoresGlyphsOnly() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        resetProject(d);
        SyntheticFont f = letters(2);
        f.writeTo(res_);
        QCOMPARE(LoadProjectFontFile(d, QStringLiteral("Letters.pxf")), 2);
        // Copied before the reload, as the record has to stay equal to it even though the file now
        // says Height 30.
        const FontRecord record = d.FontTable[2];
        // The file changes its Height and glyphs; the table keeps its record and takes the glyphs.
        SyntheticFont changed = letters(2);
        changed.header.Height = 30;
        changed.setGlyph('A', {"#"});
        changed.writeTo(res_);
        // Fills all slots with a marker, so slot 2 can only match the changed file if the reload
        // wrote every byte, and other slots show stray writes.
        std::fill(d.FontGlyphData.begin(), d.FontGlyphData.end(), 0xAA);
        ReloadProjectFontGlyphs(d, 2);
        QCOMPARE(d.Fonts.FontResultCode, FontResult::Ok);
        QCOMPARE(d.FontTable[2], record);
        QVERIFY(slotGlyphs(d, 2) == fileOrderAsSlotOrder(changed.block));
        QCOMPARE(d.FontGlyphData[FontGlyphIndex(3, 0, 0)], std::uint8_t(0xAA)); // other slots untouched
    }

    void reloadFailures_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<int>("code");
        const QByteArray good = letters(2).bytes();
        QByteArray badMagic = good;
        // Index 3 is the second letter of the magic, so this again changes nothing but its case.
        badMagic[3] = 'E';
        QTest::newRow("2 no file") << QByteArray() << 2;
        QTest::newRow("1 magic") << badMagic << 1;
        QTest::newRow("3 short") << good.left(good.size() - 1) << 3;
        // The file is valid but belongs to slot 4, while slot 2 is being reloaded.
        QTest::newRow("7 other id") << letters(4).bytes() << 7;
    }
    void reloadFailures() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        // Each failure runs twice, with a new Designer each time, because the keep flag decides
        // only what happens to the glyphs. The result code and the record must be the same both
        // ways.
        for (const bool keep : {false, true}) {
            const auto designer = std::make_unique<Designer>(); // too large for the stack
            Designer& d = *designer;
            resetProject(d);
            install(d, letters(2));
            // Empty bytes stand for no file at all here, so nothing is written and the reload ends
            // with code 2.
            if (!bytes.isEmpty()) writeBytes(res_ + QStringLiteral("/Letters.pxf"), bytes);
            const auto before = slotGlyphs(d, 2);
            const FontRecord record = d.FontTable[2];
            ReloadProjectFontGlyphs(d, 2, keep);
            QCOMPARE(int(d.Fonts.FontResultCode), code);
            QCOMPARE(d.FontTable[2], record);
            // While a project opens a failed reload leaves no glyphs of an earlier project.
            if (keep)
                QVERIFY(slotGlyphs(d, 2) == before);
            else
                QVERIFY(slotGlyphs(d, 2) == std::vector<std::uint8_t>(224 * 256, 0));
        }
    }

    void reloadFreeSlotClearsIt() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        resetProject(d);
        install(d, letters(6));
        d.FontTable[6].FileTitle.clear();
        ReloadProjectFontGlyphs(d, 6);
        QCOMPARE(d.Fonts.FontResultCode, FontResult::NoFile);
        // All widths are now 0, so two characters measure just the one pixel between them.
        QCOMPARE(MeasureFontTextWidth(d, 6, "AB"), 1);
        // Slot 8 is the first past the end, and is answered with a code of its own before anything
        // is looked up.
        ReloadProjectFontGlyphs(d, 8);
        QCOMPARE(d.Fonts.FontResultCode, FontResult::BadFontID);
    }

    // ---- table ---------------------------------------------------------------------------------

    void countsFindRemoveClear() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        for (int slot : {0, 1, 5}) install(d, letters(slot, "F" + std::to_string(slot) + ".pxf"));
        QCOMPARE(CountProjectFonts(d), 3);
        // Each font in use counts as 224 pages, one per character: 3 * 224 = 672.
        QCOMPARE(CountProjectFontPages(d), 672);
        QCOMPARE(FindProjectFont(d, "F5.pxf"), 5);
        QCOMPARE(FindProjectFont(d, "f5.pxf"), -1); // names compare exactly
        // Free slots hold an empty title, so a search for one must be refused rather than return
        // the first free slot.
        QCOMPARE(FindProjectFont(d, ""), -1);

        QVERIFY(!IsProjectFontUsed(d, "F1.pxf"));
        // Any font in the table is found, but only one with Placed set counts as used.
        d.FontTable[1].Placed = 1;
        QVERIFY(IsProjectFontUsed(d, "F1.pxf"));
        QVERIFY(!IsProjectFontUsed(d, "Unknown.pxf"));

        const auto before = d.FontTable;
        // The result is -1 for an unknown name and 0 for a removal; it is not the slot number.
        QCOMPARE(RemoveProjectFont(d, "Unknown.pxf"), -1);
        QVERIFY(d.FontTable == before);
        QCOMPARE(RemoveProjectFont(d, "F1.pxf"), 0);
        QVERIFY(d.FontTable[1].FileTitle.empty());
        QCOMPARE(d.FontTable[1].Height, std::int16_t(4)); // only the title is emptied
        QCOMPARE(CountProjectFonts(d), 2);

        ClearProjectFonts(d);
        QCOMPARE(CountProjectFonts(d), 0);
        QCOMPARE(CountProjectFontPages(d), 0);
        // Freed slots still measure and draw with what they hold.
        QCOMPARE(d.FontTable[5].Height, std::int16_t(4));
        // Clearing empties the titles and leaves records and glyphs alone, so AB still measures 7
        // + 1 + 8 = 16.
        QCOMPARE(MeasureFontTextWidth(d, 5, "AB"), 16);
    }

    // ---- measuring -----------------------------------------------------------------------------

    void measure_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // A is 7 wide, B is 8 and a gap of 1 lies between characters. Heights are multiples of 4,
        // the font's Height.
        QTest::newRow("two glyphs") << QByteArray("AB") << 16 << 4;
        QTest::newRow("one glyph") << QByteArray("A") << 7 << 4;
        QTest::newRow("empty") << QByteArray() << 0 << 0;
        QTest::newRow("CR LF lines") << QByteArray("AB\r\nA") << 16 << 8;
        QTest::newRow("widest second line") << QByteArray("A\r\nBB") << 17 << 8;
        // Without a line feed in the text a control character ends the measuring, so the four B's
        // are not counted. A control in first place gives width 0 but still one line of height.
        QTest::newRow("CR only stops") << QByteArray("AB\rBBBB") << 16 << 4;
        QTest::newRow("control first") << QByteArray("\tAB") << 0 << 4;
        QTest::newRow("trailing LF") << QByteArray("AB\n") << 16 << 8;
        // A line feed opens a further line even when nothing follows, so a lone one already gives
        // two lines.
        QTest::newRow("only LF") << QByteArray("\n") << 0 << 8;
        // Once the text has a line feed, controls are passed over without a width or a gap: the
        // first line is 7 + 1 + 8 = 16.
        QTest::newRow("controls skipped with LF") << QByteArray("A\tB\nA") << 16 << 8;
        // Measuring takes a character without the present flag as 0 wide but keeps its gap: 7 + 1
        // + 0 + 1 + 8 = 17. The stored width 2 of C is not used.
        QTest::newRow("not present counts gap") << QByteArray("ACB") << 17 << 4;
        QTest::newRow("space never loaded") << QByteArray("A B") << 17 << 4;
        QTest::newRow("high codes") << QByteArray("\xff\xe9") << 1 << 4;
    }
    void measure() {
        QFETCH(QByteArray, text);
        QFETCH(int, width);
        QFETCH(int, height);
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        install(d, letters(0));
        // The view takes its length from the array, so the bytes reach the functions unchanged and
        // without relying on a terminating zero.
        const std::string_view t(text.constData(), static_cast<std::size_t>(text.size()));
        QCOMPARE(MeasureFontTextWidth(d, 0, t), width);
        QCOMPARE(MeasureFontTextHeight(d, 0, t), height);
        QCOMPARE(MeasureFontLineCount(t), height / 4);
    }

    void measureBadSlots() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        install(d, letters(0));
        // Covers both sides of the range 0..7. A bad slot gives 0 throughout, not even the gaps
        // that an empty slot gives below.
        for (int slot : {-1, 8, 100}) {
            QCOMPARE(MeasureFontTextWidth(d, slot, "AB"), 0);
            QCOMPARE(MeasureFontTextWidth(d, slot, "A\nB"), 0);
            QCOMPARE(MeasureFontTextHeight(d, slot, "AB"), 0);
            QCOMPARE(MeasureFontLineWidth(d, slot, "AB"), 0);
        }
        // A never-loaded slot: width 0 glyphs, one pixel between characters.
        QCOMPARE(MeasureFontTextWidth(d, 3, "ABC"), 2);
        // The line height comes from the table's record. The glyph records still say 4, and the
        // results below follow the 19.
        d.FontTable[0].Height = 19;
        QCOMPARE(MeasureFontTextHeight(d, 0, "A"), 19);
        QCOMPARE(MeasureFontTextHeight(d, 0, "A\nB"), 38);
    }

    // ---- drawing -------------------------------------------------------------------------------

    void draw1BitPixelsAndPen() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        install(d, letters(0));
        Surface s(40, 12, White);
        // The numbers after the text are the start x and y, the right and bottom limits, and the
        // ink colour.
        DrawFontText(d, s, 0, "AB", 10, 2, 1000, 1000, 0);
        QCOMPARE(pixelsOf(s, Black), QStringLiteral("10,2 16,2 18,2 19,2 20,2 21,2 22,2 23,2 24,2 25,2 "
                                                    "11,3 15,3 18,3 25,3 "
                                                    "12,4 14,4 18,4 25,4 "
                                                    "13,5 18,5 19,5 20,5 21,5 22,5 23,5 24,5 25,5"));
        // The pen also moves past the gap after the last character: 10 + 8 + 9 = 27. Measuring AB
        // gives 16, without that gap.
        QCOMPARE(d.Fonts.TextPenX, 27);
        QCOMPARE(d.Fonts.TextPenY, 2);
    }

    void drawClipsRightAndBelow() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        install(d, letters(0));
        Surface s(40, 12, White);
        DrawFontText(d, s, 0, "AB", 10, 0, 12, 1000, 0x0000FF);
        // The limit column itself is still drawn, so 12 keeps columns 10..12. A's fourth row has
        // its only pixel in column 13 and disappears.
        QCOMPARE(pixelsOf(s, 0x0000FF), QStringLiteral("10,0 11,1 12,2"));
        QCOMPARE(d.Fonts.TextPenX, 27); // the pen advances by the full widths

        Surface t(40, 12, White);
        DrawFontText(d, t, 0, "B", 0, 0, 1000, 1, 0);
        // The bottom limit includes its row as well: row 0 of B has 8 pixels and row 1 has 2.
        QCOMPARE(countNot(t, White), 8 + 2);
    }

    void drawLineFeedsAndControls() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        install(d, letters(0));
        Surface s(40, 20, White);
        DrawFontText(d, s, 0, "A\r\n\tB", 3, 1, 1000, 1000, 0);
        // The line feed returns the pen to the start column 3 and moves it down by the Height,
        // from 1 to 5. The CR and the tab neither draw nor advance.
        QCOMPARE(d.Fonts.TextPenX, 3 + 8 + 1);
        QCOMPARE(d.Fonts.TextPenY, 5);
        // Built from two separate single-letter draws, so the whole picture is compared and not
        // just the pen.
        Surface expected(40, 20, White);
        DrawFontText(d, expected, 0, "A", 3, 1, 1000, 1000, 0);
        DrawFontText(d, expected, 0, "B", 3, 5, 1000, 1000, 0);
        QCOMPARE(s.image(), expected.image());
    }

    void drawNotPresentAndNeverLoaded() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        install(d, letters(0));
        Surface s(40, 12, White);
        // C has no present flag: it is drawn and advances by its width + 1.
        DrawFontText(d, s, 0, "CA", 0, 0, 1000, 1000, 0);
        QCOMPARE(s.point(0, 0), Black);
        QCOMPARE(s.point(3, 0), Black); // A starts at 2 + 1
        // C advances by 2 + 1 and A by 7 + 1, which makes 11. This differs from measuring, where C
        // counts as 0 wide.
        QCOMPARE(d.Fonts.TextPenX, 11);

        Surface t(40, 12, White);
        DrawFontText(d, t, 6, "ABC", 5, 0, 1000, 1000, 0);
        QCOMPARE(countNot(t, White), 0);
        // Three characters of width 0 still advance by one pixel each: 5 + 3 = 8.
        QCOMPARE(d.Fonts.TextPenX, 8);
        DrawFontText(d, t, 8, "ABC", 5, 0, 1000, 1000, 0);
        DrawFontText(d, t, 0, "", 5, 0, 1000, 1000, 0);
        QCOMPARE(countNot(t, White), 0);
    }

    void stripBytes() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        // 1 bit: 0x7F has ink in its first column only.
        d.FontTable[0].ColorDepth = 0;
        d.FontTable[0].Height = 1;
        // Sets single record bytes: 0 is the present flag, 2 the width, 3 the height and 5 the
        // first pixel byte.
        auto put = [&](int slot, int code, int byte, int value) {
            d.FontGlyphData[FontGlyphIndex(slot, code - 32, byte)] = static_cast<std::uint8_t>(value);
        };
        put(0, 'x', 0, 1);
        put(0, 'x', 2, 8);
        put(0, 'x', 3, 1);
        // In binary 01111111: the highest bit is the leftmost column, and a zero bit is ink.
        put(0, 'x', 5, 0x7F);
        Surface s(10, 3, White);
        DrawFontText(d, s, 0, "x", 1, 1, 100, 100, 0);
        QCOMPARE(pixelsOf(s, Black), QStringLiteral("1,1"));

        // 2 bits: 0x1B reads ink, dark shade, light shade, background.
        d.FontTable[1].ColorDepth = 1;
        d.FontTable[1].Height = 1;
        put(1, 'x', 0, 1);
        put(1, 'x', 2, 4);
        put(1, 'x', 3, 1);
        // In binary 00 01 10 11, so the four columns take the values 0 to 3 from left to right.
        put(1, 'x', 5, 0x1B);
        Surface t(10, 3, 0x00FF00);
        t.fillBox(0, 0, 9, 2, 0x00FF00);
        // The background probe is held inside the LCD size, so it has to match this small surface.
        d.LcdWidth = 10;
        d.LcdHeight = 3;
        DrawFontText(d, t, 1, "x", 1, 1, 100, 100, 0);
        // Background probed at (1, 2): green. Dark = 1/4 green, light = 3/4 green.
        QCOMPARE(t.point(1, 1), Color(0x000000));
        // Shades are mixed for each channel and cut down to whole numbers: 255 / 4 gives 63 (0x3F)
        // and 3 * 255 / 4 gives 191 (0xBF).
        QCOMPARE(t.point(2, 1), Color(0x003F00));
        QCOMPARE(t.point(3, 1), Color(0x00BF00));
        QCOMPARE(t.point(4, 1), Color(0x00FF00));
    }

    void draw2BitShades_data() {
        QTest::addColumn<uint>("ink");
        QTest::addColumn<uint>("back");
        QTest::addColumn<uint>("dark");
        QTest::addColumn<uint>("light");
        QTest::newRow("black on white") << 0x000000u << 0xFFFFFFu << 0x3F3F3Fu << 0xBFBFBFu;
        QTest::newRow("white on black") << 0xFFFFFFu << 0x000000u << 0xBFBFBFu << 0x3F3F3Fu;
        // Shows that the channels are mixed separately: the dark shade is three quarters red
        // (0xBF) and one quarter blue (0x3F), and the light shade the reverse.
        QTest::newRow("red on blue") << 0x0000FFu << 0xFF0000u << 0x3F00BFu << 0xBF003Fu;
    }
    void draw2BitShades() {
        QFETCH(uint, ink);
        QFETCH(uint, back);
        QFETCH(uint, dark);
        QFETCH(uint, light);
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        d.LcdWidth = 640;
        d.LcdHeight = 480;
        SyntheticFont f(2, 1, 3);
        f.setGlyph('a', {"#dl.", "....", "...."});
        install(d, f);
        Surface s(20, 10, back);
        // Colours travel as float. Every 24-bit value fits a float exactly, which is why the
        // shades below can be compared for equality.
        DrawFontText(d, s, 2, "a", 4, 2, 100, 100, static_cast<float>(ink));
        QCOMPARE(s.point(4, 2), Color(ink));
        QCOMPARE(s.point(5, 2), Color(dark));
        QCOMPARE(s.point(6, 2), Color(light));
        QCOMPARE(s.point(7, 2), Color(back));
        QCOMPARE(d.Fonts.GlyphShade1, float(dark));
        QCOMPARE(d.Fonts.GlyphShade2, float(light));
    }

    void probeHeldInsideLcd() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        d.LcdWidth = 64;
        d.LcdHeight = 48;
        SyntheticFont f(0, 1, 19);
        f.setGlyph('a', {"d"});
        install(d, f);
        Surface s(64, 48, White);
        // y = LcdHeight - 5 with Height 19: the probe reads row 47 at x + 9.
        s.pset(10 + 9, 47, 0x0000FF);
        DrawFontText(d, s, 0, "a", 10, 43, 100, 100, 0);
        // The surface is white at the letter itself, yet the shade is a quarter of red, so it is
        // mixed with the probed pixel and not with the one underneath.
        QCOMPARE(s.point(10, 43), Color(0x00003F));
        QCOMPARE(ProbeBackgroundColor(d, s, 10, 43, 19), float(0x0000FF));
        // Past the right edge the probe takes column LcdWidth - 1.
        s.pset(63, 47, 0x00FF00);
        // Column 60 + 9 = 69 lies past the LCD and is held to 63, where the green pixel was set.
        QCOMPARE(ProbeBackgroundColor(d, s, 60, 43, 19), float(0x00FF00));
    }

    void probeOutsideReadsWhite() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        d.LcdWidth = 640;
        d.LcdHeight = 480;
        SyntheticFont f(0, 1, 19);
        f.setGlyph('a', {"dl"});
        install(d, f);
        // The surface is smaller than the LCD, so holding the probe inside 640 by 480 does not
        // keep it on the surface. Everything is black here, so a white answer cannot come from a
        // pixel.
        Surface s(20, 20, 0x000000);
        QCOMPARE(ProbeBackgroundColor(d, s, 0, 10, 19), float(0xFFFFFF));
        QCOMPARE(ProbeBackgroundColor(d, s, -30, 0, 19), float(0xFFFFFF));
        DrawFontText(d, s, 0, "a", 0, 10, 100, 100, 0);
        QCOMPARE(s.point(0, 10), Color(0x3F3F3F));
        QCOMPARE(s.point(1, 10), Color(0xBFBFBF));
        // An LCD size of 0 (no project yet) probes outside as well.
        d.LcdWidth = 0;
        d.LcdHeight = 0;
        // With a width of 0 the last column would be -1, which is off the surface and reads white.
        QCOMPARE(ProbeBackgroundColor(d, s, 0, 0, 19), float(0xFFFFFF));
    }

    void glyphNeverReadsPastItsRecord() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        d.FontTable[7].ColorDepth = 0;
        // The height in the table and the one in the record are both far beyond what 256 bytes can
        // hold, so only the record's end can stop the drawing.
        d.FontTable[7].Height = 255;
        // The last record of the last slot claims 255 x 255 pixels; its bytes end at 255.
        auto put = [&](int byte, int value) {
            d.FontGlyphData[FontGlyphIndex(7, 223, byte)] = static_cast<std::uint8_t>(value);
        };
        put(0, 1);
        put(2, 255);
        put(3, 255);
        for (int j = 5; j < 256; ++j) put(j, 0x7F);
        Surface s(300, 300, White);
        DrawFontText(d, s, 7, "\xff", 0, 0, 1000, 1000, 0);
        // Bytes 5..255 make 251 rows of the first strip, each with ink in column 0 only. The
        // second strip would begin at 5 + 255 = 260, already past the record.
        QCOMPARE(countNot(s, White), 251); // column 0, rows 0..250
        QCOMPARE(s.point(0, 250), Black);
        QCOMPARE(s.point(0, 251), White);

        d.FontTable[7].ColorDepth = 1;
        Surface t(300, 300, White);
        d.LcdWidth = 300;
        d.LcdHeight = 300;
        DrawFontText(d, t, 7, "\xff", 0, 0, 1000, 1000, 0);
        // The same byte read as 2 bits is 01 11 11 11, so column 0 takes the dark shade on white
        // down to the last stored row.
        QCOMPARE(t.point(0, 250), Color(0x3F3F3F)); // 0x7F: dark, then background
        QCOMPARE(t.point(0, 251), White);
    }

    void otherDepthDrawsNothing() {
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        SyntheticFont f = letters(0);
        // Depths 0 and 1 are the ones with a pixel format. With any other value the glyph bytes
        // have no known layout, so the surface must stay untouched.
        f.header.ColorDepth = 2;
        install(d, f);
        Surface s(40, 12, White);
        DrawFontText(d, s, 0, "AB", 0, 0, 1000, 1000, 0);
        QCOMPARE(countNot(s, White), 0);
    }
};

// These tests work on files, records and in-memory images and do not use system fonts, so a core
// application is enough. A test that paints text with QFont would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestFontTable)
#include "tst_fonttable.moc"
