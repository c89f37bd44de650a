#pragma once
// The simulation of one form on the PC: where the form shows in the simulation window's picture
// boxes, its first picture, and how mouse presses, moves and releases act as touches on its widgets.
// Which widgets react and how is each kind's own (KindDescriptor::simulation); here are the touch
// zones, the order in which widgets are tried, and the touch that lasts from press to release. Nothing
// is sent to the module; the only effect on the project is the widgets' simulated state (Value,
// PreviousState), which closing resets.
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
    // and a form left behind gets its simulated state reset as on closing.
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

    // Closing: SimulationRunning off, and every used widget of the form gets Value, PreviousState and
    // BitmapIndex 0.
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
    void resetForm(int form);
    void drawWidget(Surface& box, int slot, int kind);

    Designer& d_;
    int form_ = 0;
    bool touchActive_ = false;
    int touchedWidget_ = 0;
    int touchedKind_ = 0;
    bool releasePending_ = false;
};
