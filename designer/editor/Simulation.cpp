/*
 * Turns mouse presses, moves and releases on a picture of one form into touches on its widgets.
 * Box pixels become LCD pixels, hitTest picks the slot, and the press, drag and release functions
 * of the widget's kind change its record and redraw it. The handlers share one touch: mouseDown
 * fills in the slot and kind, mouseMove and mouseUp rely on them, and mouseUp, restart or close
 * ends it. Each reaction runs through touch(), which notes the earlier state so that putBack can
 * restore the design.
 */
#include "editor/Simulation.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/SimulatedState.h"
#include "platform/Surface.h"
#include "platform/VbNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Draws one widget of the simulated form again, into the box the touch came from.
class BoxRedraw final : public WidgetRedraw {
public:
    BoxRedraw(Designer& d, Surface& box, int form, int slot, int kind)
        : d_(d), box_(box), form_(form), slot_(slot), kind_(kind) {}
    void operator()() const override {
        const DrawProc draw = d_.Kinds[kind_].draw;
        if (!draw) return;
        // Lives until the draw call returns, so it has to be a named object made before that call.
        const SelectionMarksHidden unselected(d_, form_);
        draw(d_, box_, form_, slot_, kind_, 0);
    }

private:
    Designer& d_;
    Surface& box_;
    int form_;
    int slot_;
    int kind_;
};

// Scaled sizes are multiplied in 64 bits and cut to the int range here: 100000 x 30000 gives
// 2147483647 instead of overflowing.
int clampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

Simulation::Simulation(Designer& d) : d_(d), form_(d.SimulatedScreen) {
    // A deleted widget or form takes its remembered state with it: a widget added later in the same
    // slot is another widget.
    const auto forget = [this](int form, int slot) {
        // The order of the tests matters: form and slot are checked before they index the tables.
        // A slot still in use keeps its remembered state.
        if (!validForm(form) || !d_.ScreenTable[form].used() || !validSlot(slot) ||
            !d_.Widget(form, slot).used())
            ForgetSimulatedWidget(d_, form, slot);
    };
    // With changes_ as the context object the connections end when the Simulation is destroyed, so
    // the captured this is not used after that.
    QObject::connect(&d_.events, &DesignerEvents::widgetChanged, &changes_, forget);
    QObject::connect(&d_.events, &DesignerEvents::formChanged, &changes_, [forget](int form) {
        for (int slot = 0; slot < MaxWidgets; ++slot) forget(form, slot);
    });
}

// The comparison needs the old form_, so the new one is assigned last. Running the same form again
// skips putBack, and its widgets keep the state that touches gave them.
void Simulation::restart() {
    touchActive_ = false;
    releasePending_ = false;
    if (d_.SimulatedScreen != form_) putBack();
    form_ = d_.SimulatedScreen;
}

// The state is copied before the reaction runs, because the reaction overwrites it in the record
// itself.
template <class Reaction> void Simulation::touch(int slot, Reaction reaction) {
    WidgetRecord& w = d_.Widget(form_, slot);
    const WidgetSimState before = WidgetSimState::of(w);
    reaction(w);
    NoteSimulatedChange(d_, form_, slot, before);
}

// The records are restored before the redraw; the other way round the canvas would go on showing
// simulated values.
void Simulation::putBack() {
    PutBackDesignState(d_);
    RedrawCurrentScreen(d_);
}

// A factor of 0 or less counts as 1, the same rule as in toLcd, so that box sizes and touch
// positions agree.
int Simulation::zoom() const {
    return std::max<int>(1, d_.ZoomFactor);
}

SimulationBox Simulation::target() const {
    if (!validForm(form_) || !d_.ScreenTable[form_].used()) return SimulationBox::None;
    switch (d_.ScreenTable[form_].Type) {
    case Layer::Screen:
        return SimulationBox::Screen;
    case Layer::Window1:
        return SimulationBox::Window1;
    case Layer::Window2:
        return SimulationBox::Window2;
    default:
        return SimulationBox::None;
    }
}

QSize Simulation::screenSize() const {
    const int z = zoom();
    return {clampToInt(std::int64_t(std::max<int>(0, d_.LcdWidth)) * z),
            clampToInt(std::int64_t(std::max<int>(0, d_.LcdHeight)) * z)};
}

// Left and Top may stay negative, only the size is held at 0. A window at (10, 20) of 100 x 50
// with zoom 2 gives (20, 40, 200, 100).
QRect Simulation::windowRect() const {
    const SimulationBox box = target();
    if (box != SimulationBox::Window1 && box != SimulationBox::Window2) return {};
    const ScreenRecord& s = d_.ScreenTable[form_];
    const std::int64_t z = zoom();
    return {clampToInt(s.Left * z), clampToInt(s.Top * z), clampToInt(std::max<int>(0, s.Width) * z),
            clampToInt(std::max<int>(0, s.Height) * z)};
}

void Simulation::drawForm(Surface& box) {
    if (target() == SimulationBox::None) return;
    DrawFormPicture(d_, box, form_);
}

std::optional<QPoint> Simulation::toLcd(double x, double y, int zoom) {
    if (!(x >= 0) || !(y >= 0)) return std::nullopt; // negative or not a number
    // With zoom 2, x = 6.5 rounds to 6 and gives LCD pixel 3, while 7.5 rounds to 8 and gives 4.
    const double rx = VbNumber::roundHalfEven(x), ry = VbNumber::roundHalfEven(y);
    // Checked while still a double, since converting a value beyond the int range is undefined.
    if (rx > std::numeric_limits<int>::max() || ry > std::numeric_limits<int>::max()) return std::nullopt;
    const int z = std::max(1, zoom);
    return QPoint(static_cast<int>(rx) / z, static_cast<int>(ry) / z);
}

int Simulation::hitTest(int x, int y) const {
    if (!validForm(form_)) return -1;
    // Where touch zones overlap, the lowest slot wins.
    for (int slot = 0; slot < MaxWidgets; ++slot) {
        const WidgetRecord& w = d_.Widget(form_, slot);
        if (!w.used() || w.TouchZone != 1) continue;
        const auto reacts = d_.Kinds[w.Kind].simulation.reacts;
        if (!Kind::isWidget(w.Kind) || !reacts || !reacts(w)) continue;
        const std::int64_t offset = w.TouchZoneOffset;
        // Left 10, Width 50 and offset 5 give a zone from 5 to 65. The width is added to the held
        // edge: Left 3 gives 0 to 60.
        const std::int64_t zx = std::max<std::int64_t>(0, w.Left - offset);
        const std::int64_t zy = std::max<std::int64_t>(0, w.Top - offset);
        if (zx <= x && x <= zx + w.Width + 2 * offset && zy <= y && y <= zy + w.Height + 2 * offset)
            return slot;
    }
    return -1;
}

void Simulation::mouseDown(SimulationBox from, Surface& box, double x, double y) {
    const auto point = toLcd(x, y, d_.ZoomFactor);
    if (!point) return;
    // A second press during a touch is ignored, so the touched slot and kind stay fixed until the
    // touch ends.
    if (!d_.Editor.SimulationRunning || touchActive_) return;
    if (from == SimulationBox::None || from != target()) return;
    const int slot = hitTest(point->x(), point->y());
    if (slot < 0) return;
    const int kind = d_.Widget(form_, slot).Kind;
    touchActive_ = true;
    touchedWidget_ = slot;
    touchedKind_ = kind;
    const auto press = d_.Kinds[kind].simulation.press;
    const bool windowBox = from == SimulationBox::Window1 || from == SimulationBox::Window2;
    // Stays false for a kind without a press function; otherwise the result of press decides
    // whether mouseUp calls release.
    releasePending_ = false;
    if (press)
        touch(slot, [&](WidgetRecord& w) {
            releasePending_ = press(w, windowBox, BoxRedraw(d_, box, form_, slot, kind));
        });
}

// There is no new hit test: the widget pressed first keeps receiving the drag, even when the
// pointer has left its touch zone.
void Simulation::mouseMove(Surface& box, double x, double y) {
    const auto point = toLcd(x, y, d_.ZoomFactor);
    if (!point) return;
    if (!d_.Editor.SimulationRunning || !touchActive_ || !validForm(form_)) return;
    const auto drag = d_.Kinds[touchedKind_].simulation.drag;
    WidgetRecord& w = d_.Widget(form_, touchedWidget_);
    // The widget may have left its slot since the press (deleted in the editor).
    if (!drag || !w.used() || w.Kind != touchedKind_) return;
    touch(touchedWidget_, [&](WidgetRecord& touched) {
        drag(touched, point->x(), point->y(), BoxRedraw(d_, box, form_, touchedWidget_, touchedKind_));
    });
}

void Simulation::mouseUp(Surface& box) {
    if (!d_.Editor.SimulationRunning || !touchActive_) return;
    // Cleared before the early returns, so the touch ends even when no release is due or the
    // widget is gone.
    touchActive_ = false;
    if (!releasePending_) return;
    releasePending_ = false;
    const auto release = d_.Kinds[touchedKind_].simulation.release;
    if (!release || !validForm(form_)) return;
    WidgetRecord& w = d_.Widget(form_, touchedWidget_);
    if (!w.used() || w.Kind != touchedKind_) return;
    touch(touchedWidget_, [&](WidgetRecord& touched) {
        release(touched, BoxRedraw(d_, box, form_, touchedWidget_, touchedKind_));
    });
}

void Simulation::close() {
    // From here on the three mouse handlers return without acting.
    d_.Editor.SimulationRunning = false;
    touchActive_ = false;
    releasePending_ = false;
    putBack();
}
