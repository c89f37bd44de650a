// The bitmap table, the pixel reader and the bitmap drawing.
#include "BitmapProject.h"
#include "BmpFixtures.h"
#include "ScriptedUiHooks.h"
#include "UnshowableBitmap.h"
#include "core/Designer.h"
#include "platform/Surface.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "resources/BitmapState.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using namespace BmpFixtures;

namespace {

// Surface colours keep red in the low byte and blue in the high one, the reverse of Qt's QRgb. So
// 0x0000FF is red here, and the literal 0xFF0000u in the tests below means blue.
constexpr Surface::Color Red = 0x0000FF;
constexpr Surface::Color White = 0xFFFFFF;
constexpr Surface::Color Black = 0;
constexpr Surface::Color Grey = 0x808080;

// The first pixel of the buffer that differs from the picture, or an empty text.
QString firstDifference(const PixelBufferType& pixels, const QImage& expected) {
    // The sizes are compared first because the loops below run over the expected picture's
    // coordinates. With equal sizes each of those coordinates also exists in the pixel buffer.
    if (pixels.Width != expected.width() || pixels.Height != expected.height())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(pixels.Width)
            .arg(pixels.Height)
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // Only the three colour parts are compared, and the buffer holds them in the order
            // red, green, blue. Alpha in the expected picture plays no part, so RGB32 and ARGB32
            // pictures serve equally well.
            const QRgb e = expected.pixel(x, y);
            const std::uint8_t* p = pixels.pixel(x, y);
            if (p[0] != qRed(e) || p[1] != qGreen(e) || p[2] != qBlue(e))
                return QStringLiteral("pixel %1,%2 is %3,%4,%5, expected %6,%7,%8")
                    .arg(x)
                    .arg(y)
                    .arg(p[0])
                    .arg(p[1])
                    .arg(p[2])
                    .arg(qRed(e))
                    .arg(qGreen(e))
                    .arg(qBlue(e));
        }
    }
    // An empty text means the pictures agree. Callers test isEmpty() and hand the text to
    // QVERIFY2, so a failure names the first pixel that is wrong.
    return {};
}

// The surface's pixels that are not of the given colour, as "x,y" in row order.
QStringList paintedPoints(const Surface& s, Surface::Color back) {
    // The order is y first, then x. Tests compare this list with lists they build themselves, so
    // those must use the same order. A pixel painted in the background colour is not reported, so
    // the background has to differ from what is drawn.
    QStringList points;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.point(x, y) != back) points << QStringLiteral("%1,%2").arg(x).arg(y);
    return points;
}

// Turns Qt's 0xRRGGBB order into the order of Surface, for example qRgb(10, 20, 30) into 10 + 20 *
// 256 + 30 * 65536.
Surface::Color colorOf(QRgb rgb) {
    return Surface::fromQRgb(rgb);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table, and the
// slot of the same name without the suffix then runs once for each row. Tests that need a designer
// build their own Project, so table entries, files and cached pictures do not carry over from one
// test or row to the next.
class TestBitmaps : public QObject {
    Q_OBJECT
private slots:
    void variantsReadTheSamePixels_data();
    void variantsReadTheSamePixels();
    void plainFilesDecodeAsQtReadsThem_data();
    void plainFilesDecodeAsQtReadsThem();
    void imageMagickVariantsReadTheSamePixels_data();
    void imageMagickVariantsReadTheSamePixels();
    void sixteenBitWidensByShift();
    void alphaIsDroppedNotPremultiplied();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void craftedSizesAreRefusedUndecoded();
    void pixelReaderHeaderAndStride();
    void pagesAndSizeLimits_data();
    void pagesAndSizeLimits();
    void addStatusesInOrder();
    void addWritesTheRecord();
    void capacityBoundary();
    void unencodableNameIsRefused();
    void removalRenumbers();
    void lookups();
    void largestUnplaced();
    void totalPagesDoNotWrap();
    void drawOpaqueAndTransparent();
    void drawFoldsAtLimits_data();
    void drawFoldsAtLimits();
    void drawMissingMark();
    void drawMarkWhateverThePen();
    void drawSizeIsRecordAndFile();
    void changedFileDrawsNewPixels();
    void otherBackStyleDrawsNothing();
    void previewStretches();
    void previewOfAFileThatCannotBeShownIsEmpty_data();
    void previewOfAFileThatCannotBeShownIsEmpty();
};

// Each row pairs the bytes of one BMP flavour with the picture it must decode to. The same picture
// goes through many layouts, so a difference points to the layout and not to the content.
void TestBitmaps::variantsReadTheSamePixels_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("expected");

    // The odd widths make rows need padding: 23 pixels of 24 bits are 69 bytes, stored as 72, and
    // 13 pixels of 4 bits take 7 bytes, stored as 8.
    const QImage rich = richPicture(23, 11);
    const QImage sixteen = sixteenColours(13, 7);
    // Qt's BMP writer picks the bit depth from the format of the image it is given. That is why
    // the rows below convert the picture before saving it.
    const auto qtSaved = [](const QImage& picture) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "BMP");
        return bytes;
    };
    QTest::newRow("Qt 24-bit") << qtSaved(rich) << rich;
    // The expected picture stays the unconverted one, so the conversion to a palette must lose no
    // colour. 23 x 11 is 253 pixels, few enough for each to have its own entry among 256.
    QImage indexed = rich.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QTest::newRow("Qt 8-bit palette") << qtSaved(indexed) << rich;
    QImage mono = solid(17, 5, qRgb(255, 255, 255));
    // The black pixels run diagonally, at 0,0, then 3,3, 6,1, 9,4, 12,2 and 15,0. A row or bit
    // order that is turned round would therefore show.
    for (int x = 0; x < 17; x += 3) mono.setPixel(x, x % 5, qRgb(0, 0, 0));
    QTest::newRow("Qt 1-bit") << qtSaved(mono.convertToFormat(QImage::Format_Mono)) << mono;
    QTest::newRow("top-down 24-bit") << rawBmp(rich, Layout::TopDown24) << rich;
    QTest::newRow("OS/2 header 24-bit") << rawBmp(rich, Layout::Os2Core24) << rich;
    QTest::newRow("16-bit 555 BI_RGB") << rawBmp(rich, Layout::Rgb555) << rich;
    QTest::newRow("32-bit BI_RGB") << rawBmp(rich, Layout::Rgb32) << rich;
    QTest::newRow("RLE4") << rle4Bmp(sixteen) << sixteen;
    // The masks are given as red, green, blue, so red sits in the lowest byte here. A reader that
    // ignores the masks and assumes the usual order would swap red and blue.
    QTest::newRow("32-bit BITFIELDS 8 bits a part, blue high")
        << bitfields32Bmp(rich, 0x000000FF, 0x0000FF00, 0x00FF0000) << rich;
    // The smallest row: three bytes of colour and one of padding.
    QTest::newRow("1 pixel wide") << rawBmp(solid(1, 3, qRgb(1, 2, 3)), Layout::BottomUp24)
                                  << solid(1, 3, qRgb(1, 2, 3));
}

// LoadBitmapInfo leaves its result in two places, the decoded pixels in PixelBuffer and the
// summary in LastBitmapInfo. Both are checked after one call.
void TestBitmaps::variantsReadTheSamePixels() {
    QFETCH(QByteArray, file);
    QFETCH(QImage, expected);
    Project p;
    p.write(QStringLiteral("v.bmp"), file);
    QCOMPARE(LoadBitmapInfo(*p.d, "v.bmp"), BitmapStatusCode::Success);
    const QString diff = firstDifference(p.d->Bitmaps.PixelBuffer, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(p.d->Bitmaps.LastBitmapInfo.Width, expected.width());
    QCOMPARE(p.d->Bitmaps.LastBitmapInfo.Height, expected.height());
    // The key colour is the top-left pixel as the picture is seen, whatever row order the file
    // uses. It is kept as a float, which holds any 24-bit colour exactly.
    QCOMPARE(p.d->Bitmaps.LastBitmapInfo.KeyColor, float(colorOf(expected.pixel(0, 0))));
}

// Uncompressed 24-bit files are decoded by the designer itself; every such file must give exactly
// what Qt's reader gives (null included).
void TestBitmaps::plainFilesDecodeAsQtReadsThem_data() {
    QTest::addColumn<QByteArray>("file");
    // A 24-bit file with a Windows header of `headerSize` bytes and `gap` bytes before the pixels.
    const auto plain = [](const QImage& picture, int headerSize, bool topDown, int gap, int planes = 1,
                          int offsetShift = 0) {
        // Rows are padded to a multiple of four bytes: 5 pixels are 120 bits, (120 + 31) / 32
        // gives 4 words, so 16 bytes. The 14 in the offset is the length of the file header.
        const int w = picture.width(), h = picture.height();
        const int stride = ((w * 24 + 31) / 32) * 4;
        const int offset = 14 + headerSize + gap;
        QByteArray b("BM");
        put32(b, offset + std::int64_t(stride) * h);
        put32(b, 0);
        // offsetShift alters only the declared position of the pixels, not where they are written.
        // It produces files whose header disagrees with their content.
        put32(b, offset + offsetShift);
        put32(b, headerSize);
        put32(b, w);
        // A negative height marks a file whose first stored row is the top one.
        put32(b, topDown ? -h : h);
        put16(b, planes);
        put16(b, 24);
        put32(b, 0);
        // The fields written so far end at byte 38. The loop below fills the rest of the header
        // and the gap with 0x11, which is 16 bytes for a 40-byte header without a gap. Resolution
        // and colour counts thus hold odd values, and the decoder has to agree with Qt about them
        // too.
        put32(b, std::int64_t(stride) * h);
        while (b.size() < offset) b.append(char(0x11));
        for (int row = 0; row < h; ++row) {
            // Bottom-up files store the last picture row first: with h = 3, stored row 0 is y = 2.
            const int y = topDown ? row : h - 1 - row;
            for (int x = 0; x < w; ++x) {
                const QRgb c = picture.pixel(x, y);
                // BMP stores a 24-bit pixel as blue, green, red.
                b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
            }
            // The padding is not zero, so a decoder that took it for pixels would give visibly
            // wrong colours.
            for (int pad = w * 3; pad < stride; ++pad) b.append(char(0x7E));
        }
        return b;
    };
    // Widths 1 to 5 need 1, 2, 3, 0 and 1 bytes of padding, which covers each possible padding
    // length in both row orders.
    for (int w = 1; w <= 5; ++w)
        for (const bool topDown : {false, true})
            QTest::addRow("%d wide, %s", w, topDown ? "top-down" : "bottom-up")
                << plain(richPicture(w, 3), 40, topDown, 0);
    QTest::newRow("108-byte header") << plain(richPicture(7, 4), 108, false, 0);
    QTest::newRow("124-byte header, top-down") << plain(richPicture(7, 4), 124, true, 0);
    QTest::newRow("gap before the pixels") << plain(richPicture(6, 5), 40, false, 12);
    QTest::newRow("bytes after the pixels") << plain(richPicture(6, 5), 40, false, 0) + QByteArray(9, '\x33');
    // From here on some headers are inconsistent. With a shift of -4 the pixels are declared to
    // start at byte 50, inside the header. With +4 they start at byte 58, which leaves the file
    // four bytes short. The rows state no expected outcome, because Qt's answer is the measure.
    QTest::newRow("offset inside the header") << plain(richPicture(6, 5), 40, false, 0, 1, -4);
    QTest::newRow("offset past the pixels") << plain(richPicture(6, 5), 40, false, 0, 1, 4);
    QTest::newRow("two planes") << plain(richPicture(6, 5), 40, false, 0, 2);
    QTest::newRow("largest") << plain(richPicture(MaxBitmapWidth, 3), 40, true, 0);
}

// The same bytes go through both decoders. Null is compared first so that a file refused by one
// side alone is reported as such. The format is checked only for a decoded picture, as a null one
// has none.
void TestBitmaps::plainFilesDecodeAsQtReadsThem() {
    QFETCH(QByteArray, file);
    const QImage ours = DecodeBitmapData(file);
    const QImage qt = DecodeBitmapDataWithQt(file);
    QCOMPARE(ours.isNull(), qt.isNull());
    QCOMPARE(ours, qt);
    if (!ours.isNull()) QCOMPARE(ours.format(), QImage::Format_RGB32);
}

// The last argument of each row is the output format prefix, not an option, and the test takes it
// off the list. The bits and compression columns say what the written header must contain: 0 is
// uncompressed, 1 is RLE8 and 3 is bit fields.
void TestBitmaps::imageMagickVariantsReadTheSamePixels_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("compression");

    QTest::newRow("24-bit") << "rich" << QStringList{"-type", "TrueColor", "BMP3:"} << 24 << 0;
    QTest::newRow("8-bit palette") << "rich" << QStringList{"-type", "Palette", "-compress", "None", "BMP3:"}
                                   << 8 << 0;
    // Leaving out "-compress None" is what makes this row RLE8. It otherwise asks for the same as
    // the palette row above.
    QTest::newRow("RLE8") << "rich" << QStringList{"-type", "Palette", "BMP3:"} << 8 << 1;
    QTest::newRow("4-bit palette") << "sixteen"
                                   << QStringList{"-type", "Palette", "-compress", "None", "BMP3:"} << 4 << 0;
    QTest::newRow("1-bit") << "mono" << QStringList{"-type", "Bilevel", "-compress", "None", "BMP3:"} << 1
                           << 0;
    QTest::newRow("16-bit 565") << "rich"
                                << QStringList{"-type", "TrueColor", "-define", "bmp:subtype=RGB565", "BMP:"}
                                << 16 << 3;
    QTest::newRow("16-bit 555") << "rich"
                                << QStringList{"-type", "TrueColor", "-define", "bmp:subtype=RGB555", "BMP:"}
                                << 16 << 3;
    QTest::newRow("32-bit") << "rich" << QStringList{"-type", "TrueColorAlpha", "BMP:"} << 32 << 3;
}

void TestBitmaps::imageMagickVariantsReadTheSamePixels() {
    QFETCH(QString, kind);
    QFETCH(QStringList, args);
    QFETCH(int, bits);
    QFETCH(int, compression);
    // The test fails when the tool is absent instead of skipping, so these variants cannot drop
    // out of a run unnoticed.
    QVERIFY2(QFileInfo(QStringLiteral("/usr/bin/convert")).isExecutable(),
             "ImageMagick's convert is needed (scripts/install-deps installs it)");
    Project p;
    QImage expected = kind == QLatin1String("rich")      ? richPicture(23, 11)
                      : kind == QLatin1String("sixteen") ? sixteenColours(13, 7)
                                                         : solid(19, 6, qRgb(255, 255, 255));
    if (kind == QLatin1String("mono"))
        for (int x = 0; x < 19; x += 2) expected.setPixel(x, x % 6, qRgb(0, 0, 0));
    // The picture is handed over as PNG because that format is lossless. Any difference found
    // later then comes from writing or reading the BMP.
    const QString png = p.dir.path() + QStringLiteral("/ref.png");
    QVERIFY(expected.save(png, "PNG"));
    // Taking the prefix off leaves only real options in args. Joined to the path it gives a target
    // such as BMP3:<folder>/im.bmp, which fixes the format regardless of the file's extension.
    const QString prefix = args.takeLast();
    QString error;
    QVERIFY2(convert(png, args, prefix + p.res(QStringLiteral("im.bmp")), &error), qPrintable(error));

    const QByteArray file = readFile(p.res(QStringLiteral("im.bmp")));
    // The bit count lies at byte 14 + 14 and the compression at byte 14 + 16 of the file. Both are
    // little-endian, so the low byte is enough for these small values. The cast keeps a char above
    // 127 from turning negative.
    QCOMPARE(int(std::uint8_t(file[28])), bits); // the variant asked for was written
    QCOMPARE(int(std::uint8_t(file[30])), compression);
    // Sixteen bits cannot hold the colours of the source picture. The expectation is therefore
    // worked out from the pixels that were actually written.
    if (bits == 16) expected = widened16BitPixels(file);
    QCOMPARE(LoadBitmapInfo(*p.d, "im.bmp"), BitmapStatusCode::Success);
    const QString diff = firstDifference(p.d->Bitmaps.PixelBuffer, expected);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// The file is put together by hand with a single pixel, so the expected numbers do not depend on
// how another program rounds colours.
void TestBitmaps::sixteenBitWidensByShift() {
    // White in RGB565 reads 248, 252, 248: the parts widen by a plain shift, not by scaling.
    Project p;
    QByteArray b("BM");
    // The total is 70 bytes: 14 of file header, 40 of info header, 12 for three colour masks and 4
    // for one padded row. The pixels start after the masks, at byte 66.
    put32(b, 14 + 40 + 12 + 4);
    put32(b, 0);
    put32(b, 14 + 40 + 12);
    put32(b, 40);
    put32(b, 1);
    put32(b, 1);
    put16(b, 1);
    put16(b, 16);
    put32(b, 3); // BI_BITFIELDS
    put32(b, 4);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    // Masks in the order red, green, blue with 5, 6 and 5 bits.
    put32(b, 0xF800);
    put32(b, 0x07E0);
    put32(b, 0x001F);
    put16(b, 0xFFFF);
    // Two bytes of padding bring the single 16-bit pixel to a four-byte row.
    put16(b, 0);
    p.write(QStringLiteral("white565.bmp"), b);
    QCOMPARE(LoadBitmapInfo(*p.d, "white565.bmp"), BitmapStatusCode::Success);
    const std::uint8_t* px = p.d->Bitmaps.PixelBuffer.pixel(0, 0);
    // Five set bits give 31 << 3 = 248 and six give 63 << 2 = 252. Scaling to the full range would
    // give 255 for all three parts.
    QCOMPARE(int(px[0]), 248);
    QCOMPARE(int(px[1]), 252);
    QCOMPARE(int(px[2]), 248);
}

void TestBitmaps::alphaIsDroppedNotPremultiplied() {
    // A 32-bit file with an alpha channel: every pixel reads its own red, green and blue.
    Project p;
    const QImage rich = richPicture(9, 4);
    QImage withAlpha = rich.convertToFormat(QImage::Format_ARGB32);
    // Each row gets its own alpha, 0x40, 0x70, 0xA0 and 0xD0, none of them fully clear or opaque.
    // The old alpha is masked off first, because OR-ing into 0xFF would leave it at 0xFF. If
    // colours were multiplied by alpha, a part of 200 in the first row would drop to about 50.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            withAlpha.setPixel(x, y, (rich.pixel(x, y) & 0xFFFFFFu) | (0x40u + 0x30u * y) << 24);
    const QString png = p.dir.path() + QStringLiteral("/alpha.png");
    QVERIFY(withAlpha.save(png, "PNG"));
    QString error;
    QVERIFY2(convert(png, {}, QStringLiteral("BMP:") + p.res(QStringLiteral("alpha.bmp")), &error),
             qPrintable(error));
    QCOMPARE(LoadBitmapInfo(*p.d, "alpha.bmp"), BitmapStatusCode::Success);
    // The comparison is with the picture as it was before alpha was added, so the colour parts
    // must come through unchanged.
    const QString diff = firstDifference(p.d->Bitmaps.PixelBuffer, rich);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Each row is a file that must be refused as a whole. Cut files matter because a lenient reader
// could return a picture with some rows left blank.
void TestBitmaps::damagedFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("file");
    const QByteArray whole = rawBmp(richPicture(23, 11), Layout::BottomUp24);
    QTest::newRow("last byte missing") << whole.left(whole.size() - 1);
    // A row takes 72 bytes, so the cut at 54 + 396 falls in the middle of the sixth stored row.
    QTest::newRow("half the rows") << whole.left(54 + 11 * Dib24Stride(23) / 2);
    QTest::newRow("header cut") << whole.left(30);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a BMP") << QByteArray("GIF89a this is not a bitmap at all, whatever its name says");
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        richPicture(4, 4).save(&buffer, "PNG");
    }
    // This is a valid image, only not a BMP. The content has to decide, not the extension, and a
    // reader left to detect the format itself would accept it.
    QTest::newRow("PNG named .bmp") << png;
    const QByteArray rle = rle4Bmp(sixteenColours(13, 7));
    QTest::newRow("RLE4 without its last rows") << rle.left(rle.size() - 12);
    QTest::newRow("RLE4 cut inside a code") << rle.left(rle.size() - 1);
    QByteArray zeroWidth = whole;
    // Bytes 18 to 21 are the width field: 14 bytes of file header and 4 of header size come before
    // it.
    zeroWidth[18] = zeroWidth[19] = zeroWidth[20] = zeroWidth[21] = 0;
    QTest::newRow("zero width") << zeroWidth;
    // Files Qt decodes, but not as they mean: 10-bit parts come out black, an index past the palette
    // as Qt pleases.
    QTest::newRow("32-bit BITFIELDS 10 bits a part")
        << bitfields32Bmp(richPicture(5, 3), 0x3FF00000, 0x000FFC00, 0x000003FF);
    QTest::newRow("32-bit BITFIELDS 4 bits of red")
        << bitfields32Bmp(richPicture(5, 3), 0x00F00000, 0x0000FF00, 0x000000FF);
    // The second stored row holds index 2, while a two-colour palette ends at index 1. The length
    // is passed explicitly because the data contains zero bytes, at which a plain C string would
    // end.
    QTest::newRow("8-bit index past a two-colour palette")
        << declaringBmp(4, 2, 8, 0, QByteArray("\x00\x01\x01\x00\x01\x02\x00\x00", 8));
    // 04 05 is a run of four pixels of index 5, and 00 01 ends the bitmap.
    QTest::newRow("RLE8 run past the palette") << declaringBmp(4, 1, 8, 1, QByteArray("\x04\x05\x00\x01", 4));
    // 00 04 announces four literal indexes, 1, 0, 7 and 1, of which 7 lies past the palette.
    // Literal runs need their own row because they are encoded differently from repeated ones.
    QTest::newRow("RLE8 absolute run past the palette")
        << declaringBmp(4, 1, 8, 1, QByteArray("\x00\x04\x01\x00\x07\x01\x00\x01", 8));
}

void TestBitmaps::damagedFilesAreRefused() {
    QFETCH(QByteArray, file);
    Project p;
    p.write(QStringLiteral("bad.bmp"), file);
    // A refused file must also leave the summary at zero, so that no caller picks up sizes from
    // it.
    QCOMPARE(LoadBitmapInfo(*p.d, "bad.bmp"), BitmapStatusCode::ReadFailed);
    const LastBitmapInfoRecord& info = p.d->Bitmaps.LastBitmapInfo;
    QCOMPARE(info.Width, 0);
    QCOMPARE(info.Height, 0);
    QCOMPARE(info.Pages, 0);
    QCOMPARE(info.KeyColor, 0.0f);
    // Adding goes through the same reading and reports the same status, and the table stays empty.
    QCOMPARE(AddProjectBitmap(*p.d, std::string("bad.bmp")), BitmapStatusCode::ReadFailed);
    QCOMPARE(CountBitmaps(*p.d), 0);

    // Even if it got into the table (an old project), it draws the missing-bitmap mark.
    p.fakeEntry(0, "bad.bmp", 1);
    Surface s(40, 40, Grey);
    // The mark starts at the bitmap's position and reaches 32 pixels further each way. Its corners
    // are therefore at 2,3 and 34,35.
    DrawProjectBitmap(*p.d, s, "bad.bmp", 2, 3, 1, 0, 0);
    QCOMPARE(s.point(2, 3), Red);
    QCOMPARE(s.point(34, 35), Red);
}

void TestBitmaps::craftedSizesAreRefusedUndecoded() {
    // Header products beyond 64 bits: no file holds such pixels.
    QVERIFY(!BmpHoldsDeclaredPixels(overflowingBmp()));
    // The smallest 32-bit integer is spelled as a subtraction because its positive value does not
    // fit an int. The declared picture needs about 2^31 * 2^31 * 32 = 2^67 bits, so a 64-bit
    // product would wrap and might look small enough.
    QVERIFY(!BmpHoldsDeclaredPixels(declaringBmp(0x7FFFFFFF, -0x7FFFFFFF - 1, 32, 0, QByteArray(64, '\0'))));
    QVERIFY(DecodeBitmapData(overflowingBmp()).isNull());

    // A small run-length file declaring a huge picture is refused from its header: at the LCD check
    // (status 1, as any picture larger than the LCD) and by the drawing, without decoding it.
    Project p;
    const QByteArray huge = hugeRle8Bmp();
    QVERIFY(huge.size() < 1100);
    // The length check lets this file through, since a run-length file may rightly be much shorter
    // than its picture. It is the limit on the picture's size that makes DecodeBitmapData refuse
    // it in the next line.
    QVERIFY(BmpHoldsDeclaredPixels(huge));
    QVERIFY(DecodeBitmapData(huge).isNull());
    p.write(QStringLiteral("huge.bmp"), huge);
    p.write(QStringLiteral("wrap.bmp"), overflowingBmp());
    QCOMPARE(LoadBitmapInfo(*p.d, "huge.bmp"), BitmapStatusCode::InvalidSize);
    QCOMPARE(LoadBitmapInfo(*p.d, "wrap.bmp"), BitmapStatusCode::InvalidSize);
    p.fakeEntry(0, "huge.bmp", 1);
    Surface s(40, 40, Grey);
    DrawProjectBitmap(*p.d, s, "huge.bmp", 2, 3, 1, 0, 0);
    QCOMPARE(s.point(2, 3), Red); // the missing-bitmap mark
    // The small cache figure shows that no huge picture was decoded and kept on the way to the
    // mark.
    QVERIFY(p.d->Bitmaps.Cache.Bytes < 1024 * 1024);

    // The largest picture the module shows still decodes.
    const QImage largest =
        DecodeBitmapData(rawBmp(solid(MaxBitmapWidth, MaxBitmapHeight, qRgb(1, 2, 3)), Layout::BottomUp24));
    QCOMPARE(largest.size(), QSize(MaxBitmapWidth, MaxBitmapHeight));
    // One column beyond the limit is refused even though the picture is a single row high.
    QVERIFY(
        DecodeBitmapData(rawBmp(solid(MaxBitmapWidth + 1, 1, qRgb(1, 2, 3)), Layout::BottomUp24)).isNull());
}

void TestBitmaps::pixelReaderHeaderAndStride() {
    QImage picture = solid(2, 2, qRgb(0, 0, 255));
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    BitmapInfoHeader header;
    PixelBufferType pixels;
    // The result is an optional error, so an empty one means success. The header and the pixels
    // come back through the other two arguments.
    QVERIFY(!GetDIBPixels24Bit(picture, header, pixels));
    QCOMPARE(header.Size, 40);
    QCOMPARE(header.Width, 2);
    QCOMPARE(header.Height, 2);
    QCOMPARE(header.Planes, 1);
    QCOMPARE(header.BitCount, 24);
    QCOMPARE(header.Compression, 0);
    // Two pixels are 6 bytes, padded to 8, and there are two rows.
    QCOMPARE(header.SizeImage, 2 * 8);
    QCOMPARE(pixels.color(0, 0), 0x0000FFu);
    QCOMPARE(pixels.color(1, 1), 0xFF0000u);

    // The same header and buffer are passed again, so the values of the earlier, larger picture
    // must be replaced.
    QVERIFY(!GetDIBPixels24Bit(solid(1, 5, qRgb(9, 9, 9)), header, pixels));
    QCOMPARE(Dib24Stride(1), 4);
    QCOMPARE(header.SizeImage, 4 * 5);
    QCOMPARE(Dib24Stride(5), 16);

    const auto error = GetDIBPixels24Bit(QImage(), header, pixels);
    // QVERIFY leaves the test when there is no error, so the lines below can read through it.
    QVERIFY(error);
    QCOMPARE(error->Number, 0x800403EBu);
    QCOMPARE(error->Source, QStringLiteral("DIBHelper.GetDIBPixels24Bit"));
    QCOMPARE(error->Description, QStringLiteral("Error creating compatible bitmap"));
}

// A page is 256 bytes and a pixel takes two. So 16x8 fills exactly one page, 16x9 needs 288 bytes
// and thus two, and 320x240 needs 153600 bytes, which is 600 pages.
void TestBitmaps::pagesAndSizeLimits_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("pages");
    QTest::newRow("1x1") << 1 << 1 << 0 << 1;
    QTest::newRow("16x8") << 16 << 8 << 0 << 1;
    QTest::newRow("16x9") << 16 << 9 << 0 << 2;
    QTest::newRow("LCD size 320x240") << 320 << 240 << 0 << 600;
    QTest::newRow("one wider") << 321 << 240 << 1 << 0;
    QTest::newRow("one higher") << 320 << 241 << 1 << 0;
}

void TestBitmaps::pagesAndSizeLimits() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, status);
    QFETCH(int, pages);
    // The LCD size is given here because the last two rows lie one pixel outside it, once in each
    // direction.
    Project p(320, 240);
    p.save(QStringLiteral("b.bmp"), solid(width, height, qRgb(10, 20, 30)));
    QCOMPARE(int(LoadBitmapInfo(*p.d, "b.bmp")), status);
    // The status is both returned and kept in the bitmap state, and the two must agree.
    QCOMPARE(p.d->Bitmaps.BitmapStatus, status);
    QCOMPARE(p.d->Bitmaps.LastBitmapInfo.Pages, pages);
    QCOMPARE(p.d->Bitmaps.LastBitmapInfo.Width, status == 0 ? width : 0);
    QCOMPARE(p.d->Bitmaps.LastBitmapInfo.Height, status == 0 ? height : 0);
    QCOMPARE(p.d->Bitmaps.LastBitmapInfo.KeyColor, status == 0 ? float(10 + 20 * 256 + 30 * 65536) : 0.0f);
    // BitmapPagesFor works from the size alone and knows nothing of the LCD. For 321x240 it gives
    // 602, while the refused file reports 0 pages.
    QCOMPARE(BitmapPagesFor(width, height), (width * 2 * height + 255) / 256);
}

// When several reasons to refuse apply at once, the status shows which check runs first. The test
// sets up such overlaps one after another: a name already in the table, then the file's own
// faults, then a full table, then capacity.
void TestBitmaps::addStatusesInOrder() {
    Project p;
    p.save(QStringLiteral("a.bmp"), solid(4, 4, qRgb(1, 2, 3)));
    p.save(QStringLiteral("big.bmp"), solid(400, 10, qRgb(1, 2, 3)));
    QCOMPARE(AddProjectBitmap(*p.d, std::string("a.bmp")), BitmapStatusCode::Success);

    // 6 comes first: the file is not even read.
    QFile::remove(p.res(QStringLiteral("a.bmp")));
    QCOMPARE(AddProjectBitmap(*p.d, std::string("a.bmp")), BitmapStatusCode::AlreadyExists);
    QCOMPARE(AddProjectBitmap(*p.d, std::string("none.bmp")), BitmapStatusCode::FileNotFound);
    QCOMPARE(AddProjectBitmap(*p.d, std::string("")), BitmapStatusCode::FileNotFound);
    QCOMPARE(AddProjectBitmap(*p.d, std::string("big.bmp")), BitmapStatusCode::InvalidSize);

    // A full table still reads the file first.
    for (int i = 1; i < MaxBitmaps; ++i) p.fakeEntry(i, "f" + std::to_string(i), 1);
    // This file is sound and fits the LCD, so with the table full nothing but the missing slot
    // stands in its way.
    p.save(QStringLiteral("more.bmp"), solid(4, 4, qRgb(1, 2, 3)));
    QCOMPARE(AddProjectBitmap(*p.d, std::string("missing.bmp")), BitmapStatusCode::FileNotFound);
    QCOMPARE(AddProjectBitmap(*p.d, std::string("big.bmp")), BitmapStatusCode::InvalidSize);
    QCOMPARE(AddProjectBitmap(*p.d, std::string("more.bmp")), BitmapStatusCode::TableFull);

    // Table full wins over capacity.
    p.d->BitmapCapacityPages = 0;
    // With a capacity of 0 pages any bitmap would be too much, yet the answer is still the full
    // table.
    QCOMPARE(AddProjectBitmap(*p.d, std::string("more.bmp")), BitmapStatusCode::TableFull);
    QCOMPARE(CountBitmaps(*p.d), MaxBitmaps);
    QCOMPARE(p.d->BitmapTable[0].FileName, std::string("a.bmp"));

    // A file found only ignoring case is found (projects come from Windows) and keeps the given name.
    Project q;
    q.save(QStringLiteral("Logo.BMP"), solid(2, 2, qRgb(1, 2, 3)));
    QCOMPARE(AddProjectBitmap(*q.d, std::string("logo.bmp")), BitmapStatusCode::Success);
    QCOMPARE(q.d->BitmapTable[0].FileName, std::string("logo.bmp"));
}

void TestBitmaps::addWritesTheRecord() {
    Project p;
    QImage picture = solid(16, 9, qRgb(200, 100, 50));
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    p.save(QStringLiteral("rec.bmp"), picture);
    // Taking slot 0 pushes the new bitmap into slot 1, so the stored slot number cannot be right
    // merely by being zero.
    p.fakeEntry(0, "first.bmp", 3);
    BitmapRecord& target = p.d->BitmapTable[1];
    // The free slot is filled with leftovers on purpose. The checks below then tell the fields
    // that adding resets (BackStyle, Placed, BitmapID) from those it leaves alone (StartPage,
    // EndPage).
    target.StartPage = 77;
    target.EndPage = 88;
    target.BackStyle = 1;
    target.Placed = 1;
    target.BitmapID = 5;
    QCOMPARE(AddProjectBitmap(*p.d, std::string("rec.bmp")), BitmapStatusCode::Success);
    const BitmapRecord& r = p.d->BitmapTable[1];
    QCOMPARE(r.FileName, std::string("rec.bmp"));
    QCOMPARE(r.FullPath, (p.d->ResFolder() + QStringLiteral("rec.bmp")).toStdString());
    QCOMPARE(r.Slot, 1);
    QCOMPARE(r.Width, 16);
    QCOMPARE(r.Height, 9);
    QCOMPARE(r.Pages, 2);
    // Red is the lowest part: 1 + 512 + 196608 = 197121, taken from the one pixel that differs
    // from the rest.
    QCOMPARE(r.KeyColor, float(1 + 2 * 256 + 3 * 65536));
    QCOMPARE(r.BackStyle, 0);
    QCOMPARE(r.Placed, 0);
    QCOMPARE(r.BitmapID, -1);
    QCOMPARE(r.StartPage, 77); // placement fields are the build's
    QCOMPARE(r.EndPage, 88);
    // 3 pages of the first entry plus 2 of the new one.
    QCOMPARE(TotalBitmapPages(*p.d), 5);

    SetBitmapBackStyle(*p.d, "rec.bmp", 1);
    QCOMPARE(p.d->BitmapTable[1].BackStyle, 1);
    SetBitmapBackStyle(*p.d, "absent.bmp", 1); // nothing
    QCOMPARE(p.d->BitmapTable[0].BackStyle, 0);
}

void TestBitmaps::capacityBoundary() {
    Project p;
    p.save(QStringLiteral("ten.bmp"), solid(40, 64, qRgb(0, 0, 0)));    // 20 pages
    p.save(QStringLiteral("eleven.bmp"), solid(44, 64, qRgb(0, 0, 0))); // 22 pages
    p.fakeEntry(0, "base.bmp", 1000);
    // 1000 pages are taken, so 20 remain. A bitmap of 22 pages is refused and one of 20 is
    // accepted, which makes the limit inclusive.
    p.d->BitmapCapacityPages = 1020;
    QCOMPARE(AddProjectBitmap(*p.d, std::string("eleven.bmp")), BitmapStatusCode::CapacityFull);
    QCOMPARE(CountBitmaps(*p.d), 1);
    QCOMPARE(AddProjectBitmap(*p.d, std::string("ten.bmp")), BitmapStatusCode::Success); // exactly full
    QCOMPARE(TotalBitmapPages(*p.d), 1020);
}

// The table stores names with one byte a character. A name that does not fit that encoding is
// refused even though its file exists and can be read, as the stored name could not lead back to
// the file.
void TestBitmaps::unencodableNameIsRefused() {
    Project p;
    const QString name = QStringLiteral("\u65e5\u672c.bmp");
    p.save(name, solid(2, 2, qRgb(1, 1, 1)));
    QCOMPARE(AddProjectBitmap(*p.d, name), BitmapStatusCode::ReadFailed);
    QCOMPARE(CountBitmaps(*p.d), 0);
    const QString latin = QStringLiteral("caf\u00e9.bmp");
    p.save(latin, solid(2, 2, qRgb(1, 1, 1)));
    QCOMPARE(AddProjectBitmap(*p.d, latin), BitmapStatusCode::Success);
    QCOMPARE(p.d->BitmapTable[0].FileName, std::string("caf\xe9.bmp"));
    Surface s(10, 10, Grey);
    // Drawing starts from the stored bytes, where the accented letter is 0xE9, and must find the
    // file under its Unicode name.
    DrawProjectBitmap(*p.d, s, "caf\xe9.bmp", 0, 0, 1, 0, 0);
    QCOMPARE(s.point(1, 1), 0x010101u);
}

// Removing an entry closes the gap: later records move down one slot and get a new slot number.
// Each record starts with its own page count, ID and start page, so a field that failed to move
// would show.
void TestBitmaps::removalRenumbers() {
    Project p;
    for (int i = 0; i < 6; ++i) {
        p.fakeEntry(i, "b" + std::to_string(i), i + 1);
        p.d->BitmapTable[std::size_t(i)].BitmapID = std::int16_t(10 + i);
        p.d->BitmapTable[std::size_t(i)].Placed = 1;
        p.d->BitmapTable[std::size_t(i)].StartPage = 100 * i;
    }
    QCOMPARE(RemoveProjectBitmap(*p.d, "b3"), 0);
    QCOMPARE(CountBitmaps(*p.d), 5);
    const char* expected[] = {"b0", "b1", "b2", "b4", "b5"};
    for (int i = 0; i < 5; ++i) {
        const BitmapRecord& r = p.d->BitmapTable[std::size_t(i)];
        QCOMPARE(r.FileName, std::string(expected[i]));
        QCOMPARE(int(r.Slot), i);
    }
    // The moved records keep their build results.
    QCOMPARE(p.d->BitmapTable[3].BitmapID, 14);
    QCOMPARE(p.d->BitmapTable[4].StartPage, 500);
    QVERIFY(!p.d->BitmapTable[5].used());
    QCOMPARE(p.d->BitmapTable[5].Pages, 6); // a freed slot keeps its other fields
    QCOMPARE(RemoveProjectBitmap(*p.d, "b3"), -1);
    // An empty name matches nothing, not even a free slot.
    QCOMPARE(RemoveProjectBitmap(*p.d, ""), -1);
    QCOMPARE(RemoveProjectBitmap(*p.d, "b5"), 0);
    QCOMPARE(CountBitmaps(*p.d), 4);
    // As removal leaves no holes, the first free slot equals the number of bitmaps.
    QCOMPARE(FindFreeBitmapSlot(*p.d), 4);

    ClearBitmapTable(*p.d);
    QCOMPARE(CountBitmaps(*p.d), 0);
    QCOMPARE(FindFreeBitmapSlot(*p.d), 0);
}

void TestBitmaps::lookups() {
    Project p;
    p.fakeEntry(0, "a.bmp", 1);
    p.fakeEntry(1, "b.bmp", 2, 1);
    p.d->BitmapTable[1].BitmapID = 7;
    p.d->BitmapTable[1].Width = 30;
    p.d->BitmapTable[1].Height = 20;
    // Both records now carry ID 7 and only the second is placed. Lookups by ID have to look at the
    // placement as well, or slot 0 would be found first.
    p.d->BitmapTable[0].BitmapID = 7; // stale ID of an unplaced bitmap
    QCOMPARE(FindBitmapSlot(*p.d, "b.bmp"), 1);
    QCOMPARE(FindBitmapSlot(*p.d, "B.bmp"), -1); // case counts
    QCOMPARE(FindBitmapSlot(*p.d, ""), -1);
    QCOMPARE(BitmapWidthByName(*p.d, "b.bmp"), 30);
    QCOMPARE(BitmapHeightByName(*p.d, "b.bmp"), 20);
    QCOMPARE(BitmapWidthByName(*p.d, ""), -1);
    QCOMPARE(BitmapHeightByName(*p.d, "zz"), -1);
    QCOMPARE(BitmapWidthBySlot(*p.d, 1), 30);
    // Slot 2 holds no bitmap, so there is no size to report. The slot number 512 below gets the
    // same answer.
    QCOMPARE(BitmapHeightBySlot(*p.d, 2), -1);
    QCOMPARE(BitmapWidthBySlot(*p.d, 512), -1);
    QCOMPARE(BitmapIdByName(*p.d, "b.bmp"), 7);
    QCOMPARE(BitmapIdByName(*p.d, "a.bmp"), -1); // not placed by the last build
    QCOMPARE(BitmapIdByName(*p.d, ""), -1);
    QCOMPARE(FindBitmapSlotById(*p.d, 7), 1);
    QCOMPARE(FindBitmapSlotById(*p.d, 8), -1);
    QVERIFY(BitmapExists(*p.d, "a.bmp"));
    QVERIFY(!BitmapExists(*p.d, "c.bmp"));
    QVERIFY(BitmapIsPlaced(*p.d, "b.bmp"));
    QVERIFY(!BitmapIsPlaced(*p.d, "a.bmp"));
    QVERIFY(!BitmapIsPlaced(*p.d, "c.bmp"));
    // Resetting the placement is enough to hide the ID: BitmapIdByName answers -1 from then on.
    ResetBitmapPlacement(*p.d);
    QVERIFY(!BitmapIsPlaced(*p.d, "b.bmp"));
    QCOMPARE(BitmapIdByName(*p.d, "b.bmp"), -1);
}

void TestBitmaps::largestUnplaced() {
    Project p;
    for (int i = 0; i < 9; ++i) p.fakeEntry(i, "b" + std::to_string(i), 3);
    // Two bitmaps tie for the largest. The lower slot wins, and the other is chosen once the first
    // is marked as placed. Repeating this until -1 comes back visits the bitmaps from large to
    // small.
    p.d->BitmapTable[2].Pages = 8;
    p.d->BitmapTable[7].Pages = 8;
    QCOMPARE(LargestUnplacedBitmap(*p.d), 2);
    p.d->BitmapTable[2].Placed = 1;
    QCOMPARE(LargestUnplacedBitmap(*p.d), 7);
    for (int i = 0; i < 9; ++i) p.d->BitmapTable[std::size_t(i)].Placed = 1;
    QCOMPARE(LargestUnplacedBitmap(*p.d), -1);
    ResetBitmapPlacement(*p.d);
    for (int i = 0; i < 9; ++i) p.d->BitmapTable[std::size_t(i)].Pages = 0;
    QCOMPARE(LargestUnplacedBitmap(*p.d), -1); // no pages, never chosen
}

void TestBitmaps::totalPagesDoNotWrap() {
    Project p;
    p.fakeEntry(0, "a", 2000000000);
    p.fakeEntry(1, "b", 2000000000);
    // The true sum, 4000000000, does not fit 32 bits. The result stops at the largest value
    // instead of turning negative, which would pass any capacity check.
    QCOMPARE(TotalBitmapPages(*p.d), std::numeric_limits<std::int32_t>::max());
    // 32767 * 32767 * 2 + 255 is 2147352833, just below the 32-bit limit, and divided by 256 it
    // gives 8388097.
    QCOMPARE(BitmapPagesFor(32767, 32767), 8388097);
}

void TestBitmaps::drawOpaqueAndTransparent() {
    Project p;
    QImage picture = solid(6, 4, qRgb(255, 255, 255)); // white key from the top-left pixel
    picture.setPixel(2, 1, qRgb(0, 0, 255));
    picture.setPixel(5, 3, qRgb(0, 128, 0));
    p.save(QStringLiteral("t.bmp"), picture);
    QCOMPARE(AddProjectBitmap(*p.d, std::string("t.bmp")), BitmapStatusCode::Success);

    Surface opaque(20, 20, Grey);
    // The last two arguments are the limits in x and y, and 0 means no limit. The zoom of 4 must
    // leave the 6x4 picture at its 24 pixels.
    DrawProjectBitmap(*p.d, opaque, "t.bmp", 3, 5, 4, 0, 0); // the zoom scales nothing
    QCOMPARE(paintedPoints(opaque, Grey).size(), 24);
    QCOMPARE(opaque.point(3, 5), White);
    // File pixel 2,1 lands on 3 + 2, 5 + 1. The column at x = 9 is the first one right of the
    // picture.
    QCOMPARE(opaque.point(5, 6), 0xFF0000u);
    QCOMPARE(opaque.point(8, 8), 0x008000u);
    QCOMPARE(opaque.point(9, 5), Grey);

    SetBitmapBackStyle(*p.d, "t.bmp", 1);
    Surface keyed(20, 20, Grey);
    DrawProjectBitmap(*p.d, keyed, "t.bmp", 3, 5, 1, 0, 0);
    // With the white key left out, just the two coloured pixels remain and the grey background
    // shows everywhere else.
    QCOMPARE(paintedPoints(keyed, Grey), (QStringList{"5,6", "8,8"}));

    // Clipped by the surface on every side.
    Surface small(4, 4, Grey);
    SetBitmapBackStyle(*p.d, "t.bmp", 0);
    DrawProjectBitmap(*p.d, small, "t.bmp", -2, -1, 1, 0, 0);
    QCOMPARE(small.point(0, 0), 0xFF0000u);                   // file pixel 2,1
    QCOMPARE(small.point(3, 2), 0x008000u);                   // file pixel 5,3
    // At -6,-4 the last file pixel would land on -1,-1. The surface still holds the previous
    // drawing, so an unchanged corner shows that nothing was painted.
    DrawProjectBitmap(*p.d, small, "t.bmp", -6, -4, 1, 0, 0); // wholly outside: nothing
    QCOMPARE(small.point(0, 0), 0xFF0000u);
}

void TestBitmaps::drawFoldsAtLimits_data() {
    QTest::addColumn<int>("backStyle");
    QTest::newRow("opaque") << 0;
    QTest::newRow("transparent") << 1;
}

void TestBitmaps::drawFoldsAtLimits() {
    QFETCH(int, backStyle);
    // Columns right of the limit land on the limit column, rows below it on the limit row, so the last
    // pixel of an over-long row ends up there.
    Project p;
    // Each pixel starts with a colour of its own, built from its x and y. A colour found on the
    // surface thus tells which file pixel was drawn there last.
    QImage picture(40, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) picture.setPixel(x, y, qRgb(x * 5, y * 20, 7));
    picture.setPixel(39, 2, qRgb(0, 0, 7)); // key colour (pixel 0,0) at the end of row 2
    p.save(QStringLiteral("wide.bmp"), picture);
    QCOMPARE(AddProjectBitmap(*p.d, std::string("wide.bmp")), BitmapStatusCode::Success);
    SetBitmapBackStyle(*p.d, "wide.bmp", backStyle);
    const auto file = [&](int x, int y) { return colorOf(picture.pixel(x, y)); };
    const Surface::Color key = file(0, 0);

    Surface s(160, 40, Grey);
    // From x = 80 to the limit at 100 there is room for file columns 0 to 20. Columns 21 to 39
    // also land on 100, and as they are drawn from left to right, column 39 is what remains.
    DrawProjectBitmap(*p.d, s, "wide.bmp", 80, 4, 1, 100, 0);
    QCOMPARE(s.point(80, 5), file(0, 1));
    QCOMPARE(s.point(99, 5), file(19, 1));
    QCOMPARE(s.point(100, 5), file(39, 1));
    QCOMPARE(s.point(101, 5), Grey);
    QCOMPARE(s.point(100, 13), file(39, 9));
    // Row 2 ends in the key colour: a transparent bitmap leaves the column to the pixel before it.
    QCOMPARE(s.point(100, 6), backStyle == 0 ? file(39, 2) : file(38, 2));
    QCOMPARE(s.point(80, 4), backStyle == 0 ? key : Grey);

    // Rows below limit y land on it; both limits fold the bottom-right corner into one pixel.
    Surface t(160, 40, Grey);
    // Rows 0 to 5 fall on y = 20 to 25, and rows 6 to 9 land on 25 again, so row 9 remains there.
    DrawProjectBitmap(*p.d, t, "wide.bmp", 10, 20, 1, 30, 25);
    QCOMPARE(t.point(10, 25), file(0, 9));
    QCOMPARE(t.point(29, 24), file(19, 4));
    QCOMPARE(t.point(30, 25), file(39, 9));
    QCOMPARE(t.point(30, 26), Grey);
    // Columns 10 to 30 and rows 20 to 25 make 21 * 6 = 126 pixels. A transparent bitmap lacks one,
    // its key pixel at 10,20. The key pixel ending row 2 leaves no hole, because the column before
    // it was folded onto the same spot.
    QCOMPARE(paintedPoints(t, Grey).size(), 21 * 6 - (backStyle == 0 ? 0 : 1));

    // Placed right of its limit: everything folds onto the limit column.
    Surface u(160, 40, Grey);
    DrawProjectBitmap(*p.d, u, "wide.bmp", 50, 0, 1, 20, 0);
    QCOMPARE(u.point(20, 3), file(39, 3));
    // One pixel for each of the ten rows, in both styles: a key pixel in a row is covered by
    // another pixel of that row.
    QCOMPARE(paintedPoints(u, Grey).size(), 10);
}

void TestBitmaps::drawMissingMark() {
    Project p;
    p.save(QStringLiteral("gone.bmp"), solid(8, 8, qRgb(0, 0, 0)));
    QCOMPARE(AddProjectBitmap(*p.d, std::string("gone.bmp")), BitmapStatusCode::Success);
    // The entry stays in the table while its file is gone. The other two names have no entry at
    // all, and all three must give the same mark.
    QFile::remove(p.res(QStringLiteral("gone.bmp")));

    for (const std::string& name :
         {std::string("gone.bmp"), std::string("not-in-table.bmp"), std::string()}) {
        Surface s(50, 50, Black);
        DrawProjectBitmap(*p.d, s, name, 5, 7, 1, 0, 0);
        QStringList expected;
        for (int y = 7; y <= 39; ++y) {
            for (int x = 5; x <= 37; ++x) {
                const int i = x - 5, j = y - 7;
                // The mark is a square outline of 33 x 33 pixels with both diagonals. Offsets run
                // from 0 to 32 inclusive, and the pixels are listed in the row order that
                // paintedPoints uses.
                if (i == 0 || j == 0 || i == 32 || j == 32 || i == j || i + j == 32)
                    expected << QStringLiteral("%1,%2").arg(x).arg(y);
            }
        }
        QCOMPARE(paintedPoints(s, Black), expected);
        QCOMPARE(s.point(5, 7), Red);
        QCOMPARE(s.point(37, 39), Red);
    }
}

void TestBitmaps::drawMarkWhateverThePen() {
    Surface s(50, 50, Black);
    // These settings would each spoil the mark: thick lines, gaps in the lines and a filled
    // square. DrawMissingBitmapMark has to set its own and put the caller's back afterwards.
    s.setDrawWidth(3);
    s.setDrawStyle(Surface::DrawStyle::Dot);
    s.setFillStyle(Surface::FillStyle::Solid);
    s.setFillColor(White);
    DrawMissingBitmapMark(s, 0, 0);
    // The outline has 4 * 32 pixels. Each diagonal adds 31 inside it, and the centre they share is
    // counted once, which makes 189.
    QCOMPARE(paintedPoints(s, Black).size(), 4 * 32 + 2 * 31 - 1);
    QCOMPARE(s.point(10, 1), Black); // no fill
    QCOMPARE(s.drawWidth(), 3);      // the pen is given back
    QVERIFY(s.drawStyle() == Surface::DrawStyle::Dot);
    QVERIFY(s.fillStyle() == Surface::FillStyle::Solid);
}

// The drawn area is the smaller of the recorded size and the file's size in each direction. The
// record keeps 10x10 from when the bitmap was added, although the file is replaced twice.
void TestBitmaps::drawSizeIsRecordAndFile() {
    Project p;
    p.save(QStringLiteral("s.bmp"), solid(10, 10, qRgb(255, 0, 0)));
    QCOMPARE(AddProjectBitmap(*p.d, std::string("s.bmp")), BitmapStatusCode::Success);
    // Grown: only the recorded size is drawn.
    p.save(QStringLiteral("s.bmp"), solid(20, 20, qRgb(255, 0, 0)));
    Surface grown(40, 40, Black);
    DrawProjectBitmap(*p.d, grown, "s.bmp", 0, 0, 1, 0, 0);
    QCOMPARE(paintedPoints(grown, Black).size(), 100);
    // Shrunk: only the file's own pixels.
    p.save(QStringLiteral("s.bmp"), solid(4, 6, qRgb(255, 0, 0)));
    Surface shrunk(40, 40, Black);
    DrawProjectBitmap(*p.d, shrunk, "s.bmp", 0, 0, 1, 0, 0);
    // All 4 x 6 pixels of the file lie within the recorded 10x10.
    QCOMPARE(paintedPoints(shrunk, Black).size(), 24);
}

void TestBitmaps::changedFileDrawsNewPixels() {
    Project p;
    const QString path = p.res(QStringLiteral("c.bmp"));
    p.save(QStringLiteral("c.bmp"), solid(8, 8, qRgb(255, 0, 0)));
    QCOMPARE(AddProjectBitmap(*p.d, std::string("c.bmp")), BitmapStatusCode::Success);
    Surface s(8, 8, Black);
    // This first drawing puts the decoded picture in the cache, which the later steps need to find
    // outdated.
    DrawProjectBitmap(*p.d, s, "c.bmp", 0, 0, 1, 0, 0);
    QCOMPARE(s.point(3, 3), Red);

    // Same size, new pixels, modification time moved on: drawn anew.
    const QDateTime stamp = QFileInfo(path).lastModified();
    p.save(QStringLiteral("c.bmp"), solid(8, 8, qRgb(0, 0, 255)));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The time is set by hand because a quick rewrite could leave both size and modification
        // time as they were, and the change could then go unseen. ReadWrite opens the file without
        // emptying it, and the block closes it before the next drawing.
        QVERIFY(f.setFileTime(stamp.addSecs(5), QFileDevice::FileModificationTime));
    }
    DrawProjectBitmap(*p.d, s, "c.bmp", 0, 0, 1, 0, 0);
    QCOMPARE(s.point(3, 3), 0xFF0000u);

    // A file damaged later draws the mark, and drawn again once mended.
    const QByteArray whole = readFile(path);
    writeFile(path, whole.left(whole.size() - 10));
    Surface m(40, 40, Black);
    DrawProjectBitmap(*p.d, m, "c.bmp", 0, 0, 1, 0, 0);
    // The point 16,16 is the centre of the mark, where the diagonals cross. It lies outside the
    // 8x8 picture, so only the mark can have painted it.
    QCOMPARE(m.point(16, 16), Red);
    writeFile(path, whole);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(stamp.addSecs(9), QFileDevice::FileModificationTime));
    }
    DrawProjectBitmap(*p.d, m, "c.bmp", 0, 0, 1, 0, 0);
    // The surface was not cleared, and 3,3 lies on a diagonal of the red mark. Blue here shows
    // that the mended picture was drawn over it.
    QCOMPARE(m.point(3, 3), 0xFF0000u);
}

void TestBitmaps::otherBackStyleDrawsNothing() {
    Project p;
    p.save(QStringLiteral("o.bmp"), solid(8, 8, qRgb(255, 0, 0)));
    QCOMPARE(AddProjectBitmap(*p.d, std::string("o.bmp")), BitmapStatusCode::Success);
    // The styles in use are 0 for opaque and 1 for transparent. Any value such as 2 matches
    // neither, and the bitmap is left out without the missing mark.
    p.d->BitmapTable[0].BackStyle = 2;
    Surface s(20, 20, Black);
    DrawProjectBitmap(*p.d, s, "o.bmp", 0, 0, 1, 0, 0);
    QVERIFY(paintedPoints(s, Black).isEmpty());
    // A key colour no pixel can have leaves every pixel drawn.
    p.d->BitmapTable[0].BackStyle = 1;
    // The picture is red, which is 255 as a number. If the key were cut to a whole number before
    // comparing, it would equal 255 and every pixel would vanish.
    p.d->BitmapTable[0].KeyColor = 255.5f;
    DrawProjectBitmap(*p.d, s, "o.bmp", 0, 0, 1, 0, 0);
    QCOMPARE(paintedPoints(s, Black).size(), 64);
}

void TestBitmaps::previewStretches() {
    Project p;
    QImage picture = solid(2, 2, qRgb(255, 0, 0));
    picture.setPixel(1, 1, qRgb(0, 0, 255));
    p.save(QStringLiteral("p.bmp"), picture);
    // Stretching 2x2 to 128x128 turns each file pixel into a block of 64x64. The colours on both
    // sides of the border, at 63 and 64, must be pure, so neighbouring pixels are not blended.
    Surface box(128, 128, Black);
    PreviewBitmapFile(*p.d, box, "p.bmp"); // read by name, no table entry needed
    QCOMPARE(box.point(0, 0), Red);
    QCOMPARE(box.point(63, 63), Red);
    QCOMPARE(box.point(64, 64), 0xFF0000u);
    QCOMPARE(box.point(127, 127), 0xFF0000u);
    QCOMPARE(box.point(127, 0), Red);
    QCOMPARE(box.point(0, 127), Red);
}

void TestBitmaps::previewOfAFileThatCannotBeShownIsEmpty_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("how"); // -1: the name alone cannot be shown; else an Unshowable
    QTest::newRow("no name") << "" << -1;
    QTest::newRow("a name with a folder") << "../p.bmp" << -1;
    QTest::newRow("no such file") << "q.bmp" << -1;
    // These rows keep a name that can be shown and spoil the file itself, in each of the listed
    // ways. The rows above leave the file alone and vary the name.
    for (const Unshowable how : {Unshowable::Missing, Unshowable::NotABitmap, Unshowable::StillChanging})
        QTest::newRow(UnshowableName(how)) << "p.bmp" << int(how);
}

void TestBitmaps::previewOfAFileThatCannotBeShownIsEmpty() {
    // The box showed another picture: what it shows now is its background, never that picture.
    QFETCH(QString, name);
    QFETCH(int, how);
    Project p;
    p.save(QStringLiteral("p.bmp"), solid(2, 2, qRgb(255, 0, 0)));
    p.save(QStringLiteral("other.bmp"), solid(2, 2, qRgb(0, 255, 0)));
    // The background differs from the colours of both pictures, so a leftover of either one can be
    // told from an emptied box.
    constexpr Surface::Color Background = 0x123456;
    Surface box(128, 128, Background);
    PreviewBitmapFile(*p.d, box, "other.bmp");
    // Makes sure the box really held the other picture. Without that, an empty box at the end
    // would prove nothing.
    QCOMPARE(box.point(64, 64), 0x00FF00u);
    // The file is spoiled after the first preview and just before the second. For the rows with -1
    // it stays good, and the requested name alone is the reason nothing can be shown.
    if (how >= 0) MakeUnshowable(*p.d, QStringLiteral("p.bmp"), Unshowable(how));
    PreviewBitmapFile(*p.d, box, name.toStdString());
    // The whole box is searched, so a remainder at an edge would be reported too.
    const QString shown = FirstPixelOtherThan(box, Background);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

// The macro supplies main(), which runs the slots of the class. The .moc file is included below it
// because a class with Q_OBJECT declared in a .cpp file needs its generated code in that same
// file.
QTEST_MAIN(TestBitmaps)
#include "tst_bitmaps.moc"
