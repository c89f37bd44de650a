/*
 * Paints a form onto a surface: background and border first, then the optional grid, the widgets
 * kind by kind and the group box. DrawScreen chooses between this full paint, which it then
 * stores, and a quick path that restores the stored picture and at most draws the selected widget
 * over it. DrawFormPicture paints the form alone, without grid, group box or selection marks.
 * Model coordinates are LCD pixels and are multiplied by ZoomFactor just before drawing.
 * DrawScreenBackground also sets the canvas limits and the form gauge, so painting changes shared
 * state.
 */
#include "core/DrawScreen.h"

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "resources/BitmapDraw.h"

#include <QImage>

#include <array>
#include <utility>

// Keeps the three colour bytes and drops the top one; a colour that RoundColor refuses becomes
// black.
Surface::Color CanvasColor(float colour) {
    return static_cast<Surface::Color>(RoundColor(colour)) & 0xFFFFFFu;
}

namespace {

// The kind is checked before it indexes the registry. A kind without a draw procedure paints
// nothing.
void drawWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    if (!Kind::isWidget(kind) || !validSlot(slot)) return;
    if (const DrawProc draw = d.Kinds[kind].draw) draw(d, canvas, form, slot, kind, mode);
}

// The form's background bitmap as the canvas picture; false when it has none that can be shown.
bool showBackgroundBitmap(Designer& d, Surface& canvas, const ScreenRecord& s) {
    if (s.BackgroundBitmapValid != 1 || s.BackgroundBitmap.empty()) return false;
    const auto path = Paths::findResFile(d.ProjectFolder, Ansi::toUnicode(s.BackgroundBitmap));
    if (!path) return false;
    // A background is a bitmap like any other: BMP only, checked and size-limited as the resources are.
    const QImage picture = CachedBitmapFile(d, *path);
    if (picture.isNull()) return false;
    canvas.setPicture(picture);
    return true;
}

// The picture must go as well, or the bitmap of a form shown earlier would stay on the canvas.
void plainCanvas(Designer& d, Surface& canvas) {
    canvas.clearPicture();
    canvas.setBackColor(CanvasColor(d.CanvasColors.BackColor));
}

// Dots are counted in form pixels and placed in zoomed ones. With GridStep 8, zoom 2 and a width
// of 320 there are 40 columns, 16 pixels apart, the last at x = 624. The first test also prevents
// a division by zero.
void drawGrid(Designer& d, Surface& canvas, const ScreenRecord& s) {
    if (d.GridStep <= 0) return;
    const int step = d.GridStep * d.ZoomFactor;
    const auto colour = CanvasColor(d.CanvasColors.Grid);
    const int rows = s.Height / d.GridStep;
    const int columns = s.Width / d.GridStep;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) canvas.pset(i * step, j * step, colour);
}

void drawWidgets(Designer& d, Surface& canvas, int form, int mode) {
    // The paint list: kind by kind in WidgetDrawOrder, slot order within a kind.
    std::array<std::pair<int, int>, MaxWidgets> list{};
    int count = 0;
    for (const int kind : d.WidgetDrawOrder) {
        // The bound on count keeps the list from overflowing should a kind appear twice in
        // WidgetDrawOrder.
        for (int slot = 0; slot < MaxWidgets && count < MaxWidgets; ++slot) {
            const auto& w = d.Widget(form, slot);
            // The slot to paint is taken from the record's own Index, so Index must equal the slot
            // the record lies in. Later entries cover earlier ones.
            if (w.used() && w.Kind == kind) list[count++] = {w.Kind, w.Index};
        }
    }
    for (int i = 0; i < count; ++i) drawWidget(d, canvas, form, list[i].second, list[i].first, mode);
}

void drawGroupBox(Designer& d, Surface& canvas, int form) {
    const auto& g = d.GroupSelection;
    if (g.Active != VbTrue || g.Screen != form) return;
    const int z = d.ZoomFactor;
    PlainPenScope pen(canvas);
    canvas.box(g.X * z, g.Y * z, (g.X + g.Width) * z, (g.Y + g.Height) * z,
               CanvasColor(d.CanvasColors.Place));
}

} // namespace

void DrawScreenBackground(Designer& d, Surface& canvas, int form, int mode) {
    if (!validForm(form)) return;
    const ScreenRecord& s = d.ScreenTable[form];
    if (!s.used()) return;

    const int screens = CountUsedScreens(d);
    d.Main.PBScrUsage = screens;
    d.Main.lblScrUsage = QString::number(screens);
    emit d.events.mainWindowChanged();
    // The limits are the last valid coordinates in unzoomed pixels, 319 for a form 320 wide. They
    // are set for mode 1 too, before the early return.
    d.CanvasLimitX = static_cast<float>(s.Width - 1);
    d.CanvasLimitY = static_cast<float>(s.Height - 1);

    if (mode == 1) {
        plainCanvas(d, canvas);
        return;
    }
    if (mode != 0) return;

    const int z = d.ZoomFactor;
    // The zoomed position of the last form pixel: at zoom 2 a width of 320 gives 638.
    const int x2 = z * (s.Width - 1);
    const int y2 = z * (s.Height - 1);
    PlainPenScope pen(canvas);

    switch (s.Type) {
    case Layer::Screen:
    case Layer::Window1:
    case Layer::Window2:
        // A form with a style other than 0 shows its bitmap, or the plain canvas colour when the
        // bitmap cannot be shown. Otherwise a screen colours the whole canvas, while a window
        // fills just its own rectangle and leaves the canvas colour around it.
        if (s.Style != 0) {
            if (!showBackgroundBitmap(d, canvas, s)) plainCanvas(d, canvas);
        } else if (s.Type == Layer::Screen) {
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

    const auto border = CanvasColor(s.BorderColor);
    if (s.BorderStyle == 1) {
        canvas.box(0, 0, x2, y2, border);
    } else if (s.BorderStyle == 2) {
        // Three nested outlines, each one surface pixel further in, so the thick border does not
        // grow with the zoom.
        for (int i = 0; i < 3; ++i) canvas.box(i, i, x2 - i, y2 - i, border);
    }
}

void DrawScreen(Designer& d, Surface& canvas, int form, int mode) {
    // While a widget is being placed or a rubber band is drawn, the stored picture is enough and
    // no record is painted. DrawSelectedOnly is left set here for a later call.
    if (d.Editor.PlacingWidget || d.GroupSelection.RubberBand != 0) {
        canvas.restore();
        canvas.store();
    } else if (d.Editor.SelectionActive && d.CurrentWidgetKind != Kind::Form && d.Editor.DrawSelectedOnly) {
        canvas.restore();
        canvas.store();
        // The flag serves one call; the next one paints in full unless it is set again. The widget
        // is drawn after store(), so it does not become part of the stored picture.
        d.Editor.DrawSelectedOnly = false;
        if (validForm(form)) drawWidget(d, canvas, form, d.CurrentWidget, d.CurrentWidgetKind, mode);
    } else {
        d.Editor.DrawSelectedOnly = false;
        if (validForm(form)) {
            DrawScreenBackground(d, canvas, form, mode);
            if (d.Editor.ShowGrid) drawGrid(d, canvas, d.ScreenTable[form]);
            drawWidgets(d, canvas, form, mode);
            drawGroupBox(d, canvas, form);
        }
        canvas.store();
    }
    if (&canvas == &d.Canvas) emit d.events.canvasChanged();
}

void RedrawCurrentScreen(Designer& d) {
    DrawScreen(d, d.Canvas, d.CurrentScreen, d.DrawMode);
}

void DrawFormPicture(Designer& d, Surface& canvas, int form) {
    if (validForm(form)) {
        // DrawScreenBackground overwrites the limits with this form's size. They are put back
        // because the pointer still works on the current form, which may be another one.
        const float limitX = d.CanvasLimitX, limitY = d.CanvasLimitY;
        const SelectionMarksHidden unselected(d, form);
        DrawScreenBackground(d, canvas, form, 0);
        drawWidgets(d, canvas, form, 0);
        d.CanvasLimitX = limitX;
        d.CanvasLimitY = limitY;
    }
    canvas.store();
    if (&canvas == &d.Canvas) emit d.events.canvasChanged();
}

// Saves and clears the marks of every slot, used or not, and the destructor writes them back. A
// change made to Selected on this form in between is lost. No widgetChanged is emitted, so hiding
// the marks does not count as a project change.
SelectionMarksHidden::SelectionMarksHidden(Designer& d, int form) : d_(d), form_(form) {
    if (!validForm(form_)) return;
    for (int slot = 0; slot < MaxWidgets; ++slot) {
        std::int16_t& selected = d_.Widget(form_, slot).Selected;
        selected_[slot] = selected;
        selected = 0;
    }
}

SelectionMarksHidden::~SelectionMarksHidden() {
    if (!validForm(form_)) return;
    for (int slot = 0; slot < MaxWidgets; ++slot) d_.Widget(form_, slot).Selected = selected_[slot];
}

// Sizes the canvas to the whole LCD; the limits cover the LCD until a form's background is
// painted. FrameImagePath is empty when the image file is not found.
void SetupEditorFrame(Designer& d) {
    Surface& canvas = d.Canvas;
    const int z = d.ZoomFactor;
    canvas.resize(z * d.LcdWidth, z * d.LcdHeight);
    canvas.setBackColor(CanvasColor(d.CanvasColors.BackColor));
    d.CanvasLimitX = static_cast<float>(d.LcdWidth - 1);
    d.CanvasLimitY = static_cast<float>(d.LcdHeight - 1);
    d.Main.FrameImagePath =
        Paths::findFile(d.ProgramFolder, QStringLiteral("FrameImage.bmp")).value_or(QString());
    emit d.events.mainWindowChanged();
    emit d.events.canvasChanged();
}

// Dark lines at the top and left and light ones at the bottom and right make the frame look
// sunken. Only the corners are zoomed, the lines stay one pixel apart: x 10, width 20 and zoom 2
// give x0 = 20 and x1 = 60. The order matters, since later lines overwrite the corners they share
// with earlier ones.
void DrawBevelFrame(Designer& d, Surface& box, int x, int y, int width, int height, int zoom) {
    const int x0 = x * zoom, y0 = y * zoom;
    const int x1 = x0 + width * zoom, y1 = y0 + height * zoom;
    const auto darkest = CanvasColor(d.ObjectColors.Darkest3D);
    const auto dark = CanvasColor(d.ObjectColors.Dark3D);
    const auto lightest = CanvasColor(d.ObjectColors.Lightest3D);
    const auto light = CanvasColor(d.ObjectColors.Light3D);
    PlainPenScope pen(box);
    box.line(x0, y0, x1, y0, darkest);
    box.line(x0, y0, x0, y1, darkest);
    box.line(x0 + 1, y0 + 1, x1, y0 + 1, dark);
    box.line(x0 + 1, y0 + 1, x0 + 1, y1, dark);
    box.line(x1, y0, x1, y1, lightest);
    box.line(x0, y1, x1, y1, lightest);
    box.line(x1 - 1, y0 + 1, x1 - 1, y1 - 1, light);
    box.line(x0 + 1, y1 - 1, x1 - 1, y1 - 1, light);
    box.pset(x1, y1, lightest);
    box.pset(x1 - 1, y1 - 1, light);
}
