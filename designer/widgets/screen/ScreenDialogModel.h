#pragma once
// The screen and window dialog apart from its window: the working copy of one form, the rules its
// Add and Edit check (sizes against the LCD and the layer's frame buffer, the position, the
// background bitmap) and what Add, Edit, Cancel and Close do to the tables, the tree and the editor.
// Messages go through d.ui; nothing here touches a widget.
#include <QString>

#include <array>
#include <cstdint>
#include <string>

struct Designer;

// ValidationResult of ValidateScreenDialog.
namespace ScreenValidation {
inline constexpr std::int16_t Valid = 0;
inline constexpr std::int16_t BitmapSize = 1; // the background bitmap's size differs from the form's
inline constexpr std::int16_t Position = 2;   // the window is not wholly on the LCD
inline constexpr std::int16_t WindowSize = 3; // the window's size breaks the size rule
} // namespace ScreenValidation

namespace ScreenDialogText {
inline constexpr const char* Full = "The maximum number of Screens and Windows has been reached";
inline constexpr const char* NameTaken =
    " The screen name is already in the list. Please, select different name.";
inline constexpr const char* BitmapSize =
    " Invalid BackGround Bitmap! The BackGround bitmap size must be the same as the Screen or Window.";
inline constexpr const char* PositionOnAdd =
    " Invalid StartUp Position! The Window must be completely visible";
inline constexpr const char* PositionOnEdit = " Invalid StartUp Position! The Window must be visible";
inline constexpr const char* WindowSize =
    " The Window width and height must be: W >= 4 and H >= 4, W <= LCDResX and H <= LCDResY, W X H <= "
    "FrameBuffer, W divisible by 2, H divisible by 2";
// A name typed with a character that Windows-1252 (and so the project file) cannot hold.
inline constexpr const char* NameNotKept = "The form name holds a character that a project file cannot keep.";
} // namespace ScreenDialogText

// Entries of the background bitmap list: one, "0 - BackGround".
inline constexpr int ScreenBitmapChoices = 1;

// Everything the dialog holds while it is open.
struct ScreenDialogState {
    // Working copy of the ScreenRecord fields the dialog edits.
    std::string Name; // Windows-1252 bytes
    std::int16_t ID = 0;
    std::int16_t ObjectCode = 11;
    std::int16_t Type = 0;
    std::int16_t Style = 0;
    std::int16_t BackStyle = 0;
    std::int16_t BorderStyle = 0;
    std::int16_t uiMode = 1;
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    float BackColor = 0;
    float BorderColor = 0;
    float TransparentColor = 0;
    std::int16_t OffsetX = 0;
    std::int16_t OffsetY = 0;
    std::int16_t BackgroundBitmapValid = 0;

    // Background bitmap choice per list entry: BitmapTable slot (-1 none) and file name.
    std::array<std::int16_t, ScreenBitmapChoices> BitmapSlot{-1};
    std::array<std::string, ScreenBitmapChoices> BitmapFile{};
    std::int16_t ListIndex = 0;

    std::string NamePrefix;
    std::int16_t ValidationResult = 0;
    std::int16_t FormAdded = 0; // -1 after an Add that was not cancelled
    std::string AddedName;      // the name the last Add wrote, to know the form is still ours

    bool AddMode = false;
    bool EditMode = false;
    bool Full = false;        // add mode without a free form slot: only Close works
    bool NameRefused = false; // the name box holds a character the project file cannot keep
};

// The four size and position boxes as the user typed them; validation writes them back.
struct ScreenBoxTexts {
    QString Width;
    QString Height;
    QString Top;
    QString Left;
};

// Outcome of Add and Edit (its message has been shown).
enum class ScreenDialogOutcome {
    Done,
    NameRefused, // the name cannot be kept in a project file
    NameTaken,   // another form has the name
    Invalid,     // ValidationResult is not 0
    Full,        // no free form slot (Add)
    FormGone,    // the edited form is no longer in the project (Edit)
    NotAllowed,  // the dialog is not in a state where the button works
};

// Add mode: takes the first free form slot and proposes a form of the layer (0 screen, 1 Window1,
// 2 Window2). False when every slot is used; the message has been shown and s.Full is set.
bool InitNewScreenDialog(Designer& d, ScreenDialogState& s, int layer);
// Edit mode: the working copy of form `form` (CurrentWidget); the bitmap slot is looked up again by
// the file name.
void LoadScreenDialog(Designer& d, ScreenDialogState& s, int form);

// The name box changed: an empty text keeps the last name; a text the project file cannot hold is
// remembered as refused until the box holds a good one.
void SetScreenDialogName(ScreenDialogState& s, const QString& text);

// A box is read only when it holds a number that fits 16 bits; negatives become 0, Top and Left are
// limited to the LCD size. Then the border offsets, the bitmap and the layer's rules; the boxes get
// the values back. Returns ValidationResult (also left in s).
std::int16_t ValidateScreenDialog(const Designer& d, ScreenDialogState& s, ScreenBoxTexts& boxes);

// Add: name check, validation, then ScreenTable[ID] written, the tree node added and FormAdded -1.
ScreenDialogOutcome ScreenDialogAdd(Designer& d, ScreenDialogState& s, ScreenBoxTexts& boxes);
// Edit: the same checks against the edited form's own name, the record rewritten, the node renamed
// and the canvas redrawn.
ScreenDialogOutcome ScreenDialogEdit(Designer& d, ScreenDialogState& s, ScreenBoxTexts& boxes);
// Cancel after an Add: frees the form and its widget slots and removes its node. When the form was
// on the canvas, form 0 becomes current and selected and is drawn, and the object edit controls go
// off; returns true then.
bool ScreenDialogCancel(Designer& d, ScreenDialogState& s);
// Close: after an Add the new form becomes the current form and the selected object and is drawn,
// and the object edit controls come on; returns true then.
bool ScreenDialogClose(Designer& d, ScreenDialogState& s);

// Get Bitmap handed back `slot`: the current list entry takes it and its file name. -1 changes nothing.
void ScreenDialogTakeBitmap(const Designer& d, ScreenDialogState& s, int slot);
// The slot holding the current list entry's file, looked up again (-1 when it is not in the project).
int ScreenDialogBitmapSlot(const Designer& d, const ScreenDialogState& s);
