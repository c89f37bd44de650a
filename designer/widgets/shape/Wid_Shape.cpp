/*
 * Draws a Shape on the designer's canvas and applies the rules of its property dialog.
 * DrawShapeWidget passes drawShapeBody to DrawWidgetFrame, which supplies the record to draw; the
 * body scales it by the zoom factor and picks the figure by Style. For the dialog,
 * SetShapeDefaults prepares a new record, ValidateShapeDialog corrects the typed values in the
 * working record, and WriteShapeFields copies that record into the target. Circles use Left and
 * Top as the centre and Width as the radius throughout.
 */
#include "widgets/shape/Wid_Shape.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetDraw.h"

#include <algorithm>
#include <cstdlib>

namespace {

// n / 2 rounded to the nearest, a half to the even neighbour.
std::int64_t halfToEven(std::int64_t n) {
    // Division truncates toward zero, so an odd n leaves q one half short and moves away from zero
    // only if q is odd: 5 gives 2, 7 gives 4, -3 gives -2.
    const std::int64_t q = n / 2;
    if (n % 2 == 0) return q;
    return (q % 2 == 0) ? q : q + (n > 0 ? 1 : -1);
}

Surface::DrawStyle penStyle(int drawType) {
    switch (drawType) {
    case 1:
        return Surface::DrawStyle::Dash;
    case 2:
        return Surface::DrawStyle::Dot;
    default:
        return Surface::DrawStyle::Solid;
    }
}

// Sets the pen and fill first, then draws the figure for the style; an unknown style draws
// nothing.
bool drawShapeBody(Designer& d, Surface& canvas, int /*form*/, WidgetRecord& w) {
    const bool selected = w.Selected == VbTrue;
    const Surface::Color own = CanvasColor(w.ForeColor);
    const Surface::Color ink = selected ? CanvasColor(d.CanvasColors.Highlight) : own;
    canvas.setForeColor(ink);
    canvas.setFillColor(ink);
    canvas.setDrawStyle(selected ? Surface::DrawStyle::Solid : penStyle(w.DrawType));
    canvas.setFillStyle(Surface::FillStyle::Transparent);
    // Any width code other than 0 draws 3 wide.
    canvas.setDrawWidth(w.DrawWidth == 0 ? 1 : 3);

    // Products are formed in 64 bits and narrowed only by CanvasCoord. The far corner builds on
    // the converted near one: Left 10 and Width 20 at zoom 2 give x1 20 and x2 60.
    const std::int64_t z = d.ZoomFactor;
    const int x1 = CanvasCoord(std::int64_t(w.Left) * z);
    const int y1 = CanvasCoord(std::int64_t(w.Top) * z);
    const int x2 = CanvasCoord(std::int64_t(x1) + std::int64_t(w.Width) * z);
    const int y2 = CanvasCoord(std::int64_t(y1) + std::int64_t(w.Height) * z);
    const int corner = CanvasCoord(std::int64_t(w.OffsetX) * z);
    const int r = CanvasCoord(std::int64_t(w.Width) * z);
    const bool border = w.BorderStyle == 1;
    const Surface::Color borderColour = CanvasColor(w.BorderColor);

    auto circle = [&] {
        canvas.ellipse(CanvasCoord(std::int64_t(x1) - r), CanvasCoord(std::int64_t(y1) - r),
                       CanvasCoord(std::int64_t(x1) + r), CanvasCoord(std::int64_t(y1) + r));
    };
    // The border of a filled form: the same figure once more in the border colour, inside left alone.
    auto withBorder = [&](auto figure) {
        // The caller must have set the fill style back to Transparent, or repeating the figure
        // would paint over its inside.
        if (!border) return;
        canvas.setForeColor(borderColour);
        figure();
        canvas.setForeColor(own);
    };

    switch (w.Style) {
    case ShapeStyle::Line:
        canvas.line(x1, y1, x2, y2);
        break;
    case ShapeStyle::Rectangle:
        canvas.box(x1, y1, x2, y2);
        break;
    case ShapeStyle::Bevel:
        canvas.roundRect(x1, y1, x2, y2, corner, corner);
        break;
    case ShapeStyle::Circle:
        circle();
        break;
    case ShapeStyle::FilledBevel: {
        auto figure = [&] { canvas.roundRect(x1, y1, x2, y2, corner, corner); };
        canvas.setFillStyle(Surface::FillStyle::Solid);
        figure();
        // The flood fill starts at the centre, so an empty or negative extent is skipped. With x1
        // 10 and x2 17, cx is 10 + 4 = 14.
        if (y2 > y1 && x2 > x1) {
            const int cx = CanvasCoord(x1 + halfToEven(std::int64_t(x2) - x1));
            const int cy = CanvasCoord(y1 + halfToEven(std::int64_t(y2) - y1));
            canvas.floodFill(cx, cy, canvas.foreColor());
        }
        canvas.setFillStyle(Surface::FillStyle::Transparent);
        withBorder(figure);
        break;
    }
    case ShapeStyle::FilledCircle:
        canvas.setFillStyle(Surface::FillStyle::Solid);
        circle();
        // A radius of 0 has no inside to fill from the centre.
        if (r != 0) canvas.floodFill(x1, y1, canvas.foreColor());
        canvas.setFillStyle(Surface::FillStyle::Transparent);
        withBorder(circle);
        break;
    case ShapeStyle::FilledRectangle:
        canvas.fillBox(x1, y1, x2, y2);
        withBorder([&] { canvas.box(x1, y1, x2, y2); });
        break;
    default:
        break;
    }
    // A selected Shape shows its selection by its colour: no frame follows.
    return false;
}

} // namespace

void DrawShapeWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    if (kind != Kind::Shape) return;
    DrawWidgetFrame(d, canvas, form, slot, kind, mode, drawShapeBody);
}

// Leaves OffsetX alone; WriteShapeFields supplies the corner size when the Shape is added.
void SetShapeDefaults(WidgetRecord& w) {
    w.Style = ShapeStyle::Line;
    w.Width = 0;
    w.Height = 0;
    w.DrawType = 0;
    w.DrawWidth = 0;
    w.BorderStyle = 0;
    w.ForeColor = BasicColor::Green;
    w.BorderColor = BasicColor::Black;
}

// Caps come first, then the floor of 0, and the circle rule last so that it overrides a typed
// height. On a display 480 wide, "600" becomes 480; "-20" stays for a Line and becomes 0 for a
// Rectangle. A display size of 0 applies no cap.
void ValidateShapeDialog(const Designer& d, WidgetRecord& w, QStringView widthText, QStringView heightText,
                         QStringView beepText) {
    if (const auto v = ReadTypedInt16(widthText)) w.Width = *v;
    if (d.LcdWidth > 0 && w.Width > d.LcdWidth) w.Width = d.LcdWidth;
    if (const auto v = ReadTypedInt16(heightText)) w.Height = *v;
    if (d.LcdHeight > 0 && w.Height > d.LcdHeight) w.Height = d.LcdHeight;
    if (const auto beep = ReadBeepDuration(beepText)) w.BeepDuration = *beep;
    if (w.Style != ShapeStyle::Line) {
        w.Width = std::max<std::int16_t>(w.Width, 0);
        w.Height = std::max<std::int16_t>(w.Height, 0);
    }
    if (IsCircleShape(w.Style)) w.Height = w.Width;
}

void WriteShapeFields(const WidgetRecord& work, WidgetRecord& target, bool adding) {
    target.Width = work.Width;
    target.Height = work.Height;
    target.Style = work.Style;
    target.DrawType = work.DrawType;
    target.DrawWidth = work.DrawWidth;
    target.BorderStyle = work.BorderStyle;
    target.ForeColor = work.ForeColor;
    target.BorderColor = work.BorderColor;
    // On Edit the target keeps the OffsetX it already has.
    if (adding) target.OffsetX = ShapeCornerSize;
    target.OffsetY = 0;
}
