#include "resources/FontTable.h"

#include "core/Designer.h"

void ClearProjectFonts(Designer& d)
{
    for (auto& f : d.FontTable) f.FileTitle.clear();
}

void ReloadProjectFontGlyphs(Designer&, int) {}
