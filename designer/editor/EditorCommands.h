#pragma once
// The main window's commands on the project: the object edit controls, the draw options and the
// move buttons, the project tree click, the Edit and Project menu commands, and the small pieces of
// the File and Help menus that need no window. Each writes the tables, the editor state and d.Main
// (labels, enabled states) and announces d.events.mainWindowChanged(); the window only shows d.Main
// and wires its controls here. The canvas pointer follows MouseEditMode and the placing state, which
// the commands reset where the pointer becomes the arrow.
//
// Every command that changes a record of the project announces it (formChanged, widgetChanged, ...
// of d.events), which marks the project changed.
#include "core/MainWindowState.h" // EnableObjectEditControls, DisableObjectEditControls

#include <QString>

#include <functional>
#include <optional>
#include <string>

struct Designer;
class QWidget;

// ---- object edit controls --------------------------------------------------------------------------

// The eight move buttons on (a group was taken on the canvas: they move it).
void EnableMoveButtons(Designer& d);

// After the project was replaced (Open, Close Project): the object edit controls off, "Paste" and
// "Delete All" off with the forgotten clipboard and selection.
void ResetEditorControls(Designer& d);

// ---- draw options -----------------------------------------------------------------------------------

inline constexpr int GridEntryCount = 8;     // "2 Pixels" .. "16 Pixels"
inline constexpr int MoveStepEntryCount = 6; // "1 Pixel" .. "32 Pixels", "Grid"
inline constexpr int MoveStepGridEntry = 5;  // "Grid"

// Grid step of grid list entry 0..7 (2 x (index + 1)); 0 for any other index.
int GridStepOfEntry(int index);
// Move step of "Pixels To Move" entry 0..5: 1, 4, 8, 16, 32 or the GridStep of this moment; 0 for
// any other index.
int MoveStepOfEntry(const Designer& d, int index);

// "Show Grid": ShowGrid on or off, and the canvas redrawn.
void SetShowGrid(Designer& d, bool shown);
// Grid list entry chosen: GridListIndex and GridStep; the canvas is redrawn only while the grid is
// shown. An index outside the list changes nothing.
void SelectGridEntry(Designer& d, int index);
// Mode list entry chosen (0 Objects, 1 Touch Zones): DrawMode, the canvas redrawn; Touch Zones turns
// the straight move buttons and the alignment toolbar off; Objects turns the alignment toolbar on and,
// unless the selection is a form, the straight move buttons. An index outside the list changes nothing.
void SelectDrawMode(Designer& d, int index);
// "Load And Draw Form" ticked or cleared: LoadAndDrawForm on or off; View and Hide follow it.
void SetLoadAndDrawForm(Designer& d, bool ticked);
// View (true) or Hide (false): shows or hides form CurrentScreen on the module. The exchange reports
// its own errors.
void ViewCurrentForm(Designer& d, bool show);

// ---- move buttons ---------------------------------------------------------------------------------

enum class MoveButton { Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

// One click on a move button, by `step` LCD pixels: the highlighted widget (each nudge of a diagonal
// decides for itself), or the whole group made on the current form (all or nothing: when the group
// box would leave the form nothing moves). Redraws and shows the new X and Y. True when the click
// acted on a widget or a group (even if a single widget could not move).
bool MoveSelection(Designer& d, MoveButton button, int step);

// ---- project tree -----------------------------------------------------------------------------------

// A click on the node with this key and tag ("Pro", "Scr", "Wid"). A form becomes the current form
// and the selection; a widget of the form on the canvas becomes the selection; View and Hide go off
// after a widget click. Ignored while a widget waits to be dropped or a Shape is dragged out. Returns
// the form the window loads and draws on the module (a form clicked with "Load And Draw Form"
// ticked), or -1.
int TreeNodeClick(Designer& d, const std::string& key, const std::string& tag);

// ---- Edit menu -----------------------------------------------------------------------------------

// Each does nothing, and returns false, when its guard fails (see the menu's rules).
bool CopyObject(Designer& d);
bool PasteObject(Designer& d);
bool DuplicateObject(Designer& d);
// Delete of the selected widget or form, after asking. Form 0 is refused with a message. True when
// something was deleted.
bool DeleteObject(Designer& d);
bool HighlightAll(Designer& d);
void UnHighlightAll(Designer& d);
// "Delete All": every widget of the current form, after asking. True when the user said Yes.
bool DeleteAllWidgets(Designer& d);
// "Object Properties...": the property dialog of the selected widget or form, in edit mode, through
// the kind registry (nothing when the kind has no dialog yet).
bool OpenObjectProperties(Designer& d, QWidget* parent);

// ---- Project menu -----------------------------------------------------------------------------------

// Add Screen (layer 0), Add Window1 (1), Add Window2 (2): the form dialog in add mode.
void OpenAddFormDialog(Designer& d, int layer, QWidget* parent);

// ---- File and Help menus ------------------------------------------------------------------------------

inline constexpr char SaveBeforeClosingQuestion[] = "Do you wish to save the project before closing?";
// Open Project's question, naming the project it would save.
inline QString SaveBeforeOpenQuestion(const QString& projectName) {
    return QStringLiteral("Do you wish to save the project [") + projectName + QStringLiteral("]?");
}
inline constexpr char RunTimeErrorText[] = " Run Time Error has occured!";

inline constexpr char ProjectFileFilter[] = "Project Files(*.pjt)|*.pjt";
inline constexpr char ProjectFileExtension[] = "pjt";

// A path chosen in a project save box: ".pjt" is added when the file name has no extension (no "."
// in it, the rule the save box applies itself), so that Open lists the file; a name typed with any
// extension is kept as typed.
QString ProjectSavePath(const QString& chosen);
// The save dialog of every command that saves the project under a new name (Save, Save As, and the
// save questions of Open, Close Project and closing the main window), proposing ProjectName; the
// chosen path as ProjectSavePath makes it, nothing on Cancel or an empty answer.
std::optional<QString> AskProjectSavePath(Designer& d);
// The open dialog of Open Project; nothing on Cancel or an empty answer.
std::optional<QString> AskProjectOpenPath(Designer& d);

// Writes the canvas's stored picture (the last full drawing, canvas pixels) to `path` as a 24-bit
// BMP, replacing the file whole. False when it cannot be written (the old file stays).
bool ExportCanvasBitmap(const Designer& d, const QString& path);
// "Export Screen As Bitmap": the save dialog (proposing the current form's name), then the file. A
// file that cannot be written is reported. True when a file was written.
bool ExportScreenBitmap(Designer& d);

// The help file: the program folder + "/PextaHelpRev1.chm".
QString HelpFilePath(const Designer& d);
// "Pexta Help": opens the help file with `open`, or says that it is missing ("<path> not found").
void ShowHelp(Designer& d, const std::function<bool(const QString&)>& open);
