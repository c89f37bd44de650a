/*
 * Stores the device image as one file and loads it again: a fixed header with the checksum and
 * five region sizes, then the regions back to back. sizesOf and regionsOf give the file order and
 * are paired by index, so a change to one must be made in the other; index 4 is the audio region,
 * which may be empty. Both readers validate the header against the real file length before they
 * take any region, and replace the caller's image only when everything was read. A successful
 * write releases the regions from memory.
 */
#include "compile/ImageFile.h"

#include "compile/RegionLimits.h"
#include "core/Designer.h"
#include "core/Project.h"
#include "platform/RecordIo.h"
#include "platform/WholeFile.h"

#include <QFile>

#include <array>
#include <limits>

namespace {

constexpr std::array<std::uint8_t, 4> Magic{0x37, 0x42, 0x42, 0x42}; // "7BBB"

std::array<std::int32_t, 5> sizesOf(const ImageFileHeaderRecord& h) {
    return {h.HeaderSize, h.GuiSize, h.FontSize, h.BitmapSize, h.AudioSize};
}

// The pointers lead into the given image, so it must outlive the array.
std::array<std::vector<std::uint8_t>*, 5> regionsOf(DeviceImage& image) {
    return {&image.MainHeaderBlock, &image.GuiObjectBlock, &image.FontRegion, &image.BitmapRegion,
            &image.AudioRegion};
}

void release(std::vector<std::uint8_t>& buffer) {
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(buffer);
}

} // namespace

QString ImageFilePath(const Designer& d) {
    return d.ProjectFolder + FileTitleOf(d.ProjectName) + QStringLiteral(".Hex");
}

QByteArray EncodeImageFileHeader(const ImageFileHeaderRecord& h) {
    RecordWriter out;
    out.bytes(h.Magic);
    out.int16(h.FormatCode);
    out.int16(h.Reserved1);
    out.int16(h.Reserved2);
    // The cast keeps all 32 bits, and DecodeImageFileHeader casts them back.
    out.int32(static_cast<std::int32_t>(h.Checksum));
    for (std::int32_t size : sizesOf(h)) out.int32(size);
    return out.takeData();
}

bool DecodeImageFileHeader(QByteArrayView bytes, ImageFileHeaderRecord& header) {
    // Capped at the bytes present, since first() must not be asked for more than the view holds; a
    // short header then shows up in in.ok().
    RecordReader in(bytes.first(std::min<qsizetype>(bytes.size(), ImageFileHeaderSize)));
    ImageFileHeaderRecord h;
    std::int32_t checksum = 0;
    in.bytes(h.Magic);
    in.int16(h.FormatCode);
    in.int16(h.Reserved1);
    in.int16(h.Reserved2);
    in.int32(checksum);
    in.int32(h.HeaderSize);
    in.int32(h.GuiSize);
    in.int32(h.FontSize);
    in.int32(h.BitmapSize);
    in.int32(h.AudioSize);
    if (!in.ok()) return false;
    h.Checksum = static_cast<std::uint32_t>(checksum);
    // Assigned only after a complete read, so the caller's header is untouched on failure.
    header = h;
    return true;
}

bool ImageFileLayoutValid(const ImageFileHeaderRecord& header, qint64 fileLength) {
    if (header.Magic != Magic) return false;
    // Summed in 64 bits: five sizes near the 32-bit maximum would overflow an int32 total.
    qint64 total = ImageFileHeaderSize;
    for (std::int32_t size : sizesOf(header)) {
        // Negative sizes are refused first, so they cannot offset others in the total.
        if (size < 0 || size % PageBytes != 0) return false;
        total += size;
    }
    return total == fileLength;
}

bool DecodeImageFile(QByteArrayView file, ImageFileHeaderRecord& header, DeviceImage& image) {
    ImageFileHeaderRecord h;
    if (!DecodeImageFileHeader(file, h) || !ImageFileLayoutValid(h, file.size())) return false;
    DeviceImage loaded;
    // Copied up front so that a file without audio leaves the present clips in place; a file with
    // audio overwrites the copy in the loop.
    loaded.AudioRegion = image.AudioRegion;
    qsizetype at = ImageFileHeaderSize;
    const auto sizes = sizesOf(h);
    const auto regions = regionsOf(loaded);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (i == 4 && sizes[i] == 0) break; // no audio: the old region stays
        const auto* p = reinterpret_cast<const std::uint8_t*>(file.data()) + at;
        regions[i]->assign(p, p + sizes[i]);
        at += sizes[i];
    }
    header = h;
    image = std::move(loaded);
    return true;
}

void WriteImageFile(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    BuildState& b = d.Build;
    b.ImageFileOk = 1;

    ImageFileHeaderRecord h;
    h.Magic = Magic;
    h.FormatCode = ImageFileFormatCode;
    h.Checksum = b.ImageChecksum;
    const auto regions = regionsOf(b.Image);
    // Same order as regionsOf, because the loop stores the size of region i through pointer i.
    std::array<std::int32_t*, 5> sizes{&h.HeaderSize, &h.GuiSize, &h.FontSize, &h.BitmapSize, &h.AudioSize};
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const std::size_t size = regions[i]->size();
        // A region the reader would refuse is not written at all.
        if (size > std::size_t(std::numeric_limits<std::int32_t>::max()) || size % PageBytes != 0) {
            b.ImageFileOk = 0;
            return;
        }
        *sizes[i] = static_cast<std::int32_t>(size);
    }
    b.ImageFileHeader = h;

    pb.maximum(100);
    pb.events();
    const QByteArray head = EncodeImageFileHeader(h);
    // The views do not copy, so the regions must stay allocated and unchanged until the write
    // returns.
    const auto bytes = [](const auto* region) {
        return QByteArrayView(reinterpret_cast<const char*>(region->data()), qsizetype(region->size()));
    };
    if (!WholeFile::write(ImageFilePath(d), {head, bytes(regions[0]), bytes(regions[1]), bytes(regions[2]),
                                             bytes(regions[3]), bytes(regions[4])})) {
        b.ImageFileOk = 0;
        return;
    }
    pb.value(100);
    pb.events();
    // Reached only after a successful write; on failure the regions stay in memory. Whoever needs
    // the image after this has to read it from the file.
    FreeImageBuffers(d);
}

void ReadImageFile(Designer& d, const QString& path) {
    BuildState& b = d.Build;
    // Set to failed first, so each early return below reports failure without further code.
    b.ImageFileOk = 0;
    if (path.isEmpty()) return;
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return;

    ImageFileHeaderRecord h;
    // The layout test comes before any resize, so the memory requested never exceeds the length of
    // the file.
    if (!DecodeImageFileHeader(f.read(ImageFileHeaderSize), h) || !ImageFileLayoutValid(h, f.size())) return;

    DeviceImage loaded;
    const auto sizes = sizesOf(h);
    const auto regions = regionsOf(loaded);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (i == 4 && sizes[i] == 0) break;
        regions[i]->resize(std::size_t(sizes[i]));
        // A short read leaves here while the data is still in the local image, so b.Image keeps
        // its old content.
        if (sizes[i] > 0 && f.read(reinterpret_cast<char*>(regions[i]->data()), sizes[i]) != sizes[i]) return;
    }
    // Must come before the next line, which replaces the image holding the old audio.
    if (h.AudioSize == 0) loaded.AudioRegion = std::move(b.Image.AudioRegion);
    b.Image = std::move(loaded);
    b.ImageFileHeader = h;
    b.ImageFileOk = 1;
}

void FreeImageBuffers(Designer& d) {
    for (auto* region : regionsOf(d.Build.Image)) release(*region);
}
