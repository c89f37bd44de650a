// The PictureBox's descriptor and device contract.
#include "core/Designer.h"
#include "resources/Bitmap.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/picturebox/Wid_PictureBox.h"

namespace {

// The contract's rows, which name widths and access rights without their enums' names.
namespace PictureBoxRows {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes PictureBoxTouch{25, 26, 27, 28, 39, 30};

// The device number that the last build gave the background bitmap; 0 while it has none.
PropertyValue BackgroundBitmapId(const Designer& d, int form, int slot) {
    if (!validForm(form) || !validSlot(slot)) return {};
    const int id = BitmapIdByName(d, d.Widget(form, slot).BitmapName[0]);
    return {id < 0 ? 0 : id, {}};
}

// clang-format off
constexpr auto PictureBoxProperties = JoinRows(
    LeadingRows,
    std::array<PropertyRow, 11>{{
        {10, "BackStyle", Byte, ReadWrite, WidgetField<&WidgetRecord::BackStyle>},
        {11, "DrawType", Byte, ReadWrite, WidgetField<&WidgetRecord::DrawType>},
        {12, "DrawWidth", Byte, ReadWrite, WidgetField<&WidgetRecord::DrawWidth>},
        {13, "Font", Byte, ReadWrite, WidgetField<&WidgetRecord::Font>},
        {14, "BorderStyle", Byte, ReadOnly, WidgetField<&WidgetRecord::BorderStyle>},
        {21, "OffsetX", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetX>},
        {22, "OffsetY", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetY>},
        {23, "BGBitmapID", Word, ReadWrite, BackgroundBitmapId},
        {15, "BackColor", Word, ReadWrite, WidgetField<&WidgetRecord::BackColor>},
        {17, "ForeColor", Word, ReadWrite, WidgetField<&WidgetRecord::ForeColor>},
        {19, "BorderColor", Word, ReadWrite, WidgetField<&WidgetRecord::BorderColor>},
    }},
    TouchBlockRows(PictureBoxTouch, std::array<PropertyRow, 1>{{
        {29, "SketchEvent", Byte, ReadWrite, WidgetField<&WidgetRecord::SketchEvent>},
    }}));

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

const DeviceContract PictureBoxContract{PictureBoxRows::PictureBoxProperties,
                                        PictureBoxRows::PictureBoxCommands};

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

void BuildPictureBoxPropertyTable(Designer& d) {
    FillPropertyTable(d, &PictureBoxContract);
}

void BuildPictureBoxCommandTable(Designer& d) {
    FillCommandTable(d, &PictureBoxContract);
}
