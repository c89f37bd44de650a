// Slots of the Slider, PictureBox, Shape, Image, Needle and Chart.
#include "compile/WidgetSlots.h"

#include "compile/ImageFields.h"
#include "core/Designer.h"

#include <algorithm>

namespace {

// The layouts, written with the field makers' short names.
namespace GraphicSlots {

using W = WidgetRecord;
using Field::Bitmap, Field::Byte, Field::Colour, Field::Computed, Field::Frames, Field::FunctionBytes,
    Field::Word, Field::Zero;

// clang-format off
constexpr auto SliderSlot = JoinFields(SlotHead, std::to_array<SlotField<W>>({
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
    Bitmap(22, "TrackBitmapID", 0),
    Bitmap(24, "InactiveThumbBitmapID", 1),
    Bitmap(26, "ActiveThumbBitmapID", 2),
    Colour(28, "BackColor", &W::BackColor),
    Colour(30, "ForeColor", &W::ForeColor),
    Colour(32, "BorderColor", &W::BorderColor),
    Byte(34, "TouchZone", &W::TouchZone),
    Byte(35, "TouchZoneOffset", &W::TouchZoneOffset),
    Byte(36, "SoundEvent", &W::SoundEvent),
    Byte(37, "NotifyHostEvent", &W::NotifyHostEvent),
    Byte(38, "MoveEvent", &W::MoveEvent),
    Byte(39, "FunctionCode", &W::FunctionCode),
    FunctionBytes(40),                              // 40..47
    Zero(48, 2, "Value"),
    Zero(50, 2),
    Zero(52, 1, "ThumbBitmapIndex"),
    Byte(53, "BeepDuration", &W::BeepDuration),
}));

// A picture box has no Style or Type row: byte 10, which holds the style in the slider and the
// chart, holds BackStyle here. Code that reads byte 10 must know the kind first. The rows are
// contiguous from 10 to 39, with the function bytes at 31..38, so a wider row shifts those behind
// it.
constexpr auto PictureBoxSlot = JoinFields(SlotHead, std::to_array<SlotField<W>>({
    Byte(10, "BackStyle", &W::BackStyle),
    Byte(11, "DrawType", &W::DrawType),
    Byte(12, "DrawWidth", &W::DrawWidth),
    Byte(13, "Font", &W::Font),
    Byte(14, "BorderStyle", &W::BorderStyle),
    Colour(15, "BackColor", &W::BackColor),
    Colour(17, "ForeColor", &W::ForeColor),
    Colour(19, "BorderColor", &W::BorderColor),
    Byte(21, "OffsetX", &W::OffsetX),
    Byte(22, "OffsetY", &W::OffsetY),
    Bitmap(23, "BGBitmapID", 0),                    // whatever the back style
    Byte(25, "TouchZone", &W::TouchZone),
    Byte(26, "TouchZoneOffset", &W::TouchZoneOffset),
    Byte(27, "SoundEvent", &W::SoundEvent),
    Byte(28, "NotifyHostEvent", &W::NotifyHostEvent),
    Byte(29, "SketchEvent", &W::SketchEvent),
    Byte(30, "FunctionCode", &W::FunctionCode),
    FunctionBytes(31),                              // 31..38
    Byte(39, "BeepDuration", &W::BeepDuration),
}));

// The shape itself is kept in the record's Style member and goes to byte 10. There is no bitmap
// row and no background colour row, so the fields end at byte 33, the earliest end among the
// layouts here.
constexpr auto ShapeSlot = JoinFields(SlotHead, std::to_array<SlotField<W>>({
    Byte(10, "Shape", &W::Style),
    Byte(11, "DrawType", &W::DrawType),
    Byte(12, "DrawWidth", &W::DrawWidth),
    Byte(13, "BorderStyle", &W::BorderStyle),
    Colour(14, "ForeColor", &W::ForeColor),
    Colour(16, "BorderColor", &W::BorderColor),
    Byte(18, "OffsetX", &W::OffsetX),
    Byte(19, "OffsetY", &W::OffsetY),
    Byte(20, "TouchZone", &W::TouchZone),
    Byte(21, "TouchZoneOffset", &W::TouchZoneOffset),
    Byte(22, "SoundEvent", &W::SoundEvent),
    Byte(23, "NotifyHostEvent", &W::NotifyHostEvent),
    Byte(24, "FunctionCode", &W::FunctionCode),
    FunctionBytes(25),                              // 25..32
    Byte(33, "BeepDuration", &W::BeepDuration),
}));

// Frame i's bitmap number at 32 + 2 i, for the Count frames (48 at most fill the slot).
constexpr auto ImageSlot = JoinFields(SlotHead, std::to_array<SlotField<W>>({
    Byte(10, "Style", &W::Style),
    Byte(11, "Move", &W::Type),
    Byte(12, "Speed", &W::ParamA),
    Byte(13, "FrameCount", &W::Count),
    Zero(14, 1, "Value"),
    Byte(15, "TouchZone", &W::TouchZone),
    Byte(16, "TouchZoneOffset", &W::TouchZoneOffset),
    Byte(17, "SoundEvent", &W::SoundEvent),
    Byte(18, "NotifyHostEvent", &W::NotifyHostEvent),
    Byte(19, "FunctionCode", &W::FunctionCode),
    FunctionBytes(20),                              // 20..27
    Byte(28, "SpecialEvent", &W::SpecialEvent),
    Byte(29, "BeepDuration", &W::BeepDuration),
    Zero(30, 2),
    Frames(32, 96, &W::Count),
}));
// The limit follows from the frame area: 96 bytes at two bytes a frame give 48. Frame 47, the
// last, is at 32 + 94 = 126 and fills bytes 126..127, the end of the 128-byte slot. An assertion
// below ties this number to the layout.
inline constexpr int ImageFrameLimit = 48;

// Byte 39 numbers the form's Needle Only needles; the writer fills it after the other fields.
inline constexpr std::size_t NeedleOnlyIndexOffset = 39;
// The angles are crossed against the member names: MinAngle comes from RangeB and MaxAngle from
// Range. Both are written as one byte, unlike the Range of the slider and the chart, which is a
// word, so an angle has to lie within 0..255. The Computed row at 39 names no record member;
// CompileNeedleSlot supplies its value. It shares the offset constant with that function, so
// moving the byte in one place moves it in both.
constexpr auto NeedleSlot = JoinFields(SlotHead, std::to_array<SlotField<W>>({
    Byte(10, "Style", &W::Style),
    Byte(11, "Type", &W::Type),
    Byte(12, "MinAngle", &W::RangeB),
    Byte(13, "MaxAngle", &W::Range),
    Byte(14, "NeedleLength", &W::ParamA),
    Byte(15, "NeedlePosX", &W::OffsetX),
    Byte(16, "NeedlePosY", &W::OffsetY),
    Byte(17, {}, &W::ParamC),                       // 1 for every needle the dialog added
    Colour(18, "DrawColor", &W::ForeColor),
    Colour(20, "ClearColor", &W::BackColor),
    Bitmap(22, "BGBitmapID", 0),                    // for both styles
    Byte(24, "TouchZone", &W::TouchZone),
    Byte(25, "TouchZoneOffset", &W::TouchZoneOffset),
    Byte(26, "SoundEvent", &W::SoundEvent),
    Byte(27, "NotifyHostEvent", &W::NotifyHostEvent),
    Byte(28, "FunctionCode", &W::FunctionCode),
    FunctionBytes(29),                              // 29..36
    Zero(37, 2, "Value"),
    Computed(NeedleOnlyIndexOffset),
    Byte(42, "BeepDuration", &W::BeepDuration),
}));

// Trace i's colour is at 32 + 2 i, taken from ExtraColorA to ExtraColorD; trace 2, for example, is
// at 36. The grid colour comes from ExtraColorE although it stands before them at 30. The four
// trace rows do not depend on TraceCount, so a chart with one trace still has the other three
// colours written. Xmax and Ymax are words from Range and RangeB; the scales and grid steps are
// single bytes.
constexpr auto ChartSlot = JoinFields(SlotHead, std::to_array<SlotField<W>>({
    Byte(10, "Style", &W::Style),
    Byte(11, "Type", &W::Type),
    Byte(12, "TraceCount", &W::Count),
    Byte(13, "GridStyle", &W::ParamA),
    Byte(14, {}, &W::DrawWidth),                    // the pen: 0 Normal, 1 Thick
    Byte(15, "BorderStyle", &W::BorderStyle),
    Word(16, "Xmax", &W::Range),
    Word(18, "Ymax", &W::RangeB),
    Byte(20, "Xscale", &W::ParamX),
    Byte(21, "Yscale", &W::ParamY),
    Byte(22, "Xgrid", &W::ParamB),
    Byte(23, "Ygrid", &W::ParamC),
    Byte(24, "OffsetX", &W::OffsetX),
    Byte(25, "OffsetY", &W::OffsetY),
    Colour(26, "BackColor", &W::BackColor),
    Colour(28, "BorderColor", &W::BorderColor),
    Colour(30, "GridColor", &W::ExtraColorE),
    Colour(32, "Trace0Color", &W::ExtraColorA),
    Colour(34, "Trace1Color", &W::ExtraColorB),
    Colour(36, "Trace2Color", &W::ExtraColorC),
    Colour(38, "Trace3Color", &W::ExtraColorD),
    Byte(40, "TouchZone", &W::TouchZone),
    Byte(41, "TouchZoneOffset", &W::TouchZoneOffset),
    Byte(42, "SoundEvent", &W::SoundEvent),
    Byte(43, "NotifyHostEvent", &W::NotifyHostEvent),
    Byte(44, "FunctionCode", &W::FunctionCode),
    FunctionBytes(45),                              // 45..52
    Byte(53, "BeepDuration", &W::BeepDuration),
}));
// clang-format on

} // namespace GraphicSlots

} // namespace

// Each layout is checked against the slot size while compiling, so a rejected offset or width is
// found before a device image is ever built.
static_assert(IsSoundLayout(GraphicSlots::SliderSlot, 128));
static_assert(IsSoundLayout(GraphicSlots::PictureBoxSlot, 128));
static_assert(IsSoundLayout(GraphicSlots::ShapeSlot, 128));
static_assert(IsSoundLayout(GraphicSlots::ImageSlot, 128));
// This reads the size of the layout's last row, so Frames has to stay last in ImageSlot. With
// another row behind it, the assertion would compare that row's size instead. Today it checks 96 /
// 2 == 48.
static_assert(GraphicSlots::ImageSlot.back().size / 2 == GraphicSlots::ImageFrameLimit);
static_assert(IsSoundLayout(GraphicSlots::NeedleSlot, 128));
static_assert(IsSoundLayout(GraphicSlots::ChartSlot, 128));

// Views of the arrays above, not copies: a row changed in a layout shows up both here and in the
// matching Compile function.
const std::span<const SlotField<WidgetRecord>> SliderSlotLayout{GraphicSlots::SliderSlot};
const std::span<const SlotField<WidgetRecord>> PictureBoxSlotLayout{GraphicSlots::PictureBoxSlot};
const std::span<const SlotField<WidgetRecord>> ShapeSlotLayout{GraphicSlots::ShapeSlot};
const std::span<const SlotField<WidgetRecord>> ImageSlotLayout{GraphicSlots::ImageSlot};
const std::span<const SlotField<WidgetRecord>> NeedleSlotLayout{GraphicSlots::NeedleSlot};
const std::span<const SlotField<WidgetRecord>> ChartSlotLayout{GraphicSlots::ChartSlot};

// The slider needs nothing beyond its layout: the thumb and value bytes that change on the device
// are zero rows in it.
bool CompileSliderSlot(GuiCompile& c, std::size_t at, int slot, int form) {
    return WriteWidgetSlot(c, at, slot, form, GraphicSlots::SliderSlot);
}
bool CompilePictureBoxSlot(GuiCompile& c, std::size_t at, int slot, int form) {
    return WriteWidgetSlot(c, at, slot, form, GraphicSlots::PictureBoxSlot);
}
bool CompileShapeSlot(GuiCompile& c, std::size_t at, int slot, int form) {
    return WriteWidgetSlot(c, at, slot, form, GraphicSlots::ShapeSlot);
}
// The number of frames comes from the record's Count through the Frames row, so no loop over the
// frames is needed here.
bool CompileImageSlot(GuiCompile& c, std::size_t at, int slot, int form) {
    return WriteWidgetSlot(c, at, slot, form, GraphicSlots::ImageSlot);
}

// A Needle Only needle (style 0) also gets its order number on the form, 0..7 in slot order, the
// eighth and every later one 7.
bool CompileNeedleSlot(GuiCompile& c, std::size_t at, int slot, int form) {
    // The plain fields go first. If one fails, the function returns before it touches
    // NeedleOnlyCount, so a failed needle takes no number.
    if (!WriteWidgetSlot(c, at, slot, form, GraphicSlots::NeedleSlot)) return false;
    // A needle of another style leaves the count alone and so makes no hole in the numbering.
    // Three needles with styles 0, 1 and 0 give the first the number 0 and the third the number 1.
    if (c.d.Widget(form, slot).Style != 0) return true;
    // The writer works on the whole block, so the slot's own start has to be added: with `at` 256
    // the number goes to byte 256 + 39 = 295.
    ImageFieldWriter w(c.block, at + GraphicSlots::NeedleOnlyIndexOffset);
    // The count is written before it is advanced, which is why the first needle gets 0.
    w.byte(c.NeedleOnlyCount);
    if (!w.ok()) {
        // The failure holds the offset within the slot, 39, and not the position in the block.
        c.failure = {int(GraphicSlots::NeedleOnlyIndexOffset), {}};
        return false;
    }
    // The cap keeps the number within 0..7: after the seventh needle 6 + 1 gives 7, and after the
    // eighth min(8, 7) stays at 7. The count lives in c and carries over from call to call; this
    // function just raises it, so it must be 0 before a form's first needle is compiled, or the
    // numbering goes on from the form before.
    c.NeedleOnlyCount = std::min(c.NeedleOnlyCount + 1, 7);
    return true;
}

// TraceCount is copied like any other byte; it does not select which rows are written.
bool CompileChartSlot(GuiCompile& c, std::size_t at, int slot, int form) {
    return WriteWidgetSlot(c, at, slot, form, GraphicSlots::ChartSlot);
}
