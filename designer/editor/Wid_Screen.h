#pragma once
// The form object (kind 11): its background drawing and its device property and command tables.
struct KindDescriptor;
struct DeviceContract;
class Surface;
struct Designer;

// The first layer of a full drawing of form `form` on `canvas`: in draw mode 0 the form's solid
// colour or background bitmap (windows: the plain canvas with the form's box at the top-left), in
// mode 1 the plain canvas; then the border (mode 0 only). Also refreshes the form-usage gauge and
// the canvas limits. A free form slot draws nothing.
void DrawScreenBackground(Designer& d, Surface& canvas, int form, int mode);

// ObjectPropertyTable := the form's 16 device properties ("code,name,type,access"), the rest empty.
void BuildScreenPropertyTable(Designer& d);
// ObjectCommandTable := the form's 18 GUI commands ("code,name,bytes sent,bytes received"), the rest
// empty.
void BuildScreenCommandTable(Designer& d);

// The descriptor of kind 11, the form: its device contract (the form has no toolbar button, no
// picture of its own and no draw procedure of a widget).
extern const DeviceContract ScreenContract;
KindDescriptor ScreenKind();
