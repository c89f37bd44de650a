/*
 * Checks the arithmetic that turns colour numbers into 16-bit display words, channels and bytes. A
 * colour holds red in its low byte, then green, then blue; a display word holds five bits of red
 * at the top, six of green and five of blue. QTest runs rgb565 once per row of rgb565_data, and no
 * state passes between the tests.
 */
#include "core/ColorHelpers.h"

#include <QTest>

#include <limits>

class TestColorHelpers : public QObject {
    Q_OBJECT
private slots:
    void rgb565_data() {
        QTest::addColumn<float>("colour");
        QTest::addColumn<float>("expected");
        QTest::newRow("white") << 16777215.0f << 65535.0f;
        QTest::newRow("red") << 255.0f << 63488.0f;
        QTest::newRow("green") << 65280.0f << 2016.0f;
        QTest::newRow("blue") << 16711680.0f << 31.0f;
        // 128 is 16 in five bits and 32 in six: 16 * 2048 + 32 * 32 + 16 = 33808.
        QTest::newRow("grey") << float(128 + 128 * 256 + 128 * 65536) << 33808.0f;
        QTest::newRow("black") << 0.0f << 0.0f;
        // The single is rounded first, halves to even: 254.5 -> 254 (red 254 -> 31 in five bits).
        QTest::newRow("half rounds to even") << 254.5f << float((254 / 8) * 2048);
    }
    void rgb565() {
        QFETCH(float, colour);
        QFETCH(float, expected);
        QCOMPARE(ColorToRgb565(colour), expected);
    }

    void rgbParts() {
        QCOMPARE(RgbToRgb565(255, 255, 255), 65535.0f);
        // 7 is below one step of a five-bit field (8) and 3 below one of green (4), so nothing is
        // left.
        QCOMPARE(RgbToRgb565(7, 3, 7), 0.0f);
        // Parts are not limited: green 256 reaches into the red field.
        QCOMPARE(RgbToRgb565(0, 256, 0), float(64 * 32));
        QCOMPARE(RedOfColor(65535), 255.0f);
        QCOMPARE(GreenOfColor(65535), 255.0f);
        // 65535 is 0x00FFFF: red and green are full, and the third byte, blue, is empty.
        QCOMPARE(BlueOfColor(65535), 0.0f);
        QCOMPARE(BlueOfColor(16711680), 255.0f);
    }

    void bytes() {
        QCOMPARE(HighByteOfWord(1000), std::uint8_t(3));
        QCOMPARE(LowByteOfWord(1000), std::uint8_t(232));
        // Halves round to the even neighbour before the byte is taken, so 2.5 goes down and 3.5
        // goes up.
        QCOMPARE(LowByteOfWord(2.5f), std::uint8_t(2));
        QCOMPARE(LowByteOfWord(3.5f), std::uint8_t(4));
        // Negative words count in two's complement: -2 is 0xFFFE, bytes 255 and 254.
        QCOMPARE(HighByteOfWord(-2), std::uint8_t(255));
        QCOMPARE(LowByteOfWord(-2), std::uint8_t(254));
        for (int n = 0; n < 4; ++n) QCOMPARE(ByteOfLong(-1, n), std::uint8_t(255));
        QCOMPARE(ByteOfLong(-256, 0), std::uint8_t(0));
        QCOMPARE(ByteOfLong(-256, 1), std::uint8_t(255));
        QCOMPARE(ByteOfLong(65536, 2), std::uint8_t(1));
        QCOMPARE(ByteOfLong(INT32_MIN, 0), std::uint8_t(0));
        QCOMPARE(ByteOfLong(INT32_MIN, 3), std::uint8_t(128));
        // Bytes are numbered 0 (lowest) to 3. Number 4 must give 0, and a plain shift by 32 bits
        // would be undefined.
        QCOMPARE(ByteOfLong(0x12345678, 4), std::uint8_t(0));
        QCOMPARE(ByteOfLong(0x12345678, 3), std::uint8_t(0x12));
    }

    void valuesOutside32Bits() {
        // What a file may hold: 32 bits signed (system colours) or unsigned.
        QVERIFY(ColorInRange(-2147483648.0f));
        QVERIFY(ColorInRange(4294967040.0f)); // the largest single below 2^32
        // From 2^31 up the bit pattern is kept in the signed result: 4294967040 becomes -256.
        QCOMPARE(RoundColor(4294967040.0f), std::int32_t(0xFFFFFF00u));
        QCOMPARE(RoundColor(2147483904.0f), std::int32_t(0x80000100u)); // high bit set, as system colours
        // Anything else converts to 0 and never reaches an integer cast.
        for (const float bad :
             {1.6e25f, -3e9f, 4294967296.0f, std::numeric_limits<float>::infinity(),
              -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
            QVERIFY(!ColorInRange(bad));
            QCOMPARE(RoundColor(bad), 0);
            QCOMPARE(ColorToRgb565(bad), 0.0f);
        }
    }

    void systemColors() {
        // 255 lacks the high bit that marks a system colour; -1 has it, but its low bits name no
        // known colour. Both give 0.
        QCOMPARE(SystemColorToRgb(255), 0);
        QCOMPARE(SystemColorToRgb(-1), 0);
        // COLOR_BTNFACE (15) in the Windows 10 scheme.
        QCOMPARE(SystemColorToRgb(static_cast<std::int32_t>(0x8000000Fu)), 0xF0F0F0);
        // COLOR_HIGHLIGHT (13): 0, 120, 215.
        QCOMPARE(SystemColorToRgb(static_cast<std::int32_t>(0x8000000Du)), 0xD77800);
    }
};

QTEST_GUILESS_MAIN(TestColorHelpers)
#include "tst_colorhelpers.moc"
