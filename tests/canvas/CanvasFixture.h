#pragma once
// A designer with one grey form on the canvas and test kinds registered for drawing, and the canvas
// editor over it. Widgets are drawn as filled boxes in their BackColor (a selected one with a
// Highlight dot at its top-left corner); a Shape as a line (style 0), a circle (styles 3 and 5) or a
// box from its corner over its signed extent, in its BackColor.
#include "core/CanvasEditState.h"
#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/MainCode.h"
#include "core/TreeNodes.h"
#include "editor/CanvasEditing.h"
#include "editor/EditorCommands.h"

#include <QTest>

#include <memory>
#include <string>

namespace CanvasTest {

using Color = Surface::Color;
inline constexpr Color Grey = 0x808080;      // the form
inline constexpr Color Red = 0x0000FF;       // widgets
inline constexpr Color Green = 0x00FF00;     // a second colour of widgets
inline constexpr Color Highlight = 0x00FFFF; // CanvasColors.Highlight (start-up value)
inline constexpr Color Place = 0xFFFF00;     // CanvasColors.Place (start-up value)

inline void DrawTestBox(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    const WidgetRecord& w = d.Widget(form, slot);
    if (!w.used() || w.Kind != kind || w.Placed != VbTrue || mode != 0) return;
    const int z = d.ZoomFactor;
    canvas.fillBox(w.Left * z, w.Top * z, (w.Left + w.Width) * z - 1, (w.Top + w.Height) * z - 1,
                   CanvasColor(w.BackColor));
    if (w.Selected == VbTrue) canvas.pset(w.Left * z, w.Top * z, CanvasColor(d.CanvasColors.Highlight));
}

inline void DrawTestShape(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    const WidgetRecord& w = d.Widget(form, slot);
    if (!w.used() || w.Kind != kind || w.Placed != VbTrue || mode != 0) return;
    const int z = d.ZoomFactor;
    const auto colour = CanvasColor(w.BackColor);
    PlainPenScope pen(canvas);
    if (w.Style == 0)
        canvas.line(w.Left * z, w.Top * z, (w.Left + w.Width) * z, (w.Top + w.Height) * z, colour);
    else if (w.Style == 3 || w.Style == 5)
        canvas.circle(w.Left * z, w.Top * z, w.Width * z, colour);
    else
        canvas.box(w.Left * z, w.Top * z, (w.Left + w.Width) * z, (w.Top + w.Height) * z, colour);
}

struct Fixture {
    std::unique_ptr<Designer> d = std::make_unique<Designer>();
    CanvasEditing edit{*d};

    // Form 0 as a w x h screen in Grey on an LCD of the same size, drawn at `zoom`.
    explicit Fixture(int w = 320, int h = 240, int zoom = 1) {
        LoadSystemObjectColors(*d);
        ResetCanvasColors(*d);
        d->WidgetDrawOrder = DefaultWidgetDrawOrder;
        d->ZoomFactor = static_cast<std::int16_t>(zoom);
        d->LcdWidth = static_cast<std::int16_t>(w);
        d->LcdHeight = static_cast<std::int16_t>(h);
        auto& s = d->ScreenTable[0];
        s.Name = "Screen_0";
        s.Key = ScreenKey(0);
        s.Width = static_cast<std::int16_t>(w);
        s.Height = static_cast<std::int16_t>(h);
        s.BackColor = static_cast<float>(Grey);
        for (const int kind : Kind::Widgets) {
            KindDescriptor k = d->Kinds[kind];
            k.draw = kind == Kind::Shape ? DrawTestShape : DrawTestBox;
            d->Kinds.set(kind, k);
        }
        AddProjectRootNode(d->Tree);
        AddScreenNode(*d, d->Tree, 0);
        SetupEditorFrame(*d);
        draw();
    }

    // A widget in `slot` of form 0, placed unless said otherwise, with its tree node.
    WidgetRecord& widget(int slot, int kind, int left, int top, int width, int height, int style = 0,
                         bool placed = true, Color back = Red) {
        auto& w = d->Widget(0, slot);
        w.Name = std::string(Kind::namePrefix(kind)).append(std::to_string(slot));
        w.KindName = std::string(Kind::name(kind));
        w.Kind = static_cast<std::int16_t>(kind);
        w.Index = static_cast<std::int16_t>(slot);
        w.ObjectID = static_cast<std::int16_t>(slot);
        w.TreeKey = WidgetKey(0, slot);
        w.Left = static_cast<std::int16_t>(left);
        w.Top = static_cast<std::int16_t>(top);
        w.Width = static_cast<std::int16_t>(width);
        w.Height = static_cast<std::int16_t>(height);
        w.Style = static_cast<std::int16_t>(style);
        w.BackColor = static_cast<float>(back);
        w.Placed = placed ? VbTrue : VbFalse;
        AddWidgetNode(*d, d->Tree, 0, slot);
        return w;
    }
    WidgetRecord& w(int slot) { return d->Widget(0, slot); }

    void draw() { DrawScreen(*d, d->Canvas, d->CurrentScreen, d->DrawMode); }

    // Events in LCD pixels (the canvas pixel is the LCD pixel times the zoom).
    void move(int x, int y, int buttons = 0) {
        const int z = d->ZoomFactor;
        edit.MouseMove(buttons, 0, x * z, y * z);
    }
    void press(int button = MouseButtons::Left) { edit.MouseDown(button, 0); }
    void release(int button = MouseButtons::Left) { edit.MouseUp(button, 0); }
    // A click at the point: the move there, press, release and the click that follows them.
    void clickAt(int x, int y) {
        move(x, y);
        press();
        release();
        edit.Click();
    }
    // A left-button drag with the moves given after the press, then the release and the click.
    void drag(int x0, int y0, std::initializer_list<std::pair<int, int>> moves) {
        move(x0, y0);
        press();
        for (const auto& [x, y] : moves) move(x, y, MouseButtons::Left);
        release();
        edit.Click();
    }

    Color at(int x, int y) const { return d->Canvas.point(x, y); }
    float mouseX() const { return d->CanvasEdit.CanvasMouseX; }
    float mouseY() const { return d->CanvasEdit.CanvasMouseY; }

    // Group selection on, as "Select" leaves it.
    void groupOn() {
        DeselectScreenWidgets(*d);
        auto& g = d->GroupSelection;
        g.Active = VbTrue;
        g.RubberBand = g.X = g.Y = g.Width = g.Height = 0;
        g.Members.fill(0);
        d->Editor.MouseEditMode = EditMode::None;
    }
    // The widget highlighted as a press on it leaves it, then the mouse edit mode.
    void selectWithMode(int slot, int mode) {
        const auto& wr = w(slot);
        move(wr.Left, wr.Top);
        press();
        release();
        edit.Click();
        QCOMPARE(d->CurrentWidget, slot);
        d->Editor.MouseEditMode = static_cast<EditMode>(mode);
    }
    // The controls that act on a selected object (EnableObjectEditControls turns them all on).
    bool objectEditControlsOn() const {
        const auto& m = d->Main;
        return m.EditButtonsEnabled && m.MoveButtonsEnabled && m.CopyEnabled && m.DeleteEnabled;
    }
    bool objectEditControlsOff() const {
        const auto& m = d->Main;
        return !m.EditButtonsEnabled && !m.MoveButtonsEnabled && !m.CopyEnabled && !m.DeleteEnabled &&
               m.AddFormEnabled;
    }
    bool marked(const std::string& key) const {
        const TreeNode* n = d->Tree.find(key);
        return n && n->BackColor != TreeColor::White;
    }
};

} // namespace CanvasTest
