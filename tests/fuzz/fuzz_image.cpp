// Image files as the Program window reads them. A refused file loads nothing; an accepted one is its
// 34-byte header and the five regions back to back, and the header encodes back to the same bytes.
#include "FuzzSupport.h"
#include "ProjectFixture.h"

#include "compile/ImageFile.h"
#include "core/Designer.h"

namespace {

// Decodes the bytes directly with DecodeImageFile and then again from disk through ReadImageFile,
// and requires both routes to agree on acceptance and on the header. For an accepted file the
// header is encoded again and joined with the regions, which must reproduce the input byte for
// byte. The seeds are two small images, one with an audio region and one without.
QByteArray regionsOf(const DeviceImage& image) {
    QByteArray out;
    // The order is that of the file; swapping two regions would break the byte comparison even for
    // a good image.
    for (const auto* region : {&image.MainHeaderBlock, &image.GuiObjectBlock, &image.FontRegion,
                               &image.BitmapRegion, &image.AudioRegion})
        out.append(reinterpret_cast<const char*>(region->data()), qsizetype(region->size()));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::ensureApplication();
    const QByteArray bytes = FuzzSupport::bytesOf(data, size);

    ImageFileHeaderRecord header;
    // Preset values, like the five audio bytes below, that a refused file has to leave alone.
    header.Checksum = 77;
    DeviceImage image;
    image.AudioRegion.assign(5, 1);
    const bool accepted = DecodeImageFile(bytes, header, image);
    if (!accepted) {
        FUZZ_CHECK(header.Checksum == 77 && image.AudioRegion == std::vector<std::uint8_t>(5, 1));
        FUZZ_CHECK(image.MainHeaderBlock.empty() && image.GuiObjectBlock.empty());
    } else {
        FUZZ_CHECK(ImageFileLayoutValid(header, bytes.size()));
        // A file without audio may leave the five preset bytes in the region; they have to go, or
        // the joined result would be five bytes too long.
        if (header.AudioSize == 0) image.AudioRegion.clear();
        FUZZ_CHECK(EncodeImageFileHeader(header) + regionsOf(image) == bytes);
    }

    const QString path = FuzzSupport::projectFolder() + QStringLiteral("in.Hex");
    FuzzSupport::writeFile(path, bytes);
    auto d = ProjectFixture::makeDesigner(FuzzSupport::root());
    d->ProjectFolder = FuzzSupport::projectFolder();
    ReadImageFile(*d, path);
    FUZZ_CHECK((d->Build.ImageFileOk == 1) == accepted);
    if (accepted) FUZZ_CHECK(d->Build.ImageFileHeader == header);
    return 0;
}

void pextaFuzzSeeds(const QString& folder) {
    FuzzSupport::ensureApplication();
    for (const int audioPages : {0, 2}) {
        ImageFileHeaderRecord h;
        h.Magic = {'7', 'B', 'B', 'B'};
        h.FormatCode = ImageFileFormatCode;
        h.Checksum = 0x12345678;
        h.HeaderSize = 512;
        h.GuiSize = 256;
        h.FontSize = 0;
        h.BitmapSize = 768;
        // The other regions add up to 512 + 256 + 0 + 768 = 1536 bytes; two audio pages bring the
        // body to 2048.
        h.AudioSize = audioPages * 256;
        QByteArray file = EncodeImageFileHeader(h);
        const int total = h.HeaderSize + h.GuiSize + h.FontSize + h.BitmapSize + h.AudioSize;
        // 13 is odd, so the low byte runs through 256 different values before it repeats, and a
        // shifted region shows.
        for (int i = 0; i < total; ++i) file.append(char(i * 13));
        FuzzSupport::writeSeed(folder, QStringLiteral("audio%1.Hex").arg(audioPages), file);
    }
}
