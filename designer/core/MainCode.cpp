#include "core/MainCode.h"

#include "core/Designer.h"

// Filled in with start-up.
void InitDefaults(Designer&) {}
void LoadSystemObjectColors(Designer&) {}
void ResetCanvasColors(Designer&) {}
void ComputeFrameBufferSizes(Designer&, int, int) {}
void SetFlashConstants(Designer&, int) {}
void UpdateMainCaption(Designer&) {}
void UpdateStatusPanels(Designer&) {}
void ApplyLoadedProject(Designer&) {}
