// The audio table, the audio file reader and writer, the WAV reader and the conversion rules; the
// stored-name rule that the audio and font tables share.
#include "AudioFixtures.h"
#include "FontFixtures.h"
#include "core/Designer.h"
#include "resources/Audio.h"
#include "resources/AudioConverter.h"
#include "resources/AudioFile.h"
#include "resources/AudioState.h"
#include "resources/FontState.h"
#include "resources/FontTable.h"
#include "resources/WavReader.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace AudioFixtures;
using namespace std::string_literals;

namespace {

// What a WAV file of these samples at 22050 Hz becomes when it is saved as beep.pxa.
const std::vector<std::int16_t> GoldenSamples = {0, 255, 256, -1, -32768, 32767, 0x1234, -300};
// Spells the expected file out in bytes instead of calling audioFile(), so a layout change cannot
// hide in a shared helper. Each sample byte is the high byte of a 16-bit sample: 0x1234 gives 12,
// and -300, which is 0xFED4, gives fe. fromHex skips the spaces in the last piece.
QByteArray goldenClip() {
    return QByteArray::fromHex("1d00"
                               "56656c6d6f7220546563686e6f6c6f67792050657874612041756469" // Velmor ... Audi
                               "6f"                                                       // o
                               "0500"
                               "56312e3030" // V1.00
                               "0800"
                               "626565702e707861" // beep.pxa
                               "0000"             // no FullPath
                               "0000"
                               "0000"
                               "0000"
                               "0000"
                               "0100"
                               "0100" // Slot..Pages
                               "08000000"
                               "00000000"
                               "00000000"                  // counts, pages
                               "00 00 01 ff 80 7f 12 fe"); // the samples
}

} // namespace

// Follows a clip through its stages: WAV file to samples, samples to an audio file, audio file to
// a table entry, and the table's own lookups and removals. Each test function, and each data row
// that needs files, builds its own Project with a temporary folder and an empty Designer, so the
// tests can run in any order. Expected files come from the AudioFixtures helpers, which do not use
// the writer under test.
class TestAudio : public QObject {
    Q_OBJECT
private slots:
    // ---- conversion and the audio file -------------------------------------------------------------

    void convertedClipHasTheGoldenBytes() {
        Project p;
        const QString wavPath = p.path(QStringLiteral("beep.wav"));
        QVERIFY(writeFile(wavPath, monoWav(GoldenSamples, 22050)));
        WaveFile wave;
        QCOMPARE(ReadWaveFile(wavPath, wave, AudioFile::MaxSamples), WaveReadStatus::Ok);
        // The three results of reading feed the conversion: the samples, the rate turned into its
        // code, and the name that will be stored inside the file.
        const ConvertedAudio c =
            ConvertWaveSamples(wave.WaveSamples, AudioRateCode(wave.SamplesPerSecond), "beep.pxa");
        const QByteArray golden = goldenClip();
        // A header takes 66 bytes plus the file name: four 2-byte string lengths, 29 bytes of
        // magic, 5 of version, six 16-bit and three 32-bit fields. With the 8 letters of the name
        // and 8 samples that makes 82.
        QCOMPARE(golden.size(), 66 + 8 + 8);
        QCOMPARE(AudioFile::Encode(c.Header, c.Samples), golden);

        // Written to disk, then read back as the project reads its clips: samples start at 66 + n.
        QVERIFY(AudioFile::Write(p.res(QStringLiteral("beep.pxa")), c.Header, c.Samples));
        QCOMPARE(readFile(p.res(QStringLiteral("beep.pxa"))), golden);
        QCOMPARE(LoadAudioFile(*p.d, "beep.pxa"), AudioStatusCode::Success);
        // Loading keeps the header exactly as stored. The path and the AudioID of -1 belong to the
        // table entry and are filled in by AddProjectAudio.
        QCOMPARE(p.d->Audio.AudioFileHeader, c.Header);
        // The samples begin after the 74 header bytes, 66 + 8.
        QCOMPARE(p.d->Audio.AudioSampleBuffer, std::vector<std::uint8_t>(golden.begin() + 74, golden.end()));
    }

    // The conversion rounds down and does not cut towards 0: -257 gives -2 and -255 gives -1,
    // where a division by 256 would give -1 and 0. Positive samples lose their low byte, so 511
    // gives 1, and 32767 gives 127 without overflowing a signed byte.
    void sixteenBitSamplesBecomeTheirHighByte_data() {
        QTest::addColumn<int>("sample");
        QTest::addColumn<int>("converted");
        const std::pair<int, int> cases[] = {
            {-32768, -128}, {-32767, -128}, {-257, -2}, {-256, -1}, {-255, -1}, {-1, -1},     {0, 0},
            {1, 0},         {255, 0},       {256, 1},   {511, 1},   {512, 2},   {32512, 127}, {32767, 127}};
        for (const auto& [in, out] : cases) QTest::addRow("%d", in) << in << out;
    }
    void sixteenBitSamplesBecomeTheirHighByte() {
        QFETCH(int, sample);
        QFETCH(int, converted);
        QCOMPARE(int(ConvertSample(std::int16_t(sample))), converted);
    }

    void headerOfAConvertedClip() {
        const std::vector<std::int16_t> none;
        // The page count is the sample count divided by 256, rounded up: 256 samples fill one
        // page, 257 need two, and 22050 / 256 = 86.1 gives 87. The last pair has more samples than
        // 16 bits can count, so SampleCount has to be wider than Pages.
        for (const auto& [count, pages] :
             {std::pair{1, 1}, {100, 1}, {256, 1}, {257, 2}, {512, 2}, {22050, 87}, {65600, 257}}) {
            const std::vector<std::int16_t> samples(std::size_t(count), 0);
            const ConvertedAudio c = ConvertWaveSamples(samples, 2, "a.pxa");
            QCOMPARE(c.Header.SampleCount, count);
            QCOMPARE(int(c.Header.Pages), pages);
            QCOMPARE(c.Header.SampleRate, std::int16_t(2));
            QCOMPARE(c.Header.Format, std::int16_t(0));
            QCOMPARE(c.Header.AudioID, std::int16_t(0));
            QVERIFY(c.Header.FullPath.empty());
        }
        QCOMPARE(AudioRateCode(8000), std::int16_t(0));
        QCOMPARE(AudioRateCode(22050), std::int16_t(1));
        QCOMPARE(AudioRateCode(44100), std::int16_t(2));
        // A rate without a code gives -1, so callers can tell it from code 0, which stands for
        // 8000 Hz.
        QCOMPARE(AudioRateCode(11025), std::int16_t(-1));
        // 524288 samples are 2048 pages of 256, as many as the whole table may hold; one sample
        // more would need another page.
        QVERIFY(AudioClipFits(524288));
        QVERIFY(!AudioClipFits(524289));
        QCOMPARE(ProposedAudioFileName(QStringLiteral("beep.wav")), QStringLiteral("Audio_beep.pxa"));
        // The name is cut at its first dot, not its last, so "door.bell.wav" loses ".bell" as
        // well.
        QCOMPARE(ProposedAudioFileName(QStringLiteral("door.bell.wav")), QStringLiteral("Audio_door.pxa"));
    }

    // Seconds are samples divided by rate, rounded to three decimals, with trailing zeros and a
    // bare decimal point removed: 4000 / 8000 gives "0.5" and 22050 / 22050 gives "1".
    void durationText_data() {
        QTest::addColumn<qint64>("samples");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("one second") << qint64(22050) << 22050 << "1 Sec";
        QTest::newRow("eighth") << qint64(1000) << 8000 << "0.125 Sec";
        QTest::newRow("trailing zeros go") << qint64(4000) << 8000 << "0.5 Sec";
        QTest::newRow("below half") << qint64(3) << 44100 << "0 Sec";         // 0.068 ms
        QTest::newRow("nearest") << qint64(100) << 44100 << "0.002 Sec";      // 2.2676 ms
        // Exact ties go to the even millisecond: 0.5 ms becomes 0 and 1.5 ms becomes 2. Rounding
        // halves up would turn the first into 0.001.
        QTest::newRow("half to even down") << qint64(1) << 2000 << "0 Sec";   // 0.5 ms
        QTest::newRow("half to even up") << qint64(3) << 2000 << "0.002 Sec"; // 1.5 ms
        // 1345050 / 44100 = 30.5 seconds.
        QTest::newRow("long") << qint64(441000 * 3 + 22050) << 44100 << "30.5 Sec";
    }
    void durationText() {
        QFETCH(qint64, samples);
        QFETCH(int, rate);
        QFETCH(QString, text);
        QCOMPARE(AudioDurationText(samples, rate), text);
    }

    // Each row copies the good file and alters it, so a refusal can be traced to that change. The
    // good file has 300 samples, for which the fixture works out (300 + 255) / 256 = 2 pages.
    void audioFileReader_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        AudioSpec good;
        good.fileName = "a.pxa";
        good.samples = QByteArray(300, '\x05');
        QTest::newRow("good") << audioFile(good) << true;
        AudioSpec s = good;
        // The version text is read but not compared; the magic below has to match to the letter,
        // case included.
        s.version = "whatever";
        QTest::newRow("any version") << audioFile(s) << true;
        s = good;
        s.trailer = "tail";
        QTest::newRow("bytes after the samples") << audioFile(s) << true;
        s = good;
        s.fullPath = "C:\\x\\res\\a.pxa";
        QTest::newRow("with a full path") << audioFile(s) << true;
        s = good;
        s.magic = "Velmor Technology Pexta audio";
        QTest::newRow("magic of other case") << audioFile(s) << false;
        s = good;
        s.magic = "Velmor Technology Pexta";
        QTest::newRow("font magic") << audioFile(s) << false;
        s = good;
        s.sampleCount = 0;
        s.pages = 0;
        s.samples.clear();
        QTest::newRow("no samples") << audioFile(s) << false;
        s = good;
        s.sampleCount = -5;
        s.pages = 0;
        QTest::newRow("negative count") << audioFile(s) << false;
        s = good;
        // 300 samples need 2 pages, so 1 is refused here and 3 in the next row: the stored page
        // count has to agree with the sample count exactly.
        s.pages = 1;
        QTest::newRow("pages too few") << audioFile(s) << false;
        s = good;
        s.pages = 3;
        QTest::newRow("pages too many") << audioFile(s) << false;
        s = good;
        s.samples.chop(1);
        // The count is given outright because the fixture would otherwise count the 299 bytes left
        // and produce a valid file.
        s.sampleCount = 300;
        QTest::newRow("samples cut") << audioFile(s) << false;
        s = good;
        // A count near the 32-bit limit with 300 bytes behind it. A reader that reserved memory
        // from the count before comparing it with the file would ask for about 2 GB.
        s.sampleCount = 0x7FFFFF00;
        s.pages = 0x7FFF;
        QTest::newRow("count far beyond the file") << audioFile(s) << false;
        // This header is 66 + 5 = 71 bytes long, so 50 bytes end in the middle of it.
        QTest::newRow("header cut") << audioFile(good).left(50) << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void audioFileReader() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        Project p;
        // A recognisable old content, so the test can tell whether a refused file has touched the
        // buffer.
        p.d->Audio.AudioSampleBuffer = {9, 9};
        p.put(QStringLiteral("a.pxa"), bytes);
        QCOMPARE(LoadAudioFile(*p.d, "a.pxa"),
                 accepted ? AudioStatusCode::Success : AudioStatusCode::NotAudioFile);
        const auto& buffer = p.d->Audio.AudioSampleBuffer;
        if (accepted) {
            QCOMPARE(buffer, std::vector<std::uint8_t>(300, 5)); // exactly SampleCount bytes
        } else {
            QCOMPARE(buffer, (std::vector<std::uint8_t>{9, 9})); // the previous file's samples
        }
        // Reading the bytes directly gives the same verdict.
        AudioRecord h;
        std::vector<std::uint8_t> samples;
        // Decode works on bytes in memory without a project, so agreement here shows that the
        // verdict does not depend on the file lookup.
        QCOMPARE(AudioFile::Decode(bytes, h, samples) == AudioFile::Status::Ok, accepted);
    }

    void writerRefusesWhatItCannotStoreAndKeepsTheOldFile() {
        Project p;
        const QString path = p.res(QStringLiteral("old.pxa"));
        p.put(QStringLiteral("old.pxa"), "old");
        // Strings are stored with a 16-bit length, at most 65535, so a name of 70000 characters
        // cannot be written. The file already on disk must survive, which means the check has to
        // come before the file is replaced.
        ConvertedAudio c = ConvertWaveSamples(std::vector<std::int16_t>(10, 0), 0, std::string(70000, 'x'));
        QVERIFY(!AudioFile::Write(path, c.Header, c.Samples));
        QCOMPARE(readFile(path), QByteArray("old"));
        // A storable name again, so that the next refusal comes from the samples alone.
        c.Header.FileName = "old.pxa";
        c.Samples.pop_back(); // count and samples disagree
        QVERIFY(!AudioFile::Write(path, c.Header, c.Samples));
        QCOMPARE(readFile(path), QByteArray("old"));
        QVERIFY(!AudioFile::Write(p.path(QStringLiteral("no/such/folder/a.pxa")), c.Header, {}));
    }

    // ---- WAV files ---------------------------------------------------------------------------------

    void wavVariants_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("rate");
        // Five samples, 10 bytes: every accepted row below carries exactly these, so wavVariants
        // can compare all of them with one fixed result.
        const std::vector<std::int16_t> samples = {100, -100, 32767, -32768, 0};
        const QByteArray data = samplesLE(samples);
        // Gives a fresh valid description, so settings from an earlier row do not leak into the
        // next.
        const auto spec = [&] {
            WavSpec s;
            s.data = data;
            return s;
        };
        WavSpec s = spec();
        QTest::newRow("8000 Hz") << wav(s) << true << 8000;
        s.rate = 22050;
        QTest::newRow("22050 Hz") << wav(s) << true << 22050;
        s.rate = 44100;
        QTest::newRow("44100 Hz") << wav(s) << true << 44100;
        s = spec();
        // The lengths are passed explicitly because the literals contain zero bytes, at which a
        // plain C string would end. A reader has to walk over this chunk to find the format.
        s.beforeFmt = chunk("LIST", QByteArray("INFOISFT") + QByteArray("\x06\0\0\0Pexta\0", 10));
        QTest::newRow("LIST chunk first") << wav(s) << true << 8000;
        s = spec();
        // The second chunk has 7 bytes, and chunk() adds a padding byte that its length field does
        // not count. A reader that skips 7 instead of 8 would miss the start of the data chunk.
        s.beforeData = chunk("fact", QByteArray("\x05\0\0\0", 4)) + chunk("junk", QByteArray(7, 'j'));
        QTest::newRow("chunks before the data") << wav(s) << true << 8000;
        s = spec();
        s.afterData = chunk("LIST", QByteArray("INFO"));
        QTest::newRow("chunk after the data") << wav(s) << true << 8000;
        s = spec();
        // Adds the 2-byte cbSize field, so the format chunk is 18 bytes long instead of 16.
        s.fmtExtra = 0;
        QTest::newRow("18-byte format chunk") << wav(s) << true << 8000;

        s = spec();
        s.channels = 2;
        // Twice the bytes make five complete stereo frames, so the channel count is what gets the
        // file refused and not a cut frame.
        s.data = data + data;
        QTest::newRow("stereo") << wav(s) << false << 0;
        s = spec();
        s.bits = 8;
        QTest::newRow("8-bit") << wav(s) << false << 0;
        s = spec();
        s.formatTag = 3;
        s.bits = 32;
        // Five complete 32-bit samples, so the format and not the length is at issue.
        s.data = QByteArray(20, '\0');
        QTest::newRow("float") << wav(s) << false << 0;
        s = spec();
        s.rate = 11025;
        QTest::newRow("11025 Hz") << wav(s) << false << 0;
        s = spec();
        s.rate = 0;
        QTest::newRow("0 Hz") << wav(s) << false << 0;
        s = spec();
        // With no channels the block size in the header becomes 0 as well, so a reader must refuse
        // the file before dividing by it.
        s.channels = 0;
        QTest::newRow("no channels") << wav(s) << false << 0;
        s = spec();
        // The length field claims 50 bytes where 10 follow.
        s.declaredData = data.size() + 40;
        QTest::newRow("data chunk cut") << wav(s) << false << 0;
        s = spec();
        s.data = data.left(9);
        // Stating the length keeps wav() from adding a padding byte, so the file really ends
        // halfway through the fifth sample.
        s.declaredData = 9;
        QTest::newRow("last sample cut") << wav(s) << false << 0;
        s = spec();
        s.data.clear();
        QTest::newRow("no data") << wav(s) << false << 0;
        s = spec();
        s.riff = "RIFX";
        QTest::newRow("not RIFF") << wav(s) << false << 0;
        s = spec();
        s.wave = "AVI ";
        QTest::newRow("not WAVE") << wav(s) << false << 0;
        // The first 12 bytes are the RIFF id, the size and the WAVE id; a data chunk is put
        // between them and the format chunk, when a reader does not yet know how to interpret
        // samples.
        QTest::newRow("data before the format")
            << wav(spec()).left(12) + chunk("data", QByteArray(6, '\0')) + wav(spec()).mid(12) << false << 0;
        // A LIST chunk that claims more bytes than the file has: refused at once (such a file once sent
        // the decoder into an endless loop).
        s = spec();
        // The length field reads 0xFFFF0004, with 270 bytes behind it. Added to a file position in
        // 32 bits it would wrap and point backwards.
        s.beforeFmt = QByteArray("LIST\x04\0\xff\xff", 8) + QByteArray(270, '\xff');
        QTest::newRow("LIST chunk past the end") << wav(s) << false << 0;
        // A data chunk that claims far more than the file holds: refused before the decoder sees it,
        // which read such a file for good. First the file that found it (its format chunk is nothing the
        // converter takes either), then its data chunk behind a format chunk that is taken.
        const QByteArray foundByFuzzing =
            QByteArray::fromHex("5249464688020000574156454c49535404000000414e464f666d74201000000001000100"
                                "2256000044ac0000d0ffffff64617461fb580f454c495354ffffffffffffffffffffffff"
                                "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
                                "ffffffffffffffffffffffffffffffffffffffffffffffffdfffffffffffffffffffffff"
                                "ffffffffffffffffffffffffffffffffffffffffffffffffffffffff04000000414e464f"
                                "666d7420100000414e464f666d742010000000010001002256020044");
        QTest::newRow("data chunk past the end, found by fuzzing") << foundByFuzzing << false << 0;
        s = spec();
        s.rate = 22050;
        s.beforeFmt = QByteArray("LIST\x04\0\0\0ANFO", 12);
        // Bytes from the found file serve as the data, now behind a mono 16-bit format at 22050 Hz
        // that passes the other checks, so the refusal has to come from the declared length of
        // about 1.16 billion bytes.
        s.data = foundByFuzzing.mid(56);
        s.declaredData = 0x450F58FB;
        QTest::newRow("data chunk far past the end") << wav(s) << false << 0;
        // The same with an even length, so that no check for a cut last sample refuses it first: told of
        // more samples than the converter keeps, the reader would describe them without reading one.
        s.declaredData = 0x450F58FA;
        QTest::newRow("data chunk far past the end, even length") << wav(s) << false << 0;
        // A whole data chunk of an odd length over bytes that look like chunks (found by fuzzing too).
        QTest::newRow("odd data chunk over chunk-like bytes")
            << QByteArray::fromHex("524946467400210057415645666d74201000000001000100401f00000053000000001000"
                                   "646174613f000000494e464f0400fffffffffffffffffffffffffffff7ffffffffffffff"
                                   "ffffffffffffff0000000000005300000000000000248ce9100000800000000027000000"
                                   "1b99")
            << false << 0;
        QTest::newRow("text") << QByteArray("just some text, nothing like a recording") << false << 0;
        QTest::newRow("RIFF only") << QByteArray("RIFF") << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
    }
    void wavVariants() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(int, rate);
        Project p;
        const QString path = p.path(QStringLiteral("x.wav"));
        QVERIFY(writeFile(path, bytes));
        WaveFile wave;
        // A value no file can produce: after a refusal it must still be there, because a failed
        // read may not fill in part of the result.
        wave.SamplesPerSecond = -7;
        const WaveReadStatus status = ReadWaveFile(path, wave, AudioFile::MaxSamples);
        QCOMPARE(status, accepted ? WaveReadStatus::Ok : WaveReadStatus::Invalid);
        if (!accepted) {
            QCOMPARE(wave.SamplesPerSecond, -7); // untouched
            return;
        }
        QCOMPARE(wave.SamplesPerSecond, rate);
        QCOMPARE(wave.ChannelCount, std::int16_t(1));
        // 10 bytes at 2 bytes per sample are 5 samples. The size excludes padding and the chunks
        // placed around the data.
        QCOMPARE(wave.WaveDataSize, qint64(10));
        QCOMPARE(wave.SampleTotal, qint64(5));
        QVERIFY(wave.SamplesHeld);
        QCOMPARE(wave.WaveSamples, (std::vector<std::int16_t>{100, -100, 32767, -32768, 0}));
    }

    void longRecordingIsDescribedWithoutItsSamples() {
        Project p;
        const QString path = p.path(QStringLiteral("long.wav"));
        QVERIFY(writeFile(path, monoWav(std::vector<std::int16_t>(1000, 7))));
        WaveFile wave;
        // One sample over the limit is still a successful read: the total is reported so the
        // recording can be described, but SamplesHeld is false and nothing is kept. Callers have
        // to test that flag before converting.
        QCOMPARE(ReadWaveFile(path, wave, 999), WaveReadStatus::Ok);
        QCOMPARE(wave.SampleTotal, qint64(1000));
        QVERIFY(!wave.SamplesHeld);
        QVERIFY(wave.WaveSamples.empty());
        QCOMPARE(ReadWaveFile(p.path(QStringLiteral("missing.wav")), wave, 999), WaveReadStatus::CannotOpen);
    }

    // ---- the table ---------------------------------------------------------------------------------

    void addingEntersTheClipUnderItsStoredName() {
        Project p;
        Designer& d = *p.d;
        // 600 samples take 3 pages and the 10 of the second clip take 1, which gives the total of
        // 4 checked below.
        p.put(QStringLiteral("a.pxa"), clip("a.pxa", 600, 1));
        p.put(QStringLiteral("b.pxa"), clip("b.pxa", 10));
        QCOMPARE(AddProjectAudio(d, "a.pxa"s), AudioStatusCode::Success);
        QCOMPARE(AddProjectAudio(d, QStringLiteral("b.pxa")), AudioStatusCode::Success);
        const AudioRecord& a = d.AudioTable[0];
        QCOMPARE(a.FileName, std::string("a.pxa"));
        QCOMPARE(a.Slot, std::int16_t(0));
        // The file stores an AudioID of 0, but the new entry gets -1 in its place; likewise the
        // slot comes from the table and not from the file.
        QCOMPARE(a.AudioID, std::int16_t(-1));
        QCOMPARE(a.Placed, std::int16_t(0));
        QCOMPARE(a.Pages, std::int16_t(3));
        QCOMPARE(a.SampleCount, 600);
        QCOMPARE(a.SampleRate, std::int16_t(1));
        QCOMPARE(QString::fromStdString(a.FullPath), p.res(QStringLiteral("a.pxa")));
        QCOMPARE(d.AudioTable[1].FileName, std::string("b.pxa"));
        QCOMPARE(d.AudioTable[1].Slot, std::int16_t(1));
        QCOMPARE(CountAudioClips(d), 2);
        QCOMPARE(TotalAudioPages(d), 4);
        QCOMPARE(AudioNameBySlot(d, 1), std::string("b.pxa"));
        // Slot 2 is free and slot 16 is past the table's 16 entries; both give an empty name
        // rather than an error.
        QCOMPARE(AudioNameBySlot(d, 2), std::string());
        QCOMPARE(AudioNameBySlot(d, 16), std::string());
        QCOMPARE(FindAudioSlot(d, "b.pxa"), 1);
        QCOMPARE(FindAudioSlot(d, "B.pxa"), -1);
        // Free slots have an empty name, so a search for "" must be refused or it would find the
        // first of them. FindAudioSlot also respects case, unlike AudioExists.
        QCOMPARE(FindAudioSlot(d, ""), -1);
        QCOMPARE(FindFreeAudioSlot(d), 2);

        // The file name is looked up ignoring case, as projects made on Windows expect.
        p.put(QStringLiteral("Door.PXA"), clip("Door.PXA", 5));
        QCOMPARE(AddProjectAudio(d, "door.pxa"s), AudioStatusCode::Success);
        // The entry takes the spelling stored in the file, "Door.PXA", not the one it was
        // requested by.
        QCOMPARE(d.AudioTable[2].FileName, std::string("Door.PXA"));

        // A file without a stored name is entered under the name it was added by.
        AudioSpec nameless;
        nameless.samples = "abc";
        p.put(QStringLiteral("nameless.pxa"), audioFile(nameless));
        QCOMPARE(AddProjectAudio(d, "nameless.pxa"s), AudioStatusCode::Success);
        QCOMPARE(d.AudioTable[3].FileName, std::string("nameless.pxa"));
    }

    // A font or a clip enters its table under the name stored in its file, and the project reads the
    // file again by that name (on opening, in the build): a file whose stored name does not find it
    // is refused when it is added, and the table stays as it was.
    void storedNameMustFindTheFile_data() {
        QTest::addColumn<bool>("font");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("accepted");
        // Both tables go through the same six cases. The row helper fills in the font column and
        // returns the row, so each line streams just the remaining three values.
        for (const bool font : {false, true}) {
            const QString ext = font ? QStringLiteral(".pxf") : QStringLiteral(".pxa");
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s %s", font ? "font" : "audio", name) << font;
            };
            row("same name") << "Clip" + ext << "Clip" + ext << true;
            // Accepted because the later lookup ignores case: "clip.PXA" still finds "Clip.pxa".
            row("other case") << "Clip" + ext << "clip" + ext.toUpper() << true;
            row("renamed") << "Renamed" + ext << "Clip" + ext << false;
            // Here the stored name does find a file, but a different one, so reading by it later
            // would silently bring in the wrong content.
            row("renamed, the stored name another file") << "Renamed" + ext << "Other" + ext << false;
            // A stored name with a folder part is refused, even when its last part is the file's
            // own name.
            row("stored with a folder") << "Clip" + ext << "sub/Clip" + ext << false;
            row("stored with a Windows folder") << "Clip" + ext << "C:\\Clips\\Clip" + ext << false;
        }
    }
    void storedNameMustFindTheFile() {
        QFETCH(bool, font);
        QFETCH(QString, file);
        QFETCH(QString, stored);
        QFETCH(bool, accepted);
        Project p;
        Designer& d = *p.d;
        const std::string storedName = stored.toStdString();
        if (font) {
            // With an empty name, res() gives the res folder itself, ending in a slash. The second
            // font makes sure that "Other" exists, so that row is about a wrong file and not a
            // missing one.
            SyntheticFont(2, 0, 4, storedName).writeTo(p.res({}), file);
            SyntheticFont(3, 0, 4, "Other.pxf").writeTo(p.res({}));
            const auto before = d.FontTable;
            const int slot = LoadProjectFontFile(d, file);
            QCOMPARE(d.Fonts.FontResultCode, accepted ? FontResult::Ok : FontResult::NameMismatch);
            // The stored title is known even after a refusal, because the file has to be read
            // before its name can be compared.
            QCOMPARE(d.Fonts.LoadedFileTitle, storedName);
            if (!accepted) {
                QCOMPARE(slot, -1);
                QVERIFY(d.FontTable == before);
                return;
            }
            QCOMPARE(slot, 2);
            QCOMPARE(d.FontTable[2].FileTitle, storedName);
            // Read again by the stored name, as opening the project does.
            ReloadProjectFontGlyphs(d, 2);
            QCOMPARE(d.Fonts.FontResultCode, FontResult::Ok);
            return;
        }
        p.put(file, clip(stored.toLatin1(), 10));
        // The two clips differ in length, 10 and 20 samples, so the sample count checked at the
        // end tells which of them was read.
        p.put(QStringLiteral("Other.pxa"), clip("Other.pxa", 20));
        const auto before = d.AudioTable;
        QCOMPARE(AddProjectAudio(d, file),
                 accepted ? AudioStatusCode::Success : AudioStatusCode::NameMismatch);
        QCOMPARE(d.Audio.AudioFileHeader.FileName, storedName);
        if (!accepted) {
            QVERIFY(d.AudioTable == before);
            return;
        }
        QCOMPARE(d.AudioTable[0].FileName, storedName);
        // Read again by the stored name, as the build does.
        QCOMPARE(LoadAudioFile(d, d.AudioTable[0].FileName), AudioStatusCode::Success);
        QCOMPARE(d.Audio.AudioFileHeader.SampleCount, 10);
    }

    // The number that opens each row name is the status code expected for it. Every code but
    // success occurs at least once, and each failure must leave the whole table equal to its
    // earlier copy.
    void everyFailedAddLeavesTheTableAsItWas_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        QTest::newRow("1 not an audio file") << int(AudioStatusCode::NotAudioFile) << "bad.pxa";
        QTest::newRow("2 no such file") << int(AudioStatusCode::FileNotFound) << "missing.pxa";
        QTest::newRow("2 empty name") << int(AudioStatusCode::FileNotFound) << "";
        QTest::newRow("3 unreadable") << int(AudioStatusCode::ReadFailed) << "unreadable.pxa";
        QTest::newRow("3 name outside Windows-1252") << int(AudioStatusCode::ReadFailed) << "\u4e2d.pxa";
        QTest::newRow("4 table full") << int(AudioStatusCode::TableFull) << "new.pxa";
        QTest::newRow("5 page limit") << int(AudioStatusCode::PageLimit) << "big.pxa";
        QTest::newRow("6 same name") << int(AudioStatusCode::AlreadyExists) << "c0.pxa";
        QTest::newRow("6 same name, other case") << int(AudioStatusCode::AlreadyExists) << "C0.PXA";
        QTest::newRow("7 stored name of another file") << int(AudioStatusCode::NameMismatch) << "copy.pxa";
    }
    void everyFailedAddLeavesTheTableAsItWas() {
        QFETCH(int, status);
        QFETCH(QString, name);
        Project p;
        Designer& d = *p.d;
        p.put(QStringLiteral("bad.pxa"), "not audio");
        p.put(QStringLiteral("new.pxa"), clip("new.pxa", 10));
        p.put(QStringLiteral("big.pxa"), clip("big.pxa", 9 * 256));
        // The stored name is that of an entry already in the table, yet the expected answer is a
        // name mismatch: the duplicate check goes by the name the file was added under.
        p.put(QStringLiteral("copy.pxa"), clip("c1.pxa", 10));
        // On Linux this file opens, but reading from its start fails because nothing is mapped at
        // address 0, which gives a read error that does not depend on permissions. Where it does
        // not exist, this one row is skipped.
        if (QFileInfo(QStringLiteral("/proc/self/mem")).isFile())
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), p.res(QStringLiteral("unreadable.pxa"))));
        else if (name == QLatin1String("unreadable.pxa"))
            QSKIP("no file here that opens but cannot be read");

        // Sixteen entries fill the table; the other rows get three, named c0 to c2, which leaves
        // free slots so that TableFull cannot mask the expected code.
        const int clips = status == AudioStatusCode::TableFull ? 16 : 3;
        for (int i = 0; i < clips; ++i) p.fakeEntry(i, "c" + std::to_string(i) + ".pxa", 1);
        // The table then holds 2038 + 1 + 1 = 2040 pages, and the 9 of big.pxa would make 2049,
        // one more than allowed.
        if (status == AudioStatusCode::PageLimit) d.AudioTable[0].Pages = 2040 - 2;
        const auto before = d.AudioTable;

        QCOMPARE(int(AddProjectAudio(d, name)), status);
        // The returned code is also kept in the designer, where later code can read it.
        QCOMPARE(int(d.Audio.AudioStatus), status);
        QVERIFY(d.AudioTable == before);
    }

    void pageLimitAcceptsExactly2048() {
        Project p;
        Designer& d = *p.d;
        p.fakeEntry(0, "old.pxa", 2040);
        p.put(QStringLiteral("eight.pxa"), clip("eight.pxa", 8 * 256));
        // One sample over 8 pages needs a ninth: 2040 + 9 = 2049 is refused, while 2040 + 8 = 2048
        // is accepted. The refused clip goes first, which also shows that it used up no pages.
        p.put(QStringLiteral("nine.pxa"), clip("nine.pxa", 8 * 256 + 1));
        QCOMPARE(AddProjectAudio(d, "nine.pxa"s), AudioStatusCode::PageLimit);
        QCOMPARE(AddProjectAudio(d, "eight.pxa"s), AudioStatusCode::Success);
        QCOMPARE(TotalAudioPages(d), 2048);
        QCOMPARE(CountAudioClips(d), 2);
    }

    // Fixes the order of the checks: problems with the file are reported before the lack of a free
    // slot, so the message names what the user would have to deal with anyway.
    void fullTableIsReportedAfterTheFileIsRead() {
        Project p;
        Designer& d = *p.d;
        for (int i = 0; i < 16; ++i) p.fakeEntry(i, "c" + std::to_string(i) + ".pxa", 1);
        // A bad file in a full table still reports what is wrong with the file.
        p.put(QStringLiteral("bad.pxa"), "xx");
        QCOMPARE(AddProjectAudio(d, "bad.pxa"s), AudioStatusCode::NotAudioFile);
        QCOMPARE(AddProjectAudio(d, "gone.pxa"s), AudioStatusCode::FileNotFound);
        QCOMPARE(FindFreeAudioSlot(d), -1);
    }

    void duplicateIsRefusedWithoutReadingTheFile() {
        Project p;
        Designer& d = *p.d;
        p.put(QStringLiteral("a.pxa"), clip("a.pxa", 10));
        QCOMPARE(AddProjectAudio(d, "a.pxa"s), AudioStatusCode::Success);
        // An emptied header serves as a marker: had the second add read the file, the header would
        // have changed. The file is also made invalid, so reading it would give NotAudioFile
        // instead.
        d.Audio.AudioFileHeader = AudioRecord{};
        p.put(QStringLiteral("a.pxa"), "changed on disk");
        QCOMPARE(AddProjectAudio(d, "a.pxa"s), AudioStatusCode::AlreadyExists);
        QCOMPARE(d.Audio.AudioFileHeader, AudioRecord{}); // not read
        QVERIFY(AudioExists(d, "A.pxa"));
        QVERIFY(!AudioExists(d, "b.pxa"));
    }

    // A file whose contents are refused replaces the header but not the samples, so after a
    // failure the two may belong to different files. A file that is not found changes neither.
    void failedReadsKeepWhatTheyShould() {
        Project p;
        Designer& d = *p.d;
        p.put(QStringLiteral("good.pxa"), clip("good.pxa", 4));
        QCOMPARE(LoadAudioFile(d, "good.pxa"), AudioStatusCode::Success);
        AudioSpec zero;
        zero.fileName = "zero.pxa";
        zero.pages = 0;
        p.put(QStringLiteral("zero.pxa"), audioFile(zero));
        QCOMPARE(LoadAudioFile(d, "zero.pxa"), AudioStatusCode::NotAudioFile);
        QCOMPARE(d.Audio.AudioFileHeader.FileName, std::string("zero.pxa")); // the header as read
        // Still the four samples of good.pxa, each 0x11 as clip() makes them.
        QCOMPARE(d.Audio.AudioSampleBuffer, std::vector<std::uint8_t>(4, 0x11));
        QCOMPARE(LoadAudioFile(d, "missing.pxa"), AudioStatusCode::FileNotFound);
        QCOMPARE(d.Audio.AudioFileHeader.FileName, std::string("zero.pxa"));
    }

    // RemoveProjectAudio returns 0 on success and -1 when no entry has exactly that name. Later
    // entries move down one place and get a new Slot, but keep their other values, such as Placed
    // and AudioID. Anything that remembers a slot number has to look it up again after a removal.
    void removalClosesTheGapAndRenumbers() {
        Project p;
        Designer& d = *p.d;
        p.fakeEntry(0, "a.pxa", 1);
        p.fakeEntry(1, "b.pxa", 2, 1);
        p.fakeEntry(2, "c.pxa", 3);
        d.AudioTable[2].AudioID = 7;
        QCOMPARE(RemoveProjectAudio(d, "zz.pxa"), -1);
        QCOMPARE(RemoveProjectAudio(d, "A.pxa"), -1); // removal names the clip exactly
        QCOMPARE(RemoveProjectAudio(d, "a.pxa"), 0);
        QCOMPARE(d.AudioTable[0].FileName, std::string("b.pxa"));
        QCOMPARE(d.AudioTable[0].Slot, std::int16_t(0));
        QCOMPARE(d.AudioTable[0].Placed, std::int16_t(1));
        QCOMPARE(d.AudioTable[1].FileName, std::string("c.pxa"));
        QCOMPARE(d.AudioTable[1].Slot, std::int16_t(1));
        QCOMPARE(d.AudioTable[1].AudioID, std::int16_t(7));
        QVERIFY(!d.AudioTable[2].used());
        QCOMPARE(CountAudioClips(d), 2);
        // The 2 and 3 pages of the clips that remain.
        QCOMPARE(TotalAudioPages(d), 5);

        // Removing the last of a full table.
        for (int i = 0; i < 16; ++i) p.fakeEntry(i, "c" + std::to_string(i) + ".pxa", 1);
        // The last slot has no entry after it, so closing the gap must not read a seventeenth one.
        QCOMPARE(RemoveProjectAudio(d, "c15.pxa"), 0);
        QCOMPARE(CountAudioClips(d), 15);
        QCOMPARE(RemoveProjectAudio(d, "c3.pxa"), 0);
        // With c3 gone, c4 to c14 each move down one slot, so c14 goes from 14 to 13.
        QCOMPARE(d.AudioTable[13].FileName, std::string("c14.pxa"));
        QCOMPARE(d.AudioTable[13].Slot, std::int16_t(13));

        QCOMPARE(ClearAudioTable(d), 0);
        QCOMPARE(CountAudioClips(d), 0);
        QCOMPARE(d.AudioTable[0].Pages, std::int16_t(1)); // only the name frees a slot
    }

    // Picks the next clip to place by size: the one with the most pages among those not yet
    // placed, or -1 when none is left. An empty table gives -1 as well.
    void placementLookups() {
        Project p;
        Designer& d = *p.d;
        QCOMPARE(LargestUnplacedAudio(d), -1);
        p.fakeEntry(0, "a.pxa", 2);
        p.fakeEntry(1, "b.pxa", 5);
        p.fakeEntry(2, "c.pxa", 0);
        p.fakeEntry(3, "d.pxa", 5);
        // Slots 1 and 3 both have 5 pages, so a later clip has to be larger, not just equal, to
        // replace the one found first.
        QCOMPARE(LargestUnplacedAudio(d), 1); // lowest slot on a tie
        d.AudioTable[1].Placed = 1;
        QCOMPARE(LargestUnplacedAudio(d), 3);
        QVERIFY(AudioIsPlaced(d, "b.pxa"));
        QVERIFY(!AudioIsPlaced(d, "a.pxa"));
        QVERIFY(!AudioIsPlaced(d, "zz.pxa"));
        d.AudioTable[3].Placed = 1;
        d.AudioTable[0].Placed = 1;
        QCOMPARE(LargestUnplacedAudio(d), -1); // a clip of 0 pages is never chosen
        ResetAudioPlacement(d);
        // After the reset the search starts over and gives the same answer as at first, so
        // placement can be repeated with the same order.
        QCOMPARE(LargestUnplacedAudio(d), 1);
        QVERIFY(!AudioIsPlaced(d, "b.pxa"));
    }
};

// Creates a QCoreApplication and no display connection, so the tests run on a machine without a
// screen. The generated moc code follows because TestAudio is declared in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestAudio)
#include "tst_audio.moc"
