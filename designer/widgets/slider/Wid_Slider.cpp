/*
 * Draws a slider on the designer's canvas and holds the rules that turn the property dialog's
 * input into a consistent record. DrawSliderWidget passes drawSliderBody to the shared frame
 * routine, and the body picks project bitmaps or a drawn groove and thumb by Style. Both paths
 * lower Value to Range before they place the thumb, so drawing can change the record. On the
 * dialog side the defaults fill a working record, ValidateSliderDialog corrects it in place and
 * derives its size, and WriteSliderFields copies the result to the target. The tick spacing in the
 * drawing and the size formula in the validation depend on each other.
 */
#include "widgets/slider/Wid_Slider.h"

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "platform/SystemColors.h"
#include "platform/VbNumber.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetDraw.h"

#include <algorithm>

namespace {

// The record never keeps a value beyond the range once the slider has been drawn; there is no lower
// limit.
void lowerValueToRange(WidgetRecord& w) {
    if (w.Value > w.Range) w.Value = w.Range;
}

// Top-left corner of the thumb in LCD pixels: the value grows to the right, or upwards.
void thumbPosition(const WidgetRecord& w, std::int64_t& x, std::int64_t& y) {
    // The sums run in 64 bits, so a position is narrowed only when a caller passes it through
    // CanvasCoord.
    x = std::int64_t(w.Left) + w.OffsetX;
    y = std::int64_t(w.Top) + w.OffsetY;
    // Vertical counts down from Range because y grows downwards: with Range 100 and Value 30 the
    // thumb's top sits 70 pixels below the inset, and at Value 100 it sits on the inset itself.
    if (w.Orientation == SliderOrientation::Horizontal)
        x += w.Value;
    else
        y += std::int64_t(w.Range) - w.Value;
}

// Takes the record by non-const reference because it lowers Value. The thumb is painted after the
// track so that it lies on top, and the inactive bitmap is the one shown whatever the value.
void drawGraphical(Designer& d, Surface& canvas, WidgetRecord& w) {
    const std::int64_t z = d.ZoomFactor;
    // Bitmaps are painted 1:1; at a zoom above 1 they start at their zoomed positions.
    DrawProjectBitmap(d, canvas, w.BitmapName[SliderBitmap::Track], CanvasCoord(w.Left * z),
                      CanvasCoord(w.Top * z), d.ZoomFactor, 0, 0);
    // Must come before thumbPosition, which trusts Value and would otherwise put the thumb beyond
    // the end of its travel.
    lowerValueToRange(w);
    std::int64_t x = 0, y = 0;
    thumbPosition(w, x, y);
    DrawProjectBitmap(d, canvas, w.BitmapName[SliderBitmap::InactiveThumb], CanvasCoord(x * z),
                      CanvasCoord(y * z), d.ZoomFactor, 0, 0);
}

// Draws one mark for each multiple of the tick frequency, level with the centre the thumb has at
// that distance along its travel.
void drawTicks(Designer& d, Surface& canvas, const WidgetRecord& w) {
    const std::int64_t z = d.ZoomFactor;
    const int frequency = w.ParamB;
    // The number of intervals is rounded half to even, and the loop draws one mark more: Range 100
    // at frequency 10 gives 11 marks, while 25 at 10 gives 2.5, rounded to 2, so 3 marks. A
    // frequency below 1 skips the division and leaves a single mark at the start.
    const std::int64_t n =
        frequency < 1 ? 0 : static_cast<std::int64_t>(VbNumber::roundHalfEven(double(w.Range) / frequency));
    const auto colour = CanvasColor(w.ForeColor);
    const double thumbWidth = w.ParamX, thumbHeight = w.ParamY;
    for (std::int64_t i = 0; i <= n; ++i) {
        if (w.Orientation == SliderOrientation::Horizontal) {
            // Half the thumb width moves the mark from the thumb's left edge to its centre. With
            // Left 0, OffsetX 2, a 32 pixel thumb and frequency 10, mark 3 is at 16 + 2 + 30 = 48
            // at zoom 1, where the thumb's centre is at Value 30.
            const int x = CanvasCoord(static_cast<std::int64_t>(VbNumber::roundHalfEven(
                double(z) * (thumbWidth / 2 + w.Left + w.OffsetX + double(frequency) * double(i)))));
            // The marks start 4 LCD pixels past the thumb and are 4 long. ValidateSliderDialog
            // reserves these 8 pixels in the widget's size, so change both together.
            const std::int64_t y = z * (std::int64_t(w.Top) + w.OffsetY + w.ParamY + 4);
            canvas.line(x, CanvasCoord(y), x, CanvasCoord(y + 4 * z), colour);
        } else {
            // Marks are counted from the top, whereas the value grows upwards: mark i is level
            // with the thumb's centre at Value Range - frequency * i.
            const int y = CanvasCoord(static_cast<std::int64_t>(VbNumber::roundHalfEven(
                double(z) * (thumbHeight / 2 + w.Top + w.OffsetY + double(frequency) * double(i)))));
            const std::int64_t x = z * (std::int64_t(w.Left) + w.OffsetX + w.ParamX + 4);
            canvas.line(CanvasCoord(x), y, CanvasCoord(x + 4 * z), y, colour);
        }
    }
}

// Paints from back to front: background, border, groove, thumb, then ticks if ParamC is 1.
// Changing the order would let the background or groove cover the thumb.
void drawStandard(Designer& d, Surface& canvas, WidgetRecord& w) {
    const CanvasBox b = ZoomedWidgetBox(w, d.ZoomFactor);
    canvas.fillBox(b.left, b.top, b.right, b.bottom, CanvasColor(w.BackColor));
    DrawWidgetBorder(d, canvas, w);

    const std::int64_t left = std::int64_t(w.Left) + w.OffsetX;
    const std::int64_t top = std::int64_t(w.Top) + w.OffsetY;
    const int thumbWidth = w.ParamX, thumbHeight = w.ParamY;
    // The groove is 4 pixels thick and centred across the thumb: a thumb 16 high puts it (16 - 4)
    // / 2 = 6 pixels below the thumb's top. Its length is Range plus the thumb's size, because the
    // thumb's corner travels Range pixels and its body extends past that.
    if (w.Orientation == SliderOrientation::Horizontal)
        DrawSliderGroove(d, canvas, int(left), int(top + (thumbHeight - 4) / 2), w.Range + thumbWidth, 4,
                         d.ZoomFactor);
    else
        DrawSliderGroove(d, canvas, int(left + (thumbWidth - 4) / 2), int(top), 4, w.Range + thumbHeight,
                         d.ZoomFactor);

    lowerValueToRange(w);
    std::int64_t x = 0, y = 0;
    thumbPosition(w, x, y);
    // Position and size go in as LCD pixels, since DrawSliderThumb applies the zoom itself;
    // multiplying here as drawGraphical does would scale twice.
    DrawSliderThumb(d, canvas, CanvasCoord(x), CanvasCoord(y), thumbWidth, thumbHeight, d.ZoomFactor,
                    w.ForeColor);
    if (w.ParamC == 1) drawTicks(d, canvas, w);
}

// A Style other than the two known ones paints nothing, yet the result is still true.
bool drawSliderBody(Designer& d, Surface& canvas, int /*form*/, WidgetRecord& w) {
    if (w.Style == SliderStyle::Graphical)
        drawGraphical(d, canvas, w);
    else if (w.Style == SliderStyle::Standard)
        drawStandard(d, canvas, w);
    return true;
}

struct Corners {
    int x0, y0, x1, y1;
};

// Scales an LCD rectangle to canvas corners. The far corner is the origin plus the full size: x
// 10, width 4 at zoom 2 gives x0 = 20 and x1 = 28, not 27.
Corners corners(int x, int y, int width, int height, int zoom) {
    const std::int64_t z = zoom;
    const std::int64_t x0 = x * z, y0 = y * z;
    return {CanvasCoord(x0), CanvasCoord(y0), CanvasCoord(x0 + width * z), CanvasCoord(y0 + height * z)};
}

} // namespace

void DrawSliderWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    if (kind != Kind::Slider) return;
    DrawWidgetFrame(d, canvas, form, slot, kind, mode, drawSliderBody);
}

void DrawSliderGroove(Designer& d, Surface& canvas, int x, int y, int width, int height, int zoom) {
    const auto [x0, y0, x1, y1] = corners(x, y, width, height, zoom);
    const auto darkest = CanvasColor(d.ObjectColors.Darkest3D);
    const auto dark = CanvasColor(d.ObjectColors.Dark3D);
    const auto lightest = CanvasColor(d.ObjectColors.Lightest3D);
    const auto light = CanvasColor(d.ObjectColors.Light3D);
    // The darkest fill also serves as the outer top and left edge; the lines that follow overwrite
    // only the inner dark edge and the light right and bottom edges, which makes the groove look
    // sunken.
    canvas.fillBox(x0, y0, x1, y1, darkest);
    canvas.line(x0 + 1, y0 + 1, x1, y0 + 1, dark);
    canvas.line(x0 + 1, y0 + 1, x0 + 1, y1, dark);
    canvas.line(x1, y0, x1, y1, lightest);
    canvas.line(x0, y1, x1, y1, lightest);
    canvas.line(x1 - 1, y0 + 1, x1 - 1, y1 - 1, light);
    canvas.line(x0 + 1, y1 - 1, x1 - 1, y1 - 1, light);
    // Setting the corner pixels separately gives them the light shades whether or not a line
    // paints its end point.
    canvas.pset(x1, y1, lightest);
    canvas.pset(x1 - 1, y1 - 1, light);
}

// Uses the groove's edge scheme with light and dark exchanged, so the thumb looks raised. The dark
// lines come last and win at the corners they share with the light ones.
void DrawSliderThumb(Designer& d, Surface& canvas, int x, int y, int width, int height, int zoom,
                     float face) {
    const auto [x0, y0, x1, y1] = corners(x, y, width, height, zoom);
    const auto darkest = CanvasColor(d.ObjectColors.Darkest3D);
    const auto dark = CanvasColor(d.ObjectColors.Dark3D);
    const auto lightest = CanvasColor(d.ObjectColors.Lightest3D);
    const auto light = CanvasColor(d.ObjectColors.Light3D);
    canvas.fillBox(x0, y0, x1, y1, CanvasColor(face));
    canvas.line(x0, y0, x1, y0, lightest);
    canvas.line(x0, y0, x0, y1, lightest);
    canvas.line(x0 + 1, y0 + 1, x1, y0 + 1, light);
    canvas.line(x0 + 1, y0 + 1, x0 + 1, y1, light);
    canvas.line(x1, y0, x1, y1, darkest);
    canvas.line(x0, y1, x1, y1, darkest);
    canvas.line(x1 - 1, y0 + 1, x1 - 1, y1 - 1, dark);
    canvas.line(x0 + 1, y1 - 1, x1 - 1, y1 - 1, dark);
    canvas.pset(x1, y1, darkest);
    canvas.pset(x1 - 1, y1 - 1, dark);
}

void SetSliderDefaults(WidgetRecord& w) {
    for (int i = 0; i < SliderBitmap::Count; ++i) {
        // Slot -1 marks an entry without a bitmap, which ValidateSliderDialog tests for; the name
        // is emptied with it so the pair agrees.
        w.BitmapSlot[static_cast<std::size_t>(i)] = -1;
        w.BitmapName.set(i, {});
    }
    // The size stays 0 until ValidateSliderDialog derives it from the style.
    w.Width = w.Height = 0;
    w.OffsetX = w.OffsetY = 0;
    w.ParamX = 32; // thumb width
    w.ParamY = 16; // thumb height
    w.Style = SliderStyle::Graphical;
    w.Orientation = SliderOrientation::Horizontal;
    w.BorderStyle = 0;
    w.ParamC = 0; // no ticks
    w.Range = 100;
    w.ParamA = 1;  // change
    w.ParamB = 10; // tick frequency
    w.BackColor = static_cast<float>(SystemColorToRgb(SystemColors::fromIndex(SystemColors::ButtonFace)));
    w.ForeColor = 0;
    w.BorderColor = 0;
    w.TouchZone = 1;
    w.NotifyHostEvent = 1;
    w.MoveEvent = 1;
    w.Value = 0;
}

void SetNewSliderDefaults(const Designer& d, WidgetRecord& w) {
    SetSliderDefaults(w);
    // Has to follow SetSliderDefaults, which sets BackColor too.
    w.BackColor = d.ObjectColors.ActiveButtonFace;
}

void ValidateSliderDialog(const Designer& d, WidgetRecord& w, SliderDialogValues& values,
                          const SliderDialogTexts& texts) {
    // Range is settled first because the simulated value, the largest step and the Standard size
    // are computed from it. Typing 0 or a negative number gives 1.
    if (const auto v = ReadTypedInt16(texts.range)) w.Range = std::max<std::int16_t>(*v, 1);
    if (const auto v = ReadTypedInt16(texts.change)) w.ParamA = ClampToInt16(*v, 1, 255);
    if (const auto v = ReadTypedInt16(texts.tickFrequency)) w.ParamB = ClampToInt16(*v, 1, 255);
    if (const auto v = ReadTypedInt16(texts.thumbX)) values.thumbX = ClampToInt16(*v, 0, 255);
    if (const auto v = ReadTypedInt16(texts.thumbY)) values.thumbY = ClampToInt16(*v, 0, 255);
    // The simulated value is a 16-bit number in the dialog.
    if (const auto v = ReadTypedInt16(texts.simValue)) w.Value = ClampToInt16(*v, 0, w.Range);
    if (const auto v = ReadBeepDuration(texts.beep)) w.BeepDuration = *v;

    // Each border style sets its own inset, 1, 2 or 3 pixels; another number keeps the present
    // insets. The Graphical branch below replaces them with the thumb boxes once its bitmaps are
    // usable.
    switch (w.BorderStyle) {
    case 0:
        w.OffsetX = w.OffsetY = 1;
        break;
    case 1:
        w.OffsetX = w.OffsetY = 2;
        break;
    case 2:
        w.OffsetX = w.OffsetY = 3;
        break;
    default:
        break;
    }

    // Starts from the recorded size, which survives when the Graphical bitmaps are not usable.
    // Plain int leaves room for sums beyond 16 bits.
    int width = w.Width, height = w.Height;
    if (w.Style == SliderStyle::Graphical) {
        // Cleared on each Graphical pass so that an earlier success cannot hide a bitmap that has
        // since gone.
        values.bitmapsReady = false;
        const int track = w.BitmapSlot[SliderBitmap::Track];
        const int thumb = w.BitmapSlot[SliderBitmap::InactiveThumb];
        // The slot tests come first, so the size lookups are never made with slot -1. The active
        // thumb is not required, as it falls back to the inactive one below.
        if (track != -1 && thumb != -1 && BitmapWidthBySlot(d, track) != -1 &&
            BitmapHeightBySlot(d, track) != -1 && BitmapWidthBySlot(d, thumb) != -1 &&
            BitmapHeightBySlot(d, thumb) != -1) {
            values.bitmapsReady = true;
            width = BitmapWidthBySlot(d, track);
            height = BitmapHeightBySlot(d, track);
            if (w.BitmapSlot[SliderBitmap::ActiveThumb] == -1) {
                w.BitmapSlot[SliderBitmap::ActiveThumb] = static_cast<std::int16_t>(thumb);
                w.BitmapName.set(SliderBitmap::ActiveThumb, w.BitmapName[SliderBitmap::InactiveThumb]);
            }
        }
        if (values.bitmapsReady) {
            w.OffsetX = values.thumbX;
            w.OffsetY = values.thumbY;
        }
    } else if (w.Style == SliderStyle::Standard) {
        w.ParamX = values.thumbX;
        w.ParamY = values.thumbY;
        // The step is at most half the range, and never 0.
        if (w.ParamA > w.Range / 2) w.ParamA = static_cast<std::int16_t>(w.Range / 2);
        // Needed for Range 1, where the integer half is 0.
        if (w.ParamA < 1) w.ParamA = 1;
        if (w.ParamX < 4) w.ParamX = 4;
        if (w.ParamY < 4) w.ParamY = 4;
        // With ParamC 1 this is the 4 pixel gap plus the 4 pixel mark that drawTicks uses.
        const int ticks = 8 * w.ParamC;
        if (w.Orientation == SliderOrientation::Horizontal) {
            // For example, inset 2, Range 100, a 32 x 16 thumb and ticks give a width of 4 + 100 +
            // 32 = 136 and a height of 4 + 16 + 8 = 28.
            width = 2 * w.OffsetX + w.Range + w.ParamX;
            height = 2 * w.OffsetY + w.ParamY + ticks;
        } else {
            width = 2 * w.OffsetX + w.ParamX + ticks;
            height = 2 * w.OffsetY + w.Range + w.ParamY;
        }
        // Hands back the sizes after the minimum of 4, so the dialog's boxes can show what the
        // record holds.
        values.thumbX = w.ParamX;
        values.thumbY = w.ParamY;
    }
    if (w.Style == SliderStyle::Standard || (w.Style == SliderStyle::Graphical && values.bitmapsReady)) {
        if (width > d.LcdWidth) width = d.LcdWidth - 1;
        if (height > d.LcdHeight) height = d.LcdHeight - 1;
    }
    // Clamping before the cast keeps an oversized sum from wrapping to a negative size.
    w.Width = static_cast<std::int16_t>(std::clamp(width, -32768, 32767));
    w.Height = static_cast<std::int16_t>(std::clamp(height, -32768, 32767));
}

// Copies only what is particular to a slider; BeepDuration, though read by ValidateSliderDialog,
// is not among these fields.
void WriteSliderFields(const WidgetRecord& work, WidgetRecord& target) {
    target.Width = work.Width;
    target.Height = work.Height;
    target.Style = work.Style;
    target.Orientation = work.Orientation;
    target.BorderStyle = work.BorderStyle;
    target.ForeColor = work.ForeColor;
    target.BackColor = work.BackColor;
    target.BorderColor = work.BorderColor;
    target.Range = work.Range;
    target.ParamA = work.ParamA;
    target.ParamB = work.ParamB;
    target.ParamC = work.ParamC;
    target.OffsetX = work.OffsetX;
    target.OffsetY = work.OffsetY;
    target.ParamX = work.ParamX;
    target.ParamY = work.ParamY;
    target.MoveEvent = work.MoveEvent;
    target.Value = work.Value;
    // Slot and name are copied as a pair so that both still refer to the same bitmap.
    for (int i = 0; i < SliderBitmap::Count; ++i) {
        target.BitmapSlot[static_cast<std::size_t>(i)] = work.BitmapSlot[static_cast<std::size_t>(i)];
        target.BitmapName.set(i, work.BitmapName[i]);
    }
}
