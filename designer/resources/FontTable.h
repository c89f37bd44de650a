#pragma once
// The project's font table (8 slots, slot = font ID), its glyphs, and the text measuring and drawing
// that the canvas, the simulation and the previews use.
//
// Texts are Windows-1252 bytes: codes 32..255 are printable (character index code - 32), code 10 is
// the line feed, every other code below 32 is a control character.
#include "platform/Surface.h"

#include <QString>

#include <cstdint>
#include <string_view>

struct Designer;

// Byte j of the record of character index c of a slot, as FontGlyphData holds it.
constexpr int FontGlyphIndex(int slot, int charIndex, int byte) {
    return slot + 8 * charIndex + 1792 * byte;
}
// 0 for a slot outside 0..7, a character outside 32..255 or a byte outside 0..255.
std::uint8_t FontGlyphByte(const Designer& d, int slot, int code, int byte);

// Loads the file of that name from the project's res folder into the slot of its FontID and returns
// the slot, or -1. Sets d.Fonts.FontResultCode (FontResult codes 0, 1, 2, 3, 6, 7, 8) and
// d.Fonts.LoadedFileTitle. The whole file is read and checked first: a refused file changes nothing.
// The slot keeps the FileTitle stored in the file, by which the project reads the file again, so a
// title that does not find this file is refused with 8 (StoredNameFindsFile).
int LoadProjectFontFile(Designer& d, const QString& name);

// Reads the glyph block of the slot's file (its FileTitle in the res folder) again; the record itself
// is not changed. Sets d.Fonts.FontResultCode (0, 1, 2, 3, 7). On failure the slot's glyph bytes are
// set to 0 unless keepGlyphsOnFailure: a project that opens must not draw another project's glyphs.
void ReloadProjectFontGlyphs(Designer& d, int slot, bool keepGlyphsOnFailure = false);

std::int32_t CountProjectFontPages(const Designer& d); // 224 pages per used slot
int CountProjectFonts(const Designer& d);              // used slots, 0..8
// Frees the first slot of that FileTitle (record fields and glyphs stay); 0, or -1 when none.
int RemoveProjectFont(Designer& d, std::string_view name);
// Frees every slot.
void ClearProjectFonts(Designer& d);
// Zeroes the glyphs of every slot without a file, so it draws and measures as no font (a project
// that replaces another must not show the other's glyphs).
void ForgetFreeFontGlyphs(Designer& d);
// Whether the last build compiled the first slot of that name (its Placed above 0).
bool IsProjectFontUsed(const Designer& d, std::string_view name);
// The first slot of that FileTitle, or -1. Names compare exactly.
int FindProjectFont(const Designer& d, std::string_view name);

// Width of the text up to its first control character or line feed.
int MeasureFontLineWidth(const Designer& d, int slot, std::string_view text);
// Width of the widest line; control characters other than the line feed are skipped.
int MeasureFontTextWidth(const Designer& d, int slot, std::string_view text);
// The slot's Height times the number of lines; 0 for an empty text or a bad slot.
int MeasureFontTextHeight(const Designer& d, int slot, std::string_view text);
// Line feeds + 1; 0 for an empty text.
int MeasureFontLineCount(std::string_view text);

// Draws the text with its top-left corner at (x, y), one box pixel per glyph pixel; nothing right of
// clipX or below clipY. ink is a colour value 0x00BBGGRR.
void DrawFontText(Designer& d, Surface& box, int slot, std::string_view text, int x, int y, int clipX,
                  int clipY, float ink);
// One glyph at (TextPenX, TextPenY).
void DrawGlyph1Bpp(Designer& d, Surface& box, int slot, int code, int clipX, int clipY, float ink);
void DrawGlyph2Bpp(Designer& d, Surface& box, int slot, int code, int clipX, int clipY);
// The box's colour half a line height right of (x, y) on the row below the first line, held inside the
// project's LCD; white outside the box.
float ProbeBackgroundColor(const Designer& d, const Surface& box, int x, int y, int height);
// Sets GlyphInkColor, GlyphShade1 (3/4 ink) and GlyphShade2 (1/4 ink).
void ComputeGlyphShades(Designer& d, float ink, float background);
