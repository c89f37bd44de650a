#include "core/DrawScreen.h"

#include "core/Designer.h"

// Filled in with the drawing dispatch.
void DrawScreen(Designer&, Surface&, int, int) {}
void SetupEditorFrame(Designer&) {}
void DrawBevelFrame(Designer&, Surface&, int, int, int, int, int) {}
