// A bitmap file read while another program saves it: by a rename over the path, or truncated and
// written again in place, or written a moment before it is read, when a read can return a mix of two
// versions that no stamp shows. What is read is one whole version of the file or nothing, for the cache,
// the canvas, the preview and the build alike. The other program acts through the reader's seam, between
// the reader's calls into the system and on what a reading returns; the clock the file's times are held
// against is the test's.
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
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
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
    MixedFirstReading,     // the file holds samePicture(), but the first reading returns the old picture's
                           // first half and the new one's rest, as a read that copies pages ahead of a
                           // write under way does; the stamp does not change
    MixedKeptTime,         // the same, the file's modification time set back an hour as `cp -p` sets it:
                           // only its status-change time tells it was written a moment ago
    MixedEveryReading,     // every reading returns another such mix
    WrittenUnseen,         // after the first read, readings return samePicture() under the old stamp: a
                           // write within the tick of the file's clock the old picture was read in
};

// The clock the reader holds a file's times against: a moment after the file was saved, an hour after,
// or an hour before (a file from a machine whose clock is ahead).
enum class Clock { MomentAfter, HourAfter, HourBefore };

// The old picture's first `cut` bytes and the new picture's rest: a file of the same size, neither version.
QByteArray mixed(qsizetype cut);

// Another program saving res/a.bmp, which holds oldPicture(), through the reader's seam; counts the
// readings (opens) of the file.
struct SavingProgram {
    QString path;
    Saving saving = Saving::Not;
    int opens = 0;
    int readings = 0; // readings that read every byte of the file
    bool afterFirstRead = false;
    int saves = 0;
    int lastAttempt = 0;

    SavingProgram(Project& p, Saving how) : path(p.res(QStringLiteral("a.bmp"))), saving(how) {
        if (how == Saving::MixedFirstReading || how == Saving::MixedKeptTime ||
            how == Saving::MixedEveryReading) {
            p.write(QStringLiteral("a.bmp"), bmpOf(samePicture()));
            if (how == Saving::MixedKeptTime) {
                const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
                QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
            }
            return;
        }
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

    void install(Designer& d, Clock clock = Clock::HourAfter) {
        BitmapReadSeam& seam = d.Bitmaps.ReadSeam;
        seam = BitmapReadSeam{};
        seam.ReadPiece = 64; // the header and a few pixels, then the rest piece by piece
        seam.ShortReads = saving == Saving::ShortOnce ? 1 : saving == Saving::ShortEveryAttempt ? 1000 : 0;
        seam.At = [this](BitmapReadStep step, int attempt) { at(step, attempt); };
        seam.Returned = [this](int attempt, QByteArray& bytes) { returned(attempt, bytes); };
        // Every file of the test was saved after this moment; an hour later, all of them long ago.
        const std::int64_t now = std::int64_t(QDateTime::currentMSecsSinceEpoch()) * 1000000;
        const std::int64_t hour = std::int64_t(3600) * 1000000000;
        const std::int64_t time = clock == Clock::HourAfter    ? now + hour
                                  : clock == Clock::HourBefore ? now - hour
                                                               : now;
        seam.Now = [time] { return time; };
    }

    // The file as an entry of the project's bitmap table that nothing has read yet, as in a project just
    // opened, with the seam installed.
    void addToTable(Project& p, Clock clock) {
        QCOMPARE(AddProjectBitmap(*p.d, std::string("a.bmp")), BitmapStatusCode::Success);
        p.d->Bitmaps.Cache = BitmapFileCache{};
        install(*p.d, clock);
    }

    void returned(int attempt, QByteArray& bytes) {
        ++readings;
        const qsizetype half = bytes.size() / 2;
        if ((saving == Saving::MixedFirstReading || saving == Saving::MixedKeptTime) && attempt == 1)
            bytes = mixed(half);
        if (saving == Saving::MixedEveryReading) bytes = mixed(half - 64 + 32 * attempt);
        if (saving == Saving::WrittenUnseen && afterFirstRead) bytes = bmpOf(samePicture());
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

QByteArray mixed(qsizetype cut) {
    const QByteArray from = bmpOf(oldPicture());
    return from.left(cut) + bmpOf(samePicture()).mid(cut);
}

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

// The first bytes of the build's bitmap region, as many as `picture` takes in it.
QByteArray placedBytes(const Designer& d, const QImage& picture) {
    const auto& region = d.Build.Image.BitmapRegion;
    const std::size_t size = std::min(region.size(), std::size_t(picture.width()) * picture.height() * 2);
    return QByteArray(reinterpret_cast<const char*>(region.data()), qsizetype(size));
}

} // namespace

class TestBitmapRead : public QObject {
    Q_OBJECT
private slots:
    void readsOneWholeVersion_data();
    void readsOneWholeVersion();
    void buildPlacesOneVersion_data();
    void buildPlacesOneVersion();
    void canvasAndPreviewDrawOneVersion_data();
    void canvasAndPreviewDrawOneVersion();
    void changedFileIsNotServedFromTheCache_data();
    void changedFileIsNotServedFromTheCache();
};

void TestBitmapRead::readsOneWholeVersion_data() {
    QTest::addColumn<Saving>("saving");
    QTest::addColumn<Clock>("clock");
    QTest::addColumn<QString>("first");     // the picture read while the file is saved; empty: refused
    QTest::addColumn<int>("firstReadings"); // whole readings it took; 0: not counted
    QTest::addColumn<QString>("then");      // the picture read afterwards
    QTest::addColumn<int>("thenReadings");  // whole readings it took: 0 when served from the cache

    const Clock hour = Clock::HourAfter;
    const Clock moment = Clock::MomentAfter;
    QTest::newRow("nothing changes, changed long ago: read once")
        << Saving::Not << hour << "old" << 1 << "old" << 0;
    QTest::newRow("renamed over before the open: the new file is read whole")
        << Saving::RenamedBeforeOpen << hour << "other" << 1 << "other" << 0;
    QTest::newRow("renamed over after the open: read again")
        << Saving::RenamedAfterOpen << hour << "other" << 2 << "other" << 0;
    QTest::newRow("renamed over mid-read: read again")
        << Saving::RenamedMidRead << hour << "other" << 2 << "other" << 0;
    QTest::newRow("link turned mid-read to a file of the same size and time: read again")
        << Saving::LinkTurnedMidRead << hour << "same" << 2 << "same" << 0;
    QTest::newRow("rewritten in place mid-read: read again, never stitched")
        << Saving::RewrittenMidRead << hour << "same" << 2 << "same" << 0;
    QTest::newRow("rewritten in place on every reading: refused, read when done")
        << Saving::RewrittenEveryAttempt << hour << "" << 0 << "old" << 1;
    QTest::newRow("short read once: read again") << Saving::ShortOnce << hour << "old" << 1 << "old" << 0;
    QTest::newRow("short read on every reading: refused, not remembered")
        << Saving::ShortEveryAttempt << hour << "" << 0 << "old" << 1;
    // A file changed a moment ago may still be being written: it is taken when two readings agree, and
    // its entry serves only after one more reading gives the same bytes again.
    QTest::newRow("changed a moment ago: taken when two readings agree")
        << Saving::Not << moment << "old" << 2 << "old" << 1;
    QTest::newRow("changed later than the clock says it is: taken when two readings agree")
        << Saving::Not << Clock::HourBefore << "old" << 2 << "old" << 1;
    QTest::newRow("changed a moment ago, first reading mixed: read until two agree")
        << Saving::MixedFirstReading << moment << "same" << 3 << "same" << 1;
    QTest::newRow(
        "written a moment ago, old modification time put back, first reading mixed: read until two agree")
        << Saving::MixedKeptTime << moment << "same" << 3 << "same" << 1;
    QTest::newRow("changed a moment ago, every reading mixed: refused, read when done")
        << Saving::MixedEveryReading << moment << "" << 4 << "same" << 2;
    QTest::newRow("written a moment after it was read, the stamp unmoved: the new picture once two agree")
        << Saving::WrittenUnseen << moment << "old" << 2 << "same" << 2;
}

void TestBitmapRead::readsOneWholeVersion() {
    QFETCH(Saving, saving);
    QFETCH(Clock, clock);
    QFETCH(QString, first);
    QFETCH(int, firstReadings);
    QFETCH(QString, then);
    QFETCH(int, thenReadings);
    Project p;
    SavingProgram program(p, saving);
    program.install(*p.d, clock);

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
    if (firstReadings > 0) QCOMPARE(program.readings, firstReadings);

    // The other program is done: the file now at the path is what is read, from the cache when it is
    // the file read before and that reading settled it.
    if (saving != Saving::WrittenUnseen) program.saving = Saving::Not;
    program.afterFirstRead = true;
    p.d->Bitmaps.ReadSeam.ShortReads = 0;
    program.readings = 0;
    QVERIFY(CachedProjectBitmap(*p.d, "a.bmp", picture) == BitmapReadResult::Ok);
    const QString difference = firstDifference(picture, pictureNamed(then));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(program.readings, thenReadings);
}

void TestBitmapRead::buildPlacesOneVersion_data() {
    QTest::addColumn<Saving>("saving");
    QTest::addColumn<Clock>("clock");
    QTest::addColumn<QString>("placed"); // empty: the build stops at the file, as unreadable
    QTest::newRow("rewritten in place mid-read") << Saving::RewrittenMidRead << Clock::HourAfter << "same";
    QTest::newRow("rewritten in place on every reading")
        << Saving::RewrittenEveryAttempt << Clock::HourAfter << "";
    QTest::newRow("changed a moment ago, first reading mixed")
        << Saving::MixedFirstReading << Clock::MomentAfter << "same";
    QTest::newRow("changed a moment ago, every reading mixed")
        << Saving::MixedEveryReading << Clock::MomentAfter << "";
}

void TestBitmapRead::buildPlacesOneVersion() {
    QFETCH(Saving, saving);
    QFETCH(Clock, clock);
    QFETCH(QString, placed);
    Project p;
    SavingProgram program(p, saving);
    program.addToTable(p, clock);

    CheckBitmapList(*p.d);
    if (placed.isEmpty()) {
        QCOMPARE(p.d->Build.BitmapCheckCode, BuildCheckCode::RunTimeError);
        QCOMPARE(p.d->Build.BitmapCheckName, std::string("a.bmp"));
        return;
    }
    QCOMPARE(p.d->Build.BitmapCheckCode, BuildCheckCode::Ok);
    QVERIFY(CompileBitmaps(*p.d));
    QCOMPARE(placedBytes(*p.d, pictureNamed(placed)), rgb565Of(pictureNamed(placed)));
}

void TestBitmapRead::canvasAndPreviewDrawOneVersion_data() {
    QTest::addColumn<bool>("preview"); // else the canvas
    QTest::addColumn<Saving>("saving");
    QTest::addColumn<Clock>("clock");
    QTest::addColumn<QString>("drawn"); // empty: refused, drawn as a file that cannot be read
    for (const bool preview : {false, true}) {
        const char* where = preview ? "preview" : "canvas";
        QTest::addRow("%s, rewritten in place mid-read", where)
            << preview << Saving::RewrittenMidRead << Clock::HourAfter << "same";
        QTest::addRow("%s, rewritten in place on every reading", where)
            << preview << Saving::RewrittenEveryAttempt << Clock::HourAfter << "";
        QTest::addRow("%s, changed a moment ago, first reading mixed", where)
            << preview << Saving::MixedFirstReading << Clock::MomentAfter << "same";
        QTest::addRow("%s, changed a moment ago, every reading mixed", where)
            << preview << Saving::MixedEveryReading << Clock::MomentAfter << "";
    }
}

void TestBitmapRead::canvasAndPreviewDrawOneVersion() {
    QFETCH(bool, preview);
    QFETCH(Saving, saving);
    QFETCH(Clock, clock);
    QFETCH(QString, drawn);
    Project p;
    SavingProgram program(p, saving);
    program.addToTable(p, clock);

    constexpr Surface::Color Background = 0x123456;
    if (preview) {
        // The box showed another picture before: what it shows now is this file's or its background.
        Surface box(BitmapPreviewSide, BitmapPreviewSide, Background);
        box.drawImage(otherPicture().scaled(BitmapPreviewSide, BitmapPreviewSide), 0, 0);
        PreviewBitmapFile(*p.d, box, "a.bmp");
        const QImage expected =
            drawn.isEmpty() ? QImage()
                            : pictureNamed(drawn).scaled(BitmapPreviewSide, BitmapPreviewSide,
                                                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
        for (int y = 0; y < BitmapPreviewSide; ++y)
            for (int x = 0; x < BitmapPreviewSide; ++x)
                QCOMPARE(box.point(x, y),
                         expected.isNull() ? Background : Surface::fromQRgb(expected.pixel(x, y)));
        return;
    }
    Surface canvas(40, 40, 0);
    DrawProjectBitmap(*p.d, canvas, "a.bmp", 0, 0, 1, 0, 0);
    if (drawn.isEmpty()) {
        QCOMPARE(canvas.point(0, 0), Surface::Color(0x0000FF)); // the missing-bitmap mark
        QCOMPARE(canvas.point(16, 16), Surface::Color(0x0000FF));
        QCOMPARE(canvas.point(1, 2), Surface::Color(0));
        return;
    }
    const QImage expected = pictureNamed(drawn);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            QCOMPARE(canvas.point(x, y), Surface::fromQRgb(expected.pixel(x, y)));
}

void TestBitmapRead::changedFileIsNotServedFromTheCache_data() {
    QTest::addColumn<bool>("inPlace");
    // As a copy that keeps times makes it: another file renamed over the path with the old one's size
    // and modification time is another file.
    QTest::newRow("renamed over, with the old size and modification time") << false;
    // As `cp -p`, `rsync -t --inplace` or `touch -r` leave it: only its status-change time tells.
    QTest::newRow("rewritten in place, the old modification time put back") << true;
}

void TestBitmapRead::changedFileIsNotServedFromTheCache() {
    QFETCH(bool, inPlace);
    Project p;
    const QString path = p.res(QStringLiteral("a.bmp"));
    p.write(QStringLiteral("a.bmp"), bmpOf(oldPicture()));
    // Every change counted long ago, so that the stamp alone decides what the cache serves.
    const std::int64_t later = (std::int64_t(QDateTime::currentSecsSinceEpoch()) + 3600) * 1000000000;
    p.d->Bitmaps.ReadSeam.Now = [later] { return later; };
    QImage picture;
    QVERIFY(CachedProjectBitmap(*p.d, "a.bmp", picture) == BitmapReadResult::Ok);
    QVERIFY(firstDifference(picture, oldPicture()).isEmpty());
    QVERIFY(p.d->Bitmaps.Cache.Entries.begin()->second.settled());
    struct stat old {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &old), 0);
    const timespec times[2] = {{0, UTIME_OMIT}, old.st_mtim};

    if (inPlace) {
        // The same size written over the old bytes; the status-change time moves on a clock tick, so wait
        // for one (coarse clocks tick every few milliseconds).
        QTest::qWait(20);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const QByteArray bytes = bmpOf(samePicture());
        QCOMPARE(::write(fd, bytes.constData(), std::size_t(bytes.size())), ssize_t(bytes.size()));
        QCOMPARE(::futimens(fd, times), 0);
        QCOMPARE(::close(fd), 0);
        struct stat now {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &now), 0);
        QCOMPARE(now.st_ino, old.st_ino);
        QCOMPARE(now.st_size, old.st_size);
        QCOMPARE(now.st_mtim.tv_sec, old.st_mtim.tv_sec);
        QCOMPARE(now.st_mtim.tv_nsec, old.st_mtim.tv_nsec);
    } else {
        const QString beside = path + QStringLiteral(".saving");
        writeFile(beside, bmpOf(samePicture()));
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(beside).constData(), times, 0), 0);
        QCOMPARE(std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData()), 0);
    }

    QVERIFY(CachedProjectBitmap(*p.d, "a.bmp", picture) == BitmapReadResult::Ok);
    QString difference = firstDifference(picture, samePicture());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // And the build places the new picture, not the one the cache held.
    QCOMPARE(AddProjectBitmap(*p.d, std::string("a.bmp")), BitmapStatusCode::Success);
    CheckBitmapList(*p.d);
    QCOMPARE(p.d->Build.BitmapCheckCode, BuildCheckCode::Ok);
    QVERIFY(CompileBitmaps(*p.d));
    QCOMPARE(placedBytes(*p.d, samePicture()), rgb565Of(samePicture()));
}

QTEST_MAIN(TestBitmapRead)
#include "tst_bitmapread.moc"
