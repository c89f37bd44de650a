// The image file: its writer, its reader and the checks the reader makes.
#include "AllKindsFixture.h"
#include "BuildFixture.h"
#include "compile/GuiObjectBlock.h"
#include "compile/HeaderFile.h"
#include "compile/ImageChecksum.h"
#include "compile/ImageFile.h"
#include "compile/RegionLimits.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace BuildFixture;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

std::vector<std::uint8_t> pattern(std::size_t size, int seed) {
    std::vector<std::uint8_t> v(size);
    for (std::size_t i = 0; i < size; ++i) v[i] = std::uint8_t((i * 7 + std::size_t(seed)) ^ (i >> 9));
    return v;
}

// A device image with distinct bytes in every region, the GUI block at the size the build makes it.
DeviceImage sampleImage(bool withAudio) {
    DeviceImage image;
    image.MainHeaderBlock = pattern(8960, 1);
    image.GuiObjectBlock = pattern(540672, 2);
    image.FontRegion = pattern(57344, 3);
    image.BitmapRegion = pattern(118 * 256, 4);
    if (withAudio) image.AudioRegion = pattern(5 * 256, 5);
    return image;
}

// The 34-byte header of an image file.
QByteArray header(const QByteArray& magic, std::uint32_t crc, std::int32_t headerSize, std::int32_t gui,
                  std::int32_t font, std::int32_t bitmap, std::int32_t audio) {
    QByteArray out = magic;
    const auto le = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    };
    le(100, 2);
    le(0, 2);
    le(0, 2);
    le(crc, 4);
    for (std::int32_t size : {headerSize, gui, font, bitmap, audio}) le(std::uint32_t(size), 4);
    return out;
}

} // namespace

class TestImageFile : public QObject {
    Q_OBJECT
private slots:
    void fileNameFollowsProjectName_data();
    void fileNameFollowsProjectName();
    void writerLaysOutHeaderAndRegions();
    void writerReplacesAnEarlierFile();
    void writerFailureKeepsOldFileAndBuffers();
    void roundTrip();
    void readerKeepsAudioRegionWhenFileHasNone();
    void readerRefusesInvalidFiles_data();
    void readerRefusesInvalidFiles();
    void fixtureProjectBuildsIntoImageFile();
    void sampleProjectImageAndHeaderStayAlike_data();
    void sampleProjectImageAndHeaderStayAlike();
    void regionsPastTheAddressablePagesAreNamed_data();
    void regionsPastTheAddressablePagesAreNamed();
};

void TestImageFile::fileNameFollowsProjectName_data() {
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "Demo"
                           << "Demo.Hex";
    QTest::newRow("with extension") << "Demo.pjt"
                                    << "Demo.Hex";
    QTest::newRow("two dots") << "My.Demo.pjt"
                              << "My.Hex";
}

void TestImageFile::fileNameFollowsProjectName() {
    QFETCH(QString, projectName);
    QFETCH(QString, fileName);
    Project p(true);
    p.d->ProjectName = projectName;
    QCOMPARE(ImageFilePath(*p.d), p.dir.path() + QLatin1Char('/') + fileName);
}

void TestImageFile::writerLaysOutHeaderAndRegions() {
    Project p(true);
    Designer& d = *p.d;
    const DeviceImage image = sampleImage(false);
    d.Build.Image = image;
    d.Build.ImageChecksum = 0x89ABCDEFu;

    WriteImageFile(d);
    QCOMPARE(int(d.Build.ImageFileOk), 1);
    const QByteArray file = readAll(p.dir.path() + QStringLiteral("/Demo.Hex"));
    // One font, 118 bitmap pages, no audio.
    QCOMPARE(file.size(), qsizetype(34 + 8960 + 540672 + 57344 + 30208));
    QCOMPARE(file.left(34),
             hex("37424242 6400 0000 0000 EFCDAB89 00230000 00400800 00E00000 00760000 00000000"));
    QCOMPARE(file.mid(34, 8960), bytesAt(image.MainHeaderBlock, 0, 8960));
    QCOMPARE(file.mid(34 + 8960, 540672), bytesAt(image.GuiObjectBlock, 0, 540672));
    QCOMPARE(file.mid(34 + 8960 + 540672, 57344), bytesAt(image.FontRegion, 0, 57344));
    QCOMPARE(file.mid(34 + 8960 + 540672 + 57344), bytesAt(image.BitmapRegion, 0, 30208));

    // The buffers are freed once the file is written; the header stays for the caller.
    QVERIFY(d.Build.Image.MainHeaderBlock.empty() && d.Build.Image.GuiObjectBlock.empty() &&
            d.Build.Image.FontRegion.empty() && d.Build.Image.BitmapRegion.empty());
    QCOMPARE(d.Build.ImageFileHeader.BitmapSize, 30208);
    QCOMPARE(d.Build.ImageFileHeader.Checksum, 0x89ABCDEFu);
}

void TestImageFile::writerReplacesAnEarlierFile() {
    Project p(true);
    Designer& d = *p.d;
    const QString path = ImageFilePath(d);
    writeAll(path, QByteArray(2000000, 'x')); // longer than the new file
    d.Build.Image = sampleImage(true);
    WriteImageFile(d);
    QCOMPARE(int(d.Build.ImageFileOk), 1);
    QCOMPARE(QFileInfo(path).size(), qint64(34 + 8960 + 540672 + 57344 + 30208 + 1280));
}

void TestImageFile::writerFailureKeepsOldFileAndBuffers() {
    Project p(true);
    Designer& d = *p.d;
    const QString path = ImageFilePath(d);
    writeAll(path, "old image");

    // A region that is not whole pages would make a file no reader accepts: nothing is written.
    d.Build.Image = sampleImage(true);
    d.Build.Image.AudioRegion.push_back(0);
    WriteImageFile(d);
    QCOMPARE(int(d.Build.ImageFileOk), 0);
    QCOMPARE(readAll(path), QByteArray("old image"));
    QCOMPARE(d.Build.Image.AudioRegion.size(), std::size_t(1281));
    QCOMPARE(d.Build.Image.FontRegion.size(), std::size_t(57344));

    // A project folder that does not exist.
    d.Build.Image = sampleImage(false);
    d.ProjectFolder = p.dir.path() + QStringLiteral("/gone/");
    WriteImageFile(d);
    QCOMPARE(int(d.Build.ImageFileOk), 0);
    QCOMPARE(d.Build.Image.BitmapRegion.size(), std::size_t(30208));
    QVERIFY(!QFileInfo::exists(p.dir.path() + QStringLiteral("/gone")));
}

void TestImageFile::roundTrip() {
    Project p(true);
    Designer& d = *p.d;
    const DeviceImage image = sampleImage(true);
    d.Build.Image = image;
    d.Build.ImageChecksum = 0x0000BEEFu;
    WriteImageFile(d);
    QCOMPARE(int(d.Build.ImageFileOk), 1);
    const ImageFileHeaderRecord written = d.Build.ImageFileHeader;
    d.Build.ImageFileHeader = {};

    ReadImageFile(d, ImageFilePath(d));
    QCOMPARE(int(d.Build.ImageFileOk), 1);
    QVERIFY(d.Build.ImageFileHeader == written);
    QCOMPARE(d.Build.ImageFileHeader.AudioSize, 1280);
    QVERIFY(d.Build.Image.MainHeaderBlock == image.MainHeaderBlock);
    QVERIFY(d.Build.Image.GuiObjectBlock == image.GuiObjectBlock);
    QVERIFY(d.Build.Image.FontRegion == image.FontRegion);
    QVERIFY(d.Build.Image.BitmapRegion == image.BitmapRegion);
    QVERIFY(d.Build.Image.AudioRegion == image.AudioRegion);

    // The file was closed: it can be replaced at once.
    d.Build.Image = sampleImage(false);
    WriteImageFile(d);
    QCOMPARE(int(d.Build.ImageFileOk), 1);
}

void TestImageFile::readerKeepsAudioRegionWhenFileHasNone() {
    Project p(true);
    Designer& d = *p.d;
    d.Build.Image = sampleImage(false);
    WriteImageFile(d);
    d.Build.Image.AudioRegion.assign(512, 0x77);
    ReadImageFile(d, ImageFilePath(d));
    QCOMPARE(int(d.Build.ImageFileOk), 1);
    QCOMPARE(d.Build.ImageFileHeader.AudioSize, 0);
    QCOMPARE(d.Build.Image.AudioRegion, std::vector<std::uint8_t>(512, 0x77));
    QCOMPARE(d.Build.Image.BitmapRegion.size(), std::size_t(30208));
}

void TestImageFile::readerRefusesInvalidFiles_data() {
    QTest::addColumn<QByteArray>("file");
    const QByteArray magic("7BBB");
    const QByteArray body(512 + 256 + 256, '\x11');
    const QByteArray good = header(magic, 1, 512, 256, 0, 256, 0) + body;
    QTest::newRow("valid (control)") << good;
    for (int i = 0; i < 4; ++i) {
        QByteArray bad = good;
        bad[i] = char(bad[i] + 1);
        QTest::addRow("magic byte %d", i) << bad;
    }
    QTest::newRow("lower-case magic") << header("7bbb", 1, 512, 256, 0, 256, 0) + body;
    QTest::newRow("one byte short") << good.left(good.size() - 1);
    QTest::newRow("one byte long") << good + QByteArray(1, '\0');
    QTest::newRow("size not whole pages") << header(magic, 1, 500, 268, 0, 256, 0) + body;
    QTest::newRow("negative size") << header(magic, 1, 512, 256, -256, 512, 0) + body;
    QTest::newRow("sizes beyond the file") << header(magic, 1, 0x7FFFFF00, 0x7FFFFF00, 0, 0, 0) + body;
    QTest::newRow("header cut") << good.left(20);
    QTest::newRow("empty") << QByteArray();
}

void TestImageFile::readerRefusesInvalidFiles() {
    QFETCH(QByteArray, file);
    Project p(true);
    Designer& d = *p.d;
    const QString path = p.dir.path() + QStringLiteral("/Test.Hex");
    writeAll(path, file);
    const DeviceImage before = sampleImage(true);
    d.Build.Image = before;
    d.Build.ImageFileHeader.Checksum = 42;

    ReadImageFile(d, path);
    const bool valid = QByteArray(QTest::currentDataTag()) == "valid (control)";
    QCOMPARE(int(d.Build.ImageFileOk), valid ? 1 : 0);
    if (valid) {
        QCOMPARE(d.Build.Image.MainHeaderBlock.size(), std::size_t(512));
        QCOMPARE(d.Build.Image.FontRegion.size(), std::size_t(0));
        QVERIFY(d.Build.Image.AudioRegion == before.AudioRegion);
        return;
    }
    // Nothing is loaded.
    QVERIFY(d.Build.Image.MainHeaderBlock == before.MainHeaderBlock);
    QVERIFY(d.Build.Image.BitmapRegion == before.BitmapRegion);
    QCOMPARE(d.Build.ImageFileHeader.Checksum, 42u);
    // And the file is not held open.
    QVERIFY(QFile::remove(path));
}

void TestImageFile::fixtureProjectBuildsIntoImageFile() {
    Project p;
    Designer& d = *p.d;
    QVERIFY(p.buildHeaders());
    d.Build.Image.GuiObjectBlock.assign(540672, 0);
    ComputeImageChecksum(d);
    const DeviceImage built = d.Build.Image;
    WriteImageFile(d);
    QCOMPARE(int(d.Build.ImageFileOk), 1);

    ReadImageFile(d, ImageFilePath(d));
    QCOMPARE(int(d.Build.ImageFileOk), 1);
    const ImageFileHeaderRecord& h = d.Build.ImageFileHeader;
    QCOMPARE(h.HeaderSize, 8960);
    QCOMPARE(h.FontSize, 448 * 256);
    QCOMPARE(h.BitmapSize, 123 * 256);
    QCOMPARE(h.AudioSize, 5 * 256);
    QCOMPARE(QString::fromStdString(ChecksumText(h.Checksum)),
             QString::fromStdString(ChecksumText(d.Build.ImageChecksum)));
    QVERIFY(d.Build.Image.MainHeaderBlock == built.MainHeaderBlock);
    QVERIFY(d.Build.Image.BitmapRegion == built.BitmapRegion);
    QVERIFY(d.Build.Image.AudioRegion == built.AudioRegion);

    // A second build of the same project gives the same checksum.
    QVERIFY(p.buildHeaders());
    d.Build.Image.GuiObjectBlock.assign(540672, 0);
    const std::uint32_t first = h.Checksum;
    ComputeImageChecksum(d);
    QCOMPARE(d.Build.ImageChecksum, first);
}

// A project of widgets of each kind in turn on a screen and on a Window1 form, with bitmaps, two fonts
// and two audio clips, builds into the same image file and C header, byte for byte, as the designer
// has always written them: a moved slot field, a region laid out anew or a header line changed shows
// here.
//
// The sample of every kind changes when a kind is added (its widgets take other kinds in turn), so its
// sizes and hashes are recorded anew then: the failure shows all four new values, written as the row
// takes them. Each widget is set up by AllKindsFixture::placeKind, so a new kind's settings there (or
// its defaults, without a case) are part of the sample: record it once those are final. The sample of
// the ten kinds the hashes were first recorded with never changes for a new kind: while it passes,
// what moved is the new kind's; when it fails too, the build writes an older kind, a form or a region
// otherwise, or placeKind sets an older kind up otherwise, and that is a fault to find, not a record
// to renew.
void TestImageFile::sampleProjectImageAndHeaderStayAlike_data() {
    QTest::addColumn<std::vector<int>>("kinds");
    QTest::addColumn<qsizetype>("imageSize");
    QTest::addColumn<QString>("imageHash");
    QTest::addColumn<qsizetype>("headerSize");
    QTest::addColumn<QString>("headerHash");
    QTest::newRow("the first ten kinds")
        << std::vector<int>{Kind::TextBox, Kind::Button,   Kind::Needle,     Kind::NumberBox, Kind::Slider,
                            Kind::Chart,   Kind::BarGraph, Kind::PictureBox, Kind::Image,     Kind::Shape}
        << qsizetype(711458)
        << QStringLiteral("8b7f6f10845a599d8b1902d288f91f8a1651bfbf96515bcf557b82bf5fb37c82")
        << qsizetype(3001)
        << QStringLiteral("cb3d4377d96e16305e3a0c74d057b540c83fdc3dac38e0bd15d5329211e5e689");
    // Recorded anew when a kind is added.
    QTest::newRow("every kind")
        << std::vector<int>(Kind::Widgets.begin(), Kind::Widgets.end()) << qsizetype(711458)
        << QStringLiteral("8b7f6f10845a599d8b1902d288f91f8a1651bfbf96515bcf557b82bf5fb37c82")
        << qsizetype(3001)
        << QStringLiteral("cb3d4377d96e16305e3a0c74d057b540c83fdc3dac38e0bd15d5329211e5e689");
}

void TestImageFile::sampleProjectImageAndHeaderStayAlike() {
    QFETCH(std::vector<int>, kinds);
    QFETCH(qsizetype, imageSize);
    QFETCH(QString, imageHash);
    QFETCH(qsizetype, headerSize);
    QFETCH(QString, headerHash);
    Project p;
    Designer& d = *p.d;
    AllKindsFixture::addBitmaps(d);
    AllKindsFixture::fillForm(d, 0, 20, kinds);
    const int window = ProjectFixture::addForm(d, 1, "Win1_Tools");
    QVERIFY(window > 0);
    AllKindsFixture::fillForm(d, window, 10, kinds);
    // The touch and function block of every widget holds values of its own.
    for (const int form : {0, window})
        for (int slot = 0; slot < MaxWidgets; ++slot) {
            WidgetRecord& w = d.Widget(form, slot);
            if (!w.used()) continue;
            w.TouchZone = std::int16_t(slot % 2);
            w.TouchZoneOffset = std::int16_t(slot % 9);
            w.SoundEvent = std::int16_t(slot % 26);
            w.NotifyHostEvent = std::int16_t(slot % 2);
            w.BeepDuration = std::int16_t(10 + slot);
            w.FunctionCode = std::int16_t(slot % 2);
            for (std::size_t k = 0; k < w.FunctionByte.size(); ++k)
                w.FunctionByte[k] = std::int16_t(slot + int(k));
        }

    QVERIFY(p.buildHeaders());
    QVERIFY(CompileGuiObjects(d).ok);
    ComputeImageChecksum(d);
    WriteImageFile(d);
    QCOMPARE(int(d.Build.ImageFileOk), 1);
    const QByteArray image = readAll(ImageFilePath(d));
    const QString headerPath = p.dir.path() + QStringLiteral("/Demo.h");
    QVERIFY(WriteHeaderFile(d, headerPath, true, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))));
    const QByteArray header = readAll(headerPath);

    const auto sha256 = [](const QByteArray& bytes) {
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    };
    // The four values together, so that one run shows every value a record needs.
    const auto rowValues = [](qsizetype imageBytes, const QString& imageSha, qsizetype headerBytes,
                              const QString& headerSha) {
        return QStringLiteral("<< qsizetype(%1)\n<< QStringLiteral(\"%2\")\n<< qsizetype(%3)\n"
                              "<< QStringLiteral(\"%4\")")
            .arg(imageBytes)
            .arg(imageSha)
            .arg(headerBytes)
            .arg(headerSha);
    };
    const QString built = rowValues(image.size(), sha256(image), header.size(), sha256(header));
    const QString recorded = rowValues(imageSize, imageHash, headerSize, headerHash);
    QVERIFY2(built == recorded,
             qPrintable(QStringLiteral("the image file or the C header differs from the row's record.\n"
                                       "Recorded:\n%1\nBuilt now:\n%2\nWhen a kind was added or "
                                       "AllKindsFixture::placeKind sets a new kind up otherwise, and "
                                       "while the row \"the first ten kinds\" passes, the row \"every "
                                       "kind\" takes the values built now; otherwise the build has "
                                       "changed, which is a fault to find.")
                            .arg(recorded, built)));
}

// A page write carries its page number in 16 bits, so each region holds at most 65536 pages; the
// first region past that, in flash order, is named with its pages and the limit.
void TestImageFile::regionsPastTheAddressablePagesAreNamed_data() {
    QTest::addColumn<QList<int>>("pages"); // headers, GUI objects, fonts, bitmaps, audio
    QTest::addColumn<QString>("message");  // empty: every region can be addressed
    const QString tail = QStringLiteral(" pages, more than the 65536 pages the module can address.");
    QTest::newRow("a real image") << QList<int>{35, 2112, 448, 123, 5} << QString();
    QTest::newRow("every region at the limit") << QList<int>{65536, 65536, 65536, 65536, 65536} << QString();
    QTest::newRow("headers") << QList<int>{65537, 0, 0, 0, 0} << " The header region has 65537" + tail;
    QTest::newRow("GUI objects") << QList<int>{35, 65537, 0, 0, 0}
                                 << " The GUI object region has 65537" + tail;
    QTest::newRow("fonts") << QList<int>{35, 2112, 65537, 0, 0} << " The font region has 65537" + tail;
    QTest::newRow("bitmaps of a 32MB module")
        << QList<int>{35, 2112, 448, 122880, 0} << " The bitmap region has 122880" + tail;
    QTest::newRow("audio") << QList<int>{35, 2112, 448, 123, 65537} << " The audio region has 65537" + tail;
    QTest::newRow("the first in flash order")
        << QList<int>{35, 2112, 70000, 80000, 0} << " The font region has 70000" + tail;
}

void TestImageFile::regionsPastTheAddressablePagesAreNamed() {
    QFETCH(QList<int>, pages);
    QFETCH(QString, message);
    ImageFileHeaderRecord h;
    h.HeaderSize = pages[0] * 256;
    h.GuiSize = pages[1] * 256;
    h.FontSize = pages[2] * 256;
    h.BitmapSize = pages[3] * 256;
    h.AudioSize = pages[4] * 256;
    const auto named = UnaddressableRegionMessage(RegionPagesOf(h));
    QCOMPARE(named ? QString::fromStdString(*named) : QString(), message);
}

QTEST_GUILESS_MAIN(TestImageFile)
#include "tst_imagefile.moc"
