#pragma once
// Start-up and the program-wide defaults: colour sets, frame-buffer sizes, flash constants, the
// main window's caption and status panels, and making an opened project's settings the working ones.
#include <cstdint>

struct Designer;

void InitDefaults(Designer& d);
void LoadSystemObjectColors(Designer& d);
void ResetCanvasColors(Designer& d);
void ComputeFrameBufferSizes(Designer& d, int controller, int resolutionType);
void SetFlashConstants(Designer& d, int flashIndex);
void UpdateMainCaption(Designer& d);
void UpdateStatusPanels(Designer& d);
void ApplyLoadedProject(Designer& d);
