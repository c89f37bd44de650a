#pragma once
// The project's font table and its glyphs.
struct Designer;

void ClearProjectFonts(Designer& d);
void ReloadProjectFontGlyphs(Designer& d, int slot);
