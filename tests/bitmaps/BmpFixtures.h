#pragma once
// Fixture makers of the bitmap tests: a project folder with a res folder, BMP files written by QImage,
// by ImageMagick and byte by byte (variants neither tool writes: top-down, OS/2 header, 16-bit BI_RGB,
// 32-bit BI_RGB, RLE4).
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace BmpFixtures {

inline QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    f.write(bytes);
    return path;
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A solid RGB32 picture.
inline QImage solid(int w, int h, QRgb rgb) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(rgb);
    return img;
}

// A picture with a different colour at nearly every pixel, every colour exact in RGB555 and RGB565 (all
// three parts multiples of 8) and at most 256 colours, so palettes and 16-bit files hold it exactly.
inline QImage richPicture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int n = (y * w + x) % 256;
            img.setPixel(x, y,
                         qRgb((n * 8) & 0xF8, ((n / 32) * 32 + (n % 4) * 8) & 0xF8, (255 - n * 3) & 0xF8));
        }
    }
    return img;
}

// What a 16-bit BI_BITFIELDS file holds, each part widened to 8 bits by a plain shift (ImageMagick scales
// the parts down by its own rule, so the expected pixels come from the words it wrote).
inline QImage widened16BitPixels(const QByteArray& file) {
    const auto u16 = [&](int at) {
        return int(std::uint8_t(file[at])) | (int(std::uint8_t(file[at + 1])) << 8);
    };
    const auto u32 = [&](int at) { return std::uint32_t(u16(at)) | (std::uint32_t(u16(at + 2)) << 16); };
    const int offset = int(u32(10));
    const int w = int(u32(18));
    const int h = int(u32(22));
    const std::uint32_t masks[3] = {u32(54), u32(58), u32(62)};
    const int stride = ((w * 16 + 31) / 32) * 4;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t word = std::uint32_t(u16(offset + (h - 1 - y) * stride + 2 * x));
            int parts[3];
            for (int i = 0; i < 3; ++i) {
                int shift = 0, bits = 0;
                while (masks[i] && !((masks[i] >> shift) & 1u)) ++shift;
                while ((masks[i] >> (shift + bits)) & 1u) ++bits;
                parts[i] = int(((word & masks[i]) >> shift) << (8 - bits));
            }
            img.setPixel(x, y, qRgb(parts[0], parts[1], parts[2]));
        }
    }
    return img;
}

// At most 16 colours, for 4-bit files.
inline QImage sixteenColours(int w, int h) {
    static const QRgb table[16] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF,
                                   0xFF00FF, 0xFFFFFF, 0x800000, 0x008000, 0x000080, 0x808000,
                                   0x008080, 0x800080, 0xC0C0C0, 0x404040};
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, 0xFF000000u | table[(x + 3 * y) % 16]);
    return img;
}

inline void put16(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

inline void put32(QByteArray& b, std::int64_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

enum class Layout { BottomUp24, TopDown24, Os2Core24, Rgb555, Rgb32 };

// An uncompressed BMP of an RGB32 picture, byte by byte.
inline QByteArray rawBmp(const QImage& picture, Layout layout) {
    const int w = picture.width(), h = picture.height();
    const int bits = layout == Layout::Rgb555 ? 16 : layout == Layout::Rgb32 ? 32 : 24;
    const int stride = ((w * bits + 31) / 32) * 4;
    const int headerSize = layout == Layout::Os2Core24 ? 12 : 40;
    QByteArray b("BM");
    put32(b, 14 + headerSize + std::int64_t(stride) * h);
    put32(b, 0);
    put32(b, 14 + headerSize);
    put32(b, headerSize);
    if (layout == Layout::Os2Core24) {
        put16(b, w);
        put16(b, h);
        put16(b, 1);
        put16(b, 24);
    } else {
        put32(b, w);
        put32(b, layout == Layout::TopDown24 ? -h : h);
        put16(b, 1);
        put16(b, bits);
        put32(b, 0);
        put32(b, std::int64_t(stride) * h);
        put32(b, 2835);
        put32(b, 2835);
        put32(b, 0);
        put32(b, 0);
    }
    for (int r = 0; r < h; ++r) {
        const int y = layout == Layout::TopDown24 ? r : h - 1 - r;
        QByteArray row;
        for (int x = 0; x < w; ++x) {
            const QRgb p = picture.pixel(x, y);
            if (bits == 16) {
                put16(row, ((qRed(p) >> 3) << 10) | ((qGreen(p) >> 3) << 5) | (qBlue(p) >> 3));
            } else {
                row.append(char(qBlue(p)));
                row.append(char(qGreen(p)));
                row.append(char(qRed(p)));
                if (bits == 32) row.append(char(0x5A)); // the unused byte carries noise
            }
        }
        while (row.size() < stride) row.append('\0');
        b.append(row);
    }
    return b;
}

// An RLE4 BMP of a picture of at most 16 colours: one two-pixel run per pixel pair, rows ended by EOL.
inline QByteArray rle4Bmp(const QImage& picture) {
    const int w = picture.width(), h = picture.height();
    std::vector<QRgb> palette;
    const auto indexOf = [&](QRgb c) {
        for (std::size_t i = 0; i < palette.size(); ++i)
            if (palette[i] == c) return int(i);
        palette.push_back(c);
        return int(palette.size() - 1);
    };
    QByteArray data;
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; x += 2) {
            const int a = indexOf(picture.pixel(x, y) | 0xFF000000u);
            const int n = x + 1 < w ? 2 : 1;
            const int c = n == 2 ? indexOf(picture.pixel(x + 1, y) | 0xFF000000u) : 0;
            data.append(char(n));
            data.append(char((a << 4) | c));
        }
        data.append('\0');
        data.append('\0');
    }
    data.append('\0');
    data.append('\1');
    const int offset = 14 + 40 + 16 * 4;
    QByteArray b("BM");
    put32(b, offset + data.size());
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, w);
    put32(b, h);
    put16(b, 1);
    put16(b, 4);
    put32(b, 2); // BI_RLE4
    put32(b, data.size());
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 16);
    put32(b, 0);
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < int(palette.size()) ? palette[std::size_t(i)] : 0;
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        b.append('\0');
    }
    b.append(data);
    return b;
}

// ImageMagick's convert on `input`, writing `output`; the arguments go between the two names.
inline bool convert(const QString& input, const QStringList& args, const QString& output, QString* error) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/convert"), QStringList{input} + args + QStringList{output});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error) *error = QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
        return false;
    }
    return true;
}

// A BMP header with a BITMAPINFOHEADER declaring the given size, bits and compression, followed by
// `data` (a two-colour palette first for 8 bits and fewer).
inline QByteArray declaringBmp(std::int64_t width, std::int64_t height, int bits, int compression,
                               const QByteArray& data) {
    const int paletteBytes = bits <= 8 ? 8 : 0;
    QByteArray b("BM");
    put32(b, 14 + 40 + paletteBytes + data.size());
    put32(b, 0);
    put32(b, 14 + 40 + paletteBytes);
    put32(b, 40);
    put32(b, width);
    put32(b, height);
    put16(b, 1);
    put16(b, bits);
    put32(b, compression);
    put32(b, data.size());
    put32(b, 2835);
    put32(b, 2835);
    put32(b, bits <= 8 ? 2 : 0);
    put32(b, 0);
    if (paletteBytes) {
        put32(b, 0x000000);
        put32(b, 0xFFFFFF);
    }
    return b + data;
}

// A 32-bit BI_BITFIELDS BMP (masks after a 40-byte header) of an RGB32 picture, each part scaled to its
// mask's width.
inline QByteArray bitfields32Bmp(const QImage& picture, std::uint32_t red, std::uint32_t green,
                                 std::uint32_t blue) {
    const int w = picture.width(), h = picture.height();
    const auto place = [](int part, std::uint32_t mask) {
        int shift = 0, bits = 0;
        while (mask && !((mask >> shift) & 1u)) ++shift;
        while ((mask >> (shift + bits)) & 1u) ++bits;
        const std::uint32_t scaled =
            bits >= 8 ? std::uint32_t(part) << (bits - 8) : std::uint32_t(part) >> (8 - bits);
        return (scaled << shift) & mask;
    };
    QByteArray b("BM");
    put32(b, 14 + 40 + 12 + std::int64_t(w) * h * 4);
    put32(b, 0);
    put32(b, 14 + 40 + 12);
    put32(b, 40);
    put32(b, w);
    put32(b, h);
    put16(b, 1);
    put16(b, 32);
    put32(b, 3); // BI_BITFIELDS
    put32(b, std::int64_t(w) * h * 4);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    put32(b, red);
    put32(b, green);
    put32(b, blue);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = picture.pixel(x, y);
            put32(b, place(qRed(p), red) | place(qGreen(p), green) | place(qBlue(p), blue));
        }
    return b;
}

// Sizes whose pixel byte count does not fit 64 bits: 0x7FFFFFFF x 0x7FFFFFFF at 32 bits wraps to a
// negative count, so an unchecked "offset + count <= size" passes.
inline QByteArray overflowingBmp() {
    return declaringBmp(0x7FFFFFFF, 0x7FFFFFFF, 32, 0, QByteArray(64, '\0'));
}

// About 1 KB of run-length data that is complete (one run, then end of bitmap) and declares a picture
// of 5600 x 5600: decoded it takes 125 MB.
inline QByteArray hugeRle8Bmp() {
    QByteArray data;
    for (int i = 0; i < 480; ++i) data.append("\xff\x01", 2); // runs of 255 pixels of colour 1
    data.append("\x00\x01", 2);                               // end of bitmap
    return declaringBmp(5600, 5600, 8, 1, data);
}

} // namespace BmpFixtures
