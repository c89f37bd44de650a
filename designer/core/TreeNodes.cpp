#include "core/TreeNodes.h"

#include "core/Designer.h"
#include "platform/Ansi.h"

int TreeImage::forKind(const Designer& d, int kind) {
    return Kind::isWidget(kind) ? d.Kinds[kind].toolbarButton : 0;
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

void AddProjectRootNode(ProjectTree& tree) {
    TreeNode root;
    root.Key = ProjectRootKey;
    root.Text = "Project";
    root.Tag = "Pro";
    root.Image = TreeImage::Project;
    root.ForeColor = TreeColor::Blue;
    root.BackColor = TreeColor::White;
    tree.add({}, root);
}

void AddScreenNode(Designer& d, ProjectTree& tree, int form) {
    if (!validForm(form)) return;
    const auto& s = d.ScreenTable[form];
    if (tree.contains(s.Key)) return;
    ClearNodeMarks(tree);
    TreeNode n;
    n.Key = s.Key;
    n.Text = s.Name;
    n.Tag = "Scr";
    n.Image = TreeImage::forLayer(s.Type);
    n.ForeColor = TreeColor::Black;
    n.BackColor = TreeColor::Cyan;
    if (tree.add(ProjectRootKey, n)) tree.ensureVisible(n.Key);
}

void AddWidgetNode(Designer& d, ProjectTree& tree, int form, int widget) {
    if (!validForm(form) || !validSlot(widget)) return;
    const auto& w = d.Widget(form, widget);
    if (tree.contains(w.TreeKey)) return;
    ClearNodeMarks(tree);
    const auto& formKey = d.ScreenTable[form].Key;
    MarkScreenNode(tree, formKey);
    TreeNode n;
    n.Key = w.TreeKey;
    n.Text = w.Name;
    n.Tag = "Wid";
    n.Image = TreeImage::forKind(d, w.Kind);
    n.ForeColor = TreeColor::Black;
    n.BackColor = TreeColor::White;
    if (tree.add(formKey, n)) tree.ensureVisible(n.Key);
}

void RemoveScreenNode(Designer& d, ProjectTree& tree, int form) {
    if (validForm(form)) tree.remove(d.ScreenTable[form].Key);
}

void RemoveWidgetNode(Designer& d, ProjectTree& tree, int form, int widget) {
    if (validForm(form) && validSlot(widget)) tree.remove(d.Widget(form, widget).TreeKey);
}

void RenameScreenNode(Designer& d, ProjectTree& tree, int form) {
    if (!validForm(form)) return;
    const auto& s = d.ScreenTable[form];
    tree.setText(s.Key, s.Name);
    tree.ensureVisible(s.Key);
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
    for (int f = 0; f < MaxScreens; ++f) {
        if (!d.ScreenTable[f].used()) continue;
        AddScreenNode(d, tree, f);
        for (int w = 0; w < MaxWidgets; ++w) {
            const auto& wid = d.Widget(f, w);
            if (wid.used() && validSlot(wid.Index)) AddWidgetNode(d, tree, f, wid.Index);
        }
    }
}
