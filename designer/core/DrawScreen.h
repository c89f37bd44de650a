#pragma once
// Drawing a form and its widgets on the canvas, and the canvas frame.
#include "core/Kinds.h"
#include "platform/Surface.h"

#include <array>
#include <cstdint>

struct Designer;

// Draws form `form` on `canvas` in draw mode `mode` (0 objects, 1 touch zones), by one of three
// paths: while a widget is placed or a rubber band is drawn, only the stored picture comes back;
// right after a selection (DrawSelectedOnly), the stored picture comes back with only the
// selected widget drawn over it; otherwise the whole form is drawn (background, grid, widgets in
// WidgetDrawOrder, group box) and stored, and DrawSelectedOnly is cleared. Drawing on d.Canvas
// announces canvasChanged.
void DrawScreen(Designer& d, Surface& canvas, int form, int mode);
// DrawScreen of the current form on d.Canvas in the current draw mode.
void RedrawCurrentScreen(Designer& d);
// The first layer of a full drawing of form `form` on `canvas`: in draw mode 0 the form's solid
// colour or background bitmap (windows: the plain canvas with the form's box at the top-left), in
// mode 1 the plain canvas; then the border (mode 0 only). Also refreshes the form-usage gauge and
// the canvas limits. A free form slot draws nothing.
void DrawScreenBackground(Designer& d, Surface& canvas, int form, int mode);
// The whole drawing of DrawScreen without the editor's own marks: form `form` as the module shows it
// (background and border, then the widgets in WidgetDrawOrder in objects mode, without the grid, the
// selection frames or the group box), stored as the picture. The editor's state (canvas limits,
// selections) is left as it was.
void DrawFormPicture(Designer& d, Surface& canvas, int form);

// Keeps the widgets of a form unselected while it lives, so that drawing them shows no selection
// frames, and gives every widget its Selected flag back at the end of the scope.
class SelectionMarksHidden {
public:
    SelectionMarksHidden(Designer& d, int form);
    ~SelectionMarksHidden();
    SelectionMarksHidden(const SelectionMarksHidden&) = delete;
    SelectionMarksHidden& operator=(const SelectionMarksHidden&) = delete;

private:
    Designer& d_;
    int form_;
    std::array<std::int16_t, MaxWidgets> selected_{};
};
// Sizes d.Canvas to ZoomFactor x the LCD size, clears it to CanvasColors.BackColor, sets the canvas
// limits and looks for FrameImage.bmp in the program folder (d.Main.FrameImagePath).
void SetupEditorFrame(Designer& d);
// The sunken 3-D border of a widget box (display pixels x, y, width, height; zoom = ZoomFactor):
// one-pixel lines dark on the top and left, light on the bottom and right.
void DrawBevelFrame(Designer& d, Surface& box, int x, int y, int width, int height, int zoom);

// Holds a surface's pen for the outlines the designer itself draws (one solid pixel, no fill) and
// gives the previous pen back at the end of the scope, so that a widget's pen settings and ours
// never leak into each other.
class PlainPenScope {
public:
    explicit PlainPenScope(Surface& s)
        : s_(s), fillStyle_(s.fillStyle()), drawStyle_(s.drawStyle()), drawWidth_(s.drawWidth()) {
        s.setFillStyle(Surface::FillStyle::Transparent);
        s.setDrawStyle(Surface::DrawStyle::Solid);
        s.setDrawWidth(1);
    }
    ~PlainPenScope() {
        s_.setFillStyle(fillStyle_);
        s_.setDrawStyle(drawStyle_);
        s_.setDrawWidth(drawWidth_);
    }
    PlainPenScope(const PlainPenScope&) = delete;
    PlainPenScope& operator=(const PlainPenScope&) = delete;

private:
    Surface& s_;
    Surface::FillStyle fillStyle_;
    Surface::DrawStyle drawStyle_;
    int drawWidth_;
};

// A designer colour (a single holding 0x00BBGGRR) as a surface colour.
Surface::Color CanvasColor(float colour);
