/*
 * Pins down the byte layout of records and of big-endian fields by comparing against spelled-out
 * hex. The writer tests fix the little-endian output first, so a mistake made alike in writer and
 * reader would still show; the round trip then covers values at the edges of each type. The reader
 * tests feed it short or malformed input and require target, position and status to agree about
 * the failure. Functions with a _data partner run once for each row of the table that the partner
 * fills, with QFETCH fetching the columns by name.
 */
#include "tst_platform.h"

#include "platform/RecordIo.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so a typing mistake here shortens
// the expected bytes instead of raising an error.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

} // namespace

void TestPlatform::writerFieldBytes() {
    RecordWriter w;
    w.uint8(0xAB);
    // -2 is 0xFFFE in two's complement; with the low byte first that gives fe ff.
    w.int16(-2);
    w.uint16(0x1234);
    w.int32(0x12345678);
    w.int32(-1);
    w.float32(1.0f);
    w.float32(-2.5f);
    // A string goes out as a 16-bit byte count and then its bytes, with no terminator: AB gives 02
    // 00 41 42, the empty string just 00 00.
    w.string("AB");
    w.string("");
    // These two bytes are an incomplete UTF-8 sequence. They must come out unchanged and be
    // counted as two, which rules out any text conversion on the way.
    w.string("\xE9\x80");
    const std::array<std::int16_t, 2> words = {1, -32768};
    // No element count is written, so whoever reads the array has to know its length: 1 and -32768
    // give just 01 00 00 80.
    w.int16Array(words);
    w.zeros(3);
    QVERIFY(w.ok());
    QCOMPARE(w.data(), hex("ab"
                           "feff"
                           "3412"
                           "78563412"
                           "ffffffff"
                           "0000803f"
                           "000020c0"
                           "02004142"
                           "0000"
                           "0200e980"
                           "01000080"
                           "000000"));
}

void TestPlatform::recordRoundTrip() {
    const std::array<std::int16_t, 4> words = {0, -1, 511, 32767};
    // 16777215 is 2^24 - 1 and fits the 24-bit significand of a float exactly, so the values can
    // be compared with == after the trip.
    const std::array<float, 3> colors = {16777215.0f, 65535.0f, -0.0f};
    const std::array<std::int32_t, 2> longs = {std::numeric_limits<std::int32_t>::min(), 123456789};
    // The explicit length of 13 keeps the embedded null and the 0xFF byte; without it the string
    // would end after Velmor.
    const std::string text("Velmor\0Pexta\xFF", 13);

    RecordWriter w;
    w.string(text);
    w.int16(-32768);
    w.int16Array(words);
    w.float32Array(colors);
    w.int32Array(longs);
    // NaN is unequal even to itself, so it is kept out of the compared array and checked with
    // std::isnan.
    w.float32(std::numeric_limits<float>::quiet_NaN());
    w.uint8(255);
    // 65535 is the largest length that the 16-bit count can express.
    w.string(std::string(65535, 'x'));
    QVERIFY(w.ok());

    RecordReader r(w.data());
    std::string s;
    std::int16_t i16 = 0;
    std::array<std::int16_t, 4> wordsBack{};
    std::array<float, 3> colorsBack{};
    std::array<std::int32_t, 2> longsBack{};
    float nan = 0;
    std::uint8_t byte = 0;
    std::string longText;
    // The reads have to repeat the order of the writes, because the bytes carry no field tags to
    // tell one type from another.
    QVERIFY(r.string(s));
    QVERIFY(r.int16(i16));
    QVERIFY(r.int16Array(wordsBack));
    QVERIFY(r.float32Array(colorsBack));
    QVERIFY(r.int32Array(longsBack));
    QVERIFY(r.float32(nan));
    QVERIFY(r.uint8(byte));
    QVERIFY(r.string(longText));
    QVERIFY(r.ok());
    QVERIFY(r.atEnd());

    QVERIFY(s == text);
    QCOMPARE(i16, std::int16_t(-32768));
    QVERIFY(wordsBack == words);
    QVERIFY(colorsBack == colors);
    // -0.0 == 0.0 holds, so the array comparison alone would miss a lost sign bit.
    QVERIFY(std::signbit(colorsBack[2]));
    QVERIFY(longsBack == longs);
    QVERIFY(std::isnan(nan));
    QCOMPARE(byte, std::uint8_t(255));
    QCOMPARE(longText.size(), std::size_t(65535));
}

void TestPlatform::writerRefusesOverlongString() {
    RecordWriter w;
    w.int16(7);
    // One byte more than the count can express: cut to 16 bits, 65536 would become 0 and the
    // string would read back as empty.
    w.string(std::string(65536, 'x'));
    QVERIFY(!w.ok());
    // Nothing of the string is written, and later fields do not clear the failure.
    QCOMPARE(w.data(), hex("0700"));
    w.int16(8);
    QVERIFY(!w.ok());
}

void TestPlatform::readerShortReads_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("status");

    const int truncated = int(RecordReader::Status::Truncated);
    const int pastEnd = int(RecordReader::Status::StringPastEnd);
    QTest::newRow("empty uint8") << QByteArray() << "uint8" << truncated;
    QTest::newRow("int16 one byte") << hex("01") << "int16" << truncated;
    QTest::newRow("int32 three bytes") << hex("010203") << "int32" << truncated;
    QTest::newRow("float32 two bytes") << hex("0000") << "float32" << truncated;
    // Half of the count itself is missing, which is plain truncation; StringPastEnd is for a
    // complete count that promises more than what follows.
    QTest::newRow("string length cut") << hex("05") << "string" << truncated;
    // The count says 5 but 3 bytes follow; in the next row it says 65535 and one byte follows.
    QTest::newRow("string body cut") << hex("0500414243") << "string" << pastEnd;
    QTest::newRow("absurd string length") << hex("ffff41") << "string" << pastEnd;
    // Four words need eight bytes and five are there, so two whole words could be read but must
    // not be delivered.
    QTest::newRow("array cut") << hex("010002000300") << "int16Array4" << truncated;
    QTest::newRow("bytes cut") << hex("0102") << "bytes3" << truncated;
}

void TestPlatform::readerShortReads() {
    QFETCH(QByteArray, data);
    QFETCH(QString, field);
    QFETCH(int, status);

    // A copy with nothing after it, so that a read past the end would be caught by sanitizers.
    const QByteArray exact(data.constData(), data.size());
    RecordReader r(exact);
    // Starts as true so that a row whose field name matches no branch fails below instead of
    // passing untested.
    bool read = true;
    if (field == "uint8") {
        // The starting value is a marker: a failed read must leave its target as it was, and the
        // other branches check the same.
        std::uint8_t v = 42;
        read = r.uint8(v);
        QCOMPARE(v, std::uint8_t(42));
    } else if (field == "int16") {
        std::int16_t v = 42;
        read = r.int16(v);
        QCOMPARE(v, std::int16_t(42));
    } else if (field == "int32") {
        std::int32_t v = 42;
        read = r.int32(v);
        QCOMPARE(v, 42);
    } else if (field == "float32") {
        float v = 42;
        read = r.float32(v);
        QCOMPARE(v, 42.0f);
    } else if (field == "string") {
        std::string v = "old";
        read = r.string(v);
        QCOMPARE(v, std::string("old"));
    } else if (field == "int16Array4") {
        std::array<std::int16_t, 4> v = {9, 9, 9, 9};
        read = r.int16Array(v);
        // All four 9s must survive, so an array read is all or nothing. The extra parentheses keep
        // the commas inside the braces from splitting the macro argument.
        QVERIFY((v == std::array<std::int16_t, 4>{9, 9, 9, 9}));
    } else if (field == "bytes3") {
        std::array<std::uint8_t, 3> v = {9, 9, 9};
        read = r.bytes(v);
        QVERIFY((v == std::array<std::uint8_t, 3>{9, 9, 9}));
    }
    QVERIFY(!read);
    QVERIFY(!r.ok());
    QCOMPARE(int(r.status()), status);
    // A failed read must not use up bytes, not even the two of a string count that was itself
    // readable.
    QCOMPARE(r.position(), std::size_t(0));
}

void TestPlatform::readerFailureIsSticky() {
    // The word 1, then a string with count 9, then the word 2. After the count only five bytes are
    // left, even with the last word included.
    const QByteArray data = hex("0100"
                                "0900414243"
                                "0200");
    RecordReader r(data);
    std::int16_t a = 0;
    std::string s;
    QVERIFY(r.int16(a));
    QCOMPARE(a, std::int16_t(1));
    QVERIFY(!r.string(s));
    // Position 2 is where the string's count begins, right behind the word that was read.
    QCOMPARE(r.position(), std::size_t(2));
    // Bytes remain, but a failed record stays failed.
    std::uint8_t b = 0;
    QVERIFY(!r.uint8(b));
    // Skipping nothing needs no bytes, so only the earlier failure can make this false.
    QVERIFY(!r.skip(0));
    // The status still names the first failure; the later calls have not replaced it.
    QCOMPARE(int(r.status()), int(RecordReader::Status::StringPastEnd));

    // Nor does it pass over zeros after a failure.
    RecordReader cut(hex("000000"));
    std::int32_t l = 0;
    QVERIFY(!cut.int32(l));
    // Three zero bytes would otherwise give a run of one word.
    QCOMPARE(cut.zeroWords(5), std::size_t(0));
    QCOMPARE(cut.position(), std::size_t(0));
}

void TestPlatform::readerZeroWordRuns_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("zeros");
    QTest::addColumn<int>("next"); // the word read after the run, -1 when none is left

    QTest::newRow("nothing") << QByteArray() << 10 << 0 << -1;
    QTest::newRow("a word first") << hex("03000000") << 10 << 0 << 3;
    // The run ends inside the first eight bytes, so a scan that takes eight at a time must still
    // find the three single words.
    QTest::newRow("run inside eight bytes") << hex("000000000000"
                                                   "0100")
                                            << 10 << 3 << 1;
    // The third byte is zero, but it belongs to the word 0x0100, which is 256; the run has to be
    // measured in words, not bytes.
    QTest::newRow("high byte of a word") << hex("0000"
                                                "0001")
                                         << 10 << 1 << 256;
    QTest::newRow("long run") << hex("000000000000000000000000000000000000"
                                     "0500")
                              << 100 << 9 << 5;
    // Six zero words are there and four may be taken, so the next read finds the fifth.
    QTest::newRow("stops at max") << hex("000000000000000000000000") << 4 << 4 << 0;
    QTest::newRow("max 0") << hex("0000") << 0 << 0 << 0;
    // Five bytes hold two words; the odd zero byte is not passed over, and it is too short for
    // another word.
    QTest::newRow("odd byte at the end") << hex("0000000000") << 10 << 2 << -1;
    QTest::newRow("all zeros") << QByteArray(512, '\0') << 256 << 256 << -1;
}

void TestPlatform::readerZeroWordRuns() {
    QFETCH(QByteArray, data);
    QFETCH(int, max);
    QFETCH(int, zeros);
    QFETCH(int, next);

    const QByteArray exact(data.constData(), data.size());
    RecordReader r(exact);
    QCOMPARE(r.zeroWords(static_cast<std::size_t>(max)), static_cast<std::size_t>(zeros));
    // The position is in bytes, two for each word passed over.
    QCOMPARE(r.position(), static_cast<std::size_t>(2 * zeros));
    std::uint16_t word = 0;
    QCOMPARE(r.uint16(word), next >= 0);
    if (next >= 0)
        QCOMPARE(int(word), next);
    else
        QCOMPARE(int(r.status()), int(RecordReader::Status::Truncated));
}

void TestPlatform::bigEndianPut_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("byte 0") << "byte" << qint64(0) << hex("00");
    QTest::newRow("byte 255") << "byte" << qint64(255) << hex("ff");
    QTest::newRow("word 1000") << "word" << qint64(1000) << hex("03e8");
    // -1 and 65535 have the same low 16 bits, so signed and unsigned callers both get ff ff.
    QTest::newRow("word -1") << "word" << qint64(-1) << hex("ffff");
    QTest::newRow("word 65535") << "word" << qint64(65535) << hex("ffff");
    QTest::newRow("word -32768") << "word" << qint64(-32768) << hex("8000");
    QTest::newRow("word 65536 keeps low bits") << "word" << qint64(65536) << hex("0000");
    QTest::newRow("word -256") << "word" << qint64(-256) << hex("ff00");
    QTest::newRow("long 65536") << "long" << qint64(65536) << hex("00010000");
    QTest::newRow("long -1") << "long" << qint64(-1) << hex("ffffffff");
    QTest::newRow("long -256") << "long" << qint64(-256) << hex("ffffff00");
    QTest::newRow("long min") << "long" << qint64(-2147483648LL) << hex("80000000");
    QTest::newRow("long 0x12345678") << "long" << qint64(0x12345678) << hex("12345678");
}

void TestPlatform::bigEndianPut() {
    QFETCH(QString, field);
    QFETCH(qint64, value);
    QFETCH(QByteArray, bytes);

    // Written at offset 2 of a buffer of 0xEE bytes: only the field's bytes change.
    QByteArray buffer(8, char(0xEE));
    // Stays false if no branch knows the field name, so a misspelt row fails.
    bool put = false;
    if (field == "byte") put = BigEndian::putByte(BigEndian::bytesOf(buffer), 2, int(value));
    if (field == "word") put = BigEndian::putWord(BigEndian::bytesOf(buffer), 2, std::int32_t(value));
    if (field == "long") put = BigEndian::putLong(BigEndian::bytesOf(buffer), 2, std::int32_t(value));
    QVERIFY(put);
    QByteArray expected(8, char(0xEE));
    expected.replace(2, bytes.size(), bytes);
    QCOMPARE(buffer.toHex(), expected.toHex());
}

void TestPlatform::bigEndianPutOutsideBuffer() {
    std::array<std::uint8_t, 4> buffer = {1, 2, 3, 4};
    const auto before = buffer;
    // 256 and -1 do not fit a byte and are refused, whereas putWord cuts a value that is too large
    // to its low bits.
    QVERIFY(!BigEndian::putByte(buffer, 0, 256));
    QVERIFY(!BigEndian::putByte(buffer, 0, -1));
    QVERIFY(!BigEndian::putByte(buffer, 4, 0));
    // A word at 3 would need bytes 3 and 4, and a long at 1 bytes 1 to 4; index 4 is already
    // outside.
    QVERIFY(!BigEndian::putWord(buffer, 3, 0));
    QVERIFY(!BigEndian::putLong(buffer, 1, 0));
    // Here offset + 4 wraps round to 2, which a bounds check written as a sum would take for a
    // place inside the buffer.
    QVERIFY(!BigEndian::putLong(buffer, std::numeric_limits<std::size_t>::max() - 1, 0));
    QVERIFY(buffer == before);
    QVERIFY(BigEndian::putLong(buffer, 0, 0x0A0B0C0D));
    QVERIFY((buffer == std::array<std::uint8_t, 4>{0x0A, 0x0B, 0x0C, 0x0D}));
}

void TestPlatform::bigEndianAppend() {
    std::vector<std::uint8_t> packet;
    BigEndian::appendByte(packet, 16);
    BigEndian::appendWord(packet, 2);
    // -2 becomes FF FE as a word and FF FF FF FE as a long, so the sign fills the upper bytes.
    BigEndian::appendWord(packet, -2);
    BigEndian::appendLong(packet, -2);
    QVERIFY((packet == std::vector<std::uint8_t>{0x10, 0x00, 0x02, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFE}));

    QByteArray bytes;
    BigEndian::appendByte(bytes, 0x80);
    BigEndian::appendWord(bytes, 0x1234);
    BigEndian::appendLong(bytes, 0x01020304);
    QCOMPARE(bytes, hex("80123401020304"));
}
