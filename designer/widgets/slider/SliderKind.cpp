// The Slider's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/slider/Wid_Slider.h"

namespace {

// The contract's fields and commands, written with the field makers' short names.
namespace SliderRows {

using W = WidgetRecord;
using Field::Bitmap, Field::Byte, Field::Colour, Field::Word, Field::Zero, Field::RW;

constexpr TouchBlockCodes SliderTouch{34, 35, 36, 37, 53, 39};

// The slot's fields in the console's order. The value (48) and the thumb bitmap shown (52) are the
// module's own state, which the image starts at 0; the bitmap numbers are those the last build gave
// the three bitmaps.
// clang-format off
constexpr auto SliderFields = JoinFields(
    SlotHead,
    std::to_array<SlotField<W>>({
        Byte(10, "Style", &W::Style),
        Byte(11, "Orientation", &W::Orientation),
        Byte(12, "TickStyle", &W::ParamC),
        Byte(13, "BorderStyle", &W::BorderStyle),
        Word(14, "Range", &W::Range),
        Byte(16, "Change", &W::ParamA),
        Byte(17, "TickFrequency", &W::ParamB),
        Byte(18, "ThumbWidth", &W::ParamX),
        Byte(19, "ThumbHeight", &W::ParamY),
        Byte(20, "OffsetX/ThumbPosX", &W::OffsetX),
        Byte(21, "OffsetY/ThumbPosY", &W::OffsetY),
        Zero(48, 2, "Value"),
        Zero(52, 1, "ThumbBitmapIndex"),
        Bitmap(22, "TrackBitmapID", SliderBitmap::Track),
        Bitmap(24, "InactiveThumbBitmapID", SliderBitmap::InactiveThumb),
        Bitmap(26, "ActiveThumbBitmapID", SliderBitmap::ActiveThumb),
        Colour(28, "BackColor", &W::BackColor),
        Colour(30, "ForeColor", &W::ForeColor),
        Colour(32, "BorderColor", &W::BorderColor),
    }),
    TouchBlockFields(SliderTouch, std::to_array<SlotField<W>>({
        Byte(38, "MoveEvent", &W::MoveEvent, RW),
    })),
    std::to_array<SlotField<W>>({
        Zero(50, 2),
    }));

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

const DeviceContract SliderContract = WidgetContract<SliderRows::SliderFields>(SliderRows::SliderCommands);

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
