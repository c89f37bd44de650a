/*
 * Carries out clicks on the object, alignment and edit toolbars and tells which buttons are
 * enabled or shown pressed. An alignment click goes to two helpers, one for the highlighted widget
 * and one for the group, which work alike: remember the positions, run the operation, announce the
 * widgets that moved, redraw, then refresh the position labels. The mode, Select and Deselect
 * buttons move nothing themselves; they set the editor state and the main window's enabled flags.
 * Button numbers also serve in arithmetic, as table indexes and edit modes, so their order
 * matters.
 */
#include "editor/ToolbarCommands.h"

#include "core/Arrange.h"
#include "core/CanvasEditState.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "editor/CanvasEditing.h"
#include "editor/EditorCommands.h"

#include <QString>

#include <algorithm>

namespace {

// The highlighted widget (not the form) while no group selection is on, or null.
WidgetRecord* singleTarget(Designer& d) {
    // Active is compared with VbFalse here and with VbTrue in arrangeGroup, so no single value of
    // it lets both helpers act.
    if (!d.Editor.SelectionActive || d.CurrentWidgetKind == Kind::Form || d.GroupSelection.Active != VbFalse)
        return nullptr;
    // Both numbers are checked before they index the widget table.
    if (!validForm(d.CurrentScreen) || !validSlot(d.CurrentWidget)) return nullptr;
    WidgetRecord& w = d.Widget(d.CurrentScreen, d.CurrentWidget);
    return w.used() ? &w : nullptr;
}

using SingleOp = void (*)(Designer&, int, int, int);
using GroupOp = void (*)(Designer&);

// A single-widget arrangement on the highlighted widget: redrawn, its position shown.
bool arrangeSingle(Designer& d, SingleOp op) {
    WidgetRecord* w = singleTarget(d);
    if (!w) return false;
    const auto left = w->Left, top = w->Top;
    op(d, d.CurrentScreen, d.CurrentWidget, 0);
    // Announced only after a real move, because the announcement marks the project changed:
    // aligning a widget that is already in place leaves the project as it was. The click still
    // redraws and returns true.
    if (w->Left != left || w->Top != top) emit d.events.widgetChanged(d.CurrentScreen, d.CurrentWidget);
    RedrawCurrentScreen(d);
    d.Main.lblWidX = QString::number(w->Left);
    d.Main.lblWidY = QString::number(w->Top);
    emit d.events.mainWindowChanged();
    return true;
}

// A group alignment, when the group was taken on the current form: redrawn, the box's position shown.
bool arrangeGroup(Designer& d, GroupOp op) {
    auto& g = d.GroupSelection;
    // A group taken on another form is left alone, since its members are slots of that form.
    if (g.Active != VbTrue || g.Screen != d.CurrentScreen || !validForm(d.CurrentScreen)) return false;
    // The group operation returns nothing about what it moved, so the positions of all slots are
    // kept and compared afterwards.
    std::array<std::pair<int, int>, MaxWidgets> before{};
    for (int i = 0; i < MaxWidgets; ++i) {
        const auto& w = d.Widget(d.CurrentScreen, i);
        before[i] = {w.Left, w.Top};
    }
    op(d);
    for (int i = 0; i < MaxWidgets; ++i) {
        const auto& w = d.Widget(d.CurrentScreen, i);
        if (before[i] != std::pair<int, int>{w.Left, w.Top}) emit d.events.widgetChanged(d.CurrentScreen, i);
    }
    RedrawCurrentScreen(d);
    d.Main.showGroupBoxLabels(g);
    emit d.events.mainWindowChanged();
    return true;
}

// Leaves Active to the caller: Select uses this to start with an empty group, Deselect to drop the
// old one.
void clearGroup(GroupSelectionState& g) {
    g.RubberBand = 0;
    g.X = g.Y = g.Width = g.Height = 0;
    g.Members.fill(0);
}

} // namespace

// ---- object toolbar ---------------------------------------------------------------------------------

int ObjectToolbarKind(const Designer& d, int button) {
    return button >= 1 && button <= ObjectToolbarButtons ? d.Kinds.kindOfToolbarButton(button) : 0;
}

// Kind 0 means that the number has no button or no kind, and is ruled out before the registry is
// read. A kind without a dialog keeps its button off.
bool ObjectToolbarButtonEnabled(const Designer& d, int button) {
    const int kind = ObjectToolbarKind(d, button);
    return kind != 0 && d.Kinds[kind].openDialog != nullptr && CanvasControlsFor(d).objectToolbar;
}

bool ObjectToolbarClick(Designer& d, int button, QWidget* parent) {
    // Asking again here also guarantees that openDialog is not null in the call below.
    if (!ObjectToolbarButtonEnabled(d, button)) return false;
    d.Kinds[ObjectToolbarKind(d, button)].openDialog(d, parent, DialogMode::Add);
    return true;
}

// ---- alignment toolbar ---------------------------------------------------------------------------------

bool AlignmentButtonEnabled(const Designer& d, int button) {
    const CanvasControlStates s = CanvasControlsFor(d);
    // Relies on the numbering: each button from SnapToGrid to AdjustBoth follows the arrange
    // state.
    if (button >= AlignmentButton::SnapToGrid && button <= AlignmentButton::AdjustBoth)
        return s.arrangeButtons;
    if (button == AlignmentButton::Select) return s.selectButton;
    if (button == AlignmentButton::Deselect) return s.deselectButton;
    // The remaining buttons are enabled whatever the state; a number outside the toolbar is not.
    return button >= 1 && button <= AlignmentToolbarButtons;
}

bool AlignmentButtonShowsMode(int button) {
    return button >= AlignmentButton::Move && button <= AlignmentButton::Select;
}

bool AlignmentButtonPressed(const Designer& d, int button) {
    // The inverse of the mode set in AlignmentToolbarClick: Move stands for mode 1, the button
    // after it for mode 2, and so on.
    if (button >= AlignmentButton::Move && button <= AlignmentButton::AdjustBoth)
        return static_cast<int>(d.Editor.MouseEditMode) == button - AlignmentButton::Move + 1;
    if (button == AlignmentButton::Select) return d.GroupSelection.Active != VbFalse;
    return false;
}

bool AlignmentToolbarClick(Designer& d, int button) {
    using namespace AlignmentButton;
    // Both tables are indexed with button - 1, so their entries must keep the order of the
    // buttons, starting with AlignLeft as 1.
    static constexpr SingleOp singleOps[] = {AlignSelectedLeft, AlignSelectedRight, AlignSelectedTop,
                                             AlignSelectedBottom, CenterSelected};
    static constexpr GroupOp groupOps[] = {GroupAlignLeft, GroupAlignRight, GroupAlignTop, GroupAlignBottom,
                                           GroupAlignCenter};
    auto& g = d.GroupSelection;
    auto& m = d.Main;

    switch (button) {
    case AlignLeft:
    case AlignRight:
    case AlignTop:
    case AlignBottom:
    case AlignCenter: {
        // Two independent steps: the highlighted widget while no group is on, then the group.
        const bool single = arrangeSingle(d, singleOps[button - 1]);
        // Each result is held in its own variable: in a single || expression a successful first
        // call would skip the second.
        const bool group = arrangeGroup(d, groupOps[button - 1]);
        return single || group;
    }
    case SnapToGrid: // a group is never snapped
        return arrangeSingle(d, SnapSelectedToGrid);
    case Move:
    case AdjustWidth:
    case AdjustHeight:
    case AdjustBoth:
        // These modes need a highlighted widget; with none, or with a form selected, the current
        // mode and the menu states stay as they are.
        if (!d.Editor.SelectionActive || d.CurrentWidgetKind == Kind::Form) return false;
        d.Editor.MouseEditMode = static_cast<EditMode>(button - Move + 1);
        // Until the mode is left, no other object is added, chosen, copied or deleted.
        m.CopyEnabled = false;
        m.PasteEnabled = false;
        m.AddFormEnabled = false;
        m.DuplicateEnabled = false;
        m.DeleteEnabled = false;
        emit d.events.mainWindowChanged();
        return true;
    case Select:
        g.Active = VbTrue;
        d.CanvasEdit.GroupControlsReleased = false;
        // The single selection and any move or adjust mode end here, so that the group starts from
        // a clear state. The old box must be zeroed before the redraw below.
        DeselectScreenWidgets(d);
        d.Editor.MouseEditMode = EditMode::None;
        clearGroup(g);
        m.EditButtonsEnabled = false;
        // The highlight marks and an earlier group box go from the canvas.
        RedrawCurrentScreen(d);
        emit d.events.mainWindowChanged();
        return true;
    case Deselect:
        g.Active = VbFalse;
        d.CanvasEdit.GroupControlsReleased = false;
        clearGroup(g); // the form of the last group stays in Screen
        RedrawCurrentScreen(d);
        // Undoes what Select switched off.
        m.EditButtonsEnabled = true;
        emit d.events.mainWindowChanged();
        return true;
    default:
        return false;
    }
}

// ---- edit toolbar -----------------------------------------------------------------------------------

bool EditToolbarClick(Designer& d, int button, QWidget* parent) {
    switch (button) {
    case 1:
        // The selection is tested first, so without one the dialog is not even tried; otherwise
        // the result tells whether it was opened.
        return d.Editor.SelectionActive && OpenObjectProperties(d, parent);
    case 2:
        UnHighlightAll(d);
        return true;
    default:
        return false;
    }
}
