#pragma once
// What the model writes into the main window: the caption, the status bar panels and the labels
// of the highlighted object. The window shows these values and refreshes when the Designer
// announces a change (DesignerEvents::mainWindowChanged), so model code never touches a widget.
#include <QString>

#include <array>

struct Designer;
struct GroupSelectionState;
struct ScreenRecord;
struct WidgetRecord;

struct MainWindowState {
    QString Caption;
    // Status bar panels 1..6 (index 0..5).
    std::array<QString, 6> StatusPanels;
    QString lblScreenName;
    QString lblWidName;
    QString lblWidID;
    QString lblWidCode;
    QString lblWidX;
    QString lblWidY;
    QString lblObjWidth;
    QString lblObjHeight;
    // Empties the seven labels of the highlighted object (the form's name stays).
    void clearObjectLabels() {
        for (QString* label :
             {&lblWidName, &lblWidID, &lblWidCode, &lblWidX, &lblWidY, &lblObjWidth, &lblObjHeight})
            label->clear();
    }
    // The seven labels for a highlighted widget: name, object ID, kind code, Left, Top, Width, Height.
    void showWidgetLabels(const WidgetRecord& w);
    // The labels for a highlighted form: its name (also as the current form), its number, its code,
    // position 0, 0 and its size.
    void showFormLabels(const ScreenRecord& s, int form);
    // After the group moved: the group box's position and size; no name, ID or code.
    void showGroupBoxLabels(const GroupSelectionState& g);
    // Pointer position on the canvas in LCD pixels (frame "Current X,Y").
    QString lblMouseX;
    QString lblMouseY;
    bool DeleteAllEnabled = true; // Edit > Delete All
    // cmdMoveUp, cmdMoveDown, cmdMoveLeft, cmdMoveRight (the diagonal move buttons are not among them)
    bool StraightMoveButtonsEnabled = true;
    // Enabled states of the other controls that commands switch on and off.
    bool MoveButtonsEnabled = true;      // the four diagonal move buttons
    bool DeleteEnabled = true;           // Edit > Delete
    bool CopyEnabled = true;             // Edit > Copy
    bool PasteEnabled = true;            // Edit > Paste
    bool ObjectPropertiesEnabled = true; // Edit > Object Properties...
    bool DuplicateEnabled = true;        // Edit > Duplicate Object
    bool EditButtonsEnabled = true;      // edit toolbar buttons 1 and 2
    bool AddFormEnabled = true;          // Project > Add Screen, Add Window1, Add Window2
    bool AlignmentToolbarEnabled = true; // the whole alignment toolbar (off in Touch Zones mode)
    bool ViewHideEnabled = true;         // View and Hide (also off while the link is busy)
    // Usage gauges (maximum 64 each) and their labels.
    int PBWidUsage = 0;
    int PBScrUsage = 0;
    QString lblWidUsage;
    QString lblScrUsage;
    // FrameImage.bmp of the program folder, shown around the canvas; empty when there is none.
    QString FrameImagePath;
};

// The controls that act on a selected object come on: the eight move buttons, Delete, Copy, Object
// Properties..., Duplicate Object and edit toolbar buttons 1 and 2; "Paste" follows ClipboardFull.
// Here, beside the state they set, so that every area that selects or drops an object can call them.
void EnableObjectEditControls(Designer& d);
// The same controls go off ("Paste" again follows ClipboardFull); Add Screen, Add Window1 and Add
// Window2 come on.
void DisableObjectEditControls(Designer& d);
