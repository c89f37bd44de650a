#pragma once
// Drawing a form and its widgets on the canvas, and the canvas frame.
#include <cstdint>

struct Designer;
class Surface;

void DrawScreen(Designer& d, Surface& canvas, int form, int mode);
void SetupEditorFrame(Designer& d);
void DrawBevelFrame(Designer& d, Surface& box, int x, int y, int width, int height, int zoom);
