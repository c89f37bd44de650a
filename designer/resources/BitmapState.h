#pragma once
// Working state of the bitmap table: status codes, the last file's facts, the pixel store, the picker
// hand-shake, the decoded-file cache and the file reader's seam.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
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
inline constexpr std::int16_t StillChanging = 7; // the file kept changing while it was read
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

// One version of one file: the file itself (device and inode), its size, and its modification and
// status-change times. A file written again gets other times, one renamed over the path another inode
// and status-change time, even when it keeps the old one's size and modification time. The default
// stamp (size -1) is no file's.
struct BitmapFileStamp {
    std::int64_t Size = -1;
    std::int64_t Modified = 0; // nanoseconds of the file clock
    std::int64_t Changed = 0;  // nanoseconds of the file clock
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    friend bool operator==(const BitmapFileStamp&, const BitmapFileStamp&) = default;
};

// Decoded bitmap files by path, each with the stamp of the file that was read. An entry serves while the
// path keeps that stamp, so a file changed or replaced on disk is read again and draws its new pixels.
// Files that were read whole but failed to decode are remembered too, so a broken file is not decoded
// again on every redraw; a read refused because the file kept changing is not remembered.
// A file read while it was changed a moment ago can be written again without its stamp moving (its clock
// has not moved on yet): such an entry keeps the bytes read and serves only after a new reading gives the
// same bytes under the same stamp; the first reading after the moment has passed settles it.
struct BitmapFileCache {
    struct Entry {
        BitmapFileStamp Stamp;
        QImage Image;     // RGB32, opaque; null when the file could not be decoded
        QByteArray Bytes; // the bytes read, kept only while the entry is not settled
        std::uint64_t LastUse = 0;
        // Read after the moment the file was last changed (no file read whole is empty).
        bool settled() const { return Bytes.isEmpty(); }
        std::int64_t heldBytes() const { return Image.sizeInBytes() + Bytes.size(); }
    };
    std::unordered_map<QString, Entry> Entries;
    std::int64_t Bytes = 0;                             // pixel and file bytes held
    std::int64_t BudgetBytes = std::int64_t(128) << 20; // least recently used entries go beyond this
    std::uint64_t UseCounter = 0;
};

// Where the bitmap file reader is when it calls its seam.
enum class BitmapReadStep {
    Opening, // the path was looked at; the file is about to be opened
    Opened,  // the file is open and its size taken from it
    Reading, // a read call returned part of the file; more is to come
    Pausing, // the file changed or may still be being written: the reader pauses, then reads it again
};

// A seam in the bitmap file reader, so that a test can change the file between the reader's calls into
// the system, as another program saving it would, set the clock the file's times are held against, and
// let the build's wait for a file pass without real time. Unset in the program; unset, it costs a test of
// each member.
struct BitmapReadSeam {
    // Called at each step with the attempt (1 for the first reading of the file, more when read again).
    std::function<void(BitmapReadStep step, int attempt)> At;
    // Above 0: no read call asks for more bytes than this, so that Reading comes between reads.
    std::int64_t ReadPiece = 0;
    // The first this many attempts find the file ending after their first read call (a short read).
    int ShortReads = 0;
    // The file clock's time, in nanoseconds, when a reading ends; unset: the system's real-time clock.
    std::function<std::int64_t()> Now;
    // Called with the bytes of each whole reading, which it may change: what a read returns when it copies
    // pages ahead of a write under way, which no stamp shows.
    std::function<void(int attempt, QByteArray& bytes)> Returned;
    // The build's own clock, in nanoseconds, by which it times how long a file keeps its stamp; unset: the
    // system's monotonic clock.
    std::function<std::int64_t()> Steady;
    // Called in place of each pause (between two readings of a file, and between two looks of the build at
    // a file it waits for) with the pause's length in nanoseconds, so that a test moves its clocks on
    // instead of sleeping; unset: the reader sleeps.
    std::function<void(std::int64_t nanoseconds)> Sleep;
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
    BitmapReadSeam ReadSeam;

private:
    static std::array<std::int16_t, 256> filledList() {
        std::array<std::int16_t, 256> a{};
        a.fill(-1);
        return a;
    }
};
