#pragma once
// Shared set-up of the widget tests, every kind's in this one header: a designer with known canvas and
// object colours, placed widgets, a synthetic project font written into the res folder and loaded,
// pixel helpers, project bitmaps and the bitmap picker answered as a user does, and what a kind's
// device contract reads from a widget.
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "core/Designer.h"
#include "core/MainCode.h"
#include "platform/Surface.h"
#include "resources/Bitmap.h"
#include "resources/FontFile.h"
#include "resources/FontTable.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetTables.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

// The picker helpers are there for the tests that link the windows.
#if __has_include(<QPushButton>)
#define WIDGET_FIXTURES_WINDOWS 1
#include "core/QtWindowRegistry.h"
#include "resources/frmProjectBitmaps.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#endif

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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
    d->WidgetDrawOrder = DefaultWidgetDrawOrder;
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

// The x of every pixel of a colour in row y, and the y of every one in column x.
inline QList<int> columnsIn(const Surface& s, int y, Color color) {
    QList<int> out;
    for (int x = 0; x < s.width(); ++x)
        if (s.point(x, y) == color) out << x;
    return out;
}
inline QList<int> rowsIn(const Surface& s, int x, Color color) {
    QList<int> out;
    for (int y = 0; y < s.height(); ++y)
        if (s.point(x, y) == color) out << y;
    return out;
}

// The entries of a console table up to the first empty one.
inline QStringList entries(const ObjectTable& t) {
    QStringList out;
    for (const auto& e : t) {
        if (e.empty()) break;
        out << QString::fromStdString(e);
    }
    return out;
}

inline int countNot(const Surface& s, Color color) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.point(x, y) != color) ++n;
    return n;
}

} // namespace WidgetFixtures

// ---- project bitmaps ----------------------------------------------------------------------------

namespace KindBitmaps {

// res/<name>, width x height of `color` (0x00BBGGRR), in the next bitmap slot; the slot, or -1.
inline int addBitmap(Designer& d, const std::string& name, int width, int height, Surface::Color color) {
    QDir().mkpath(d.ResFolder());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Surface::toQRgb(color));
    if (!image.save(d.ResFolder() + QString::fromStdString(name), "BMP")) return -1;
    if (AddProjectBitmap(d, name) != 0) return -1;
    return FindBitmapSlot(d, name);
}

} // namespace KindBitmaps

#ifdef WIDGET_FIXTURES_WINDOWS
// ---- windows ------------------------------------------------------------------------------------

namespace WidgetFixtures {

// Deletes the windows that closed and asked to be deleted later.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The texts of a list's entries.
inline QStringList itemsOf(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}
inline QStringList itemsOf(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

// Clicks a button of the bitmap picker.
inline void pickerButton(frmProjectBitmaps* picker, const char* name) {
    picker->findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

} // namespace WidgetFixtures

// The dialog tests of the kinds drawn from project bitmaps: choosing a bitmap through the picker.
namespace BitmapKindFixtures {

using KindBitmaps::addBitmap;
using WidgetFixtures::Color;

// Red of the missing-bitmap mark.
inline constexpr Color MarkRed = 0x0000FF;

// Clicks `getBitmap` and answers the picker by choosing the bitmap in `slot` (-1: Cancel).
inline void pickThroughPicker(Designer& d, QPushButton* getBitmap, int slot) {
    QTimer::singleShot(0, [&d, slot] {
        auto* picker = WindowRegistry::of(d).find<frmProjectBitmaps>();
        if (!picker) return;
        if (slot < 0) {
            picker->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
            return;
        }
        picker->findChild<QListWidget*>(QStringLiteral("List"))->setCurrentRow(slot);
        picker->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    getBitmap->click();
}

} // namespace BitmapKindFixtures
#endif

// ---- device contracts ---------------------------------------------------------------------------

// A kind's name (Windows-1252 bytes, ASCII here) as a QString.
inline QString KindText(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The code of the contract's property row of that name, -1 for none.
inline int PropertyCodeOf(const DeviceContract& c, std::string_view name) {
    for (const PropertyRow& r : c.properties)
        if (r.name == name) return r.code;
    return -1;
}

// Whether the rows are in ascending byte order, without overlap, within `size` bytes.
template <class R> bool InByteOrder(std::span<const SlotField<R>> layout, int size) {
    int end = 0;
    for (const SlotField<R>& f : layout) {
        if (f.offset < end || f.offset + f.size > size) return false;
        end = f.offset + f.size;
    }
    return true;
}

// What a kind's device contract reads from a widget: "Name=value" per property row in table order,
// "Name=computed" for a row whose value the slot writer computes.
inline QStringList ContractReads(const Designer& d, const DeviceContract& contract, int form, int slot) {
    QStringList out;
    for (const PropertyRow& row : contract.properties) {
        const QString name = QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size()));
        if (!row.field) {
            out << name + QStringLiteral("=computed");
            continue;
        }
        const PropertyValue v = row.field(d, form, slot);
        out << name + QLatin1Char('=') +
                   (row.width == PropertyWidth::String ? QString::fromStdString(v.text)
                                                       : QString::number(v.number));
    }
    return out;
}
