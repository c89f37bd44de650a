#pragma once
// Build stage: the fonts. CheckFontList reloads the glyphs of every used font slot from its file;
// CompileFonts then copies the used slots, in slot order and skipping empty ones, into consecutive
// 224-page places of the FontRegion: character c (code 32 + c) of the k-th font compiled is page
// 224 k + c, holding its 256-byte character record in order. Every compiled slot gets Placed 1, so the
// main header lists exactly the fonts of this build.
#include "compile/BuildProgress.h"

struct Designer;

// Clears Placed of all 8 slots, then sets d.Build.FontCheckCode (BuildCheckCode: 0, 1 not a valid font
// file, 2 file missing, 3 read error, 4 more than 8 fonts, 5 more pages than FontPagesAvailable, 7 the
// file's font ID is not its slot's, 8 no font) and FontCheckName (the failing font's file name). A font
// that fails keeps the glyphs it had.
void CheckFontList(Designer& d, BuildProgress* progress = nullptr);

// Allocates d.Build.Image.FontRegion (224 x 256 bytes per used slot) and copies every used slot.
// False when a font does not fit in the region (a slot filled while the build ran).
bool CompileFonts(Designer& d, BuildProgress* progress = nullptr);

// Copies one slot's 224 character records to the next 224 pages; the slot's Placed becomes 1.
bool CompileFont(Designer& d, int slot, BuildProgress* progress = nullptr);
