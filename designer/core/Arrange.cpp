/*
 * Moves widgets by rewriting their Left and Top fields. The single-widget operations get their
 * record from selectedWidget and do nothing when it is null. The group operations run through
 * forEachMember, shifting the members that pass the test by one common offset so that these keep
 * their places relative to each other. The group box is moved last, because the offset is computed
 * from its old position.
 */
#include "core/Arrange.h"

#include "core/Designer.h"

#include <algorithm>
#include <limits>

namespace {

// Results are kept inside the 16-bit fields rather than wrapping.
// The widget when the slot is used and highlighted, else null.
WidgetRecord* selectedWidget(Designer& d, int form, int widget) {
    if (!validForm(form) || !validSlot(widget)) return nullptr;
    auto& w = d.Widget(form, widget);
    if (!w.used() || w.Selected != VbTrue) return nullptr;
    return &w;
}

// Falls back to form 0 because a reference must refer to some record, even when CurrentScreen is
// not a valid form.
const ScreenRecord& currentForm(const Designer& d) {
    return d.ScreenTable[validForm(d.CurrentScreen) ? d.CurrentScreen : 0];
}

// The members of a group made on CurrentScreen, or nothing when no such group is on.
template <typename Fn> bool forEachMember(Designer& d, Fn fn) {
    const auto& g = d.GroupSelection;
    if (g.Active != VbTrue || g.Screen != d.CurrentScreen || !validForm(d.CurrentScreen)) return false;
    for (int i = 0; i < MaxWidgets; ++i) {
        // The canvas marks members with a non-zero flag; a freed slot holds nothing to move.
        auto& w = d.Widget(d.CurrentScreen, i);
        if (g.Members[i] != 0 && w.used()) fn(w);
    }
    // True says that a group is on, not that a member moved; the callers then move the group box
    // in either case.
    return true;
}

} // namespace

void NudgeSelectedRight(Designer& d, int form, int widget, int step) {
    auto* w = selectedWidget(d, form, widget);
    if (!w) return;
    // A step that does not fit is dropped whole, not shortened. On a form 320 wide, a widget at
    // 300 with width 10 takes a step of 9 (319 < 320) but not one of 10.
    if (w->Left + w->Width + step < currentForm(d).Width) w->Left = ClampToInt16(w->Left + step);
}

void NudgeSelectedLeft(Designer& d, int form, int widget, int step) {
    auto* w = selectedWidget(d, form, widget);
    if (!w) return;
    if (w->Left - step >= 0) w->Left = ClampToInt16(w->Left - step);
}

void NudgeSelectedUp(Designer& d, int form, int widget, int step) {
    auto* w = selectedWidget(d, form, widget);
    if (!w) return;
    if (w->Top - step >= 0) w->Top = ClampToInt16(w->Top - step);
}

void NudgeSelectedDown(Designer& d, int form, int widget, int step) {
    auto* w = selectedWidget(d, form, widget);
    if (!w) return;
    if (w->Top + w->Height + step < currentForm(d).Height) w->Top = ClampToInt16(w->Top + step);
}

void AlignSelectedLeft(Designer& d, int form, int widget, int) {
    if (auto* w = selectedWidget(d, form, widget)) w->Left = 0;
}

void AlignSelectedTop(Designer& d, int form, int widget, int) {
    if (auto* w = selectedWidget(d, form, widget)) w->Top = 0;
}

void AlignSelectedRight(Designer& d, int form, int widget, int) {
    if (auto* w = selectedWidget(d, form, widget))
        w->Left = ClampToInt16(d.ScreenTable[form].Width - w->Width - 1);
}

void AlignSelectedBottom(Designer& d, int form, int widget, int) {
    if (auto* w = selectedWidget(d, form, widget))
        w->Top = ClampToInt16(d.ScreenTable[form].Height - w->Height - 1);
}

void CenterSelected(Designer& d, int form, int widget, int) {
    auto* w = selectedWidget(d, form, widget);
    if (!w) return;
    // A widget 101 wide on a form 320 wide goes to 219 / 2 = 109. One wider than the form gets a
    // negative position.
    const auto& s = d.ScreenTable[form];
    // Integer division drops the remainder, towards 0.
    w->Left = ClampToInt16((s.Width - w->Width) / 2);
    w->Top = ClampToInt16((s.Height - w->Height) / 2);
}

void SnapSelectedToGrid(Designer& d, int form, int widget, int) {
    auto* w = selectedWidget(d, form, widget);
    const int grid = d.GridStep;
    // Also keeps the divisions below from dividing by zero.
    if (!w || grid <= 0) return;
    // With a grid of 8, a Left of 29 becomes 24 and one of -5 becomes 0.
    w->Left = ClampToInt16(grid * (w->Left / grid));
    w->Top = ClampToInt16(grid * (w->Top / grid));
}

void GroupAlignLeft(Designer& d) {
    auto& g = d.GroupSelection;
    const bool on = forEachMember(d, [&](WidgetRecord& w) {
        // Both coordinates are tested although only Left changes: a member lying left of the group
        // box or above it stays where it is.
        if (w.Left - g.X >= 0 && w.Top - g.Y >= 0) w.Left = ClampToInt16(w.Left - g.X);
    });
    // The lambda reads g.X through a reference, so resetting it before the loop would make every
    // shift 0.
    if (on) g.X = 0;
}

void GroupAlignRight(Designer& d) {
    auto& g = d.GroupSelection;
    // Without a valid current form this is the width of form 0, but then forEachMember returns
    // false and the value goes unused.
    const int sw = currentForm(d).Width;
    const bool on = forEachMember(d, [&](WidgetRecord& w) {
        // On a form 320 wide, a box 100 wide starts at 219, so a member 10 to the right of the
        // box's old edge goes to 229. Only the member's Left is checked against the form.
        const int left = (sw - g.Width - 1) + (w.Left - g.X);
        if (left >= 0 && left < sw) w.Left = ClampToInt16(left);
    });
    if (on) g.X = ClampToInt16(sw - g.Width - 1);
}

void GroupAlignTop(Designer& d) {
    auto& g = d.GroupSelection;
    const bool on = forEachMember(d, [&](WidgetRecord& w) {
        if (w.Left - g.X >= 0 && w.Top - g.Y >= 0) w.Top = ClampToInt16(w.Top - g.Y);
    });
    if (on) g.Y = 0;
}

void GroupAlignBottom(Designer& d) {
    auto& g = d.GroupSelection;
    const int sh = currentForm(d).Height;
    const bool on = forEachMember(d, [&](WidgetRecord& w) {
        // The member's distance from the top of the box is kept and added to the box's new top, as
        // in GroupAlignRight.
        const int top = (sh - g.Height - 1) + (w.Top - g.Y);
        if (top >= 0 && top < sh) w.Top = ClampToInt16(top);
    });
    if (on) g.Y = ClampToInt16(sh - g.Height - 1);
}

void GroupAlignCenter(Designer& d) {
    auto& g = d.GroupSelection;
    const int sw = currentForm(d).Width;
    const int sh = currentForm(d).Height;
    const bool on = forEachMember(d, [&](WidgetRecord& w) {
        const int left = w.Left - g.X + (sw - g.Width) / 2;
        const int top = w.Top - g.Y + (sh - g.Height) / 2;
        // Both coordinates must be on the form or neither is written, so a member is never centred
        // in one direction only.
        if (top >= 0 && top < sh && left >= 0 && left < sw) {
            w.Left = ClampToInt16(left);
            w.Top = ClampToInt16(top);
        }
    });
    if (on) {
        g.X = ClampToInt16((sw - g.Width) / 2);
        g.Y = ClampToInt16((sh - g.Height) / 2);
    }
}
