#pragma once
// The main window's menu bar and toolbars as the program declares them. They name the windows of
// every area, so they live here, above the editor; the main window is given them when it is made.
#include "editor/frmWidgetEditorActions.h"

// The menu bar from left to right, each menu followed by its entries from top to bottom.
std::span<const MenuRow> MainMenuRows();
// The object, alignment and edit toolbars.
std::span<const ToolbarRow> MainToolbarRows();
// Both, as frmWidgetEditor takes them.
MainWindowActions MainWindowRows();
