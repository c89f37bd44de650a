#pragma once
// Working state of the font table, the text drawing and the character map hand-shake.
#include <QObject>

#include <array>
#include <cstdint>
#include <string>

// Result codes of LoadProjectFontFile and ReloadProjectFontGlyphs.
namespace FontResult {
inline constexpr std::int16_t Ok = 0;
inline constexpr std::int16_t BadMagic = 1;
inline constexpr std::int16_t NoFile = 2;
inline constexpr std::int16_t CannotRead = 3;
inline constexpr std::int16_t SlotTaken = 6;
inline constexpr std::int16_t BadFontID = 7;
inline constexpr std::int16_t NameMismatch = 8; // the title stored in the file does not find the file
} // namespace FontResult

// Values of InsertCharTarget.
namespace InsertTarget {
inline constexpr std::int16_t Terminal = 0; // frmTerminal.txtText
inline constexpr std::int16_t TextBox = 1;  // frmWid_TextBox.txtWidText
inline constexpr std::int16_t Button = 2;   // frmWid_Button.txtWidText
inline constexpr int Count = 3;
} // namespace InsertTarget

struct FontState {
    // Result of the last LoadProjectFontFile or ReloadProjectFontGlyphs (FontResult codes).
    std::int16_t FontResultCode = 0;
    // The FileTitle stored in the last file LoadProjectFontFile read.
    std::string LoadedFileTitle;

    // Where the next glyph's top-left pixel goes while DrawFontText runs, and the colours it blends.
    int TextPenX = 0;
    int TextPenY = 0;
    float GlyphInkColor = 0;
    float GlyphShade1 = 0; // 3/4 ink, 1/4 background
    float GlyphShade2 = 0; // 1/4 ink, 3/4 background

    // Character map hand-shake: the opener sets the target and the font slot before it opens the map.
    std::int16_t InsertCharTarget = 0;
    std::int16_t InsertCharFontSlot = 0;
    // The chosen character; the one-byte string of code 0 means no choice.
    std::string InsertCharChoice = std::string(1, '\0');
};
