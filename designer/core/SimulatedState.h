#pragma once
// The simulation of a form changes the simulated state of its widgets (Value, PreviousState,
// BitmapIndex) in their records, so that the canvas shows it while the simulation runs. A simulation
// is a preview, not an edit: the state the design gives each widget the simulation touched is kept
// here, a save writes that state, and closing the simulation puts it back.
#include "core/Kinds.h"

#include <array>
#include <cstdint>
#include <optional>

struct Designer;
struct WidgetRecord;

struct WidgetSimState {
    std::int32_t Value = 0;
    std::int16_t PreviousState = 0;
    std::int16_t BitmapIndex = 0;
    bool operator==(const WidgetSimState&) const = default;
    static WidgetSimState of(const WidgetRecord& w);
    void applyTo(WidgetRecord& w) const;
};

// The widgets of the simulated form that the simulation changed: the design's state of each, and the
// state the simulation last left it in (a record that no longer holds it was changed in the editor
// since, and keeps that change).
struct SimulatedWidgets {
    struct Touched {
        WidgetSimState design;
        WidgetSimState left;
    };
    int form = -1;
    std::array<std::optional<Touched>, MaxWidgets> touched{};
};

// After the simulation changed widget `slot` of `form`, whose state was `before`.
void NoteSimulatedChange(Designer& d, int form, int slot, const WidgetSimState& before);
// The widget left its slot (deleted): a widget added there later is another one.
void ForgetSimulatedWidget(Designer& d, int form, int slot);
// Every widget the simulation changed gets the design's state back; nothing is remembered after.
// True when a record changed.
bool PutBackDesignState(Designer& d);

// While it lives, the records hold the design's state (for a save), and the simulated state after.
class DesignStateShown {
public:
    explicit DesignStateShown(Designer& d);
    ~DesignStateShown();
    DesignStateShown(const DesignStateShown&) = delete;
    DesignStateShown& operator=(const DesignStateShown&) = delete;

private:
    Designer& d_;
    std::array<std::optional<WidgetSimState>, MaxWidgets> simulated_{};
};
