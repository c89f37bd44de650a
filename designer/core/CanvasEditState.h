#pragma once
// Working state of the canvas's mouse editing (d.CanvasEdit). The editor flags it shares with the
// rest of the designer (d.Editor.PlacingWidget, d.Editor.MouseEditMode, GroupSelection ...) live in
// the Designer.
#include <cstdint>

struct CanvasEditState {
    // Last pointer position in LCD pixels, whole numbers, inside the current form.
    float CanvasMouseX = 0;
    float CanvasMouseY = 0;
    // Size that the current Adjust drag will write on release; valid only once a move of this drag
    // gave a size of at least 1 (a press resets it).
    std::int16_t PendingWidth = 0;
    std::int16_t PendingHeight = 0;
    bool PendingValid = false;
    // Where the rubber band was pressed: the band spans from here to the pointer in any direction.
    std::int16_t BandAnchorX = 0;
    std::int16_t BandAnchorY = 0;
    // UnHighlight All gave the object toolbar, the tree and Select back while a group stays on; the
    // next Select takes them away again.
    bool GroupControlsReleased = false;
};
