#pragma once
// Copy, paste and delete of forms and widgets, the usage gauges, and the decimal digits of a number.
#include <cstdint>
#include <string>

struct Designer;

// Copies the object recorded as the copy source (CopySourceKind 11: the form CopySourceWidget with
// all its widgets into the first free form slot; otherwise the widget CopySourceWidget of
// CopySourceScreen into the first free slot of CurrentScreen, at Left = Top = 0, highlighted alone).
// The source is read now, not at the Copy. Does nothing unless CopyAllowed is on and the source slot
// is used. Shows "The maximum number of screen has been reached" or "... widget ..." when no slot is
// free. The new object becomes the current selection; its tree nodes, the labels, the gauges and the
// canvas follow.
void PasteScreenOrWidget(Designer& d);

// The Edit menu's Copy, Paste and Duplicate Object with their flags. Each does nothing (and returns
// false) when its guard fails: Copy and Duplicate need CopyAllowed, Paste needs ClipboardFull,
// and none works while a group selection is on. One Copy allows one Paste.
bool CopySelectedObject(Designer& d);
bool PasteCopiedObject(Designer& d);
bool DuplicateSelectedObject(Designer& d);

// Frees every widget slot of the form and removes the widgets' tree nodes ("Delete All").
void DeleteScreenWidgets(Designer& d, int form);

// The two usage gauges: widgets of CurrentScreen (the argument is not used) and forms in use. Also
// stores the count in the form's WidgetCount.
void UpdateUsageBars(Designer& d, int form);

// DecimalDigits := the eight lowest decimal digits of |value|, units first.
void SplitDecimalDigits(Designer& d, std::int64_t value);

// A name for a pasted object: `name` itself when it is free, otherwise name + "_1", "_2", ... the
// first that is free (widgets: on the form; forms: in the project).
std::string UniqueWidgetName(const Designer& d, int form, const std::string& name);
std::string UniqueScreenName(const Designer& d, const std::string& name);
