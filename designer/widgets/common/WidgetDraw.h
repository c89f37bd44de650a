#pragma once
// The frame that every widget kind's draw procedure shares: the guards, the touch-zone mode, the
// selection frame, the zoomed widget box and the flat and 3-D borders. A kind supplies only the body
// that paints its look in object mode.
#include <cstdint>

struct Designer;
struct WidgetRecord;
class Surface;

// Draw modes of the canvas (DrawMode).
namespace WidgetDrawMode {
inline constexpr int Objects = 0;
inline constexpr int TouchZones = 1;
} // namespace WidgetDrawMode

// Values of BorderStyle in the kinds that have the three borders.
namespace WidgetBorder {
inline constexpr int None = 0;
inline constexpr int Flat = 1;
inline constexpr int Bevel = 2;
} // namespace WidgetBorder

// A box on the canvas by its two corner points, both painted when it is drawn as a box.
struct CanvasBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const CanvasBox&) const = default;
};

// Painted width and height of the missing-bitmap mark (a 32 x 32 box covering both corners): how far
// a row of bitmaps moves on past a bitmap that the project does not hold.
inline constexpr int MissingBitmapMarkWidth = 33;

// The module's own value of pi, so that needles and chart angles end on the same pixels as on the
// display.
inline constexpr double Pi = 3.14159265;

// A canvas coordinate from LCD values and the zoom: computed wide and held within 32 bits, so that no
// 16-bit value of a record can overflow it.
int CanvasCoord(std::int64_t value);

// (Left Z, Top Z)-(Left Z + Width Z, Top Z + Height Z).
CanvasBox ZoomedWidgetBox(const WidgetRecord& w, int zoom);
// The widget box grown by TouchZoneOffset on every side, zoomed.
CanvasBox ZoomedTouchBox(const WidgetRecord& w, int zoom);

// The record to draw, or null when the form or slot lies outside the tables, the slot is free, holds
// another kind than `kind`, or its widget has not been dropped on the canvas yet.
WidgetRecord* WidgetToDraw(Designer& d, int form, int slot, int kind);

// Touch-zone mode: the filled touch box when TouchZone is 1, in CanvasColors.Highlight for a selected
// widget and CanvasColors.TouchZone otherwise; nothing for any other TouchZone.
void DrawTouchZone(Designer& d, Surface& canvas, const WidgetRecord& w);
// The selection frame when Selected is -1: the widget box and a box one pixel inside it, in
// CanvasColors.Highlight.
void DrawSelectionFrame(Designer& d, Surface& canvas, const WidgetRecord& w);
// BorderStyle 1: the widget box outlined in BorderColor; 2: the sunken 3-D frame (DrawBevelFrame);
// anything else: nothing.
void DrawWidgetBorder(Designer& d, Surface& canvas, const WidgetRecord& w);

// The kind's look in object mode. Returns false when the selection frame must not follow (the kinds
// whose body stops early or that show their selection otherwise).
using WidgetBodyProc = bool (*)(Designer& d, Surface& canvas, int form, WidgetRecord& w);

// The whole common frame: the guards, then in mode 0 the body and the selection frame, in mode 1 the
// touch zone; any other mode paints nothing. The canvas pen is a plain one-pixel pen while the frame
// draws and is given back afterwards.
void DrawWidgetFrame(Designer& d, Surface& canvas, int form, int slot, int kind, int mode,
                     WidgetBodyProc body);
