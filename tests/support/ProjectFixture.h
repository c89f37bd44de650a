#pragma once
// Projects made in code for tests: a Designer as after Close Project, forms and widgets added the
// way the dialogs add them, a project that sets every field of the file, and project files packed
// straight from the records with a packer of its own (independent of the designer's serialisers, so
// tests can check them against it and damage the bytes as they like).
#include "core/Designer.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

class UiHooks;

namespace ProjectFixture {

// A Designer whose program folder (and project folder) is `programFolder`, with the tree's root node
// and the untitled default project of Close Project: form 0 "Screen_0" 640 x 480, the default module
// settings and hardware configuration, Options.inc values 3, 7, 4, 16. It sees the files the test writes
// as saved long ago (SeeFilesAsSavedLongAgo).
std::unique_ptr<Designer> makeDesigner(const QString& programFolder = {}, UiHooks* ui = nullptr);

// Adds a form of the layer (0 screen, 1 Window1, 2 Window2) in the first free slot with its default
// name ("Screen_", "Window1_", "Window2_" + slot) unless a name is given, the LCD size for a screen and
// 200 x 100 at (10, 20) for a window, and its tree node. Returns the slot, -1 when the table is full.
int addForm(Designer& d, int layer = 0, const std::string& name = {});

// Adds a placed widget of the kind in the first free slot of the form, with the kind's default name
// unless one is given, its KindName, Index, ObjectID and TreeKey, at (left, top) with size 40 x 20,
// beep 100 ms, touch on, every BitmapSlot -1, and its tree node. Returns the slot, -1 when full.
int addWidget(Designer& d, int form, int kind, const std::string& name = {}, int left = 0, int top = 0);

// Forms 0..forms-1 (form 0 kept) each with widgetsPerForm widgets of every kind in turn; every
// widget has a name, a text and three bitmap names.
void fillProject(Designer& d, int forms, int widgetsPerForm);

// Sets every field that the project file holds to a value other than its default, different from
// field to field: the project record, module settings, hardware configuration, resource tables,
// colours, zoom 3, checksum text, reserved fields, three forms (one per layer) and widgets on them
// with every field set (bitmap names up to index 255); a form's WidgetCount is its real count, as the
// gauges store it. Texts hold bytes above 127.
void fillEveryField(Designer& d);

// The project file of the Designer's records as they are (counts computed, nothing deselected),
// with the name and folder given (Windows-1252 bytes).
QByteArray pack(const Designer& d, const std::string& projectName, const std::string& projectFolder);
QByteArray pack(const Designer& d); // name and folder from d.ProjectName and d.ProjectFolder
bool write(const QString& path, const Designer& d);
bool writeBytes(const QString& path, const QByteArray& bytes);

// Offsets of the parts of a packed file: the ScreenTable, the WidgetTable, and the end.
struct Layout {
    qsizetype screens = 0;
    qsizetype widgets = 0;
    qsizetype end = 0;
};
Layout layoutOf(const Designer& d, const std::string& projectName, const std::string& projectFolder);

} // namespace ProjectFixture
