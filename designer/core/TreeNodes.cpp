/*
 * Turns the form and widget records into tree nodes, found again by the key each record carries.
 * The Add functions insert one node under its parent and move the marks, while RebuildProjectTree
 * gathers the nodes first and hands them over together. Both ways use the same node builders, so a
 * node looks alike however it was made, apart from its mark.
 */
#include "core/TreeNodes.h"

#include "core/Designer.h"
#include "platform/Ansi.h"

#include <vector>

// The kind is checked before it indexes Kinds. Toolbar button 10 gives picture 10, and button 11
// gives 15, the first number after the project's 14.
int TreeImage::forKind(const Designer& d, int kind) {
    return Kind::isWidget(kind) ? forToolbarButton(d.Kinds[kind].toolbarButton) : 0;
}

int TreeImage::forLayer(int type) {
    switch (type) {
    case Layer::Screen:
        return Screen;
    case Layer::Window1:
        return Window1;
    case Layer::Window2:
        return Window2;
    default:
        return 0;
    }
}

namespace {

TreeNode rootNode() {
    TreeNode root;
    root.Key = ProjectRootKey;
    root.Text = "Project";
    root.Tag = "Pro";
    root.Image = TreeImage::Project;
    root.ForeColor = TreeColor::Blue;
    root.BackColor = TreeColor::White;
    return root;
}

TreeNode screenNode(const ScreenRecord& s) {
    TreeNode n;
    n.Key = s.Key;
    n.Text = s.Name;
    n.Tag = "Scr";
    n.ParentKey = ProjectRootKey;
    n.Image = TreeImage::forLayer(s.Type);
    n.ForeColor = TreeColor::Black;
    n.BackColor = TreeColor::White;
    return n;
}

TreeNode widgetNode(const Designer& d, const ScreenRecord& s, const WidgetRecord& w) {
    TreeNode n;
    n.Key = w.TreeKey;
    n.Text = w.Name;
    n.Tag = "Wid";
    n.ParentKey = s.Key;
    n.Image = TreeImage::forKind(d, w.Kind);
    n.ForeColor = TreeColor::Black;
    n.BackColor = TreeColor::White;
    return n;
}

} // namespace

void AddProjectRootNode(ProjectTree& tree) {
    tree.add({}, rootNode());
}

void AddScreenNode(Designer& d, ProjectTree& tree, int form) {
    if (!validForm(form)) return;
    const auto& s = d.ScreenTable[form];
    if (tree.contains(s.Key)) return;
    // Old marks go only once the node is known to be new, so adding a form that is already there
    // leaves the marks alone.
    ClearNodeMarks(tree);
    TreeNode n = screenNode(s);
    n.BackColor = TreeColor::Cyan;
    if (tree.add(ProjectRootKey, n)) tree.ensureVisible(n.Key);
}

void AddWidgetNode(Designer& d, ProjectTree& tree, int form, int widget) {
    if (!validForm(form) || !validSlot(widget)) return;
    const auto& w = d.Widget(form, widget);
    if (tree.contains(w.TreeKey)) return;
    ClearNodeMarks(tree);
    const auto& formKey = d.ScreenTable[form].Key;
    // The form's node is marked after the clearing, which would otherwise wipe it. The new widget
    // node itself stays white.
    MarkScreenNode(tree, formKey);
    const TreeNode n = widgetNode(d, d.ScreenTable[form], w);
    if (tree.add(formKey, n)) tree.ensureVisible(n.Key);
}

void RemoveScreenNode(Designer& d, ProjectTree& tree, int form) {
    if (validForm(form)) tree.remove(d.ScreenTable[form].Key);
}

void RemoveWidgetNode(Designer& d, ProjectTree& tree, int form, int widget) {
    // The key is read from the record, so this must run while the slot still holds the widget's
    // key.
    if (validForm(form) && validSlot(widget)) tree.remove(d.Widget(form, widget).TreeKey);
}

void RenameScreenNode(Designer& d, ProjectTree& tree, int form) {
    if (!validForm(form)) return;
    const auto& s = d.ScreenTable[form];
    tree.setText(s.Key, s.Name);
    tree.ensureVisible(s.Key);
    // A type that is not a layer gives 0, and the node then keeps the picture it has.
    if (int image = TreeImage::forLayer(s.Type)) tree.setImage(s.Key, image);
    d.Main.lblScreenName = Ansi::toUnicode(s.Name);
    emit d.events.mainWindowChanged();
}

void RenameWidgetNode(Designer& d, ProjectTree& tree, int form, int widget) {
    if (!validForm(form) || !validSlot(widget)) return;
    const auto& w = d.Widget(form, widget);
    tree.setText(w.TreeKey, w.Name);
    tree.ensureVisible(w.TreeKey);
    d.Main.lblWidName = Ansi::toUnicode(w.Name);
    emit d.events.mainWindowChanged();
}

void MarkScreenNode(ProjectTree& tree, const std::string& key) {
    tree.setBackColor(key, TreeColor::Cyan);
}

void MarkWidgetNode(ProjectTree& tree, const std::string& key) {
    tree.setBackColor(key, TreeColor::Yellow);
}

void ClearNodeMarks(ProjectTree& tree) {
    for (const auto& key : tree.markedKeys()) tree.setBackColor(key, TreeColor::White);
}

void RebuildProjectTree(Designer& d, ProjectTree& tree) {
    // One root plus the forms plus their widgets: 2 forms with 5 widgets in all give 8.
    ProjectTree::Nodes nodes(static_cast<std::size_t>(1 + CountScreens(d) + CountAllWidgets(d)));
    nodes.add(rootNode());
    // The nodes a one-by-one build would have made visible last under each form, in order.
    std::vector<std::string> shown;
    for (int f = 0; f < MaxScreens; ++f) {
        const auto& s = d.ScreenTable[f];
        // A form without a key, or one whose node is not accepted, is left out together with its
        // widgets, as they would have no parent.
        if (!s.used() || s.Key.empty() || !nodes.add(screenNode(s))) continue;
        std::string last = s.Key;
        for (int w = 0; w < MaxWidgets; ++w) {
            const auto& wid = d.Widget(f, w);
            if (!wid.used() || !validSlot(wid.Index)) continue;
            // The node comes from the slot the record names, as the one-by-one build takes it.
            const auto& named = d.Widget(f, wid.Index);
            if (named.TreeKey.empty() || !nodes.add(widgetNode(d, s, named))) continue;
            // Moves on only for a node that was accepted, so a form without such widgets has its
            // own key shown.
            last = named.TreeKey;
        }
        shown.push_back(std::move(last));
    }
    // The nodes must be in the tree before ensureVisible can find their keys.
    tree.assign(std::move(nodes));
    for (const auto& key : shown) tree.ensureVisible(key);
}
