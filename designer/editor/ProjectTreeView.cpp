#include "editor/ProjectTreeView.h"

#include "core/ProjectTree.h"
#include "platform/Ansi.h"

#include <QPixmap>

// The tree's image list lives in this static library's resources.
static void initTreePictures() {
    Q_INIT_RESOURCE(TreePictures);
}

namespace {

QColor windowsColor(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

QIcon ProjectTreeView::imageListIcon(int index) {
    if (index < 1 || index > ImageCount) return {};
    initTreePictures();
    // Through a pixmap: an icon made from a file name is not null when the file is missing.
    const QPixmap picture(imageListPath(index));
    return picture.isNull() ? QIcon() : QIcon(picture);
}

QString ProjectTreeView::imageListPath(int index) {
    return QStringLiteral(":/tree/%1.png").arg(index, 2, 10, QLatin1Char('0'));
}

ProjectTreeView::ProjectTreeView(ProjectTree& tree, QWidget* parent) : QTreeWidget(parent), tree_(tree) {
    setObjectName(QStringLiteral("TV"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line beside a 16 x 16 picture; the view need not measure thousands of rows.
    setUniformRowHeights(true);
    for (int i = 0; i <= ImageCount; ++i) icons_[static_cast<std::size_t>(i)] = imageListIcon(i);

    connect(&tree_, &ProjectTree::nodeAdded, this, &ProjectTreeView::addNode);
    connect(&tree_, &ProjectTree::nodeRemoved, this, &ProjectTreeView::removeNode);
    connect(&tree_, &ProjectTree::nodeChanged, this, &ProjectTreeView::updateNode);
    connect(&tree_, &ProjectTree::nodeMadeVisible, this, &ProjectTreeView::showNode);
    connect(&tree_, &ProjectTree::cleared, this, &ProjectTreeView::rebuild);
    connect(this, &QTreeWidget::itemClicked, this, &ProjectTreeView::choose);
    rebuild();
}

void ProjectTreeView::choose(QTreeWidgetItem* item) {
    if (item) emit nodeClicked(item->data(0, KeyRole).toString(), item->data(0, TagRole).toString());
}

// A node reached with the arrow keys, the page keys or a typed letter is chosen as a click chooses it;
// a node selected from code (the canvas's selection shown in the tree) is not.
void ProjectTreeView::keyPressEvent(QKeyEvent* event) {
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() != before) choose(currentItem());
}

// The items are made and linked to their parents while they are outside the view, then handed to it
// in one insertion: the view sees one change, not one per node and per field.
void ProjectTreeView::rebuild() {
    clear();
    items_.clear();
    items_.reserve(tree_.count());
    QList<QTreeWidgetItem*> roots;
    for (int i = 1; i <= tree_.count(); ++i) {
        const TreeNode& node = tree_.node(i);
        const QString key = QString::fromLatin1(node.Key);
        if (items_.contains(key)) continue;
        QTreeWidgetItem* parent = nullptr;
        if (!node.ParentKey.empty()) {
            parent = itemForKey(QString::fromLatin1(node.ParentKey));
            if (!parent) continue;
        }
        auto* item = new QTreeWidgetItem;
        apply(item, node);
        if (parent)
            parent->addChild(item);
        else
            roots.append(item);
        items_.insert(key, item);
    }
    insertTopLevelItems(0, roots);
}

void ProjectTreeView::apply(QTreeWidgetItem* item, const TreeNode& node) {
    item->setText(0, Ansi::toUnicode(node.Text));
    item->setData(0, KeyRole, QString::fromLatin1(node.Key));
    item->setData(0, TagRole, QString::fromLatin1(node.Tag));
    item->setData(0, ImageRole, node.Image);
    item->setIcon(0, node.Image >= 1 && node.Image <= ImageCount
                         ? icons_[static_cast<std::size_t>(node.Image)]
                         : QIcon());
    item->setForeground(0, windowsColor(node.ForeColor));
    item->setBackground(0, windowsColor(node.BackColor));
}

void ProjectTreeView::addNode(const QString& key) {
    if (items_.contains(key)) return;
    const TreeNode* node = tree_.find(key.toStdString());
    if (!node) return;
    QTreeWidgetItem* item = nullptr;
    if (node->ParentKey.empty()) {
        item = new QTreeWidgetItem(this);
    } else {
        QTreeWidgetItem* parent = itemForKey(QString::fromLatin1(node->ParentKey));
        if (!parent) return;
        item = new QTreeWidgetItem(parent);
    }
    apply(item, *node);
    items_.insert(key, item);
}

void ProjectTreeView::forget(QTreeWidgetItem* item) {
    items_.remove(item->data(0, KeyRole).toString());
    for (int i = 0; i < item->childCount(); ++i) forget(item->child(i));
}

void ProjectTreeView::removeNode(const QString& key) {
    QTreeWidgetItem* item = itemForKey(key);
    if (!item) return;
    forget(item);
    delete item;
}

void ProjectTreeView::updateNode(const QString& key) {
    QTreeWidgetItem* item = itemForKey(key);
    const TreeNode* node = tree_.find(key.toStdString());
    if (item && node) apply(item, *node);
}

void ProjectTreeView::showNode(const QString& key) {
    QTreeWidgetItem* item = itemForKey(key);
    if (!item) return;
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
    scrollToItem(item);
}
