#pragma once
// Shared set-up of the widget tests: a designer with known canvas and object colours, placed widgets,
// a synthetic project font written into the res folder and loaded, and pixel helpers.
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "core/Designer.h"
#include "platform/Surface.h"
#include "resources/FontFile.h"
#include "resources/FontTable.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace WidgetFixtures {

using Color = Surface::Color;
inline constexpr Color White = 0xFFFFFF;
inline constexpr Color Black = 0x000000;
inline constexpr Color Canvas = 0x123456;    // canvas background
inline constexpr Color Highlight = 0x00FFFF; // CanvasColors.Highlight (yellow)
inline constexpr Color TouchZone = 0x0000FF; // CanvasColors.TouchZone (red)
inline constexpr Color Darkest = 0x101010;
inline constexpr Color Dark = 0x404040;
inline constexpr Color Light = 0xC0C0C0;
inline constexpr Color Lightest = 0xF0F0F0;
inline constexpr Color ObjHighlight = 0x800000;     // ObjectColors.Highlight
inline constexpr Color ObjHighlightText = 0x00FF80; // ObjectColors.HighlightText

// A designer of the untitled project (640 x 480, form 0) with the colours above.
inline std::unique_ptr<Designer> makeDesigner(const QString& folder, UiHooks* ui) {
    auto d = ProjectFixture::makeDesigner(folder, ui);
    d->CanvasColors.Highlight = float(Highlight);
    d->CanvasColors.TouchZone = float(TouchZone);
    d->ObjectColors.Darkest3D = float(Darkest);
    d->ObjectColors.Dark3D = float(Dark);
    d->ObjectColors.Light3D = float(Light);
    d->ObjectColors.Lightest3D = float(Lightest);
    d->ObjectColors.Highlight = float(ObjHighlight);
    d->ObjectColors.HighlightText = float(ObjHighlightText);
    d->WidgetDrawOrder = {Kind::Shape,   Kind::PictureBox, Kind::Image,  Kind::Button, Kind::BarGraph,
                          Kind::TextBox, Kind::NumberBox,  Kind::Slider, Kind::Needle, Kind::Chart};
    return d;
}

// A placed widget of the kind at (left, top) of the given size in the first free slot of the form.
inline WidgetRecord& placeWidget(Designer& d, int form, int kind, int left, int top, int width, int height) {
    const int slot = ProjectFixture::addWidget(d, form, kind, {}, left, top);
    WidgetRecord& w = d.Widget(form, slot);
    w.Width = static_cast<std::int16_t>(width);
    w.Height = static_cast<std::int16_t>(height);
    return w;
}

// A one-bit font: each glyph given as rows of '#' (ink) and '.' (background), all rows as wide as
// the glyph. Glyphs not given are absent (width 0).
struct TestFont {
    int slot = 0;
    int height = 4;
    std::string title = "Test.pxf";
    std::string face = "Arial";
    std::map<char, QStringList> glyphs;

    QByteArray encode() const {
        FontRecord h;
        h.Magic = std::string(FontFile::Magic);
        h.Version = std::string(FontFile::Version);
        h.FullPath = "C:\\Fonts\\" + title;
        h.FileTitle = title;
        h.FaceName = face;
        h.Size = 10;
        h.FontID = static_cast<std::int16_t>(slot);
        h.ColorDepth = 0;
        h.FirstChar = 32;
        h.LastChar = 255;
        h.Height = static_cast<std::int16_t>(height);
        h.MaxWidth = 40;
        h.MaxHeight = 50;
        std::vector<std::uint8_t> block(FontFile::GlyphBlockSize, 0);
        for (const auto& [ch, rows] : glyphs) {
            const int c = static_cast<unsigned char>(ch) - 32;
            auto at = [&](int byte) -> std::uint8_t& { return block[FontFile::BlockIndex(c, byte)]; };
            const int width = rows.isEmpty() ? 0 : static_cast<int>(rows[0].size());
            at(0) = 1;
            at(1) = static_cast<std::uint8_t>(ch);
            at(2) = static_cast<std::uint8_t>(width);
            at(3) = static_cast<std::uint8_t>(height);
            for (int j = 5; j < 256; ++j) at(j) = 0xFF;
            for (int r = 0; r < height && r < rows.size(); ++r)
                for (int x = 0; x < width; ++x)
                    if (rows[r][x] == QLatin1Char('#')) at(5 + (x / 8) * height + r) &= ~(0x80 >> (x % 8));
        }
        return FontFile::Encode(h, block);
    }

    // Writes the file into the res folder and loads it into its slot; the slot, or -1.
    int load(Designer& d) const {
        QDir().mkpath(d.ResFolder());
        QFile f(d.ResFolder() + QString::fromStdString(title));
        if (!f.open(QIODevice::WriteOnly)) return -1;
        f.write(encode());
        f.close();
        return LoadProjectFontFile(d, QString::fromStdString(title));
    }
};

// A font of height 4: 'A' a 3 x 4 block, 'B' a 5 x 4 block, 'I' a 1 x 4 bar, 'x' a 2 x 4 glyph
// with its top-left pixel only.
inline TestFont blockFont(int slot = 0) {
    TestFont f;
    f.slot = slot;
    f.title = "Blocks" + std::to_string(slot) + ".pxf";
    f.glyphs['A'] = {"###", "###", "###", "###"};
    f.glyphs['B'] = {"#####", "#####", "#####", "#####"};
    f.glyphs['I'] = {"#", "#", "#", "#"};
    f.glyphs['x'] = {"#.", "..", "..", ".."};
    return f;
}

// "x,y x,y ..." of the pixels of a colour in row order.
inline QString pixelsOf(const Surface& s, Color color) {
    QStringList out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.point(x, y) == color) out << QStringLiteral("%1,%2").arg(x).arg(y);
    return out.join(QLatin1Char(' '));
}

// The bounding box "left,top-right,bottom" of a colour's pixels, or "none".
inline QString boundsOf(const Surface& s, Color color) {
    int l = s.width(), t = s.height(), r = -1, b = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.point(x, y) == color) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    if (r < 0) return QStringLiteral("none");
    return QStringLiteral("%1,%2-%3,%4").arg(l).arg(t).arg(r).arg(b);
}

inline int countNot(const Surface& s, Color color) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.point(x, y) != color) ++n;
    return n;
}

} // namespace WidgetFixtures
