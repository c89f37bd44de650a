#pragma once
// The main window's menus and toolbar buttons as declarations. A menu row names the item's action
// (its objectName), caption, shortcut, the command it runs and the rule that says when it is on; a
// toolbar row says how its numbered buttons look, what a click does and when each button is on. The
// main window builds its menu bar and toolbars from these rows in their order and evaluates every
// rule in one place whenever the Designer announces a change. The rows themselves are the
// program's (app/MainWindowRows.h), which names the windows of every area; the main window is given
// them and knows none of those windows. A new tool window is one menu row (app/frmWidgetEditorMenus.cpp)
// plus the window's own files.
#include <span>

class QIcon;
class frmWidgetEditor;
struct Designer;

// What a menu item runs. The window is the parent of what the item opens and keeps the commands
// that work on the window itself (open, save and close the project).
using MenuCommand = void (*)(frmWidgetEditor& window);
// Whether an item is on for the Designer's state now.
using EnabledRule = bool (*)(const Designer& d);

enum class MenuRowKind {
    Menu,      // starts a menu of the menu bar; the rows up to the next Menu are its entries
    Item,      // an entry that runs a command
    Separator, // a line between entries
};

struct MenuRow {
    MenuRowKind kind = MenuRowKind::Separator;
    const char* name = nullptr;     // objectName of the menu (and its title action) or of the item
    const char* caption = nullptr;  // the text shown
    const char* shortcut = nullptr; // key sequence in QKeySequence's portable text; null for none
    MenuCommand run = nullptr;      // items only
    EnabledRule enabled = nullptr;  // items only; null: always on
};

// A toolbar's buttons are numbered from 1; button i is named "<toolbar>_<i>".
struct ToolbarRow {
    const char* name = nullptr; // objectName of the toolbar the window lays out
    int buttons = 0;
    const char* (*tip)(const Designer& d, int button) = nullptr; // tool tip and text
    QIcon (*picture)(const Designer& d, int button) = nullptr;
    void (*click)(frmWidgetEditor& window, int button) = nullptr;
    bool (*enabled)(const Designer& d, int button) = nullptr;
    // The whole toolbar on or off; null: always on.
    EnabledRule barEnabled = nullptr;
    // Buttons that show a mode as pressed, and whether they show pressed now; null: none do.
    bool (*checkable)(int button) = nullptr;
    bool (*pressed)(const Designer& d, int button) = nullptr;
};

// What the main window is built from: its menu bar and its toolbars, in order.
struct MainWindowActions {
    std::span<const MenuRow> menus;
    std::span<const ToolbarRow> toolbars;
};
