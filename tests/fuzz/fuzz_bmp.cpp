// BMP files: the decoder, the bitmap table's add, the drawing and a form background. A refused file
// adds nothing; an accepted one has the size the table records, and saved again decodes to the same
// pixels.
#include "FuzzSupport.h"
#include "ProjectFixture.h"
#include "resources/BitmapState.h"

#include "../bitmaps/BmpFixtures.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "platform/Surface.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"

#include <QBuffer>
#include <QImage>

// Takes one input down two routes: straight through DecodeBitmapData, and as in.bmp in the res
// folder through AddProjectBitmap, whose recorded size is then held against the picture decoded
// directly. The two drawing calls run whether or not the file was accepted and have no check on
// their result; they have to cope and return. The seed function supplies starting files for the
// same decoder, some saved by Qt and some built by the BMP fixtures in other layouts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::ensureApplication();
    const QByteArray file = FuzzSupport::bytesOf(data, size);
    const QImage decoded = DecodeBitmapData(file);
    // Two null images compare equal, so a file that both decoders refuse passes here too.
    FUZZ_CHECK(decoded == DecodeBitmapDataWithQt(file));
    if (!decoded.isNull()) {
        FUZZ_CHECK(decoded.width() <= MaxBitmapWidth && decoded.height() <= MaxBitmapHeight);
        // QImage comparison also compares the format, so the round trip below relies on one fixed
        // format.
        FUZZ_CHECK(decoded.format() == QImage::Format_RGB32);
        QByteArray saved;
        QBuffer buffer(&saved);
        buffer.open(QIODevice::WriteOnly);
        FUZZ_CHECK(decoded.save(&buffer, "BMP"));
        FUZZ_CHECK(DecodeBitmapData(saved) == decoded);
    }

    // The process handles many inputs in a row; a picture left from the previous one must not be
    // found in place of this one.
    FuzzSupport::clearResFolder();
    FuzzSupport::writeFile(FuzzSupport::resFolder() + QStringLiteral("in.bmp"), file);
    auto d = ProjectFixture::makeDesigner(FuzzSupport::root());
    d->ProjectFolder = FuzzSupport::projectFolder();
    const auto status = AddProjectBitmap(*d, std::string("in.bmp"));
    if (status != BitmapStatusCode::Success) {
        FUZZ_CHECK(CountBitmaps(*d) == 0);
    } else {
        FUZZ_CHECK(!decoded.isNull());
        FUZZ_CHECK(BitmapWidthByName(*d, "in.bmp") == decoded.width());
        FUZZ_CHECK(BitmapHeightByName(*d, "in.bmp") == decoded.height());
    }
    Surface canvas(64, 48, 0x808080);
    // Entry 0 is filled by hand, so the drawing finds an entry even after a refusal, and its 600
    // by 400 need not agree with the file's real size.
    d->BitmapTable[0].FileName = "in.bmp";
    d->BitmapTable[0].Width = 600;
    d->BitmapTable[0].Height = 400;
    d->BitmapTable[0].BackStyle = 1;
    DrawProjectBitmap(*d, canvas, "in.bmp", -3, 5, 1, 40, 30);

    auto& form = d->ScreenTable[0];
    form.Style = 1;
    form.BackgroundBitmapValid = 1;
    form.BackgroundBitmap = "in.bmp";
    DrawScreenBackground(*d, d->Canvas, 0, 0);
    return 0;
}

void pextaFuzzSeeds(const QString& folder) {
    using namespace BmpFixtures;
    FuzzSupport::ensureApplication();
    // A row of 23 pixels at 24 bits is 69 bytes, which BMP pads to 72, so the row padding is
    // exercised.
    const QImage rich = richPicture(23, 11);
    // Qt takes the bits per pixel from the image format, so this one helper yields the 24-bit,
    // 8-bit and 1-bit seeds.
    const auto qtSaved = [](const QImage& picture) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "BMP");
        return bytes;
    };
    FuzzSupport::writeSeed(folder, QStringLiteral("qt24.bmp"), qtSaved(rich));
    FuzzSupport::writeSeed(folder, QStringLiteral("qt8.bmp"),
                           qtSaved(rich.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)));
    FuzzSupport::writeSeed(folder, QStringLiteral("qt1.bmp"),
                           qtSaved(solid(17, 5, qRgb(255, 255, 255)).convertToFormat(QImage::Format_Mono)));
    FuzzSupport::writeSeed(folder, QStringLiteral("topdown24.bmp"), rawBmp(rich, Layout::TopDown24));
    FuzzSupport::writeSeed(folder, QStringLiteral("os2.bmp"), rawBmp(rich, Layout::Os2Core24));
    FuzzSupport::writeSeed(folder, QStringLiteral("rgb555.bmp"), rawBmp(rich, Layout::Rgb555));
    FuzzSupport::writeSeed(folder, QStringLiteral("rgb32.bmp"), rawBmp(rich, Layout::Rgb32));
    FuzzSupport::writeSeed(folder, QStringLiteral("rle4.bmp"), rle4Bmp(sixteenColours(13, 7)));
}
