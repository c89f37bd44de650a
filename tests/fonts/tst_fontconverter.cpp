// The Font Converter's model: sampling and quantising, converting a real system font into character
// records that keep the format's rules, converting a font that lacks characters with its own glyphs
// alone, and saving and opening font files.
#include "FontFixtures.h"
#include "TinyTrueType.h"
#include "core/Designer.h"
#include "resources/FontConverter.h"
#include "resources/FontFile.h"
#include "resources/FontTable.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Installs, once, a font that holds only the space, "A" and "B" (filled boxes) and draws its
// missing-glyph mark as a low bar; its family name, empty when it cannot be installed.
QString subsetFont() {
    // The lambda initialises a function-local static, so the font is built and registered on the
    // first call and later calls return the stored name. A failure is stored as well: the name
    // then stays empty for the whole run.
    static const QString family = [] {
        using TinyTrueType::Glyph;
        // Each glyph is an advance width followed by boxes in font units, with y counted upwards
        // from the baseline. This mark fills 100..400 across and 0..150 up.
        const Glyph notdef{500, {QRect(100, 0, 300, 150)}};
        const std::map<char16_t, Glyph> glyphs = {
            {u' ', Glyph{300, {}}},
            {u'A', Glyph{600, {QRect(100, 0, 400, 700)}}},
            {u'B', Glyph{600, {QRect(100, 0, 100, 700), QRect(200, 600, 300, 100)}}}};
        const int id = QFontDatabase::addApplicationFontFromData(
            TinyTrueType::make(QStringLiteral("Pexta Subset Test"), notdef, glyphs));
        // Qt reports a failed registration with a negative id. The list is then empty and value(0)
        // yields an empty string instead of reading past its end.
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return families.value(0);
    }();
    return family;
}

// The sampled glyph of the last rendered character as rows of '#' (not white) and '.'.
QStringList sampledRows(const FontConverter& conv) {
    // Rows in SampleGrid lie GridWidth entries apart whatever the current SampleWidth is, so the
    // index steps by the fixed width while the loops stop at the sampled size. Grey shades count
    // as '#', because only exact White becomes '.'.
    QStringList rows;
    for (int r = 0; r < conv.SampleHeight; ++r) {
        QString row;
        for (int c = 0; c < conv.SampleWidth; ++c)
            row += conv.SampleGrid[std::size_t(c + FontConverter::GridWidth * r)] == FontConverter::White
                       ? '.'
                       : '#';
        rows << row;
    }
    return rows;
}

// Rows of '.' with the box's pixels '#'.
QStringList boxRows(int height, int width, const QRect& box) {
    // QRect::contains includes the last column and row, so a box from (4, 4) to (19, 31) marks 16
    // columns and 28 rows.
    QStringList rows;
    for (int r = 0; r < height; ++r) {
        QString row;
        for (int c = 0; c < width; ++c) row += box.contains(c, r) ? '#' : '.';
        rows << row;
    }
    return rows;
}

// Gathers one character's 256 bytes from the store, which keeps the same byte position of all
// characters together. Byte 2 of 'A' lies at 2 * 224 + 33 = 481, for instance. The code must lie
// in 32..255, as 32 is subtracted without a check.
std::vector<std::uint8_t> recordOf(const std::vector<std::uint8_t>& store, int code) {
    std::vector<std::uint8_t> r(256);
    for (int j = 0; j < 256; ++j) r[j] = store[FontFile::BlockIndex(code - 32, j)];
    return r;
}

// The pixel value (0 ink .. background) of a column and row of a packed record.
int pixel(const std::vector<std::uint8_t>& rec, int depth, int column, int row) {
    // After five header bytes the pixels lie in vertical strips of h bytes, 8 columns wide at 1
    // bit and 4 at 2 bits, with the leftmost pixel in the highest bits. At 1 bit with h = 19,
    // column 10 of row 3 is byte 5 + 19 + 3 = 27, shifted right by 5.
    const int h = rec[3];
    if (depth == 0) return (rec[5 + (column / 8) * h + row] >> (7 - column % 8)) & 1;
    return (rec[5 + (column / 4) * h + row] >> (6 - 2 * (column % 4))) & 3;
}

// Background is the value with all bits set, so zero bits mean ink at either depth. Code that
// clears pixel bytes to 0 would paint them rather than blank them.
int background(int depth) {
    return depth == 0 ? 1 : 3;
}

// Rows of '#' (ink) and '.' of a record, columns 0..columns-1.
QStringList rowsOf(const std::vector<std::uint8_t>& rec, int depth, int columns) {
    // The row count comes from the record's own height byte. The caller picks the columns and may
    // ask for more than the character's width, which also shows whether the rest is background.
    QStringList rows;
    for (int r = 0; r < rec[3]; ++r) {
        QString row;
        for (int c = 0; c < columns; ++c) row += pixel(rec, depth, c, r) == background(depth) ? '.' : '#';
        rows << row;
    }
    return rows;
}

// The same character rendered here, independently of the converter: black on white, cell top at 0;
// a pixel is ink when the depth's quantisation does not make it white.
QStringList renderedRows(const QFont& font, int code, int columns, int rows, int depth) {
    // The image is exactly as large as the wanted cell, so the painter clips whatever reaches
    // beyond it. That gives the same cut the converter must make at its width and height limits.
    QImage img(columns, rows, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    // drawText takes the baseline, so moving down by the ascent puts the cell's top on row 0.
    // QChar(code) reads the code as Unicode, which suits the ASCII codes and 0xC9 passed here but
    // would not give the euro sign for 0x80.
    p.drawText(QPoint(0, QFontMetrics(font).ascent()), QString(QChar(code)));
    p.end();
    QStringList out;
    for (int r = 0; r < rows; ++r) {
        QString row;
        for (int c = 0; c < columns; ++c) {
            // Uses the converter's own colour conversion and thresholds, so this comparison checks
            // placement, clipping and packing. The thresholds have their own test in quantise.
            const auto level = FontConverter::Quantise(FontConverter::ColorValue(img.pixel(c, r)), depth);
            row += level == FontConverter::White ? '.' : '#';
        }
        out << row;
    }
    return out;
}

// Checks every record of a conversion against the format's rules.
void checkStructure(const FontConverter& conv, int depth, int expectedHeight, int expectedSpace) {
    // The strips follow from the width limits: 40 columns / 8 = 5 and 24 / 4 = 6. With the height
    // limits the largest records take 5 + 5 * 50 = 255 and 5 + 6 * 40 = 245 bytes, so both fit in
    // 256.
    const int strips = depth == 0 ? 5 : 6;
    const int columns = depth == 0 ? 40 : 24;
    // A failing QCOMPARE returns from this helper alone: the first bad record ends the check,
    // while the calling test carries on with its next statement.
    for (int code = 32; code <= 255; ++code) {
        const auto rec = recordOf(conv.GlyphStore, code);
        QCOMPARE(int(rec[0]), 1);
        QCOMPARE(int(rec[1]), code);
        QCOMPARE(int(rec[3]), expectedHeight);
        QCOMPARE(int(rec[4]), 0);
        // Bytes behind the last strip must be zero. At 1 bit and height 19 that is 100..255; at
        // height 50 only byte 255 is left.
        for (int j = 5 + strips * expectedHeight; j < 256; ++j) QCOMPARE(int(rec[j]), 0);
        // The space has no ink to measure, so its width is the font's average character width,
        // held to the column limit, and the ink rule below is skipped for it.
        if (code == 32) {
            QCOMPARE(int(rec[2]), expectedSpace);
            continue;
        }
        // Width is the last inked column plus one, counted from the cell's left edge. Blank
        // columns on the left therefore count: ink in columns 4..19 gives 20, and no ink at all
        // gives 0.
        int width = 0;
        for (int r = 0; r < expectedHeight; ++r)
            for (int c = 0; c < columns; ++c)
                if (pixel(rec, depth, c, r) != background(depth)) width = std::max(width, c + 1);
        QCOMPARE(int(rec[2]), width);
    }
}

} // namespace

// The test functions share one temporary folder for the whole run, so each uses file names of its
// own or removes what an earlier data row left. Converters are created inside each function and
// share no state.
class TestFontConverter : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;

private slots:
    // Qt Test runs this before the other slots and skips them if it fails. A machine without the
    // face then gets one clear failure instead of many pixel mismatches.
    void initTestCase() {
        // "Arial" must resolve to a metric-compatible face (fonts-liberation).
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    }

    // Values are whole colour numbers with red in the lowest byte, and the limits are compared
    // with that number rather than with brightness. Grey 127 is 0x7F7F7F = 8355711, and one more
    // already falls on the lighter side.
    void quantise_data() {
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("depth");
        QTest::addColumn<uint>("result");
        QTest::newRow("1 bit grey 127 is ink") << 8355711u << 0 << FontConverter::Black;
        QTest::newRow("1 bit above grey 127") << 8355712u << 0 << FontConverter::White;
        // Blue sits in the highest byte, so pure blue is 16711680, above the limit of 8355711,
        // while pure red is only 255 and becomes ink.
        QTest::newRow("1 bit pure blue is white") << 0xFF0000u << 0 << FontConverter::White;
        QTest::newRow("1 bit pure red is ink") << 0x0000FFu << 0 << FontConverter::Black;
        // Two bits use three limits, the greys 63, 191 and 127 between them, and each limit itself
        // still belongs to the darker level. The rows test both sides of each one.
        QTest::newRow("2 bit grey 63") << 4144959u << 1 << FontConverter::Black;
        QTest::newRow("2 bit above grey 63") << 4144960u << 1 << FontConverter::Grey63;
        QTest::newRow("2 bit grey 127") << 8355711u << 1 << FontConverter::Grey63;
        QTest::newRow("2 bit above grey 127") << 8355712u << 1 << FontConverter::Grey191;
        QTest::newRow("2 bit grey 191") << 12566463u << 1 << FontConverter::Grey191;
        QTest::newRow("2 bit above grey 191") << 12566464u << 1 << FontConverter::White;
        QTest::newRow("2 bit white") << 16777215u << 1 << FontConverter::White;
    }
    void quantise() {
        QFETCH(uint, value);
        QFETCH(int, depth);
        QFETCH(uint, result);
        QCOMPARE(FontConverter::Quantise(value, depth), result);
        // ColorValue reverses the channel order of a QRgb: red 0x12 moves to the lowest byte and
        // blue 0x56 to the highest.
        QCOMPARE(FontConverter::ColorValue(qRgb(0x12, 0x34, 0x56)), 0x563412u);
    }

    void startsWithArial16At1Bit() {
        FontConverter conv;
        QCOMPARE(conv.FaceName, QStringLiteral("Arial"));
        QCOMPARE(conv.FontSize, std::int16_t(16));
        QCOMPARE(conv.MaxWidth, std::int16_t(40));
        QCOMPARE(conv.MaxHeight, std::int16_t(50));
        QCOMPARE(conv.ProposedFileName(), QStringLiteral("Font0_Arial"));
        // Changing the depth replaces the limits and the sampled size at once, without a render or
        // a conversion in between.
        conv.SetColorDepth(1);
        QCOMPARE(conv.MaxWidth, std::int16_t(24));
        QCOMPARE(conv.MaxHeight, std::int16_t(40));
        QCOMPARE(conv.SampleWidth, 24);
        QCOMPARE(conv.SampleHeight, 40);
        // Nothing has been converted yet, so saving must refuse, and it must do so before a file
        // is created.
        QVERIFY(!conv.SaveFontFile(tmp_.filePath(QStringLiteral("never.pxf")), QStringLiteral("never.pxf")));
        QVERIFY(!QFile::exists(tmp_.filePath(QStringLiteral("never.pxf"))));
    }

    void convertsArial_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("depth");
        QTest::newRow("16 pt 1 bit") << 16 << 0;
        QTest::newRow("16 pt 2 bits") << 16 << 1;
        // Size 11 doubles as the switch for bold italic: convertsArial sets both styles when it
        // sees it. Another row with size 11 would be bold italic too.
        QTest::newRow("bold italic 11 pt 1 bit") << 11 << 0;
        QTest::newRow("48 pt 1 bit, cut at 50 rows") << 48 << 0;
        QTest::newRow("48 pt 2 bits, cut at 40 rows") << 48 << 1;
        QTest::newRow("72 pt 1 bit, wide space") << 72 << 0;
        QTest::newRow("72 pt 2 bits, wide space") << 72 << 1;
    }
    void convertsArial() {
        QFETCH(int, size);
        QFETCH(int, depth);
        FontConverter conv;
        conv.FontSize = static_cast<std::int16_t>(size);
        // The style fields are 16-bit numbers in which -1 stands for on and 0 for off, the form
        // that also goes into the file header.
        if (size == 11) conv.Bold = conv.Italic = -1;
        conv.SetColorDepth(depth);
        conv.Convert();

        // The expected sizes are measured from the font the converter renders with, so the test
        // does not depend on the metrics of one installed font version.
        const QFontMetrics fm(conv.RenderFont());
        const int maxHeight = depth == 0 ? 50 : 40;
        const int maxWidth = depth == 0 ? 40 : 24;
        const int height = std::min(fm.height(), maxHeight);
        const int space = std::min(fm.averageCharWidth(), maxWidth);
        checkStructure(conv, depth, height, space);
        QCOMPARE(int(conv.Converted.Height), height);
        QCOMPARE(int(conv.Converted.ColorDepth), depth);
        // Makes sure the large sizes really pass the limit. Without this a smaller face would let
        // the rows named for a cut succeed without cutting anything.
        if (size >= 48) QVERIFY(fm.height() > maxHeight);
        if (size == 72) QVERIFY(fm.averageCharWidth() > maxWidth);

        // The packed pixels are the rendering's, cut at the limits.
        for (int code : {int('A'), int('g'), int('W'), int('@'), 0xC9 /* E acute */}) {
            // Compares the full maximum width, so stray ink to the right of a narrow character
            // would show as well as wrong pixels inside it.
            const QStringList expected = renderedRows(conv.RenderFont(), code, maxWidth, height, depth);
            QCOMPARE(rowsOf(recordOf(conv.GlyphStore, code), depth, maxWidth), expected);
        }
        // Two bits per pixel keep the smoothed edges as shades.
        if (depth == 1) {
            // Values 1 and 2 are the dark and light shades between ink 0 and background 3.
            // Smoothing must leave at least one of them in the A.
            const auto rec = recordOf(conv.GlyphStore, 'A');
            bool shaded = false;
            for (int r = 0; r < rec[3]; ++r)
                for (int c = 0; c < maxWidth; ++c)
                    shaded |= pixel(rec, depth, c, r) == 1 || pixel(rec, depth, c, r) == 2;
            QVERIFY(shaded);
        }
        // A character that renders no ink has width 0 (the no-break space).
        QCOMPARE(int(recordOf(conv.GlyphStore, 0xA0)[2]), 0);
    }

    void nothingRenderedBelow32() {
        FontConverter conv;
        QVERIFY(conv.RenderGlyph('A'));
        const auto grid = conv.SampleGrid;
        // A refused render must leave the earlier character and its samples in place, so the code
        // and the whole grid are compared with those of 'A'.
        QVERIFY(!conv.RenderGlyph(31));
        QCOMPARE(conv.CharCode, std::int16_t('A'));
        QVERIFY(conv.SampleGrid == grid);
        conv.FaceName.clear();
        QVERIFY(!conv.RenderGlyph('B'));
    }

    // A conversion keeps its own copy of the face, size and depth, and saving builds the header
    // from that copy. Later changes to the settings would otherwise describe glyphs the store does
    // not hold.
    void saveTakesHeaderFromConversion() {
        FontConverter conv;
        conv.Convert();
        const int height = conv.GlyphHeight;
        // Changed after the conversion: the depth does not reach the header, the font ID does.
        conv.SetColorDepth(1);
        conv.FontID = 3;
        conv.FaceName = QStringLiteral("DejaVu Sans");
        // The proposed name mixes both sources: the number is the current FontID, the face the one
        // that was converted.
        QCOMPARE(conv.ProposedFileName(), QStringLiteral("Font3_Arial"));
        const QString path = tmp_.filePath(QStringLiteral("Font3_Arial.pxf"));
        QVERIFY(conv.SaveFontFile(path, QStringLiteral("Font3_Arial.pxf")));

        FontRecord h;
        std::vector<std::uint8_t> block;
        QCOMPARE(FontFile::Read(path, h, block), FontFile::Status::Ok);
        QCOMPARE(h.Magic, std::string("Velmor Technology Pexta"));
        QCOMPARE(h.Version, std::string("V1.00"));
        QCOMPARE(h.FullPath, path.toStdString());
        QCOMPARE(h.FileTitle, std::string("Font3_Arial.pxf"));
        QCOMPARE(h.FaceName, std::string("Arial"));
        QCOMPARE(h.Size, std::int16_t(16));
        QCOMPARE(h.Bold, std::int16_t(0));
        QCOMPARE(h.Placed, std::int16_t(0));
        QCOMPARE(h.FontID, std::int16_t(3));
        QCOMPARE(h.ColorDepth, std::int16_t(0));
        QCOMPARE(h.Orientation, std::int16_t(0));
        QCOMPARE(h.FirstChar, std::int16_t(32));
        QCOMPARE(h.LastChar, std::int16_t(255));
        QCOMPARE(int(h.Height), height);
        QCOMPARE(h.Reserved, std::int16_t(1));
        // The limits belong to the converted depth 0, although the live settings have moved to
        // depth 1 with 24 by 40.
        QCOMPARE(h.MaxWidth, std::int16_t(40));
        QCOMPARE(h.MaxHeight, std::int16_t(50));
        QVERIFY(block == conv.GlyphStore);

        // The project loads it into slot 3 with the same glyphs.
        const auto designer = std::make_unique<Designer>(); // too large for the stack
        Designer& d = *designer;
        // The folder ends with a slash because names are appended to it directly. The font has to
        // lie in res under the title stored in its header for the loader to accept it.
        d.ProjectFolder = tmp_.path() + QStringLiteral("/project/");
        QDir().mkpath(d.ProjectFolder + QStringLiteral("res"));
        QVERIFY(QFile::copy(path, d.ProjectFolder + QStringLiteral("res/Font3_Arial.pxf")));
        QCOMPARE(LoadProjectFontFile(d, QStringLiteral("Font3_Arial.pxf")), 3);
        for (int code : {32, 65, 255})
            for (int j = 0; j < 256; ++j)
                QCOMPARE(FontGlyphByte(d, 3, code, j), block[FontFile::BlockIndex(code - 32, j)]);
        // One pixel separates neighbouring characters and none follows the last, so two A's
        // measure twice the width plus 1.
        QCOMPARE(MeasureFontTextWidth(d, 3, "AA"), 2 * FontGlyphByte(d, 3, 'A', 2) + 1);
    }

    void saveFailsForTextsOutsideAnsi() {
        FontConverter conv;
        conv.Convert();
        const QString path = tmp_.filePath(QStringLiteral("Fail.pxf"));
        // The title holds a Cyrillic letter that the header's text cannot store. The save is
        // refused without leaving a file behind.
        QVERIFY(!conv.SaveFontFile(path, QStringLiteral("\u0416.pxf")));
        QVERIFY(!QFile::exists(path));
        // Saving does not create folders, so a path into a missing one fails.
        QVERIFY(!conv.SaveFontFile(tmp_.filePath(QStringLiteral("missing/Fail.pxf")),
                                   QStringLiteral("Fail.pxf")));
    }

    void openRestoresFile() {
        SyntheticFont f(5, 1, 12, "Font5_DejaVu.pxf");
        f.header.FaceName = "DejaVu Sans";
        f.header.Size = 9;
        f.header.Bold = -1;
        f.header.Orientation = 2;
        // The four signs stand for the pixel values in order: '#' ink 0, 'd' dark 1, 'l' light 2
        // and '.' background 3.
        f.setGlyph('A', {"#dl.", "d..l"});
        const QString path = f.writeTo(tmp_.path() + QStringLiteral("/open"));

        FontConverter conv;
        QCOMPARE(conv.OpenFontFile(path), FontConverter::OpenResult::Opened);
        QVERIFY(conv.GlyphStore == f.block);
        QCOMPARE(conv.FaceName, QStringLiteral("DejaVu Sans"));
        QCOMPARE(conv.FontSize, std::int16_t(9));
        QCOMPARE(conv.Bold, std::int16_t(-1));
        QCOMPARE(conv.FontID, std::int16_t(5));
        QCOMPARE(conv.ColorDepth, std::int16_t(1));
        QCOMPARE(conv.Orientation, std::int16_t(2));
        QCOMPARE(conv.MaxWidth, std::int16_t(24));
        QCOMPARE(conv.CharCode, std::int16_t('A')); // the restored face's A is shown
        // An opened file counts as a conversion, which is what allows the save below without a
        // call to Convert.
        QVERIFY(conv.HasConversion);

        // Saving right away writes the file's glyphs under the file's settings.
        const QString again = tmp_.filePath(QStringLiteral("open/again.pxf"));
        QVERIFY(conv.SaveFontFile(again, QStringLiteral("again.pxf")));
        FontRecord h;
        std::vector<std::uint8_t> block;
        QCOMPARE(FontFile::Read(again, h, block), FontFile::Status::Ok);
        QVERIFY(block == f.block);
        // Height 12 is the file's own value carried through; it is not measured again from the
        // restored face.
        QCOMPARE(h.Height, std::int16_t(12));
        QCOMPARE(h.ColorDepth, std::int16_t(1));
        QCOMPARE(h.Bold, std::int16_t(-1));
        QCOMPARE(h.Orientation, std::int16_t(2));
        QCOMPARE(h.FaceName, std::string("DejaVu Sans"));
        QCOMPARE(h.FontID, std::int16_t(5));
    }

    void openRefusals_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<int>("result");
        const QByteArray good = SyntheticFont(2).bytes();
        // Bytes 0 and 1 hold the length of the magic text, so index 2 is its first letter. A
        // change of case alone must be refused.
        QByteArray badMagic = good;
        badMagic[2] = 'v';
        QTest::newRow("missing file") << QByteArray() << int(FontConverter::OpenResult::Failed);
        QTest::newRow("wrong magic") << badMagic << int(FontConverter::OpenResult::NotFontFile);
        QTest::newRow("short") << good.left(good.size() - 1) << int(FontConverter::OpenResult::NotFontFile);
        // Font IDs name the project's eight slots, 0..7. The file is complete and well formed
        // otherwise, so only the ID can be the reason here.
        QTest::newRow("font id 9") << SyntheticFont(9).bytes() << int(FontConverter::OpenResult::NotFontFile);
        QTest::newRow("colour depth 2")
            << SyntheticFont(0, 2).bytes() << int(FontConverter::OpenResult::NotFontFile);
    }
    void openRefusals() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        const QString path = tmp_.filePath(QStringLiteral("refused.pxf"));
        // The data rows share one path. Removing the file first keeps the "missing file" row true
        // in whatever order the rows run.
        QFile::remove(path);
        if (!bytes.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        FontConverter conv;
        // Converts first so that there is something to lose: a refused open must keep the store,
        // the converted height and the settings.
        conv.Convert();
        const auto store = conv.GlyphStore;
        const auto converted = conv.Converted.Height;
        QCOMPARE(int(conv.OpenFontFile(path)), result);
        QVERIFY(conv.GlyphStore == store);
        QCOMPARE(conv.Converted.Height, converted);
        QCOMPARE(conv.FaceName, QStringLiteral("Arial"));
        QCOMPARE(conv.FontID, std::int16_t(0));
    }

    void systemFontRoundTrip() {
        FontConverter conv;
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPointSizeF(10.5);
        f.setBold(true);
        f.setUnderline(true);
        conv.SetSystemFont(f);
        QCOMPARE(conv.FaceName, QStringLiteral("DejaVu Serif"));
        // 10.5 becomes 10 while 11.5 below becomes 12, which tells rounding halves to even from
        // rounding them up or cutting them off.
        QCOMPARE(conv.FontSize, std::int16_t(10)); // halves to even
        QCOMPARE(conv.Bold, std::int16_t(-1));
        QCOMPARE(conv.Italic, std::int16_t(0));
        QCOMPARE(conv.Underline, std::int16_t(-1));
        f.setPointSizeF(11.5);
        conv.SetSystemFont(f);
        QCOMPARE(conv.FontSize, std::int16_t(12));
        const QFont preset = conv.SystemFont();
        QCOMPARE(preset.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(preset.pointSize(), 12);
        QVERIFY(preset.bold() && preset.underline() && !preset.italic());
    }

    void fontInfo() {
        FontConverter conv;
        QCOMPARE(FontConverter::FontInfoLabels()[0], QStringLiteral("Font Name"));
        QCOMPARE(FontConverter::FontInfoLabels()[9], QStringLiteral("Max Height"));
        QVERIFY(conv.RenderGlyph('A'));
        // The texts are built from the current settings at each call, so the style changes below
        // show without another render.
        auto info = conv.FontInfo();
        QCOMPARE(info[0], QStringLiteral("Arial"));
        QCOMPARE(info[1], QStringLiteral("Regular"));
        QCOMPARE(info[2], QStringLiteral("None"));
        QCOMPARE(info[5], QStringLiteral("65"));
        QCOMPARE(info[8], QStringLiteral("40"));
        conv.Bold = -1;
        conv.Italic = -1;
        conv.Underline = -1;
        conv.Strikeout = -1;
        info = conv.FontInfo();
        QCOMPARE(info[1], QStringLiteral("BoldItalic"));
        QCOMPARE(info[2], QStringLiteral("UlineSout"));
        conv.Bold = 0;
        conv.Strikeout = 0;
        info = conv.FontInfo();
        QCOMPARE(info[1], QStringLiteral("Italic"));
        // An effect on its own is spelled out, while the combined text above uses the short forms
        // run together.
        QCOMPARE(info[2], QStringLiteral("underline"));
    }

    // A font holding a few ASCII characters converts with its own glyphs alone: what it lacks (a small
    // "a", "€", "Š", "Ä", "é") comes out as the font draws a missing character, its own low bar, never
    // as another font's letter.
    void convertsWithTheChosenFontAlone_data() {
        QTest::addColumn<int>("depth");
        QTest::newRow("1 bit") << 0;
        QTest::newRow("2 bits") << 1;
    }
    void convertsWithTheChosenFontAlone() {
        QFETCH(int, depth);
        const QString family = subsetFont();
        QVERIFY(!family.isEmpty());
        FontConverter conv;
        conv.SetColorDepth(depth);
        conv.FaceName = family;
        conv.FontSize = 30; // 40 pixels, 25 font units a pixel: every edge on a pixel boundary
        const auto sampled = [&](int code) {
            conv.RenderGlyph(code);
            return sampledRows(conv);
        };
        // Baseline at row 32; "A" spans 100..500 units across and 0..700 up, the bar 100..400 and 0..150.
        const QStringList a = sampled('A');
        QCOMPARE(conv.SampleHeight, 40);
        // At 25 units a pixel the A covers columns 100 / 25 = 4 up to, but not including, 500 / 25
        // = 20. Its 700 / 25 = 28 rows stand on the baseline, so they are rows 4..31.
        QCOMPARE(a, boxRows(40, conv.SampleWidth, QRect(QPoint(4, 4), QPoint(19, 31))));
        // The bar is 150 / 25 = 6 rows high, rows 26..31, and ends before column 400 / 25 = 16.
        const QStringList bar = boxRows(40, conv.SampleWidth, QRect(QPoint(4, 26), QPoint(15, 31)));
        for (int code : {0x61, 0x80, 0x8A, 0xC4, 0xE9}) QCOMPARE(sampled(code), bar);

        // The character map draws the face alone as well: every missing character the same mark.
        QImage map;
        const QFont font = CharacterMap::MapFont(family, false, false, false, false);
        // With -1 no code is marked, so no cell differs from the others by its colour.
        CharacterMap::Draw(map, &font, -1);
        const auto cell = [&](int code) {
            // Copies the inside of a cell, one pixel in from the grid lines at its left and top.
            // The cells then compare equal whatever their place in the map.
            return map.copy((code % 16) * CharacterMap::CellWidth + 1,
                            (code / 16) * CharacterMap::CellHeight + 1, CharacterMap::CellWidth - 1,
                            CharacterMap::CellHeight - 1);
        };
        // Shows first that the comparison can tell a real glyph from the mark; blank cells would
        // pass the loop below as well.
        QVERIFY(cell(0x41) != cell(0x61));
        for (int code : {0x80, 0x8A, 0xC4, 0xE9}) QCOMPARE(cell(code), cell(0x61));
    }

    void characterMapCells() {
        // Cells are 30 by 21 pixels: 35 / 30 = 1 and 85 / 21 = 4, so the code is 4 * 16 + 1 = 65.
        QCOMPARE(CharacterMap::CodeAt(35, 85), 65); // fifth row, second column
        QCOMPARE(CharacterMap::CodeAt(0, 0), 0);
        // A negative coordinate gives code 0, even though y = 200 alone lies in a lower row,
        // whereas a point past the right edge gives -1.
        QCOMPARE(CharacterMap::CodeAt(-5, 200), 0);
        QCOMPARE(CharacterMap::CodeAt(479, 335), 255);
        QCOMPARE(CharacterMap::CodeAt(480, 10), -1);
        QImage map;
        const QFont font = CharacterMap::MapFont(QStringLiteral("Arial"), false, false, false, false);
        CharacterMap::Draw(map, &font, 65);
        QCOMPARE(map.size(), QSize(480, 336));
        QCOMPARE(map.pixel(5, 5), qRgb(127, 127, 127)); // codes 0..31 are grey
        QCOMPARE(map.pixel(30, 50), qRgb(0, 0, 0));     // a grid line
        bool red = false;
        // The cell of code 65 lies inside columns 31..59 and rows 85..104. Smoothed edges blend
        // the colour, so the limits accept any clearly red pixel instead of one exact value.
        for (int y = 4 * 21 + 1; y < 5 * 21; ++y)
            for (int x = 31; x < 60; ++x) {
                const QRgb c = map.pixel(x, y);
                red = red || (qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100);
            }
        QVERIFY(red); // the chosen A
    }
};

// QTEST_MAIN sets up a GUI application, which the font database and text painting need.
QTEST_MAIN(TestFontConverter)
#include "tst_fontconverter.moc"
