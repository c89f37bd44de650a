/*
 * Paints the bottom layer of a form and supplies the form's device tables. DrawScreenBackground
 * refreshes the usage gauge and the canvas limits first, then paints by draw mode, form type and
 * style, and puts the border on top. The two constant row tables are joined in ScreenContract,
 * whose address goes to both table builders and to the kind descriptor, so a row changed here
 * reaches them all.
 */
#include "editor/Wid_Screen.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/KindRegistry.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "resources/BitmapDraw.h"
#include "widgets/common/DeviceContract.h"

#include <QImage>

#include <string>

namespace {

// The form's background bitmap as the canvas picture; false when it has none that can be shown.
bool showBackgroundBitmap(Designer& d, Surface& canvas, const ScreenRecord& s) {
    // Both the valid flag and a file name are required; with either missing the file search is not
    // tried.
    if (s.BackgroundBitmapValid != 1 || s.BackgroundBitmap.empty()) return false;
    const auto path = Paths::findResFile(d.ProjectFolder, Ansi::toUnicode(s.BackgroundBitmap));
    if (!path) return false;
    // A background is a bitmap like any other: BMP only, checked and size-limited as the resources are.
    const QImage picture = CachedBitmapFile(d, *path);
    // A null image means the file was found but gave no picture. Returning false before touching
    // the canvas leaves the fallback to the caller.
    if (picture.isNull()) return false;
    canvas.setPicture(picture);
    return true;
}

using enum PropertyWidth;
using enum PropertyAccess;

// Codes are byte offsets in the form's header of the device image; the rows stand in the module's
// own order, not in code order.
// clang-format off
constexpr std::array<PropertyRow, 16> ScreenProperties = {{
    {2, "Left", Word, ReadOnly, ScreenField<&ScreenRecord::Left>},
    {4, "Top", Word, ReadOnly, ScreenField<&ScreenRecord::Top>},
    {6, "Width", Word, ReadOnly, ScreenField<&ScreenRecord::Width>},
    {8, "Height", Word, ReadOnly, ScreenField<&ScreenRecord::Height>},
    {11, "Style", Byte, ReadWrite, ScreenField<&ScreenRecord::Style>},
    {10, "Type", Byte, ReadOnly, ScreenField<&ScreenRecord::Type>},
    {12, "BackStyle", Byte, ReadWrite, ScreenField<&ScreenRecord::BackStyle>},
    {13, "BorderStyle", Byte, ReadWrite, ScreenField<&ScreenRecord::BorderStyle>},
    {14, "uiMode", Byte, ReadWrite, ScreenField<&ScreenRecord::uiMode>},
    {15, "uiUpdateRate", Word, ReadWrite, ScreenField<&ScreenRecord::uiUpdateRate>},
    {24, "OffsetX", Byte, ReadOnly, ScreenField<&ScreenRecord::OffsetX>},
    {25, "OffsetY", Byte, ReadOnly, ScreenField<&ScreenRecord::OffsetY>},
    {16, "BGBitmapID", Word, ReadWrite, nullptr}, // the bitmap's place in the build
    {18, "BackColor", Word, ReadWrite, ScreenField<&ScreenRecord::BackColor>},
    {22, "TransparentColor", Word, ReadWrite, ScreenField<&ScreenRecord::TransparentColor>},
    {20, "BorderColor", Word, ReadWrite, ScreenField<&ScreenRecord::BorderColor>},
}};

// The numbers are bytes sent, then bytes received: QueryObjectProperty sends 4 and gets 4 back,
// while the Send rows receive 0. The redraw row alone adds a name of its own.
constexpr std::array<CommandRow, 18> ScreenCommands = {{
    {&Spec::SendFormLoad, 2, 0},
    {&Spec::SendFormDraw, 2, 0},
    {&Spec::SendFormView, 3, 0},
    {&Spec::SendFormMove, 6, 0},
    {&Spec::SendRedrawForm, 2, 0, "Form_Redraw"},
    {&Spec::SendFormEnable, 3, 0},
    {&Spec::QueryFormStatus, 2, 1},
    {&Spec::QueryActiveScreenId, 1, 1},
    {&Spec::QueryActiveWindow1Id, 1, 1},
    {&Spec::QueryActiveWindow2Id, 1, 1},
    {&Spec::SendEnableUi, 2, 0},
    {&Spec::QueryUiMessage, 1, 6},
    {&Spec::QueryUiMessageAdv, 1, 13},
    {&Spec::QueryUiMessageMax, 1, 11},
    {&Spec::QueryUiStatus, 1, 1},
    {&Spec::QueryObjectProperty, 4, 4},
    {&Spec::SetObjectPropertyValue, 5, 0},
    {&Spec::SendRedrawObject, 3, 0},
}};
// clang-format on

void plainCanvas(Designer& d, Surface& canvas) {
    canvas.clearPicture();
    canvas.setBackColor(CanvasColor(d.CanvasColors.BackColor));
}

} // namespace

void DrawScreenBackground(Designer& d, Surface& canvas, int form, int mode) {
    if (!validForm(form)) return;
    const ScreenRecord& s = d.ScreenTable[form];
    if (!s.used()) return;

    // The gauge and the limits are updated before the mode is looked at, so they follow the form
    // even when nothing is painted below.
    const int screens = CountUsedScreens(d);
    d.Main.PBScrUsage = screens;
    d.Main.lblScrUsage = QString::number(screens);
    emit d.events.mainWindowChanged();
    // The limits are the last pixel positions in unzoomed form units: a form 320 wide gives 319.
    d.CanvasLimitX = static_cast<float>(s.Width - 1);
    d.CanvasLimitY = static_cast<float>(s.Height - 1);

    if (mode == 1) {
        plainCanvas(d, canvas);
        return;
    }
    if (mode != 0) return;

    // The far corner is the last pixel times the zoom: at zoom 2 a width of 320 gives 638, not
    // 639.
    const int z = d.ZoomFactor;
    const int x2 = z * (s.Width - 1);
    const int y2 = z * (s.Height - 1);
    PlainPenScope pen(canvas);

    switch (s.Type) {
    case Layer::Screen:
    case Layer::Window1:
    case Layer::Window2:
        // Any non-zero style asks for the bitmap. When it cannot be shown the form gets the plain
        // canvas, not its own BackColor.
        if (s.Style != 0) {
            if (!showBackgroundBitmap(d, canvas, s)) plainCanvas(d, canvas);
        } else if (s.Type == Layer::Screen) {
            // A full screen colours the whole canvas, whereas a window below fills just its own
            // box and leaves the plain canvas visible around it.
            canvas.clearPicture();
            canvas.setBackColor(CanvasColor(s.BackColor));
        } else {
            plainCanvas(d, canvas);
            canvas.fillBox(0, 0, x2, y2, CanvasColor(s.BackColor));
        }
        break;
    default:
        break;
    }

    // The border comes after the background so that the fill cannot cover it. Styles other than 1
    // and 2 draw none.
    const auto border = CanvasColor(s.BorderColor);
    if (s.BorderStyle == 1) {
        canvas.box(0, 0, x2, y2, border);
    } else if (s.BorderStyle == 2) {
        // Three nested boxes make a border three steps thick, growing inwards: with x2 = 319 the
        // right edges fall at 319, 318 and 317.
        for (int i = 0; i < 3; ++i) canvas.box(i, i, x2 - i, y2 - i, border);
    }
}

// The extern declaration in the header gives this const object external linkage. It must keep
// static lifetime because ScreenKind hands out its address.
const DeviceContract ScreenContract{ScreenProperties, ScreenCommands};

void BuildScreenPropertyTable(Designer& d) {
    FillPropertyTable(d, &ScreenContract);
}

void BuildScreenCommandTable(Designer& d) {
    FillCommandTable(d, &ScreenContract);
}

KindDescriptor ScreenKind() {
    KindDescriptor k;
    k.code = Kind::Form;
    k.contract = &ScreenContract;
    return k;
}
