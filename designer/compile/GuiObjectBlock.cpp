#include "compile/GuiObjectBlock.h"

#include "compile/ImageFields.h"
#include "compile/WidgetSlots.h"
#include "core/Designer.h"

#include <array>
#include <utility>
#include <vector>

namespace {

// The form header's layout, written with the field makers' short names.
namespace ScreenSlot {

using S = ScreenRecord;
using Field::Bitmap, Field::Byte, Field::Colour, Field::Computed, Field::Word;

// clang-format off
// Bytes 0..26; the touch list follows from byte 64.
constexpr std::array<SlotField<S>, 19> ScreenHeader = {{
    Byte(0, {}, &S::ObjectCode),                    // 11, the kind code of a form
    Byte(1, {}, &S::ID),                            // the form number
    Word(2, "Left", &S::Left),
    Word(4, "Top", &S::Top),
    Word(6, "Width", &S::Width),
    Word(8, "Height", &S::Height),
    Byte(10, "Type", &S::Type),
    Byte(11, "Style", &S::Style),
    Byte(12, "BackStyle", &S::BackStyle),
    Byte(13, "BorderStyle", &S::BorderStyle),
    Byte(14, "uiMode", &S::uiMode),
    Byte(15, "uiUpdateRate", &S::uiUpdateRate),
    Bitmap(16, "BGBitmapID", &S::BackgroundBitmap), // whatever the style
    Colour(18, "BackColor", &S::BackColor),
    Colour(20, "BorderColor", &S::BorderColor),
    Colour(22, "TransparentColor", &S::TransparentColor),
    Byte(24, "OffsetX", &S::OffsetX),
    Byte(25, "OffsetY", &S::OffsetY),
    Computed<S>(int(TouchCountOffset)),             // the touch list's entry count
}};
// clang-format on

} // namespace ScreenSlot
static_assert(IsSoundLayout(ScreenSlot::ScreenHeader, int(TouchListOffset)));

// The touch list's kind order: Button, Slider, Image, TextBox, PictureBox, NumberBox, Shape, Chart,
// BarGraph, Needle.
constexpr std::array<int, 10> TouchListKinds = {Kind::Button,     Kind::Slider,    Kind::Image, Kind::TextBox,
                                                Kind::PictureBox, Kind::NumberBox, Kind::Shape, Kind::Chart,
                                                Kind::BarGraph,   Kind::Needle};

// Indexed by kind code.
constexpr std::array<SlotWriter, 11> Writers = {
    nullptr,           CompileTextBoxSlot, CompileButtonSlot,   CompileNeedleSlot,     CompileNumberBoxSlot,
    CompileSliderSlot, CompileChartSlot,   CompileBarGraphSlot, CompilePictureBoxSlot, CompileImageSlot,
    CompileShapeSlot};

} // namespace

std::span<const SlotField<ScreenRecord>> ScreenHeaderLayout() {
    return ScreenSlot::ScreenHeader;
}

SlotWriter SlotWriterOf(int kind) {
    return Kind::isWidget(kind) ? Writers[std::size_t(kind)] : nullptr;
}

std::span<const SlotField<WidgetRecord>> SlotLayoutOf(int kind) {
    // Indexed by kind code.
    const std::array<std::span<const SlotField<WidgetRecord>>, 11> layouts = {
        std::span<const SlotField<WidgetRecord>>{},
        TextBoxSlotLayout,
        ButtonSlotLayout,
        NeedleSlotLayout,
        NumberBoxSlotLayout,
        SliderSlotLayout,
        ChartSlotLayout,
        BarGraphSlotLayout,
        PictureBoxSlotLayout,
        ImageSlotLayout,
        ShapeSlotLayout};
    return Kind::isWidget(kind) ? layouts[std::size_t(kind)] : std::span<const SlotField<WidgetRecord>>{};
}

bool CompileScreenHeader(GuiCompile& c, std::size_t at, int form) {
    if (!WriteFields(c.d, c.block, at, c.d.ScreenTable[std::size_t(form)], ScreenSlot::ScreenHeader,
                     c.failure))
        return false;

    ImageFieldWriter list(c.block, at + TouchListOffset);
    int count = 0;
    for (const int kind : TouchListKinds)
        for (int w = 0; w < MaxWidgets; ++w) {
            const WidgetRecord& r = c.d.Widget(form, w);
            if (!r.used() || r.Kind != kind || r.TouchZone != 1) continue;
            list.byte(r.Kind);
            list.byte(r.ObjectID);
            if (!list.ok()) {
                c.failure = {int(list.position() - at), {}};
                return false;
            }
            ++count;
        }
    ImageFieldWriter w(c.block, at + TouchCountOffset);
    w.byte(count);
    return w.ok();
}

GuiCompileResult CompileGuiObjects(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    // The block is built in a buffer of its own and handed over at the end, whether the compile ran
    // to its end or stopped: other windows run while the compile lets events through, and one that
    // replaced the region buffers meanwhile must not pull the block from under the writers.
    std::vector<std::uint8_t> buffer(GuiObjectBlockSize, 0);
    d.Build.Image.GuiObjectBlock.clear();
    pb.value(0);
    pb.maximum(MaxScreens - 1);
    d.Build.GuiCompileOk = 1;

    GuiCompile c{d, std::span<std::uint8_t>(buffer), 0, {}};
    const auto compileForms = [&]() -> GuiCompileResult {
        for (int n = 0; n < MaxScreens; ++n) {
            pb.events();
            if (d.ScreenTable[std::size_t(n)].used()) {
                c.NeedleOnlyCount = 0;
                if (!CompileScreenHeader(c, ScreenBlockOffset(n), n))
                    return {false, n, -1, c.failure.offset, c.failure.property};
                for (int w = 0; w < MaxWidgets; ++w) {
                    pb.events();
                    const WidgetRecord& r = d.Widget(n, w);
                    if (!r.used()) continue;
                    const SlotWriter write = SlotWriterOf(r.Kind);
                    if (write && !write(c, WidgetSlotOffset(n, w), w, n))
                        return {false, n, w, c.failure.offset, c.failure.property};
                }
            }
            pb.value(n);
        }
        return {};
    };
    const GuiCompileResult result = compileForms();
    if (!result.ok) d.Build.GuiCompileOk = 0;
    d.Build.Image.GuiObjectBlock = std::move(buffer);
    return result;
}
