#pragma once
// Bitmap files into pixels: reading a file whole from one version of it, decoding a BMP (every variant
// Qt reads, refusing files shorter than the pixel data their header declares), the 24-bit pixel reader,
// drawing a project bitmap on a Surface, the missing-bitmap mark and the stretched preview.
#include "resources/BitmapState.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

struct Designer;
class Surface;

// An error of the pixel reader, in the numbers and words of the picture reader it stands for.
struct PixelReaderError {
    std::uint32_t Number = 0;
    QString Source;
    QString Description;
};

// Row length of a 24-bit picture row padded to 4 bytes.
int Dib24Stride(int width);

// The largest picture the module can show (its largest LCD); no bitmap the designer can use is larger,
// so larger files are refused before they are decoded.
inline constexpr int MaxBitmapWidth = 800;
inline constexpr int MaxBitmapHeight = 480;

// The size a BMP file's header declares (rows counted whatever their order); nothing when the bytes
// do not start with a BMP header or declare no pixels.
struct BmpDeclaredSize {
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};
std::optional<BmpDeclaredSize> BmpDeclaredSizeOf(const QByteArray& file);

// True when a BMP file's bytes hold all the pixel data its header declares (Qt decodes a truncated file
// as if it were whole). False for a file that is not a BMP or whose header is cut.
bool BmpHoldsDeclaredPixels(const QByteArray& file);
// True when Qt decodes the file's pixels as the file means them: it holds its pixels, a 32-bit
// bit-field file has 8-bit red, green and blue masks, and an 8-bit file uses no index past its palette.
bool BmpDecodesFaithfully(const QByteArray& file);

// Decodes BMP file bytes into an opaque RGB32 image whose red, green and blue are the file's own
// (alpha dropped, never premultiplied); null when the bytes are not a complete BMP Qt reads faithfully or
// declare a picture larger than MaxBitmapWidth x MaxBitmapHeight (refused before decoding).
QImage DecodeBitmapData(const QByteArray& file);
// The same through Qt's reader alone, for every file (the designer decodes plain 24-bit files itself,
// to the same pixels).
QImage DecodeBitmapDataWithQt(const QByteArray& file);
// How long after its last change a file may still be being written as far as its times can tell: a
// file's clock ticks coarsely (FAT keeps modification times to two seconds) and is set when a write
// starts. A file changed within this moment of the end of its reading (or later) is read twice; the build
// takes such a file only once it has kept its stamp for this long.
inline constexpr std::int64_t BitmapSettleNanoseconds = std::int64_t(3) * 1000000000;
// How often the build looks at the stamp of a file it waits for, and how long it waits for one file in
// all before it gives up on a file that keeps changing.
inline constexpr std::int64_t BitmapSettleLookNanoseconds = std::int64_t(50) * 1000000;
inline constexpr std::int64_t BitmapSettleBoundNanoseconds = std::int64_t(10) * 1000000000;

// The same for a file, read whole from one version of it: a file written or replaced by another program
// while it is read is read again, a file changed within BitmapSettleNanoseconds of the end of its reading
// is taken only when two readings agree, and a file that keeps changing is refused, so the picture is
// never stitched from two versions. Null when it cannot be read or decoded.
QImage DecodeBitmapFile(const QString& path);
// DecodeBitmapFile through the Designer's cache, which keeps each picture under the stamp (identity,
// size, modification and status-change times) of the file it was read from, and with d.Bitmaps.ReadSeam.
QImage CachedBitmapFile(Designer& d, const QString& path);

// GetDIBPixels24Bit: the picture's pixels as red, green, blue bytes, top row first, and the header of
// a 24-bit bottom-up request. Returns the error instead of raising it.
std::optional<PixelReaderError> GetDIBPixels24Bit(const QImage& picture, BitmapInfoHeader& header,
                                                  PixelBufferType& pixels);

// The size res/<name>'s header declares, read without decoding the file; nothing when there is no
// such file or it does not start like a BMP.
std::optional<BmpDeclaredSize> ProjectBitmapDeclaredSize(const Designer& d, const std::string& name);

// True when res/<name> is a bitmap the designer can decode (through the cache).
bool ProjectBitmapReadable(Designer& d, const std::string& name);

enum class BitmapReadResult { Ok, NotFound, ReadFailed, StillChanging };
// The decoded picture of res/<name> (found ignoring case) through the cache: NotFound when there is no
// such file, StillChanging when it kept changing while it was read, ReadFailed when it cannot be read or
// does not decode. Never waits beyond the reader's pauses.
BitmapReadResult CachedProjectBitmap(Designer& d, const std::string& name, QImage& picture);
// Reads res/<name> into d.Bitmaps.PixelBuffer and d.Bitmaps.PixelHeader (LoadBitmapInfo), as
// CachedProjectBitmap reads it.
BitmapReadResult ReadProjectBitmapPixels(Designer& d, const std::string& name);

// What the build's reading of a bitmap tells its caller while it waits for a file changed a moment ago:
// the file it waits for when the wait begins, each look at the file (where the caller may let window
// events run, and end the wait by throwing), and the end of the wait.
class BitmapSettleWait {
public:
    virtual ~BitmapSettleWait() = default;
    virtual void waitingFor(const std::string& /*name*/) {}
    virtual void looked() {}
    virtual void waitOver() {}
};

// The build's reading of res/<name>, for the bitmap check and the compile alike: a file changed before
// BitmapSettleNanoseconds of now is read as CachedProjectBitmap reads it. A file changed since (or dated
// later than now) is taken only once the build has seen it keep its stamp for BitmapSettleNanoseconds by
// its own clock, and read under that stamp: it waits, looking at the file every
// BitmapSettleLookNanoseconds and beginning the moment again whenever the stamp moves. StillChanging when
// the file has not kept its stamp that long within BitmapSettleBoundNanoseconds.
BitmapReadResult SettledProjectBitmap(Designer& d, const std::string& name, QImage& picture,
                                      BitmapSettleWait& wait);

// The named project bitmap with its top-left pixel at (x, y), one surface pixel per file pixel (zoom is
// not used), at most the record's Width x Height. Back style 0 paints every pixel, 1 leaves out the
// record's key colour, any other paints nothing. A limit above 0 folds columns right of it (rows below
// it) onto the limit itself. A name not in the table, a missing file or one that cannot be decoded
// draws the missing-bitmap mark instead. Never fails.
void DrawProjectBitmap(Designer& d, Surface& target, const std::string& name, int x, int y, int zoom,
                       int limitX, int limitY);
// A red 33 x 33 box with both diagonals, top-left corner at (x, y); one pixel wide whatever the pen.
void DrawMissingBitmapMark(Surface& target, int x, int y);
// res/<name> stretched over the whole box (aspect ratio not kept), as the box's image; a file that is
// missing, refused or still changing clears the box to its background, so a preview never shows another
// bitmap's picture.
void PreviewBitmapFile(Designer& d, Surface& box, const std::string& name);
// Side of the square box that previews a bitmap, in the bitmap window and the widget dialogs alike.
inline constexpr int BitmapPreviewSide = 128;
