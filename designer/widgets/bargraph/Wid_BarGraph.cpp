/*
 * Draws a bar graph on a canvas and supplies the default, validation and copy steps that its
 * dialog applies to a widget record. DrawBarGraph hands drawBarGraphBody to the shared frame
 * routine, and the body draws bitmap cells or a solid bar by Style. ValidateBarGraphDialog turns
 * the typed texts into Range, ParamB, Value, margins and size, and WriteBarGraphFields copies the
 * result to the target record. ParamB has two roles: the gap between cells in the Bitmap style,
 * and the thickness of the bar in the Standard style.
 */
#include "widgets/bargraph/Wid_BarGraph.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetDraw.h"

#include <algorithm>

namespace {

// The name of the bitmap a lit cell shows; an index outside OFF..ON2 is held at the nearer end.
const std::string& litBitmapName(const WidgetRecord& w) {
    return w.BitmapName[std::clamp<int>(w.BitmapIndex, BarGraphBitmap::Off, BarGraphBitmap::On2)];
}

// The cell pitch comes from the OFF bitmap alone (bw, bh), so a lit bitmap of another size still
// starts at its cell's corner and may overlap its neighbours.
void drawBitmapCells(Designer& d, Surface& canvas, const WidgetRecord& w, std::int64_t bw, std::int64_t bh) {
    const bool vertical = w.Orientation == BarGraphOrientation::Vertical;
    const std::int64_t n = w.Range, v = w.Value, s = w.ParamB;
    const std::int64_t left = w.Left, top = w.Top, height = w.Height;
    const std::int64_t ox = w.OffsetX, oy = w.OffsetY;
    const std::string& off = w.BitmapName[BarGraphBitmap::Off];
    const std::string& lit = litBitmapName(w);

    // How far a cell's picture can reach from its corner: the larger of the bitmaps and the
    // missing-bitmap mark. Cells that cannot reach the surface are not drawn at all.
    const std::int64_t reach = std::max<std::int64_t>(
        {bw, bh, MissingBitmapMarkWidth, BitmapWidthByName(d, lit), BitmapHeightByName(d, lit)});
    // A cell's bitmap starts at the zoomed position of its corner and keeps its own size.
    const std::int64_t z = d.ZoomFactor;
    auto cellAt = [&](std::int64_t i, std::int64_t& x, std::int64_t& y) {
        if (vertical) {
            x = z * (left + ox);
            // Cells count upwards from the bottom edge. With top 10, height 50, bh 8, oy 1 and s
            // 2, cell 0 starts at 51 and cell 1 at 41, before zoom.
            y = z * (top + height - bh - oy - i * (bh + s));
        } else {
            // With left 5, ox 1, bw 10 and s 2, the cells start at 6, 18 and 30, before zoom.
            x = z * (left + ox + i * (bw + s));
            y = z * (top + oy);
        }
        // The test uses the 64-bit position, before CanvasCoord converts it for the canvas.
        return x < canvas.width() && y < canvas.height() && x + reach > 0 && y + reach > 0;
    };
    auto paint = [&](const std::string& name, std::int64_t i) {
        std::int64_t x = 0, y = 0;
        if (cellAt(i, x, y))
            DrawProjectBitmap(d, canvas, name, CanvasCoord(x), CanvasCoord(y), d.ZoomFactor, 0, 0);
    };

    // All cells are painted OFF first, because the lit ones are painted over them. A Range of 0 or
    // less paints none.
    for (std::int64_t i = 0; i < n; ++i) paint(off, i);
    // A value below 1 lights nothing; without this return the Dot type would paint cell -1 for
    // value 0.
    if (v < 1) return;
    if (w.Type == BarGraphType::Bar) {
        // Value 3 lights cells 0, 1 and 2 here, while the Dot type below lights cell 2 only.
        for (std::int64_t i = 0; i < v; ++i) paint(lit, i);
    } else {
        paint(lit, v - 1);
    }
}

// The value runs along the bar at one unit per pixel before zoom, and the thickness is what the
// margins leave of the other side.
void drawStandardBar(Designer& d, Surface& canvas, const WidgetRecord& w) {
    if (w.Value <= 0) return;
    const std::int64_t z = d.ZoomFactor;
    const std::int64_t left = w.Left, top = w.Top, width = w.Width, height = w.Height;
    const std::int64_t ox = w.OffsetX, oy = w.OffsetY, v = w.Value;
    const auto colour = CanvasColor(w.ForeColor);
    if (w.Orientation == BarGraphOrientation::Horizontal) {
        const std::int64_t x = z * (left + ox), y = z * (top + oy);
        // With left 10, ox 2, value 30 and zoom 2, the bar runs from x 24 to x 84.
        canvas.fillBox(CanvasCoord(x), CanvasCoord(y), CanvasCoord(x + z * v),
                       CanvasCoord(y + z * (height - 2 * oy)), colour);
    } else {
        const std::int64_t x = z * (left + ox);
        // The lower edge stays fixed and the upper edge rises with the value. With top 10, height
        // 54, oy 2 and value 20, the bar spans 42 to 62 before zoom.
        canvas.fillBox(CanvasCoord(x), CanvasCoord(z * (top + height - v - oy)),
                       CanvasCoord(x + z * (width - 2 * ox)), CanvasCoord(z * (top + height - oy)), colour);
    }
}

bool drawBarGraphBody(Designer& d, Surface& canvas, int /*form*/, WidgetRecord& w) {
    if (w.Style == BarGraphStyle::Standard) {
        // Only the Standard style fills its background; the Bitmap style leaves the canvas as it
        // was between and around the cells.
        const CanvasBox b = ZoomedWidgetBox(w, d.ZoomFactor);
        canvas.fillBox(b.left, b.top, b.right, b.bottom, CanvasColor(w.BackColor));
    }
    DrawWidgetBorder(d, canvas, w);
    // This must come before the drawing below. With Range 10 and Value 12, the cell loop would
    // otherwise light cells 10 and 11, past the end of the graph.
    if (w.Value > w.Range) w.Value = w.Range;

    const bool knownOrientation =
        w.Orientation == BarGraphOrientation::Horizontal || w.Orientation == BarGraphOrientation::Vertical;
    if (w.Style == BarGraphStyle::Bitmap) {
        const std::string& off = w.BitmapName[BarGraphBitmap::Off];
        // The lookups give -1 for a bitmap whose size is not known.
        const int bw = BitmapWidthByName(d, off);
        const int bh = BitmapHeightByName(d, off);
        // Without the OFF bitmap the cells have no size: the border stays, nothing else is drawn.
        if (bw == -1 || bh == -1) return false;
        const bool knownType = w.Type == BarGraphType::Bar || w.Type == BarGraphType::Dot;
        // An unknown type or orientation draws no cells, yet the result is still true.
        if (knownOrientation && knownType) drawBitmapCells(d, canvas, w, bw, bh);
    } else if (w.Style == BarGraphStyle::Standard && knownOrientation) {
        drawStandardBar(d, canvas, w);
    }
    return true;
}

} // namespace

void DrawBarGraph(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    if (kind != Kind::BarGraph) return;
    DrawWidgetFrame(d, canvas, form, slot, kind, mode, drawBarGraphBody);
}

// Width and Height stay 0 until ValidateBarGraphDialog derives them from the segments.
void SetBarGraphDefaults(WidgetRecord& w) {
    for (int i = 0; i < BarGraphBitmap::Count; ++i) {
        // Slot and name are cleared together because drawing finds bitmaps by name while
        // validation finds them by slot.
        w.BitmapSlot[static_cast<std::size_t>(i)] = -1;
        w.BitmapName.set(i, {});
    }
    w.Style = BarGraphStyle::Bitmap;
    w.Type = BarGraphType::Bar;
    w.Orientation = BarGraphOrientation::Horizontal;
    w.BorderStyle = WidgetBorder::None;
    w.BackStyle = 0;
    w.Width = 0;
    w.Height = 0;
    w.Range = 1;
    w.ParamB = 0;
    w.OffsetX = 0;
    w.OffsetY = 0;
    w.ForeColor = BasicColor::Green;
    w.BackColor = BasicColor::White;
    w.BorderColor = BasicColor::Black;
    w.Value = 0;
    w.BitmapIndex = BarGraphBitmap::Off;
}

bool ValidateBarGraphDialog(const Designer& d, WidgetRecord& w, const BarGraphTexts& texts) {
    // These are the values an unreadable box falls back to, so the record never keeps an older
    // number for them.
    std::int16_t count = 1, space = 0, value = 0;
    if (const auto typed = ReadTypedInt16(texts.segmentCount)) count = *typed <= 0 ? std::int16_t(1) : *typed;
    if (const auto typed = ReadTypedInt16(texts.segmentSpace))
        space = static_cast<std::int16_t>(std::clamp<int>(*typed, 0, 255));
    // The count has to be read first, as it is the upper limit here: with 10 segments, a typed 15
    // becomes 10 and -3 becomes 0.
    if (const auto typed = ReadTypedInt16(texts.simValue))
        value = static_cast<std::int16_t>(std::clamp<int>(*typed, 0, count));
    // Unlike the other boxes, an unreadable duration leaves the record's old value in place.
    if (const auto beep = ReadBeepDuration(texts.beepDuration)) w.BeepDuration = *beep;
    w.Range = count;
    w.ParamB = space;
    w.Value = value;

    switch (w.BorderStyle) {
    case WidgetBorder::None:
        w.OffsetX = w.OffsetY = 1;
        break;
    case WidgetBorder::Flat:
        w.OffsetX = w.OffsetY = 2;
        break;
    case WidgetBorder::Bevel:
        w.OffsetX = w.OffsetY = 3;
        break;
    // An unknown border style keeps the margins the record already has.
    default:
        break;
    }

    // The sizes are worked out in 64 bits so that a product such as 999 segments of 100 pixels
    // reaches ClampToInt16 intact.
    const std::int64_t n = count, s = space, ox = w.OffsetX, oy = w.OffsetY;
    const bool vertical = w.Orientation == BarGraphOrientation::Vertical;
    bool bitmapsOk = false;
    if (w.Style == BarGraphStyle::Standard) {
        // A horizontal bar with count 100, thickness 10 and margins 2 gives 104 x 14. Drawing
        // takes the margins off again, so both formulas must stay in step with drawStandardBar.
        w.Width = ClampToInt16(vertical ? 2 * ox + s : 2 * ox + n);
        w.Height = ClampToInt16(vertical ? 2 * oy + n : 2 * oy + s);
    } else if (w.Style == BarGraphStyle::Bitmap) {
        const int offSlot = w.BitmapSlot[BarGraphBitmap::Off];
        const int on1Slot = w.BitmapSlot[BarGraphBitmap::On1];
        // If either bitmap is unset or has no known size, Width and Height keep their earlier
        // values and the result is false.
        if (offSlot != -1 && on1Slot != -1) {
            const std::int64_t bw = BitmapWidthBySlot(d, offSlot), bh = BitmapHeightBySlot(d, offSlot);
            bitmapsOk = bw != -1 && bh != -1 && BitmapWidthBySlot(d, on1Slot) != -1 &&
                        BitmapHeightBySlot(d, on1Slot) != -1;
            if (bitmapsOk) {
                if (w.BitmapSlot[BarGraphBitmap::On2] == -1) {
                    // ON2 takes both slot and name from ON1, so that lookups by slot and by name
                    // agree.
                    w.BitmapSlot[BarGraphBitmap::On2] = static_cast<std::int16_t>(on1Slot);
                    w.BitmapName.set(BarGraphBitmap::On2, w.BitmapName[BarGraphBitmap::On1]);
                }
                if (vertical) {
                    w.Height = ClampToInt16((n - 1) * s + n * bh + 2 * oy + 1);
                    w.Width = ClampToInt16(bw + 2 * ox - 1);
                } else {
                    // There is one gap fewer than there are cells. With n 10, s 2, bw 8 and ox 1
                    // the width is 18 + 80 + 2 - 1 = 99.
                    w.Width = ClampToInt16((n - 1) * s + n * bw + 2 * ox - 1);
                    w.Height = ClampToInt16(bh + 2 * oy - 1);
                }
            }
        }
    }
    // On a display 320 wide the width stops at 319. A display size of 0 or less switches the limit
    // off.
    if (d.LcdWidth > 0 && w.Width > d.LcdWidth - 1) w.Width = static_cast<std::int16_t>(d.LcdWidth - 1);
    if (d.LcdHeight > 0 && w.Height > d.LcdHeight - 1) w.Height = static_cast<std::int16_t>(d.LcdHeight - 1);
    return bitmapsOk;
}

// ParamA and PreviousState are reset rather than copied. BeepDuration, which validation may change
// in the working record, is not copied here.
void WriteBarGraphFields(const WidgetRecord& work, WidgetRecord& target) {
    target.Width = work.Width;
    target.Height = work.Height;
    target.Style = work.Style;
    target.Type = work.Type;
    target.Orientation = work.Orientation;
    target.BackStyle = work.BackStyle;
    target.BorderStyle = work.BorderStyle;
    target.ForeColor = work.ForeColor;
    target.BackColor = work.BackColor;
    target.BorderColor = work.BorderColor;
    target.Range = work.Range;
    target.ParamB = work.ParamB;
    target.ParamA = 0;
    target.OffsetX = work.OffsetX;
    target.OffsetY = work.OffsetY;
    target.BitmapIndex = work.BitmapIndex;
    target.Value = work.Value;
    target.PreviousState = 0;
    for (int i = 0; i < BarGraphBitmap::Count; ++i) {
        target.BitmapSlot[static_cast<std::size_t>(i)] = work.BitmapSlot[static_cast<std::size_t>(i)];
        target.BitmapName.set(i, work.BitmapName[i]);
    }
}
