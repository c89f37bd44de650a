#pragma once
// Working state of the bitmap table: status codes, the last file's facts, the pixel store, the picker
// hand-shake and the decoded-file cache.
#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Result codes of LoadBitmapInfo and AddProjectBitmap (BitmapState::BitmapStatus).
namespace BitmapStatusCode {
inline constexpr std::int16_t Success = 0;
inline constexpr std::int16_t InvalidSize = 1;   // width or height outside 1..LCD size
inline constexpr std::int16_t FileNotFound = 2;  // no such file in the res folder
inline constexpr std::int16_t ReadFailed = 3;    // the file could not be loaded or read
inline constexpr std::int16_t TableFull = 4;     // all 512 slots used
inline constexpr std::int16_t CapacityFull = 5;  // the bitmap flash area would overflow
inline constexpr std::int16_t AlreadyExists = 6; // a bitmap of that name is in the table
} // namespace BitmapStatusCode

// The BITMAPINFOHEADER that the pixel reader fills: 24 bits a pixel, uncompressed, rows bottom-up.
struct BitmapInfoHeader {
    std::int32_t Size = 40;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int16_t Planes = 1;
    std::int16_t BitCount = 24;
    std::int32_t Compression = 0;
    std::int32_t SizeImage = 0; // stride x height
};

// The pixels of the last picture read: red, green, blue bytes per pixel, x fastest, top row first.
struct PixelBufferType {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Data;

    const std::uint8_t* pixel(int x, int y) const {
        return Data.data() + 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + x);
    }
    // The pixel as a colour value 0x00BBGGRR.
    std::uint32_t color(int x, int y) const {
        const std::uint8_t* p = pixel(x, y);
        return p[0] | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
    }
};

// Facts of the last file read by LoadBitmapInfo; all 0 after a failed read.
struct LastBitmapInfoRecord {
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int32_t Pages = 0;
    float KeyColor = 0;
};

// Decoded bitmap files by path. An entry is valid while the file keeps its size and modification time,
// so a file changed on disk is decoded again and draws its new pixels. Files that failed to decode are
// remembered too, so a broken file is not decoded again on every redraw.
struct BitmapFileCache {
    struct Entry {
        std::int64_t FileSize = -1;
        std::int64_t Modified = 0; // nanoseconds of the file clock
        QImage Image;              // RGB32, opaque; null when the file could not be decoded
        std::uint64_t LastUse = 0;
    };
    std::unordered_map<QString, Entry> Entries;
    std::int64_t Bytes = 0;                             // pixel bytes held
    std::int64_t BudgetBytes = std::int64_t(128) << 20; // least recently used entries go beyond this
    std::uint64_t UseCounter = 0;
};

struct BitmapState {
    std::int16_t BitmapStatus = 0;
    LastBitmapInfoRecord LastBitmapInfo;
    BitmapInfoHeader PixelHeader; // header of the last picture read
    PixelBufferType PixelBuffer;

    // Picker hand-shake: -1 manage mode, 0 pick mode; set by whoever opens the Project Bitmaps window.
    std::int16_t BitmapPickerMode = -1;
    std::int16_t BitmapPickerOpen = 0; // -1 while the window is open
    std::int16_t PickedBitmapSlot = -1;
    // Slots picked: the entries selected by a click in click order, then the other selected entries in
    // list order; -1 in unused entries.
    std::array<std::int16_t, 256> PickedBitmapList = filledList();
    std::int16_t PickedBitmapCount = 0;
    std::int16_t BitmapAddStopped = 0;

    bool PickerWaiting = false;

    BitmapFileCache Cache;

private:
    static std::array<std::int16_t, 256> filledList() {
        std::array<std::int16_t, 256> a{};
        a.fill(-1);
        return a;
    }
};
