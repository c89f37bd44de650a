#pragma once
// The designer's whole state: the tables of plain records and the program-wide variables, in one
// object that main creates and passes by reference to every window and function. Tests make their
// own. Member names are the program's own names for its tables and variables.
#include "core/AllWidgets.h"
#include "core/BuildState.h"
#include "core/CanvasEditState.h"
#include "core/Colors.h"
#include "core/EditorState.h"
#include "core/KindRegistry.h"
#include "core/MainWindowState.h"
#include "core/ModuleSettings.h"
#include "core/ProjectTree.h"
#include "core/ResourceRecords.h"
#include "core/SettingsFiles.h"
#include "platform/Surface.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class UiHooks;
// Working states of the areas above core; a file that uses one includes its header.
struct AudioState;
struct BitmapState;
struct DeviceLinkState;
struct FontState;
struct WidgetDialogState;

// Change announcements for the windows that show the model. The model signals are named for what
// changed; every one of them but projectReplaced changes what Save writes, and the Designer marks
// ProjectChanged on each (the one place that sets the mark). Commands emit them after the change,
// and only when a record really changed.
class DesignerEvents : public QObject {
    Q_OBJECT
signals:
    // ---- the model ----
    void projectReplaced();                   // Open or Close Project: every table is new
    void formChanged(int form);               // a form record was added, edited or deleted
    void widgetChanged(int form, int widget); // a widget record was added, edited, moved or deleted
    void resourcesChanged();                  // the bitmap, font or audio table
    void projectPropertiesChanged(); // name, folder, colours, module settings, hardware configuration

    // ---- what the windows show ----
    void mainWindowChanged(); // caption, status panels, labels
    void canvasChanged();     // the canvas surface was drawn
    void moduleChanged();     // Project Properties committed a change of ModuleSettings or the
                              // LCD timing it copies into HardwareConfig
    void runChanged();        // a build or a programming run started or ended

    // ---- the serial link ----
    // ComPortNumber and BaudRateIndex were set (start-up, Open and Close Project, Project
    // Properties): the link sets its port up again before the emitting command goes on.
    void serialSettingsChanged();
};

struct Designer {
private:
    // Owns the working states of the areas above core, made in Designer.cpp; first, so that the
    // references below are bound to live objects.
    struct AreaStates;
    std::unique_ptr<AreaStates> areas_;

public:
    Designer();
    ~Designer();
    Designer(const Designer&) = delete;
    Designer& operator=(const Designer&) = delete;

    // ---- platform -------------------------------------------------------------------------------
    UiHooks* ui = nullptr; // message boxes and common dialogs; never null once the program runs
    QString ProgramFolder; // folder of the executable (tests: a folder of their own), no final "/"
    DesignerEvents events;

    // ---- project tables --------------------------------------------------------------------------
    ScreenTableType ScreenTable{};
    WidgetTableType WidgetTable{};
    BitmapTableType BitmapTable{};
    FontTableType FontTable{};
    AudioTableType AudioTable{};
    // Glyph bytes of the 8 fonts: element (slot, char, byte) at slot + 8 char + 1792 byte.
    std::vector<std::uint8_t> FontGlyphData = std::vector<std::uint8_t>(8 * 224 * 256, 0);

    ModuleSettingsRecord ModuleSettings;
    HardwareConfigRecord HardwareConfig;
    HardwareConfigRecord HardwareConfigEdit;

    ObjectColorSet ObjectColors;
    CanvasColorSet CanvasColors;

    // ---- project file ----------------------------------------------------------------------------
    QString ProjectName;
    QString ProjectFilePath; // empty for an untitled project
    QString ProjectFolder;   // ends with "/"
    std::int16_t ProjectStatus = 0;
    bool ProjectChanged = false;  // changed since it was last opened or saved
    std::string ProjectReserved1; // kept as read from the file and written back unchanged
    std::array<std::uint8_t, 28> ProjectReserved2{};

    // ---- settings files --------------------------------------------------------------------------
    OptionsRecordType OptionsRecord;
    std::vector<HardwareListEntry> HardwareList;
    std::vector<LcdListEntry> LcdList;
    std::int16_t HardwareListCount = 0;
    std::int16_t LcdListCount = 0;
    std::int16_t SettingsFileStatus = 0;
    std::int16_t OptionsWriteStatus = 0;

    // ---- working settings ------------------------------------------------------------------------
    std::int16_t ComPortNumber = 0;
    std::int16_t BaudRateIndex = 0;
    std::int16_t DeviceId = 0;
    std::int32_t SerialTimeoutMs = 0;
    std::int16_t ResolutionType = 0;
    std::int16_t LcdWidth = 0;
    std::int16_t LcdHeight = 0;
    std::int16_t ColorDepthBits = 0;
    float ScreenFrameBufferKB = 0;
    float Window1FrameBufferKB = 0;
    float Window2FrameBufferKB = 0;
    float BitmapCapacityPages = 0;
    float FontPagesAvailable = 0;
    std::int16_t BacklightOn = 0;
    std::int16_t BacklightLevel = 0;
    std::int16_t SplashTimeUp = 0;
    // The kinds in the order a form paints them, one entry per widget kind (set by InitDefaults).
    std::array<std::int16_t, Kind::WidgetCount> WidgetDrawOrder{};

    // ---- editor state ----------------------------------------------------------------------------
    EditorState Editor; // flags no file stores
    std::int16_t CurrentScreen = 0;
    std::int16_t CurrentWidget = 0;
    std::int16_t CurrentWidgetKind = 0;
    std::string CurrentWidgetName;
    std::int16_t PlacingWidgetIndex = 0;
    std::int16_t PlacingWidgetKind = 0;
    std::int16_t DrawMode = 0;
    std::int16_t CopySourceScreen = 0;
    std::int16_t CopySourceWidget = 0;
    std::int16_t CopySourceKind = 0;
    std::int16_t SimulatedScreen = 0;
    std::int16_t GridStep = 8;
    std::int16_t GridListIndex = 3;
    std::int16_t ZoomFactor = 1;
    float CanvasLimitX = 0;
    float CanvasLimitY = 0;
    GroupSelectionState GroupSelection;
    std::int16_t NewScreenLayer = 0;
    CanvasEditState CanvasEdit; // pointer position and drag state of the canvas

    // ---- widget kinds and their device tables ----------------------------------------------------
    KindRegistry Kinds;
    std::array<std::string, 65> ObjectPropertyTable;
    std::array<std::string, 65> ObjectCommandTable;
    std::array<std::string, 33> ObjectFunctionList;
    std::array<std::uint8_t, 8> DecimalDigits{};
    WidgetDialogState& WidgetDialogs; // open property dialogs and their working copies

    // ---- resources and device link ---------------------------------------------------------------
    BitmapState& Bitmaps;
    FontState& Fonts;
    AudioState& Audio;
    DeviceLinkState& Link;

    // ---- build and programming -------------------------------------------------------------------
    BuildState Build;

    // ---- main window -----------------------------------------------------------------------------
    MainWindowState Main;
    ProjectTree Tree;
    Surface Canvas; // the canvas picture box of the main window

    // Convenience access to WidgetTable(form, widget).
    WidgetRecord& Widget(int form, int widget) { return WidgetTable(form, widget); }
    const WidgetRecord& Widget(int form, int widget) const { return WidgetTable(form, widget); }

    // The res folder of the project: ProjectFolder + "res/".
    QString ResFolder() const;
};
