// Slots of the Button, BarGraph, TextBox and NumberBox.
#include "compile/WidgetSlots.h"

#include "core/Designer.h"

namespace {

// The layouts, written with the field makers' short names.
namespace BasicSlots {

using W = WidgetRecord;
using Field::Bitmap, Field::Byte, Field::Colour, Field::FunctionBytes, Field::Text, Field::Word, Field::Zero;

// clang-format off
constexpr auto ButtonSlot = JoinFields(SlotHead, std::to_array<SlotField<W>>({
    Byte(10, "Style", &W::Style),
    Byte(11, "Type", &W::Type),
    Byte(12, "Font", &W::Font),
    Byte(13, "Alignment", &W::Alignment),
    Byte(14, "AlphaBlendingRatio", &W::ParamA),
    Byte(15, "OffsetX", &W::OffsetX),
    Byte(16, "OffsetY", &W::OffsetY),
    Bitmap(17, "UpBitmapID", 0),
    Bitmap(19, "DownBitmapID", 1),
    Bitmap(21, "DisableBitmapID", 2),
    Colour(23, "LabelColor", &W::ForeColor),
    Colour(25, "AlphaBlendingColor", &W::BackColor),
    Byte(27, "TouchZone", &W::TouchZone),
    Byte(28, "TouchZoneOffset", &W::TouchZoneOffset),
    Byte(29, "SoundEvent", &W::SoundEvent),
    Byte(30, "NotifyHostEvent", &W::NotifyHostEvent),
    Byte(31, "ToggleEvent", &W::ToggleEvent),
    Byte(32, "LabelPositionX", &W::ParamX),
    Byte(33, "LabelPositionY", &W::ParamY),
    Byte(34, "FunctionCode", &W::FunctionCode),
    FunctionBytes(35),                              // 35..42
    Zero(43, 1, "State"),
    Zero(44, 1),
    Byte(45, "BeepDuration", &W::BeepDuration),
    Byte(46, "BorderStyle", &W::BorderStyle),
    Colour(47, "BorderColor", &W::BorderColor),
    Colour(49, "InactiveBGColor", &W::ExtraColorA),
    Colour(51, "ActiveBGColor", &W::ExtraColorB),
    Colour(53, {}, &W::ExtraColorC),                // the active label colour
    Text(64, 64, "Label", &W::Text),
}));

// After the SlotHead fields, the rows run on without a gap from byte 10 to byte 48, so changing
// the width of one row means moving the offsets of the rows after it. Range is written here as a
// two-byte word at 15..16, while ParamB takes a single byte at 17. The three bitmaps take record
// indexes 0 to 2 at 26, 28 and 30. Value (36..37) and BitmapIndex (38) are zero rows, so they take
// nothing from the widget record.
constexpr auto BarGraphSlot = JoinFields(SlotHead, std::to_array<SlotField<W>>({
    Byte(10, "Style", &W::Style),
    Byte(11, "Type", &W::Type),
    Byte(12, "Orientation", &W::Orientation),
    Byte(13, "BorderStyle", &W::BorderStyle),
    Byte(14, "BackStyle", &W::BackStyle),
    Word(15, "SegmentCount", &W::Range),
    Byte(17, "SegmentSpace", &W::ParamB),
    Colour(18, "BackColor", &W::BackColor),
    Colour(20, "ForeColor", &W::ForeColor),
    Colour(22, "BorderColor", &W::BorderColor),
    Byte(24, "OffsetX", &W::OffsetX),
    Byte(25, "OffsetY", &W::OffsetY),
    Bitmap(26, "OffBitmapID", 0),
    Bitmap(28, "On1BitmapID", 1),
    Bitmap(30, "On2BitmapID", 2),
    Byte(32, "TouchZone", &W::TouchZone),
    Byte(33, "TouchZoneOffset", &W::TouchZoneOffset),
    Byte(34, "SoundEvent", &W::SoundEvent),
    Byte(35, "NotifyHostEvent", &W::NotifyHostEvent),
    Zero(36, 2, "Value"),
    Zero(38, 1, "BitmapIndex"),
    Byte(39, "FunctionCode", &W::FunctionCode),
    FunctionBytes(40),                              // 40..47
    Byte(48, "BeepDuration", &W::BeepDuration),
}));

// Property codes 11 and 12 hold the alignment and the font.
constexpr auto TextBoxSlot = JoinFields(SlotHead, std::to_array<SlotField<W>>({
    Byte(10, "Style", &W::Style),
    Byte(11, "Type", &W::Alignment),
    Byte(12, "Orientation", &W::Font),
    Byte(13, "BorderStyle", &W::BorderStyle),
    Colour(14, "BackColor", &W::BackColor),
    Colour(16, "ForeColor", &W::ForeColor),
    Colour(18, "BorderColor", &W::BorderColor),
    Byte(20, "OffsetX", &W::OffsetX),
    Byte(21, "OffsetY", &W::OffsetY),
    Byte(22, "TouchZone", &W::TouchZone),
    Byte(23, "TouchZoneOffset", &W::TouchZoneOffset),
    Byte(24, "SoundEvent", &W::SoundEvent),
    Byte(25, "NotifyHostEvent", &W::NotifyHostEvent),
    Byte(26, "FunctionCode", &W::FunctionCode),
    FunctionBytes(27),                              // 27..34
    Zero(35, 1, "State"),
    Byte(36, "SpecialEvent", &W::SpecialEvent),
    Byte(37, "BeepDuration", &W::BeepDuration),
    Text(64, 64, "Text", &W::Text),
}));

// The fourteen bitmaps lie in index order, two bytes apart: index i is at 17 + 2 i. Digit 7 is
// therefore at 17 + 14 = 31, the blank (index 10) at 37 and the last one (index 13) at 43..44,
// right before TouchZone at 45. The offset and the index of a row have to change together, or a
// digit would show another digit's picture. Value is four bytes here, 58..61, against two in the
// bar graph.
constexpr auto NumberBoxSlot = JoinFields(SlotHead, std::to_array<SlotField<W>>({
    Byte(10, "Style", &W::Style),
    Byte(11, "Type", &W::Type),
    Byte(12, "DigitCount", &W::Count),
    Byte(13, "DecimalPoint", &W::ParamA),
    Byte(14, "LeadingZeros", &W::ParamB),
    Byte(15, "OffsetX", &W::OffsetX),
    Byte(16, "OffsetY", &W::OffsetY),
    Bitmap(17, "Digit0BitmapID", 0),
    Bitmap(19, "Digit1BitmapID", 1),
    Bitmap(21, "Digit2BitmapID", 2),
    Bitmap(23, "Digit3BitmapID", 3),
    Bitmap(25, "Digit4BitmapID", 4),
    Bitmap(27, "Digit5BitmapID", 5),
    Bitmap(29, "Digit6BitmapID", 6),
    Bitmap(31, "Digit7BitmapID", 7),
    Bitmap(33, "Digit8BitmapID", 8),
    Bitmap(35, "Digit9BitmapID", 9),
    Bitmap(37, "BlankBitmapID", 10),
    Bitmap(39, ". : / BitmapID", 11),
    Bitmap(41, "+ AM BitmapID", 12),
    Bitmap(43, "- PM BitmapID", 13),
    Byte(45, "TouchZone", &W::TouchZone),
    Byte(46, "TouchZoneOffset", &W::TouchZoneOffset),
    Byte(47, "SoundEvent", &W::SoundEvent),
    Byte(48, "NotifyHostEvent", &W::NotifyHostEvent),
    Byte(49, "FunctionCode", &W::FunctionCode),
    FunctionBytes(50),                              // 50..57
    Zero(58, 4, "Value"),
    Byte(62, "BeepDuration", &W::BeepDuration),
}));
// clang-format on

} // namespace BasicSlots

// These checks run at compile time, so a layout that IsSoundLayout rejects for a 128-byte slot
// stops the program from compiling. The button is the tightest on size: its label starts at 64 and
// is 64 bytes long, which ends exactly at 128.
static_assert(IsSoundLayout(BasicSlots::ButtonSlot, 128));
static_assert(IsSoundLayout(BasicSlots::BarGraphSlot, 128));
// The text box ends at 128 too, with its text at 64..127; a longer text field would have to start
// earlier, and the bytes free for that are 38..63.
static_assert(IsSoundLayout(BasicSlots::TextBoxSlot, 128));
static_assert(IsSoundLayout(BasicSlots::NumberBoxSlot, 128));

} // namespace

// The common step of the per-kind functions: it looks up the record and lets the layout decide
// which members go where. The parameters come as slot, form, but Widget takes form, slot; both are
// int, so swapping them compiles and reads another widget's record.
bool WriteWidgetSlot(GuiCompile& c, std::size_t at, int slot, int form,
                     std::span<const SlotField<WidgetRecord>> layout) {
    // WriteFields gets c.failure to report through, so a caller that receives false can pass it
    // straight on without adding details of its own.
    return WriteFields(c.d, c.block, at, c.d.Widget(form, slot), layout, c.failure);
}

// The spans give layouts of different lengths one common type. They own nothing, but the arrays
// behind them are constexpr objects at namespace scope, which live as long as the program, so a
// stored span does not dangle.
const std::span<const SlotField<WidgetRecord>> ButtonSlotLayout{BasicSlots::ButtonSlot};
const std::span<const SlotField<WidgetRecord>> BarGraphSlotLayout{BasicSlots::BarGraphSlot};
const std::span<const SlotField<WidgetRecord>> TextBoxSlotLayout{BasicSlots::TextBoxSlot};
const std::span<const SlotField<WidgetRecord>> NumberBoxSlotLayout{BasicSlots::NumberBoxSlot};

// The Compile functions here have the same parameters and differ in the layout alone. A new button
// field therefore needs a row in ButtonSlot and no change here.
bool CompileButtonSlot(GuiCompile& c, std::size_t at, int slot, int form) {
    return WriteWidgetSlot(c, at, slot, form, BasicSlots::ButtonSlot);
}
bool CompileBarGraphSlot(GuiCompile& c, std::size_t at, int slot, int form) {
    return WriteWidgetSlot(c, at, slot, form, BasicSlots::BarGraphSlot);
}
// Alignment and font reach the text box through the rows at bytes 11 and 12, so they need no
// special step here.
bool CompileTextBoxSlot(GuiCompile& c, std::size_t at, int slot, int form) {
    return WriteWidgetSlot(c, at, slot, form, BasicSlots::TextBoxSlot);
}
bool CompileNumberBoxSlot(GuiCompile& c, std::size_t at, int slot, int form) {
    return WriteWidgetSlot(c, at, slot, form, BasicSlots::NumberBoxSlot);
}
