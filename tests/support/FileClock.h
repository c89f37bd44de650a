#pragma once
// Clocks for the bitmap reader of tests and benchmarks: the wall clock an hour on, and a clock of the
// test's own that the reader's pauses move on.
#include "core/Designer.h"
#include "resources/BitmapState.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>

#include <sys/stat.h>

// The bitmap files a test or a benchmark writes were changed a moment before they are read, while a
// user's were saved long before: the build would wait for each such file to keep its stamp, and every
// reading would read it twice. A Designer that builds or draws from files just written sees them through
// a file clock an hour ahead of the wall clock, as the files a user builds from are seen. No utime call
// can date a file's status-change time back, so the clock is moved instead.
inline void SeeFilesAsSavedLongAgo(Designer& d) {
    d.Bitmaps.ReadSeam.Now = [] {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return (std::int64_t(now.tv_sec) + 3600) * 1000000000 + now.tv_nsec;
    };
}

// The time of a file's last change as the reader holds it against its clock: the later of its
// modification and status-change times, in nanoseconds; 0 when there is no such file.
inline std::int64_t LastChangeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    const auto ns = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return std::max(ns(st.st_mtim), ns(st.st_ctim));
}

// A clock of the test's own for a Designer's bitmap reader: the file clock starts at `fileClock`, and it
// and the build's clock move on only by the reader's pauses, which take no time. `paused`, when set, runs
// after each pause, as another program acting meanwhile. It must outlive the Designer's use of it.
struct ReaderClock {
    std::int64_t fileClock = 0;
    std::int64_t elapsed = 0; // nanoseconds the reader has paused
    std::function<void()> paused;

    void install(Designer& d) {
        BitmapReadSeam& seam = d.Bitmaps.ReadSeam;
        seam.Now = [this] { return fileClock + elapsed; };
        seam.Steady = [this] { return elapsed; };
        seam.Sleep = [this](std::int64_t nanoseconds) {
            elapsed += nanoseconds;
            if (paused) paused();
        };
    }
};
