/*
 * Builds a complete font in memory as a byte string, writing each number high byte first through
 * small append helpers. The outlines are encoded first, because the offsets, metrics and maxima in
 * the other tables are gathered in that same pass. The position of a glyph in one list is its
 * glyph number everywhere, so outline offsets, advances and character mapping must all follow that
 * order. The finished tables are then joined behind a directory that records the checksum, offset
 * and length of each. Nothing is kept between calls.
 */
#pragma once
// A TrueType font made in code for the font tests: a family that holds only a few characters, each
// glyph a set of filled rectangles, and its own missing-glyph mark (.notdef, glyph 0). Installed with
// QFontDatabase::addApplicationFontFromData, it shows what the converter and the character map draw
// for characters the chosen font lacks. Units: 1000 per em, ascender 800, descender 200.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace TinyTrueType {

// A glyph without boxes is valid: it draws nothing but still moves the pen by its advance, as a
// space does.
struct Glyph {
    int advance = 600;
    std::vector<QRect> boxes; // font units, y up from the baseline; left, bottom, width, height
};

namespace detail {

inline void u8(QByteArray& out, unsigned v) {
    out.append(char(v & 0xFF));
}
// Bits above the low 16 are dropped, so a negative number goes out in two's complement: -200
// becomes FF 38.
inline void u16(QByteArray& out, unsigned v) {
    u8(out, v >> 8);
    u8(out, v);
}
inline void u32(QByteArray& out, std::uint32_t v) {
    u16(out, v >> 16);
    u16(out, v & 0xFFFF);
}
inline void pad4(QByteArray& out) {
    while (out.size() % 4) out.append('\0');
}
// Takes its data by value, so the zero padding needed to read whole 32-bit words stays in this
// copy and the caller still records the unpadded length. The sum wraps modulo 2^32, as the format
// expects.
inline std::uint32_t checksum(QByteArray data) {
    pad4(data);
    std::uint32_t sum = 0;
    for (qsizetype i = 0; i < data.size(); i += 4)
        sum += std::uint32_t(std::uint8_t(data[i])) << 24 | std::uint32_t(std::uint8_t(data[i + 1])) << 16 |
               std::uint32_t(std::uint8_t(data[i + 2])) << 8 | std::uint32_t(std::uint8_t(data[i + 3]));
    return sum;
}

// One simple glyph: each box a closed contour of four on-curve points, clockwise.
inline QByteArray glyf(const Glyph& g) {
    QByteArray out;
    // No bytes at all, not even a header: two equal neighbouring offsets in loca mark a glyph
    // without an outline.
    if (g.boxes.empty()) return out;
    int xMin = 32767, yMin = 32767, xMax = -32768, yMax = -32768;
    for (const QRect& b : g.boxes) {
        xMin = std::min(xMin, b.left());
        yMin = std::min(yMin, b.top());
        // left + width is the true edge; QRect::right() would give one unit less.
        xMax = std::max(xMax, b.left() + b.width());
        yMax = std::max(yMax, b.top() + b.height());
    }
    u16(out, unsigned(g.boxes.size()));
    for (int v : {xMin, yMin, xMax, yMax}) u16(out, unsigned(v) & 0xFFFF);
    // Index of the last point of each contour: 3 for the first box, 7 for the second.
    for (std::size_t i = 0; i < g.boxes.size(); ++i) u16(out, unsigned(4 * i + 3));
    u16(out, 0); // no instructions
    std::vector<std::pair<int, int>> points;
    for (const QRect& b : g.boxes) {
        // y grows upwards here, so QRect's top() is the lower edge of the box.
        const int l = b.left(), r = b.left() + b.width(), bottom = b.top(), top = b.top() + b.height();
        points.insert(points.end(), {{l, bottom}, {l, top}, {r, top}, {r, bottom}});
    }
    for (std::size_t i = 0; i < points.size(); ++i) u8(out, 0x01); // on curve, 16-bit deltas
    // Coordinates are stored as differences from the previous point, running on across contours:
    // all x first, then all y from 0 again. A box from x 100 to 300 gives 100, 0, 200, 0.
    int last = 0;
    for (const auto& p : points) {
        u16(out, unsigned(p.first - last) & 0xFFFF);
        last = p.first;
    }
    last = 0;
    for (const auto& p : points) {
        u16(out, unsigned(p.second - last) & 0xFFFF);
        last = p.second;
    }
    // Short loca entries hold half the offset, so every glyph must start at an even one.
    if (out.size() % 2) out.append('\0');
    return out;
}

// Records must stay in ascending order of id. Text offsets count from the start of the string
// storage, which follows the 6-byte header and five 12-byte records, at 66.
inline QByteArray nameTable(const QString& family) {
    const std::pair<int, QString> names[] = {{1, family},
                                             {2, QStringLiteral("Regular")},
                                             {3, family + QStringLiteral(" Regular")},
                                             {4, family},
                                             {6, QString(family).remove(QLatin1Char(' '))}};
    QByteArray strings;
    QByteArray out;
    const int count = int(std::size(names));
    u16(out, 0);
    u16(out, unsigned(count));
    u16(out, unsigned(6 + 12 * count));
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        for (QChar c : text) u16(utf16, c.unicode());
        u16(out, 3);      // Windows
        u16(out, 1);      // Unicode BMP
        u16(out, 0x0409); // English
        u16(out, unsigned(id));
        u16(out, unsigned(utf16.size()));
        u16(out, unsigned(strings.size()));
        strings += utf16;
    }
    return out + strings;
}

} // namespace detail

// The font file: glyph 0 is `notdef`, then one glyph per mapped character (codes below 0xFFFF).
inline QByteArray make(const QString& family, const Glyph& notdef, const std::map<char16_t, Glyph>& glyphs) {
    using namespace detail;
    std::vector<Glyph> all{notdef};
    // The map iterates in ascending code order, which the cmap segments need, and glyph numbers
    // rise from 1 in step with it.
    std::vector<std::pair<char16_t, unsigned>> mapped;
    for (const auto& [code, g] : glyphs) {
        mapped.emplace_back(code, unsigned(all.size()));
        all.push_back(g);
    }
    const unsigned count = unsigned(all.size());

    QByteArray glyfTable, loca, hmtx;
    int xMax = 0, advanceMax = 0, points = 0, contours = 0;
    for (const Glyph& g : all) {
        u16(loca, unsigned(glyfTable.size() / 2));
        glyfTable += glyf(g);
        u16(hmtx, unsigned(g.advance));
        u16(hmtx, g.boxes.empty() ? 0 : unsigned(g.boxes.front().left()));
        advanceMax = std::max(advanceMax, g.advance);
        for (const QRect& b : g.boxes) xMax = std::max(xMax, b.left() + b.width());
        points = std::max(points, int(4 * g.boxes.size()));
        contours = std::max(contours, int(g.boxes.size()));
    }
    // One entry more than there are glyphs, so that the last glyph's length can be found too.
    u16(loca, unsigned(glyfTable.size() / 2));

    QByteArray head;
    u32(head, 0x00010000);
    u32(head, 0x00010000);
    u32(head, 0); // checksum adjustment
    u32(head, 0x5F0F3CF5);
    u16(head, 0x000B);
    u16(head, 1000);
    for (int i = 0; i < 4; ++i) u32(head, 0); // created, modified
    for (int v : {0, -200, xMax, 800}) u16(head, unsigned(v) & 0xFFFF);
    u16(head, 0); // mac style
    u16(head, 8); // smallest readable size
    u16(head, 2); // direction hint
    u16(head, 0); // short loca
    u16(head, 0); // glyph data format

    QByteArray hhea;
    u32(hhea, 0x00010000);
    u16(hhea, 800);
    u16(hhea, unsigned(-200) & 0xFFFF);
    u16(hhea, 0);
    u16(hhea, unsigned(advanceMax));
    u16(hhea, 0);
    u16(hhea, 0);
    u16(hhea, unsigned(xMax));
    u16(hhea, 1);
    u16(hhea, 0);
    u16(hhea, 0);
    for (int i = 0; i < 5; ++i) u16(hhea, 0);
    // Equal to the glyph count, so each glyph has its own advance in hmtx.
    u16(hhea, count);

    QByteArray maxp;
    u32(maxp, 0x00010000);
    u16(maxp, count);
    u16(maxp, unsigned(points));
    u16(maxp, unsigned(contours));
    u16(maxp, 0);
    u16(maxp, 0);
    u16(maxp, 2);
    for (int i = 0; i < 8; ++i) u16(maxp, 0);

    // cmap: one Windows Unicode subtable of format 4, a segment per character and the final one.
    QByteArray sub;
    const unsigned segments = unsigned(mapped.size()) + 1;
    // Search hints: twice the largest power of two not above the segment count, its exponent, and
    // the remainder. Three segments give 4, 1 and 2.
    unsigned searchRange = 2, selector = 0;
    while (searchRange * 2 <= 2 * segments) {
        searchRange *= 2;
        ++selector;
    }
    u16(sub, 4);
    // Length in bytes: 16 fixed ones plus four 2-byte arrays with an entry per segment.
    u16(sub, 16 + 8 * segments);
    u16(sub, 0);
    u16(sub, 2 * segments);
    u16(sub, searchRange);
    u16(sub, selector);
    u16(sub, 2 * segments - searchRange);
    for (const auto& [code, glyph] : mapped) u16(sub, code);
    u16(sub, 0xFFFF);
    u16(sub, 0);
    for (const auto& [code, glyph] : mapped) u16(sub, code);
    u16(sub, 0xFFFF);
    // Added to the code modulo 65536, the delta gives the glyph: for code 65 and glyph 1 it is
    // 0xFFC0. The closing segment's delta of 1 takes 0xFFFF to glyph 0.
    for (const auto& [code, glyph] : mapped) u16(sub, (glyph - code) & 0xFFFF);
    u16(sub, 1);
    // A zero range offset means that the delta alone decides the glyph.
    for (unsigned i = 0; i < segments; ++i) u16(sub, 0);
    QByteArray cmap;
    u16(cmap, 0);
    u16(cmap, 1);
    u16(cmap, 3);
    u16(cmap, 1);
    // The subtable starts after the 4-byte header and one 8-byte record.
    u32(cmap, 12);
    cmap += sub;

    QByteArray post;
    // This format of the table carries no glyph names.
    u32(post, 0x00030000);
    u32(post, 0);
    u16(post, unsigned(-100) & 0xFFFF);
    u16(post, 50);
    for (int i = 0; i < 5; ++i) u32(post, 0);

    QByteArray os2;
    u16(os2, 4);
    u16(os2, 500);
    u16(os2, 400);
    u16(os2, 5);
    u16(os2, 0);
    for (int i = 0; i < 10; ++i) u16(os2, 100);
    u16(os2, 0);
    for (int i = 0; i < 10; ++i) u8(os2, 0);
    u32(os2, 1); // Basic Latin
    u32(os2, 0);
    u32(os2, 0);
    u32(os2, 0);
    os2.append("TINY", 4);
    u16(os2, 0x40); // regular
    u16(os2, mapped.empty() ? 0 : mapped.front().first);
    u16(os2, mapped.empty() ? 0 : mapped.back().first);
    u16(os2, 800);
    u16(os2, unsigned(-200) & 0xFFFF);
    u16(os2, 0);
    u16(os2, 800);
    // Unlike the signed descenders above, this one is a positive distance below the baseline.
    u16(os2, 200);
    u32(os2, 1); // Latin 1
    u32(os2, 0);
    u16(os2, 500);
    u16(os2, 700);
    u16(os2, 0);
    u16(os2, 32);
    u16(os2, 0);

    // The directory must be sorted by tag in byte order, so capitals come before small letters.
    const std::vector<std::pair<const char*, QByteArray>> tables = {
        {"OS/2", os2},  {"cmap", cmap}, {"glyf", glyfTable},
        {"head", head}, {"hhea", hhea}, {"hmtx", hmtx},
        {"loca", loca}, {"maxp", maxp}, {"name", nameTable(family)},
        {"post", post}};
    QByteArray file;
    const unsigned n = unsigned(tables.size());
    // The same kind of search hints, in 16-byte directory entries: ten tables give 128, 3 and 32.
    unsigned range = 1, log2 = 0;
    while (range * 2 <= n) {
        range *= 2;
        ++log2;
    }
    u32(file, 0x00010000);
    u16(file, n);
    u16(file, 16 * range);
    u16(file, log2);
    u16(file, 16 * n - 16 * range);
    // Table data begins after the 12-byte header and the directory, at 172 for ten tables. That is
    // a multiple of 4, so padding the body alone keeps every table aligned.
    std::uint32_t offset = 12 + 16 * n;
    QByteArray body;
    for (const auto& [tag, data] : tables) {
        file.append(tag, 4);
        u32(file, checksum(data));
        // Must be taken before the data is appended, while the body's size is still this table's
        // start.
        u32(file, offset + std::uint32_t(body.size()));
        u32(file, std::uint32_t(data.size()));
        body += data;
        pad4(body);
    }
    return file + body;
}

} // namespace TinyTrueType
