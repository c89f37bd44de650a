#pragma once
// The project tree `TV` of the main window: a mirror of the tree data d.Tree, with the tree's
// image list (1 BarGraph, 2 Button, 3 TextBox, 4 NumberBox, 5 Slider, 6 PictureBox, 7 Image,
// 8 Shape, 9 Chart, 10 Needle, 11 screen, 12 Window1, 13 Window2, 14 project; see TreeImage).
#include "core/TreeNodes.h"

#include <QHash>
#include <QIcon>
#include <QTreeWidget>

#include <array>

class ProjectTree;
struct TreeNode;

class ProjectTreeView : public QTreeWidget {
    Q_OBJECT
public:
    // Data roles of an item (column 0).
    enum Role { KeyRole = Qt::UserRole, TagRole, ImageRole };
    static constexpr int ImageCount = TreeImage::Count;

    explicit ProjectTreeView(ProjectTree& tree, QWidget* parent = nullptr);

    // Image `index` 1..ImageCount of the image list; a null icon for 0 and any other index, and for a
    // picture missing from the resources.
    static QIcon imageListIcon(int index);
    // Its resource path: ":/tree/NN.png", NN its number in two digits, an alias in editor/TreePictures.qrc.
    static QString imageListPath(int index);

    // The item of a node key, or null.
    QTreeWidgetItem* itemForKey(const QString& key) const { return items_.value(key, nullptr); }

signals:
    // A node was clicked, or reached with the keys; the tree click handling reads its key and tag.
    void nodeClicked(const QString& key, const QString& tag);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(QTreeWidgetItem* item);
    void rebuild();
    void addNode(const QString& key);
    void removeNode(const QString& key);
    void updateNode(const QString& key);
    void showNode(const QString& key);
    void apply(QTreeWidgetItem* item, const TreeNode& node);
    void forget(QTreeWidgetItem* item);

    ProjectTree& tree_;
    QHash<QString, QTreeWidgetItem*> items_;
    // The image list, loaded once: every item of a kind shares its picture.
    std::array<QIcon, ImageCount + 1> icons_;
};
