#include "resources/BitmapDraw.h"

#include "core/Designer.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/PixelLoops.h"
#include "platform/Surface.h"
#include "resources/Bitmap.h"
#include "resources/BitmapState.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <new>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// Larger files are not bitmaps the designer can use (the LCD is far smaller); they are not read whole.
constexpr qint64 MaxBitmapFileBytes = qint64(256) << 20;

const QString ReaderSource = QStringLiteral("DIBHelper.GetDIBPixels24Bit");

std::uint32_t le16(const QByteArray& b, qsizetype at) {
    return std::uint32_t(std::uint8_t(b[at])) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8);
}

std::uint32_t le32(const QByteArray& b, qsizetype at) {
    return le16(b, at) | (le16(b, at + 2) << 16);
}

// An RLE4 or RLE8 stream from `at` is complete when it reaches its end-of-bitmap mark, or when the file
// ends between two codes after every row was ended; a code or run cut by the end of the file is not.
bool rleStreamComplete(const QByteArray& b, qint64 at, qint64 height, bool rle8) {
    const qint64 size = b.size();
    qint64 y = 0;
    while (true) {
        if (at + 2 > size) return at == size && y >= height;
        const int count = std::uint8_t(b[at]);
        const int code = std::uint8_t(b[at + 1]);
        at += 2;
        if (count > 0) continue; // encoded run
        switch (code) {
        case 0: // end of line
            ++y;
            break;
        case 1: // end of bitmap
            return true;
        case 2: // delta
            if (at + 2 > size) return false;
            y += std::uint8_t(b[at + 1]);
            at += 2;
            break;
        default: { // absolute run of `code` pixels, padded to a word
            const qint64 bytes = rle8 ? code : (code + 1) / 2;
            if (at + bytes > size) return false;
            at += bytes + (bytes & 1);
            break;
        }
        }
    }
}

// Opaque RGB32 with the source's own red, green and blue.
QImage opaqueRgb(QImage decoded) {
    QImage out = decoded.format() == QImage::Format_RGB32 || decoded.format() == QImage::Format_ARGB32
                     ? std::move(decoded)
                     : decoded.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull()) return {};
    // In place: the decoder's image is ours alone, so setting the alpha bits copies nothing.
    out.reinterpretAsFormat(QImage::Format_RGB32);
    const int width = out.width();
    const int height = out.height();
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
    }
    return out;
}

// The stamp of a stat result.
BitmapFileStamp stampFrom(const struct stat& st) {
    return BitmapFileStamp{static_cast<std::int64_t>(st.st_size),
                           static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                           static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec,
                           static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// The stamp of the regular file a path names, by one stat call; nothing when there is no such file.
std::optional<BitmapFileStamp> stampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return stampFrom(st);
}

// The file of a project bitmap: res/<name> exactly, else found ignoring case (projects come from
// Windows). Nothing for an empty name or a name with a folder in it.
struct ProjectFile {
    QString path;
    BitmapFileStamp stamp; // as the path was looked at, before any reading
};
std::optional<ProjectFile> projectFile(const Designer& d, const std::string& name) {
    if (name.empty()) return std::nullopt;
    const QString unicodeName = Ansi::toUnicode(name);
    if (!Paths::isPlainFileName(unicodeName)) return std::nullopt;
    QString path = d.ResFolder() + unicodeName;
    auto stamp = stampOf(path);
    if (!stamp) {
        const auto found = Paths::findResFile(d.ProjectFolder, unicodeName);
        if (!found) return std::nullopt;
        path = *found;
        stamp = stampOf(path);
        if (!stamp) return std::nullopt;
    }
    return ProjectFile{path, *stamp};
}

void evictBeyondBudget(BitmapFileCache& cache, const QString& keep) {
    while (cache.Bytes > cache.BudgetBytes && cache.Entries.size() > 1) {
        auto oldest = cache.Entries.end();
        for (auto it = cache.Entries.begin(); it != cache.Entries.end(); ++it) {
            if (it->first == keep) continue;
            if (oldest == cache.Entries.end() || it->second.LastUse < oldest->second.LastUse) oldest = it;
        }
        if (oldest == cache.Entries.end()) return;
        cache.Bytes -= oldest->second.heldBytes();
        cache.Entries.erase(oldest);
    }
}

// True when `c` is a colour value a pixel can have; a key colour that is not one matches no pixel.
bool pixelColorValue(float key, Surface::Color& out) {
    const double k = key;
    if (!(k >= 0 && k <= 0xFFFFFF) || std::floor(k) != k) return false;
    out = static_cast<Surface::Color>(k);
    return true;
}

} // namespace

int Dib24Stride(int width) {
    return static_cast<int>(((std::int64_t(width) * 24 + 31) / 32) * 4);
}

namespace {

// The fields of a BMP header that say how many pixel bytes follow.
struct BmpHeaderFields {
    qint64 offset = 0;
    qint64 width = 0;
    qint64 height = 0; // rows, whatever their order
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0; // 0: as many as the bit depth allows
};

std::optional<BmpHeaderFields> bmpHeaderFields(const QByteArray& file) {
    const qint64 size = file.size();
    if (size < 26 || file[0] != 'B' || file[1] != 'M') return std::nullopt;
    BmpHeaderFields h;
    h.offset = le32(file, 10);
    const std::uint32_t headerSize = le32(file, 14);
    if (headerSize == 12) {
        h.width = le16(file, 18);
        h.height = le16(file, 20);
        h.bits = le16(file, 24);
    } else {
        if (headerSize < 40 || size < 14 + 40) return std::nullopt;
        h.width = std::int32_t(le32(file, 18));
        h.height = std::int32_t(le32(file, 22));
        h.bits = le16(file, 28);
        h.compression = le32(file, 30);
        h.colorsUsed = le32(file, 46);
    }
    h.height = h.height < 0 ? -h.height : h.height; // negative: rows top-down (held in 64 bits)
    if (h.width <= 0 || h.height <= 0) return std::nullopt;
    return h;
}

// A 32-bit bit-field mask Qt reads as it is: one run of exactly 8 bits. Qt scales a wider field down
// to nothing (the picture decodes black) and a narrower one by a plain shift.
bool eightBitMask(std::uint32_t mask) {
    if (mask == 0) return false;
    while (!(mask & 1u)) mask >>= 1;
    return mask == 0xFFu;
}

// True when every palette index of an 8-bit file (plain or RLE8) names an entry of its palette; Qt
// draws an index past the palette as it pleases. The pixel data is known to be complete.
bool indexesWithinPalette(const QByteArray& file, const BmpHeaderFields& h) {
    const std::uint32_t colours = h.colorsUsed == 0 ? 256u : h.colorsUsed;
    if (colours >= 256) return true;
    const auto valid = [&](qint64 at) { return std::uint8_t(file[at]) < colours; };
    const qint64 size = file.size();
    if (h.compression == 0) {
        const qint64 stride = ((h.width * 8 + 31) / 32) * 4;
        for (qint64 row = 0; row < h.height; ++row)
            for (qint64 x = 0; x < h.width; ++x)
                if (!valid(h.offset + row * stride + x)) return false;
        return true;
    }
    qint64 at = h.offset;
    while (at + 2 <= size) {
        const int count = std::uint8_t(file[at]);
        const int code = std::uint8_t(file[at + 1]);
        if (count > 0) { // encoded run of one index
            if (!valid(at + 1)) return false;
            at += 2;
            continue;
        }
        at += 2;
        if (code == 1) return true; // end of bitmap
        if (code == 0) continue;    // end of line
        if (code == 2) {            // delta
            at += 2;
            continue;
        }
        for (qint64 i = 0; i < code && at + i < size; ++i)
            if (!valid(at + i)) return false;
        at += code + (code & 1);
    }
    return true;
}

// The common file, uncompressed 24-bit pixels after a Windows header of 40, 108 or 124 bytes, decoded
// row by row: blue, green, red bytes, rows padded to 4 bytes, bottom row first unless the height is
// negative. Null for any other file, which Qt's reader then decodes. The pixel data is known to be
// complete.
QImage decodePlain24(const QByteArray& file) {
    const std::uint32_t headerSize = le32(file, 14);
    if (headerSize != 40 && headerSize != 108 && headerSize != 124) return {};
    if (file.size() < qsizetype(14 + headerSize)) return {};
    const auto h = bmpHeaderFields(file);
    if (!h || h->bits != 24 || h->compression != 0 || le16(file, 26) != 1) return {};
    if (h->offset < qint64(14 + headerSize)) return {};
    const int width = int(h->width);
    const int height = int(h->height);
    const bool topDown = std::int32_t(le32(file, 22)) < 0;
    const qint64 stride = ((qint64(width) * 24 + 31) / 32) * 4;
    if (h->offset + stride * height > file.size()) return {};
    QImage out(width, height, QImage::Format_RGB32);
    if (out.isNull()) return {};
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(file.constData()) + h->offset;
    for (int y = 0; y < height; ++y)
        DecodeRow24(pixels + stride * (topDown ? y : height - 1 - y),
                    reinterpret_cast<QRgb*>(out.scanLine(y)), width);
    return out;
}

} // namespace

bool BmpDecodesFaithfully(const QByteArray& file) {
    const auto h = bmpHeaderFields(file);
    if (!h || !BmpHoldsDeclaredPixels(file)) return false;
    if (h->bits == 32 && (h->compression == 3 || h->compression == 6)) {
        // The masks follow a 40-byte header and sit inside any longer one, at the same place.
        if (file.size() < 66) return false;
        for (int at : {54, 58, 62})
            if (!eightBitMask(le32(file, at))) return false;
    }
    if (h->bits == 8 && (h->compression == 0 || h->compression == 1)) return indexesWithinPalette(file, *h);
    return true;
}

std::optional<BmpDeclaredSize> BmpDeclaredSizeOf(const QByteArray& file) {
    const auto h = bmpHeaderFields(file);
    if (!h) return std::nullopt;
    return BmpDeclaredSize{h->width, h->height};
}

bool BmpHoldsDeclaredPixels(const QByteArray& file) {
    const auto h = bmpHeaderFields(file);
    if (!h) return false;
    const qint64 size = file.size();
    switch (h->compression) {
    case 0: // BI_RGB
    case 3: // BI_BITFIELDS
    case 6: // BI_ALPHABITFIELDS
    {
        const std::uint32_t bits = h->bits;
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
        // A crafted header declares sizes whose product does not fit 64 bits: such a file cannot hold
        // its pixels.
        qint64 rowBits = 0, pixelBytes = 0, end = 0;
        if (__builtin_mul_overflow(h->width, qint64(bits), &rowBits)) return false;
        const qint64 stride = ((rowBits + 31) / 32) * 4;
        if (__builtin_mul_overflow(stride, h->height, &pixelBytes)) return false;
        if (__builtin_add_overflow(h->offset, pixelBytes, &end)) return false;
        return end <= size;
    }
    case 1: // BI_RLE8
    case 2: // BI_RLE4
        return h->offset < size && rleStreamComplete(file, h->offset, h->height, h->compression == 1);
    default: // what Qt cannot read it refuses by itself
        return true;
    }
}

namespace {

// True when the file is a BMP of at most MaxBitmapWidth x MaxBitmapHeight that Qt reads faithfully.
// The declared size comes first: a small run-length file can declare a picture of many megabytes.
bool decodable(const QByteArray& file) {
    const auto declared = BmpDeclaredSizeOf(file);
    if (!declared || declared->Width > MaxBitmapWidth || declared->Height > MaxBitmapHeight) return false;
    return BmpDecodesFaithfully(file);
}

QImage decodeWithQt(const QByteArray& file) {
    QImage decoded = QImage::fromData(file, "BMP");
    if (decoded.isNull()) return {};
    return opaqueRgb(std::move(decoded));
}

} // namespace

QImage DecodeBitmapData(const QByteArray& file) {
    if (!decodable(file)) return {};
    if (QImage plain = decodePlain24(file); !plain.isNull()) return plain;
    return decodeWithQt(file);
}

QImage DecodeBitmapDataWithQt(const QByteArray& file) {
    return decodable(file) ? decodeWithQt(file) : QImage();
}

namespace {

// Readings of one file before the reader gives up on a file that keeps changing, and the pause before
// each reading after the first.
constexpr int ReadAttempts = 4;
constexpr std::int64_t RereadPauseNanoseconds = std::int64_t(10) * 1000000;
// A BMP file's own header and the shortest picture header: no bitmap file is shorter.
constexpr qint64 ShortestBmpHeaderBytes = 14 + 12;

enum class FileReadResult { Whole, Changing, Unreadable };
struct FileRead {
    FileReadResult result = FileReadResult::Unreadable;
    QByteArray bytes;
    BitmapFileStamp stamp; // of the file read
    bool settled = false;  // the file was last changed before the moment its reading ended
};

// Two whole readings that gave the same bytes under the same stamp: one version of the file.
bool sameVersion(const FileRead& a, const FileRead& b) {
    return a.result == FileReadResult::Whole && b.result == FileReadResult::Whole && a.stamp == b.stamp &&
           a.bytes == b.bytes;
}

// The clock file times are set by: the wall clock.
std::int64_t fileClockNow(const BitmapReadSeam& seam) {
    if (seam.Now) return seam.Now();
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The clock the build times its wait by, which a change of the wall clock does not move.
std::int64_t steadyNow(const BitmapReadSeam& seam) {
    if (seam.Steady) return seam.Steady();
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void pauseFor(const BitmapReadSeam& seam, std::int64_t nanoseconds) {
    if (seam.Sleep) return seam.Sleep(nanoseconds);
    std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds));
}

// True when the file was last changed (written, or its times or links changed) before the moment that
// ends at `now`. A write that starts later moves its modification or status-change time on; one that
// started within the moment may not, as a file's clock ticks coarsely (two seconds on FAT) and is set
// when a write starts, not when it ends.
bool settledAt(const BitmapFileStamp& stamp, std::int64_t now) {
    return std::max(stamp.Modified, stamp.Changed) <= now - BitmapSettleNanoseconds;
}

// True when what was read under `stamp` is the file's last version: the build saw the file keep that
// stamp (`watched`) for the whole moment, or it was last changed before the moment that ends now.
bool settledFor(const BitmapFileStamp& stamp, const BitmapFileStamp* watched, const BitmapReadSeam& seam) {
    return (watched && *watched == stamp) || settledAt(stamp, fileClockNow(seam));
}

// One reading of the open file `fd`, opened by the path `name`: Whole when it gave every byte of the
// size the open file has, the file kept its stamp while it was read and the path still names it
// afterwards; Changing when the read came back short or any of that changed.
FileRead readOpenFile(int fd, const char* name, const BitmapReadSeam& seam, int attempt,
                      const BitmapFileStamp* watched) {
    struct stat before {};
    if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode)) return {};
    const qint64 size = before.st_size;
    if (size > MaxBitmapFileBytes) return {};
    // Empty, or cut before the end of a header, a moment after it changed: a program that empties the
    // file before it writes is most likely still at it.
    if (size < ShortestBmpHeaderBytes && !settledFor(stampFrom(before), watched, seam))
        return {FileReadResult::Changing, {}, {}};
    if (size <= 0) return {};
    if (seam.At) seam.At(BitmapReadStep::Opened, attempt);

    QByteArray bytes(size, Qt::Uninitialized);
    const qint64 piece = seam.ReadPiece > 0 ? seam.ReadPiece : size;
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(std::min(size - got, piece)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
        if (got < size) {
            if (attempt <= seam.ShortReads) break; // the seam ends the file here
            if (seam.At) seam.At(BitmapReadStep::Reading, attempt);
        }
    }
    // Cut while it was read, or shorter than the open file said: the bytes past the end are not the file's.
    if (got != size) return {FileReadResult::Changing, {}, {}};
    if (seam.Returned) seam.Returned(attempt, bytes);
    // Changed while it was read: written in place, the bytes may hold the old file's start and the new
    // file's rest; renamed over (which moves its status-change time), a link turned or a folder replaced,
    // what was read is not the file at the path any more. One stat of the path tells both: while the
    // path names the file read, the stat gives that file's stamp.
    const BitmapFileStamp stamp = stampFrom(before);
    struct stat after {};
    if (::stat(name, &after) != 0 || stampFrom(after) != stamp) return {FileReadResult::Changing, {}, {}};
    return {FileReadResult::Whole, std::move(bytes), stamp, settledFor(stamp, watched, seam)};
}

// The whole of one version of the file at `path`, read from one open file whose size is taken from that
// file (not from a stat of the path, which another file may have replaced by the open). A read that
// comes back short, or a file written or replaced while it is read, is read again after a pause. A file
// changed a moment before its reading ended may still be being written, and a read that copies pages
// ahead of a write under way returns a mix of two versions that no stamp shows: it is read again too,
// and taken when two readings give the same bytes under the same stamp (`earlier`, when given, is an
// earlier reading to hold the first against). A file that does not settle within ReadAttempts readings
// is refused, so that no picture is stitched from two versions. A file changed before that moment, as
// nearly every file a build reads, costs one open, one fstat, one read, one stat, one clock reading and
// one close: each call into the system costs more than decoding a small picture. So does a file read
// under the stamp `watched`, which the build saw it keep for the whole moment.
FileRead readWholeFile(const QString& path, const BitmapReadSeam& seam, FileRead earlier = {},
                       const BitmapFileStamp* watched = nullptr) {
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 1; attempt <= ReadAttempts; ++attempt) {
        if (attempt > 1) {
            // Long enough for a program saving the file to end the write call it is in.
            if (seam.At) seam.At(BitmapReadStep::Pausing, attempt);
            pauseFor(seam, RereadPauseNanoseconds);
        }
        if (seam.At) seam.At(BitmapReadStep::Opening, attempt);
        // Not blocking: a pipe put at the path after its stat must not hang the designer.
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) return {};
        FileRead read = readOpenFile(fd, name.constData(), seam, attempt, watched);
        ::close(fd);
        if (read.result == FileReadResult::Unreadable) return read;
        if (read.result == FileReadResult::Changing) continue;
        if (read.settled) return read;
        if (sameVersion(earlier, read)) return read;
        earlier = std::move(read);
    }
    return FileRead{FileReadResult::Changing, {}, {}};
}

} // namespace

QImage DecodeBitmapFile(const QString& path) {
    const BitmapReadSeam none;
    const FileRead file = readWholeFile(path, none);
    return file.result == FileReadResult::Whole ? DecodeBitmapData(file.bytes) : QImage();
}

namespace {

// A file's picture as the cache gives it: Whole when the file was read whole (its picture null when it
// does not decode), and whether what was read is known to be the file's last version.
struct Decoded {
    FileReadResult result = FileReadResult::Unreadable;
    QImage image;
    bool settled = false;
};

// The cache's entry for `path` when it holds a settled reading of the file with the stamp `looked`.
BitmapFileCache::Entry* settledEntry(BitmapFileCache& cache, const QString& path,
                                     const BitmapFileStamp& looked) {
    const auto it = cache.Entries.find(path);
    return it != cache.Entries.end() && it->second.Stamp == looked && it->second.settled() ? &it->second
                                                                                           : nullptr;
}

// The picture of the file at `path`, whose stat gave `looked`: the cached one while the path keeps the
// stamp of the file it was read from and that reading was settled, else read and decoded, and kept under
// the stamp of the file read. An entry read a moment after its file changed holds the bytes it read: a
// new reading that gives them again under the same stamp serves its picture without a pause or a decode.
// `watched`: a stamp the build saw the file keep for the whole moment, which settles a reading under it.
Decoded cachedDecode(Designer& d, const QString& path, const BitmapFileStamp& looked,
                     const BitmapFileStamp* watched = nullptr) {
    BitmapFileCache& cache = d.Bitmaps.Cache;
    if (BitmapFileCache::Entry* entry = settledEntry(cache, path, looked)) {
        entry->LastUse = ++cache.UseCounter;
        return {FileReadResult::Whole, entry->Image, true};
    }
    auto it = cache.Entries.find(path);
    FileRead earlier;
    QImage earlierImage;
    if (it != cache.Entries.end()) {
        if (it->second.Stamp == looked) {
            earlier = FileRead{FileReadResult::Whole, it->second.Bytes, it->second.Stamp, false};
            earlierImage = it->second.Image;
        }
        cache.Bytes -= it->second.heldBytes();
        cache.Entries.erase(it);
    }
    const FileRead file = readWholeFile(path, d.Bitmaps.ReadSeam, earlier, watched);
    // A file that could not be opened or kept changing is read again when next asked for: by then the
    // program saving it may be done.
    if (file.result != FileReadResult::Whole) return {file.result, {}, false};
    QImage image = sameVersion(earlier, file) ? earlierImage : DecodeBitmapData(file.bytes);
    BitmapFileCache::Entry entry;
    entry.Stamp = file.stamp;
    entry.Image = image;
    if (!file.settled) entry.Bytes = file.bytes;
    entry.LastUse = ++cache.UseCounter;
    cache.Bytes += entry.heldBytes();
    cache.Entries.emplace(path, std::move(entry));
    evictBeyondBudget(cache, path);
    return {FileReadResult::Whole, image, file.settled};
}

BitmapReadResult resultOf(const Decoded& got) {
    switch (got.result) {
    case FileReadResult::Whole:
        return got.image.isNull() ? BitmapReadResult::ReadFailed : BitmapReadResult::Ok;
    case FileReadResult::Changing:
        return BitmapReadResult::StillChanging;
    case FileReadResult::Unreadable:
        break;
    }
    return BitmapReadResult::ReadFailed;
}

// Looks at the path every BitmapSettleLookNanoseconds until it has kept one stamp (`kept`, the default
// stamp, which no file has, while there is no file) for BitmapSettleNanoseconds by the build's clock,
// beginning anew whenever the stamp moves. False when the build's clock reaches `deadline` first.
bool keptStamp(const QString& path, BitmapFileStamp& kept, std::int64_t deadline, const BitmapReadSeam& seam,
               BitmapSettleWait& wait) {
    std::int64_t since = steadyNow(seam);
    while (true) {
        const std::int64_t now = steadyNow(seam);
        if (now - since >= BitmapSettleNanoseconds) return true;
        if (now >= deadline) return false;
        pauseFor(seam, BitmapSettleLookNanoseconds);
        wait.looked();
        const BitmapFileStamp stamp = stampOf(path).value_or(BitmapFileStamp{});
        if (stamp != kept) {
            kept = stamp;
            since = steadyNow(seam);
        }
    }
}

} // namespace

QImage CachedBitmapFile(Designer& d, const QString& path) {
    const auto stamp = stampOf(path);
    if (!stamp) return {};
    return cachedDecode(d, path, *stamp).image;
}

std::optional<PixelReaderError> GetDIBPixels24Bit(const QImage& picture, BitmapInfoHeader& header,
                                                  PixelBufferType& pixels) {
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return PixelReaderError{0x800403EBu, ReaderSource,
                                QStringLiteral("Error creating compatible bitmap")};
    const int w = picture.width();
    const int h = picture.height();
    const QImage src = (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
                           ? picture
                           : picture.convertToFormat(QImage::Format_ARGB32);
    if (src.isNull())
        return PixelReaderError{0x800403EFu, ReaderSource, QStringLiteral("Error using GetDIBits")};
    header = BitmapInfoHeader{};
    header.Width = w;
    header.Height = h;
    header.SizeImage = static_cast<std::int32_t>(std::int64_t(Dib24Stride(w)) * h);
    try {
        pixels.Data.resize(std::size_t(w) * std::size_t(h) * 3);
    } catch (const std::bad_alloc&) {
        pixels = PixelBufferType{};
        return PixelReaderError{0x800403EFu, ReaderSource, QStringLiteral("Error using GetDIBits")};
    }
    pixels.Width = w;
    pixels.Height = h;
    std::uint8_t* out = pixels.Data.data();
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            *out++ = static_cast<std::uint8_t>(qRed(row[x]));
            *out++ = static_cast<std::uint8_t>(qGreen(row[x]));
            *out++ = static_cast<std::uint8_t>(qBlue(row[x]));
        }
    }
    return std::nullopt;
}

std::optional<BmpDeclaredSize> ProjectBitmapDeclaredSize(const Designer& d, const std::string& name) {
    const auto file = projectFile(d, name);
    if (!file) return std::nullopt;
    QFile f(file->path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return BmpDeclaredSizeOf(f.read(64));
}

bool ProjectBitmapReadable(Designer& d, const std::string& name) {
    const auto file = projectFile(d, name);
    return file && !cachedDecode(d, file->path, file->stamp).image.isNull();
}

BitmapReadResult CachedProjectBitmap(Designer& d, const std::string& name, QImage& picture) {
    const auto file = projectFile(d, name);
    if (!file) return BitmapReadResult::NotFound;
    const Decoded got = cachedDecode(d, file->path, file->stamp);
    picture = got.image;
    return resultOf(got);
}

BitmapReadResult ReadProjectBitmapPixels(Designer& d, const std::string& name) {
    auto& b = d.Bitmaps;
    QImage picture;
    BitmapReadResult result = CachedProjectBitmap(d, name, picture);
    if (result == BitmapReadResult::Ok && GetDIBPixels24Bit(picture, b.PixelHeader, b.PixelBuffer))
        result = BitmapReadResult::ReadFailed;
    if (result != BitmapReadResult::Ok) {
        b.PixelHeader = BitmapInfoHeader{};
        b.PixelBuffer = PixelBufferType{};
    }
    return result;
}

BitmapReadResult SettledProjectBitmap(Designer& d, const std::string& name, QImage& picture,
                                      BitmapSettleWait& wait) {
    const BitmapReadSeam& seam = d.Bitmaps.ReadSeam;
    picture = QImage();
    std::optional<std::int64_t> deadline;
    // A stamp the build saw the file keep for the whole moment; the default stamp, which no file has, for
    // none.
    BitmapFileStamp watched;
    bool changedWhileRead = false;
    bool waiting = false;
    const auto done = [&](BitmapReadResult result) {
        if (waiting) wait.waitOver();
        return result;
    };
    while (true) {
        const auto file = projectFile(d, name);
        if (!file) return done(BitmapReadResult::NotFound);
        const bool seenKept = watched == file->stamp;
        if (!seenKept && (changedWhileRead || (!settledEntry(d.Bitmaps.Cache, file->path, file->stamp) &&
                                               !settledAt(file->stamp, fileClockNow(seam))))) {
            if (!deadline) deadline = steadyNow(seam) + BitmapSettleBoundNanoseconds;
            if (!waiting) {
                waiting = true;
                wait.waitingFor(name);
            }
            watched = file->stamp;
            if (!keptStamp(file->path, watched, *deadline, seam, wait))
                return done(BitmapReadResult::StillChanging);
            changedWhileRead = false;
            continue; // looks at the path again: the file watched, or none
        }
        const Decoded got = cachedDecode(d, file->path, file->stamp, seenKept ? &file->stamp : nullptr);
        if (got.result == FileReadResult::Unreadable) return done(BitmapReadResult::ReadFailed);
        if (got.result == FileReadResult::Whole && got.settled) {
            picture = got.image;
            return done(resultOf(got));
        }
        // Changed between the look at it and its reading: watched anew.
        watched = BitmapFileStamp{};
        changedWhileRead = true;
    }
}

void DrawMissingBitmapMark(Surface& target, int x, int y) {
    constexpr Surface::Color Red = 255;
    const int width = target.drawWidth();
    const auto style = target.drawStyle();
    const auto fill = target.fillStyle();
    target.setDrawWidth(1);
    target.setDrawStyle(Surface::DrawStyle::Solid);
    target.setFillStyle(Surface::FillStyle::Transparent);
    target.box(x, y, x + 32, y + 32, Red);
    target.line(x, y, x + 32, y + 32, Red);
    target.line(x + 32, y, x, y + 32, Red);
    target.setDrawWidth(width);
    target.setDrawStyle(style);
    target.setFillStyle(fill);
}

void DrawProjectBitmap(Designer& d, Surface& target, const std::string& name, int x, int y, int /*zoom*/,
                       int limitX, int limitY) {
    const int slot = FindBitmapSlot(d, name);
    if (slot < 0) return DrawMissingBitmapMark(target, x, y);
    const BitmapRecord& r = d.BitmapTable[static_cast<std::size_t>(slot)];
    const auto file = projectFile(d, name);
    if (!file) return DrawMissingBitmapMark(target, x, y);
    const QImage picture = cachedDecode(d, file->path, file->stamp).image;
    if (picture.isNull()) return DrawMissingBitmapMark(target, x, y);

    if (r.BackStyle != 0 && r.BackStyle != 1) return;
    const int w = std::min<int>(picture.width(), r.Width);
    const int h = std::min<int>(picture.height(), r.Height);
    if (w <= 0 || h <= 0) return;
    Surface::Color key = 0;
    const bool keyed = r.BackStyle == 1 && pixelColorValue(r.KeyColor, key);

    // Columns right of a limit (rows below it) all land on the limit; without folding the file's own
    // rows are blitted as they are.
    const bool foldX = limitX > 0 && std::int64_t(x) + w - 1 > limitX;
    const bool foldY = limitY > 0 && std::int64_t(y) + h - 1 > limitY;
    if (!foldX && !foldY) {
        const QImage part(picture.constBits(), w, h, picture.bytesPerLine(), QImage::Format_RGB32);
        if (keyed)
            target.drawImageKeyed(part, x, y, key);
        else
            target.drawImage(part, x, y);
        return;
    }

    const int left = foldX ? std::min(x, limitX) : x;
    const int top = foldY ? std::min(y, limitY) : y;
    const int right = foldX ? limitX : x + w - 1;
    const int bottom = foldY ? limitY : y + h - 1;
    QImage folded(right - left + 1, bottom - top + 1, QImage::Format_RGB32);
    if (folded.isNull()) return;
    const QRgb keyRgb = Surface::toQRgb(key);
    folded.fill(keyRgb);
    for (int i = 0; i < h; ++i) {
        const int ty = (foldY && y + i > limitY ? limitY : y + i) - top;
        const QRgb* from = reinterpret_cast<const QRgb*>(picture.constScanLine(i));
        QRgb* to = reinterpret_cast<QRgb*>(folded.scanLine(ty));
        for (int j = 0; j < w; ++j) {
            const int tx = (foldX && x + j > limitX ? limitX : x + j) - left;
            if (!keyed || from[j] != keyRgb) to[tx] = from[j];
        }
    }
    if (keyed)
        target.drawImageKeyed(folded, left, top, key);
    else
        target.drawImage(folded, left, top);
}

void PreviewBitmapFile(Designer& d, Surface& box, const std::string& name) {
    if (box.width() <= 0 || box.height() <= 0) return;
    box.clear(); // what shows when the file cannot be
    const auto file = projectFile(d, name);
    if (!file) return;
    const QImage picture = cachedDecode(d, file->path, file->stamp).image;
    if (picture.isNull()) return;
    const QImage scaled =
        picture.scaled(box.width(), box.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (scaled.isNull()) return;
    box.drawImage(scaled, 0, 0);
}
