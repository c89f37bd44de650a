// The main window's menu bar: every menu and item in order, with the command each item runs and the
// rule that turns it on and off.
#include "app/MainWindowRows.h"

#include "compile/frmBuild.h"
#include "compile/frmBuildOptions.h"
#include "compile/frmGenerateHeaderFile.h"
#include "compile/frmProgram.h"
#include "core/Designer.h"
#include "core/Kinds.h"
#include "core/QtWindowRegistry.h"
#include "core/frmAbout.h"
#include "core/frmHardwareConfig.h"
#include "core/frmOptions.h"
#include "core/frmProjectProperties.h"
#include "device/frmAnalogIO.h"
#include "device/frmAudio.h"
#include "device/frmBeep.h"
#include "device/frmCommunication.h"
#include "device/frmDigitalIO.h"
#include "device/frmObjCommands.h"
#include "device/frmTerminal.h"
#include "device/frmTouchScreen.h"
#include "editor/EditorCommands.h"
#include "editor/frmColorSets.h"
#include "editor/frmEditPalette.h"
#include "editor/frmSimulation.h"
#include "editor/frmWidgetEditor.h"
#include "resources/frmAudioConverter.h"
#include "resources/frmFontEditor.h"
#include "resources/frmProjectAudio.h"
#include "resources/frmProjectBitmaps.h"
#include "resources/frmProjectFonts.h"

#include <array>

namespace {

// ---- how a row runs its command ----

// A window's own opener, `Open(d, parent)`.
template <auto Open> void opens(frmWidgetEditor& w) {
    // The opener is a template argument, so each use becomes a plain function of its own that fits
    // a table row without a capture. Whatever the opener returns is dropped, so openers that
    // return their window fit as well.
    Open(w.designer(), &w);
}

// An editor command on the Designer alone.
template <auto Command> void runs(frmWidgetEditor& w) {
    // The command gets no parent window here. One that needs a parent for its dialog belongs with
    // opens instead.
    Command(w.designer());
}

// A command of the main window itself.
template <void (frmWidgetEditor::*Handler)()> void handles(frmWidgetEditor& w) {
    (w.*Handler)();
}

// A single-instance window made as `W(d, parent)`, shown or raised through the window registry.
template <class W> void shows(frmWidgetEditor& w) {
    Designer& d = w.designer();
    // The window is built inside the lambda rather than beforehand, which leaves it to the
    // registry whether a new one is made at all.
    WindowRegistry::of(d).showOrRaise<W>([&] { return new W(d, &w); });
}

// The same for a window that holds values of the open project: it closes with the project.
template <class W> void showsProjectDialog(frmWidgetEditor& w) {
    Designer& d = w.designer();
    // The name comes from the class's own meta object, so W needs Q_OBJECT. Without it the
    // inherited meta object would answer, and two such windows would be registered under the same
    // base class name.
    WindowRegistry::of(d).showOrRaise<W>(
        QString::fromLatin1(W::staticMetaObject.className()), [&] { return new W(d, &w); },
        WindowGroup::ProjectDialogs);
}

// Inside this function Layer is the template's number and hides the outer Layer, whose values
// Screen, Window1 and Window2 the table passes in. One function thus serves the three Add items.
template <int Layer> void addsForm(frmWidgetEditor& w) {
    OpenAddFormDialog(w.designer(), Layer, &w);
}

void showHelp(frmWidgetEditor& w) {
    ShowHelp(w.designer(), w.openHelpFile);
}

void showAbout(frmWidgetEditor& w) {
    // Written out because frmAbout takes only a parent and no Designer, so the shows template
    // cannot construct it.
    WindowRegistry::of(w.designer()).showOrRaise<frmAbout>([&w] {
        auto* about = new frmAbout(&w);
        // Closing the window deletes it, so a pointer to it must not be kept past that point.
        about->setAttribute(Qt::WA_DeleteOnClose);
        return about;
    });
}

void exitProgram(frmWidgetEditor& w) {
    // Closing goes through the window's close event, the same path as its title bar button, so a
    // handler there can still refuse the exit.
    w.close();
}

// ---- when an item is on ----

bool deleteOn(const Designer& d) {
    // This rule and the ones below only read a flag kept in the Designer. They work nothing out
    // themselves, so code that changes what can be deleted, copied or pasted has to update the
    // flag.
    return d.Main.DeleteEnabled;
}
bool copyOn(const Designer& d) {
    return d.Main.CopyEnabled;
}
bool pasteOn(const Designer& d) {
    return d.Main.PasteEnabled;
}
bool objectPropertiesOn(const Designer& d) {
    return d.Main.ObjectPropertiesEnabled;
}
bool duplicateOn(const Designer& d) {
    return d.Main.DuplicateEnabled;
}
bool deleteAllOn(const Designer& d) {
    return d.Main.DeleteAllEnabled;
}
bool addFormOn(const Designer& d) {
    return d.Main.AddFormEnabled;
}
// A build and a programming run exclude each other.
bool buildOn(const Designer& d) {
    // Each of these two rules looks at the other activity's flag. During a programming run Build
    // is off, but a running build does not turn its own item off.
    return !d.Build.ProgramRunning;
}
bool programOn(const Designer& d) {
    return !d.Build.BuildRunning;
}

// ---- row makers ----

constexpr MenuRow menu(const char* name, const char* caption) {
    // Only the first three fields are given. Shortcut, command and rule keep their defaults, since
    // a menu heading runs nothing.
    return {MenuRowKind::Menu, name, caption};
}
// The parameters are ordered by how often rows need them, not as MenuRow stores them: the shortcut
// comes last here but sits before the command in the row. A row without a rule, such as New
// Project, passes null.
constexpr MenuRow item(const char* name, const char* caption, MenuCommand run, EnabledRule enabled = nullptr,
                       const char* shortcut = nullptr) {
    return {MenuRowKind::Item, name, caption, shortcut, run, enabled};
}
constexpr MenuRow separator() {
    // An empty row has to mean a separator, so this depends on the default kind of MenuRow.
    // Changing that default would turn the separators into something else.
    return {};
}

using W = frmWidgetEditor;

// Position carries the structure: an item belongs to the nearest menu row above it, so moving a
// row past a menu row moves it to another menu. For example, Build belongs to Project because no
// menu row stands between them. The array size is deduced, so rows can be added or removed without
// keeping a count.
constexpr auto MenuTable = std::to_array<MenuRow>({
    menu("mnuFile", "File"),
    item("mnuNewProject", "New Project...", handles<&W::mnuNewProject_Click>),
    separator(),
    item("mnuOpenProject", "Open Project...", handles<&W::mnuOpenProject_Click>),
    separator(),
    item("mnuSaveProject", "Save Project", handles<&W::mnuSaveProject_Click>),
    item("mnuSaveProjectAs", "Save Project As...", handles<&W::mnuSaveProjectAs_Click>),
    separator(),
    item("mnuCloseProject", "Close Project", handles<&W::mnuCloseProject_Click>),
    separator(),
    item("mnuExport", "Export Screen As Bitmap", runs<ExportScreenBitmap>),
    separator(),
    item("mnuExit", "Exit", exitProgram),

    menu("mnuEdit", "Edit"),
    item("mnuEditObject", "Object Properties...", opens<OpenObjectProperties>, objectPropertiesOn),
    separator(),
    item("mnuDuplicateObject", "Duplicate Object", runs<DuplicateObject>, duplicateOn),
    separator(),
    item("mnuDelete", "Delete", runs<DeleteObject>, deleteOn),
    item("mnuCopy", "Copy", runs<CopyObject>, copyOn),
    item("mnuPaste", "Paste", runs<PasteObject>, pasteOn),
    separator(),
    item("mnuObjectColors", "Object Colors", shows<frmObjectColors>),
    item("mnuEditDisplay", "Layout Colors", shows<frmEditDisplayWindow>),
    separator(),
    item("mnuEditAHighlightAll", "Highlight All", runs<HighlightAll>),
    item("mnuUnHighlightAll", "UnHighlight All", runs<UnHighlightAll>),
    item("mnuEditDelete", "Delete All", runs<DeleteAllWidgets>, deleteAllOn),

    menu("mnuProject", "Project"),
    item("mnuAddScreen", "Add Screen", addsForm<Layer::Screen>, addFormOn),
    item("mnuAddWindow", "Add Window1", addsForm<Layer::Window1>, addFormOn),
    item("mnuAddChildWindow", "Add Window2", addsForm<Layer::Window2>, addFormOn),
    separator(),
    item("mnuProjectBitmaps", "Poject Bitmaps...", opens<ShowProjectBitmaps>),
    item("mnuProjectFonts", "Project Fonts...", opens<OpenProjectFonts>),
    item("mnuProjectAudio", "Project Audio...", opens<ShowProjectAudio>),
    separator(),
    item("mnuBuildAll", "Build", opens<OpenBuild>, buildOn),
    item("mnuBuildOptions", "Build Options...", opens<OpenBuildOptions>),
    separator(),
    item("mnuProjectProperties", "Project Properties...", showsProjectDialog<frmProjectProperties>),

    menu("mnuConfig", "Configure"),
    item("mnuHardware", "Hardware...", showsProjectDialog<frmHardwareConfig>),
    separator(),
    item("mnuOptions", "Options...", shows<frmOptions>),

    menu("mnuSimulate", "Simulate"),
    item("mnuRun", "Run", opens<RunSimulation>),
    separator(),
    item("mnuObjectCommands", "GUI Commands", opens<OpenObjCommands>),
    item("mnuTerminalCommands", "Terminal Commands", opens<OpenTerminal>),

    menu("mnuProgram", "Program"),
    item("mnuProgramAll", "Program", opens<OpenProgram>, programOn),

    menu("mnuTools", "Tools"),
    item("mnuFontEditor", "Font Converter", opens<OpenFontEditor>),
    item("mnuAudioConverter", "Audio Converter", opens<ShowAudioConverter>),
    item("mnuColorConverter", "Color Converter", shows<frmEditPalette>),
    item("mnuGenerateHeaderFile", "Generate Project Header File", opens<OpenGenerateHeaderFile>),
    separator(),
    item("mnuCheckMainComm", "Check Main Communication", opens<OpenCommunication>),
    item("mnuTouchScreen", "Touch Screen", opens<OpenTouchScreen>),
    item("mnuAudio", "Audio", opens<OpenAudio>),
    item("mnuDigitalIO", "Digital I/O", opens<OpenDigitalIO>),
    item("mnuPWM", "PWM", opens<OpenPWM>),
    item("mnuAnalogIn", "Analog In", opens<OpenAnalogIO>),
    item("mnuBackLight", "Backlight", opens<OpenBacklight>),
    item("mnuBuzzer", "Beep", opens<OpenBeep>),

    menu("mnuHelp", "Help"),
    item("mnuLumetrixHelp", "Pexta Help", showHelp),
    separator(),
    item("mnuAbout", "About", showAbout),
});

} // namespace

std::span<const MenuRow> MainMenuRows() {
    // The span copies nothing. It stays valid because the table has static storage and lives as
    // long as the program.
    return MenuTable;
}

MainWindowActions MainWindowRows() {
    // The toolbar rows come from their own source file. Both members are views of static tables,
    // so the result can be returned and copied cheaply.
    return {MainMenuRows(), MainToolbarRows()};
}
