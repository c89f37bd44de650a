/*
 * Builds repeatable sample designs for tests: it generates small bitmaps, adds them to a project
 * and lays out widgets of many kinds on a form. The bitmap table is the shared source for the
 * files that addBitmaps writes and the colours that bitmapColours reports. Filling a form runs
 * placeKind once per grid cell, and placeKind looks bitmaps up by file name, so addBitmaps has to
 * run on the same Designer first.
 */
#include "AllKindsFixture.h"

#include "ProjectFixture.h"
#include "core/Designer.h"
#include "resources/Bitmap.h"
#include "widgets/bargraph/Wid_BarGraph.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/chart/Wid_Chart.h"
#include "widgets/image/Wid_Image.h"
#include "widgets/needle/Wid_Needle.h"
#include "widgets/numberbox/Wid_NumberBox.h"
#include "widgets/picturebox/Wid_PictureBox.h"
#include "widgets/shape/Wid_Shape.h"
#include "widgets/slider/Wid_Slider.h"
#include "widgets/textbox/Wid_TextBox.h"

#include <QDir>
#include <QImage>

#include <string>

namespace AllKindsFixture {

namespace {

struct FixtureBitmap {
    const char* name;
    int width;
    int height;
    QRgb colour;
};

// The names are repeated as literals in placeKind, and several sizes there match these, such as
// the 48 x 48 dial and the 8 x 12 digit. Change both places together.
constexpr FixtureBitmap Bitmaps[] = {
    {"frame_a.bmp", 24, 16, qRgb(200, 40, 40)}, {"frame_b.bmp", 24, 16, qRgb(40, 200, 40)},
    {"track.bmp", 72, 12, qRgb(90, 90, 160)},   {"thumb.bmp", 8, 12, qRgb(250, 250, 40)},
    {"dial.bmp", 48, 48, qRgb(30, 30, 30)},     {"back.bmp", 64, 40, qRgb(120, 60, 20)},
    {"cell_off.bmp", 6, 10, qRgb(70, 70, 70)},  {"cell_on.bmp", 6, 10, qRgb(240, 120, 0)},
    {"digit.bmp", 8, 12, qRgb(10, 90, 200)},    {"point.bmp", 4, 12, qRgb(200, 200, 250)},
};

// Name and slot are parallel entries under the same index and are written together so that they
// stay in step. The slot is looked up at once, so the bitmap must already be in the project.
void setBitmap(WidgetRecord& w, int index, const char* name, const Designer& d) {
    w.BitmapName.set(index, name);
    w.BitmapSlot[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(FindBitmapSlot(d, name));
}

} // namespace

void addBitmaps(Designer& d) {
    // QImage::save does not create missing folders, so the folder has to exist before the loop.
    // The file name is appended to ResFolder() with no separator added here.
    QDir().mkpath(d.ResFolder());
    for (const auto& b : Bitmaps) {
        QImage image(b.width, b.height, QImage::Format_RGB32);
        image.fill(b.colour);
        // A diagonal so that a misplaced bitmap shows.
        for (int i = 0; i < std::min(b.width, b.height); ++i) image.setPixel(i, i, qRgb(255, 255, 255));
        image.save(d.ResFolder() + QString::fromLatin1(b.name), "BMP");
        AddProjectBitmap(d, std::string(b.name));
    }
}

// Gives one entry per table row, in table order, converted by Surface::fromQRgb. Only the fill
// colours are listed, not the white of the diagonal.
std::vector<std::uint32_t> bitmapColours() {
    std::vector<std::uint32_t> colours;
    for (const auto& b : Bitmaps) colours.push_back(Surface::fromQRgb(b.colour));
    return colours;
}

std::vector<int> drawnKinds(const Designer& d) {
    std::vector<int> kinds;
    for (const int kind : Kind::Widgets)
        if (d.Kinds[kind].draw) kinds.push_back(kind);
    return kinds;
}

// Returns the slot of the new widget, or -1 if none could be added.
int placeKind(Designer& d, int form, int kind, int left, int top) {
    // Every other widget of a kind takes the kind's other look (style, type or shape).
    int sameKind = 0;
    // Counting comes before the add, so the new widget does not count itself: the first of a kind
    // finds 0 and takes the plain look, the second finds 1 and takes the other, the third finds 2
    // and is plain again.
    for (int i = 0; i < MaxWidgets; ++i)
        if (d.Widget(form, i).used() && d.Widget(form, i).Kind == kind) ++sameKind;
    const bool other = sameKind % 2 == 1;
    const int slot = ProjectFixture::addWidget(d, form, kind, {}, left, top);
    if (slot < 0) return -1;
    WidgetRecord& w = d.Widget(form, slot);
    // Defaults run first in each case because the settings after them are meant to override them.
    switch (kind) {
    case Kind::TextBox:
        SetTextBoxDefaults(w);
        w.Width = 76;
        w.Height = 24;
        w.BorderStyle = 2;
        w.OffsetX = w.OffsetY = 3;
        break;
    case Kind::Button:
        SetButtonDefaults(w);
        w.Style = other ? ButtonStyle::Simple : ButtonStyle::Standard;
        w.Width = 72;
        w.Height = 32;
        w.Text = "OK";
        break;
    case Kind::Needle:
        SetNeedleDefaults(w);
        w.Style = NeedleStyle::AnalogGauge;
        w.Type = other ? NeedleType::NormalLine : NeedleType::ThickLine;
        setBitmap(w, 0, "dial.bmp", d);
        w.Width = w.Height = 48;
        w.OffsetX = w.OffsetY = 24;
        w.ParamA = 22;
        w.Value = 100;
        break;
    case Kind::Slider:
        SetNewSliderDefaults(d, w);
        if (!other) {
            w.Style = SliderStyle::Standard;
            w.BorderStyle = 2;
            w.OffsetX = w.OffsetY = 3;
            w.Range = 60;
            w.ParamX = 10;
            w.ParamY = 16;
            w.ParamC = 1;
            // 60 is the Range and 10 is ParamX; with 6, twice the offset of 3, that makes 76, the
            // full box width.
            w.Width = 6 + 60 + 10;
            w.Height = 6 + 16 + 8;
        } else {
            setBitmap(w, 0, "track.bmp", d);
            setBitmap(w, 1, "thumb.bmp", d);
            setBitmap(w, 2, "thumb.bmp", d);
            // The track is 72 wide and the thumb 8, which leaves 64 for travel.
            w.Range = 64;
            w.Width = 72;
            w.Height = 12;
        }
        w.Value = 30;
        break;
    case Kind::Chart:
        SetChartDefaults(w);
        w.OffsetX = w.OffsetY = 2;
        w.BorderStyle = 1;
        w.ParamA = 3;
        w.Count = 3;
        w.Type = other ? ChartType::XY : ChartType::YT;
        // Range and RangeB are the outer size less the offset of 2 on both sides: 76 - 4 = 72 and
        // 48 - 4 = 44.
        w.Range = 72;
        w.RangeB = 44;
        w.Width = 76;
        w.Height = 48;
        break;
    case Kind::PictureBox:
        SetPictureBoxDefaults(w);
        w.Width = 76;
        w.Height = 48;
        w.BorderStyle = 1;
        w.OffsetX = w.OffsetY = 2;
        w.BackStyle = PictureBoxBackStyle::Bitmap;
        setBitmap(w, 0, "back.bmp", d);
        break;
    case Kind::Image:
        SetImageDefaults(w);
        setBitmap(w, 0, "frame_a.bmp", d);
        setBitmap(w, 1, "frame_b.bmp", d);
        w.Count = 2;
        w.Value = 1;
        w.Width = 24;
        w.Height = 16;
        break;
    case Kind::BarGraph:
        SetBarGraphDefaults(w);
        if (!other) { // six bitmap cells, three lit
            w.Style = BarGraphStyle::Bitmap;
            setBitmap(w, BarGraphBitmap::Off, "cell_off.bmp", d);
            setBitmap(w, BarGraphBitmap::On1, "cell_on.bmp", d);
            setBitmap(w, BarGraphBitmap::On2, "cell_on.bmp", d);
            w.BitmapIndex = BarGraphBitmap::On1;
            w.Range = 6;
            w.ParamB = 2;
            w.OffsetX = w.OffsetY = 1;
            // Six cells 6 wide with five gaps of 2 take 46, and the remaining 2 - 1 brings the
            // width to 47.
            w.Width = 5 * 2 + 6 * 6 + 2 - 1;
            w.Height = 10 + 2 - 1;
            w.Value = 3;
        } else { // a standing bar in a flat border
            w.Style = BarGraphStyle::Standard;
            w.Orientation = BarGraphOrientation::Vertical;
            w.BorderStyle = 1;
            w.OffsetX = w.OffsetY = 2;
            w.Range = 40;
            w.ParamB = 10;
            // Twice the offset of 2, plus ParamB across and Range upwards, gives 14 x 44.
            w.Width = 4 + 10;
            w.Height = 4 + 40;
            w.Value = 25;
        }
        break;
    case Kind::NumberBox:
        SetNumberBoxDefaults(w);
        for (int i = 0; i < NumberBoxSymbol::Count; ++i) setBitmap(w, i, "digit.bmp", d);
        // Set after the loop so that the loop cannot put digit.bmp back in its place.
        setBitmap(w, NumberBoxSymbol::Point, "point.bmp", d);
        if (!other) { // 123.4
            w.Count = 3;
            w.ParamA = 1;
            w.Value = 1234;
            // Four digits 8 wide and a point 4 wide make 36.
            w.Width = 4 * 8 + 4;
        } else { // 12:45 PM
            w.Type = NumberBoxType::Time;
            w.Count = 4;
            w.Value = 12451;
            w.Width = 5 * 8 + 4;
        }
        w.Height = 12;
        break;
    case Kind::Shape:
        SetShapeDefaults(w);
        w.Style = other ? ShapeStyle::FilledCircle : ShapeStyle::FilledBevel;
        w.OffsetX = ShapeCornerSize;
        w.BorderStyle = 1;
        // The size depends on the style, so Style has to be set before this.
        w.Width = IsCircleShape(w.Style) ? 20 : 76;
        w.Height = IsCircleShape(w.Style) ? 20 : 48;
        break;
    default:
        // A kind without settings of its own here is placed as its dialog adds it, with its own
        // defaults, at their size where it fits the 76 x 48 box and filling the box where not.
        if (d.Kinds[kind].setDefaults) d.Kinds[kind].setDefaults(w);
        // Width and height are judged separately: a 100 x 30 default becomes 76 x 30.
        if (w.Width < 1 || w.Width > 76) w.Width = 76;
        if (w.Height < 1 || w.Height > 48) w.Height = 48;
        break;
    }
    // Some defaults reset the position.
    w.Left = static_cast<std::int16_t>(left);
    w.Top = static_cast<std::int16_t>(top);
    // With left 2 and top 8, the circle's position becomes 26, 32, the middle of a 48 x 48 area.
    if (kind == Kind::Shape && IsCircleShape(w.Style)) { // a circle keeps its centre there
        w.Left = static_cast<std::int16_t>(left + 24);
        w.Top = static_cast<std::int16_t>(top + 24);
    }
    // Written after the switch so that the key matches this form and slot whatever the defaults
    // stored.
    w.TreeKey = WidgetKey(form, slot);
    return slot;
}

void fillForm(Designer& d, int form, int count) {
    fillForm(d, form, count, drawnKinds(d));
}

// Cycles through the kinds over rows of eight cells, 80 apart across and 56 down, which leaves
// gaps around a 76 x 48 box. Widget 9, for example, lands at 82, 64. Positions depend only on the
// index, so a second call on the same form starts again from the first cell.
void fillForm(Designer& d, int form, int count, const std::vector<int>& kinds) {
    // An empty list would make the modulo below divide by zero.
    if (kinds.empty()) return;
    for (int i = 0; i < count; ++i) {
        const int kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
        // A failed placement ends the fill silently, so the form can hold fewer widgets than
        // count.
        if (placeKind(d, form, kind, (i % 8) * 80 + 2, (i / 8) * 56 + 8) < 0) return;
    }
}

} // namespace AllKindsFixture
