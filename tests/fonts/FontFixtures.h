#pragma once
// Synthetic font files for the font tests: glyphs drawn as text rows, packed into character records
// the way the converter packs them (every strip of the sampling width, background right of the glyph).
#include "core/ResourceRecords.h"
#include "resources/FontFile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

struct SyntheticFont {
    FontRecord header;
    std::vector<std::uint8_t> block = std::vector<std::uint8_t>(FontFile::GlyphBlockSize, 0);

    explicit SyntheticFont(int fontID = 0, int colorDepth = 0, int height = 4,
                           std::string title = "Test.pxf") {
        header.Magic = FontFile::Magic;
        header.Version = FontFile::Version;
        header.FullPath = "C:\\Fonts\\" + title;
        header.FileTitle = std::move(title);
        header.FaceName = "Arial";
        header.Size = 16;
        header.FontID = static_cast<std::int16_t>(fontID);
        header.ColorDepth = static_cast<std::int16_t>(colorDepth);
        header.FirstChar = 32;
        header.LastChar = 255;
        header.Height = static_cast<std::int16_t>(height);
        header.Reserved = 1;
        header.MaxWidth = colorDepth == 0 ? 40 : 24;
        header.MaxHeight = colorDepth == 0 ? 50 : 40;
    }

    std::uint8_t& at(int code, int byte) { return block[FontFile::BlockIndex(code - 32, byte)]; }

    // A glyph from rows of characters: '#' ink, 'd' dark shade, 'l' light shade, '.' background.
    // Its width is the length of the rows unless given; its height that of the font.
    void setGlyph(int code, const QStringList& rows, int width = -1, bool present = true) {
        const int h = header.Height;
        const bool twoBits = header.ColorDepth == 1;
        const int strips = twoBits ? 6 : 5;
        at(code, 0) = present ? 1 : 0;
        at(code, 1) = static_cast<std::uint8_t>(code);
        at(code, 2) = static_cast<std::uint8_t>(width >= 0 ? width : (rows.isEmpty() ? 0 : rows[0].size()));
        at(code, 3) = static_cast<std::uint8_t>(h);
        at(code, 4) = 0;
        for (int j = 5; j < 256; ++j) at(code, j) = 0;
        for (int s = 0; s < strips; ++s)
            for (int r = 0; r < h; ++r) {
                int byte = 0;
                const int perByte = twoBits ? 4 : 8;
                for (int k = 0; k < perByte; ++k) {
                    const int column = s * perByte + k;
                    const QChar c = r < rows.size() && column < rows[r].size() ? rows[r][column] : QChar('.');
                    int value = twoBits ? 3 : 1;
                    if (c == '#')
                        value = 0;
                    else if (c == 'd')
                        value = 1;
                    else if (c == 'l')
                        value = 2;
                    byte |= twoBits ? value << (2 * (3 - k)) : value << (7 - k);
                }
                if (5 + s * h + r < 256) at(code, 5 + s * h + r) = static_cast<std::uint8_t>(byte);
            }
    }

    QByteArray bytes() const { return FontFile::Encode(header, block); }

    // Writes the file into a folder under the given name (the stored title unless given).
    QString writeTo(const QString& folder, const QString& name = {}) const {
        QDir().mkpath(folder);
        const QString path =
            folder + QLatin1Char('/') + (name.isEmpty() ? QString::fromStdString(header.FileTitle) : name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(bytes());
        return path;
    }
};
