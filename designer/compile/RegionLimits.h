#pragma once
// How many pages of a region the module can address. A page write names its page within the area by
// a 16-bit number (page 65536 goes out as page 0), so an area takes at most 65536 pages: the later
// pages of a larger region would overwrite its first ones. Every region is held to this in one place:
// the build makes no image with such a region, and programming sends nothing from an image file that
// has one.
#include "core/BuildState.h"
#include "device/CommandSet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr std::int64_t MaxRegionPages = 65536;
// The bytes of a flash page, as a page write carries them: every region, and an image file's region
// sizes, come in whole pages.
inline constexpr std::int64_t PageBytes = FlashPageSize;

// The pages of the five regions in flash order (headers, GUI objects, fonts, bitmaps, audio); a
// region's last page may be partly filled.
using RegionPages = std::array<std::int64_t, 5>;
RegionPages RegionPagesOf(const DeviceImage& image);
RegionPages RegionPagesOf(const ImageFileHeaderRecord& header);

// The message for the first region, in flash order, whose pages cannot all be addressed; nothing when
// every region fits. Windows-1252 bytes.
std::optional<std::string> UnaddressableRegionMessage(const RegionPages& pages);
