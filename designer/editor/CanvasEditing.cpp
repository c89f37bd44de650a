#include "editor/CanvasEditing.h"

#include "core/CanvasEditState.h"
#include "core/CopyPaste.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/TreeNodes.h"
#include "editor/EditorCommands.h"
#include "platform/Ansi.h"
#include "platform/VbNumber.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

using Mode = EditMode;

bool isEditMode(EditMode mode) {
    return mode != Mode::None;
}

// A circle keeps its centre in Left and Top and its radius in Width.
bool isCircle(const Designer& d, const WidgetRecord& w) {
    const CircleRule rule = d.Kinds[w.Kind].circle;
    return rule && rule(w);
}

// Whether a new widget of the kind is drawn out with the mouse instead of dropped with a click.
bool drawnOut(const Designer& d, int kind) {
    return d.Kinds[kind].dragOut != nullptr;
}

// Kinds (and styles) whose size the Adjust modes change; the others only show the outline.
bool isResizable(const Designer& d, const WidgetRecord& w) {
    const ResizeRule rule = d.Kinds[w.Kind].resizable;
    return rule && rule(w);
}

// The closed box a press hits. A circle's is the square around it, from |Left - radius|; any other
// widget's spans Left..Left + Width and Top..Top + Height in whichever direction its extent points (a
// Line dragged up or left keeps a negative one).
bool boxContains(const Designer& d, const WidgetRecord& w, int x, int y) {
    int x0, y0, x1, y1;
    if (isCircle(d, w)) {
        x0 = std::abs(w.Left - w.Width);
        y0 = std::abs(w.Top - w.Width);
        x1 = x0 + 2 * w.Width;
        y1 = y0 + 2 * w.Width;
    } else {
        x0 = std::min<int>(w.Left, w.Left + w.Width);
        x1 = std::max<int>(w.Left, w.Left + w.Width);
        y0 = std::min<int>(w.Top, w.Top + w.Height);
        y1 = std::max<int>(w.Top, w.Top + w.Height);
    }
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// The extent a group takes a widget by: its stored fields (a circle by its centre and centre plus
// radius, as the arrangement operations place it), with a negative extent turned the right way.
struct Extent {
    int left, top, right, bottom;
};
Extent groupExtent(const WidgetRecord& w) {
    return {std::min<int>(w.Left, w.Left + w.Width), std::min<int>(w.Top, w.Top + w.Height),
            std::max<int>(w.Left, w.Left + w.Width), std::max<int>(w.Top, w.Top + w.Height)};
}

// Pixel position on the canvas of an LCD coordinate.
int onCanvas(int lcd, int zoom) {
    return lcd * zoom;
}

void outline(Surface& canvas, int x1, int y1, int x2, int y2, float colour) {
    PlainPenScope pen(canvas);
    canvas.box(x1, y1, x2, y2, CanvasColor(colour));
}

// The move and resize previews: the outline and a second one inset by a pixel.
void doubleOutline(Surface& canvas, int x1, int y1, int x2, int y2, float colour) {
    PlainPenScope pen(canvas);
    const auto c = CanvasColor(colour);
    canvas.box(x1, y1, x2, y2, c);
    canvas.box(x1 + 1, y1 + 1, x2 - 1, y2 - 1, c);
}

int zoomOf(const Designer& d) {
    return std::max<int>(1, d.ZoomFactor);
}

// The widget that waits to be dropped (or is being dragged out), or null when the editor state
// names none that exists.
WidgetRecord* placingWidget(Designer& d) {
    if (!validForm(d.CurrentScreen) || !validSlot(d.PlacingWidgetIndex)) return nullptr;
    auto& w = d.Widget(d.CurrentScreen, d.PlacingWidgetIndex);
    return w.used() ? &w : nullptr;
}

// The highlighted widget, or null when the selection is not a widget that exists.
WidgetRecord* currentWidget(Designer& d) {
    if (!validForm(d.CurrentScreen) || !validSlot(d.CurrentWidget) || !Kind::isWidget(d.CurrentWidgetKind))
        return nullptr;
    auto& w = d.Widget(d.CurrentScreen, d.CurrentWidget);
    return w.used() ? &w : nullptr;
}

} // namespace

CanvasMousePointer CanvasPointerFor(const Designer& d) {
    switch (d.Editor.MouseEditMode) {
    case Mode::Move:
        return CanvasMousePointer::SizeAll;
    case Mode::AdjustWidth:
        return CanvasMousePointer::SizeWE;
    case Mode::AdjustHeight:
        return CanvasMousePointer::SizeNS;
    case Mode::AdjustBoth:
        return CanvasMousePointer::SizeNWSE;
    default:
        break;
    }
    if (d.Editor.PlacingWidget && drawnOut(d, d.PlacingWidgetKind)) return CanvasMousePointer::Cross;
    return CanvasMousePointer::Arrow;
}

CanvasControlStates CanvasControlsFor(const Designer& d) {
    const bool noMode = d.Editor.MouseEditMode == Mode::None;
    const bool noGroup = d.GroupSelection.Active == VbFalse;
    const bool controlsFree = noGroup || d.CanvasEdit.GroupControlsReleased;
    const bool noPlacing = !d.Editor.PlacingWidget && !d.Editor.ShapeDragActive;
    CanvasControlStates s;
    s.objectToolbar = noMode && controlsFree && noPlacing;
    s.tree = s.objectToolbar;
    s.selectButton = noMode && controlsFree;
    s.deselectButton = noMode;
    s.arrangeButtons = noGroup;
    return s;
}

bool BeginPlacingWidget(Designer& d, int slot, int kind) {
    if (!validForm(d.CurrentScreen) || !validSlot(slot) || !d.Widget(d.CurrentScreen, slot).used())
        return false;
    d.Editor.PlacingWidget = true;
    d.PlacingWidgetIndex = static_cast<std::int16_t>(slot);
    d.PlacingWidgetKind = static_cast<std::int16_t>(drawnOut(d, kind) ? kind : 0);
    d.Editor.ShapeDragActive = false;
    emit d.events.mainWindowChanged();
    return true;
}

// ---- helpers ----------------------------------------------------------------------------------------

void CanvasEditing::redraw() {
    RedrawCurrentScreen(d_);
}

// Back to the last full drawing, kept as the stored picture.
void CanvasEditing::restoreCanvas() {
    d_.Canvas.restore();
    d_.Canvas.store();
    emit d_.events.canvasChanged();
}

// The editor names a widget to drop that does not exist (its slot or form is out of the tables or
// was freed): nothing is waiting any more.
void CanvasEditing::abandonPlacing() {
    d_.Editor.PlacingWidget = false;
    d_.PlacingWidgetKind = 0;
    d_.Editor.ShapeDragActive = false;
    emit d_.events.mainWindowChanged();
    redraw();
}

// ---- MouseMove -----------------------------------------------------------------------------------------

void CanvasEditing::MouseMove(int button, int, double x, double y) {
    // Positions left or above the canvas are ignored entirely (NaN too).
    if (!(x >= 0) || !(y >= 0)) return;
    auto& e = d_.CanvasEdit;
    const int z = zoomOf(d_);
    const double limitX = std::max(0.0f, d_.CanvasLimitX);
    const double limitY = std::max(0.0f, d_.CanvasLimitY);
    double mx = std::trunc(VbNumber::roundHalfEven(x) / z);
    double my = std::trunc(VbNumber::roundHalfEven(y) / z);
    // Leaving the form at the right or at the bottom puts the pointer at its bottom-right corner.
    if (mx > limitX || my > limitY) {
        mx = limitX;
        my = limitY;
    }
    e.CanvasMouseX = static_cast<float>(mx);
    e.CanvasMouseY = static_cast<float>(my);
    const int px = static_cast<int>(mx);
    const int py = static_cast<int>(my);
    d_.Main.lblMouseX = QString::number(px);
    d_.Main.lblMouseY = QString::number(py);
    emit d_.events.mainWindowChanged();

    const bool leftHeld = button == MouseButtons::Left;

    // A drag while something is highlighted first wipes what was drawn over the stored picture (the
    // marks of a selection just made, the previous preview).
    if (leftHeld && d_.Editor.SelectionActive) {
        restoreCanvas();
        if (isEditMode(d_.Editor.MouseEditMode)) {
            previewModeDrag(px, py);
            return;
        }
    }

    if (d_.Editor.PlacingWidget && d_.GroupSelection.RubberBand == VbFalse) {
        WidgetRecord* w = placingWidget(d_);
        if (!w) {
            abandonPlacing();
            return;
        }
        if (!d_.Editor.ShapeDragActive) {
            // The outline of the widget waiting to be dropped follows the pointer.
            redraw();
            w->Left = ClampToInt16(px);
            w->Top = ClampToInt16(py);
            if (const PivotRule pivot = d_.Kinds[w->Kind].pivot; pivot && pivot(*w)) {
                // Left and Top are the widget's pivot: a small square around it.
                outline(d_.Canvas, z * px - 4 * z, z * py - 4 * z, z * px + 4 * z, z * py + 4 * z,
                        d_.CanvasColors.Place);
            } else {
                outline(d_.Canvas, z * px, z * py, z * px + z * w->Width, z * py + z * w->Height,
                        d_.CanvasColors.Place);
            }
            emit d_.events.canvasChanged();
        } else if (d_.Editor.ShapeDragActive && leftHeld) {
            // The extent follows the pointer, signed: dragging up or left gives negative values.
            redraw();
            w->Width = ClampToInt16(px - w->Left);
            w->Height = ClampToInt16(py - w->Top);
            if (const DrawProc draw = d_.Kinds[d_.PlacingWidgetKind].draw)
                draw(d_, d_.Canvas, d_.CurrentScreen, d_.PlacingWidgetIndex, d_.PlacingWidgetKind,
                     d_.DrawMode);
            emit d_.events.canvasChanged();
        }
    }

    auto& g = d_.GroupSelection;
    if (!d_.Editor.PlacingWidget && !d_.Editor.ShapeDragActive && g.RubberBand == VbTrue && leftHeld) {
        // The band spans from the point of the press to the pointer, whichever way it is dragged.
        redraw();
        g.X = std::min<std::int16_t>(e.BandAnchorX, ClampToInt16(px));
        g.Y = std::min<std::int16_t>(e.BandAnchorY, ClampToInt16(py));
        g.Width = ClampToInt16(std::abs(px - e.BandAnchorX));
        g.Height = ClampToInt16(std::abs(py - e.BandAnchorY));
        outline(d_.Canvas, onCanvas(g.X, z), onCanvas(g.Y, z), onCanvas(g.X + g.Width, z),
                onCanvas(g.Y + g.Height, z), d_.CanvasColors.Place);
        emit d_.events.canvasChanged();
    }
}

// The outline of a Move or Adjust drag; the Adjust modes also keep the size the release will write.
void CanvasEditing::previewModeDrag(int x, int y) {
    WidgetRecord* w = currentWidget(d_);
    if (!w) return;
    auto& e = d_.CanvasEdit;
    const int z = zoomOf(d_);
    const float colour = d_.CanvasColors.Highlight;

    if (d_.Editor.MouseEditMode == Mode::Move) {
        const int extentY = isCircle(d_, *w) ? w->Width : w->Height;
        doubleOutline(d_.Canvas, z * x, z * y, z * x + z * w->Width, z * y + z * extentY, colour);
        emit d_.events.canvasChanged();
        return;
    }

    const bool adjustsWidth = d_.Editor.MouseEditMode != Mode::AdjustHeight;
    const bool adjustsHeight = d_.Editor.MouseEditMode != Mode::AdjustWidth;
    const int newWidth = adjustsWidth ? x - w->Left : w->Width;
    const int newHeight = adjustsHeight ? y - w->Top : w->Height;
    // At or beyond the widget's left (top) edge there is no size: no outline, the pending size stays.
    if ((adjustsWidth && newWidth < 1) || (adjustsHeight && newHeight < 1)) return;

    int width = newWidth, height = newHeight;
    if (isCircle(d_, *w)) {
        switch (d_.Editor.MouseEditMode) {
        case Mode::AdjustWidth:
            width = height = std::abs(x - w->Left);
            break;
        case Mode::AdjustHeight:
            width = height = std::abs(y - w->Top);
            break;
        default:
            width = std::abs(x - w->Left);
            height = std::abs(y - w->Top);
            break;
        }
    }
    e.PendingWidth = ClampToInt16(width);
    e.PendingHeight = ClampToInt16(height);
    e.PendingValid = true;
    doubleOutline(d_.Canvas, z * w->Left, z * w->Top, z * w->Left + z * e.PendingWidth,
                  z * w->Top + z * e.PendingHeight, colour);
    emit d_.events.canvasChanged();
}

// ---- MouseDown -----------------------------------------------------------------------------------------

void CanvasEditing::MouseDown(int, int) {
    auto& e = d_.CanvasEdit;
    auto& g = d_.GroupSelection;
    const int x = static_cast<int>(e.CanvasMouseX);
    const int y = static_cast<int>(e.CanvasMouseY);
    // Every drag starts without a size of its own.
    e.PendingValid = false;

    // A widget waiting to be drawn out: the press fixes its origin and places it.
    if (d_.Editor.PlacingWidget && drawnOut(d_, d_.PlacingWidgetKind) && g.Active == VbFalse &&
        !d_.Editor.ShapeDragActive) {
        WidgetRecord* w = placingWidget(d_);
        if (!w) {
            abandonPlacing();
            return;
        }
        w->Left = ClampToInt16(x);
        w->Top = ClampToInt16(y);
        w->Placed = VbTrue;
        d_.Editor.ShapeDragActive = true;
        emit d_.events.widgetChanged(d_.CurrentScreen, d_.PlacingWidgetIndex);
        redraw(); // only restores: the widget is still being placed
        UpdateUsageBars(d_, d_.CurrentScreen);
        emit d_.events.mainWindowChanged();
    }

    // Group selection on: the press starts a rubber band.
    if (g.Active == VbTrue && !d_.Editor.PlacingWidget) {
        if (g.RubberBand == VbTrue) return;
        g.RubberBand = VbTrue;
        g.X = ClampToInt16(x);
        g.Y = ClampToInt16(y);
        g.Width = 0;
        g.Height = 0;
        e.BandAnchorX = g.X;
        e.BandAnchorY = g.Y;
        return;
    }

    if (g.Active == VbFalse && !d_.Editor.PlacingWidget && d_.Editor.MouseEditMode == Mode::None)
        selectAt(x, y);
}

// The first placed widget, in slot order, whose box holds the point becomes the selection. A press
// beside every widget leaves the selection as it was.
void CanvasEditing::selectAt(int x, int y) {
    const int form = d_.CurrentScreen;
    if (!validForm(form)) return;
    for (int slot = 0; slot < MaxWidgets; ++slot) {
        WidgetRecord& w = d_.Widget(form, slot);
        if (!w.used() || w.Placed != VbTrue || !boxContains(d_, w, x, y)) continue;

        DeselectScreenWidgets(d_);
        ClearNodeMarks(d_.Tree);
        MarkScreenNode(d_.Tree, d_.ScreenTable[form].Key);
        MarkWidgetNode(d_.Tree, w.TreeKey);

        w.Selected = VbTrue;
        d_.CurrentWidget = static_cast<std::int16_t>(slot);
        d_.CurrentWidgetKind = w.Kind;
        d_.CurrentWidgetName = w.Name;
        d_.Editor.SelectionActive = true;

        d_.Main.showWidgetLabels(w);
        emit d_.events.mainWindowChanged();

        EnableObjectEditControls(d_);
        d_.Editor.DrawSelectedOnly = true;
        d_.Editor.CopyAllowed = true;
        redraw();
        return;
    }
}

// ---- MouseUp ---------------------------------------------------------------------------------------------

void CanvasEditing::MouseUp(int, int) {
    const auto& e = d_.CanvasEdit;
    const int x = static_cast<int>(e.CanvasMouseX);
    const int y = static_cast<int>(e.CanvasMouseY);

    if (d_.Editor.SelectionActive && isEditMode(d_.Editor.MouseEditMode)) {
        // The mode stays on: each further drag repeats the operation.
        commitModeDrag(x, y);
        redraw();
        return;
    }
    if (d_.Editor.PlacingWidget && d_.Editor.ShapeDragActive && d_.GroupSelection.RubberBand == VbFalse) {
        endDragOut();
        return;
    }
    if (!d_.Editor.PlacingWidget && !d_.Editor.ShapeDragActive && d_.GroupSelection.RubberBand == VbTrue)
        endRubberBand();
}

void CanvasEditing::commitModeDrag(int x, int y) {
    WidgetRecord* w = currentWidget(d_);
    if (!w) return;
    const auto& e = d_.CanvasEdit;
    auto& m = d_.Main;
    const WidgetRecord before = *w;

    if (d_.Editor.MouseEditMode == Mode::Move) {
        // No grab offset: the top-left corner (a circle's centre) goes to the pointer.
        w->Left = ClampToInt16(x);
        w->Top = ClampToInt16(y);
        m.lblWidX = QString::number(w->Left);
        m.lblWidY = QString::number(w->Top);
    } else {
        // Only a size that a move of this drag produced is written, never one below 1.
        if (isResizable(d_, *w) && e.PendingValid) {
            switch (d_.Editor.MouseEditMode) {
            case Mode::AdjustWidth:
                w->Width = e.PendingWidth;
                if (isCircle(d_, *w)) w->Height = e.PendingWidth;
                break;
            case Mode::AdjustHeight:
                w->Height = e.PendingHeight;
                if (isCircle(d_, *w)) w->Height = w->Width; // the radius does not change
                break;
            case Mode::AdjustBoth:
                w->Height = e.PendingHeight;
                w->Width = e.PendingWidth;
                if (isCircle(d_, *w)) w->Height = e.PendingWidth;
                break;
            default:
                break;
            }
        }
        m.lblObjWidth = QString::number(w->Width);
        m.lblObjHeight = QString::number(w->Height);
    }
    if (!(*w == before)) emit d_.events.widgetChanged(d_.CurrentScreen, d_.CurrentWidget);
    emit d_.events.mainWindowChanged();
}

// The release that ends drawing a widget out: its kind makes the dragged extent its position and
// size, and the widget is placed.
void CanvasEditing::endDragOut() {
    WidgetRecord* w = placingWidget(d_);
    if (!w) {
        abandonPlacing();
        return;
    }
    if (const DragOutEnd end = d_.Kinds[d_.PlacingWidgetKind].dragOut) end(*w);
    emit d_.events.widgetChanged(d_.CurrentScreen, d_.PlacingWidgetIndex);

    d_.Main.clearObjectLabels();
    d_.Editor.ShapeDragActive = false;
    d_.Editor.PlacingWidget = false;
    d_.Editor.MouseEditMode = Mode::None;
    d_.PlacingWidgetKind = 0;
    d_.Main.DeleteAllEnabled = false;
    DeselectScreenWidgets(d_);
    ClearNodeMarks(d_.Tree);
    DisableObjectEditControls(d_);
    emit d_.events.mainWindowChanged();
    redraw();
}

// The release that ends a rubber band: every placed widget wholly inside it joins the group (flags are
// only ever set here), and the group box becomes the box around all members, or the band itself when
// there is none.
void CanvasEditing::endRubberBand() {
    auto& g = d_.GroupSelection;
    g.RubberBand = VbFalse;
    g.Screen = d_.CurrentScreen;
    const int form = d_.CurrentScreen;
    if (validForm(form)) {
        const int bandRight = g.X + g.Width;
        const int bandBottom = g.Y + g.Height;
        for (int slot = 0; slot < MaxWidgets; ++slot) {
            const WidgetRecord& w = d_.Widget(form, slot);
            if (!w.used() || w.Placed != VbTrue) continue;
            const Extent x = groupExtent(w);
            if (x.left >= g.X && x.top >= g.Y && x.right <= bandRight && x.bottom <= bandBottom)
                g.Members[slot] = 1;
        }
        bool any = false;
        Extent box{0, 0, 0, 0};
        for (int slot = 0; slot < MaxWidgets; ++slot) {
            const WidgetRecord& w = d_.Widget(form, slot);
            if (g.Members[slot] == 0 || !w.used()) continue;
            const Extent x = groupExtent(w);
            if (!any) {
                box = x;
                any = true;
            } else {
                box = {std::min(box.left, x.left), std::min(box.top, x.top), std::max(box.right, x.right),
                       std::max(box.bottom, x.bottom)};
            }
        }
        if (any) {
            g.X = ClampToInt16(box.left);
            g.Y = ClampToInt16(box.top);
            g.Width = ClampToInt16(box.right - box.left);
            g.Height = ClampToInt16(box.bottom - box.top);
        }
    }
    EnableMoveButtons(d_);
    emit d_.events.mainWindowChanged();
    redraw(); // with the group box
}

// ---- Click
// -------------------------------------------------------------------------------------------------

void CanvasEditing::Click() {
    if (!d_.Editor.PlacingWidget || drawnOut(d_, d_.PlacingWidgetKind) || d_.GroupSelection.Active != VbFalse)
        return;
    WidgetRecord* w = placingWidget(d_);
    if (!w) {
        abandonPlacing();
        return;
    }
    const auto& e = d_.CanvasEdit;
    w->Left = ClampToInt16(static_cast<int>(e.CanvasMouseX));
    w->Top = ClampToInt16(static_cast<int>(e.CanvasMouseY));
    w->Placed = VbTrue;
    emit d_.events.widgetChanged(d_.CurrentScreen, d_.PlacingWidgetIndex);

    d_.Main.DeleteAllEnabled = false;
    d_.Main.clearObjectLabels();
    d_.Editor.MouseEditMode = Mode::None;
    d_.Editor.PlacingWidget = false;
    DisableObjectEditControls(d_);
    ClearNodeMarks(d_.Tree);
    DeselectScreenWidgets(d_);
    emit d_.events.mainWindowChanged();
    redraw();
    UpdateUsageBars(d_, d_.CurrentScreen);
}
