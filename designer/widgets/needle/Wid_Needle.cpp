/*
 * Draws a needle on the form canvas and in the dialog's dial preview, and applies the rules for
 * its defaults, typed values and saved fields. Both drawings turn a value into an angle with
 * NeedleAngle and into a pixel offset with NeedleEndOffset, then subtract dy because canvas y
 * grows downwards. ValidateNeedleDialog settles angles, length, pivot and size but not the value,
 * so ClampNeedleValue belongs after it, when the angles are final.
 */
#include "widgets/needle/Wid_Needle.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "platform/VbNumber.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Three parallel lines one pixel apart: shifted sideways for a needle at least as steep as 45 degrees,
// up and down otherwise.
void thickLine(Surface& s, int px, int py, int ex, int ey, bool steep, Surface::Color colour) {
    // Shifting across the line is what makes it thick: moving a vertical line up and down would
    // just lengthen it. A steep needle at px 64 is drawn from 63, 64 and 65.
    for (int shift = -1; shift <= 1; ++shift) {
        if (steep)
            s.line(px + shift, py, ex + shift, ey, colour);
        else
            s.line(px, py + shift, ex, ey + shift, colour);
    }
}

void drawNeedleBody(Designer& d, Surface& canvas, WidgetRecord& w) {
    // Widened to 64 bits so that multiplying coordinates by the zoom cannot overflow before
    // CanvasCoord takes the result.
    const std::int64_t z = d.ZoomFactor;
    if (w.Style == NeedleStyle::AnalogGauge) {
        const std::string& name = w.BitmapName[0];
        // A name the project does not hold draws no background; a known bitmap whose file is gone
        // shows the missing-bitmap mark.
        if (BitmapWidthByName(d, name) != -1 || BitmapHeightByName(d, name) != -1)
            DrawProjectBitmap(d, canvas, name, CanvasCoord(w.Left * z), CanvasCoord(w.Top * z), d.ZoomFactor,
                              0, 0);
    }
    const auto colour = CanvasColor(w.Selected == VbTrue ? d.CanvasColors.Highlight : w.ForeColor);
    // With MinAngle 45, value 0 and length 80 the angle is 225 degrees and the offset is dx -57,
    // dy -57, so the tip lies to the left of the pivot and below it.
    const NeedleOffset o = NeedleEndOffset(w.ParamA, NeedleAngle(w.RangeB, w.Value));
    // The pivot is counted from the widget's corner in unzoomed pixels: Left 100 and OffsetX 10 at
    // zoom 2 give 220.
    const std::int64_t px = z * (std::int64_t(w.Left) + w.OffsetX);
    const std::int64_t py = z * (std::int64_t(w.Top) + w.OffsetY);
    // The offset is already rounded to whole pixels, so zooming multiplies it exactly and the
    // needle keeps its direction at each zoom.
    const std::int64_t ex = px + z * o.dx, ey = py - z * o.dy;
    if (w.Type == NeedleType::NormalLine) {
        canvas.line(CanvasCoord(px), CanvasCoord(py), CanvasCoord(ex), CanvasCoord(ey), colour);
    } else if (w.Type == NeedleType::ThickLine) {
        // Equal distances count as steep, so a needle at exactly 45 degrees is thickened sideways.
        const bool steep = std::llabs(z * o.dx) <= std::llabs(z * o.dy);
        thickLine(canvas, CanvasCoord(px), CanvasCoord(py), CanvasCoord(ex), CanvasCoord(ey), steep, colour);
    }
}

} // namespace

NeedleOffset NeedleEndOffset(double length, double degrees) {
    const double radians = (Pi / 180.0) * degrees;
    return {static_cast<int>(VbNumber::roundHalfEven(length * std::cos(radians))),
            static_cast<int>(VbNumber::roundHalfEven(length * std::sin(radians)))};
}

void DrawNeedleWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    // A call for another kind, or a slot for which WidgetToDraw gives no record, draws nothing.
    if (kind != Kind::Needle) return;
    WidgetRecord* w = WidgetToDraw(d, form, slot, kind);
    if (!w) return;
    PlainPenScope pen(canvas);
    const bool gauge = w->Style == NeedleStyle::AnalogGauge;
    if (mode == WidgetDrawMode::TouchZones) {
        if (gauge) DrawTouchZone(d, canvas, *w);
    } else if (mode == WidgetDrawMode::Objects) {
        drawNeedleBody(d, canvas, *w);
        if (gauge) DrawSelectionFrame(d, canvas, *w);
    }
}

void DrawNeedlePreview(Surface& box, const WidgetRecord& w, int value) {
    PlainPenScope pen(box);
    box.clearPicture();
    box.setBackColor(0);
    box.setForeColor(BasicColor::Cyan);
    // The cross meets at 64, 64, the centre of the box, and the radius of 60 leaves a margin of 4
    // pixels on each side.
    box.line(64, 0, 64, 128, BasicColor::Cyan);
    box.line(0, 64, 128, 64, BasicColor::Cyan);
    box.circle(64, 64, 60, BasicColor::Cyan);

    auto markTo = [&](double degrees, Surface::Color colour) {
        const NeedleOffset o = NeedleEndOffset(60, degrees);
        box.line(64, 64, 64 + o.dx, 64 - o.dy, colour);
    };
    markTo(NeedleAngle(w.RangeB, 0), BasicColor::White);
    // The maximum mark lies counter-clockwise from straight down. With both angles 45 it stands at
    // 315 degrees, the same direction as NeedleAngle for the largest value: 270 - 45 - 270 = -45.
    markTo(270.0 + w.Range, BasicColor::Green);

    // Drawn after the marks, so at value 0 the needle covers the white line. Its radius is fixed
    // at 60 and does not follow ParamA.
    const NeedleOffset o = NeedleEndOffset(60, NeedleAngle(w.RangeB, value));
    const auto colour = CanvasColor(w.ForeColor);
    if (w.Type == NeedleType::ThickLine)
        thickLine(box, 64, 64, 64 + o.dx, 64 - o.dy, std::abs(o.dx) <= std::abs(o.dy), colour);
    else
        box.line(64, 64, 64 + o.dx, 64 - o.dy, colour);
}

void SetNeedleDefaults(WidgetRecord& w) {
    w.BitmapSlot[0] = -1;
    w.BitmapName.set(0, {});
    w.Style = NeedleStyle::NeedleOnly;
    w.Type = NeedleType::NormalLine;
    w.OffsetX = w.OffsetY = 0;
    // The size stays 0 until validation derives it from the length or the background bitmap.
    w.Width = w.Height = 0;
    w.RangeB = 45; // MinAngle
    w.Range = 45;  // MaxAngle
    w.ParamA = 80; // length
    w.ParamC = 1;
    w.ForeColor = 255.0f; // red
    w.BackColor = 0.0f;
    w.Value = 0;
    w.TouchZone = 0;
}

bool ValidateNeedleDialog(const Designer& d, WidgetRecord& w, const NeedleDialogTexts& texts) {
    // Each box is taken on its own: a text that yields no number keeps the field's present value
    // while the others are still applied.
    if (const auto v = ReadTypedInt16(texts.minAngle)) w.RangeB = ClampToInt16(*v, 0, 180);
    if (const auto v = ReadTypedInt16(texts.maxAngle)) w.Range = ClampToInt16(*v, 0, 180);
    // Unlike the angles and the pivot, a length is not held at the nearer limit: 0, -5 and 200 all
    // become 128.
    if (const auto v = ReadTypedInt16(texts.length))
        w.ParamA = (*v <= 0 || *v > 128) ? std::int16_t(128) : *v;
    if (const auto v = ReadTypedInt16(texts.pivotX)) w.OffsetX = ClampToInt16(*v, 0, 255);
    if (const auto v = ReadTypedInt16(texts.pivotY)) w.OffsetY = ClampToInt16(*v, 0, 255);
    if (const auto v = ReadBeepDuration(texts.beep)) w.BeepDuration = *v;

    bool fromBitmap = false;
    if (w.Style == NeedleStyle::NeedleOnly) {
        // A needle alone turns about its Left and Top, so a typed pivot is dropped here. This has
        // to follow the reading of the length, which gives both sides: 80 makes 80 x 80.
        w.OffsetX = w.OffsetY = 0;
        w.Width = w.Height = w.ParamA;
    } else if (w.Style == NeedleStyle::AnalogGauge) {
        const int slot = w.BitmapSlot[0];
        if (slot >= 0 && slot < MaxBitmaps) {
            const int width = BitmapWidthBySlot(d, slot);
            const int height = BitmapHeightBySlot(d, slot);
            // Without a usable bitmap the former size is kept and the result is false.
            if (width > 0 && height > 0) {
                fromBitmap = true;
                // A bitmap 500 wide on a display 320 wide gives a width of 320.
                w.Width = static_cast<std::int16_t>(std::min<int>(width, d.LcdWidth));
                w.Height = static_cast<std::int16_t>(std::min<int>(height, d.LcdHeight));
            }
        }
    }
    return fromBitmap;
}

void ClampNeedleValue(WidgetRecord& w) {
    // With both angles 45 the span is 270, so 300 becomes 270. The outer max also brings the value
    // to 0 should the angles add up to more than 360.
    const int span = NeedleValueSpan(w.RangeB, w.Range);
    w.Value = std::max(0, std::min<std::int32_t>(w.Value, span));
}

void WriteNeedleFields(const WidgetRecord& work, WidgetRecord& target, bool adding) {
    target.Width = work.Width;
    target.Height = work.Height;
    target.Style = work.Style;
    target.Type = work.Type;
    target.OffsetX = work.OffsetX;
    target.OffsetY = work.OffsetY;
    target.RangeB = work.RangeB;
    target.Range = work.Range;
    target.ForeColor = work.ForeColor;
    target.BackColor = work.BackColor;
    target.ParamA = work.ParamA;
    // An edit leaves the target's ParamC as it is.
    if (adding) target.ParamC = 1;
    target.Value = work.Value;
    // Slot and name are copied together, since the size rules look the bitmap up by slot and the
    // drawing looks it up by name.
    target.BitmapSlot[0] = work.BitmapSlot[0];
    target.BitmapName.set(0, work.BitmapName[0]);
}
