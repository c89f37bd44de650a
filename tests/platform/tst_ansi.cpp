/*
 * Checks that Ansi maps byte values and Unicode text onto each other as Windows-1252 does. One
 * test takes all 256 bytes through both directions, one pins single bytes against a chart, and one
 * asks which texts can be encoded and where the first code unit that cannot lies. The tests share
 * no state; the last two take their rows from the matching _data slots.
 */
#include "tst_platform.h"

#include "platform/Ansi.h"

#include <QSet>
#include <QTest>

void TestPlatform::ansiEveryByteRoundTrips() {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));

    const QString text = Ansi::toUnicode(all);
    QCOMPARE(text.size(), 256);
    QSet<char16_t> seen;
    for (int b = 0; b < 256; ++b) {
        const QChar c = text[b];
        QCOMPARE(c, Ansi::toUnicode(static_cast<char>(b)));
        // Two bytes that decoded to one character could not both survive the way back, so a repeat
        // fails here and names the later byte in hex.
        QVERIFY2(!seen.contains(c.unicode()), qPrintable(QString::number(b, 16)));
        seen.insert(c.unicode());
        const auto back = Ansi::fromUnicode(c);
        QVERIFY(back.has_value());
        QCOMPARE(static_cast<unsigned char>(*back), static_cast<unsigned char>(b));
    }
    const auto bytes = Ansi::fromUnicode(text);
    QVERIFY(bytes.has_value());
    QVERIFY(*bytes == all);
    QVERIFY(Ansi::canEncode(text));
}

void TestPlatform::ansiHighBlock_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    // The Windows-1252 chart for 0x80..0x9F; the five undefined bytes map to C1 controls.
    const int chart[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // Index i stands for byte 0x80 + i: i = 0 pairs 0x80 with U+20AC, i = 31 pairs 0x9F with
    // U+0178.
    for (int i = 0; i < 32; ++i) QTest::addRow("0x%02X", 0x80 + i) << 0x80 + i << chart[i];
    QTest::newRow("NUL") << 0x00 << 0x0000;
    QTest::newRow("A") << 0x41 << 0x0041;
    QTest::newRow("DEL") << 0x7F << 0x007F;
    QTest::newRow("NBSP") << 0xA0 << 0x00A0;
    QTest::newRow("e acute") << 0xE9 << 0x00E9;
    QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
}

void TestPlatform::ansiHighBlock() {
    QFETCH(int, byte);
    QFETCH(int, unicode);
    QCOMPARE(int(Ansi::toUnicode(static_cast<char>(byte)).unicode()), unicode);
    const auto back = Ansi::fromUnicode(QChar(static_cast<char16_t>(unicode)));
    QVERIFY(back.has_value());
    // Where char is signed, byte 0x80 reads as -128; the step through unsigned char gives the 128
    // the row holds.
    QCOMPARE(int(static_cast<unsigned char>(*back)), byte);
}

void TestPlatform::ansiCanEncode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("firstBad");

    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("ascii") << QStringLiteral("Screen_0") << -1;
    QTest::newRow("western") << QStringLiteral("Caf\u00e9 \u20ac5 \u2026 \u0178") << -1;
    QTest::newRow("undefined byte as C1") << QStringLiteral("a\u0081b\u009D") << -1;
    // C1 controls whose bytes Windows-1252 gives to other characters.
    QTest::newRow("U+0080") << QStringLiteral("ab\u0080") << 2;
    QTest::newRow("U+009F") << QStringLiteral("\u009F") << 0;
    QTest::newRow("latin extended") << QStringLiteral("x\u0100") << 1;
    QTest::newRow("greek") << QStringLiteral("\u03a9") << 0;
    // The index counts UTF-16 code units: "ok " fills 0 to 2, so the pair's high surrogate at 3 is
    // the first to fail.
    QTest::newRow("emoji pair") << QStringLiteral("ok \U0001F600") << 3;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << 0;
    // U+2015 resembles U+2014, which byte 0x97 holds, but a lookalike must not be substituted.
    QTest::newRow("horizontal bar") << QStringLiteral("\u2015") << 0;
}

void TestPlatform::ansiCanEncode() {
    QFETCH(QString, text);
    QFETCH(int, firstBad);
    QCOMPARE(Ansi::canEncode(text), firstBad < 0);
    QCOMPARE(Ansi::firstUnencodable(text), qsizetype(firstBad));
    const auto bytes = Ansi::fromUnicode(text);
    QCOMPARE(bytes.has_value(), firstBad < 0);
    if (bytes) {
        QCOMPARE(bytes->size(), std::size_t(text.size()));
        QCOMPARE(Ansi::toUnicode(*bytes), text);
    } else {
        QVERIFY(!Ansi::fromUnicode(text[firstBad]).has_value());
    }
}
