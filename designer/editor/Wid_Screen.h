#pragma once
// The form object: its background drawing (and the device tables of the screen object).
class Surface;
struct Designer;

// The first layer of a full drawing of form `form` on `canvas`: in draw mode 0 the form's solid
// colour or background bitmap (windows: the plain canvas with the form's box at the top-left), in
// mode 1 the plain canvas; then the border (mode 0 only). Also refreshes the form-usage gauge and
// the canvas limits. A free form slot draws nothing.
void DrawScreenBackground(Designer& d, Surface& canvas, int form, int mode);
