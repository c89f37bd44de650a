// A bitmap file read while another program saves it: by a rename over the path, or truncated and
// written again in place. What is read is one whole version of the file or nothing, for the cache, the
// canvas, the preview and the build alike. The other program acts through the reader's seam, between
// the reader's calls into the system.
#include "BitmapProject.h"
#include "BmpFixtures.h"
#include "compile/BitmapRegion.h"
#include "core/BuildState.h"
#include "core/Designer.h"
#include "platform/Surface.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "resources/BitmapState.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace BmpFixtures;

namespace {

// The file as it was, the same size saved again with every pixel changed, and a larger picture.
QImage oldPicture() {
    QImage img(20, 14, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 12, y * 16, 40));
    return img;
}
QImage samePicture() {
    QImage img = oldPicture();
    img.invertPixels();
    return img;
}
QImage otherPicture() {
    QImage img(26, 18, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(200, x * 9, y * 14));
    return img;
}

QImage pictureNamed(const QString& name) {
    if (name == QLatin1String("old")) return oldPicture();
    if (name == QLatin1String("same")) return samePicture();
    if (name == QLatin1String("other")) return otherPicture();
    return {};
}

QByteArray bmpOf(const QImage& picture) {
    return rawBmp(picture, Layout::BottomUp24);
}

// A new file written beside the path and renamed over it, as careful programs save.
bool renameOver(const QString& path, const QByteArray& bytes) {
    const QString beside = path + QStringLiteral(".saving");
    return !writeFile(beside, bytes).isEmpty() &&
           std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData()) == 0;
}

// The file truncated and written again in place, its modification time set to `second`: a program
// saving at human pace moves the file's clock on with every save, which a test set apart from the clock.
bool rewriteInPlace(const QString& path, const QByteArray& bytes, int second) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000 + second, 0}};
    const bool timed = ::futimens(fd, times) == 0;
    return ::close(fd) == 0 && written && timed;
}

// How the other program saves res/a.bmp while the designer reads it.
enum class Saving {
    Not,
    RenamedBeforeOpen,     // between the designer's stat of the path and its open
    RenamedAfterOpen,      // after the open and the size taken from it
    RenamedMidRead,        // between two reads
    LinkTurnedMidRead,     // res/a.bmp is a link, turned between two reads to a file of the same size
                           // and modification time: the file read itself does not change
    RewrittenMidRead,      // same size, between two reads of the first reading
    RewrittenEveryAttempt, // between two reads of every reading
    ShortOnce,             // no other program: the first reading comes back short
    ShortEveryAttempt,     // every reading comes back short
};

// Another program saving res/a.bmp, which holds oldPicture(), through the reader's seam; counts the
// readings (opens) of the file.
struct SavingProgram {
    QString path;
    Saving saving = Saving::Not;
    int opens = 0;
    int saves = 0;
    int lastAttempt = 0;

    SavingProgram(Project& p, Saving how) : path(p.res(QStringLiteral("a.bmp"))), saving(how) {
        if (how != Saving::LinkTurnedMidRead) {
            p.write(QStringLiteral("a.bmp"), bmpOf(oldPicture()));
            return;
        }
        p.write(QStringLiteral("a-old.bmp"), bmpOf(oldPicture()));
        p.write(QStringLiteral("a-new.bmp"), bmpOf(samePicture()));
        struct stat old {};
        QCOMPARE(::stat(QFile::encodeName(p.res(QStringLiteral("a-old.bmp"))).constData(), &old), 0);
        const timespec times[2] = {{0, UTIME_OMIT}, old.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(p.res(QStringLiteral("a-new.bmp"))).constData(),
                             times, 0),
                 0);
        QVERIFY(QFile::link(QStringLiteral("a-old.bmp"), path));
    }

    void install(Designer& d) {
        BitmapReadSeam& seam = d.Bitmaps.ReadSeam;
        seam = BitmapReadSeam{};
        seam.ReadPiece = 64; // the header and a few pixels, then the rest piece by piece
        seam.ShortReads = saving == Saving::ShortOnce ? 1 : saving == Saving::ShortEveryAttempt ? 1000 : 0;
        seam.At = [this](BitmapReadStep step, int attempt) { at(step, attempt); };
    }

    void at(BitmapReadStep step, int attempt) {
        if (step == BitmapReadStep::Opening) ++opens;
        const bool firstOfAttempt = step == BitmapReadStep::Reading && attempt != lastAttempt;
        if (step == BitmapReadStep::Reading) lastAttempt = attempt;
        const auto once = [&](BitmapReadStep when) { return step == when && saves == 0; };
        switch (saving) {
        case Saving::RenamedBeforeOpen:
            if (once(BitmapReadStep::Opening)) save(renameOver(path, bmpOf(otherPicture())));
            break;
        case Saving::RenamedAfterOpen:
            if (once(BitmapReadStep::Opened)) save(renameOver(path, bmpOf(otherPicture())));
            break;
        case Saving::RenamedMidRead:
            if (once(BitmapReadStep::Reading)) save(renameOver(path, bmpOf(otherPicture())));
            break;
        case Saving::LinkTurnedMidRead:
            // A new link renamed over the old one: the file read keeps its stamp, only the path moved on.
            if (once(BitmapReadStep::Reading))
                save(QFile::link(QStringLiteral("a-new.bmp"), path + QStringLiteral(".saving")) &&
                     std::rename(QFile::encodeName(path + QStringLiteral(".saving")).constData(),
                                 QFile::encodeName(path).constData()) == 0);
            break;
        case Saving::RewrittenMidRead:
            if (once(BitmapReadStep::Reading)) save(rewriteInPlace(path, bmpOf(samePicture()), 1));
            break;
        case Saving::RewrittenEveryAttempt:
            // The same picture, the old one, the same one again, ...
            if (firstOfAttempt) {
                const QImage next = saves % 2 == 0 ? samePicture() : oldPicture();
                save(rewriteInPlace(path, bmpOf(next), saves + 1));
            }
            break;
        default:
            break;
        }
    }

    void save(bool ok) {
        QVERIFY(ok);
        ++saves;
    }
};

QString firstDifference(const QImage& got, const QImage& expected) {
    if (got.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(got.width())
            .arg(got.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (got.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel %1,%2 is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(got.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

// The region's bytes of a bitmap as the build converts it: RGB565, high byte first, top row first.
QByteArray rgb565Of(const QImage& picture) {
    QByteArray out;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const int v = ((qRed(p) >> 3) << 11) | ((qGreen(p) >> 2) << 5) | (qBlue(p) >> 3);
            out.append(char(v >> 8));
            out.append(char(v & 0xFF));
        }
    }
    return out;
}

} // namespace

class TestBitmapRead : public QObject {
    Q_OBJECT
private slots:
    void readsOneWholeVersion_data();
    void readsOneWholeVersion();
    void buildPlacesOneVersion_data();
    void buildPlacesOneVersion();
    void canvasAndPreviewDrawOneVersion();
    void replacedFileIsNotServedFromTheCache();
};

void TestBitmapRead::readsOneWholeVersion_data() {
    QTest::addColumn<Saving>("saving");
    QTest::addColumn<QString>("first");      // the picture read while the file is saved; empty: refused
    QTest::addColumn<QString>("then");       // the picture read afterwards
    QTest::addColumn<bool>("thenReadsFile"); // false: served from the cache

    QTest::newRow("nothing changes") << Saving::Not << "old"
                                     << "old" << false;
    QTest::newRow("renamed over before the open: the new file is read whole")
        << Saving::RenamedBeforeOpen << "other"
        << "other" << false;
    QTest::newRow("renamed over after the open: read again") << Saving::RenamedAfterOpen << "other"
                                                             << "other" << false;
    QTest::newRow("renamed over mid-read: read again") << Saving::RenamedMidRead << "other"
                                                       << "other" << false;
    QTest::newRow("link turned mid-read to a file of the same size and time: read again")
        << Saving::LinkTurnedMidRead << "same"
        << "same" << false;
    QTest::newRow("rewritten in place mid-read: read again, never stitched")
        << Saving::RewrittenMidRead << "same"
        << "same" << false;
    QTest::newRow("rewritten in place on every reading: refused, read when done")
        << Saving::RewrittenEveryAttempt << ""
        << "same" << true;
    QTest::newRow("short read once: read again") << Saving::ShortOnce << "old"
                                                 << "old" << false;
    QTest::newRow("short read on every reading: refused, not remembered") << Saving::ShortEveryAttempt << ""
                                                                          << "old" << true;
}

void TestBitmapRead::readsOneWholeVersion() {
    QFETCH(Saving, saving);
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(bool, thenReadsFile);
    Project p;
    SavingProgram program(p, saving);
    program.install(*p.d);

    QImage picture;
    const BitmapReadResult read = CachedProjectBitmap(*p.d, "a.bmp", picture);
    if (first.isEmpty()) {
        QVERIFY(read == BitmapReadResult::ReadFailed);
        QVERIFY(picture.isNull());
        QVERIFY(program.opens >= 3); // read again before it was refused
    } else {
        QVERIFY(read == BitmapReadResult::Ok);
        const QString difference = firstDifference(picture, pictureNamed(first));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The other program is done: the file now at the path is what is read, from the cache when it is
    // the file read before.
    program.saving = Saving::Not;
    p.d->Bitmaps.ReadSeam.ShortReads = 0;
    program.opens = 0;
    QVERIFY(CachedProjectBitmap(*p.d, "a.bmp", picture) == BitmapReadResult::Ok);
    const QString difference = firstDifference(picture, pictureNamed(then));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(program.opens > 0, thenReadsFile);
}

void TestBitmapRead::buildPlacesOneVersion_data() {
    QTest::addColumn<Saving>("saving");
    QTest::addColumn<QString>("placed"); // empty: the build stops at the file, as unreadable
    QTest::newRow("rewritten in place mid-read") << Saving::RewrittenMidRead << "same";
    QTest::newRow("rewritten in place on every reading") << Saving::RewrittenEveryAttempt << "";
}

void TestBitmapRead::buildPlacesOneVersion() {
    QFETCH(Saving, saving);
    QFETCH(QString, placed);
    Project p;
    SavingProgram program(p, saving);
    QCOMPARE(AddProjectBitmap(*p.d, std::string("a.bmp")), BitmapStatusCode::Success);
    p.d->Bitmaps.Cache = BitmapFileCache{}; // as in a project just opened: the build reads the file
    program.install(*p.d);

    CheckBitmapList(*p.d);
    if (placed.isEmpty()) {
        QCOMPARE(p.d->Build.BitmapCheckCode, BuildCheckCode::RunTimeError);
        QCOMPARE(p.d->Build.BitmapCheckName, std::string("a.bmp"));
        return;
    }
    QCOMPARE(p.d->Build.BitmapCheckCode, BuildCheckCode::Ok);
    QVERIFY(CompileBitmaps(*p.d));
    const QByteArray expected = rgb565Of(pictureNamed(placed));
    const auto& region = p.d->Build.Image.BitmapRegion;
    QVERIFY(region.size() >= std::size_t(expected.size()));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(region.data()), expected.size()), expected);
}

void TestBitmapRead::canvasAndPreviewDrawOneVersion() {
    {
        Project p;
        SavingProgram program(p, Saving::RewrittenMidRead);
        QCOMPARE(AddProjectBitmap(*p.d, std::string("a.bmp")), BitmapStatusCode::Success);
        p.d->Bitmaps.Cache = BitmapFileCache{};
        program.install(*p.d);
        Surface canvas(40, 40, 0);
        DrawProjectBitmap(*p.d, canvas, "a.bmp", 0, 0, 1, 0, 0);
        const QImage expected = samePicture();
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                QCOMPARE(canvas.point(x, y), Surface::fromQRgb(expected.pixel(x, y)));
    }
    {
        // Refused: the box keeps what it showed, as for any file that cannot be read.
        Project p;
        SavingProgram program(p, Saving::RewrittenEveryAttempt);
        program.install(*p.d);
        Surface box(BitmapPreviewSide, BitmapPreviewSide, 0x123456);
        PreviewBitmapFile(*p.d, box, "a.bmp");
        for (const QPoint at : {QPoint(0, 0), QPoint(64, 64), QPoint(127, 127)})
            QCOMPARE(box.point(at.x(), at.y()), Surface::Color(0x123456));
    }
}

void TestBitmapRead::replacedFileIsNotServedFromTheCache() {
    // Another file renamed over the path with the old one's size and modification time (as a copy that
    // keeps times makes it) is another file: read anew.
    Project p;
    const QString path = p.res(QStringLiteral("a.bmp"));
    p.write(QStringLiteral("a.bmp"), bmpOf(oldPicture()));
    QImage picture;
    QVERIFY(CachedProjectBitmap(*p.d, "a.bmp", picture) == BitmapReadResult::Ok);
    struct stat old {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &old), 0);

    const QString beside = path + QStringLiteral(".saving");
    writeFile(beside, bmpOf(samePicture()));
    const timespec times[2] = {{0, UTIME_OMIT}, old.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(beside).constData(), times, 0), 0);
    QCOMPARE(std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData()), 0);

    QVERIFY(CachedProjectBitmap(*p.d, "a.bmp", picture) == BitmapReadResult::Ok);
    const QString difference = firstDifference(picture, samePicture());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestBitmapRead)
#include "tst_bitmapread.moc"
