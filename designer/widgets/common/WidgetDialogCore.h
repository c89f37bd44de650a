#pragma once
// The life cycle that every widget property dialog shares, without its window: the working copy,
// the form and slot it works on, New, Load, Add, Edit, Cancel and the hand-off of a new widget to the
// canvas, and the reading of typed numbers. The window shows the statuses as messages.
//
// A dialog remembers the form and slot it started on. Add writes on that form: into that slot while
// it is still free, else into the form's first free slot. Edit and Cancel act only while the slot
// still holds the widget the dialog loaded or added (same name and kind). A new widget is handed to
// the canvas only while its form is the current form.
#include "core/AllWidgets.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct Designer;

enum class WidgetDialogStatus {
    Ok,
    MaxWidgets,    // no free slot on the form
    DuplicateName, // another widget of the form has the name
    FormGone,      // the form the dialog works on was deleted
    WidgetGone,    // the slot no longer holds the dialog's widget
    NotThisKind,   // opened for editing, but the current widget is not of the dialog's kind
};

// The message of a status (empty for Ok). kindName is the kind text ("TextBox").
QString WidgetDialogMessage(WidgetDialogStatus status, std::string_view kindName = {});

inline const QString MaxWidgetsMessage = QStringLiteral("The maximum number of Widgets has been reached");
inline const QString DuplicateNameMessage =
    QStringLiteral(" The Object name is already in the list. Please, select different name.");

// Adding: after New (Add enabled); Added: after Add (Cancel enabled); Editing: after Load (Edit
// enabled); Full: no free slot; Idle: opened in neither mode, or for a widget it cannot edit.
enum class WidgetDialogPhase { Idle, Adding, Added, Editing, Full };

// What closing the dialog did with the widget it added.
enum class WidgetHandOff {
    None,           // nothing was added (or it was cancelled)
    Placing,        // PlacingWidget, PlacingWidgetIndex and PlacingWidgetKind are set
    FormNotCurrent, // the widget stays unplaced: its form is no longer the current form
    WidgetGone,     // the slot no longer holds the widget
};

// Writes the kind's own fields from the working copy into the record; `adding` tells Add from Edit.
using WidgetKindWriter = std::function<void(const WidgetRecord& work, WidgetRecord& target, bool adding)>;

class WidgetDialogCore {
public:
    // The working copy starts as the kind's dialog left it when it was last used.
    WidgetDialogCore(Designer& d, int kind);
    // Keeps the working copy for the next opening.
    ~WidgetDialogCore();
    WidgetDialogCore(const WidgetDialogCore&) = delete;
    WidgetDialogCore& operator=(const WidgetDialogCore&) = delete;

    Designer& designer() const { return d_; }
    int kind() const { return kind_; }
    std::string namePrefix() const;
    WidgetRecord& work() { return work_; }
    const WidgetRecord& work() const { return work_; }
    int form() const { return form_; }
    int slot() const { return slot_; }
    bool added() const { return added_; }
    WidgetDialogPhase phase() const { return phase_; }
    // The object ID shown in lblWidID: computed from the slot and the form's layer for a new widget,
    // the record's ObjectID for one loaded for editing.
    int objectId() const { return objectId_; }

    // New: the first free slot of CurrentScreen, the default name (prefix + slot) and the common
    // defaults (position 0, 0, touch and events off, function 0, bytes 0, buzzer 100 ms). MaxWidgets
    // when the form is full.
    WidgetDialogStatus startNew();
    // Load: the widget (CurrentScreen, CurrentWidget) into the working copy. NotThisKind when the slot
    // is free or holds another kind.
    WidgetDialogStatus startLoad();

    // txtWidName: a non-empty text becomes the name; an empty box keeps the last non-empty name.
    void setName(std::string name);

    // Add, before the kind's validation: the form still exists, a free slot (the remembered one, or
    // the form's first free one), a name no other widget of the form has.
    WidgetDialogStatus checkAdd();
    // Add, after it: writes the record (Left = Top = 0, not selected, not placed) and its tree node.
    void commitAdd(const WidgetKindWriter& writeKind);
    // Edit, before the kind's validation: the slot still holds the widget, and a changed name is free.
    WidgetDialogStatus checkEdit();
    // Edit, after it: rewrites the record but for its position and flags, renames its tree node and
    // redraws the canvas; the change is announced only when the record's saved bytes differ. The object ID is
    // given again from the slot and the form's layer in the kinds whose Edit writes what Add writes
    // (EditWritesObjectId), and kept in the others.
    void commitEdit(const WidgetKindWriter& writeKind);
    // Cancel after an Add: frees the slot and removes the tree node; WidgetGone when the slot no longer
    // holds the widget (nothing changes then).
    WidgetDialogStatus cancel();
    // Close or unload: hands a widget added and not cancelled to the canvas for placing; once.
    WidgetHandOff handOff();

private:
    bool formExists() const;
    bool holdsOwnWidget() const;
    void writeCommon(WidgetRecord& r) const;

    Designer& d_;
    int kind_;
    WidgetRecord work_;
    int form_ = -1;
    int slot_ = -1;
    int objectId_ = 0;
    bool added_ = false;
    std::string ownName_; // name of the widget in the slot as the dialog loaded or wrote it
    WidgetDialogPhase phase_ = WidgetDialogPhase::Idle;
};

// The slots of BitmapName entries 0..count - 1 looked up again by their names (-1 for a name the
// project no longer holds): a dialog's remembered slot is stale once Project Bitmaps removes a bitmap.
void RefreshBitmapSlots(const Designer& d, WidgetRecord& w, int count);

// Whether a kind's Edit gives the widget its object ID again (slot, + 64 on a Window1 form, + 128 on a
// Window2 form), as Add does: the Button, BarGraph, NumberBox, PictureBox, Image and Chart. The TextBox,
// Slider, Shape and Needle, and any other kind, keep the object ID the record holds. The two differ only
// for a widget that its project file gave another ID (Add and Paste give the slot's): Edit of a kind
// listed here puts the slot's ID in its place, so the C header and the module change to it; any other
// kind keeps the ID the host program already knows the widget by.
bool EditWritesObjectId(int kind);

// A typed number as a 16-bit whole number: nothing for an empty or non-numeric text; otherwise
// rounded (halves to even) and held within -32768..32767.
std::optional<std::int16_t> ReadTypedInt16(QStringView text);
// txtBeepDuration: rounded and held within 0..255; nothing for an empty or non-numeric text.
std::optional<std::int16_t> ReadBeepDuration(QStringView text);
// txtFunctionValue: a number from 0 up to, not including, 256, rounded and at most 255; nothing for
// any other text.
std::optional<std::int16_t> ReadFunctionByteValue(QStringView text);
