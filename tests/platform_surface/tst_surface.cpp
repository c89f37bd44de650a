/*
 * Checks Surface's drawing, filling, picture and image operations pixel by pixel on small
 * surfaces. A typical test builds a surface, usually a black one with a white pen, draws on it and
 * reads it back through the helpers, which turn pixels into sorted point lists, text art, colour
 * counts or bounding boxes. The remaining tests compare whole images from two drawings that must
 * agree, such as a clipped figure and its window on a larger surface. The test slots share no
 * state, but within a slot the pen, fill and back colour settings carry over from step to step,
 * and clear() erases only the drawing.
 */
#include "platform/Surface.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <array>
#include <climits>
#include <utility>
#include <vector>

namespace {

using Color = Surface::Color;
// Colour values hold red in the low byte, green in the next and blue above it, the reverse of
// QRgb, so 0x0000FF is red and 0xFF0000 is blue.
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Red = 0x0000FF;
constexpr Color Green = 0x00FF00;
constexpr Color Blue = 0xFF0000;

// "x,y x,y ..." in row order, for readable comparisons of small pixel sets.
QString pointList(std::vector<std::pair<int, int>> points) {
    // Sorting by row and then by column makes the text independent of drawing order, so a line
    // drawn backwards compares equal to the same pixels listed forwards. Duplicates are kept,
    // which means an expected list must name a pixel once.
    std::sort(points.begin(), points.end(),
              [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
    QStringList parts;
    for (auto [x, y] : points) parts << QStringLiteral("%1,%2").arg(x).arg(y);
    return parts.join(QLatin1Char(' '));
}

// Passes a handwritten list through the same sort and format as painted(), so a test may list
// pixels in the order they are drawn. An empty string gives an empty result, which is how a line
// that paints nothing is expected. Each entry needs a comma, because both halves are indexed
// without a check.
QString normalised(const QString& list) {
    std::vector<std::pair<int, int>> points;
    for (const QString& p : list.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = p.split(QLatin1Char(','));
        points.emplace_back(xy[0].toInt(), xy[1].toInt());
    }
    return pointList(points);
}

// The pixels that are not of the given colour.
QString painted(const Surface& s, Color back = Black) {
    // Scanning the surface visits each pixel once, so the list has no duplicates even where
    // strokes overlap. Something drawn in the `back` colour itself does not show up here.
    std::vector<std::pair<int, int>> points;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.point(x, y) != back) points.emplace_back(x, y);
        }
    }
    return pointList(points);
}

int countOf(const Surface& s, Color c) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) n += s.point(x, y) == c ? 1 : 0;
    }
    return n;
}

// '#' for every pixel that is not black.
QStringList art(const Surface& s) {
    QStringList rows;
    for (int y = 0; y < s.height(); ++y) {
        QString row;
        for (int x = 0; x < s.width(); ++x)
            row += s.point(x, y) == Black ? QLatin1Char('.') : QLatin1Char('#');
        rows << row;
    }
    return rows;
}

// Gives the surface the contrast the other helpers rely on, since art(), inkBounds() and
// mirrorSymmetric() take black as empty and anything else as ink. Draw style, pen width and fill
// settings stay at Surface's defaults until a test changes them.
Surface whitePen(int w, int h) {
    Surface s(w, h, Black);
    s.setForeColor(White);
    return s;
}

// Tests whether the ink is unchanged when mirrored left to right and top to bottom within the
// given bounds, of which right and bottom are exclusive. Column x maps to left + right - 1 - x, so
// with bounds 2 to 7, column 2 pairs with column 6. The whole surface is scanned, so the bounds
// must be centred on it: a mirrored point off the surface reads as PointOutside, which is not
// black and would count as ink.
bool mirrorSymmetric(const Surface& s, int left, int top, int right, int bottom) {
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            const bool in = s.point(x, y) != Black;
            if (in != (s.point(left + right - 1 - x, y) != Black)) return false;
            if (in != (s.point(x, top + bottom - 1 - y) != Black)) return false;
        }
    }
    return true;
}

// All four edges are inclusive here, unlike the right and bottom passed to mirrorSymmetric(),
// ellipse() and roundRect().
struct Box {
    int left, top, right, bottom;
};

// Bounding box of the pixels that are not black; left > right when there are none.
Box inkBounds(const Surface& s) {
    // The extreme start values let the first ink pixel replace all four edges through min and max.
    // With no ink they stay as they are, which leaves left greater than right.
    Box b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.point(x, y) == Black) continue;
            b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
        }
    }
    return b;
}

} // namespace

// QTest runs the private slots as tests. A slot ending in _data fills a table for the slot of the
// same name, which then runs once per row and reads the columns by name with QFETCH, so column
// names and types must match on both sides. A failed QCOMPARE or QVERIFY returns from the slot at
// once, skipping its later steps.
class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void colours() {
        QCOMPARE(Surface::toQRgb(Red), qRgb(255, 0, 0));
        QCOMPARE(Surface::toQRgb(Blue), qRgb(0, 0, 255));
        // Three different bytes expose a swapped channel: 0x563412 has red 0x12, green 0x34 and
        // blue 0x56.
        QCOMPARE(Surface::toQRgb(0x563412), qRgb(0x12, 0x34, 0x56));
        QCOMPARE(Surface::fromQRgb(qRgb(0x12, 0x34, 0x56)), Color(0x563412));
        // Alpha is dropped on the way in, so a fully transparent QRgb gives the same colour value
        // as an opaque one.
        QCOMPARE(Surface::fromQRgb(qRgba(0x12, 0x34, 0x56, 0)), Color(0x563412));
        // The high byte of a colour value (a system-colour flag elsewhere) is not a channel.
        QCOMPARE(Surface::toQRgb(0x80563412u), Surface::toQRgb(0x563412));

        // The third constructor argument is the back colour, which fills the new surface up to its
        // last pixel at (3, 2).
        Surface s(4, 3, 0x563412);
        QCOMPARE(s.image().format(), QImage::Format_RGB32);
        QCOMPARE(s.image().pixel(3, 2), qRgb(0x12, 0x34, 0x56));
        QCOMPARE(s.point(3, 2), Color(0x563412));
        s.pset(1, 1, 0xABCDEF);
        QCOMPARE(s.point(1, 1), Color(0xABCDEF));
    }

    void clearResizeAndBackColour() {
        Surface s(5, 4, Red);
        s.fillBox(0, 0, 4, 3, Green);
        // Clearing goes back to the back colour given at construction, so all 5 x 4 = 20 pixels
        // are red again.
        s.clear();
        QCOMPARE(countOf(s, Red), 20);

        // Setting the back colour erases, as a picture box does.
        s.pset(2, 2, Green);
        s.setBackColor(Blue);
        QCOMPARE(countOf(s, Blue), 20);

        s.pset(1, 1, Green);
        // Resizing keeps the drawing that still fits and gives new area the back colour. Of the 7
        // x 2 = 14 pixels one is the green dot at (1, 1), which leaves 13 blue.
        s.resize(7, 2);
        QCOMPARE(s.width(), 7);
        QCOMPARE(s.height(), 2);
        QCOMPARE(s.point(1, 1), Green);
        QCOMPARE(s.point(6, 1), Blue);
        QCOMPARE(countOf(s, Blue), 13);

        // Sizes are clamped rather than rejected: a negative width becomes 0 and one above MaxSide
        // becomes MaxSide.
        s.resize(-5, 3);
        QCOMPARE(s.width(), 0);
        s.resize(Surface::MaxSide + 100, 1);
        QCOMPARE(s.width(), Surface::MaxSide);
    }

    void emptySurfaceIgnoresEverything() {
        // A default-constructed surface has no pixels and its image is null, so each call below
        // has to return without touching pixel memory. The solid fill style is set first so that
        // the fill parts of the box, the curves and the flood fill are asked for as well, not just
        // the outlines.
        Surface s;
        s.setFillStyle(Surface::FillStyle::Solid);
        s.clear();
        s.pset(0, 0);
        s.line(0, 0, 10, 10);
        s.box(0, 0, 5, 5);
        s.fillBox(0, 0, 5, 5);
        s.circle(0, 0, 3);
        s.ellipse(0, 0, 4, 4);
        s.roundRect(0, 0, 9, 9, 3, 3);
        s.floodFill(0, 0, Red);
        s.drawImage(QImage(2, 2, QImage::Format_RGB32), 0, 0);
        s.store();
        s.restore();
        QCOMPARE(s.point(0, 0), Surface::PointOutside);
        QVERIFY(s.image().isNull());
    }

    void lines_data() {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("y2");
        QTest::addColumn<QString>("pixels");
        // A line includes its start and leaves out its end, so lines joined end to start do not
        // paint the shared point twice. Going from 2 to 7 paints columns 2 to 6, and going from 7
        // to 2 paints 7 down to 3.
        QTest::newRow("horizontal, end left out") << 2 << 3 << 7 << 3 << "2,3 3,3 4,3 5,3 6,3";
        QTest::newRow("horizontal backwards") << 7 << 3 << 2 << 3 << "7,3 6,3 5,3 4,3 3,3";
        QTest::newRow("vertical") << 4 << 1 << 4 << 5 << "4,1 4,2 4,3 4,4";
        QTest::newRow("vertical up") << 4 << 5 << 4 << 1 << "4,5 4,4 4,3 4,2";
        QTest::newRow("diagonal") << 2 << 2 << 6 << 6 << "2,2 3,3 4,4 5,5";
        QTest::newRow("anti-diagonal") << 6 << 2 << 2 << 6 << "6,2 5,3 4,4 3,5";
        QTest::newRow("one step") << 5 << 5 << 6 << 5 << "5,5";
        // Start and end coincide, and since the end is left out nothing is painted.
        QTest::newRow("zero length") << 5 << 5 << 5 << 5 << "";
        // The eight octants around (8, 8); a half step rounds toward the start.
        QTest::newRow("octant ENE") << 8 << 8 << 12 << 10 << "8,8 9,8 10,9 11,9";
        QTest::newRow("octant SSE") << 8 << 8 << 10 << 12 << "8,8 8,9 9,10 9,11";
        QTest::newRow("octant SSW") << 8 << 8 << 6 << 12 << "8,8 8,9 7,10 7,11";
        QTest::newRow("octant WSW") << 8 << 8 << 4 << 10 << "8,8 7,8 6,9 5,9";
        QTest::newRow("octant WNW") << 8 << 8 << 4 << 6 << "8,8 7,8 6,7 5,7";
        QTest::newRow("octant NNW") << 8 << 8 << 6 << 4 << "8,8 8,7 7,6 7,5";
        QTest::newRow("octant NNE") << 8 << 8 << 10 << 4 << "8,8 8,7 9,6 9,5";
        QTest::newRow("octant ESE") << 8 << 8 << 12 << 6 << "8,8 9,8 10,7 11,7";
        // No halves occur here: the exact rows are 0, 0.4, 0.8, 1.2 and 1.6, and the nearest ones
        // are 0, 0, 1, 1 and 2.
        QTest::newRow("nearest row") << 0 << 0 << 5 << 2 << "0,0 1,0 2,1 3,1 4,2";
        QTest::newRow("clipped at the edges") << -3 << 14 << 20 << 14
                                              << "0,14 1,14 2,14 3,14 4,14 5,14 6,14 7,14 "
                                                 "8,14 9,14 10,14 11,14 12,14 13,14 14,14 15,14";
    }
    void lines() {
        QFETCH(int, x1);
        QFETCH(int, y1);
        QFETCH(int, x2);
        QFETCH(int, y2);
        QFETCH(QString, pixels);
        Surface s = whitePen(16, 16);
        s.line(x1, y1, x2, y2);
        QCOMPARE(painted(s), normalised(pixels));

        // The explicit colour variant paints the same pixels and leaves the fore colour alone.
        Surface t(16, 16, Black);
        t.line(x1, y1, x2, y2, Red);
        QCOMPARE(painted(t), normalised(pixels));
        QCOMPARE(t.foreColor(), Black);
    }

    void linePatterns() {
        auto row = [](const Surface& s) {
            QString r;
            for (int x = 0; x < s.width(); ++x)
                r += s.point(x, 0) == White ? QLatin1Char('#') : QLatin1Char('.');
            return r;
        };
        Surface s = whitePen(64, 1);
        s.setDrawStyle(Surface::DrawStyle::Dash);
        s.line(0, 0, 60, 0);
        // A dash is 18 pixels on and 6 off. The line paints steps 0 to 59, which hold two full
        // periods of 24 and the first 12 pixels of a third, and the last 4 columns lie beyond the
        // line.
        QCOMPARE(row(s), QString(18, QLatin1Char('#')) + QString(6, QLatin1Char('.')) +
                             QString(18, QLatin1Char('#')) + QString(6, QLatin1Char('.')) +
                             QString(12, QLatin1Char('#')) + QString(4, QLatin1Char('.')));

        s.clear();
        s.setDrawStyle(Surface::DrawStyle::Dot);
        s.line(0, 0, 13, 0);
        // A dot is 3 pixels on and 3 off. The 13 steps end with the first pixel of a third dot,
        // and 51 columns follow untouched.
        QCOMPARE(row(s), QStringLiteral("###...###...#") + QString(51, QLatin1Char('.')));

        // A clipped line keeps its phase: the count starts at its own start point.
        Surface c = whitePen(40, 1);
        c.setDrawStyle(Surface::DrawStyle::Dash);
        c.line(-10, 0, 50, 0);
        // Column x is step x + 10 of the line, so the surface opens on step 10 in the middle of a
        // dash: columns 0 to 7 are on and 8 to 13 are off. Starting the count at the surface's
        // edge would light columns 0 to 17 instead.
        for (int x = 0; x < 40; ++x) QCOMPARE(c.point(x, 0) == White, (x + 10) % 24 < 18);

        // The pattern counts steps along the major axis.
        Surface d = whitePen(12, 12);
        d.setDrawStyle(Surface::DrawStyle::Dot);
        d.line(0, 0, 10, 10);
        // Ten diagonal steps use ten pattern positions, of which 0 to 2 and 6 to 8 are on.
        // Measuring true length instead would shorten the dots on slanted lines.
        QCOMPARE(painted(d), normalised("0,0 1,1 2,2 6,6 7,7 8,8"));
        d.clear();
        d.line(3, 11, 3, 0); // upwards: the first three pixels are at the start
        QCOMPARE(painted(d), normalised("3,11 3,10 3,9 3,5 3,4 3,3"));
    }

    void thickLines() {
        Surface s = whitePen(16, 12);
        s.setDrawWidth(3);
        s.line(5, 5, 10, 5);
        QCOMPARE(inkBounds(s).left, 4);
        QCOMPARE(inkBounds(s).right, 10);
        QCOMPARE(inkBounds(s).top, 4);
        QCOMPARE(inkBounds(s).bottom, 6);
        // The path covers columns 5 to 9, since the end is left out, and the 3 x 3 pen adds one
        // pixel on each side. That makes columns 4 to 10 and rows 4 to 6.
        QCOMPARE(countOf(s, White), 7 * 3);

        s.clear();
        s.line(5, 5, 5, 2);
        // Going up, the path is rows 5, 4 and 3, so the pen reaches from row 6 below the start to
        // row 2, which is the end's row only because of the pen's width.
        QCOMPARE(painted(s), normalised("4,2 5,2 6,2 4,3 5,3 6,3 4,4 5,4 6,4 4,5 5,5 6,5 4,6 5,6 6,6"));

        // A diagonal: the 3 x 3 pen centred on (2,2), (3,3) and (4,4).
        s.clear();
        s.line(2, 2, 5, 5);
        QCOMPARE(art(s).mid(0, 7), QStringList({
                                       "................",
                                       ".###............",
                                       ".####...........",
                                       ".#####..........",
                                       "..####..........",
                                       "...###..........",
                                       "................",
                                   }));

        // Wide pens are solid whatever the draw style.
        Surface dashed = whitePen(16, 12);
        dashed.setDrawWidth(3);
        dashed.setDrawStyle(Surface::DrawStyle::Dot);
        dashed.line(2, 2, 5, 5);
        QCOMPARE(dashed.image(), s.image());

        // An even width puts its extra pixel right and down.
        s.clear();
        s.setDrawWidth(2);
        s.line(5, 5, 8, 5);
        // The path pixels 5, 6 and 7 each cover themselves and their right and lower neighbours,
        // so the ink is columns 5 to 8 and rows 5 and 6.
        QCOMPARE(painted(s), normalised("5,5 6,5 7,5 8,5 5,6 6,6 7,6 8,6"));

        // PSet ignores the pen width.
        s.clear();
        s.setDrawWidth(3);
        s.pset(3, 3);
        QCOMPARE(painted(s), QStringLiteral("3,3"));

        // The pen width is clamped to the range from 1 to MaxDrawWidth, so zero gives the thinnest
        // pen and not an invisible one.
        s.setDrawWidth(0);
        QCOMPARE(s.drawWidth(), 1);
        s.setDrawWidth(1000);
        QCOMPARE(s.drawWidth(), Surface::MaxDrawWidth);
    }

    void boxes_data() {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("y2");
        // The same box is given from each of its four corners. Results must not depend on which
        // corner comes first, so the test uses one expected outline for all rows.
        QTest::newRow("top-left first") << 2 << 3 << 6 << 7;
        QTest::newRow("bottom-right first") << 6 << 7 << 2 << 3;
        QTest::newRow("top-right first") << 6 << 3 << 2 << 7;
        QTest::newRow("bottom-left first") << 2 << 7 << 6 << 3;
    }
    void boxes() {
        QFETCH(int, x1);
        QFETCH(int, y1);
        QFETCH(int, x2);
        QFETCH(int, y2);
        // A box includes both of its corners, unlike a line, which drops its end: columns 2 to 6
        // and rows 3 to 7 make a 5 x 5 figure.
        const QStringList outline = {
            "..........", "..........", "..........", "..#####...", "..#...#...",
            "..#...#...", "..#...#...", "..#####...", "..........", "..........",
        };
        Surface s = whitePen(10, 10);
        s.box(x1, y1, x2, y2);
        QCOMPARE(art(s), outline);

        s.clear();
        s.fillBox(x1, y1, x2, y2);
        QCOMPARE(countOf(s, White), 25);
        QCOMPARE(inkBounds(s).left, 2);
        QCOMPARE(inkBounds(s).bottom, 7);

        // Line ..., B with a solid fill style paints the inside in the fill colour.
        s.clear();
        s.setFillStyle(Surface::FillStyle::Solid);
        s.setFillColor(Blue);
        s.box(x1, y1, x2, y2);
        // The outline of a 5 x 5 box has 16 pixels and the inside 9, which add up to the 25 that
        // fillBox painted. The fill colour must not spill onto the outline, which keeps the pen
        // colour.
        QCOMPARE(countOf(s, White), 16);
        QCOMPARE(countOf(s, Blue), 9);
        QCOMPARE(s.point(4, 5), Blue);
    }

    void boxEdgeCases() {
        Surface s = whitePen(10, 10);
        // A box of zero height or width collapses to a line that keeps both ends, and one with
        // equal corners is a single pixel. Drawing it as four lines with their ends left out would
        // lose pixels here.
        s.box(2, 3, 6, 3);
        QCOMPARE(painted(s), normalised("2,3 3,3 4,3 5,3 6,3"));
        s.clear();
        s.box(4, 6, 4, 2);
        QCOMPARE(painted(s), normalised("4,2 4,3 4,4 4,5 4,6"));
        s.clear();
        s.box(4, 4, 4, 4);
        QCOMPARE(painted(s), QStringLiteral("4,4"));
        s.clear();
        s.fillBox(4, 4, 4, 4, Red);
        QCOMPARE(painted(s), QStringLiteral("4,4"));
        QCOMPARE(s.point(4, 4), Red);

        // A pattern runs clockwise from the top-left corner and on around the corners.
        Surface d = whitePen(8, 8);
        d.setDrawStyle(Surface::DrawStyle::Dot);
        d.box(5, 3, 0, 0);
        // The path has 16 pixels in this 6 x 4 box. Steps 0 to 2 are on the top edge, 6 to 8 run
        // down the right side, and 12 to 14 pass (1,3), (0,3) and (0,2), turning the bottom-left
        // corner without restarting the count. The corners were given in reverse, yet the count
        // still starts at the top left.
        QCOMPARE(painted(d), normalised("0,0 1,0 2,0 5,1 5,2 5,3 1,3 0,3 0,2"));
    }

    void thickBoxes() {
        Surface s = whitePen(16, 16);
        s.setDrawWidth(3);
        s.box(5, 5, 12, 12);
        // A ring 3 pixels wide centred on the edges: 4..13 outside, 7..10 hollow.
        QCOMPARE(inkBounds(s).left, 4);
        QCOMPARE(inkBounds(s).bottom, 13);
        QCOMPARE(s.point(4, 4), White);
        QCOMPARE(s.point(13, 13), White);
        QCOMPARE(s.point(6, 9), White);
        QCOMPARE(s.point(7, 7), Black);
        QCOMPARE(s.point(10, 10), Black);
        QCOMPARE(countOf(s, White), 100 - 16);

        // A filled box grows as if its edge were drawn with the pen.
        s.clear();
        s.fillBox(5, 5, 7, 7);
        // The pen adds one pixel on each side of the 3 x 3 area, which gives 5 x 5.
        QCOMPARE(countOf(s, White), 25);
        QCOMPARE(inkBounds(s).left, 4);
        QCOMPARE(inkBounds(s).bottom, 8);
    }

    void circles() {
        Surface s = whitePen(11, 11);
        // Radius 0 is still one pixel, the centre, and not an empty figure.
        s.circle(5, 5, 0);
        QCOMPARE(painted(s), QStringLiteral("5,5"));
        s.clear();
        s.circle(5, 5, 1);
        QCOMPARE(painted(s), normalised("5,4 4,5 6,5 5,6"));
        s.clear();
        s.circle(5, 5, -1); // a negative radius is its magnitude
        QCOMPARE(painted(s), normalised("5,4 4,5 6,5 5,6"));
        s.clear();
        s.circle(5, 5, 4);
        QCOMPARE(art(s), QStringList({
                             "...........",
                             "....###....",
                             "...#...#...",
                             "..#.....#..",
                             ".#.......#.",
                             ".#.......#.",
                             ".#.......#.",
                             "..#.....#..",
                             "...#...#...",
                             "....###....",
                             "...........",
                         }));

        // Every radius: the figure spans exactly centre +- radius and is symmetric in both axes and the
        // diagonal.
        for (int r = 0; r <= 70; ++r) {
            // The surface leaves a two-pixel margin around the circle, so a figure one pixel too
            // large is seen in the bounds rather than cut off at the edge.
            Surface c = whitePen(2 * r + 5, 2 * r + 5);
            c.circle(r + 2, r + 2, r);
            const Box b = inkBounds(c);
            QVERIFY2(b.left == 2 && b.top == 2 && b.right == 2 * r + 2 && b.bottom == 2 * r + 2,
                     qPrintable(QStringLiteral("radius %1").arg(r)));
            // The bounds are exclusive at the right and bottom, so a figure ending at 2r + 2 is
            // given 2r + 3.
            QVERIFY(mirrorSymmetric(c, 2, 2, 2 * r + 3, 2 * r + 3));
            for (int y = 0; y < c.height(); ++y) {
                // Comparing each point below the diagonal with its transpose covers each pair
                // once. It shows that the circle is not stretched in one axis, which the two
                // mirror checks alone would miss.
                for (int x = 0; x < y; ++x) QCOMPARE(c.point(x, y), c.point(y, x));
            }
        }

        // Filled per the fill style with the outline over it; the explicit colour is the outline's.
        Surface f(11, 11, Black);
        f.setFillStyle(Surface::FillStyle::Solid);
        f.setFillColor(Blue);
        f.circle(5, 5, 4, Red);
        // The 20 outline pixels match the drawing above, and the area within them holds 3 + 5 + 21
        // + 5 + 3 = 37. The point (2, 2) lies just outside the curve, so it shows a fill that
        // leaks past it.
        QCOMPARE(countOf(f, Red), 20);
        QCOMPARE(f.point(5, 5), Blue);
        QCOMPARE(f.point(2, 2), Black);
        QCOMPARE(countOf(f, Blue), 37);
        QCOMPARE(f.foreColor(), Black);
    }

    void ellipseBounds_data() {
        QTest::addColumn<int>("l");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("bottom");
        // The right and bottom passed in are exclusive: 3 to 13 across paints columns 3 to 12, and
        // 4 to 10 down paints rows 4 to 9. Swapped corners are put in order first, so the excluded
        // side is the larger coordinate whichever is given first.
        QTest::newRow("ordered") << 3 << 4 << 13 << 10 << 3 << 4 << 12 << 9;
        QTest::newRow("swapped") << 13 << 10 << 3 << 4 << 3 << 4 << 12 << 9;
        QTest::newRow("mixed") << 13 << 4 << 3 << 10 << 3 << 4 << 12 << 9;
        QTest::newRow("one pixel") << 5 << 5 << 6 << 6 << 5 << 5 << 5 << 5;
        QTest::newRow("one column") << 5 << 2 << 6 << 9 << 5 << 2 << 5 << 8;
        // Equal coordinates in one axis leave no area, so nothing is painted, whereas a box with
        // equal corners is one pixel. An expected -1 stands for no ink at all.
        QTest::newRow("empty width") << 5 << 5 << 5 << 9 << -1 << -1 << -1 << -1;
        QTest::newRow("empty height") << 5 << 5 << 9 << 5 << -1 << -1 << -1 << -1;
    }
    void ellipseBounds() {
        QFETCH(int, l);
        QFETCH(int, t);
        QFETCH(int, r);
        QFETCH(int, b);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, right);
        QFETCH(int, bottom);
        // The value 1000 selects ellipse() in the loop and is not passed as a corner size, while 0
        // and 4 go to roundRect(). One table then holds for square corners, rounded corners and
        // full ellipses.
        for (int corner : {0, 4, 1000}) {
            Surface s = whitePen(16, 14);
            // With a solid fill the measured bounds take in outline and inside together, so a fill
            // reaching past the outline would fail as well.
            s.setFillStyle(Surface::FillStyle::Solid);
            s.setFillColor(Blue);
            if (corner == 1000) {
                s.ellipse(l, t, r, b);
            } else {
                s.roundRect(l, t, r, b, corner, corner);
            }
            const Box box = inkBounds(s);
            if (left < 0) {
                QVERIFY(box.left > box.right);
            } else {
                QCOMPARE(box.left, left);
                QCOMPARE(box.top, top);
                QCOMPARE(box.right, right);
                QCOMPARE(box.bottom, bottom);
            }
        }
    }

    void ellipseAndRoundRectShapes() {
        Surface s = whitePen(9, 5);
        s.ellipse(0, 0, 8, 4);
        // The ellipse is 8 x 4, in columns 0 to 7 and rows 0 to 3. The surface has one more column
        // and row, which must stay blank because the bounds are exclusive.
        QCOMPARE(art(s), QStringList({"..####...", "##....##.", "##....##.", "..####...", "........."}));

        Surface r = whitePen(13, 9);
        r.roundRect(0, 0, 12, 8, 6, 4);
        QCOMPARE(art(r), QStringList({
                             ".##########..",
                             "#..........#.",
                             "#..........#.",
                             "#..........#.",
                             "#..........#.",
                             "#..........#.",
                             "#..........#.",
                             ".##########..",
                             ".............",
                         }));

        // Corner 0 is a plain box outline of the exclusive bounds; a corner as large as the box (or
        // larger) is the ellipse.
        Surface a = whitePen(20, 16);
        Surface b = whitePen(20, 16);
        a.roundRect(2, 3, 17, 12, 0, 0);
        // The box takes inclusive corners, so it is given 16 and 11 where roundRect() takes 17 and
        // 12.
        b.box(2, 3, 16, 11);
        QCOMPARE(a.image(), b.image());
        a.clear();
        b.clear();
        // The bounds are 15 wide and 9 high. The corner width equals the full width and the corner
        // height of 90 is far over the full height, so both axes are at their limit and the
        // straight edges vanish.
        a.roundRect(2, 3, 17, 12, 15, 90);
        b.ellipse(2, 3, 17, 12);
        QCOMPARE(a.image(), b.image());
    }

    // Over many sizes: the figures are symmetric, the solid fill covers exactly what a border-mode
    // flood fill from the centre reaches inside the outline (the filled shapes are drawn that way), and
    // nothing leaks out through the outline.
    void figuresAreSymmetricAndClosed() {
        for (int w = 1; w <= 36; ++w) {
            // The height step changes with the width, being 1, 2 or 3, which thins out the sizes
            // to save time while still mixing odd and even sides.
            for (int h = 1; h <= 36; h += (w % 3) + 1) {
                for (int corner : {0, 6, 13, 100}) {
                    const QString what = QStringLiteral("%1 x %2 corner %3").arg(w).arg(h).arg(corner);
                    Surface outline = whitePen(w + 4, h + 4);
                    outline.roundRect(2, 2, 2 + w, 2 + h, corner, corner);
                    QVERIFY2(mirrorSymmetric(outline, 2, 2, 2 + w, 2 + h), qPrintable(what));

                    Surface flooded = outline;
                    flooded.setFillStyle(Surface::FillStyle::Solid);
                    flooded.setFillColor(White);
                    // Border and fill are both white, the outline's own colour, so the result is a
                    // solid white figure that can be compared with the filled one. In small
                    // figures without an inside the centre lies on the outline. The fill then
                    // starts on the border and does nothing, and the outline alone already is the
                    // whole figure.
                    flooded.floodFill(2 + w / 2, 2 + h / 2, White);
                    // The corner pixel is in the margin outside the figure, so it turns white only
                    // if the fill escaped through a gap in the outline.
                    QVERIFY2(flooded.point(0, 0) == Black, qPrintable(what));

                    Surface filled = whitePen(w + 4, h + 4);
                    filled.setFillStyle(Surface::FillStyle::Solid);
                    filled.setFillColor(White);
                    filled.roundRect(2, 2, 2 + w, 2 + h, corner, corner);
                    QVERIFY2(filled.image() == flooded.image(), qPrintable(what));
                }
            }
        }
    }

    void curvePatternsAndPens() {
        Surface solid = whitePen(31, 31);
        solid.circle(15, 15, 12);
        // Counting the solid circle gives the length of its path, provided that the trace visits
        // each pixel once. The dotted count below depends on the same property, because a pixel
        // visited twice would shift the pattern.
        const int pathLength = countOf(solid, White);

        Surface dotted = whitePen(31, 31);
        dotted.setDrawStyle(Surface::DrawStyle::Dot);
        dotted.circle(15, 15, 12);
        int expected = 0;
        // The first three positions of each six are on, the same dot pattern that straight lines
        // use.
        for (int i = 0; i < pathLength; ++i) expected += i % 6 < 3 ? 1 : 0;
        QCOMPARE(countOf(dotted, White), expected);
        QCOMPARE(dotted.point(27, 15), White); // the trace starts at the right end of the middle row
        for (int y = 0; y < 31; ++y) {
            for (int x = 0; x < 31; ++x) {
                // Dotting may leave out path pixels but must not add any, so each white pixel has
                // to lie on the solid circle too.
                if (dotted.point(x, y) == White) QCOMPARE(solid.point(x, y), White);
            }
        }

        Surface thick = whitePen(11, 11);
        thick.setDrawWidth(3);
        thick.circle(5, 5, 3);
        // The radius of 3 plus one pixel of pen reaches columns 1 to 9. The inner edge shrinks as
        // well, leaving just five black pixels around the centre.
        QCOMPARE(art(thick), QStringList({
                                 "...........",
                                 "...#####...",
                                 "..#######..",
                                 ".#########.",
                                 ".####.####.",
                                 ".###...###.",
                                 ".####.####.",
                                 ".#########.",
                                 "..#######..",
                                 "...#####...",
                                 "...........",
                             }));

        // Transparent fill paints only the outline.
        Surface hollow = whitePen(12, 12);
        hollow.setFillColor(Blue);
        // Setting a fill colour does not switch filling on; that is up to the fill style, which
        // has not been changed from its default here.
        hollow.ellipse(1, 1, 11, 11);
        QCOMPARE(countOf(hollow, Blue), 0);
        QCOMPARE(hollow.point(6, 6), Black);
    }

    void floodFill() {
        auto bordered = [] {
            // A red frame from 2 to 8 has 24 border pixels around a 5 x 5 inside, on a white 12 x
            // 12 surface, with a blue brush ready. The surface is built anew for each case because
            // a fill leaves its colour behind.
            Surface s(12, 12, White);
            s.box(2, 2, 8, 8, Red);
            s.setFillStyle(Surface::FillStyle::Solid);
            s.setFillColor(Blue);
            return s;
        };

        Surface s = bordered();
        s.floodFill(5, 5, Red);
        QCOMPARE(countOf(s, Blue), 25);
        QCOMPARE(s.point(3, 3), Blue);
        QCOMPARE(s.point(7, 7), Blue);
        QCOMPARE(s.point(0, 0), White);
        QCOMPARE(countOf(s, Red), 24);

        // A one-pixel gap lets the fill out.
        s = bordered();
        s.pset(8, 5, White);
        s.floodFill(5, 5, Red);
        // The gap joins the inside to the outside, so everything but the 23 remaining border
        // pixels turns blue.
        QCOMPARE(countOf(s, White), 0);
        QCOMPARE(countOf(s, Red), 23);

        // Neighbours are the four sides: a diagonal border holds.
        Surface d(10, 10, White);
        // The end (10, 10) is left out and lies off the surface anyway, so the border covers the
        // whole diagonal from (0, 0) to (9, 9).
        d.line(0, 0, 10, 10, Red);
        d.setFillStyle(Surface::FillStyle::Solid);
        d.setFillColor(Blue);
        d.floodFill(5, 0, Red);
        // Ten diagonal pixels leave 90, and the half above them holds 45. Were diagonal neighbours
        // joined, the fill would slip between the border pixels and reach the lower half.
        QCOMPARE(countOf(d, Blue), 45);
        QCOMPARE(d.point(0, 5), White);

        // Nothing: a start on the border colour, outside the surface, or a transparent brush.
        s = bordered();
        const QImage before = s.image();
        s.floodFill(2, 5, Red);
        s.floodFill(-1, 5, Red);
        s.floodFill(5, 12, Red);
        s.setFillStyle(Surface::FillStyle::Transparent);
        s.floodFill(5, 5, Red);
        QCOMPARE(s.image(), before);

        // Pixels already of the fill colour are crossed like any other.
        Surface stripe(10, 5, White);
        stripe.fillBox(4, 0, 5, 4, Blue);
        stripe.setFillStyle(Surface::FillStyle::Solid);
        stripe.setFillColor(Blue);
        // Stopping at pixels that are already blue would leave the right part white behind the
        // two-column stripe. No red occurs here, so the fill reaches all 50 pixels.
        stripe.floodFill(0, 0, Red);
        QCOMPARE(countOf(stripe, Blue), 50);

        // A fill in the border colour ends all the same.
        s = bordered();
        s.setFillColor(Red);
        s.floodFill(5, 5, Red);
        // The 25 inside pixels join the 24 of the frame. Painted pixels become border as the fill
        // goes on, which must not leave parts of the inside unreached.
        QCOMPARE(countOf(s, Red), 49);
        QCOMPARE(s.point(0, 0), White);
    }

    // A serpentine corridor through a zoom-2 canvas: deep, but iterative and complete.
    void floodFillSerpentine() {
        const int w = 1600, h = 960;
        // The size makes a path far too long for a recursive fill to keep on the call stack. The
        // walls are one pixel wide and four columns apart, so the fill can pass only through the
        // single open pixel at the end of each wall.
        Surface s(w, h, White);
        int walls = 0;
        for (int x = 2, n = 0; x < w; x += 4, ++n) {
            // Walls alternately open at the bottom and at the top.
            if (n % 2 == 0) {
                s.fillBox(x, 0, x, h - 2, Red);
            } else {
                s.fillBox(x, 1, x, h - 1, Red);
            }
            // An even wall covers rows 0 to h - 2 and an odd one rows 1 to h - 1, so each has h -
            // 1 pixels whichever end is open.
            walls += h - 1;
        }
        s.setFillStyle(Surface::FillStyle::Solid);
        s.setFillColor(Blue);
        s.floodFill(0, 0, Red);
        // There are 400 walls of 959 pixels, so 1,536,000 - 383,600 = 1,152,400 pixels must be
        // blue. Missing a single corridor or row changes the count.
        QCOMPARE(countOf(s, Blue), w * h - walls);
    }

    void pointOutside() {
        Surface s(4, 3, White);
        for (auto [x, y] : std::vector<std::pair<int, int>>{
                 {-1, 0}, {0, -1}, {4, 0}, {0, 3}, {INT_MIN, INT_MIN}, {INT_MAX, 1}, {1, INT_MAX}}) {
            QCOMPARE(s.point(x, y), Surface::PointOutside);
        }
        QCOMPARE(s.point(3, 2), White);
        // The marker has its high byte set, so it differs from white, 0x00FFFFFF, and cannot be
        // mistaken for the three channels of a real pixel.
        QCOMPARE(Surface::PointOutside, Color(0xFFFFFFFFu));
    }

    void farCoordinates() {
        Surface s = whitePen(20, 10);
        // The distance from INT_MIN to INT_MAX is 4,294,967,295, which does not fit in an int.
        // Step counts and slopes therefore need a wider type, and the line has to be clipped
        // rather than walked from its start.
        s.line(INT_MIN, 5, INT_MAX, 5);
        QCOMPARE(countOf(s, White), 20);
        QCOMPARE(inkBounds(s).top, 5);
        QCOMPARE(inkBounds(s).bottom, 5);

        s.clear();
        s.line(-1000000000, -1000000000, 1000000000, 1000000000);
        // A line this long still has to hit the exact diagonal, so the position where it enters
        // the surface must be calculated without rounding loss.
        QCOMPARE(painted(s), normalised("0,0 1,1 2,2 3,3 4,4 5,5 6,6 7,7 8,8 9,9"));
        s.clear();
        s.line(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        QCOMPARE(painted(s), normalised("0,0 1,1 2,2 3,3 4,4 5,5 6,6 7,7 8,8 9,9"));
        s.clear();
        s.line(7, INT_MIN, 7, INT_MAX);
        QCOMPARE(countOf(s, White), 10);
        s.clear();
        // The rise of 7 rows keeps the line near INT_MIN, far above the surface, so it must be
        // dropped and not wrap round into view.
        s.line(INT_MIN, INT_MIN, INT_MAX, INT_MIN + 7);
        QCOMPARE(countOf(s, White), 0);

        s.clear();
        s.setDrawWidth(3);
        s.line(INT_MIN, 5, INT_MAX, 5);
        // The pen widens the line to rows 4, 5 and 6, each 20 pixels long.
        QCOMPARE(countOf(s, White), 60);
        s.setDrawWidth(1);

        // Only one edge of a huge box crosses the surface; a dotted one keeps its phase.
        s.clear();
        s.setDrawStyle(Surface::DrawStyle::Dot);
        s.box(-100, 3, 100, 1000);
        // The top edge starts at column -100, so column x is step x + 100: column 0 is step 100,
        // position 4 of six and off, and column 2 starts a new dot.
        for (int x = 0; x < 20; ++x) QCOMPARE(s.point(x, 3) == White, (x + 100) % 6 < 3);
        QCOMPARE(inkBounds(s).bottom, 3);
        s.setDrawStyle(Surface::DrawStyle::Solid);

        s.clear();
        // These calls pile up on one surface without a clear, and the single count afterwards
        // covers them all. The fill style is still transparent, so the boxes and curves can add no
        // ink except outlines that wrongly land on the surface.
        s.box(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        s.setDrawWidth(3);
        s.box(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        s.ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        s.roundRect(INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MAX);
        s.circle(INT_MAX, INT_MIN, INT_MAX);
        // The magnitude of INT_MIN is 2,147,483,648, one more than an int holds, so the negation
        // has to be done in a wider type.
        s.circle(3, 3, INT_MIN);
        // The images are never given pixel values, which does not matter because no part of them
        // may reach the surface.
        s.drawImage(QImage(4, 4, QImage::Format_RGB32), INT_MIN, INT_MAX);
        s.drawImageKeyed(QImage(4, 4, QImage::Format_RGB32), INT_MAX, INT_MIN, Red);
        s.pset(INT_MIN, INT_MAX);
        s.floodFill(INT_MAX, INT_MIN, Red);
        s.setDrawWidth(1);
        // A huge circle about the surface leaves it inside: only the figures' far edges were drawn.
        QCOMPARE(countOf(s, White), 0);

        s.setFillStyle(Surface::FillStyle::Solid);
        s.setFillColor(Blue);
        s.ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        // The whole 20 x 10 surface lies inside the figure, so the fill must cover all 200 pixels
        // although the outline is out of sight.
        QCOMPARE(countOf(s, Blue), 200);
        s.clear();
        s.box(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        QCOMPARE(countOf(s, Blue), 200);
        s.clear();
        s.setDrawWidth(3);
        // The pen would push the edges one pixel beyond the limits of int. If the addition
        // wrapped, the box would turn inside out and paint the wrong area.
        s.fillBox(INT_MIN, INT_MIN, INT_MAX, INT_MAX, Green);
        QCOMPARE(countOf(s, Green), 200);
    }

    // Clipping never changes which pixels a primitive paints: a small surface shows exactly the window of
    // the same drawing on a large one.
    void clippingMatchesUnclipped() {
        // Coordinates run from -40 to 56, so after the margin is added they lie between 8 and 104
        // on the 112-pixel surface, with room for the wide pen. Only circles, whose radius can
        // reach 96, may run past the large surface as well, and the window compared must agree
        // even then.
        const int small = 16, margin = 48, big = small + 2 * margin;
        // A fixed seed makes the 600 cases the same on each run, so a reported case number can be
        // reproduced.
        std::uint32_t seed = 12345;
        auto next = [&seed](int lo, int hi) {
            seed = seed * 1664525u + 1013904223u;
            // The low eight bits are shifted out because they repeat after short cycles in a
            // generator of this kind. Both ends of the range can occur: -40 to 56 gives a
            // remainder of 97.
            return lo + int((seed >> 8) % std::uint32_t(hi - lo + 1));
        };
        for (int n = 0; n < 600; ++n) {
            const int x1 = next(-40, 56), y1 = next(-40, 56), x2 = next(-40, 56), y2 = next(-40, 56);
            const int kind = n % 5;
            // Kind, style and width depend on n modulo 5, 3 and 4, so their combinations repeat
            // after 60 cases and get new coordinates each time. The wide pen comes only with odd
            // n, so it is always paired with the solid fill.
            const auto style = Surface::DrawStyle(n % 3);
            const int width = n % 4 == 3 ? 3 : 1;
            auto draw = [&](Surface& s, int offset) {
                s.setDrawStyle(style);
                s.setDrawWidth(width);
                s.setFillStyle(n % 2 ? Surface::FillStyle::Solid : Surface::FillStyle::Transparent);
                s.setFillColor(Blue);
                switch (kind) {
                case 0:
                    s.line(x1 + offset, y1 + offset, x2 + offset, y2 + offset);
                    break;
                case 1:
                    s.box(x1 + offset, y1 + offset, x2 + offset, y2 + offset);
                    break;
                case 2:
                    s.ellipse(x1 + offset, y1 + offset, x2 + offset, y2 + offset);
                    break;
                case 3:
                    s.roundRect(x1 + offset, y1 + offset, x2 + offset, y2 + offset, 20, 12);
                    break;
                default:
                    s.circle(x1 + offset, y1 + offset, std::abs(x2 - x1));
                    break;
                }
            };
            Surface clipped = whitePen(small, small);
            draw(clipped, 0);
            Surface whole = whitePen(big, big);
            draw(whole, margin);
            // The window starts at the margin, the same offset that was added to the coordinates,
            // so both images show the same part of the plane.
            QVERIFY2(clipped.image() == whole.image().copy(margin, margin, small, small),
                     qPrintable(QStringLiteral("case %1: kind %2 (%3,%4)-(%5,%6)")
                                    .arg(n)
                                    .arg(kind)
                                    .arg(x1)
                                    .arg(y1)
                                    .arg(x2)
                                    .arg(y2)));
        }
    }

    // Lines of slope 1/2 and 2 cross a column (or row) exactly half-way between two rows (columns);
    // leaving the surface there, through any edge and in either direction, they keep the same edge
    // pixels as the same line drawn whole on a larger surface.
    void halfStepLinesLeavingTheSurface() {
        // A line has 15 steps and moves at most 30 pixels in an axis, so with a margin of 40 it
        // stays whole on the 96-pixel surface.
        const int small = 16, margin = 40, big = small + 2 * margin;
        const std::array<std::pair<int, int>, 8> steps = {
            {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}}};
        for (const auto& [sx, sy] : steps) {
            for (int start = 0; start < small; ++start) {
                // Moving the start by one row changes which columns, or which rows, meet the
                // surface's edge at a half step.
                for (int offset = 0; offset < 2; ++offset) {
                    // From inside the surface, far enough to leave it; the reverse line comes in.
                    const int x1 = (sx > 0 ? start : small - 1 - start),
                              y1 = (sy > 0 ? 3 : small - 4) + offset;
                    const int x2 = x1 + sx * 15, y2 = y1 + sy * 15;
                    // Both directions are needed because halves round toward the start. From (8,8)
                    // to (12,10) column 9 gets row 8, while from (12,10) to (8,8) it gets row 9.
                    // Clipping must therefore keep the rounding of the original start and not that
                    // of the point where the line enters.
                    for (int reverse = 0; reverse < 2; ++reverse) {
                        const int ax = reverse ? x2 : x1, ay = reverse ? y2 : y1;
                        const int bx = reverse ? x1 : x2, by = reverse ? y1 : y2;
                        Surface clipped = whitePen(small, small);
                        clipped.line(ax, ay, bx, by);
                        Surface whole = whitePen(big, big);
                        whole.line(ax + margin, ay + margin, bx + margin, by + margin);
                        QVERIFY2(
                            clipped.image() == whole.image().copy(margin, margin, small, small),
                            qPrintable(QStringLiteral("(%1,%2)-(%3,%4)").arg(ax).arg(ay).arg(bx).arg(by)));
                    }
                }
            }
        }
    }

    void storeAndRestore() {
        Surface s(10, 10, White);
        s.box(1, 1, 8, 8, Red);
        s.store();
        // A deep copy is taken so that the later drawing cannot change the image it is compared
        // with.
        const QImage stored = s.image().copy();
        s.line(0, 5, 10, 5, Green);
        s.fillBox(3, 3, 4, 4, Blue);
        QCOMPARE(s.picture(), stored); // the stored picture is a copy, not the live image
        s.restore();
        QCOMPARE(s.image(), stored);

        // Cls returns to the stored picture too, also after a new back colour.
        s.pset(0, 0, Green);
        s.clear();
        QCOMPARE(s.image(), stored);
        s.setBackColor(Blue);
        // The new back colour does not show yet, because the stored picture is as large as the
        // surface and covers it.
        QCOMPARE(s.image(), stored);

        // Restoring after a resize puts the picture at the top-left over the back colour.
        s.resize(12, 9);
        s.restore();
        // The 10 x 10 picture lies on a 12 x 9 surface: column 11 is beyond it and shows the back
        // colour, (9, 8) is in its last column, and its bottom row is cut off.
        QCOMPARE(s.point(1, 1), Red);
        QCOMPARE(s.point(11, 0), Blue);
        QCOMPARE(s.point(9, 8), White);

        s.clearPicture();
        QVERIFY(!s.hasPicture());
        // Dropping the picture also erases the surface at once, without a call to clear(), so all
        // 108 pixels show the back colour.
        QCOMPARE(countOf(s, Blue), 12 * 9);
    }

    void picture() {
        // The bitmap has a 24-bit format, so its colours have to be converted on the way to the
        // 32-bit surface. It covers 6 of the 20 pixels, leaving 14 white.
        QImage bitmap(3, 2, QImage::Format_RGB888);
        bitmap.fill(qRgb(255, 0, 0));
        bitmap.setPixel(2, 1, qRgb(0, 255, 0));
        Surface s(5, 4, White);
        s.pset(4, 3, Blue);
        s.setPicture(bitmap);
        QVERIFY(s.hasPicture());
        QCOMPARE(s.point(0, 0), Red);
        QCOMPARE(s.point(2, 1), Green);
        QCOMPARE(s.point(3, 0), White);
        QCOMPARE(s.point(4, 3), White); // setting the picture erased the drawing
        QCOMPARE(countOf(s, White), 14);
        s.line(0, 0, 5, 0, Blue);
        s.clear();
        QCOMPARE(s.point(0, 0), Red);
        QCOMPARE(s.point(4, 0), White);
    }

    void drawImage() {
        QImage src(4, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y) {
            // Red follows the column and green the row, so each source pixel has its own colour
            // and a copy shifted by one pixel is noticed. None of them is white, so counting white
            // pixels gives the untouched area.
            for (int x = 0; x < 4; ++x) src.setPixel(x, y, qRgb(40 * x, 40 * y, 7));
        }
        auto at = [&](int x, int y) { return Surface::fromQRgb(src.pixel(x, y)); };

        Surface s(3, 3, White);
        s.drawImage(src, -1, -1);
        for (int y = 0; y < 2; ++y) {
            // At (-1, -1) the first source row and column are cut off, so surface pixel (x, y)
            // comes from source (x + 1, y + 1). Only two source rows remain, and row 2 stays
            // white.
            for (int x = 0; x < 3; ++x) QCOMPARE(s.point(x, y), at(x + 1, y + 1));
        }
        QCOMPARE(s.point(0, 2), White);

        s.clear();
        s.drawImage(src, 2, 2);
        QCOMPARE(s.point(2, 2), at(0, 0));
        QCOMPARE(countOf(s, White), 8);

        s.clear();
        // Each placement just misses the surface: column 3 is the first beyond it, and an image 4
        // wide at -4 or 3 high at -3 ends one pixel before it.
        s.drawImage(src, 3, 0);
        s.drawImage(src, -4, 0);
        s.drawImage(src, 0, -3);
        QCOMPARE(countOf(s, White), 9);

        // Keyed: pixels of the key colour leave the target as it was.
        s.clear();
        s.drawImageKeyed(src, 0, 0, at(1, 1));
        QCOMPARE(s.point(1, 1), White);
        QCOMPARE(s.point(0, 0), at(0, 0));
        QCOMPARE(s.point(2, 2), at(2, 2));
        // The key colour occurs once in the source, so exactly one of the nine pixels keeps its
        // white.
        QCOMPARE(countOf(s, White), 1);

        // Alpha plays no part; other formats are read by their colours.
        QImage clear(2, 1, QImage::Format_ARGB32);
        clear.setPixel(0, 0, qRgba(10, 20, 30, 0));
        clear.setPixel(1, 0, qRgba(40, 50, 60, 255));
        s.clear();
        s.drawImage(clear, 0, 0);
        QCOMPARE(s.point(0, 0), Color(30 << 16 | 20 << 8 | 10));
        // The colour of the transparent pixel is copied as it is, with no blending into the white
        // below, and the surface's own pixel stays opaque.
        QCOMPARE(qAlpha(s.image().pixel(0, 0)), 255);

        QImage indexed(2, 2, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
        indexed.fill(0);
        // In an indexed image fill() and setPixel() take colour table indexes, so this pixel uses
        // the second table entry and the rest use the first.
        indexed.setPixel(1, 1, 1);
        s.clear();
        s.drawImage(indexed, 1, 1);
        QCOMPARE(s.point(1, 1), Color(0x030201));
        QCOMPARE(s.point(2, 2), Color(50 << 16 | 100 << 8 | 200));
    }

    // An image reaching past one or more edges: both paths keep exactly the pixels that land on the
    // surface, each from the source pixel that belongs there, and touch nothing else.
    void imagesCutAtTheEdges_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The surface is 5 x 5. At x = -2 an image 4 wide keeps its columns 2 and 3, which land on
        // columns 0 and 1.
        QTest::newRow("past the left") << -2 << 1 << 4 << 3;
        QTest::newRow("past the right") << 3 << 1 << 4 << 3;
        QTest::newRow("past the top") << 1 << -2 << 3 << 4;
        QTest::newRow("past the bottom") << 1 << 3 << 3 << 4;
        QTest::newRow("past the top left corner") << -3 << -1 << 4 << 3;
        QTest::newRow("past the bottom right corner") << 4 << 3 << 4 << 4;
        QTest::newRow("past every edge") << -2 << -3 << 9 << 10;
        // Only source column 0 lands, on surface column 4, and in the next row only source row 3
        // lands, on surface row 0. These are the smallest cuts that still paint something.
        QTest::newRow("one column left on the right") << 4 << 0 << 3 << 5;
        QTest::newRow("one row left at the top") << 0 << -3 << 5 << 4;
    }
    void imagesCutAtTheEdges() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, width);
        QFETCH(int, height);
        // Every source pixel has its own colour except a diagonal pattern in the key colour.
        const QRgb keyRgb = qRgb(0, 255, 0);
        QImage src(width, height, QImage::Format_RGB32);
        for (int j = 0; j < height; ++j) {
            for (int i = 0; i < width; ++i)
                src.setPixel(i, j, (i + j) % 3 == 0 ? keyRgb : qRgb(10 + 20 * i, 10 + 20 * j, 99));
        }
        const Color key = Surface::fromQRgb(keyRgb);
        const Color back = 0x123456;
        for (const bool keyed : {false, true}) {
            Surface s(5, 5, back);
            if (keyed)
                s.drawImageKeyed(src, x, y, key);
            else
                s.drawImage(src, x, y);
            for (int py = 0; py < 5; ++py) {
                for (int px = 0; px < 5; ++px) {
                    // The expected colour is worked out from the surface pixel back to the source:
                    // at x = -2, column 0 looks up source column 2. A lookup outside the image
                    // means that the pixel must keep the background.
                    const int i = px - x, j = py - y;
                    Color want = back;
                    if (i >= 0 && j >= 0 && i < width && j < height) {
                        const Color c = Surface::fromQRgb(src.pixel(i, j));
                        if (!keyed || c != key) want = c;
                    }
                    QVERIFY2(s.point(px, py) == want,
                             qPrintable(QStringLiteral("%1 at %2,%3")
                                            .arg(QLatin1String(keyed ? "keyed" : "plain"))
                                            .arg(px)
                                            .arg(py)));
                }
            }
        }
    }
};

// Generates a main() with a QCoreApplication and no GUI, which is enough because the tests work on
// images in memory. The moc output is included after it because the Q_OBJECT class is defined in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestSurface)
#include "tst_surface.moc"
