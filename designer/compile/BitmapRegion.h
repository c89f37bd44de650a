#pragma once
// Build stage: the bitmaps. CheckBitmapList validates the whole list against the res folder and the
// LCD; CompileBitmaps then places every bitmap in the BitmapRegion, largest page count first (lowest
// table slot on ties), each from a page boundary as RGB565 words high byte first, row by row from the
// top. The records get their build results: Placed 1, BitmapID (0, 1, 2, ... in placement order),
// StartPage and EndPage. The build calls the compile only after its own check returned 0.
#include "compile/BuildProgress.h"

#include <cstdint>
#include <span>

struct Designer;

// Both read the files through SettledProjectBitmap: a file changed a moment ago is taken only once it
// has kept its stamp for the whole moment, while the progress says which file the stage waits for.
//
// Clears Placed of all 512 records, then sets d.Build.BitmapCheckCode (BuildCheckCode: 0, 1 larger than
// the LCD, 2 file missing, 3 file unreadable, 5 more pages than BitmapCapacityPages, 7 size differs
// from the list, 8 no bitmap, 9 file still being written) and BitmapCheckName (the failing bitmap's file
// name). Stops at the first failure in slot order.
void CheckBitmapList(Designer& d, BuildProgress* progress = nullptr);

// Allocates d.Build.Image.BitmapRegion (TotalBitmapPages x 256 zero bytes) and places every bitmap.
// False when a bitmap cannot be placed whole: its file is still being written (BitmapCheckCode 9 and
// BitmapCheckName say which), or (a run-time error of the build) it can no longer be read as it was
// checked, or its record has fewer pages than its picture needs; the bitmaps placed before it keep their
// results.
bool CompileBitmaps(Designer& d, BuildProgress* progress = nullptr);

// Places one bitmap at page BitmapPageTotal of the region and records its place and number. False
// when its file cannot be read with the record's size, its record's pages cannot hold the picture,
// or its pages do not fit in the region.
bool CompileBitmap(Designer& d, int slot, BuildProgress* progress = nullptr);

// The slot's bitmap file as RGB565 words, high byte first, x fastest, top row first, into the start
// of `out`; the rest of `out` is left alone. False, with `out` untouched, when the file cannot be read,
// its size is not the record's, or `out` cannot hold the whole picture; a file still being written also
// sets BitmapCheckCode 9 and BitmapCheckName.
bool ConvertBitmapPixels(Designer& d, int slot, std::span<std::uint8_t> out,
                         BuildProgress* progress = nullptr);
