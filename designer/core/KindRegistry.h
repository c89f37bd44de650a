#pragma once
// One descriptor per object kind (the widget kinds of Kind::Widgets and the form, 11): everything the editor,
// the tree, the toolbars, the device tables and the dialogs ask of a kind. Each kind defines its descriptor
// in its own folder and is registered by one line in widgets/common/KindList.cpp (which the Designer calls);
// its dialog opener by one line in widgets/common/frmDialogRegistry.cpp (window side). Code outside widgets/
// reads the descriptor instead of switching on the kind code.
#include "core/Kinds.h"

#include <array>
#include <string_view>

struct Designer;
struct WidgetRecord;
struct DeviceContract;
class Surface;
class QWidget;

// Draws one widget (form, slot) of the expected kind in draw mode 0 (objects) or 1 (touch zones).
using DrawProc = void (*)(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);
// Whether the canvas's Adjust Width / Height / Both modes change the size of this widget (a kind may
// allow it for some styles only); the others only show their outline.
using ResizeRule = bool (*)(const WidgetRecord& w);
// The kind's own fields of a new widget, after the common ones (name, kind, position) are set.
using DefaultsProc = void (*)(WidgetRecord& w);
// The end of a drag that placed a new widget of a kind drawn out with the mouse: the press point is in
// Left and Top, the pointer's signed distance from it in Width and Height; this makes them the
// widget's position and size.
using DragOutEnd = void (*)(WidgetRecord& w);
// Whether the widget is a circle kept as its centre (Left, Top) and radius (Width): the canvas hits it
// by the square around it, and moves and resizes it by its centre and radius.
using CircleRule = bool (*)(const WidgetRecord& w);
// Whether Left and Top are the widget's pivot rather than its top-left corner: while it waits to be
// dropped, a small square around the pointer shows it.
using PivotRule = bool (*)(const WidgetRecord& w);

// Whether a property dialog adds a new object or edits the highlighted one.
enum class DialogMode { Add, Edit };
// Shows the kind's property dialog in the given mode (modeless; raises it when open).
using OpenDialogProc = void (*)(Designer& d, QWidget* parent, DialogMode mode);

// Byte offsets of a kind's touch and function block in its slot of the device image
// (FunctionByte0..7 follow FunctionCode). A kind whose touch zone the host may switch has TouchZone
// read and written, and TouchZoneOffset and NotifyHostEvent read only.
struct TouchBlockCodes {
    int TouchZone = 0;
    int TouchZoneOffset = 0;
    int SoundEvent = 0;
    int NotifyHostEvent = 0;
    int BeepDuration = 0;
    int FunctionCode = 0;
    bool ZoneWritable = false;
};

// Draws the touched widget again in the picture box that the touch came from; the simulation hands
// one to a kind's touch reactions.
class WidgetRedraw {
public:
    virtual void operator()() const = 0;

protected:
    ~WidgetRedraw() = default;
};

// How widgets of a kind answer touches in the simulation. A kind without `reacts` never takes a touch.
struct SimulationTouch {
    // Whether the widget's settings make it take a touch that lands in its touch zone.
    bool (*reacts)(const WidgetRecord& w) = nullptr;
    // The press that took the touch: changes the simulated state and draws what changed. `windowBox`:
    // the press came from a window layer's box. Returns whether the release must answer.
    bool (*press)(WidgetRecord& w, bool windowBox, const WidgetRedraw& redraw) = nullptr;
    // A move of the held pointer to LCD pixel (x, y).
    void (*drag)(WidgetRecord& w, int x, int y, const WidgetRedraw& redraw) = nullptr;
    // The release of a press that asked for it.
    void (*release)(WidgetRecord& w, const WidgetRedraw& redraw) = nullptr;
};

struct KindDescriptor {
    int code = 0;                         // one of Kind::Widgets, or Kind::Form
    std::string_view kindName;            // KindName field of the widget record
    std::string_view namePrefix;          // a new widget's name: prefix + slot number
    int toolbarButton = 0;                // object toolbar button 1..WidgetCount; gives the tree's picture
    const char* toolbarPicture = nullptr; // Qt resource path of the toolbar button's picture
    const char* toolbarTip = nullptr;     // tool tip of the toolbar button
    TouchBlockCodes touch;
    ResizeRule resizable = nullptr; // null: never resized on the canvas
    DragOutEnd dragOut = nullptr;   // null: a new widget is dropped with a click, not drawn out
    CircleRule circle = nullptr;    // null: never a circle
    PivotRule pivot = nullptr;      // null: Left and Top are always the top-left corner
    DrawProc draw = nullptr;        // null: draws nothing
    DefaultsProc setDefaults = nullptr;
    const DeviceContract* contract = nullptr; // null: no device tables
    OpenDialogProc openDialog = nullptr;      // set by the window side; null: its button stays off
    SimulationTouch simulation;               // empty: the kind never reacts in the simulation
};

class KindRegistry {
public:
    // Whether `kind` has an entry: a widget kind or the form.
    static constexpr bool holds(int kind) { return Kind::isWidget(kind) || kind == Kind::Form; }
    void set(int kind, const KindDescriptor& entry) {
        if (holds(kind)) entries_[kind] = entry;
    }
    // Registers the descriptor under its own code, keeping a dialog opener already registered.
    void add(const KindDescriptor& entry) {
        KindDescriptor e = entry;
        if (!e.openDialog) e.openDialog = (*this)[entry.code].openDialog;
        set(entry.code, e);
    }
    // The entry of a kind; an empty one (code 0) for any other code.
    const KindDescriptor& operator[](int kind) const { return holds(kind) ? entries_[kind] : entries_[0]; }
    // The widget kind of object toolbar button 1..Kind::WidgetCount, 0 for none.
    int kindOfToolbarButton(int button) const {
        if (button < 1) return 0;
        for (const int k : Kind::Widgets)
            if (entries_[k].toolbarButton == button) return k;
        return 0;
    }

private:
    // Indexed by code; entry 0 stays empty.
    std::array<KindDescriptor, Kind::CodeCount> entries_{};
};
