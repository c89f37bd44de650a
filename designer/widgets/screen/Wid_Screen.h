#pragma once
// The form object (kind 11): its device contract (its background is drawn in core/DrawScreen).
struct KindDescriptor;
struct DeviceContract;

// The descriptor of kind 11, the form: its device contract, 16 device properties and 18 GUI commands
// (the form has no toolbar button, no picture of its own and no draw procedure of a widget).
extern const DeviceContract ScreenContract;
KindDescriptor ScreenKind();
