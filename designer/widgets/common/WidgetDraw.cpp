/*
 * Draws the parts that widget kinds share on the canvas, leaving the body to a callback.
 * DrawWidgetFrame looks up the record, then draws either the touch zone or the body and selection
 * frame, depending on the mode. Boxes are worked out in 64 bits and held within int at the end.
 */
#include "widgets/common/WidgetDraw.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"

#include <algorithm>
#include <limits>

int CanvasCoord(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

CanvasBox ZoomedWidgetBox(const WidgetRecord& w, int zoom) {
    // Widened first, so that the products below are 64-bit. Left 10 and Width 20 at zoom 3 give 30
    // and 90.
    const std::int64_t z = zoom;
    const std::int64_t left = w.Left * z;
    const std::int64_t top = w.Top * z;
    return {CanvasCoord(left), CanvasCoord(top), CanvasCoord(left + w.Width * z),
            CanvasCoord(top + w.Height * z)};
}

CanvasBox ZoomedTouchBox(const WidgetRecord& w, int zoom) {
    const std::int64_t z = zoom;
    const std::int64_t o = w.TouchZoneOffset;
    // The offset widens the box on both sides: Left 10, Width 20, offset 4 and zoom 2 give 12 and
    // 12 + 2 * 28 = 68.
    const std::int64_t left = (w.Left - o) * z;
    const std::int64_t top = (w.Top - o) * z;
    return {CanvasCoord(left), CanvasCoord(top), CanvasCoord(left + z * (2 * o + w.Width)),
            CanvasCoord(top + z * (2 * o + w.Height))};
}

WidgetRecord* WidgetToDraw(Designer& d, int form, int slot, int kind) {
    if (!validForm(form) || !validSlot(slot)) return nullptr;
    WidgetRecord& w = d.Widget(form, slot);
    if (!w.used() || w.Kind != kind || w.Placed != VbTrue) return nullptr;
    return &w;
}

void DrawTouchZone(Designer& d, Surface& canvas, const WidgetRecord& w) {
    if (w.TouchZone != 1) return;
    const CanvasBox b = ZoomedTouchBox(w, d.ZoomFactor);
    const float colour = w.Selected != 0 ? d.CanvasColors.Highlight : d.CanvasColors.TouchZone;
    canvas.fillBox(b.left, b.top, b.right, b.bottom, CanvasColor(colour));
}

void DrawSelectionFrame(Designer& d, Surface& canvas, const WidgetRecord& w) {
    if (w.Selected != VbTrue) return;
    const CanvasBox b = ZoomedWidgetBox(w, d.ZoomFactor);
    const auto colour = CanvasColor(d.CanvasColors.Highlight);
    canvas.box(b.left, b.top, b.right, b.bottom, colour);
    // A second box one canvas pixel further in, whatever the zoom. Widening before the + 1 and - 1
    // keeps a coordinate at the int limit from overflowing.
    canvas.box(CanvasCoord(std::int64_t(b.left) + 1), CanvasCoord(std::int64_t(b.top) + 1),
               CanvasCoord(std::int64_t(b.right) - 1), CanvasCoord(std::int64_t(b.bottom) - 1), colour);
}

void DrawWidgetBorder(Designer& d, Surface& canvas, const WidgetRecord& w) {
    if (w.BorderStyle == WidgetBorder::Flat) {
        const CanvasBox b = ZoomedWidgetBox(w, d.ZoomFactor);
        canvas.box(b.left, b.top, b.right, b.bottom, CanvasColor(w.BorderColor));
    } else if (w.BorderStyle == WidgetBorder::Bevel) {
        // Takes the unzoomed geometry and the zoom separately, unlike the flat border.
        DrawBevelFrame(d, canvas, w.Left, w.Top, w.Width, w.Height, d.ZoomFactor);
    }
}

void DrawWidgetFrame(Designer& d, Surface& canvas, int form, int slot, int kind, int mode,
                     WidgetBodyProc body) {
    WidgetRecord* w = WidgetToDraw(d, form, slot, kind);
    if (!w) return;
    PlainPenScope pen(canvas);
    if (mode == WidgetDrawMode::TouchZones) {
        DrawTouchZone(d, canvas, *w);
    } else if (mode == WidgetDrawMode::Objects) {
        // A body that returns false also suppresses the selection frame; an empty body does not.
        // The frame comes second so that it lies on top.
        if (body && !body(d, canvas, form, *w)) return;
        DrawSelectionFrame(d, canvas, *w);
    }
}
