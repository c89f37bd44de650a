/*
 * Turns one BitmapTable slot into the texts a dialog shows, returning default facts as soon as the
 * index or the slot proves unusable.
 */
#include "widgets/common/BitmapFacts.h"

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "platform/Ansi.h"

BitmapFacts BitmapFactsOf(const Designer& d, int slot) {
    BitmapFacts f;
    if (slot < 0 || slot >= MaxBitmaps) return f;
    const BitmapRecord& b = d.BitmapTable[static_cast<std::size_t>(slot)];
    if (!b.used()) return f;
    f.Name = Ansi::toUnicode(b.FileName);
    f.Width = QString::number(b.Width);
    f.Height = QString::number(b.Height);
    f.BackStyle = b.BackStyle != 0 ? QStringLiteral("Transparent") : QStringLiteral("Opaque");
    // The cast to int selects the integer overload of QString::number, so the channel prints as a
    // whole number.
    f.TransColorR = QString::number(int(RedOfColor(b.KeyColor)));
    f.TransColorG = QString::number(int(GreenOfColor(b.KeyColor)));
    f.TransColorB = QString::number(int(BlueOfColor(b.KeyColor)));
    f.BitmapID = b.BitmapID == -1 ? QString() : QString::number(b.BitmapID);
    f.KeyColor = b.KeyColor;
    return f;
}
