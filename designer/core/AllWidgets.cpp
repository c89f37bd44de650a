/*
 * Searches, counts, selects and clears the records of the two fixed project tables, and stores a
 * widget's bitmap names only up to the highest one written. A slot is free exactly when its Name
 * is empty, so clearing the name is all that deleting a record takes; the other fields keep their
 * old values.
 */
#include "core/AllWidgets.h"

#include "core/Designer.h"

namespace {
// operator[] returns a reference, so entries that are not held need a string that outlives the
// call.
const std::string emptyName;
}

const std::string& BitmapNameArray::operator[](int i) const {
    if (i < 0 || i >= static_cast<int>(names_.size())) return emptyName;
    return names_[static_cast<std::size_t>(i)];
}

void BitmapNameArray::set(int i, std::string name) {
    if (i < 0 || i >= Size) return;
    if (i >= static_cast<int>(names_.size())) {
        // An empty name past the end already reads as empty, so nothing is grown for it. Setting a
        // name at 47 in an empty array makes 48 entries, the first 47 of them empty.
        if (name.empty()) return;
        names_.resize(static_cast<std::size_t>(i) + 1);
    }
    names_[static_cast<std::size_t>(i)] = std::move(name);
}

// Compares what a reader sees, not the lengths held: an array whose only name was set and then
// emptied equals a new one.
bool BitmapNameArray::operator==(const BitmapNameArray& other) const {
    for (int i = 0; i < Size; ++i)
        if ((*this)[i] != other[i]) return false;
    return true;
}

int FindFreeWidgetSlot(const Designer& d, int form) {
    if (!validForm(form)) return -1;
    for (int w = 0; w < MaxWidgets; ++w)
        if (!d.Widget(form, w).used()) return w;
    return -1;
}

int FindFreeScreenSlot(const Designer& d) {
    for (int f = 0; f < MaxScreens; ++f)
        if (!d.ScreenTable[f].used()) return f;
    return -1;
}

std::int16_t WidgetNameExists(const Designer& d, const std::string& name, int form) {
    if (!validForm(form)) return VbFalse;
    // An empty name matches any free slot, so the answer is meaningful only for a non-empty name.
    for (int w = 0; w < MaxWidgets; ++w)
        if (d.Widget(form, w).Name == name) return VbTrue;
    return VbFalse;
}

std::int16_t ScreenNameExists(const Designer& d, const std::string& name) {
    for (const auto& s : d.ScreenTable)
        if (s.Name == name) return VbTrue;
    return VbFalse;
}

// Leaves the project tree alone; DeleteAllScreens is the one that also removes the nodes.
void ClearProjectTables(Designer& d) {
    for (auto& s : d.ScreenTable) s.Name.clear();
    for (int i = 0; i < WidgetTableType::Count; ++i) d.WidgetTable.stored(i).Name.clear();
}

void DeleteAllScreens(Designer& d, ProjectTree& tree) {
    // Every form's node goes with its widget nodes; the nodes are removed together, in one pass.
    std::vector<std::string> nodes;
    for (int f = 0; f < MaxScreens; ++f) {
        auto& form = d.ScreenTable[f];
        if (!form.used()) continue;
        nodes.push_back(form.Key);
        form.Name.clear();
        for (int w = 0; w < MaxWidgets; ++w) {
            auto& wid = d.Widget(f, w);
            if (!wid.used()) continue;
            // The node is looked up through the record's own Index.
            if (validSlot(wid.Index)) nodes.push_back(d.Widget(f, wid.Index).TreeKey);
            // Only the name goes. TreeKey stays readable for a later widget whose Index points at
            // this slot.
            wid.Name.clear();
        }
    }
    tree.remove(nodes);
}

void DeselectScreenWidgets(Designer& d) {
    // Cleared even when there is no valid current form.
    d.Editor.SelectionActive = false;
    if (!validForm(d.CurrentScreen)) return;
    for (int w = 0; w < MaxWidgets; ++w) {
        auto& wid = d.Widget(d.CurrentScreen, w);
        if (wid.used() && wid.Selected == VbTrue) wid.Selected = VbFalse;
    }
}

void DeselectAllWidgets(Designer& d) {
    d.Editor.SelectionActive = false;
    for (int i = 0; i < WidgetTableType::Count; ++i) {
        auto& wid = d.WidgetTable.stored(i);
        if (wid.used() && wid.Selected == VbTrue) wid.Selected = VbFalse;
    }
}

// Marks the widgets only; SelectionActive is left as it was.
void SelectScreenWidgets(Designer& d) {
    if (!validForm(d.CurrentScreen)) return;
    for (int w = 0; w < MaxWidgets; ++w) {
        auto& wid = d.Widget(d.CurrentScreen, w);
        if (wid.used() && wid.Selected == VbFalse) wid.Selected = VbTrue;
    }
}

int CountAllWidgets(const Designer& d) {
    int n = 0;
    for (int i = 0; i < WidgetTableType::Count; ++i)
        if (d.WidgetTable.stored(i).used()) ++n;
    return n;
}

int CountScreens(const Designer& d) {
    int n = 0;
    for (const auto& s : d.ScreenTable)
        if (s.used()) ++n;
    return n;
}

int CountScreenWidgets(Designer& d, int form) {
    if (!validForm(form)) return 0;
    int n = 0;
    for (int w = 0; w < MaxWidgets; ++w)
        if (d.Widget(form, w).used()) ++n;
    // The count is also stored in the form's record, which is why this function needs a Designer
    // it can change.
    d.ScreenTable[form].WidgetCount = static_cast<std::int16_t>(n);
    return n;
}

std::string ScreenKey(int form) {
    return "Scr" + std::to_string(form);
}

std::string WidgetKey(int form, int widget) {
    return "Scr" + std::to_string(form) + "Wid" + std::to_string(widget);
}

// Slot 5 on layer 2 gives 5 + 64 * 2 = 133. IDs of different layers stay apart as long as slots
// are below 64.
int ObjectIdFor(int slot, int layer) {
    return slot + 64 * layer;
}
