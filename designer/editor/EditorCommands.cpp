/*
 * Carries out the main window's commands on the shared Designer state: moving, tree clicks,
 * copying and deleting, drawing options, and the project, bitmap and help files. A command that
 * edits objects first checks the selection or the group, then changes the tables, redraws the
 * screen, writes labels and enabled flags into d.Main and announces mainWindowChanged. The
 * selection is spread over CurrentScreen, CurrentWidgetKind and CurrentWidget; when the kind is
 * Form, CurrentWidget holds a form number instead of a widget slot, so the kind has to be tested
 * before the number is used.
 */
#include "editor/EditorCommands.h"

#include "core/Arrange.h"
#include "core/CanvasEditState.h"
#include "core/CopyPaste.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/TreeNodes.h"
#include "device/ObjCommands.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/UiHooks.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

#include <array>

namespace {

QString text(const std::string& bytes) {
    return Ansi::toUnicode(bytes);
}

// ---- move buttons ----

struct MoveSpec {
    int dy; // -1 up, 1 down, 0 none (applied first)
    int dx; // -1 left, 1 right, 0 none
};

// MoveSelection indexes this table with the value of the MoveButton, so the rows must keep the
// order of that enumeration.
constexpr std::array<MoveSpec, 8> MoveTable = {{
    {-1, 0},  // Up
    {1, 0},   // Down
    {0, -1},  // Left
    {0, 1},   // Right
    {-1, -1}, // UpLeft
    {-1, 1},  // UpRight
    {1, -1},  // DownLeft
    {1, 1},   // DownRight
}};

void applyNudges(Designer& d, int form, int slot, MoveSpec spec, int step) {
    if (spec.dy < 0) NudgeSelectedUp(d, form, slot, step);
    if (spec.dy > 0) NudgeSelectedDown(d, form, slot, step);
    if (spec.dx < 0) NudgeSelectedLeft(d, form, slot, step);
    if (spec.dx > 0) NudgeSelectedRight(d, form, slot, step);
}

// Whether the widget moved is found by comparing its position before and after the nudges; w is a
// reference, so the later reads see the new place. The redraw and the labels follow even when
// nothing moved, but widgetChanged does not.
bool moveSingle(Designer& d, MoveSpec spec, int step) {
    const int form = d.CurrentScreen;
    const int slot = d.CurrentWidget;
    if (!validForm(form) || !validSlot(slot)) return false;
    auto& w = d.Widget(form, slot);
    const auto left = w.Left;
    const auto top = w.Top;
    applyNudges(d, form, slot, spec, step);
    const bool moved = w.Left != left || w.Top != top;
    if (moved) emit d.events.widgetChanged(form, slot);
    RedrawCurrentScreen(d);
    d.Main.lblWidX = QString::number(w.Left);
    d.Main.lblWidY = QString::number(w.Top);
    emit d.events.mainWindowChanged();
    return moved;
}

bool moveGroup(Designer& d, MoveSpec spec, int step) {
    auto& g = d.GroupSelection;
    const int form = d.CurrentScreen;
    if (!validForm(form)) return false;
    const auto& s = d.ScreenTable[form];
    // The group moves as a whole or not at all.
    if (spec.dy < 0 && !(g.Y - step >= 0)) return false;
    // The far edges must stay strictly inside the form while the near ones may reach 0. With a
    // form height of 272 and a group at Y 200, 60 high, a step of 8 gives 268 and passes; a step
    // of 12 gives 272 and is refused. On a diagonal, one failing axis refuses both.
    if (spec.dy > 0 && !(g.Y + g.Height + step < s.Height)) return false;
    if (spec.dx < 0 && !(g.X - step >= 0)) return false;
    if (spec.dx > 0 && !(g.X + g.Width + step < s.Width)) return false;

    for (int i = 0; i < MaxWidgets; ++i) {
        auto& w = d.Widget(form, i);
        // Free slots are skipped even if their member mark is still set.
        if (g.Members[i] == 0 || !w.used()) continue;
        // The nudges move highlighted widgets only.
        const auto left = w.Left;
        const auto top = w.Top;
        w.Selected = VbTrue;
        applyNudges(d, form, i, spec, step);
        // Members are left without highlight after the move, whatever they had before it.
        w.Selected = VbFalse;
        if (w.Left != left || w.Top != top) emit d.events.widgetChanged(form, i);
    }
    // The group's box is kept apart from its widgets, so it has to be shifted by the same step or
    // the next limit check would use the old place. Example: up by 8 from Y 40 leaves 32.
    g.Y = static_cast<std::int16_t>(g.Y + spec.dy * step);
    g.X = static_cast<std::int16_t>(g.X + spec.dx * step);
    RedrawCurrentScreen(d);
    d.Main.showGroupBoxLabels(g);
    emit d.events.mainWindowChanged();
    return true;
}

// ---- tree ----

int clickForm(Designer& d, const std::string& key) {
    // The mode, the highlights and the tree marks are cleared before the search, so a key that
    // matches no used form still drops them while CurrentScreen stays. The result is the form to
    // load on the module when LoadAndDrawForm is ticked, otherwise -1.
    auto& m = d.Main;
    d.Editor.MouseEditMode = EditMode::None;
    DeselectScreenWidgets(d);
    ClearNodeMarks(d.Tree);
    for (int f = 0; f < MaxScreens; ++f) {
        const auto& s = d.ScreenTable[f];
        if (!s.used() || s.Key != key) continue;
        MarkScreenNode(d.Tree, s.Key);
        d.Editor.CopyAllowed = true;
        d.CurrentScreen = static_cast<std::int16_t>(f);
        d.Editor.SelectionActive = true;
        d.Editor.DrawSelectedOnly = true;
        d.CurrentWidgetKind = Kind::Form;
        // For a form the selection number is the form's own; DeleteObject and OpenObjectProperties
        // read it back as such.
        d.CurrentWidget = static_cast<std::int16_t>(f);
        d.CurrentWidgetName = s.Name;
        m.showFormLabels(s, f);
        EnableObjectEditControls(d);
        RedrawCurrentScreen(d);
        break;
    }
    UpdateUsageBars(d, d.CurrentScreen);
    emit d.events.mainWindowChanged();
    return d.Editor.LoadAndDrawForm ? d.CurrentScreen : -1;
}

// Searches the current form only, so the key of a widget on another form selects nothing. The tree
// marks are cleared only on a match, whereas the old highlight goes in either case.
void clickWidget(Designer& d, const std::string& key) {
    auto& m = d.Main;
    d.Editor.MouseEditMode = EditMode::None;
    DeselectScreenWidgets(d);
    const int form = d.CurrentScreen;
    if (validForm(form)) {
        for (int i = 0; i < MaxWidgets; ++i) {
            auto& w = d.Widget(form, i);
            if (!w.used() || w.TreeKey != key) continue;
            ClearNodeMarks(d.Tree);
            MarkScreenNode(d.Tree, d.ScreenTable[form].Key);
            // Two nodes end up marked: the widget's and that of the form holding it.
            MarkWidgetNode(d.Tree, w.TreeKey);
            d.Editor.CopyAllowed = true;
            w.Selected = VbTrue;
            d.CurrentWidget = static_cast<std::int16_t>(i);
            d.CurrentWidgetKind = w.Kind;
            d.CurrentWidgetName = w.Name;
            d.Editor.SelectionActive = true;
            d.Editor.DrawSelectedOnly = true;
            m.showWidgetLabels(w);
            EnableObjectEditControls(d);
            RedrawCurrentScreen(d);
            break;
        }
    }
    m.ViewHideEnabled = false;
    emit d.events.mainWindowChanged();
}

// Without a user interface the answer counts as no, so the deletions that ask first do nothing.
bool ask(Designer& d, const QString& question) {
    return d.ui && d.ui->askYesNo(question);
}

QString deleteQuestion(const std::string& name) {
    return QStringLiteral("Are you sure you need to delete [") + text(name) +
           QStringLiteral("] from the project?");
}

} // namespace

// ---- object edit controls ----

void EnableMoveButtons(Designer& d) {
    d.Main.MoveButtonsEnabled = true;
    d.Main.StraightMoveButtonsEnabled = true;
    emit d.events.mainWindowChanged();
}

void ResetEditorControls(Designer& d) {
    d.Main.DeleteAllEnabled = false;
    DisableObjectEditControls(d);
}

// ---- draw options ----

int GridStepOfEntry(int index) {
    // Entries give even steps: entry 0 is 2, entry 1 is 4, entry 4 is 10. The 0 for an index
    // outside the list is what SelectGridEntry takes as a refusal.
    return index >= 0 && index < GridEntryCount ? 2 * (index + 1) : 0;
}

// Entries 0 to 4 are fixed steps; the grid entry reads the grid step in force at the time of the
// call. Any other index gives 0, which MoveSelection refuses.
int MoveStepOfEntry(const Designer& d, int index) {
    static constexpr std::array<int, 5> steps = {1, 4, 8, 16, 32};
    if (index >= 0 && index < static_cast<int>(steps.size())) return steps[static_cast<std::size_t>(index)];
    return index == MoveStepGridEntry ? d.GridStep : 0;
}

void SetShowGrid(Designer& d, bool shown) {
    d.Editor.ShowGrid = shown;
    RedrawCurrentScreen(d);
}

void SelectGridEntry(Designer& d, int index) {
    const int step = GridStepOfEntry(index);
    if (step == 0) return;
    d.GridListIndex = static_cast<std::int16_t>(index);
    d.GridStep = static_cast<std::int16_t>(step);
    // The new step is stored even while the grid is hidden; only the drawing is spared.
    if (d.Editor.ShowGrid) RedrawCurrentScreen(d);
}

void SelectDrawMode(Designer& d, int index) {
    // Any other index leaves the mode, the picture and the toolbars as they were.
    if (index != 0 && index != 1) return;
    auto& m = d.Main;
    d.DrawMode = static_cast<std::int16_t>(index);
    RedrawCurrentScreen(d);
    if (d.DrawMode == 1) {
        m.StraightMoveButtonsEnabled = false;
        m.AlignmentToolbarEnabled = false;
    } else {
        m.AlignmentToolbarEnabled = true;
        // A form is never nudged; without a selection a click simply finds nothing to move.
        if (d.CurrentWidgetKind != Kind::Form) m.StraightMoveButtonsEnabled = true;
    }
    emit d.events.mainWindowChanged();
}

void SetLoadAndDrawForm(Designer& d, bool ticked) {
    d.Editor.LoadAndDrawForm = ticked;
    // The View and Hide controls follow the tick here, but clickWidget also turns them off on its
    // own.
    d.Main.ViewHideEnabled = ticked;
    emit d.events.mainWindowChanged();
}

void ViewCurrentForm(Designer& d, bool show) {
    SendFormView(d, d.CurrentScreen, show ? 1 : 0);
}

// ---- move buttons ----

bool MoveSelection(Designer& d, MoveButton button, int step) {
    const auto index = static_cast<std::size_t>(button);
    // The index is unsigned, so this one test covers both ends of the table. A step of 0 or less
    // is refused, which also catches an unknown step entry.
    if (index >= MoveTable.size() || step <= 0) return false;
    const MoveSpec spec = MoveTable[index];
    const auto& g = d.GroupSelection;
    // An active group takes precedence over the single selection. If the group belongs to another
    // screen, neither branch applies and nothing moves.
    if (d.Editor.SelectionActive && d.CurrentWidgetKind != Kind::Form && g.Active == VbFalse)
        return moveSingle(d, spec, step);
    if (g.Active == VbTrue && d.CurrentScreen == g.Screen) return moveGroup(d, spec, step);
    return false;
}

// ---- project tree ----

int TreeNodeClick(Designer& d, const std::string& key, const std::string& tag) {
    // A widget waiting to be dropped belongs to the form on the canvas: nothing may switch it.
    if (d.Editor.PlacingWidget || d.Editor.ShapeDragActive) return -1;
    // Only a form's node can give a form number to load; a widget's node is handled and still
    // returns -1.
    if (tag == "Scr") return clickForm(d, key);
    if (tag == "Wid") clickWidget(d, key);
    return -1;
}

// ---- Edit menu ----

bool CopyObject(Designer& d) {
    if (!CopySelectedObject(d)) return false;
    d.Main.PasteEnabled = true;
    emit d.events.mainWindowChanged();
    return true;
}

bool PasteObject(Designer& d) {
    if (!PasteCopiedObject(d)) return false;
    // Paste is switched off after one success, so the command needs a new copy before it is
    // offered again. A failed paste leaves it on.
    d.Main.PasteEnabled = false;
    emit d.events.mainWindowChanged();
    return true;
}

bool DuplicateObject(Designer& d) {
    if (!DuplicateSelectedObject(d)) return false;
    emit d.events.mainWindowChanged();
    return true;
}

bool DeleteObject(Designer& d) {
    // A group selection blocks deletion. A widget is then deleted from the current form, while a
    // form is deleted by the number the selection holds.
    if (!d.Editor.SelectionActive || d.GroupSelection.Active != VbFalse) return false;
    auto& m = d.Main;

    if (d.CurrentWidgetKind != Kind::Form) {
        const int form = d.CurrentScreen;
        const int slot = d.CurrentWidget;
        if (!validForm(form) || !validSlot(slot) || !d.Widget(form, slot).used()) return false;
        // The question quotes the name, so it has to be asked before the name is cleared.
        if (!ask(d, deleteQuestion(d.Widget(form, slot).Name))) return false;
        // Deleting means emptying the name; the other fields of the record are not reset here.
        d.Widget(form, slot).Name.clear();
        RemoveWidgetNode(d, d.Tree, form, slot);
        m.lblScreenName = text(d.ScreenTable[form].Name);
        m.clearObjectLabels();
        d.Editor.CopyAllowed = false;
        d.Editor.ClipboardFull = false;
        d.Editor.MouseEditMode = EditMode::None;
        DisableObjectEditControls(d);
        DeselectScreenWidgets(d);
        ClearNodeMarks(d.Tree);
        MarkScreenNode(d.Tree, d.ScreenTable[form].Key);
        emit d.events.widgetChanged(form, slot);
        RedrawCurrentScreen(d);
        UpdateUsageBars(d, d.CurrentScreen);
        emit d.events.mainWindowChanged();
        return true;
    }

    // A form: the one the selection names, for the refusal and the deletion alike.
    const int form = d.CurrentWidget;
    if (!validForm(form)) return false;
    // Form 0 must exist for the code below, which falls back on it without checking.
    if (form == 0) {
        ShowMessage(d.ui, QStringLiteral(" Screen with ID = 0 can not be deleted"));
        return false;
    }
    if (!d.ScreenTable[form].used()) return false;
    if (!ask(d, deleteQuestion(d.ScreenTable[form].Name))) return false;
    d.ScreenTable[form].Name.clear();
    // The form's widgets go with it, in every slot whether used or not.
    for (int w = 0; w < MaxWidgets; ++w) d.Widget(form, w).Name.clear();
    RemoveScreenNode(d, d.Tree, form);

    const auto& form0 = d.ScreenTable[0];
    // The canvas and the selection move to form 0 before the redraw, since the form they named is
    // gone.
    d.CurrentScreen = 0;
    d.CurrentWidget = 0;
    d.CurrentWidgetKind = Kind::Form;
    d.CurrentWidgetName = form0.Name;
    d.Editor.SelectionActive = true;
    m.showFormLabels(form0, 0);
    d.Editor.CopyAllowed = false;
    d.Editor.ClipboardFull = false;
    d.Editor.MouseEditMode = EditMode::None;
    DisableObjectEditControls(d);
    ClearNodeMarks(d.Tree);
    MarkScreenNode(d.Tree, form0.Key);
    // Carries the number of the deleted form, not of form 0 now shown.
    emit d.events.formChanged(form);
    RedrawCurrentScreen(d);
    UpdateUsageBars(d, d.CurrentScreen);
    emit d.events.mainWindowChanged();
    return true;
}

bool HighlightAll(Designer& d) {
    // Refused while a group is selected. DeleteAllEnabled, set below, stays on until
    // UnHighlightAll, DeleteAllWidgets or ResetEditorControls clears it.
    if (d.GroupSelection.Active != VbFalse) return false;
    SelectScreenWidgets(d);
    RedrawCurrentScreen(d);
    d.Main.DeleteAllEnabled = true;
    emit d.events.mainWindowChanged();
    return true;
}

void UnHighlightAll(Designer& d) {
    auto& m = d.Main;
    m.DeleteAllEnabled = false;
    m.clearObjectLabels();
    d.Editor.MouseEditMode = EditMode::None;
    // The object toolbar, the tree and Select come back on; a group selection stays as it is.
    if (d.GroupSelection.Active != VbFalse) d.CanvasEdit.GroupControlsReleased = true;
    DisableObjectEditControls(d);
    ClearNodeMarks(d.Tree);
    DeselectScreenWidgets(d);
    RedrawCurrentScreen(d);
    emit d.events.mainWindowChanged();
}

bool DeleteAllWidgets(Designer& d) {
    // The result tells whether the user agreed, not whether anything was deleted: without a valid
    // current form it is still true.
    if (!ask(d, QStringLiteral("Are you sure you need to delete all the highlighted objects?"))) return false;
    auto& m = d.Main;
    const int form = d.CurrentScreen;
    if (!validForm(form)) return true;
    DeleteScreenWidgets(d, form);
    d.Editor.ClipboardFull = false;
    // A copy waiting to be pasted is dropped along with the widgets.
    m.PasteEnabled = false;
    // A selected form survives the deletion, so its selection and labels are kept.
    if (d.Editor.SelectionActive && d.CurrentWidgetKind != Kind::Form) {
        // The highlighted widget is gone with the others.
        m.clearObjectLabels();
        d.Editor.CopyAllowed = false;
        d.Editor.SelectionActive = false;
        DisableObjectEditControls(d);
        ClearNodeMarks(d.Tree);
        MarkScreenNode(d.Tree, d.ScreenTable[form].Key);
    }
    RedrawCurrentScreen(d);
    m.DeleteAllEnabled = false;
    UpdateUsageBars(d, d.CurrentScreen);
    emit d.events.mainWindowChanged();
    return true;
}

bool OpenObjectProperties(Designer& d, QWidget* parent) {
    if (!d.Editor.SelectionActive || d.GroupSelection.Active != VbFalse) return false;
    // The kind decides how CurrentWidget is read, and is checked before it serves as an index into
    // d.Kinds below. A kind without a dialog returns false.
    const int kind = d.CurrentWidgetKind;
    if (kind == Kind::Form) {
        if (!validForm(d.CurrentWidget) || !d.ScreenTable[d.CurrentWidget].used()) return false;
    } else if (Kind::isWidget(kind)) {
        if (!validForm(d.CurrentScreen) || !validSlot(d.CurrentWidget) ||
            !d.Widget(d.CurrentScreen, d.CurrentWidget).used())
            return false;
    } else {
        return false;
    }
    const OpenDialogProc open = d.Kinds[kind].openDialog;
    if (!open) return false;
    open(d, parent, DialogMode::Edit);
    return true;
}

// ---- Project menu ----

void OpenAddFormDialog(Designer& d, int layer, QWidget* parent) {
    if (layer < Layer::Screen || layer > Layer::Window2) return;
    const OpenDialogProc open = d.Kinds[Kind::Form].openDialog;
    if (!open) return;
    // The dialog procedure takes no layer, so the layer is handed over in the shared state and
    // must be set before the call.
    d.NewScreenLayer = static_cast<std::int16_t>(layer);
    open(d, parent, DialogMode::Add);
}

// ---- File and Help menus ----

QString ProjectSavePath(const QString& chosen) {
    // Any dot in the file name counts as an extension, so "plan.v2" stays as it is. Dots in folder
    // names do not count: "a.b/plan" still gets the extension. An empty path comes back empty.
    if (chosen.isEmpty() || QFileInfo(chosen).fileName().contains(QLatin1Char('.'))) return chosen;
    return chosen + QLatin1Char('.') + QLatin1String(ProjectFileExtension);
}

std::optional<QString> AskProjectSavePath(Designer& d) {
    if (!d.ui) return std::nullopt;
    SaveFileRequest request;
    request.filter = QString::fromLatin1(ProjectFileFilter);
    request.folder = d.ProjectFolder;
    request.fileName = d.ProjectName;
    // The save box adds it too, so that it asks before replacing the file actually written.
    request.defaultSuffix = QString::fromLatin1(ProjectFileExtension);
    request.confirmOverwrite = true;
    const auto chosen = d.ui->saveFile(request);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    // Applied even though the box was given the suffix; a name that already has a dot passes
    // through unchanged.
    return ProjectSavePath(*chosen);
}

std::optional<QString> AskProjectOpenPath(Designer& d) {
    if (!d.ui) return std::nullopt;
    OpenFileRequest request;
    request.filter = QString::fromLatin1(ProjectFileFilter);
    request.folder = d.ProjectFolder;
    const auto chosen = d.ui->openFiles(request);
    // The request can return a list; only its first path is used, and an empty one counts as a
    // cancel.
    if (!chosen || chosen->isEmpty() || chosen->first().isEmpty()) return std::nullopt;
    return chosen->first();
}

bool ExportCanvasBitmap(const Designer& d, const QString& path) {
    // The stored picture is preferred to the live image, over which a drag may have drawn an
    // outline.
    const QImage& stored = d.Canvas.hasPicture() ? d.Canvas.picture() : d.Canvas.image();
    if (stored.isNull() || path.isEmpty()) return false;
    // RGB32 goes out as 24 bits per pixel.
    const QImage picture = stored.convertToFormat(QImage::Format_RGB32);
    // The bitmap is encoded in memory first, so a failed encoding returns before the file at the
    // path is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP")) return false;
    return WholeFile::write(path, bytes);
}

bool ExportScreenBitmap(Designer& d) {
    if (!d.ui) return false;
    SaveFileRequest request;
    request.filter = QStringLiteral("Bitmap(*.bmp)|*.bmp");
    request.folder = d.ProjectFolder;
    // Without a valid current form the box opens with no suggested name.
    if (validForm(d.CurrentScreen)) request.fileName = text(d.ScreenTable[d.CurrentScreen].Name);
    request.confirmOverwrite = true;
    const auto chosen = d.ui->saveFile(request);
    // A cancel also returns false, but silently; only a failed export shows a message.
    if (!chosen || chosen->isEmpty()) return false;
    if (!ExportCanvasBitmap(d, *chosen)) {
        d.ui->message(QString::fromLatin1(RunTimeErrorText));
        return false;
    }
    return true;
}

QString HelpFilePath(const Designer& d) {
    QString folder = d.ProgramFolder;
    while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    // Trailing slashes were removed so that exactly one separates folder and file: "app//" and
    // "app" give the same path.
    return folder + QStringLiteral("/PextaHelpRev1.chm");
}

void ShowHelp(Designer& d, const std::function<bool(const QString&)>& open) {
    const QString path = HelpFilePath(d);
    // The search decides whether the help is opened; the path built above serves only the message.
    // If the file is found but no opener was given, nothing is shown.
    if (const auto found = Paths::findFile(d.ProgramFolder, QStringLiteral("PextaHelpRev1.chm"))) {
        // Whatever the viewer makes of it, the command says nothing more.
        if (open) open(*found);
        return;
    }
    if (d.ui) d.ui->information(path + QStringLiteral(" not found"));
}
