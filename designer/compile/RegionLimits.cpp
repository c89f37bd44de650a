/*
 * Turns region sizes into page counts and names the first region that exceeds the addressable
 * limit; both overloads share pagesOf, so buffers and a file header are judged alike.
 */
#include "compile/RegionLimits.h"

#include <array>

namespace {

constexpr std::array<const char*, 5> RegionNames{"header", "GUI object", "font", "bitmap", "audio"};

// Rounds up, so a partly filled page counts: 256 bytes give 1, 257 give 2, and zero or negative
// sizes give 0.
std::int64_t pagesOf(std::int64_t bytes) {
    return bytes <= 0 ? 0 : (bytes + PageBytes - 1) / PageBytes;
}

} // namespace

RegionPages RegionPagesOf(const DeviceImage& image) {
    return {pagesOf(std::int64_t(image.MainHeaderBlock.size())),
            pagesOf(std::int64_t(image.GuiObjectBlock.size())),
            pagesOf(std::int64_t(image.FontRegion.size())), pagesOf(std::int64_t(image.BitmapRegion.size())),
            pagesOf(std::int64_t(image.AudioRegion.size()))};
}

RegionPages RegionPagesOf(const ImageFileHeaderRecord& h) {
    return {pagesOf(h.HeaderSize), pagesOf(h.GuiSize), pagesOf(h.FontSize), pagesOf(h.BitmapSize),
            pagesOf(h.AudioSize)};
}

std::optional<std::string> UnaddressableRegionMessage(const RegionPages& pages) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Exactly 65536 pages pass; 65537 do not.
        if (pages[i] <= MaxRegionPages) continue;
        return std::string(" The ") + RegionNames[i] + " region has " + std::to_string(pages[i]) +
               " pages, more than the " + std::to_string(MaxRegionPages) + " pages the module can address.";
    }
    return std::nullopt;
}
