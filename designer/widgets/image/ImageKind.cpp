// The Image's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/image/Wid_Image.h"

namespace {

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

} // namespace

const DeviceContract ImageContract{ImageProperties, ImageCommands};

KindDescriptor ImageKind() {
    KindDescriptor k;
    k.code = Kind::Image;
    k.kindName = Kind::name(Kind::Image);
    k.namePrefix = Kind::namePrefix(Kind::Image);
    k.toolbarButton = 7;
    k.toolbarPicture = ":/kinds/toolbar-image.png";
    k.toolbarTip = "Image";
    k.touch = ImageTouch;
    k.draw = DrawImageWidget;
    k.setDefaults = SetImageDefaults;
    k.contract = &ImageContract;
    return k;
}

void BuildImagePropertyTable(Designer& d) {
    FillPropertyTable(d, &ImageContract);
}

void BuildImageCommandTable(Designer& d) {
    FillCommandTable(d, &ImageContract);
}
