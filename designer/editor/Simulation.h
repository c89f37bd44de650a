#pragma once
// The simulation of one form on the PC: where the form shows in the simulation window's picture
// boxes, its first picture, and how mouse presses, moves and releases act as touches on its widgets.
// Which widgets react and how is each kind's own (KindDescriptor::simulation); here are the touch
// zones, the order in which widgets are tried, and the touch that lasts from press to release. Nothing
// is sent to the module. The widgets' simulated state (Value, PreviousState, BitmapIndex) lives in
// their records while the simulation runs, so a canvas redraw shows it; the design's state is kept
// aside (SimulatedState.h) for a save and comes back when the simulation closes: a simulation never
// edits the design.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

struct Designer;
class Surface;

// The picture boxes of the simulation window: the LCD (PicScreen) and, inside it, the boxes of the
// Window1 (PicWindow) and Window2 (PicChildWindow) layers.
enum class SimulationBox { None, Screen, Window1, Window2 };

class Simulation {
public:
    // Simulates form SimulatedScreen, as Run set it.
    explicit Simulation(Designer& d);

    int form() const { return form_; }

    // Run again while the window is open: the touch in progress ends, the form becomes SimulatedScreen,
    // and a form left behind gets its widgets' state back as on closing.
    void restart();

    // The box that stands for the form's layer; None for a free form slot or an unknown layer.
    SimulationBox target() const;
    // PicScreen's size: the LCD size times the zoom factor.
    QSize screenSize() const;
    // The window layer's box in PicScreen's pixels: the form's position and size times the zoom
    // factor (empty for a screen).
    QRect windowRect() const;

    // The first picture of the form, drawn into the target box: the form as the module shows it, in
    // objects mode, without the editor's grid and selection frames.
    void drawForm(Surface& box);

    // Mouse handlers of the three boxes, (x, y) in the box's own pixels, drawing into `box`. A press
    // on any box but the target (the backdrop around a window form) is ignored.
    void mouseDown(SimulationBox from, Surface& box, double x, double y);
    void mouseMove(Surface& box, double x, double y);
    void mouseUp(Surface& box);

    // Closing: SimulationRunning off, every widget the simulation changed gets back the Value,
    // PreviousState and BitmapIndex it had before, and the canvas is redrawn. A widget changed in the
    // editor since the simulation last touched it keeps what the editor left; a deleted one is
    // forgotten. The project's changed mark is left as it is.
    void close();

    // The touch: from a press that hit a reacting widget until the mouse button is released.
    bool touchActive() const { return touchActive_; }
    int touchedWidget() const { return touchedWidget_; }
    int touchedKind() const { return touchedKind_; }
    bool releasePending() const { return releasePending_; }

    // A box pixel in LCD pixels: each coordinate rounded (halves to even) and divided by the zoom,
    // dropping the remainder; none for a negative coordinate. A zoom below 1 counts as 1.
    static std::optional<QPoint> toLcd(double x, double y, int zoom);
    // The first widget slot 0..63 of the form whose widget reacts to touches and whose touch zone (its
    // box grown by TouchZoneOffset on every side, left and top held at 0; both edges included) holds
    // LCD pixel (x, y); -1 for none.
    int hitTest(int x, int y) const;

private:
    int zoom() const;
    // Runs a touch reaction on a widget of the form, remembering the state it had before.
    template <class Reaction> void touch(int slot, Reaction reaction);
    void putBack();

    Designer& d_;
    QObject changes_; // follows the editor's changes to the records
    int form_ = 0;
    bool touchActive_ = false;
    int touchedWidget_ = 0;
    int touchedKind_ = 0;
    bool releasePending_ = false;
};
