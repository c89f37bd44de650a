#include "compile/GuiObjectBlock.h"

#include "compile/ImageFields.h"
#include "compile/WidgetSlots.h"
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"

#include <array>
#include <utility>
#include <vector>

namespace {

// The touch list's kind order. Every widget kind has its place: one left out would leave its widgets'
// touch zones out of the list.
constexpr std::array<int, Kind::WidgetCount> TouchListKinds = {
    Kind::Button,    Kind::Slider, Kind::Image, Kind::TextBox,  Kind::PictureBox,
    Kind::NumberBox, Kind::Shape,  Kind::Chart, Kind::BarGraph, Kind::Needle};
static_assert(Kind::namesEachWidgetOnce(TouchListKinds),
              "every widget kind needs its place in the touch list");

} // namespace

bool CompileScreenHeader(GuiCompile& c, std::size_t at, int form) {
    const DeviceContract* contract = c.d.Kinds[Kind::Form].contract;
    if (contract &&
        !WriteFields(c.bitmaps, c.block, at, c.d.ScreenTable[std::size_t(form)], contract->header, c.failure))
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

    const BitmapNumbers bitmaps(d);
    GuiCompile c{d, std::span<std::uint8_t>(buffer), bitmaps, 0, {}};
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
                    if (!CompileKindSlot(c, WidgetSlotOffset(n, w), w, n, r.Kind))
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
