#pragma once
// The registration list of the object kinds (KindList.cpp): one line per kind, each registering the
// descriptor of its own folder.
class KindRegistry;

// Registers every kind the program has (called once by the Designer).
void RegisterWidgetKinds(KindRegistry& registry);
