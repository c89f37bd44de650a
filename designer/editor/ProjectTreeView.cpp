#include "editor/ProjectTreeView.h"

#include "core/ProjectTree.h"
#include "platform/Ansi.h"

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
    return QIcon(QStringLiteral(":/tree/%1.png").arg(index, 2, 10, QLatin1Char('0')));
}

ProjectTreeView::ProjectTreeView(ProjectTree& tree, QWidget* parent) : QTreeWidget(parent), tree_(tree) {
    setObjectName(QStringLiteral("TV"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);

    connect(&tree_, &ProjectTree::nodeAdded, this, &ProjectTreeView::addNode);
    connect(&tree_, &ProjectTree::nodeRemoved, this, &ProjectTreeView::removeNode);
    connect(&tree_, &ProjectTree::nodeChanged, this, &ProjectTreeView::updateNode);
    connect(&tree_, &ProjectTree::nodeMadeVisible, this, &ProjectTreeView::showNode);
    connect(&tree_, &ProjectTree::cleared, this, &ProjectTreeView::rebuild);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item) emit nodeClicked(item->data(0, KeyRole).toString(), item->data(0, TagRole).toString());
    });
    rebuild();
}

void ProjectTreeView::rebuild() {
    clear();
    items_.clear();
    for (int i = 1; i <= tree_.count(); ++i) addNode(QString::fromLatin1(tree_.node(i).Key));
}

void ProjectTreeView::apply(QTreeWidgetItem* item, const TreeNode& node) {
    item->setText(0, Ansi::toUnicode(node.Text));
    item->setData(0, KeyRole, QString::fromLatin1(node.Key));
    item->setData(0, TagRole, QString::fromLatin1(node.Tag));
    item->setData(0, ImageRole, node.Image);
    item->setIcon(0, imageListIcon(node.Image));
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
