#pragma once
// Build stage: the MainHeaderBlock, 8960 bytes (35 pages), big-endian:
//     0..96    the module configuration: hardware configuration, LCD size and resolution type, touch
//              type, UI update period, the twelve standard object colours, frame-buffer sizes,
//              version and ID numbers
//   256..383   font table: 16-byte entry at 256 + 16 s for every font slot s placed by this build
//   512..8703  bitmap table: 16-byte entry at 512 + 16 n for device bitmap number n
//  8704..8959  audio table: 16-byte entry at 8704 + 16 s for every audio slot s placed by this build
// Everything else is zero. It runs after the resource stages, whose placement results it publishes.
#include "compile/BuildProgress.h"

#include <cstddef>

struct Designer;

inline constexpr std::size_t MainHeaderBlockSize = 8960;
inline constexpr std::size_t FontTableOffset = 256;
inline constexpr std::size_t BitmapTableOffset = 512;
inline constexpr std::size_t AudioTableOffset = 8704;
inline constexpr std::size_t TableEntrySize = 16;

// Allocates d.Build.Image.MainHeaderBlock anew and fills it. d.Build.MainHeaderCompileOk becomes 1,
// or 0 when a field of byte width holds a value outside 0..255 (or a pin mask sums above 255): the
// compile then stops at that field and the bytes after it stay zero.
void CompileMainHeaders(Designer& d, BuildProgress* progress = nullptr);
