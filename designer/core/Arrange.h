#pragma once
// Moving widgets without the mouse: nudging by a step, aligning to an edge of the form, centring,
// snapping to the grid, and the same alignments for a group. Nothing here redraws or updates a
// label; the caller does.
//
// The single-widget operations act on slot `widget` of `form` only when it is used and highlighted
// (Selected = -1). Positions are the stored fields as they are: a circle Shape keeps its centre in
// Left and Top, so it is placed by its centre.
struct Designer;

// Right and down stop before the widget's far edge would reach the width (height) of CurrentScreen;
// left and up never go below 0 (a step that would is not taken at all).
void NudgeSelectedRight(Designer& d, int form, int widget, int step);
void NudgeSelectedLeft(Designer& d, int form, int widget, int step);
void NudgeSelectedUp(Designer& d, int form, int widget, int step);
void NudgeSelectedDown(Designer& d, int form, int widget, int step);

// The step is not used; it is there so that every operation has the shape of the nudges.
void AlignSelectedLeft(Designer& d, int form, int widget, int step = 0);
void AlignSelectedTop(Designer& d, int form, int widget, int step = 0);
// Leaves one pixel between the widget and the form's right (bottom) edge.
void AlignSelectedRight(Designer& d, int form, int widget, int step = 0);
void AlignSelectedBottom(Designer& d, int form, int widget, int step = 0);
void CenterSelected(Designer& d, int form, int widget, int step = 0);
// Left and Top down to a multiple of GridStep (towards 0 for negative positions).
void SnapSelectedToGrid(Designer& d, int form, int widget, int step = 0);

// Group alignments: only while a group selection is on and was made on CurrentScreen. Every member
// that passes its test moves; then the group box moves.
void GroupAlignLeft(Designer& d);
void GroupAlignRight(Designer& d);
void GroupAlignTop(Designer& d);
void GroupAlignBottom(Designer& d);
void GroupAlignCenter(Designer& d);
