#pragma once
// The benchmarks write their bitmap files just before they measure, while the files a user builds or
// draws were saved long before: the reader reads a file changed a moment ago twice, and serves it from
// its cache only after reading it again. Waiting out that moment once, after the files are written,
// measures what the designer does with the user's files.
#include "resources/BitmapDraw.h"

#include <chrono>
#include <thread>

inline void WaitTillFilesSettle() {
    std::this_thread::sleep_for(std::chrono::nanoseconds(BitmapSettleNanoseconds) +
                                std::chrono::milliseconds(100));
}
