#pragma once
// The main window's three toolbars apart from their buttons: the object toolbar `Toolbar2` (adds a
// widget of each kind), the alignment toolbar `ToolbarAligment` (aligns, centres and snaps the
// highlighted widget or the group, switches the canvas's mouse edit modes, turns group selection on
// and off) and the edit toolbar `ToolbarEdit`. Each click writes the editor state and d.Main and
// announces d.events.mainWindowChanged(); the window builds the buttons and shows the states.
#include "core/Kinds.h"

#include <array>

struct Designer;
class QWidget;

// ---- object toolbar ---------------------------------------------------------------------------------

// A button for each widget kind.
inline constexpr int ObjectToolbarButtons = Kind::WidgetCount;
// Kind code of the widget that button 1..ObjectToolbarButtons adds (its descriptor's toolbar place; the
// picture and the tool tip are the descriptor's too); 0 for any other index.
int ObjectToolbarKind(const Designer& d, int button);
// Whether a button can add its kind now: the kind has a property dialog, and the toolbar is on
// (no mouse edit mode, no group selection, no widget waiting to be dropped).
bool ObjectToolbarButtonEnabled(const Designer& d, int button);
// Opens the kind's property dialog in add mode; false, and nothing changes, when the button cannot add now.
bool ObjectToolbarClick(Designer& d, int button, QWidget* parent);

// ---- alignment toolbar ---------------------------------------------------------------------------------

inline constexpr int AlignmentToolbarButtons = 12;
namespace AlignmentButton {
inline constexpr int AlignLeft = 1;
inline constexpr int AlignRight = 2;
inline constexpr int AlignTop = 3;
inline constexpr int AlignBottom = 4;
inline constexpr int AlignCenter = 5;
inline constexpr int SnapToGrid = 6;
inline constexpr int Move = 7;
inline constexpr int AdjustWidth = 8;
inline constexpr int AdjustHeight = 9;
inline constexpr int AdjustBoth = 10;
inline constexpr int Select = 11;
inline constexpr int Deselect = 12;
} // namespace AlignmentButton
inline constexpr std::array<const char*, AlignmentToolbarButtons> AlignmentToolbarTips = {
    "Align Left", "Align Right",  "Align Top",     "Align Bottom", "Align Center", "SnapToGrid",
    "Move",       "Adjust Width", "Adjust Height", "Adjust Both",  "Select",       "Deselect"};
// Whether button 1..12 is on (beside the whole toolbar being off in Touch Zones mode): 6..10 not
// while group selection is on, 11 not in a mouse edit mode or while group selection is on, 12 not in a
// mouse edit mode.
bool AlignmentButtonEnabled(const Designer& d, int button);
// Buttons 7..10 (the mouse edit modes) and 11 (group selection) show their state as a pressed button.
bool AlignmentButtonShowsMode(int button);
// Whether such a button shows pressed now: 7..10 while their MouseEditMode is on, 11 while group
// selection is on. False for the other buttons.
bool AlignmentButtonPressed(const Designer& d, int button);
// One click on button 1..12. Buttons 1..5 act on the highlighted widget (not the form) while no group
// is on, and on the group when it was taken on the current form; 6 snaps the highlighted widget; 7..10
// set MouseEditMode Move..AdjustBoth while a widget is highlighted; 11 turns group selection on and 12 off.
// False when the button did nothing.
bool AlignmentToolbarClick(Designer& d, int button);

// ---- edit toolbar -----------------------------------------------------------------------------------

inline constexpr int EditToolbarButtons = 2;
inline constexpr std::array<const char*, EditToolbarButtons> EditToolbarTips = {"Edit Object Properties",
                                                                                "UnHighlight All Objects"};
// 1: the property dialog of the highlighted object in edit mode; 2: nothing highlighted any more.
bool EditToolbarClick(Designer& d, int button, QWidget* parent);
