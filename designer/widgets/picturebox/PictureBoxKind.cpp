// The PictureBox's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/picturebox/Wid_PictureBox.h"

namespace {

// The contract's fields and commands, written with the field makers' short names.
namespace PictureBoxRows {

using W = WidgetRecord;
using Field::Bitmap, Field::Byte, Field::Colour, Field::RW;

constexpr TouchBlockCodes PictureBoxTouch{25, 26, 27, 28, 39, 30};

// The slot's fields in the console's order. The background bitmap's number (the one the last build gave
// it) is written whatever the back style.
// clang-format off
constexpr auto PictureBoxFields = JoinFields(
    SlotHead,
    std::to_array<SlotField<W>>({
        Byte(10, "BackStyle", &W::BackStyle, RW),
        Byte(11, "DrawType", &W::DrawType, RW),
        Byte(12, "DrawWidth", &W::DrawWidth, RW),
        Byte(13, "Font", &W::Font, RW),
        Byte(14, "BorderStyle", &W::BorderStyle),
        Byte(21, "OffsetX", &W::OffsetX),
        Byte(22, "OffsetY", &W::OffsetY),
        Bitmap(23, "BGBitmapID", 0),
        Colour(15, "BackColor", &W::BackColor),
        Colour(17, "ForeColor", &W::ForeColor),
        Colour(19, "BorderColor", &W::BorderColor),
    }),
    TouchBlockFields(PictureBoxTouch, std::to_array<SlotField<W>>({
        Byte(29, "SketchEvent", &W::SketchEvent, RW),
    })));

constexpr auto PictureBoxCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 11>{{
        {&Spec::SendPictureBoxClear, 2, 0},
        {&Spec::SendPictureBoxBitmap, 10, 0},
        {&Spec::SendPictureBoxLine, 10, 0},
        {&Spec::SendPictureBoxRectangle, 12, 0},
        {&Spec::SendPictureBoxCircle, 9, 0},
        {&Spec::SendPictureBoxSetPixel, 6, 0},
        {&Spec::QueryPictureBoxPixel, 6, 2},
        {&Spec::SendPictureBoxCopyArea, 8, 0},
        {&Spec::SendPictureBoxPasteArea, 8, 0},
        {&Spec::SendPictureBoxPrint, 6, 0},
        {&Spec::SendPictureBoxPicture, 268, 0},
    }});
// clang-format on

} // namespace PictureBoxRows

bool pictureboxResizable(const WidgetRecord&) {
    return true;
}

} // namespace

const DeviceContract PictureBoxContract =
    WidgetContract<PictureBoxRows::PictureBoxFields>(PictureBoxRows::PictureBoxCommands);

KindDescriptor PictureBoxKind() {
    KindDescriptor k;
    k.code = Kind::PictureBox;
    k.kindName = Kind::name(Kind::PictureBox);
    k.namePrefix = Kind::namePrefix(Kind::PictureBox);
    k.toolbarButton = 6;
    k.toolbarPicture = ":/kinds/toolbar-picturebox.png";
    k.toolbarTip = "Picture Box";
    k.touch = PictureBoxRows::PictureBoxTouch;
    k.resizable = pictureboxResizable;
    k.draw = DrawPictureBoxWidget;
    k.setDefaults = SetPictureBoxDefaults;
    k.contract = &PictureBoxContract;
    return k;
}
