// A bitmap file read while another program saves it: by a rename over the path, or truncated and
// written again in place, or written a moment before it is read, when a read can return a mix of two
// versions that no stamp shows. What is read is one whole version of the file or nothing, for the cache,
// the canvas, the preview and the build alike; the build takes a file changed a moment ago only once it
// has kept its stamp for the whole moment. The other program acts through the reader's seam, between the
// reader's calls into the system, on what a reading returns and while the build waits; the clocks are
// the test's, set from the file's own times (one test reads with the real ones).
#include "BitmapProject.h"
#include "BmpFixtures.h"
#include "FileClock.h"
#include "compile/BitmapRegion.h"
#include "compile/BuildMessages.h"
#include "compile/BuildProgress.h"
#include "core/BuildState.h"
#include "core/Designer.h"
#include "platform/Surface.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "resources/BitmapState.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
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
    MixedUntilPause,       // readings return the same mix until a write under way ends, 5 ms (real time)
                           // after the first reading ended
    WrittenUnseen,         // after the first read, readings return samePicture() under the old stamp: a
                           // write within the tick of the file's clock the old picture was read in
    Emptied,               // the file is empty, emptied by a program that writes the old picture into it
                           // while the reader pauses
    Cut,                   // the same, the file holding only the first 20 bytes of the old picture
    // While the build waits, on the test's clock:
    Stalled,              // the file holds samePicture(), but every reading returns the same mix while the
                          // program is stalled inside its write (`stall` of the test's clock), the stamp
                          // unmoved
    StalledChangingMixes, // the same, each reading another mix
    EmptiedWrittenLater,  // empty until the program writes the old picture into it, a second on
    RewrittenEverySecond, // written in place again every second: it never settles
    SavedAgainAtReading,  // written in place again, with samePicture(), just as the build opens the file
                          // it has waited for, and then stalled inside that write for a second
};

// The old picture's first `cut` bytes and the new picture's rest: a file of the same size, neither version.
QByteArray mixed(qsizetype cut);

constexpr qint64 Second = 1000000000;
constexpr qint64 Millisecond = 1000000;
constexpr qint64 Hour = 3600 * Second;
constexpr qint64 Forever = std::numeric_limits<qint64>::max();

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
    std::int64_t stall = Forever; // of the test's clock, when it runs one
    ReaderClock clock;            // the test's clock, when installed with one
    bool ownClock = false;        // the build's pauses move `clock` on instead of sleeping
    std::chrono::steady_clock::time_point firstReadingEnded; // MixedUntilPause

    SavingProgram(Project& p, Saving how) : path(p.res(QStringLiteral("a.bmp"))), saving(how) {
        switch (how) {
        case Saving::MixedFirstReading:
        case Saving::MixedKeptTime:
        case Saving::MixedEveryReading:
        case Saving::MixedUntilPause:
        case Saving::Stalled:
        case Saving::StalledChangingMixes:
            p.write(QStringLiteral("a.bmp"), bmpOf(samePicture()));
            if (how == Saving::MixedKeptTime) {
                const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
                QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
            }
            return;
        case Saving::Emptied:
        case Saving::EmptiedWrittenLater:
            p.write(QStringLiteral("a.bmp"), QByteArray());
            return;
        case Saving::Cut:
            p.write(QStringLiteral("a.bmp"), bmpOf(oldPicture()).left(20));
            return;
        case Saving::LinkTurnedMidRead:
            break;
        default:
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

    // The seam, with the file clock `sinceChange` after the file's last change when the reading ends
    // (negative: the file is dated ahead of the clock). With `own`, the reader's pauses take no time and
    // move that clock on; else the clock stands still and the reader sleeps.
    void install(Designer& d, std::int64_t sinceChange, bool own = false) {
        BitmapReadSeam& seam = d.Bitmaps.ReadSeam;
        seam = BitmapReadSeam{};
        seam.ReadPiece = 64; // the header and a few pixels, then the rest piece by piece
        seam.ShortReads = saving == Saving::ShortOnce ? 1 : saving == Saving::ShortEveryAttempt ? 1000 : 0;
        seam.At = [this](BitmapReadStep step, int attempt) { at(step, attempt); };
        seam.Returned = [this](int attempt, QByteArray& bytes) { returned(attempt, bytes); };
        const std::int64_t now = LastChangeOf(path) + sinceChange;
        ownClock = own;
        if (own) {
            clock.fileClock = now;
            clock.paused = [this] { paused(); };
            clock.install(d);
        } else {
            seam.Now = [now] { return now; };
        }
    }

    // The file as an entry of the project's bitmap table that nothing has read yet, as in a project just
    // opened, with the seam installed.
    void addToTable(Project& p, std::int64_t sinceChange, bool own = false) {
        const QByteArray bytes = BmpFixtures::readFile(path);
        if (bytes.size() < 54) p.write(QStringLiteral("a.bmp"), bmpOf(oldPicture())); // for the record
        QCOMPARE(AddProjectBitmap(*p.d, std::string("a.bmp")), BitmapStatusCode::Success);
        if (bytes.size() < 54) p.write(QStringLiteral("a.bmp"), bytes);
        p.d->Bitmaps.Cache = BitmapFileCache{};
        install(*p.d, sinceChange, own);
    }

    bool stalled() const { return !ownClock || clock.elapsed < stall; }

    void returned(int attempt, QByteArray& bytes) {
        ++readings;
        const qsizetype half = bytes.size() / 2;
        switch (saving) {
        case Saving::MixedFirstReading:
        case Saving::MixedKeptTime:
            if (attempt == 1) bytes = mixed(half);
            break;
        case Saving::MixedEveryReading:
            bytes = mixed(half - 64 + 32 * attempt);
            break;
        case Saving::MixedUntilPause:
            if (attempt == 1) firstReadingEnded = std::chrono::steady_clock::now();
            if (std::chrono::steady_clock::now() < firstReadingEnded + std::chrono::milliseconds(5))
                bytes = mixed(half);
            break;
        case Saving::WrittenUnseen:
            if (afterFirstRead) bytes = bmpOf(samePicture());
            break;
        case Saving::Stalled:
            if (stalled()) bytes = mixed(half);
            break;
        case Saving::StalledChangingMixes:
            if (stalled()) bytes = mixed(half - 64 + 32 * (readings % 4));
            break;
        case Saving::SavedAgainAtReading:
            if (saves > 0 && stalled()) bytes = mixed(half);
            break;
        default:
            break;
        }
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
        case Saving::Emptied:
        case Saving::Cut:
            if (once(BitmapReadStep::Pausing)) save(rewriteInPlace(path, bmpOf(oldPicture()), 1));
            break;
        case Saving::SavedAgainAtReading:
            if (once(BitmapReadStep::Opening) && clock.elapsed > 0) {
                save(rewriteInPlace(path, bmpOf(samePicture()), 1));
                stall = clock.elapsed + Second;
            }
            break;
        default:
            break;
        }
    }

    // After each pause of the reader on the test's clock.
    void paused() {
        switch (saving) {
        case Saving::EmptiedWrittenLater:
            if (saves == 0 && clock.elapsed >= Second) save(rewriteInPlace(path, bmpOf(oldPicture()), 1));
            break;
        case Saving::RewrittenEverySecond:
            if (clock.elapsed >= (saves + 1) * Second)
                save(rewriteInPlace(path, bmpOf(saves % 2 == 0 ? samePicture() : oldPicture()), saves + 1));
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

// What a reading of the file gave, against what a row expects: a picture's name, "changing" for a file
// refused as still being written, "unreadable" for one refused as unreadable. Empty when they agree.
QString readDifference(BitmapReadResult read, const QImage& picture, const QString& expected) {
    if (expected == QLatin1String("changing") || expected == QLatin1String("unreadable")) {
        const BitmapReadResult refusal = expected == QLatin1String("changing")
                                             ? BitmapReadResult::StillChanging
                                             : BitmapReadResult::ReadFailed;
        if (read != refusal || !picture.isNull())
            return QStringLiteral("read as %1, expected refused as %2").arg(int(read)).arg(expected);
        return {};
    }
    if (read != BitmapReadResult::Ok) return QStringLiteral("refused (%1), expected read").arg(int(read));
    return firstDifference(picture, pictureNamed(expected));
}

// The build's progress as a stage reports it: the files it said it waits for, and its event points.
struct WaitRecorder : BuildProgress {
    QStringList waits;
    int eventPoints = 0;
    void processEvents() override { ++eventPoints; }
    void waitingForBitmap(const std::string& name) override { waits << QString::fromStdString(name); }
};

const QString StillBeingWritten =
    QStringLiteral(" The bitmap [a.bmp] is still being written: build again when it is saved.");

} // namespace

class TestBitmapRead : public QObject {
    Q_OBJECT
private slots:
    void readsOneWholeVersion_data();
    void readsOneWholeVersion();
    void readsWithTheRealClock_data();
    void readsWithTheRealClock();
    void buildPlacesOneVersion_data();
    void buildPlacesOneVersion();
    void compileHoldsAFileSavedAfterTheCheckToTheSameRule_data();
    void compileHoldsAFileSavedAfterTheCheckToTheSameRule();
    void canvasAndPreviewDrawOneVersion_data();
    void canvasAndPreviewDrawOneVersion();
    void changedFileIsNotServedFromTheCache_data();
    void changedFileIsNotServedFromTheCache();
};

void TestBitmapRead::readsOneWholeVersion_data() {
    QTest::addColumn<Saving>("saving");
    QTest::addColumn<qint64>("sinceChange"); // the file clock when a reading ends, after the file's last
                                             // change (negative: the file is dated ahead of it)
    QTest::addColumn<QString>("first");      // what is read while the file is saved
    QTest::addColumn<int>("firstReadings");  // whole readings it took; 0: not counted
    QTest::addColumn<QString>("then");       // what is read afterwards
    QTest::addColumn<int>("thenReadings");   // whole readings it took: 0 when served from the cache

    const qint64 hour = Hour;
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
        << Saving::RewrittenEveryAttempt << hour << "changing" << 0 << "old" << 1;
    QTest::newRow("short read once: read again") << Saving::ShortOnce << hour << "old" << 1 << "old" << 0;
    QTest::newRow("short read on every reading: refused, not remembered")
        << Saving::ShortEveryAttempt << hour << "changing" << 0 << "old" << 1;
    // A file changed within the moment (three seconds) before its reading ends may still be being written:
    // it is taken when two readings agree, and its entry serves only after one more reading gives the
    // same bytes again. A file on a card or a share keeps its times to a second or two.
    QTest::newRow("changed 1 s before: taken when two readings agree")
        << Saving::Not << Second << "old" << 2 << "old" << 1;
    QTest::newRow("changed 2.9 s before: taken when two readings agree")
        << Saving::Not << 2900 * Millisecond << "old" << 2 << "old" << 1;
    QTest::newRow("changed 3 s before: read once") << Saving::Not << 3 * Second << "old" << 1 << "old" << 0;
    QTest::newRow("changed half a second later than the clock says it is: taken when two readings agree")
        << Saving::Not << -500 * Millisecond << "old" << 2 << "old" << 1;
    QTest::newRow("changed an hour later than the clock says it is: taken when two readings agree")
        << Saving::Not << -hour << "old" << 2 << "old" << 1;
    QTest::newRow("changed 1 s before, first reading mixed: read until two agree")
        << Saving::MixedFirstReading << Second << "same" << 3 << "same" << 1;
    QTest::newRow("changed 2.9 s before, first reading mixed: read until two agree")
        << Saving::MixedFirstReading << 2900 * Millisecond << "same" << 3 << "same" << 1;
    QTest::newRow(
        "written 1 s before, old modification time put back, first reading mixed: read until two agree")
        << Saving::MixedKeptTime << Second << "same" << 3 << "same" << 1;
    QTest::newRow("changed 1 s before, every reading mixed: refused, read when done")
        << Saving::MixedEveryReading << Second << "changing" << 4 << "same" << 2;
    // Read again at once, the second reading would meet the same write still under way and agree with
    // the first.
    QTest::newRow(
        "changed 1 s before, a write under way ends 5 ms after the first reading: read after a pause")
        << Saving::MixedUntilPause << Second << "same" << 3 << "same" << 1;
    QTest::newRow("written a moment after it was read, the stamp unmoved: the new picture once two agree")
        << Saving::WrittenUnseen << Second << "old" << 2 << "same" << 2;
    // A program that empties the file before it writes.
    QTest::newRow("emptied 1 s before, written while the reader pauses: read again, not refused")
        << Saving::Emptied << Second << "old" << 2 << "old" << 1;
    QTest::newRow("cut inside its header 1 s before, written while the reader pauses: read again")
        << Saving::Cut << Second << "old" << 2 << "old" << 1;
    QTest::newRow("empty since long ago: refused as unreadable at once")
        << Saving::Emptied << hour << "unreadable" << 0 << "unreadable" << 0;
    QTest::newRow("cut inside its header long ago: refused as unreadable")
        << Saving::Cut << hour << "unreadable" << 1 << "unreadable" << 0;
}

void TestBitmapRead::readsOneWholeVersion() {
    QFETCH(Saving, saving);
    QFETCH(qint64, sinceChange);
    QFETCH(QString, first);
    QFETCH(int, firstReadings);
    QFETCH(QString, then);
    QFETCH(int, thenReadings);
    Project p;
    SavingProgram program(p, saving);
    program.install(*p.d, sinceChange);

    QImage picture;
    QString difference = readDifference(CachedProjectBitmap(*p.d, "a.bmp", picture), picture, first);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    if (first == QLatin1String("changing")) QVERIFY(program.opens >= 3); // read again before it was refused
    if (firstReadings > 0) QCOMPARE(program.readings, firstReadings);

    // The other program is done: the file now at the path is what is read, from the cache when it is
    // the file read before and that reading settled it.
    if (saving != Saving::WrittenUnseen) program.saving = Saving::Not;
    program.afterFirstRead = true;
    p.d->Bitmaps.ReadSeam.ShortReads = 0;
    program.readings = 0;
    difference = readDifference(CachedProjectBitmap(*p.d, "a.bmp", picture), picture, then);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(program.readings, thenReadings);
}

void TestBitmapRead::readsWithTheRealClock_data() {
    QTest::addColumn<bool>("old");
    QTest::addColumn<int>("readings");
    QTest::newRow("a file last changed over a minute ago: read once") << true << 1;
    QTest::newRow("a file just written: read twice") << false << 2;
}

void TestBitmapRead::readsWithTheRealClock() {
    // The clock the reader holds file times against is the one they are set by.
    QFETCH(bool, old);
    QFETCH(int, readings);
    Project p;
    const QString path = p.res(QStringLiteral("a.bmp"));
    if (old) {
        // No file the test writes can be old: a file of the system linked in, whatever it holds.
        const std::int64_t minuteAgo = (QDateTime::currentSecsSinceEpoch() - 60) * Second;
        QString target;
        for (const QString& candidate :
             {QStringLiteral("/usr/bin/env"), QStringLiteral("/bin/sh"), QStringLiteral("/etc/passwd")}) {
            const std::int64_t changed = LastChangeOf(candidate);
            if (changed > 0 && changed < minuteAgo) {
                target = candidate;
                break;
            }
        }
        if (target.isEmpty()) QSKIP("no file of the system was last changed over a minute ago");
        QVERIFY(QFile::link(target, path));
    } else {
        p.write(QStringLiteral("a.bmp"), bmpOf(oldPicture()));
    }
    BitmapReadSeam& seam = p.d->Bitmaps.ReadSeam;
    seam = BitmapReadSeam{};
    int read = 0;
    seam.Returned = [&read](int, QByteArray&) { ++read; };
    QImage picture;
    CachedProjectBitmap(*p.d, "a.bmp", picture);
    QCOMPARE(read, readings);
}

void TestBitmapRead::buildPlacesOneVersion_data() {
    QTest::addColumn<Saving>("saving");
    QTest::addColumn<qint64>("sinceChange"); // the file clock when the build begins, after the last change
    QTest::addColumn<qint64>("stall");       // of the build's clock, for the kinds that stall
    QTest::addColumn<QString>("placed");     // the picture placed, or what the check refused it as
    QTest::addColumn<qint64>("waited");      // the build's clock when it was done
    QTest::addColumn<int>("readings");       // whole readings of the check and the compile; -1: not counted

    const qint64 hour = Hour;
    const qint64 never = Forever;
    const qint64 moment = 3 * Second;
    const qint64 bound = 10 * Second;
    QTest::newRow("changed long ago: one reading, no wait")
        << Saving::Not << hour << never << "old" << qint64(0) << 1;
    QTest::newRow("changed 3 s before: one reading, no wait")
        << Saving::Not << moment << never << "old" << qint64(0) << 1;
    QTest::newRow("rewritten in place mid-read: read again, no wait")
        << Saving::RewrittenMidRead << hour << never << "same" << qint64(0) << 2;
    QTest::newRow("rewritten in place on every reading: refused as still being written")
        << Saving::RewrittenEveryAttempt << hour << never << "changing" << bound << -1;
    // Between a stalled writer's pieces the file holds a mix under one stamp, which every reading agrees
    // on: the build takes it only once it has kept its stamp for the whole moment.
    QTest::newRow("saved just now, the same mix for 1 s: waits the moment, places the file whole")
        << Saving::Stalled << qint64(0) << Second << "same" << moment << 1;
    QTest::newRow("saved just now, the same mix for 2.9 s: waits the moment, places the file whole")
        << Saving::Stalled << qint64(0) << 2900 * Millisecond << "same" << moment << 1;
    QTest::newRow("changed 1 s before, the same mix for 1.9 s more: waits, places the file whole")
        << Saving::Stalled << Second << 1900 * Millisecond << "same" << moment << 1;
    QTest::newRow("changed 2.9 s before, the same mix for 90 ms more: waits, places the file whole")
        << Saving::Stalled << 2900 * Millisecond << 90 * Millisecond << "same" << moment << 1;
    QTest::newRow("changed 1 s before, every reading another mix for 2.9 s: waits, places the file whole")
        << Saving::StalledChangingMixes << Second << 2900 * Millisecond << "same" << moment << 1;
    QTest::newRow("dated half a second ahead, mixed for 2.9 s: waits the moment once, places the file")
        << Saving::Stalled << -500 * Millisecond << 2900 * Millisecond << "same" << moment << 1;
    QTest::newRow("dated an hour ahead, mixed for 2.9 s: waits the moment once, not refused for its date")
        << Saving::Stalled << -hour << 2900 * Millisecond << "same" << moment << 1;
    QTest::newRow("emptied just now, written a second later: waits until it has kept its stamp")
        << Saving::EmptiedWrittenLater << qint64(0) << never << "old" << 4 * Second << 1;
    QTest::newRow("emptied just now and left empty: unreadable once it has kept its stamp")
        << Saving::Emptied << qint64(0) << never << "unreadable" << moment << -1;
    // What is read after the wait is taken at once only under the stamp the build saw kept.
    QTest::newRow("saved again just as it is read after the wait: waits again, places the new file whole")
        << Saving::SavedAgainAtReading << -Second << never << "same" << 2 * moment << 3;
    QTest::newRow("rewritten every second: refused as still being written")
        << Saving::RewrittenEverySecond << qint64(0) << never << "changing" << bound << -1;
}

void TestBitmapRead::buildPlacesOneVersion() {
    QFETCH(Saving, saving);
    QFETCH(qint64, sinceChange);
    QFETCH(qint64, stall);
    QFETCH(QString, placed);
    QFETCH(qint64, waited);
    QFETCH(int, readings);
    Project p;
    SavingProgram program(p, saving);
    program.addToTable(p, sinceChange, true);
    program.stall = stall;

    WaitRecorder progress;
    CheckBitmapList(*p.d, &progress);
    const Designer& d = *p.d;
    if (placed == QLatin1String("changing") || placed == QLatin1String("unreadable")) {
        const bool changing = placed == QLatin1String("changing");
        QCOMPARE(d.Build.BitmapCheckCode,
                 changing ? BuildCheckCode::StillChanging : BuildCheckCode::RunTimeError);
        QCOMPARE(d.Build.BitmapCheckName, std::string("a.bmp"));
        if (changing)
            QCOMPARE(
                QString::fromStdString(BitmapCheckMessage(d.Build.BitmapCheckCode, d.Build.BitmapCheckName)),
                StillBeingWritten);
    } else {
        QCOMPARE(d.Build.BitmapCheckCode, BuildCheckCode::Ok);
        QVERIFY(CompileBitmaps(*p.d, &progress));
        QCOMPARE(placedBytes(d, pictureNamed(placed)), rgb565Of(pictureNamed(placed)));
    }
    // How long the build waited by its own clock, and that it said for which file.
    const qint64 elapsed = program.clock.elapsed;
    QVERIFY2(elapsed >= waited && elapsed < waited + 200 * Millisecond,
             qPrintable(QStringLiteral("waited %1 ms").arg(elapsed / Millisecond)));
    const QStringList waits = waited > 0 ? QStringList{QStringLiteral("a.bmp"), QString()} : QStringList();
    QCOMPARE(progress.waits, waits);
    if (waited > 0) QVERIFY(progress.eventPoints >= waited / BitmapSettleLookNanoseconds);
    if (readings >= 0) QCOMPARE(program.readings, readings);
}

void TestBitmapRead::compileHoldsAFileSavedAfterTheCheckToTheSameRule_data() {
    QTest::addColumn<Saving>("saving");
    QTest::addColumn<QString>("placed");
    QTest::newRow("saved again, the same mix for 2.9 s: the compile waits, places the new file whole")
        << Saving::Stalled << "same";
    QTest::newRow("saved again every second: the compile stops, naming the file")
        << Saving::RewrittenEverySecond << "changing";
}

void TestBitmapRead::compileHoldsAFileSavedAfterTheCheckToTheSameRule() {
    QFETCH(Saving, saving);
    QFETCH(QString, placed);
    Project p;
    SavingProgram program(p, Saving::Not);
    program.addToTable(p, Hour, true);
    WaitRecorder progress;
    CheckBitmapList(*p.d, &progress);
    QCOMPARE(p.d->Build.BitmapCheckCode, BuildCheckCode::Ok);
    QVERIFY(progress.waits.isEmpty());

    // Saved again in place, the same size, between the check and the compile: by the file clock, a
    // moment ago.
    QVERIFY(rewriteInPlace(program.path, bmpOf(samePicture()), 1));
    program.clock.fileClock = LastChangeOf(program.path) - program.clock.elapsed;
    program.saving = saving;
    program.saves = 1;
    program.stall = program.clock.elapsed + 2900 * Millisecond;

    const bool compiled = CompileBitmaps(*p.d, &progress);
    QCOMPARE(progress.waits, (QStringList{QStringLiteral("a.bmp"), QString()}));
    if (placed == QLatin1String("changing")) {
        QVERIFY(!compiled);
        QCOMPARE(p.d->Build.BitmapCheckCode, BuildCheckCode::StillChanging);
        QCOMPARE(p.d->Build.BitmapCheckName, std::string("a.bmp"));
        QCOMPARE(QString::fromStdString(
                     BitmapCompileMessage(p.d->Build.BitmapCheckCode, p.d->Build.BitmapCheckName)),
                 StillBeingWritten);
        return;
    }
    QVERIFY(compiled);
    QCOMPARE(placedBytes(*p.d, samePicture()), rgb565Of(samePicture()));
}

void TestBitmapRead::canvasAndPreviewDrawOneVersion_data() {
    QTest::addColumn<bool>("preview"); // else the canvas
    QTest::addColumn<Saving>("saving");
    QTest::addColumn<qint64>("sinceChange");
    QTest::addColumn<QString>("drawn"); // empty: refused, drawn as a file that cannot be read
    for (const bool preview : {false, true}) {
        const char* where = preview ? "preview" : "canvas";
        QTest::addRow("%s, rewritten in place mid-read", where)
            << preview << Saving::RewrittenMidRead << qint64(Hour) << "same";
        QTest::addRow("%s, rewritten in place on every reading", where)
            << preview << Saving::RewrittenEveryAttempt << qint64(Hour) << "";
        QTest::addRow("%s, changed a moment ago, first reading mixed", where)
            << preview << Saving::MixedFirstReading << qint64(Second) << "same";
        QTest::addRow("%s, changed a moment ago, every reading mixed", where)
            << preview << Saving::MixedEveryReading << qint64(Second) << "";
    }
}

void TestBitmapRead::canvasAndPreviewDrawOneVersion() {
    QFETCH(bool, preview);
    QFETCH(Saving, saving);
    QFETCH(qint64, sinceChange);
    QFETCH(QString, drawn);
    Project p;
    SavingProgram program(p, saving);
    program.addToTable(p, sinceChange, true);
    // Drawing never waits for a file to keep its stamp: it pauses only between its readings, three at most.
    const auto neverWaited = [&] { QVERIFY(program.clock.elapsed <= 3 * 10 * Millisecond); };

    constexpr Surface::Color Background = 0x123456;
    if (preview) {
        // The box showed another picture before: what it shows now is this file's or its background.
        Surface box(BitmapPreviewSide, BitmapPreviewSide, Background);
        box.drawImage(otherPicture().scaled(BitmapPreviewSide, BitmapPreviewSide), 0, 0);
        PreviewBitmapFile(*p.d, box, "a.bmp");
        neverWaited();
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
    neverWaited();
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
