#pragma once
// The form object (kind 11): its device property and command tables (its background is drawn in
// core/DrawScreen).
struct KindDescriptor;
struct DeviceContract;
class Surface;
struct Designer;

// ObjectPropertyTable := the form's 16 device properties ("code,name,type,access"), the rest empty.
void BuildScreenPropertyTable(Designer& d);
// ObjectCommandTable := the form's 18 GUI commands ("code,name,bytes sent,bytes received"), the rest
// empty.
void BuildScreenCommandTable(Designer& d);

// The descriptor of kind 11, the form: its device contract (the form has no toolbar button, no
// picture of its own and no draw procedure of a widget).
extern const DeviceContract ScreenContract;
KindDescriptor ScreenKind();
