/*
 * Keeps the project's fonts in the Designer: a record per slot in FontTable, and the glyph bytes
 * of all slots interleaved in one array, FontGlyphData. Loading reads and checks a file, then
 * fills the slot its FontID names; removing a font only clears its title, so its glyphs stay until
 * they are zeroed or overwritten. Measuring and drawing read widths and pixels straight from that
 * array. Drawing also shares state in d.Fonts: the pen position, and for depth 1 the three ink
 * shades, which must be computed before a glyph is painted.
 */
#include "resources/FontTable.h"

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "resources/FontFile.h"
#include "resources/FontState.h"
#include "resources/ResFolderFiles.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int LineFeed = 10;

bool validFontSlot(int slot) {
    return slot >= 0 && slot < MaxFonts;
}

// The record bytes of one character of a slot: byte j lies 1792 j further on.
class GlyphRecord {
public:
    // Checks nothing, so slot and charIndex must already be in range. Slot 2 with character index
    // 33 (code 65) starts at 2 + 8 * 33 = 266, and its width, byte 2, lies at 266 + 3584 = 3850.
    GlyphRecord(const Designer& d, int slot, int charIndex)
        : base_(d.FontGlyphData.data() + FontGlyphIndex(slot, charIndex, 0)) {}
    std::uint8_t operator[](int byte) const { return base_[1792 * byte]; }
    bool present() const { return (*this)[0] == 1; }
    int width() const { return (*this)[2]; }
    int height() const { return (*this)[3]; }

private:
    // Borrowed from the Designer's glyph data, so a GlyphRecord must not outlive that data.
    const std::uint8_t* base_;
};

// Reorders a file's block into the interleaved layout of FontGlyphData. The slot must be valid and
// the block complete, as neither is checked here.
void storeGlyphs(Designer& d, int slot, const std::vector<std::uint8_t>& block) {
    for (int j = 0; j < FontFile::RecordSize; ++j)
        for (int c = 0; c < FontFile::CharCount; ++c)
            d.FontGlyphData[FontGlyphIndex(slot, c, j)] = block[FontFile::BlockIndex(c, j)];
}

// A slot's bytes are every eighth byte of the glyph data, from the slot's own number on (see
// FontGlyphIndex).
void clearGlyphs(Designer& d, int slot) {
    auto& data = d.FontGlyphData;
    // For slot 3 this visits 3, 11, 19 and so on, leaving the bytes of the other seven slots
    // alone.
    for (std::size_t i = static_cast<std::size_t>(slot); i < data.size(); i += MaxFonts) data[i] = 0;
}

std::int16_t resultOf(FontFile::Status status) {
    switch (status) {
    case FontFile::Status::Ok:
        return FontResult::Ok;
    case FontFile::Status::BadMagic:
        return FontResult::BadMagic;
    case FontFile::Status::Short:
    case FontFile::Status::CannotOpen:
        break;
    }
    return FontResult::CannotRead;
}

// The mask keeps the 24 colour bits, so nothing above blue reaches the surface.
Surface::Color toColor(float colour) {
    return static_cast<Surface::Color>(RoundColor(colour)) & 0xFFFFFFu;
}

} // namespace

std::uint8_t FontGlyphByte(const Designer& d, int slot, int code, int byte) {
    if (!validFontSlot(slot) || code < FontFile::FirstChar || code > FontFile::LastChar || byte < 0 ||
        byte >= FontFile::RecordSize)
        return 0;
    return d.FontGlyphData[FontGlyphIndex(slot, code - FontFile::FirstChar, byte)];
}

int LoadProjectFontFile(Designer& d, const QString& name) {
    // A reference into the shared state, so every early return below leaves its reason there for
    // the caller.
    std::int16_t& result = d.Fonts.FontResultCode;
    result = FontResult::Ok;
    d.Fonts.LoadedFileTitle.clear();
    const auto path = Paths::findResFile(d.ProjectFolder, name);
    if (!path) {
        result = FontResult::NoFile;
        return -1;
    }
    FontRecord header;
    std::vector<std::uint8_t> block;
    result = resultOf(FontFile::Read(*path, header, block));
    if (result != FontResult::Ok) return -1;
    // Set before the remaining checks, so the stored title can still be read after a refusal such
    // as NameMismatch.
    d.Fonts.LoadedFileTitle = header.FileTitle;
    if (!StoredNameFindsFile(d.ProjectFolder, header.FileTitle, name)) {
        result = FontResult::NameMismatch;
        return -1;
    }
    // Must come before the FontID is used as an index into FontTable.
    if (!validFontSlot(header.FontID)) {
        result = FontResult::BadFontID;
        return -1;
    }
    if (d.FontTable[header.FontID].used()) {
        result = FontResult::SlotTaken;
        return -1;
    }
    // A file without a stored title would occupy its slot unseen: it takes the name it was loaded by.
    if (header.FileTitle.empty()) {
        const auto title = Ansi::fromUnicode(name);
        if (!title || title->empty()) {
            result = FontResult::BadMagic;
            return -1;
        }
        header.FileTitle = *title;
    }
    // Taken out first, because header is moved into the table on the next line.
    const int slot = header.FontID;
    d.FontTable[slot] = std::move(header);
    storeGlyphs(d, slot, block);
    // Emitted only once record and glyphs are both in place, since directly connected slots run at
    // once and may read them.
    emit d.events.resourcesChanged();
    return slot;
}

void ReloadProjectFontGlyphs(Designer& d, int slot, bool keepGlyphsOnFailure) {
    std::int16_t& result = d.Fonts.FontResultCode;
    result = FontResult::Ok;
    if (!validFontSlot(slot)) {
        result = FontResult::BadFontID;
        return;
    }
    // The file is looked up by this record's title; the header read below serves only to compare
    // the FontID.
    const FontRecord& record = d.FontTable[slot];
    FontRecord header;
    std::vector<std::uint8_t> block;
    const auto path = Paths::findResFile(d.ProjectFolder, Ansi::toUnicode(record.FileTitle));
    if (!path)
        result = FontResult::NoFile;
    else
        result = resultOf(FontFile::Read(*path, header, block));
    // The glyphs go to the slot being reloaded, so its FontID must be the slot's own as well.
    if (result == FontResult::Ok && (header.FontID != record.FontID || header.FontID != slot))
        result = FontResult::BadFontID;

    // The table is untouched until the read and the ID check are done, so a failed reload can
    // still keep the old glyphs. No resourcesChanged is emitted in either case.
    if (result == FontResult::Ok)
        storeGlyphs(d, slot, block);
    else if (!keepGlyphsOnFailure)
        clearGlyphs(d, slot);
}

std::int32_t CountProjectFontPages(const Designer& d) {
    return FontFile::CharCount * CountProjectFonts(d);
}

int CountProjectFonts(const Designer& d) {
    return static_cast<int>(
        std::count_if(d.FontTable.begin(), d.FontTable.end(), [](auto& f) { return f.used(); }));
}

int RemoveProjectFont(Designer& d, std::string_view name) {
    const int slot = FindProjectFont(d, name);
    if (slot < 0) return -1;
    d.FontTable[slot].FileTitle.clear();
    emit d.events.resourcesChanged();
    return 0;
}

void ClearProjectFonts(Designer& d) {
    bool changed = false;
    for (auto& f : d.FontTable) {
        // The slot's state has to be read before its title is cleared, or no change would ever be
        // noticed.
        changed = changed || f.used();
        f.FileTitle.clear();
    }
    if (changed) emit d.events.resourcesChanged();
}

void ForgetFreeFontGlyphs(Designer& d) {
    for (int slot = 0; slot < MaxFonts; ++slot)
        if (!d.FontTable[static_cast<std::size_t>(slot)].used()) clearGlyphs(d, slot);
}

bool IsProjectFontUsed(const Designer& d, std::string_view name) {
    const int slot = FindProjectFont(d, name);
    return slot >= 0 && d.FontTable[slot].Placed > 0;
}

int FindProjectFont(const Designer& d, std::string_view name) {
    // Free slots have an empty title, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int slot = 0; slot < MaxFonts; ++slot)
        if (d.FontTable[slot].FileTitle == name) return slot;
    return -1;
}

// Adds the glyph widths and a one-pixel gap between neighbours: widths 5, 6 and 5 give 16 + 2 =
// 18. A character without a glyph adds no width but still counts for the gaps.
int MeasureFontLineWidth(const Designer& d, int slot, std::string_view text) {
    if (text.empty() || !validFontSlot(slot)) return 0;
    int sum = 0;
    int walked = 0;
    for (const char ch : text) {
        // Where char is signed, codes from 128 up would turn negative without this cast and be
        // taken for control characters.
        const int code = static_cast<unsigned char>(ch);
        if (code < FontFile::FirstChar) break;
        const GlyphRecord g(d, slot, code - FontFile::FirstChar);
        if (g.present()) sum += g.width();
        ++walked;
    }
    return walked == 0 ? 0 : sum + walked - 1;
}

int MeasureFontTextWidth(const Designer& d, int slot, std::string_view text) {
    if (text.empty()) return 0;
    if (text.find(static_cast<char>(LineFeed)) == std::string_view::npos)
        return MeasureFontLineWidth(d, slot, text);
    if (!validFontSlot(slot)) return 0;
    int widest = 0;
    int sum = 0;
    int count = 0;
    auto endLine = [&] {
        if (count > 0) widest = std::max(widest, sum + count - 1);
        sum = 0;
        count = 0;
    };
    for (const char ch : text) {
        const int code = static_cast<unsigned char>(ch);
        if (code == LineFeed) {
            endLine();
        } else if (code >= FontFile::FirstChar) {
            const GlyphRecord g(d, slot, code - FontFile::FirstChar);
            if (g.present()) sum += g.width();
            ++count;
        }
    }
    // The last line has no line feed to close it. With widths 5 and 6 on the first line and 7 on
    // the second, the result is max(12, 7) = 12.
    endLine();
    return widest;
}

int MeasureFontTextHeight(const Designer& d, int slot, std::string_view text) {
    if (text.empty() || !validFontSlot(slot)) return 0;
    return d.FontTable[slot].Height * MeasureFontLineCount(text);
}

// A trailing line feed opens one more, empty line: "A" followed by a line feed counts as 2.
int MeasureFontLineCount(std::string_view text) {
    if (text.empty()) return 0;
    return static_cast<int>(std::count(text.begin(), text.end(), static_cast<char>(LineFeed))) + 1;
}

void DrawFontText(Designer& d, Surface& box, int slot, std::string_view text, int x, int y, int clipX,
                  int clipY, float ink) {
    if (text.empty() || !validFontSlot(slot)) return;
    FontState& st = d.Fonts;
    st.TextPenX = x;
    st.TextPenY = y;
    const int depth = d.FontTable[slot].ColorDepth;
    const int lineHeight = d.FontTable[slot].Height;
    if (depth != 0 && depth != 1) return;
    // Done once, before the first glyph is painted, so the probe sees the background and not the
    // text's own pixels. The whole text is blended against this one colour.
    if (depth == 1) ComputeGlyphShades(d, ink, ProbeBackgroundColor(d, box, x, y, lineHeight));

    for (const char ch : text) {
        const int code = static_cast<unsigned char>(ch);
        if (code >= FontFile::FirstChar) {
            if (depth == 0)
                DrawGlyph1Bpp(d, box, slot, code, clipX, clipY, ink);
            else
                DrawGlyph2Bpp(d, box, slot, code, clipX, clipY);
            // The glyph functions paint at the shared pen, so it moves only after the glyph is
            // drawn. The extra 1 is the gap that the width measuring counts too.
            st.TextPenX += GlyphRecord(d, slot, code - FontFile::FirstChar).width() + 1;
        } else if (code == LineFeed) {
            // Back to the left edge of the text, one line down. Other control characters neither
            // draw nor move the pen.
            st.TextPenX = x;
            st.TextPenY += lineHeight;
        }
    }
}

namespace {

// Calls paint(x, y, value) for every pixel of a glyph that is not background and lies within the clip
// limits. A glyph never reads past its 256-byte record, whatever width and height it claims: columns
// whose bytes would lie beyond it are left out.
template <int BitsPerPixel, typename Paint>
void forEachGlyphPixel(const Designer& d, int slot, int code, int clipX, int clipY, Paint paint) {
    constexpr int perByte = 8 / BitsPerPixel;
    // All bits set means background: 1 at one bit per pixel, 3 at two.
    constexpr int background = (1 << BitsPerPixel) - 1;
    const int charIndex = code - FontFile::FirstChar;
    if (!validFontSlot(slot) || charIndex < 0 || charIndex >= FontFile::CharCount) return;
    const GlyphRecord g(d, slot, charIndex);
    const int w = g.width();
    const int h = g.height();
    const int penX = d.Fonts.TextPenX;
    const int penY = d.Fonts.TextPenY;
    // The clip limits are inclusive: a pen at 10 and a clip at 12 leave 3 rows. A pen beyond the
    // limit gives 0 or less, and the loops do not run.
    const int rows = std::min(h, clipY - penY + 1);
    const int columns = std::min(w, clipX - penX + 1);
    // Each strip byte is read once: the glyph bytes lie far apart in FontGlyphData.
    for (int first = 0; first < columns; first += perByte) {
        // Pixels start at byte 5 in vertical strips one byte wide and h bytes tall. At 1 bit and
        // height 16, column 8 begins at 5 + 16 = 21. The unclipped h is needed here, as clipped
        // rows are still stored.
        const int stripStart = 5 + (first / perByte) * h;
        // Stops at the record's end: a strip starting at byte 205 has at most 51 rows, and one
        // starting past 256 has none.
        const int lastRow = std::min(rows, FontFile::RecordSize - stripStart);
        const int inStrip = std::min(perByte, columns - first);
        for (int row = 0; row < lastRow; ++row) {
            const int byte = g[stripStart + row];
            if (byte == 0xFF) continue; // all background
            for (int k = 0; k < inStrip; ++k) {
                // The leftmost pixel sits in the highest bits: at two bits, 0x1B gives 0, 1, 2, 3,
                // the last being background.
                const int value = (byte >> (8 - BitsPerPixel * (k + 1))) & background;
                if (value != background) paint(penX + first + k, penY + row, value);
            }
        }
    }
}

} // namespace

void DrawGlyph1Bpp(Designer& d, Surface& box, int slot, int code, int clipX, int clipY, float ink) {
    const Surface::Color color = toColor(ink);
    forEachGlyphPixel<1>(d, slot, code, clipX, clipY, [&](int x, int y, int) { box.pset(x, y, color); });
}

void DrawGlyph2Bpp(Designer& d, Surface& box, int slot, int code, int clipX, int clipY) {
    // Indexed by pixel value. Three entries suffice, because value 3 is background and never
    // reaches the lambda. ComputeGlyphShades must have set these colours.
    const Surface::Color colors[3] = {toColor(d.Fonts.GlyphInkColor), toColor(d.Fonts.GlyphShade1),
                                      toColor(d.Fonts.GlyphShade2)};
    forEachGlyphPixel<2>(d, slot, code, clipX, clipY,
                         [&](int x, int y, int v) { box.pset(x, y, colors[v]); });
}

float ProbeBackgroundColor(const Designer& d, const Surface& box, int x, int y, int height) {
    int px = x + height / 2;
    int py = y + height;
    if (px >= d.LcdWidth) px = d.LcdWidth - 1;
    if (py >= d.LcdHeight) py = d.LcdHeight - 1;
    const Surface::Color c = box.point(px, py);
    return static_cast<float>(c == Surface::PointOutside ? 0xFFFFFFu : c);
}

void ComputeGlyphShades(Designer& d, float ink, float background) {
    FontState& st = d.Fonts;
    st.GlyphInkColor = ink;
    const int inkC[3] = {static_cast<int>(RedOfColor(ink)), static_cast<int>(GreenOfColor(ink)),
                         static_cast<int>(BlueOfColor(ink))};
    const int backC[3] = {static_cast<int>(RedOfColor(background)),
                          static_cast<int>(GreenOfColor(background)),
                          static_cast<int>(BlueOfColor(background))};
    int dark = 0;
    int light = 0;
    // Runs from blue down to red, so red ends in the low byte of 0x00BBGGRR. Black ink on white
    // gives 63 per channel for the dark shade and 191 for the light one. Both quotients are
    // truncated, so a channel reaches 254 at most and never carries into the next.
    for (int i = 2; i >= 0; --i) {
        dark = dark * 256 + (3 * inkC[i]) / 4 + backC[i] / 4;
        light = light * 256 + inkC[i] / 4 + (3 * backC[i]) / 4;
    }
    // A float holds every 24-bit integer exactly, so no colour is altered.
    st.GlyphShade1 = static_cast<float>(dark);
    st.GlyphShade2 = static_cast<float>(light);
}
