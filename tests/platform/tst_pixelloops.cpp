#include "tst_platform.h"

#include "platform/PixelLoops.h"

#include <QTest>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// What a buffer holds around the row a loop writes.
constexpr std::uint8_t UntouchedByte = 0xA5;
constexpr QRgb UntouchedPixel = 0xA5A5A5A5u;

// Every width up to 200, so that each vector length and unrolling of a copy meets full blocks and every
// tail, and one row of a large bitmap.
std::vector<int> rowWidths() {
    std::vector<int> widths;
    for (int w = 0; w <= 200; ++w) widths.push_back(w);
    widths.push_back(4099);
    return widths;
}

QString where(int width, int offset, int x) {
    return QStringLiteral("%1 wide, %2 past an aligned start: pixel %3").arg(width).arg(offset).arg(x);
}

// A 24-bit row (blue, green, red bytes) read as opaque pixels, and nothing written around the row.
QString decodeRow24Fault(const PixelLoopCopy& loops, int width, int offset, std::mt19937& random) {
    std::vector<std::uint8_t> file(std::size_t(offset + 3 * width));
    for (auto& b : file) b = std::uint8_t(random());
    std::vector<QRgb> pixels(std::size_t(offset + width + 32), UntouchedPixel);
    loops.decodeRow24(file.data() + offset, pixels.data() + offset, width);
    for (int x = 0; x < int(pixels.size()); ++x) {
        const int i = offset + 3 * (x - offset);
        const QRgb expected =
            x >= offset && x < offset + width ? qRgb(file[i + 2], file[i + 1], file[i]) : UntouchedPixel;
        if (pixels[x] != expected)
            return QStringLiteral("decodeRow24, %1 is %2, not %3")
                .arg(where(width, offset, x - offset))
                .arg(pixels[x], 8, 16, QLatin1Char('0'))
                .arg(expected, 8, 16, QLatin1Char('0'));
    }
    return {};
}

// RGB565 = (R div 8) x 2048 + (G div 4) x 32 + (B div 8), high byte first, whatever the alpha byte
// holds, and nothing written around the row.
QString rowToRgb565Fault(const PixelLoopCopy& loops, int width, int offset, std::mt19937& random) {
    std::vector<QRgb> row(std::size_t(offset + width));
    for (auto& p : row) p = QRgb(random());
    std::vector<std::uint8_t> bytes(std::size_t(offset + 2 * width + 64), UntouchedByte);
    loops.rowToRgb565(row.data() + offset, bytes.data() + offset, width);
    for (int at = 0; at < int(bytes.size()); ++at) {
        const int x = (at - offset) / 2;
        int expected = UntouchedByte;
        if (at >= offset && x < width) {
            const QRgb p = row[std::size_t(offset + x)];
            const int word = qRed(p) / 8 * 2048 + qGreen(p) / 4 * 32 + qBlue(p) / 8;
            expected = (at - offset) % 2 == 0 ? word >> 8 : word & 0xFF;
        }
        if (bytes[std::size_t(at)] != expected)
            return QStringLiteral("rowToRgb565, byte %1 of %2 is %3, not %4")
                .arg((at - offset) % 2)
                .arg(where(width, offset, x))
                .arg(bytes[std::size_t(at)], 2, 16, QLatin1Char('0'))
                .arg(expected, 2, 16, QLatin1Char('0'));
    }
    return {};
}

} // namespace

void TestPlatform::pixelLoopCopies_data() {
    QTest::addColumn<int>("copy");
    const auto copies = PixelLoopCopies();
    for (int i = 0; i < int(copies.size()); ++i) QTest::newRow(copies[std::size_t(i)].name) << i;
}

// The program runs only the widest copy of the pixel loops that the processor has, so the other tests
// never run the rest: each copy that runs here gives the formats' pixels and bytes at every width and
// alignment, and writes nothing around its row.
void TestPlatform::pixelLoopCopies() {
    QFETCH(int, copy);
    const PixelLoopCopy loops = PixelLoopCopies()[std::size_t(copy)];
    if (!loops.runsHere) QSKIP("This processor lacks the copy's instructions.");
    std::mt19937 random(7);
    for (const int width : rowWidths()) {
        for (int offset = 0; offset < 4; ++offset) {
            QString fault = decodeRow24Fault(loops, width, offset, random);
            if (fault.isEmpty()) fault = rowToRgb565Fault(loops, width, offset, random);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
}

void TestPlatform::pixelLoopCopyForEachProcessor_data() {
    QTest::addColumn<bool>("avx2");
    QTest::addColumn<bool>("x86_64_v4");
    QTest::addColumn<QString>("copy");
    QTest::newRow("AVX-512 with AVX2") << true << true << "x86-64-v4";
    QTest::newRow("AVX2 only") << true << false << "avx2";
    QTest::newRow("neither") << false << false << "baseline";
    // The x86-64-v4 copy runs AVX2 instructions too.
    QTest::newRow("x86-64-v4 without AVX2") << false << true << "baseline";
}

// Each processor gets the widest copy it runs: a wider one stops the program with an illegal instruction
// on the first 24-bit bitmap, and no processor the tests run on has every kind of feature. Both loops
// are that copy's own: none hands another set's loop on.
void TestPlatform::pixelLoopCopyForEachProcessor() {
    QFETCH(bool, avx2);
    QFETCH(bool, x86_64_v4);
    QFETCH(QString, copy);
    const auto copies = PixelLoopCopies();
    if (copies.size() == 1) QSKIP("The loops have no other copy on this processor's architecture.");
    const PixelLoopCopy chosen = PixelLoopsFor(ProcessorFeatures{avx2, x86_64_v4});
    QCOMPARE(QString::fromLatin1(chosen.name), copy);
    QVERIFY(chosen.runsHere);
    const auto built = std::find_if(copies.begin(), copies.end(),
                                    [&](const PixelLoopCopy& c) { return c.name == copy.toLatin1(); });
    QVERIFY(built != copies.end());
    QVERIFY(built->set == chosen.set);
    QVERIFY(built->decodeRow24 == chosen.decodeRow24);
    QVERIFY(built->rowToRgb565 == chosen.rowToRgb565);
    for (const PixelLoopCopy& other : copies) {
        if (&other == &*built) continue;
        QVERIFY2(other.decodeRow24 != chosen.decodeRow24, other.name);
        QVERIFY2(other.rowToRgb565 != chosen.rowToRgb565, other.name);
    }
}

// What the loader takes for DecodeRow24 and RowToRgb565 on this processor is the copy PixelLoopsFor
// gives it: the resolvers choose nothing themselves.
void TestPlatform::pixelLoopsChosenAtLoad() {
#ifdef PEXTA_PIXEL_LOOPS_CHOSEN_AT_LOAD
    const PixelLoopCopy here = PixelLoopsFor(ThisProcessor());
    QVERIFY2(pextaPickDecodeRow24() == here.decodeRow24, here.name);
    QVERIFY2(pextaPickRowToRgb565() == here.rowToRgb565, here.name);
#else
    QSKIP("The loops have no other copy on this processor's architecture.");
#endif
}
