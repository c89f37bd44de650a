// The Slider's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/slider/Wid_Slider.h"

namespace {

// The contract's rows, which name widths and access rights without their enums' names.
namespace SliderRows {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes SliderTouch{34, 35, 36, 37, 53, 39};

// The value (48) and the thumb bitmap shown (52) are the module's own state, which the image starts at
// 0; the bitmap numbers are those the last build gave the three bitmaps.
// clang-format off
constexpr auto SliderProperties = JoinRows(
    LeadingRows,
    std::array<PropertyRow, 19>{{
        {10, "Style", Byte, ReadOnly, WidgetField<&WidgetRecord::Style>},
        {11, "Orientation", Byte, ReadOnly, WidgetField<&WidgetRecord::Orientation>},
        {12, "TickStyle", Byte, ReadOnly, WidgetField<&WidgetRecord::ParamC>},
        {13, "BorderStyle", Byte, ReadOnly, WidgetField<&WidgetRecord::BorderStyle>},
        {14, "Range", Word, ReadOnly, WidgetField<&WidgetRecord::Range>},
        {16, "Change", Byte, ReadOnly, WidgetField<&WidgetRecord::ParamA>},
        {17, "TickFrequency", Byte, ReadOnly, WidgetField<&WidgetRecord::ParamB>},
        {18, "ThumbWidth", Byte, ReadOnly, WidgetField<&WidgetRecord::ParamX>},
        {19, "ThumbHeight", Byte, ReadOnly, WidgetField<&WidgetRecord::ParamY>},
        {20, "OffsetX/ThumbPosX", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetX>},
        {21, "OffsetY/ThumbPosY", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetY>},
        {48, "Value", Word, ReadWrite, ZeroField},
        {52, "ThumbBitmapIndex", Byte, ReadWrite, ZeroField},
        {22, "TrackBitmapID", Word, ReadWrite, WidgetBitmapIdField<SliderBitmap::Track>},
        {24, "InactiveThumbBitmapID", Word, ReadWrite, WidgetBitmapIdField<SliderBitmap::InactiveThumb>},
        {26, "ActiveThumbBitmapID", Word, ReadWrite, WidgetBitmapIdField<SliderBitmap::ActiveThumb>},
        {28, "BackColor", Word, ReadWrite, WidgetField<&WidgetRecord::BackColor>},
        {30, "ForeColor", Word, ReadWrite, WidgetField<&WidgetRecord::ForeColor>},
        {32, "BorderColor", Word, ReadWrite, WidgetField<&WidgetRecord::BorderColor>},
    }},
    TouchBlockRows(SliderTouch, std::array<PropertyRow, 1>{{
        {38, "MoveEvent", Byte, ReadWrite, WidgetField<&WidgetRecord::MoveEvent>},
    }}));

constexpr auto SliderCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 1>{{{&Spec::SendSliderValue, 4, 0}}});
// clang-format on

} // namespace SliderRows

// Simulation: a slider with "Move Thumb" on takes touches, and while the touch lasts its value
// follows the pointer inside the box that starts TouchZoneOffset right of and below its corner
// (above its bottom edge when vertical); outside that box it keeps the last value.
bool sliderReacts(const WidgetRecord& w) {
    return w.MoveEvent == 1;
}

bool sliderPress(WidgetRecord&, bool, const WidgetRedraw&) {
    return false;
}

void sliderDrag(WidgetRecord& w, int x, int y, const WidgetRedraw& redraw) {
    const std::int64_t dx = std::int64_t(x) - (std::int64_t(w.Left) + w.TouchZoneOffset);
    std::int64_t dy = 0;
    if (w.Orientation == SliderOrientation::Horizontal)
        dy = std::int64_t(y) - (std::int64_t(w.Top) + w.TouchZoneOffset);
    else if (w.Orientation == SliderOrientation::Vertical)
        dy = (std::int64_t(w.Top) + w.Height + w.TouchZoneOffset) - y;
    else
        return;
    if (dx < 0 || dx > w.Width || dy < 0 || dy > w.Height) return;
    w.Value = static_cast<std::int32_t>(w.Orientation == SliderOrientation::Horizontal ? dx : dy);
    redraw();
}

} // namespace

const DeviceContract SliderContract{SliderRows::SliderProperties, SliderRows::SliderCommands};

KindDescriptor SliderKind() {
    KindDescriptor k;
    k.code = Kind::Slider;
    k.kindName = Kind::name(Kind::Slider);
    k.namePrefix = Kind::namePrefix(Kind::Slider);
    k.toolbarButton = 5;
    k.toolbarPicture = ":/kinds/toolbar-slider.png";
    k.toolbarTip = "Slider";
    k.touch = SliderRows::SliderTouch;
    k.draw = DrawSliderWidget;
    k.setDefaults = SetSliderDefaults;
    k.contract = &SliderContract;
    k.simulation = {sliderReacts, sliderPress, sliderDrag, nullptr};
    return k;
}

void BuildSliderPropertyTable(Designer& d) {
    FillPropertyTable(d, &SliderContract);
}

void BuildSliderCommandTable(Designer& d) {
    FillCommandTable(d, &SliderContract);
}
