/*
 * Validates the bitmap table against the picture files and the LCD, then packs the pictures as
 * 16-bit pixels into d.Build.Image.BitmapRegion. The check comes first, because it resets the
 * placement state by which the compile picks its next bitmap. The compile sizes the region once,
 * then appends one bitmap at a time at BitmapPageTotal, which advances together with
 * BitmapSequence. Every file read leaves its result in d.Bitmaps, so the pixels there have to be
 * used before the next read.
 */
#include "build/BitmapRegion.h"

#include "core/Designer.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"

#include <algorithm>

namespace {

constexpr std::int64_t PageBytes = 256;

void fail(Designer& d, std::int16_t code, const std::string& name = {}) {
    d.Build.BitmapCheckCode = code;
    d.Build.BitmapCheckName = name;
}

} // namespace

void CheckBitmapList(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    pb.value(0);
    ResetBitmapPlacement(d);
    const int count = CountBitmaps(d);
    const std::int32_t pages = TotalBitmapPages(d);
    d.Build.BitmapCheckCode = BuildCheckCode::Ok;
    d.Build.BitmapCheckName.clear();

    if (count > MaxBitmaps) return fail(d, BuildCheckCode::TooMany);
    if (count == 0) return fail(d, BuildCheckCode::Empty);
    // Both sides are compared as doubles, so neither is converted to the other's integer type. A
    // total equal to the capacity still passes.
    if (double(pages) > double(d.BitmapCapacityPages)) return fail(d, BuildCheckCode::TooLarge);

    pb.maximumForCount(count);
    const auto& pixels = d.Bitmaps.PixelHeader;
    // Slots 0 to count - 1 are visited, so the used records have to sit together at the start of
    // the table.
    for (int slot = 0; slot < count; ++slot) {
        pb.events();
        BitmapRecord& r = d.BitmapTable[std::size_t(slot)];
        if (r.FileName.empty()) return fail(d, BuildCheckCode::Missing, r.FileName);
        switch (ReadProjectBitmapPixels(d, r.FileName)) {
        case BitmapReadResult::NotFound:
            return fail(d, BuildCheckCode::Missing, r.FileName);
        case BitmapReadResult::ReadFailed:
            return fail(d, BuildCheckCode::RunTimeError, r.FileName);
        case BitmapReadResult::Ok:
            break;
        }
        // The file must match its record before the LCD test, which can then rely on the record's
        // numbers alone.
        if (r.Width != pixels.Width || r.Height != pixels.Height)
            return fail(d, BuildCheckCode::Mismatch, r.FileName);
        if (r.Width > d.LcdWidth || r.Height > d.LcdHeight)
            return fail(d, BuildCheckCode::Invalid, r.FileName);
        r.Placed = 0;
        pb.value(slot);
    }
}

bool CompileBitmaps(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    pb.value(0);
    const int count = CountBitmaps(d);
    auto& region = d.Build.Image.BitmapRegion;
    // The product is formed in 64 bits, and a negative total gives an empty region. The zeros
    // remain as padding wherever a picture ends before its last page does.
    region.assign(std::size_t(std::max<std::int64_t>(0, TotalBitmapPages(d)) * PageBytes), 0);
    d.Build.BitmapSequence = 0;
    d.Build.BitmapPageTotal = 0;
    pb.maximumForCount(count);
    for (int i = 0; i < count; ++i) {
        pb.events();
        const int slot = LargestUnplacedBitmap(d);
        if (slot < 0) break;
        if (!CompileBitmap(d, slot)) return false;
        pb.value(i);
    }
    return true;
}

bool CompileBitmap(Designer& d, int slot) {
    if (slot < 0 || slot >= MaxBitmaps) return false;
    BitmapRecord& r = d.BitmapTable[std::size_t(slot)];
    auto& region = d.Build.Image.BitmapRegion;
    // With BitmapPageTotal 3 and Pages 2, start is 768 and bytes is 512, so the region must hold
    // at least 1280 bytes.
    const std::int64_t start = std::int64_t(d.Build.BitmapPageTotal) * PageBytes;
    const std::int64_t bytes = std::int64_t(r.Pages) * PageBytes;
    // A bitmap added while the build runs has no room in the region allocated before it.
    if (r.Pages <= 0 || start < 0 || start + bytes > std::int64_t(region.size())) return false;
    if (!ConvertBitmapPixels(d, slot, std::span(region).subspan(std::size_t(start), std::size_t(bytes))))
        return false;

    // The record and both counters change only after the conversion has succeeded. Continuing the
    // example, StartPage is 3, EndPage is 4 (inclusive) and the next bitmap starts at page 5.
    r.StartPage = d.Build.BitmapPageTotal;
    r.Placed = 1;
    r.EndPage = r.StartPage + r.Pages - 1;
    r.BitmapID = d.Build.BitmapSequence;
    d.Build.BitmapPageTotal += r.Pages;
    d.Build.BitmapSequence = static_cast<std::int16_t>(d.Build.BitmapSequence + 1);
    return true;
}

bool ConvertBitmapPixels(Designer& d, int slot, std::span<std::uint8_t> out) {
    if (slot < 0 || slot >= MaxBitmaps) return false;
    const BitmapRecord& r = d.BitmapTable[std::size_t(slot)];
    if (ReadProjectBitmapPixels(d, r.FileName) != BitmapReadResult::Ok) return false;
    const PixelBufferType& pixels = d.Bitmaps.PixelBuffer;
    // The file is read anew here, so its size is compared again before its pixels are used.
    if (pixels.Width != r.Width || pixels.Height != r.Height) return false;

    const std::size_t count = std::min(std::size_t(r.Width) * std::size_t(r.Height), out.size() / 2);
    const std::uint8_t* p = pixels.Data.data();
    std::uint8_t* o = out.data();
    for (std::size_t i = 0; i < count; ++i, p += 3) {
        // Keeps the top 5, 6 and 5 bits of the three bytes. For 255, 128, 0 this is 31 * 2048 + 32
        // * 32 + 0 = 64512, or 0xFC00, stored as FC then 00.
        const unsigned value = (unsigned(p[0]) / 8) * 2048 + (unsigned(p[1]) / 4) * 32 + unsigned(p[2]) / 8;
        *o++ = static_cast<std::uint8_t>(value >> 8);
        *o++ = static_cast<std::uint8_t>(value & 0xFF);
    }
    return true;
}
