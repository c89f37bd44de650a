#pragma once
// The window side of the kind registry: the property dialog each kind (and the form, 11) opens. One
// line per kind in RegisterWidgetDialogs.
#include "core/KindRegistry.h"

// Registers every kind's dialog opener; the main window calls it once.
void RegisterWidgetDialogs(KindRegistry& registry);
