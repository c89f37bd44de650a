/*
 * Turns the numbers of the selected widget, form or group into the main window's label texts, and
 * switches the object editing controls as one set. The label methods only store text and announce
 * nothing, whereas the two public control functions emit mainWindowChanged once their flags are
 * set.
 */
#include "core/MainWindowState.h"

#include "core/AllWidgets.h"
#include "core/Designer.h"
#include "platform/Ansi.h"

void MainWindowState::showWidgetLabels(const WidgetRecord& w) {
    lblWidName = Ansi::toUnicode(w.Name);
    lblWidID = QString::number(w.ObjectID);
    lblWidCode = QString::number(w.Kind);
    lblWidX = QString::number(w.Left);
    lblWidY = QString::number(w.Top);
    lblObjWidth = QString::number(w.Width);
    lblObjHeight = QString::number(w.Height);
}

// The form's name fills both name labels. The ID shown is the `form` index passed in, not the
// record's ID, and the position is a fixed 0, 0 whatever Left and Top hold.
void MainWindowState::showFormLabels(const ScreenRecord& s, int form) {
    lblScreenName = Ansi::toUnicode(s.Name);
    lblWidName = lblScreenName;
    lblWidID = QString::number(form);
    lblWidCode = QString::number(s.ObjectCode);
    lblWidX = QStringLiteral("0");
    lblWidY = QStringLiteral("0");
    lblObjWidth = QString::number(s.Width);
    lblObjHeight = QString::number(s.Height);
}

void MainWindowState::showGroupBoxLabels(const GroupSelectionState& g) {
    // Clearing comes first because a group sets only position and size here; the name, ID and code
    // of the previous selection would otherwise remain.
    clearObjectLabels();
    lblWidX = QString::number(g.X);
    lblWidY = QString::number(g.Y);
    lblObjWidth = QString::number(g.Width);
    lblObjHeight = QString::number(g.Height);
}

namespace {

void setObjectEditControls(Designer& d, bool enabled) {
    auto& m = d.Main;
    m.MoveButtonsEnabled = enabled;
    m.StraightMoveButtonsEnabled = enabled;
    m.DeleteEnabled = enabled;
    m.CopyEnabled = enabled;
    m.ObjectPropertiesEnabled = enabled;
    m.DuplicateEnabled = enabled;
    m.EditButtonsEnabled = enabled;
    // Paste depends on the clipboard, not on `enabled`, so a copied widget can still be pasted
    // when the other controls are off.
    m.PasteEnabled = d.Editor.ClipboardFull;
}

} // namespace

void EnableObjectEditControls(Designer& d) {
    setObjectEditControls(d, true);
    emit d.events.mainWindowChanged();
}

void DisableObjectEditControls(Designer& d) {
    setObjectEditControls(d, false);
    d.Main.AddFormEnabled = true;
    emit d.events.mainWindowChanged();
}
