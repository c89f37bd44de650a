// The Image's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/image/Wid_Image.h"

namespace {

// The contract's rows, which name widths and access rights without their enums' names.
namespace ImageRows {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes ImageTouch{15, 16, 17, 18, 29, 19};

// Value, the frame shown, reaches the slot as 0 whatever the record holds (the record's serves the
// designer's preview).
// clang-format off
constexpr auto ImageProperties = JoinRows(
    LeadingRows,
    std::array<PropertyRow, 5>{{
        {10, "Style", Byte, ReadOnly, WidgetField<&WidgetRecord::Style>},
        {11, "Move", Byte, ReadWrite, WidgetField<&WidgetRecord::Type>},
        {12, "Speed", Byte, ReadWrite, WidgetField<&WidgetRecord::ParamA>},
        {13, "FrameCount", Byte, ReadOnly, WidgetField<&WidgetRecord::Count>},
        {14, "Value", Byte, ReadWrite, ZeroField},
    }},
    TouchBlockRows(ImageTouch, std::array<PropertyRow, 1>{{
        {28, "SpecialEvent", Byte, ReadWrite, WidgetField<&WidgetRecord::SpecialEvent>},
    }}));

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

const DeviceContract ImageContract{ImageRows::ImageProperties, ImageRows::ImageCommands};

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

void BuildImagePropertyTable(Designer& d) {
    FillPropertyTable(d, &ImageContract);
}

void BuildImageCommandTable(Designer& d) {
    FillCommandTable(d, &ImageContract);
}
