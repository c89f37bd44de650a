#include "core/Project.h"

#include "core/CopyPaste.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/MainCode.h"
#include "core/ProjectRecordIo.h"
#include "core/SimulatedState.h"
#include "core/TreeNodes.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/RecordIo.h"
#include "platform/UiHooks.h"
#include "platform/WholeFile.h"
#include "resources/Audio.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "resources/FontState.h"
#include "resources/FontTable.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

// The project's name and folder go into the file only as a note and are never read back, so a
// character Windows-1252 cannot hold is written as "?" rather than refusing the save.
std::string noteText(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) out.push_back(Ansi::fromUnicode(c).value_or('?'));
    return out;
}

QString folderOf(const QString& path) {
    return Paths::withTrailingSlash(QFileInfo(path).absolutePath());
}

// Nothing of the previous project may come back through the clipboard, a group, a widget waiting
// to be dropped or a selection.
void ForgetEditorState(Designer& d) {
    d.Editor.ClipboardFull = false;
    d.Editor.CopyAllowed = false;
    d.CopySourceScreen = 0;
    d.CopySourceWidget = 0;
    d.CopySourceKind = 0;
    d.GroupSelection = GroupSelectionState{};
    d.Editor.PlacingWidget = false;
    d.PlacingWidgetIndex = 0;
    d.PlacingWidgetKind = 0;
    d.Editor.ShapeDragActive = false;
    d.Editor.SelectionActive = false;
    d.CurrentWidget = 0;
    d.CurrentWidgetKind = 0;
    d.CurrentWidgetName.clear();
    d.Editor.DrawSelectedOnly = false;
    d.Editor.MouseEditMode = EditMode::None;
    // The widgets a simulation changed were the old project's.
    d.Editor.Simulated = SimulatedWidgets{};
}

// Names listed in the unreadable-resources message; more are summed up in one line.
constexpr int MaxListedResources = 20;

// Tells the user once which resource files of the project just opened could not be read.
void reportUnreadableResources(Designer& d) {
    const QStringList names = UnreadableProjectResources(d);
    if (names.isEmpty() || !d.ui) return;
    d.ui->message(UnreadableResourcesMessage(names));
}

// The bytes of an open project file, read into one buffer of the file's size. A file that does not
// start like a project is refused (false, no file error) before the rest is read.
bool readProjectBytes(QFile& file, QByteArray& data) {
    constexpr qint64 HeaderBytes = 64;
    const qint64 size = file.size();
    data.resize(std::max(size, HeaderBytes));
    const qint64 head = file.read(data.data(), HeaderBytes);
    if (head < 0 || file.error() != QFileDevice::NoError) return false;
    if (const auto header = CheckProjectFileHeader(QByteArrayView(data.constData(), head));
        header == ProjectFileCheck::NotAProject || header == ProjectFileCheck::UnknownVersion)
        return false;
    qint64 have = head;
    if (head == HeaderBytes && size > have) {
        const qint64 rest = file.read(data.data() + have, size - have);
        if (rest < 0 || file.error() != QFileDevice::NoError) return false;
        have += rest;
    }
    data.truncate(have);
    // A file that grew after its size was taken is read to its end.
    if (head == HeaderBytes && !file.atEnd()) {
        data += file.readAll();
        if (file.error() != QFileDevice::NoError) return false;
    }
    return true;
}

} // namespace

QStringList UnreadableProjectResources(Designer& d) {
    QStringList names;
    const auto add = [&names](const std::string& name) {
        const QString text = Ansi::toUnicode(name);
        if (!names.contains(text)) names.append(text);
    };
    for (int slot = 0; slot < static_cast<int>(d.FontTable.size()); ++slot) {
        if (!d.FontTable[static_cast<std::size_t>(slot)].used()) continue;
        ReloadProjectFontGlyphs(d, slot);
        if (d.Fonts.FontResultCode != 0) add(d.FontTable[static_cast<std::size_t>(slot)].FileTitle);
    }
    for (const auto& b : d.BitmapTable)
        if (b.used() && !ProjectBitmapReadable(d, b.FileName)) add(b.FileName);
    for (const auto& s : d.ScreenTable) {
        if (!s.used() || s.Style == 0 || s.BackgroundBitmapValid != 1 || s.BackgroundBitmap.empty()) continue;
        if (!ProjectBitmapReadable(d, s.BackgroundBitmap)) add(s.BackgroundBitmap);
    }
    for (const auto& a : d.AudioTable)
        if (a.used() && !Paths::findResFile(d.ProjectFolder, Ansi::toUnicode(a.FileName))) add(a.FileName);
    return names;
}

QString UnreadableResourcesMessage(const QStringList& names) {
    QString text =
        QStringLiteral(" These resources of the project could not be read (missing or damaged files "
                       "in its res folder); they are not shown: ");
    for (int i = 0; i < names.size() && i < MaxListedResources; ++i) text += QLatin1Char('\n') + names[i];
    if (names.size() > MaxListedResources)
        text += QStringLiteral("\n... and %1 more").arg(names.size() - MaxListedResources);
    return text;
}

void NewProject(Designer& d) {
    DeleteAllScreens(d, d.Tree);
    ClearProjectTables(d);
    ClearBitmapTable(d);
    ClearProjectFonts(d);
    ClearAudioTable(d);
    // Freed slots would otherwise keep the closed project's texts and numbers and carry them into
    // the next saved file.
    d.ScreenTable.fill(ScreenRecord{});
    for (int i = 0; i < WidgetTableType::Count; ++i) d.WidgetTable.stored(i) = WidgetRecord{};
    d.BitmapTable.fill(BitmapRecord{});
    d.FontTable.fill(FontRecord{});
    d.AudioTable.fill(AudioRecord{});
    ForgetFreeFontGlyphs(d);

    WriteDefaultSettings(d);
    d.ProjectFilePath.clear();
    d.ProjectReserved1.clear();
    d.ProjectReserved2.fill(0);
    WriteDefaultProject(d, 0);

    ForgetEditorState(d);

    if (!d.Tree.contains(ProjectRootKey)) AddProjectRootNode(d.Tree);
    AddScreenNode(d, d.Tree, 0);
    UpdateMainCaption(d);
    UpdateStatusPanels(d);
    emit d.events.serialSettingsChanged();

    SetupEditorFrame(d);
    d.Main.DeleteAllEnabled = false;
    d.Main.lblScreenName = QStringLiteral("Screen_0");
    d.Main.clearObjectLabels();
    emit d.events.mainWindowChanged();

    d.Editor.SelectionActive = false;
    d.Editor.MouseEditMode = EditMode::None;
    UpdateUsageBars(d, d.CurrentScreen);
    RedrawCurrentScreen(d);

    d.Editor.ProjectOpen = false;
    d.ProjectChanged = false;
    emit d.events.projectReplaced();
}

void SaveProject(Designer& d) {
    if (d.ProjectFilePath.isEmpty()) {
        d.ProjectStatus = ProjectResult::NoFileName;
        return;
    }
    d.ProjectStatus = ProjectResult::Ok;
    DeselectAllWidgets(d);

    auto record = std::make_unique<ProjectRecord>();
    auto& r = *record;
    r.Magic = ProjectMagic;
    r.Version = ProjectVersion;
    r.ProjectName = noteText(d.ProjectName);
    r.ProjectFolder = noteText(d.ProjectFolder);
    r.ResourcesFolder.clear();
    r.ScreenCount = static_cast<std::int16_t>(CountScreens(d));
    r.WidgetCount = static_cast<std::int16_t>(CountAllWidgets(d));
    r.Zoom = d.ZoomFactor;
    r.CanvasColors = d.CanvasColors;
    r.ObjectColors = d.ObjectColors;
    r.ChecksumText = d.Build.ImageChecksumText;
    r.Reserved1 = d.ProjectReserved1;
    r.Reserved2 = d.ProjectReserved2;
    r.Settings = d.ModuleSettings;
    r.Hardware = d.HardwareConfig;
    r.Bitmaps = d.BitmapTable;
    r.Fonts = d.FontTable;
    r.Audio = d.AudioTable;

    RecordWriter out;
    {
        // A simulation running is a preview: the file gets the design's state of the widgets.
        const DesignStateShown design(d);
        WriteProjectFile(out, r, d.ScreenTable, d.WidgetTable);
    }
    if (!out.ok()) {
        d.ProjectStatus = ProjectResult::RunTimeError;
        return;
    }
    if (!WholeFile::write(d.ProjectFilePath, out.data())) {
        d.ProjectStatus = ProjectResult::RunTimeError;
        return;
    }
    d.ProjectChanged = false;
}

bool SaveProjectTo(Designer& d, const QString& path, const QString& name) {
    const QString previousPath = d.ProjectFilePath;
    const QString previousName = d.ProjectName;
    d.ProjectFilePath = path;
    d.ProjectName = name;
    SaveProject(d);
    if (d.ProjectStatus == ProjectResult::Ok) {
        UpdateMainCaption(d);
        return true;
    }
    d.ProjectFilePath = previousPath;
    d.ProjectName = previousName;
    if (d.ProjectStatus == ProjectResult::RunTimeError && d.ui)
        d.ui->message(QStringLiteral(" Run Time Error has occured!"));
    return false;
}

void OpenProject(Designer& d, const QString& path) {
    if (path.isEmpty()) {
        d.ProjectStatus = ProjectResult::NoFileName;
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        d.ProjectStatus = ProjectResult::RunTimeError;
        return;
    }
    QByteArray data;
    if (!readProjectBytes(file, data)) {
        d.ProjectStatus =
            file.error() != QFileDevice::NoError ? ProjectResult::RunTimeError : ProjectResult::NotAProject;
        return;
    }
    file.close();

    auto staged = std::make_unique<ProjectFileContents>();
    if (ReadProjectFile(data, *staged) != ProjectFileCheck::Ok) {
        d.ProjectStatus = ProjectResult::NotAProject;
        return;
    }
    data = QByteArray();

    // The file is good: from here on the open project is replaced (the tree is built anew below).
    // What an interrupted save of it left beside it goes now.
    WholeFile::removeStaleTemporaries(path);
    auto& r = staged->Record;
    d.ZoomFactor = r.Zoom;
    d.CanvasColors = r.CanvasColors;
    d.ObjectColors = r.ObjectColors;
    d.Build.ImageChecksumText = std::move(r.ChecksumText);
    d.ModuleSettings = std::move(r.Settings);
    d.HardwareConfig = r.Hardware;
    d.BitmapTable = std::move(r.Bitmaps);
    d.FontTable = std::move(r.Fonts);
    d.AudioTable = std::move(r.Audio);
    d.ProjectReserved1 = std::move(r.Reserved1);
    d.ProjectReserved2 = r.Reserved2;
    d.ScreenTable = std::move(staged->Screens);
    d.WidgetTable = std::move(staged->Widgets);
    staged.reset();

    d.ProjectStatus = ProjectResult::Ok;
    d.Editor.ProjectOpen = true;
    ForgetEditorState(d);

    d.ProjectName = FileTitleOf(QFileInfo(path).fileName());
    d.ProjectFilePath = path;
    // Taken from the path even when the name is empty (a file called ".pjt"), so the resources
    // never come from the previous project's folder.
    d.ProjectFolder = folderOf(path);
    RebuildProjectTree(d, d.Tree);
    // Form 0 is current before the working settings are applied, so the gauges count its widgets.
    d.CurrentScreen = 0;
    // The used slots' glyphs come from their files; the free slots' are cleared in one pass over the
    // glyph data, before the form is drawn.
    for (int slot = 0; slot < 8; ++slot)
        if (d.FontTable[static_cast<std::size_t>(slot)].used()) ReloadProjectFontGlyphs(d, slot);
    ForgetFreeFontGlyphs(d);
    ApplyLoadedProject(d);

    d.Main.lblScreenName = Ansi::toUnicode(d.ScreenTable[0].Name);
    d.Main.clearObjectLabels();
    d.Main.DeleteAllEnabled = false;
    d.Editor.SelectionActive = false;
    d.Editor.MouseEditMode = EditMode::None;
    d.ProjectChanged = false;
    emit d.events.projectReplaced();
    emit d.events.mainWindowChanged();
    RedrawCurrentScreen(d);
    reportUnreadableResources(d);
}

QString OpenProjectMessage(int status) {
    switch (status) {
    case ProjectResult::NotAProject:
        return QStringLiteral(
            " The selected project file is invalid Pexta project. If the project is made by "
            "Lumetrix then you need to open it with Lumetrix ");
    case ProjectResult::RunTimeError:
        return QStringLiteral(" Run Time Error has occured");
    case ProjectResult::NoFileName:
        return QStringLiteral(" Invalid Project Path. ");
    default:
        return {};
    }
}

void ProjectFolderFromPath(Designer& d) {
    if (d.ProjectFilePath.isEmpty() || d.ProjectName.isEmpty()) return;
    d.ProjectFolder = folderOf(d.ProjectFilePath);
}

QString FileTitleOf(const QString& text) {
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    return dot < 0 ? text : text.left(dot);
}

QString BaseNameOf(const QString& text) {
    return FileTitleOf(text);
}
