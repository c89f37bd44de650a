#pragma once
// What the editor is doing now (d.Editor): flags that no file stores and the module never sees.
#include "core/SimulatedState.h"

#include <cstdint>

// The canvas's mouse edit mode, set by the alignment toolbar's Move and Adjust buttons.
enum class EditMode : std::int16_t { None = 0, Move = 1, AdjustWidth = 2, AdjustHeight = 3, AdjustBoth = 4 };

struct EditorState {
    bool ProjectOpen = false;      // a project was opened, not yet closed
    bool SelectionActive = false;  // a form or widget is highlighted
    bool PlacingWidget = false;    // a widget added by its dialog waits to be dropped on the canvas
    bool ShapeDragActive = false;  // a Shape is drawn by dragging
    bool DrawSelectedOnly = false; // the next drawing redraws only the highlighted widget
    EditMode MouseEditMode = EditMode::None;
    bool LoadAndDrawForm = false;   // Options > Load and Draw Form is ticked
    bool ClipboardFull = false;     // a widget was copied and can be pasted
    bool CopyAllowed = false;       // the highlighted widget can be copied
    bool SimulationRunning = false; // the Simulation Screen is open
    bool ShowGrid = false;          // the canvas shows the grid
    SimulatedWidgets Simulated;     // the design's state of the widgets the simulation changed
};
