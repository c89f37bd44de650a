// The Image's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/image/Wid_Image.h"

namespace {

// The contract's fields and commands, written with the field makers' short names.
namespace ImageRows {

using W = WidgetRecord;
using Field::Byte, Field::Frames, Field::Zero, Field::RW;

constexpr TouchBlockCodes ImageTouch{15, 16, 17, 18, 29, 19};

// The slot's fields in the console's order. Value, the frame shown, reaches the slot as 0 whatever the
// record holds (the record's serves the designer's preview). Frame i's bitmap number is at 32 + 2 i,
// for the Count frames (48 at most fill the slot).
// clang-format off
constexpr auto ImageFields = JoinFields(
    SlotHead,
    std::to_array<SlotField<W>>({
        Byte(10, "Style", &W::Style),
        Byte(11, "Move", &W::Type, RW),
        Byte(12, "Speed", &W::ParamA, RW),
        Byte(13, "FrameCount", &W::Count),
        Zero(14, 1, "Value"),
    }),
    TouchBlockFields(ImageTouch, std::to_array<SlotField<W>>({
        Byte(28, "SpecialEvent", &W::SpecialEvent, RW),
    })),
    std::to_array<SlotField<W>>({
        Zero(30, 2),
        Frames(32, 96, &W::Count),
    }));
static_assert(ImageFields.back().size / 2 == 48);

constexpr auto ImageCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 3>{{
        {&Spec::SendAnimationPlay, 2, 0},
        {&Spec::SendAnimationStop, 2, 0},
        {&Spec::SendImageValue, 3, 0},
    }});
// clang-format on

} // namespace ImageRows

// Simulation: an Image with "Play" takes touches; a press shows the next frame (after the last, the
// first) when it has two frames or more and is a sequence, or an animation at the first speed.
bool imageReacts(const WidgetRecord& w) {
    return w.SpecialEvent == 1;
}

bool imagePress(WidgetRecord& w, bool /*windowBox*/, const WidgetRedraw& redraw) {
    const bool steps = w.Count >= 2 && (w.Style == ImageStyle::ImageSequence ||
                                        (w.Style == ImageStyle::Animation && w.ParamA == 0));
    if (!steps) return false;
    const std::int64_t next = std::int64_t(w.Value) + 1;
    w.Value = next >= w.Count ? 0 : static_cast<std::int32_t>(next);
    redraw();
    return false;
}

} // namespace

const DeviceContract ImageContract = WidgetContract<ImageRows::ImageFields>(ImageRows::ImageCommands);

KindDescriptor ImageKind() {
    KindDescriptor k;
    k.code = Kind::Image;
    k.kindName = Kind::name(Kind::Image);
    k.namePrefix = Kind::namePrefix(Kind::Image);
    k.toolbarButton = 7;
    k.toolbarPicture = ":/kinds/toolbar-image.png";
    k.toolbarTip = "Image";
    k.touch = ImageRows::ImageTouch;
    k.draw = DrawImageWidget;
    k.setDefaults = SetImageDefaults;
    k.contract = &ImageContract;
    k.simulation = {imageReacts, imagePress, nullptr, nullptr};
    return k;
}
