/*
 * Copies forms and widgets inside the project tables, frees a form's widgets and keeps the usage
 * gauges current. Copy stores only the source's numbers and kind; the records are read when
 * PasteScreenOrWidget has checked that the source is still in use and hands over to PasteScreen or
 * PasteWidget. Both take a free slot, give the new record its own number, name and tree key, make
 * it the current selection, and only then announce the change and redraw. The flags CopyAllowed
 * and ClipboardFull decide which command may run.
 */
#include "core/CopyPaste.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/TreeNodes.h"
#include "platform/Ansi.h"
#include "platform/UiHooks.h"

namespace {

// With "Screen_3" and "Screen_3_1" both taken, the result is "Screen_3_2". The loop needs no upper
// bound, because the tables hold a limited number of names.
template <typename Exists> std::string uniqueName(const std::string& name, Exists exists) {
    if (!exists(name)) return name;
    for (int k = 1;; ++k) {
        std::string candidate = name + "_" + std::to_string(k);
        if (!exists(candidate)) return candidate;
    }
}

void PasteScreen(Designer& d) {
    const int source = d.CopySourceWidget;
    ScreenRecord copy = d.ScreenTable[source];
    const int n = FindFreeScreenSlot(d);
    if (n < 0) {
        ShowMessage(d.ui, QString::fromLatin1("The maximum number of screen has been reached"));
        return;
    }
    copy.ID = static_cast<std::int16_t>(n);
    copy.Name = UniqueScreenName(d, (copy.Type == Layer::Screen ? "Screen_" : "Window_") + std::to_string(n));
    copy.Key = ScreenKey(n);
    // Starts at 0 because the widgets are not in yet; UpdateUsageBars at the end brings the count
    // up to date.
    copy.WidgetCount = 0;
    d.ScreenTable[n] = copy;

    // No widget left in a slot of the new form from an earlier form there may come back.
    for (int w = 0; w < MaxWidgets; ++w) d.Widget(n, w).Name.clear();

    d.CurrentScreen = static_cast<std::int16_t>(n);
    // While a form is selected, CurrentWidget holds the form's number. Copy and Duplicate rely on
    // this: for a form they leave the source form in CopySourceWidget.
    d.CurrentWidget = static_cast<std::int16_t>(n);
    d.CurrentWidgetKind = Kind::Form;
    d.CurrentWidgetName = copy.Name;
    d.Editor.SelectionActive = true;

    const QString name = Ansi::toUnicode(copy.Name);
    d.Main.lblScreenName = name;
    d.Main.lblWidName = name;
    d.Main.lblWidID = QString::number(n);
    d.Main.lblWidCode = QString::number(Kind::Form);
    d.Main.lblWidX = QStringLiteral("0");
    d.Main.lblWidY = QStringLiteral("0");
    d.Main.StraightMoveButtonsEnabled = false;
    emit d.events.mainWindowChanged();

    AddScreenNode(d, d.Tree, n);
    // Each widget keeps its slot number and the new form keeps the layer, so Index and ObjectID
    // stay right as copied. Names can stay too, as they need to be unique only within a form. The
    // tree key contains the form number and must be made anew.
    for (int w = 0; w < MaxWidgets; ++w) {
        const auto& from = d.Widget(source, w);
        if (!from.used()) continue;
        auto& to = d.Widget(n, w);
        to = from;
        to.TreeKey = WidgetKey(n, w);
        AddWidgetNode(d, d.Tree, n, w);
    }
    emit d.events.formChanged(n);

    UpdateUsageBars(d, d.CurrentScreen);
    RedrawCurrentScreen(d);
}

void PasteWidget(Designer& d) {
    // A copy by value, so the source record stays as it is while number, name and position are
    // changed here.
    WidgetRecord copy = d.Widget(d.CopySourceScreen, d.CopySourceWidget);
    const int form = d.CurrentScreen;
    const int slot = FindFreeWidgetSlot(d, form);
    if (slot < 0) {
        ShowMessage(d.ui, QString::fromLatin1("The maximum number of widget has been reached"));
        return;
    }
    const int layer = d.ScreenTable[form].Type;
    copy.Index = static_cast<std::int16_t>(slot);
    // ObjectID depends on both slot and layer, so a widget pasted onto a form of another layer
    // needs a new one.
    if (layer >= Layer::Screen && layer <= Layer::Window2)
        copy.ObjectID = static_cast<std::int16_t>(ObjectIdFor(slot, layer));
    copy.Name = UniqueWidgetName(d, form, copy.KindName + "_" + std::to_string(slot));
    copy.TreeKey = WidgetKey(form, slot);
    copy.Top = 0;
    copy.Left = 0;

    // Deselecting comes before the store, so that the pasted widget ends up as the only
    // highlighted one.
    DeselectScreenWidgets(d);
    copy.Selected = VbTrue;
    d.Widget(form, slot) = copy;

    // The kind of the record pasted: the source slot may have been given to another kind since Copy.
    const int kind = Kind::isWidget(copy.Kind) ? copy.Kind : d.CopySourceKind;
    d.CurrentWidget = static_cast<std::int16_t>(slot);
    d.CurrentWidgetKind = static_cast<std::int16_t>(kind);
    d.CurrentWidgetName = copy.Name;
    d.Editor.SelectionActive = true;

    d.Main.lblWidName = Ansi::toUnicode(copy.Name);
    d.Main.lblWidID = QString::number(copy.ObjectID);
    d.Main.lblWidCode = QString::number(kind);
    d.Main.lblWidX = QStringLiteral("0");
    d.Main.lblWidY = QStringLiteral("0");
    emit d.events.mainWindowChanged();

    AddWidgetNode(d, d.Tree, form, slot);
    emit d.events.widgetChanged(form, slot);
    UpdateUsageBars(d, d.CurrentScreen);
    RedrawCurrentScreen(d);
}

} // namespace

std::string UniqueWidgetName(const Designer& d, int form, const std::string& name) {
    return uniqueName(name, [&](const std::string& n) { return WidgetNameExists(d, n, form) == VbTrue; });
}

std::string UniqueScreenName(const Designer& d, const std::string& name) {
    return uniqueName(name, [&](const std::string& n) { return ScreenNameExists(d, n) == VbTrue; });
}

void PasteScreenOrWidget(Designer& d) {
    if (!d.Editor.CopyAllowed) return;
    // A form source is identified by CopySourceWidget alone; CopySourceScreen matters only for
    // widgets. The source is checked again here because it may have been deleted since the Copy.
    if (d.CopySourceKind == Kind::Form) {
        if (!validForm(d.CopySourceWidget) || !d.ScreenTable[d.CopySourceWidget].used()) return;
        PasteScreen(d);
    } else {
        if (!validForm(d.CopySourceScreen) || !validSlot(d.CopySourceWidget) || !validForm(d.CurrentScreen))
            return;
        if (!d.Widget(d.CopySourceScreen, d.CopySourceWidget).used()) return;
        PasteWidget(d);
    }
}

bool CopySelectedObject(Designer& d) {
    if (!d.Editor.CopyAllowed || d.GroupSelection.Active != VbFalse) return false;
    d.Editor.ClipboardFull = true;
    d.CopySourceScreen = d.CurrentScreen;
    d.CopySourceWidget = d.CurrentWidget;
    d.CopySourceKind = d.CurrentWidgetKind;
    return true;
}

// True means that the guards passed, not that an object was added: both flags are cleared even
// when no slot was free, and a new Copy is then needed.
bool PasteCopiedObject(Designer& d) {
    if (!d.Editor.ClipboardFull || d.GroupSelection.Active != VbFalse) return false;
    PasteScreenOrWidget(d);
    d.Editor.ClipboardFull = false;
    d.Editor.CopyAllowed = false;
    return true;
}

// Overwrites the source recorded by an earlier Copy, but leaves ClipboardFull as it was.
bool DuplicateSelectedObject(Designer& d) {
    if (!d.Editor.CopyAllowed || d.GroupSelection.Active != VbFalse) return false;
    d.CopySourceScreen = d.CurrentScreen;
    d.CopySourceWidget = d.CurrentWidget;
    d.CopySourceKind = d.CurrentWidgetKind;
    PasteScreenOrWidget(d);
    d.Editor.CopyAllowed = false;
    return true;
}

void DeleteScreenWidgets(Designer& d, int form) {
    if (!validForm(form)) return;
    for (int w = 0; w < MaxWidgets; ++w) {
        auto& wid = d.Widget(form, w);
        if (!wid.used()) continue;
        RemoveWidgetNode(d, d.Tree, form, w);
        // An empty name is what marks the slot as free; the rest of the record stays until the
        // slot is used again.
        wid.Name.clear();
        emit d.events.widgetChanged(form, w);
    }
}

void UpdateUsageBars(Designer& d, int) {
    const int widgets = CountScreenWidgets(d, d.CurrentScreen);
    const int forms = CountUsedScreens(d);
    d.Main.PBWidUsage = widgets;
    d.Main.lblWidUsage = QString::number(widgets);
    d.Main.PBScrUsage = forms;
    d.Main.lblScrUsage = QString::number(forms);
    emit d.events.mainWindowChanged();
}

void SplitDecimalDigits(Designer& d, std::int64_t value) {
    // The magnitude in 64 bits, so that even the most negative value has one.
    std::uint64_t v = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // Digits above the eighth are dropped and missing ones become 0: -1234 gives 4, 3, 2, 1, 0, 0,
    // 0, 0.
    for (auto& digit : d.DecimalDigits) {
        digit = static_cast<std::uint8_t>(v % 10);
        v /= 10;
    }
}
