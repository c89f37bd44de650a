/*
 * Lets a simulation write into the live widget records without losing what the design holds. For
 * one form at a time, d.Editor.Simulated keeps two states per touched slot, the design's and the
 * one last left there. simulatedRecord decides from the second whether a slot still belongs to the
 * simulation, and both PutBackDesignState and DesignStateShown act on its answer.
 */
#include "core/SimulatedState.h"

#include "core/Designer.h"

namespace {

// The widget record of a remembered slot that still holds what the simulation left in it.
WidgetRecord* simulatedRecord(Designer& d, int slot) {
    const SimulatedWidgets& s = d.Editor.Simulated;
    const auto& t = s.touched[static_cast<std::size_t>(slot)];
    if (!t || !validForm(s.form)) return nullptr;
    WidgetRecord& w = d.Widget(s.form, slot);
    return w.used() && WidgetSimState::of(w) == t->left ? &w : nullptr;
}

} // namespace

WidgetSimState WidgetSimState::of(const WidgetRecord& w) {
    return {w.Value, w.PreviousState, w.BitmapIndex};
}

void WidgetSimState::applyTo(WidgetRecord& w) const {
    w.Value = Value;
    w.PreviousState = PreviousState;
    w.BitmapIndex = BitmapIndex;
}

void NoteSimulatedChange(Designer& d, int form, int slot, const WidgetSimState& before) {
    if (!validForm(form) || !validSlot(slot)) return;
    SimulatedWidgets& s = d.Editor.Simulated;
    if (s.form != form) {
        s.touched.fill({});
        s.form = form;
    }
    // With a design Value of 0, a change to 5 and then to 6 arrives the second time with `before`
    // equal to `left`, so the design stays 0. Had the editor set 7 in between, 7 would become the
    // design.
    auto& t = s.touched[static_cast<std::size_t>(slot)];
    // The state the editor gave the widget since the last touch is the design's.
    if (!t || t->left != before) t = SimulatedWidgets::Touched{before, before};
    t->left = WidgetSimState::of(d.Widget(form, slot));
}

void ForgetSimulatedWidget(Designer& d, int form, int slot) {
    SimulatedWidgets& s = d.Editor.Simulated;
    if (form == s.form && validSlot(slot)) s.touched[static_cast<std::size_t>(slot)].reset();
}

bool PutBackDesignState(Designer& d) {
    SimulatedWidgets& s = d.Editor.Simulated;
    bool changed = false;
    for (int slot = 0; slot < MaxWidgets; ++slot) {
        if (WidgetRecord* w = simulatedRecord(d, slot)) {
            const WidgetSimState& design = s.touched[static_cast<std::size_t>(slot)]->design;
            changed = changed || !(WidgetSimState::of(*w) == design);
            design.applyTo(*w);
        }
    }
    s.touched.fill({});
    s.form = -1;
    return changed;
}

DesignStateShown::DesignStateShown(Designer& d) : d_(d) {
    for (int slot = 0; slot < MaxWidgets; ++slot) {
        if (WidgetRecord* w = simulatedRecord(d_, slot)) {
            simulated_[static_cast<std::size_t>(slot)] = WidgetSimState::of(*w);
            d_.Editor.Simulated.touched[static_cast<std::size_t>(slot)]->design.applyTo(*w);
        }
    }
}

// The form is read again here, so Simulated.form must not change while the object lives, or the
// states would go to another form's widgets.
DesignStateShown::~DesignStateShown() {
    const int form = d_.Editor.Simulated.form;
    for (int slot = 0; slot < MaxWidgets; ++slot)
        if (const auto& state = simulated_[static_cast<std::size_t>(slot)])
            state->applyTo(d_.Widget(form, slot));
}
