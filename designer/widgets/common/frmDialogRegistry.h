#pragma once
// The window side of the kind registry: which property dialog each kind (and the form, 11) opens.
class KindRegistry;

// Registers every kind's dialog; the main window calls it once.
void RegisterWidgetDialogs(KindRegistry& registry);
