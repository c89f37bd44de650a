#include "resources/FontFile.h"

#include "core/ResourceRecordIo.h"
#include "platform/RecordIo.h"
#include "platform/WholeFile.h"

#include <QFile>

#include <algorithm>

namespace FontFile {
namespace {

// Five texts of at most 65535 bytes each and fifteen numbers: no header is longer.
constexpr qint64 MaxFontHeaderSize = 5 * (2 + 65535) + 30;

// The bytes every font file starts with: the length of the magic, then the magic.
QByteArray magicField() {
    RecordWriter w;
    w.string(Magic);
    return w.takeData();
}

} // namespace

QByteArray Encode(const FontRecord& header, std::span<const std::uint8_t> glyphBlock) {
    if (glyphBlock.size() != static_cast<std::size_t>(GlyphBlockSize)) return {};
    RecordWriter w;
    WriteFontRecord(w, header);
    w.bytes(glyphBlock);
    if (!w.ok()) return {};
    return w.takeData();
}

Status Decode(QByteArrayView bytes, FontRecord& header, std::vector<std::uint8_t>& glyphBlock) {
    // A file that is not even the start of a font file is refused as not a font file; one that starts
    // like a font file but ends too early is short.
    const QByteArray magic = magicField();
    const QByteArrayView start = bytes.first(std::min<qsizetype>(bytes.size(), magic.size()));
    if (!QByteArrayView(magic).startsWith(start)) return Status::BadMagic;
    if (bytes.size() < magic.size()) return Status::Short;

    RecordReader in(bytes);
    FontRecord h;
    if (!ReadFontRecord(in, h)) return Status::Short;
    if (h.Magic != Magic) return Status::BadMagic;
    // Line heights and glyph sizes below 0 come from no converter: text would measure negative.
    if (h.Height < 0 || h.MaxWidth < 0 || h.MaxHeight < 0) return Status::BadMagic;
    if (in.remaining() < static_cast<std::size_t>(GlyphBlockSize)) return Status::Short;
    std::vector<std::uint8_t> block(GlyphBlockSize);
    if (!in.bytes(block)) return Status::Short;
    header = std::move(h);
    glyphBlock = std::move(block);
    return Status::Ok;
}

bool Write(const QString& path, const FontRecord& header, std::span<const std::uint8_t> glyphBlock) {
    const QByteArray bytes = Encode(header, glyphBlock);
    if (bytes.isEmpty() || path.isEmpty()) return false;
    return WholeFile::write(path, bytes);
}

Status Read(const QString& path, FontRecord& header, std::vector<std::uint8_t>& glyphBlock) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Status::CannotOpen;
    // Never more than the longest possible header and the glyph block.
    const QByteArray bytes = file.read(MaxFontHeaderSize + GlyphBlockSize);
    if (file.error() != QFileDevice::NoError) return Status::CannotOpen;
    return Decode(bytes, header, glyphBlock);
}

} // namespace FontFile
