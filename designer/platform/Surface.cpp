#include "platform/Surface.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using i64 = std::int64_t;
// Lines may run between any two int points; their slope products need more than 64 bits.
__extension__ typedef __int128 i128;

constexpr QRgb Opaque = 0xFF000000u;

// Direct access to the pixels of an RGB32 image, with clipped writes.
struct Raster {
    QRgb* bits = nullptr;
    qsizetype stride = 0; // pixels per row
    i64 w = 0;
    i64 h = 0;

    explicit Raster(QImage& image) {
        if (image.isNull()) return;
        bits = reinterpret_cast<QRgb*>(image.bits());
        stride = image.bytesPerLine() / 4;
        w = image.width();
        h = image.height();
    }
    bool empty() const { return bits == nullptr || w <= 0 || h <= 0; }
    QRgb* row(i64 y) const { return bits + y * stride; }

    void plot(i64 x, i64 y, QRgb c) const {
        if (x >= 0 && y >= 0 && x < w && y < h) row(y)[x] = c;
    }
    // Inclusive rectangle, corners in any order.
    void rect(i64 x1, i64 y1, i64 x2, i64 y2, QRgb c) const {
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
        x1 = std::max<i64>(x1, 0);
        y1 = std::max<i64>(y1, 0);
        x2 = std::min<i64>(x2, w - 1);
        y2 = std::min<i64>(y2, h - 1);
        if (x1 > x2 || y1 > y2) return;
        for (i64 y = y1; y <= y2; ++y) std::fill_n(row(y) + x1, x2 - x1 + 1, c);
    }
    void span(i64 y, i64 x1, i64 x2, QRgb c) const { rect(x1, y, x2, y, c); }
};

// The pen as the path primitives use it: colour, square size and on/off pattern.
struct Pen {
    QRgb color = Opaque;
    int width = 1;
    int on = 1;
    int period = 0; // 0: solid

    int before() const { return (width - 1) / 2; }
    int after() const { return width - 1 - before(); }
    bool solid() const { return period == 0; }
    bool draws(i64 index) const { return period == 0 || index % period < on; }
};

// Paints the pixels of one closed or open path in order, applying the pen pattern, skipping a pixel that
// repeats the previous one and a last pixel that closes the path on its first.
class Tracer {
public:
    Tracer(const Raster& raster, const Pen& pen) : r_(raster), pen_(pen) {}

    void point(i64 x, i64 y) {
        if (hasLast_ && x == lastX_ && y == lastY_) return;
        if (hasLast_ && x == firstX_ && y == firstY_) return;
        if (!hasLast_) {
            firstX_ = x;
            firstY_ = y;
        }
        hasLast_ = true;
        lastX_ = x;
        lastY_ = y;
        if (pen_.draws(index_++)) paint(x, y);
    }

    // count pixels from (x, y) in the axis direction (dx, dy).
    void run(i64 x, i64 y, int dx, int dy, i64 count) {
        if (count <= 0) return;
        if (!hasLast_) {
            firstX_ = x;
            firstY_ = y;
        }
        hasLast_ = true;
        lastX_ = x + dx * (count - 1);
        lastY_ = y + dy * (count - 1);
        // Indexes whose pen square touches the surface.
        const i64 lo = -pen_.after();
        const i64 hiX = r_.w - 1 + pen_.before();
        const i64 hiY = r_.h - 1 + pen_.before();
        i64 first = 0;
        i64 last = count - 1;
        auto limit = [&](i64 start, int step, i64 min, i64 max) {
            if (step == 0) {
                if (start < min || start > max) last = -1;
            } else if (step > 0) {
                first = std::max(first, min - start);
                last = std::min(last, max - start);
            } else {
                first = std::max(first, start - max);
                last = std::min(last, start - min);
            }
        };
        limit(x, dx, lo, hiX);
        limit(y, dy, lo, hiY);
        if (first <= last) {
            if (pen_.solid()) {
                paintRect(x + dx * first, y + dy * first, x + dx * last, y + dy * last);
            } else {
                for (i64 i = first; i <= last; ++i) {
                    if (pen_.draws(index_ + i)) paint(x + dx * i, y + dy * i);
                }
            }
        }
        index_ += count;
    }

private:
    void paint(i64 x, i64 y) const {
        if (pen_.width == 1) {
            r_.plot(x, y, pen_.color);
        } else {
            r_.rect(x - pen_.before(), y - pen_.before(), x + pen_.after(), y + pen_.after(), pen_.color);
        }
    }
    void paintRect(i64 x1, i64 y1, i64 x2, i64 y2) const {
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
        r_.rect(x1 - pen_.before(), y1 - pen_.before(), x2 + pen_.after(), y2 + pen_.after(), pen_.color);
    }

    const Raster& r_;
    Pen pen_;
    i64 index_ = 0;
    bool hasLast_ = false;
    i64 firstX_ = 0, firstY_ = 0, lastX_ = 0, lastY_ = 0;
};

struct ArcPoint {
    i64 x;
    i64 y;
};

// The lower-right quarter of the ellipse inscribed in (0, 0)-(a, b), both corners inclusive, in path
// order: from the right end of the middle row (the lower one of two middle rows) down to the bottom
// row. The other quarters are its mirror images about the box's centre lines, so the whole outline is
// exactly symmetric. Integer midpoint stepping on the squared error.
std::vector<ArcPoint> lowerRightArc(i64 a, i64 b) {
    std::vector<ArcPoint> arc;
    arc.reserve(static_cast<std::size_t>(a / 2 + b / 2 + 2));
    i64 x0 = 0, x1 = a;
    const i64 odd = b & 1;
    i64 dx = 4 * (1 - a) * b * b;
    i64 dy = 4 * (odd + 1) * a * a;
    i64 err = dx + dy + odd * a * a;
    i64 y0 = (b + 1) / 2;
    i64 y1 = y0 - odd;
    const i64 stepA = 8 * a * a;
    const i64 stepB = 8 * b * b;
    do {
        arc.push_back({x1, y0});
        const i64 e2 = 2 * err;
        if (e2 <= dy) {
            ++y0;
            --y1;
            dy += stepA;
            err += dy;
        }
        if (e2 >= dx || 2 * err > dy) {
            ++x0;
            --x1;
            dx += stepB;
            err += dx;
        }
    } while (x0 <= x1);
    // Flat ellipses reach the middle column before the bottom row: finish the tip straight down.
    while (y0 - y1 <= b) {
        arc.push_back({x1 + 1, y0});
        ++y0;
        --y1;
    }
    return arc;
}

i64 clampCurve(i64 v) {
    return std::clamp<i64>(v, -Surface::CurveLimit, Surface::CurveLimit);
}

// Source pixels as 0xAARRGGBB words, whatever the source format; alpha is ignored by the callers.
QImage wordImage(const QImage& source) {
    if (source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32) return source;
    return source.convertToFormat(QImage::Format_ARGB32);
}

// Copies the part of `src` placed with its top-left corner at (x, y) that lies on the raster, one row
// at a time: put(from, to, count) gets the first source and target pixel of a row and its length.
// Coordinates are widened first, so a far placement clips to nothing instead of overflowing.
template <class PutRow> void blitClipped(const Raster& r, const QImage& src, int x, int y, PutRow put) {
    const i64 sx = std::max<i64>(0, -i64(x));
    const i64 sy = std::max<i64>(0, -i64(y));
    const i64 dx = std::max<i64>(0, x);
    const i64 dy = std::max<i64>(0, y);
    const i64 w = std::min<i64>(src.width() - sx, r.w - dx);
    const i64 h = std::min<i64>(src.height() - sy, r.h - dy);
    if (w <= 0) return;
    for (i64 j = 0; j < h; ++j)
        put(reinterpret_cast<const QRgb*>(src.constScanLine(int(sy + j))) + sx, r.row(dy + j) + dx, w);
}

} // namespace

QRgb Surface::toQRgb(Color color) {
    return Opaque | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

Surface::Color Surface::fromQRgb(QRgb rgb) {
    return static_cast<Color>(qRed(rgb)) | (static_cast<Color>(qGreen(rgb)) << 8) |
           (static_cast<Color>(qBlue(rgb)) << 16);
}

Surface::Surface(int width, int height, Color backColor) : backColor_(backColor & 0xFFFFFFu) {
    resize(width, height);
}

void Surface::resize(int width, int height) {
    width = std::clamp(width, 0, MaxSide);
    height = std::clamp(height, 0, MaxSide);
    if (!image_.isNull() && image_.width() == width && image_.height() == height) return;
    QImage next;
    if (width > 0 && height > 0) {
        next = QImage(width, height, QImage::Format_RGB32);
        if (!next.isNull()) next.fill(toQRgb(backColor_));
    }
    if (!next.isNull() && !image_.isNull()) {
        const int w = std::min(width, image_.width());
        const int h = std::min(height, image_.height());
        for (int y = 0; y < h; ++y) {
            std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), w,
                        reinterpret_cast<QRgb*>(next.scanLine(y)));
        }
    }
    image_ = next;
}

void Surface::setBackColor(Color color) {
    backColor_ = color & 0xFFFFFFu;
    clear();
}

void Surface::setDrawWidth(int width) {
    drawWidth_ = std::clamp(width, 1, MaxDrawWidth);
}

void Surface::clear() {
    if (image_.isNull()) return;
    if (!picture_.isNull() && picture_.size() == image_.size()) {
        image_ = picture_; // shared until the next drawing
        return;
    }
    image_.fill(toQRgb(backColor_));
    if (!picture_.isNull()) drawImage(picture_, 0, 0);
}

void Surface::pset(int x, int y) {
    pset(x, y, foreColor_);
}

void Surface::pset(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    Raster(image_).row(y)[x] = toQRgb(color);
}

Surface::Color Surface::point(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return PointOutside;
    return fromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

namespace {

Pen makePen(Surface::Color color, Surface::DrawStyle style, int width) {
    Pen pen;
    pen.color = Surface::toQRgb(color);
    pen.width = width;
    if (width == 1 && style == Surface::DrawStyle::Dash) {
        pen.on = Surface::DashOn;
        pen.period = Surface::DashOn + Surface::DashOff;
    } else if (width == 1 && style == Surface::DrawStyle::Dot) {
        pen.on = Surface::DotOn;
        pen.period = Surface::DotOn + Surface::DotOff;
    }
    return pen;
}

} // namespace

void Surface::line(int x1, int y1, int x2, int y2) {
    line(x1, y1, x2, y2, foreColor_);
}

void Surface::line(int x1, int y1, int x2, int y2, Color color) {
    Raster r(image_);
    if (r.empty()) return;
    const Pen pen = makePen(color, drawStyle_, drawWidth_);
    const i64 dx = i64(x2) - x1;
    const i64 dy = i64(y2) - y1;
    const i64 adx = std::abs(dx);
    const i64 ady = std::abs(dy);
    const i64 n = std::max(adx, ady);
    if (n == 0) return;

    // u is the major axis, v the minor one: u = u0 + su*i, v = v0 + sv*k(i) with
    // k(i) = floor((2*i*minor + major - 1) / (2*major)), the exact offset rounded halves toward the start.
    const bool xMajor = adx >= ady;
    const i64 u0 = xMajor ? x1 : y1;
    const i64 v0 = xMajor ? y1 : x1;
    const int su = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sv = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const i64 major = xMajor ? adx : ady;
    const i64 minor = xMajor ? ady : adx;
    const i64 uMax = (xMajor ? r.w : r.h) - 1 + pen.before();
    const i64 vMax = (xMajor ? r.h : r.w) - 1 + pen.before();
    const i64 lowest = -pen.after();

    i64 lo = 0;
    i64 hi = n - 1;
    if (su > 0) {
        lo = std::max(lo, lowest - u0);
        hi = std::min(hi, uMax - u0);
    } else {
        lo = std::max(lo, u0 - uMax);
        hi = std::min(hi, u0 - lowest);
    }
    if (lo > hi) return;
    auto k = [&](i64 i) { return static_cast<i64>((i128(2) * i * minor + major - 1) / (i128(2) * major)); };
    // Visible offsets along the minor axis; k is non-decreasing in i, so bisect for the first and last i.
    const i64 kMin = sv > 0 ? lowest - v0 : v0 - vMax;
    const i64 kMax = sv > 0 ? vMax - v0 : v0 - lowest;
    if (k(hi) < kMin || k(lo) > kMax) return;
    if (k(lo) < kMin) {
        i64 a = lo, b = hi; // k(a) < kMin <= k(b)
        while (b - a > 1) {
            const i64 m = a + (b - a) / 2;
            (k(m) < kMin ? a : b) = m;
        }
        lo = b;
    }
    if (k(hi) > kMax) {
        i64 a = lo, b = hi; // k(a) <= kMax < k(b)
        while (b - a > 1) {
            const i64 m = a + (b - a) / 2;
            (k(m) <= kMax ? a : b) = m;
        }
        hi = a;
    }

    const i128 start = i128(2) * lo * minor + major - 1;
    i64 kk = static_cast<i64>(start / (i128(2) * major));
    i64 rem = static_cast<i64>(start % (i128(2) * major));
    const i64 twoMajor = 2 * major;
    const i64 twoMinor = 2 * minor;
    for (i64 i = lo; i <= hi; ++i) {
        if (pen.draws(i)) {
            const i64 u = u0 + su * i;
            const i64 v = v0 + sv * kk;
            const i64 x = xMajor ? u : v;
            const i64 y = xMajor ? v : u;
            if (pen.width == 1) {
                r.plot(x, y, pen.color);
            } else {
                r.rect(x - pen.before(), y - pen.before(), x + pen.after(), y + pen.after(), pen.color);
            }
        }
        rem += twoMinor;
        if (rem >= twoMajor) {
            rem -= twoMajor;
            ++kk;
        }
    }
}

void Surface::box(int x1, int y1, int x2, int y2) {
    box(x1, y1, x2, y2, foreColor_);
}

void Surface::box(int x1, int y1, int x2, int y2, Color color) {
    Raster r(image_);
    if (r.empty()) return;
    if (fillStyle_ == FillStyle::Solid) r.rect(x1, y1, x2, y2, toQRgb(fillColor_));
    outlineBox(x1, y1, x2, y2, color);
}

void Surface::outlineBox(i64 x1, i64 y1, i64 x2, i64 y2, Color color) {
    Raster r(image_);
    if (r.empty()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const Pen pen = makePen(color, drawStyle_, drawWidth_);
    if (pen.width > 1) {
        const i64 b = pen.before(), a = pen.after();
        r.rect(x1 - b, y1 - b, x2 + a, y1 + a, pen.color);
        r.rect(x1 - b, y2 - b, x2 + a, y2 + a, pen.color);
        r.rect(x1 - b, y1 - b, x1 + a, y2 + a, pen.color);
        r.rect(x2 - b, y1 - b, x2 + a, y2 + a, pen.color);
        return;
    }
    Tracer t(r, pen);
    if (x1 == x2 || y1 == y2) {
        // A box of one row or column is a straight run that covers both corners.
        t.run(x1, y1, x1 == x2 ? 0 : 1, x1 == x2 ? 1 : 0, (x2 - x1) + (y2 - y1) + 1);
        return;
    }
    t.run(x1, y1, 1, 0, x2 - x1);
    t.run(x2, y1, 0, 1, y2 - y1);
    t.run(x2, y2, -1, 0, x2 - x1);
    t.run(x1, y2, 0, -1, y2 - y1);
}

void Surface::fillBox(int x1, int y1, int x2, int y2) {
    fillBox(x1, y1, x2, y2, foreColor_);
}

void Surface::fillBox(int x1, int y1, int x2, int y2, Color color) {
    Raster r(image_);
    if (r.empty()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const i64 b = (drawWidth_ - 1) / 2;
    const i64 a = drawWidth_ - 1 - b;
    r.rect(x1 - b, y1 - b, i64(x2) + a, i64(y2) + a, toQRgb(color));
}

void Surface::circle(int x, int y, int radius) {
    circle(x, y, radius, foreColor_);
}

void Surface::circle(int x, int y, int radius, Color color) {
    const i64 r = std::abs(i64(radius));
    figure(i64(x) - r, i64(y) - r, i64(x) + r, i64(y) + r, 2 * r + 1, 2 * r + 1, color);
}

void Surface::ellipse(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const i64 w = i64(right) - left;
    const i64 h = i64(bottom) - top;
    if (w < 1 || h < 1) return;
    figure(left, top, i64(right) - 1, i64(bottom) - 1, w, h, foreColor_);
}

void Surface::roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const i64 w = i64(right) - left;
    const i64 h = i64(bottom) - top;
    if (w < 1 || h < 1) return;
    figure(left, top, i64(right) - 1, i64(bottom) - 1, std::abs(i64(cornerWidth)),
           std::abs(i64(cornerHeight)), foreColor_);
}

// A box x0..x1, y0..y1 (inclusive, ordered) with corners rounded by a cornerWidth x cornerHeight
// ellipse; an ellipse when the corner is as large as the box. Filled with the brush, then outlined.
void Surface::figure(i64 x0, i64 y0, i64 x1, i64 y1, i64 cornerWidth, i64 cornerHeight, Color color) {
    Raster r(image_);
    if (r.empty()) return;
    const i64 fullW = x1 - x0 + 1;
    const i64 fullH = y1 - y0 + 1;
    x0 = clampCurve(x0);
    y0 = clampCurve(y0);
    x1 = clampCurve(x1);
    y1 = clampCurve(y1);
    const i64 w = x1 - x0 + 1;
    const i64 h = y1 - y0 + 1;
    // A corner that was as large as the box stays so after clamping.
    const i64 cw = std::clamp<i64>(cornerWidth >= fullW ? w : cornerWidth, 1, w);
    const i64 ch = std::clamp<i64>(cornerHeight >= fullH ? h : cornerHeight, 1, h);

    const std::vector<ArcPoint> arc = lowerRightArc(cw - 1, ch - 1);
    // The corner ellipse's lower-right quarter sits at the box's lower-right corner; the other three
    // corners are its mirror images.
    const i64 rightX = x1 - (cw - 1); // x of the corner ellipse's left edge at the right corners
    const i64 bottomY = y1 - (ch - 1);
    auto mirrorX = [&](i64 ax) { return x0 + (cw - 1 - ax); };
    auto mirrorY = [&](i64 ay) { return y0 + (ch - 1 - ay); };

    if (fillStyle_ == FillStyle::Solid) {
        // Indent of each row of the lower corner arc: its rightmost pixel's distance from the edge.
        const i64 middle = arc.front().y;
        std::vector<i64> indent(static_cast<std::size_t>(ch - middle), cw);
        for (const ArcPoint& p : arc) {
            i64& d = indent[static_cast<std::size_t>(p.y - middle)];
            d = std::min(d, cw - 1 - p.x);
        }
        const QRgb fill = toQRgb(fillColor_);
        const i64 topEnd = mirrorY(middle); // last row of the upper arcs
        const i64 bottomStart = bottomY + middle;
        const i64 yFirst = std::max<i64>(y0, 0);
        const i64 yLast = std::min<i64>(y1, r.h - 1);
        for (i64 y = yFirst; y <= yLast; ++y) {
            i64 d = 0;
            if (y >= bottomStart) {
                d = indent[static_cast<std::size_t>(y - bottomY - middle)];
            } else if (y <= topEnd) {
                d = indent[static_cast<std::size_t>((ch - 1 - (y - y0)) - middle)];
            }
            if (x0 + d <= x1 - d) r.span(y, x0 + d, x1 - d, fill);
        }
    }

    Tracer t(r, makePen(color, drawStyle_, drawWidth_));
    const ArcPoint first = arc.front();
    const ArcPoint last = arc.back();
    for (const ArcPoint& p : arc) t.point(rightX + p.x, bottomY + p.y);
    t.run(rightX + last.x - 1, y1, -1, 0, (rightX + last.x - 1) - (mirrorX(last.x) + 1) + 1);
    for (auto it = arc.rbegin(); it != arc.rend(); ++it) t.point(mirrorX(it->x), bottomY + it->y);
    t.run(x0, bottomY + first.y - 1, 0, -1, (bottomY + first.y - 1) - (mirrorY(first.y) + 1) + 1);
    for (const ArcPoint& p : arc) t.point(mirrorX(p.x), mirrorY(p.y));
    t.run(mirrorX(last.x) + 1, y0, 1, 0, (rightX + last.x - 1) - (mirrorX(last.x) + 1) + 1);
    for (auto it = arc.rbegin(); it != arc.rend(); ++it) t.point(rightX + it->x, mirrorY(it->y));
    t.run(x1, mirrorY(first.y) + 1, 0, 1, (bottomY + first.y - 1) - (mirrorY(first.y) + 1) + 1);
}

void Surface::floodFill(int x, int y, Color border) {
    Raster r(image_);
    if (r.empty() || fillStyle_ != FillStyle::Solid) return;
    if (x < 0 || y < 0 || x >= r.w || y >= r.h) return;
    const QRgb borderRgb = toQRgb(border) & 0xFFFFFFu;
    const QRgb fill = toQRgb(fillColor_);
    auto isBorder = [&](QRgb p) { return (p & 0xFFFFFFu) == borderRgb; };
    if (isBorder(r.row(y)[x])) return;

    // Scanline fill: each popped seed grows into its whole row span, which is painted and marked; the
    // rows above and below are scanned once over that span for new seeds. Linear in the filled area.
    const std::size_t w = static_cast<std::size_t>(r.w);
    std::vector<std::uint8_t> done(w * static_cast<std::size_t>(r.h), 0);
    struct Seed {
        i64 x;
        i64 y;
    };
    std::vector<Seed> seeds;
    seeds.push_back({x, y});
    while (!seeds.empty()) {
        const Seed s = seeds.back();
        seeds.pop_back();
        QRgb* row = r.row(s.y);
        std::uint8_t* mark = done.data() + static_cast<std::size_t>(s.y) * w;
        auto open = [&](QRgb* px, std::uint8_t* m, i64 i) { return !m[i] && !isBorder(px[i]); };
        if (!open(row, mark, s.x)) continue;
        i64 left = s.x;
        while (left > 0 && open(row, mark, left - 1)) --left;
        i64 right = s.x;
        while (right < r.w - 1 && open(row, mark, right + 1)) ++right;
        std::fill(row + left, row + right + 1, fill);
        std::fill(mark + left, mark + right + 1, std::uint8_t(1));
        for (const i64 ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= r.h) continue;
            QRgb* nrow = r.row(ny);
            std::uint8_t* nmark = done.data() + static_cast<std::size_t>(ny) * w;
            bool inRun = false;
            for (i64 i = left; i <= right; ++i) {
                const bool o = open(nrow, nmark, i);
                if (o && !inRun) seeds.push_back({i, ny});
                inRun = o;
            }
        }
    }
}

void Surface::drawImage(const QImage& source, int x, int y) {
    Raster r(image_);
    if (r.empty() || source.isNull()) return;
    blitClipped(r, wordImage(source), x, y, [](const QRgb* from, QRgb* to, i64 w) {
        for (i64 i = 0; i < w; ++i) to[i] = from[i] | Opaque;
    });
}

void Surface::drawImageKeyed(const QImage& source, int x, int y, Color key) {
    Raster r(image_);
    if (r.empty() || source.isNull()) return;
    const QRgb keyRgb = toQRgb(key) & 0xFFFFFFu;
    blitClipped(r, wordImage(source), x, y, [keyRgb](const QRgb* from, QRgb* to, i64 w) {
        for (i64 i = 0; i < w; ++i) {
            if ((from[i] & 0xFFFFFFu) != keyRgb) to[i] = from[i] | Opaque;
        }
    });
}

void Surface::setPicture(const QImage& picture) {
    if (picture.isNull()) {
        picture_ = QImage();
    } else {
        QImage copy(picture.size(), QImage::Format_RGB32);
        copy.fill(Opaque);
        if (!copy.isNull()) {
            const QImage src = wordImage(picture);
            for (int y = 0; y < copy.height(); ++y) {
                const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(y));
                QRgb* to = reinterpret_cast<QRgb*>(copy.scanLine(y));
                for (int x = 0; x < copy.width(); ++x) to[x] = from[x] | Opaque;
            }
        }
        picture_ = copy;
    }
    clear();
}

void Surface::clearPicture() {
    picture_ = QImage();
    clear();
}

void Surface::store() {
    picture_ = image_;
}
