#include "resources/Bitmap.h"

#include "core/Designer.h"

void ClearBitmapTable(Designer& d)
{
    for (auto& b : d.BitmapTable) b.FileName.clear();
}
