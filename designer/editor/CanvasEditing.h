#pragma once
// The canvas's direct-manipulation editor: the four mouse handlers of the canvas as one state
// machine over the editor state. It drops a widget that a property dialog has just added, or has it
// drawn out when its kind's descriptor places it so (the Shape), selects the widget under the pointer,
// moves and resizes the highlighted widget in the mouse edit mode of the alignment toolbar, and takes
// a group with a rubber band.
//
// Positions arrive in canvas pixels and are kept in LCD pixels (d.CanvasEdit), clamped to the form.
// While dragging, each move only restores the stored picture of the last full drawing and draws an
// outline (or the widget being drawn out) over it; the form is fully redrawn on press, release and
// drop.
//
// The handlers write the labels and enabled states of d.Main (through the editor commands' object
// edit controls) and announce d.events.mainWindowChanged().
#include <cstdint>

struct Designer;

// Mouse buttons as the window system reports them; "the left button is held" means exactly Left.
namespace MouseButtons {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
} // namespace MouseButtons

// The mouse pointer the canvas wants in its present state.
enum class CanvasMousePointer {
    Arrow,
    Cross,    // a widget waits to be drawn out, or is being drawn out
    SizeAll,  // Move
    SizeWE,   // Adjust Width
    SizeNS,   // Adjust Height
    SizeNWSE, // Adjust Both
};
CanvasMousePointer CanvasPointerFor(const Designer& d);

// Enabled states of the main-window controls that follow the canvas state. While a mouse edit mode
// or a group selection is on, or a widget waits to be dropped (or is drawn out), the
// object toolbar and the project tree are off, so that no other widget can be added or chosen.
struct CanvasControlStates {
    bool objectToolbar = true;  // Toolbar2
    bool tree = true;           // TV
    bool selectButton = true;   // ToolbarAligment 11 "Select"
    bool deselectButton = true; // ToolbarAligment 12 "Deselect"
    bool arrangeButtons = true; // ToolbarAligment 6 "SnapToGrid" and 7..10, the mouse edit modes
    bool operator==(const CanvasControlStates&) const = default;
};
CanvasControlStates CanvasControlsFor(const Designer& d);

// The hand-off of a property dialog closed after an Add: widget `slot` of CurrentScreen waits to be
// dropped on the canvas (or drawn out, when its kind's descriptor says so). Announces
// mainWindowChanged so that the window turns the tree and the object toolbar off. False, and nothing
// changes, for a slot outside the table or a free one.
bool BeginPlacingWidget(Designer& d, int slot, int kind);

class CanvasEditing {
public:
    explicit CanvasEditing(Designer& d) : d_(d) {}

    // The canvas's mouse events. `button` is the button state (MouseButtons bits): for a press or a
    // release the button concerned, for a move the buttons held. The shift state is not used. Only
    // MouseMove reads a position (canvas pixels); the others act at the position it left. Click follows
    // the release of a click on the canvas, after MouseUp.
    void MouseDown(int button, int shift);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift);
    void Click();

    Designer& designer() { return d_; }

private:
    void selectAt(int x, int y);
    void previewModeDrag(int x, int y);
    void commitModeDrag(int x, int y);
    void endDragOut();
    void endRubberBand();
    void abandonPlacing();
    void restoreCanvas();
    void redraw();

    Designer& d_;
};
