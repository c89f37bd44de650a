#pragma once

// The picture box that the canvas, the simulation and the previews draw on: an RGB32 image with a back
// colour, a stored picture and a pen, rasterised by our own integer rules because the module's look is
// defined pixel by pixel (no antialiasing, no QPainter for primitives).
//
// Pixel rules:
// - A line paints its start point and not its end point; a zero-length line paints nothing. Along the
//   major axis every step paints one pixel; the minor coordinate is the exact one rounded to the
//   nearest, halves toward the start (Bresenham).
// - A box (outline or filled) covers both corner points, given in any order.
// - ellipse() and roundRect() take a bounding box whose right and bottom coordinates are exclusive: the
//   figure spans left..right-1 and top..bottom-1 (corners in any order; an empty box draws nothing).
//   The outline is symmetric in both axes and 8-connected; a fill covers the outline's rows from its
//   leftmost to its rightmost pixel.
// - Pen patterns count pixels along the path from the first pixel of each primitive: Dash paints
//   DashOn pixels and skips DashOff, Dot paints DotOn and skips DotOff; skipped pixels keep what they
//   had. A box outline is traced clockwise from its top-left corner; curves clockwise from the right
//   end of their middle row. Outlines are drawn over the inside fill.
// - A pen wider than one pixel paints a DrawWidth x DrawWidth square centred on every pixel of the
//   path (for an even width the extra pixel goes right and down) and is always solid, as wide window
//   pens are. A filled box grows by the same amount, as if its edge were drawn with the pen.
// - Everything clips to the surface; coordinates may be anything. Curve coordinates beyond
//   +-CurveLimit are clamped there (far outside any canvas; 16-bit callers never reach it).

#include <QImage>
#include <QRgb>

#include <cstdint>

class Surface {
public:
    // A Windows colour value 0x00BBGGRR (red in the low byte). The high byte is ignored.
    using Color = std::uint32_t;

    // What point() returns outside the surface: the window system's -1 as a 32-bit value.
    static constexpr Color PointOutside = 0xFFFFFFFFu;

    enum class FillStyle { Solid = 0, Transparent = 1 };
    enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2 };

    static constexpr int DashOn = 18;
    static constexpr int DashOff = 6;
    static constexpr int DotOn = 3;
    static constexpr int DotOff = 3;
    static constexpr int MaxDrawWidth = 32;
    static constexpr int MaxSide = 16384;
    static constexpr int CurveLimit = 1 << 17;

    static QRgb toQRgb(Color color);
    static Color fromQRgb(QRgb rgb);

    Surface() = default;
    // A surface of the given size (each side clamped to 0..MaxSide) cleared to the back colour.
    Surface(int width, int height, Color backColor = 0);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    // The persistent image (what is shown and exported).
    const QImage& image() const { return image_; }

    // New size (0..MaxSide per side); the overlap keeps its pixels, new area gets the back colour.
    void resize(int width, int height);

    // Pen and brush state, as a picture box holds it. Defaults: fore and fill colour black, fill
    // transparent, solid pen one pixel wide.
    Color backColor() const { return backColor_; }
    // BackColor: setting it erases the surface, as a picture box does (like clear()).
    void setBackColor(Color color);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color) { foreColor_ = color & 0xFFFFFFu; }
    Color fillColor() const { return fillColor_; }
    void setFillColor(Color color) { fillColor_ = color & 0xFFFFFFu; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    DrawStyle drawStyle() const { return drawStyle_; }
    void setDrawStyle(DrawStyle style) { drawStyle_ = style; }
    int drawWidth() const { return drawWidth_; }
    // DrawWidth, clamped to 1..MaxDrawWidth.
    void setDrawWidth(int width);

    // Cls: the back colour, with the stored picture (if any) over it from the top-left corner.
    void clear();

    // PSet: one pixel, whatever the pen width.
    void pset(int x, int y);
    void pset(int x, int y, Color color);
    // Point: the pixel's colour, or PointOutside.
    Color point(int x, int y) const;

    // Line (x1, y1)-(x2, y2) [, colour]: in the fore colour unless a colour is given.
    void line(int x1, int y1, int x2, int y2);
    void line(int x1, int y1, int x2, int y2, Color color);
    // Line ..., B: the outline with the pen; inside painted in the fill colour when the fill is solid.
    void box(int x1, int y1, int x2, int y2);
    void box(int x1, int y1, int x2, int y2, Color color);
    // Line ..., BF: the box filled with the line colour.
    void fillBox(int x1, int y1, int x2, int y2);
    void fillBox(int x1, int y1, int x2, int y2, Color color);
    // Circle (x, y), r [, colour]: the figure spans x-r..x+r and y-r..y+r; radius 0 is one pixel.
    // Filled per the fill style, outlined with the pen.
    void circle(int x, int y, int radius);
    void circle(int x, int y, int radius, Color color);

    // GDI Ellipse(hDC, l, t, r, b): outline with the pen in the fore colour, inside with the brush (the
    // fill colour when the fill is solid, nothing when transparent).
    void ellipse(int left, int top, int right, int bottom);
    // GDI RoundRect(hDC, l, t, r, b, w, h): corners rounded by a w x h ellipse (clamped to the box;
    // 0 or 1 gives square corners); pen and brush as ellipse().
    void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    // GDI FloodFill(hDC, x, y, border): paints with the brush every pixel 4-connected to (x, y) that is
    // not of the border colour. Nothing when the start is outside or of the border colour, or the fill
    // is transparent.
    void floodFill(int x, int y, Color border);

    // PaintPicture / BitBlt SRCCOPY: the image 1:1 with its top-left pixel at (x, y), clipped. Alpha is
    // ignored.
    void drawImage(const QImage& source, int x, int y);
    // The same, leaving out the source pixels of the key colour.
    void drawImageKeyed(const QImage& source, int x, int y, Color key);

    // Picture: the background that clear() returns to. Setting or removing it erases the surface.
    void setPicture(const QImage& picture);
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull(); }
    const QImage& picture() const { return picture_; }

    // Picture = Image: keeps the current image as the stored picture.
    void store();
    // Cls over the stored picture: wipes everything drawn since store().
    void restore() { clear(); }

private:
    void outlineBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Color color);
    void figure(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int64_t cornerWidth,
                std::int64_t cornerHeight, Color color);

    QImage image_;
    QImage picture_;
    Color backColor_ = 0;
    Color foreColor_ = 0;
    Color fillColor_ = 0;
    FillStyle fillStyle_ = FillStyle::Transparent;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    int drawWidth_ = 1;
};
