#pragma once
// The font file "*.pxf": the FontRecord header (packed), then the 224 character records of 256 bytes
// stored byte position by byte position: byte j of the record of code k at G + 224 j + (k - 32).
#include "core/ResourceRecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace FontFile {

inline constexpr std::string_view Magic = "Velmor Technology Pexta";
inline constexpr std::string_view Version = "V1.00";
inline constexpr const char* Filter = "Pexta Font(*.pxf)|*.pxf";
inline constexpr int FirstChar = 32;
inline constexpr int LastChar = 255;
inline constexpr int CharCount = 224;
inline constexpr int RecordSize = 256;
inline constexpr int GlyphBlockSize = CharCount * RecordSize; // 57344

// Position of byte j of character index c (code - 32) in a glyph block held in file order.
constexpr int BlockIndex(int charIndex, int byte) {
    return charIndex + CharCount * byte;
}

enum class Status {
    Ok,
    BadMagic,   // not a font file (also one whose header gives a size below 0)
    Short,      // a font file that ends inside its header or glyph block
    CannotOpen, // the file could not be opened or read
};

// The whole file: header, then the glyph block (57344 bytes in file order). Empty when the header
// cannot be written (a text longer than 65535 bytes) or the block has the wrong size.
QByteArray Encode(const FontRecord& header, std::span<const std::uint8_t> glyphBlock);

// Reads a file's bytes. Only on Ok are header and block (resized to 57344) written; bytes after the
// glyph block are ignored.
Status Decode(QByteArrayView bytes, FontRecord& header, std::vector<std::uint8_t>& glyphBlock);

// Writes the whole file atomically: a failed write leaves any old file as it was. False on failure.
bool Write(const QString& path, const FontRecord& header, std::span<const std::uint8_t> glyphBlock);

// Reads and decodes the file at path, as Decode.
Status Read(const QString& path, FontRecord& header, std::vector<std::uint8_t>& glyphBlock);

} // namespace FontFile
