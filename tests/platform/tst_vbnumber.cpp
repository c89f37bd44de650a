/*
 * Pins down number parsing and rounding in the style of Visual Basic with tables of inputs and
 * expected results. isNumeric and toNumber accept a text as a whole or not at all, while val reads
 * as far as it can, gives 0 when it finds no number and returns nothing only on overflow. The
 * parsers are run on bytes and on a QString of the same characters, and both must agree. The
 * integer conversions are expected to judge the range after rounding, so their rows sit close
 * around the limits.
 */
#include "tst_platform.h"

#include "platform/VbNumber.h"

#include <QTest>

#include <cmath>
#include <limits>

// Where numeric is false, the value only fills the column and is not compared.
void TestPlatform::isNumeric_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    QTest::newRow("digits") << QByteArray("123") << true << 123.0;
    QTest::newRow("zero") << QByteArray("0") << true << 0.0;
    // Blanks may surround the number, but the refused rows below show that they may not follow the
    // sign or stand between digits.
    QTest::newRow("blanks around") << QByteArray("  42  ") << true << 42.0;
    QTest::newRow("plus") << QByteArray("+7") << true << 7.0;
    QTest::newRow("minus") << QByteArray("-7") << true << -7.0;
    QTest::newRow("blank then sign") << QByteArray(" -7") << true << -7.0;
    QTest::newRow("fraction") << QByteArray("2.5") << true << 2.5;
    QTest::newRow("point first") << QByteArray(".5") << true << 0.5;
    QTest::newRow("signed point first") << QByteArray("-.5") << true << -0.5;
    // A point needs a digit on one side only, so 3. and .5 both pass while a lone point does not.
    QTest::newRow("trailing point") << QByteArray("3.") << true << 3.0;
    QTest::newRow("exponent") << QByteArray("1e3") << true << 1000.0;
    QTest::newRow("exponent upper signed") << QByteArray("2.5E-1") << true << 0.25;
    QTest::newRow("exponent plus") << QByteArray("1e+2") << true << 100.0;
    QTest::newRow("point and exponent") << QByteArray(".5e1") << true << 5.0;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7.0;
    // A number too small for a double becomes 0 and still counts as numeric; one too large, such
    // as 1e400 below, does not.
    QTest::newRow("tiny underflows to 0") << QByteArray("1e-400") << true << 0.0;
    // Thirty digits are more than a double can hold, so the expected value is the nearest double,
    // written with 17 digits.
    QTest::newRow("long mantissa") << QByteArray("123456789012345678901234567890") << true
                                   << 1.2345678901234568e29;

    QTest::newRow("empty") << QByteArray("") << false << 0.0;
    QTest::newRow("blanks only") << QByteArray("   ") << false << 0.0;
    QTest::newRow("sign only") << QByteArray("-") << false << 0.0;
    QTest::newRow("point only") << QByteArray(".") << false << 0.0;
    QTest::newRow("sign point") << QByteArray("+.") << false << 0.0;
    QTest::newRow("two signs") << QByteArray("--1") << false << 0.0;
    QTest::newRow("blank after sign") << QByteArray("- 1") << false << 0.0;
    QTest::newRow("blank inside") << QByteArray("1 2") << false << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0;
    // The comma is neither a decimal sign nor skipped as a separator; val reads 1 from the same
    // text.
    QTest::newRow("comma decimal") << QByteArray("1,5") << false << 0.0;
    QTest::newRow("exponent without digits") << QByteArray("1e") << false << 0.0;
    QTest::newRow("exponent sign only") << QByteArray("1e-") << false << 0.0;
    QTest::newRow("exponent alone") << QByteArray("e5") << false << 0.0;
    // val accepts D as an exponent letter and &H as a hex prefix, but here both make the text
    // non-numeric.
    QTest::newRow("D exponent") << QByteArray("1d2") << false << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0.0;
    QTest::newRow("trailing letter") << QByteArray("12a") << false << 0.0;
    QTest::newRow("hex") << QByteArray("&H10") << false << 0.0;
    QTest::newRow("tab") << QByteArray("\t5") << false << 0.0;
    QTest::newRow("overflow") << QByteArray("1e400") << false << 0.0;
    // strtod and its relatives accept inf, nan and 0x forms, so a parser built on them has to keep
    // these out itself.
    QTest::newRow("inf") << QByteArray("inf") << false << 0.0;
    QTest::newRow("nan") << QByteArray("nan") << false << 0.0;
    QTest::newRow("hex float") << QByteArray("0x10") << false << 0.0;
    // 0xA0 is the no-break space in Latin-1; trimming by Unicode rules would remove it and let the
    // 5 pass.
    QTest::newRow("Latin-1 byte") << QByteArray("5\xA0") << false << 0.0;
}

void TestPlatform::isNumeric() {
    QFETCH(QByteArray, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    const std::string_view bytes(text.constData(), static_cast<std::size_t>(text.size()));
    QCOMPARE(VbNumber::isNumeric(bytes), numeric);
    const auto number = VbNumber::toNumber(bytes);
    QCOMPARE(number.has_value(), numeric);
    if (number) QCOMPARE(*number, value);

    // fromLatin1 turns each byte into the character with the same code, so both overloads see the
    // same text, the 0xA0 row included.
    const QString unicode = QString::fromLatin1(text);
    QCOMPARE(VbNumber::isNumeric(unicode), numeric);
    // Optionals are compared with ==, so the two overloads must agree exactly, while the QCOMPARE
    // of doubles above allows a small relative difference.
    QCOMPARE(VbNumber::toNumber(unicode), number);
}

// Unicode classes the first two refused rows as decimal digits, so a test such as QChar::isDigit
// would let them through; only ASCII digits may count.
void TestPlatform::isNumericUnicodeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("ascii") << QStringLiteral("12.5") << true;
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0661\u0662") << false;
    QTest::newRow("fullwidth digit") << QStringLiteral("\uFF11") << false;
    QTest::newRow("no-break space") << QStringLiteral("\u00A012") << false;
    QTest::newRow("minus sign") << QStringLiteral("\u22121") << false;
    // A character whose low byte is a digit must not pass as that digit.
    QTest::newRow("U+0131 low byte '1'") << QStringLiteral("\u0131") << false;
}

void TestPlatform::isNumericUnicodeText() {
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(VbNumber::isNumeric(text), numeric);
    // val must give 0 for each refused row, and a missing value becomes -1 and fails there. A
    // numeric text worth 0 could not be added to this table, since its result would look like a
    // refusal.
    QCOMPARE(VbNumber::val(text).value_or(-1) != 0, numeric);
}

// fits is false only for overflow; text without any number still succeeds, with the value 0.
void TestPlatform::val_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<double>("value");

    QTest::newRow("plain") << QByteArray("16") << true << 16.0;
    QTest::newRow("empty") << QByteArray("") << true << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << true << 0.0;
    QTest::newRow("number then text") << QByteArray("640 x 480") << true << 640.0;
    QTest::newRow("half") << QByteArray("2.5") << true << 2.5;
    QTest::newRow("negative") << QByteArray("-3") << true << -3.0;
    QTest::newRow("plus") << QByteArray("+3") << true << 3.0;
    // Blanks are dropped wherever they stand, so this is 123, although isNumeric refuses 1 2.
    QTest::newRow("blanks skipped inside") << QByteArray(" 1 2 3") << true << 123.0;
    QTest::newRow("tab and line feed skipped") << QByteArray("\t4\n5") << true << 45.0;
    QTest::newRow("blank after sign") << QByteArray("- 7") << true << -7.0;
    // Tab and line feed are skipped, but a carriage return ends the number, so 4 is left.
    QTest::newRow("carriage return stops") << QByteArray("4\r5") << true << 4.0;
    QTest::newRow("second point stops") << QByteArray("1.2.3") << true << 1.2;
    QTest::newRow("comma stops") << QByteArray("1,5") << true << 1.0;
    QTest::newRow("exponent") << QByteArray("1e3") << true << 1000.0;
    QTest::newRow("D exponent") << QByteArray("1D2") << true << 100.0;
    // An exponent letter without digits behind it is ignored together with its sign, and the 7
    // before it stands.
    QTest::newRow("exponent without digits") << QByteArray("7e") << true << 7.0;
    QTest::newRow("exponent sign only") << QByteArray("7e+x") << true << 7.0;
    QTest::newRow("point first") << QByteArray(".25") << true << 0.25;
    QTest::newRow("sign only") << QByteArray("-") << true << 0.0;
    // The second sign ends the number before any digit was read, which gives 0 rather than a
    // failure.
    QTest::newRow("two signs") << QByteArray("--5") << true << 0.0;
    QTest::newRow("minus zero is zero") << QByteArray("-0") << true << 0.0;
    QTest::newRow("hex") << QByteArray("&H1F") << true << 31.0;
    QTest::newRow("hex lower") << QByteArray("&hff") << true << 255.0;
    QTest::newRow("hex stops") << QByteArray("&H1FG") << true << 31.0;
    // Hex values of up to 16 bits are read as signed 16-bit numbers: 65535 - 65536 is -1, and
    // &H8000 gives -32768.
    QTest::newRow("hex 16-bit wraps") << QByteArray("&HFFFF") << true << -1.0;
    QTest::newRow("hex 8000") << QByteArray("&H8000") << true << -32768.0;
    // The trailing & asks for a 32-bit value, so the same digits stay positive.
    QTest::newRow("hex long suffix") << QByteArray("&HFFFF&") << true << 65535.0;
    QTest::newRow("hex 17 bits") << QByteArray("&H10000") << true << 65536.0;
    QTest::newRow("hex 32-bit wraps") << QByteArray("&HFFFFFFFF") << true << -1.0;
    // This needs 33 bits. Values of up to 32 bits wrap to negative numbers, but beyond that there
    // is no result.
    QTest::newRow("hex overflow") << QByteArray("&H100000000") << false << 0.0;
    QTest::newRow("hex empty") << QByteArray("&H") << true << 0.0;
    // 1 * 8 + 7 is 15; in the next row the 8 is no octal digit, so only the 1 counts.
    QTest::newRow("octal") << QByteArray("&O17") << true << 15.0;
    QTest::newRow("octal stops at 8") << QByteArray("&O18") << true << 1.0;
    QTest::newRow("ampersand alone") << QByteArray("&") << true << 0.0;
    QTest::newRow("ampersand digits") << QByteArray("&17") << true << 0.0;
    QTest::newRow("overflow") << QByteArray("1e400") << false << 0.0;
    QTest::newRow("negative overflow") << QByteArray("-1e400") << false << 0.0;
    QTest::newRow("underflow") << QByteArray("1e-400") << true << 0.0;
    // The exponent is too long for a signed 64-bit integer, and must still end in overflow rather
    // than wrap to a small number.
    QTest::newRow("huge exponent digits") << QByteArray("1e99999999999999999999") << false << 0.0;
    // Zero times any power of ten is 0, so a large exponent alone must not be taken for overflow.
    QTest::newRow("zero with huge exponent") << QByteArray("0e99999") << true << 0.0;
    QTest::newRow("big but fine") << QByteArray("1.5e308") << true << 1.5e308;
}

void TestPlatform::val() {
    QFETCH(QByteArray, text);
    QFETCH(bool, fits);
    QFETCH(double, value);
    const auto v = VbNumber::val(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QCOMPARE(v.has_value(), fits);
    if (v) {
        QCOMPARE(*v, value);
        // QCOMPARE treats -0.0 and 0.0 as equal, so the sign bit is checked separately; the rows
        // -0 and - depend on it.
        QVERIFY(!std::signbit(*v) || *v != 0);
    }
    QCOMPARE(VbNumber::val(QString::fromLatin1(text)), v);
}

// A half goes to the even neighbour, so 2.5 goes down to 2 and 3.5 up to 4, and negative values
// mirror this.
void TestPlatform::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("2.4999") << 2.4999 << 2.0;
    QTest::newRow("2.5001") << 2.5001 << 3.0;
    QTest::newRow("-2.6") << -2.6 << -3.0;
    QTest::newRow("32767.5") << 32767.5 << 32768.0;
    // Adding 0.5 in single precision would already turn this value into 16777216, so it shows
    // whether the work is done in double.
    QTest::newRow("single 16777215") << double(16777215.0f) << 16777215.0;
}

void TestPlatform::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(VbNumber::roundHalfEven(value), rounded);
}

void TestPlatform::toInt16_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("result");
    QTest::newRow("2.5") << 2.5 << true << 2;
    QTest::newRow("-2.5") << -2.5 << true << -2;
    QTest::newRow("max") << 32767.0 << true << 32767;
    QTest::newRow("min") << -32768.0 << true << -32768;
    QTest::newRow("32766.5 down to even") << 32766.5 << true << 32766;
    QTest::newRow("32767.4") << 32767.4 << true << 32767;
    // The tie goes to the even 32768, one above the limit. At the lower end -32768.5 goes to the
    // even -32768 and fits, so a range check made before rounding would wrongly refuse it.
    QTest::newRow("32767.5 rounds out") << 32767.5 << false << 0;
    QTest::newRow("-32768.5 rounds in") << -32768.5 << true << -32768;
    QTest::newRow("-32768.6") << -32768.6 << false << 0;
    QTest::newRow("32768") << 32768.0 << false << 0;
    QTest::newRow("65535") << 65535.0 << false << 0;
    // Comparisons with NaN are false, so a check that only asks whether a value is too small or
    // too large would let it through.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << 0;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity() << false << 0;
}

void TestPlatform::toInt16() {
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, result);
    const auto v = VbNumber::toInt16(value);
    QCOMPARE(v.has_value(), fits);
    // QCOMPARE wants the same type on both sides, hence the widening to the type of the column.
    if (v) QCOMPARE(int(*v), result);
}

void TestPlatform::toInt32_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("result");
    QTest::newRow("0.5") << 0.5 << true << qint64(0);
    QTest::newRow("1.5") << 1.5 << true << qint64(2);
    QTest::newRow("max") << 2147483647.0 << true << qint64(2147483647);
    QTest::newRow("min") << -2147483648.0 << true << qint64(-2147483648LL);
    // A double holds halves near 2^31 exactly, so these are true ties: this one goes down to the
    // even 2147483646, the next up to 2147483648 and out of range.
    QTest::newRow("2147483646.5 down to even") << 2147483646.5 << true << qint64(2147483646);
    QTest::newRow("2147483647.5 rounds out") << 2147483647.5 << false << qint64(0);
    QTest::newRow("-2147483648.5 rounds in") << -2147483648.5 << true << qint64(-2147483648LL);
    QTest::newRow("-2147483649") << -2147483649.0 << false << qint64(0);
    QTest::newRow("1e10") << 1e10 << false << qint64(0);
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << false << qint64(0);
}

void TestPlatform::toInt32() {
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(qint64, result);
    const auto v = VbNumber::toInt32(value);
    QCOMPARE(v.has_value(), fits);
    if (v) QCOMPARE(qint64(*v), result);
}
