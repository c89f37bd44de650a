#include "editor/ProjectTreeView.h"

#include "core/ProjectTree.h"
#include "platform/Ansi.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QColor windowsColor(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// A little window with a title bar in the given colour: screens and the two window layers.
void drawForm(QPainter& p, const QColor& title, bool small) {
    const QRect r = small ? QRect(3, 3, 12, 11) : QRect(1, 2, 14, 12);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 1, 3), title);
}

QPixmap drawImage(int index) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor blue(0, 90, 200), green(0, 160, 0), dark(60, 60, 60);
    switch (index) {
    case 1: // BarGraph
        p.fillRect(2, 9, 3, 6, green);
        p.fillRect(6, 6, 3, 9, green);
        p.fillRect(10, 2, 3, 13, green);
        p.setPen(dark);
        p.drawLine(1, 15, 14, 15);
        break;
    case 2: // Button
        p.setPen(dark);
        p.setBrush(QColor(210, 210, 210));
        p.drawRect(1, 4, 13, 8);
        p.setPen(Qt::white);
        p.drawLine(2, 5, 13, 5);
        p.drawLine(2, 5, 2, 11);
        break;
    case 3: // TextBox
        p.setPen(dark);
        p.setBrush(Qt::white);
        p.drawRect(1, 3, 13, 10);
        p.drawLine(4, 6, 10, 6);
        p.drawLine(7, 6, 7, 11);
        break;
    case 4: // NumberBox: two seven-segment eights
        p.setPen(QPen(QColor(200, 0, 0), 1));
        for (int x : {2, 9}) {
            p.drawRect(x, 2, 4, 5);
            p.drawRect(x, 7, 4, 6);
        }
        break;
    case 5: // Slider
        p.setPen(dark);
        p.drawLine(1, 8, 14, 8);
        p.setBrush(blue);
        p.drawRect(6, 4, 3, 8);
        break;
    case 6: // PictureBox
        p.setPen(dark);
        p.setBrush(QColor(170, 210, 255));
        p.drawRect(1, 2, 13, 11);
        p.setBrush(green);
        p.drawPolygon(QPolygon({QPoint(2, 12), QPoint(6, 6), QPoint(9, 10), QPoint(11, 8), QPoint(13, 12)}));
        break;
    case 7: // Image: stacked frames
        p.setPen(dark);
        p.setBrush(QColor(255, 220, 120));
        p.drawRect(4, 1, 10, 9);
        p.setBrush(QColor(255, 180, 60));
        p.drawRect(1, 5, 10, 9);
        break;
    case 8: // Shape
        p.setPen(QPen(blue, 1));
        p.drawRect(1, 1, 8, 8);
        p.drawEllipse(6, 6, 8, 8);
        break;
    case 9: // Chart
        p.setPen(dark);
        p.drawLine(1, 1, 1, 14);
        p.drawLine(1, 14, 14, 14);
        p.setPen(QColor(200, 0, 0));
        p.drawPolyline(QPolygon({QPoint(2, 11), QPoint(5, 6), QPoint(8, 9), QPoint(11, 3), QPoint(14, 5)}));
        break;
    case 10: // Needle
        p.setPen(dark);
        p.drawArc(1, 3, 14, 14, 0, 180 * 16);
        p.setPen(QColor(200, 0, 0));
        p.drawLine(8, 10, 12, 4);
        break;
    case 11: // screen
        p.setPen(dark);
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(1, 2, 13, 9);
        p.fillRect(3, 4, 10, 6, QColor(90, 160, 255));
        p.drawLine(5, 14, 10, 14);
        p.drawLine(7, 12, 7, 13);
        break;
    case 12: // Window1
        drawForm(p, blue, false);
        break;
    case 13: // Window2
        drawForm(p, blue, true);
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, 12, 11);
        break;
    case 14: { // project: a folder
        p.setPen(QColor(150, 110, 0));
        p.setBrush(QColor(250, 210, 80));
        QPainterPath folder;
        folder.moveTo(1, 3);
        folder.lineTo(6, 3);
        folder.lineTo(7, 5);
        folder.lineTo(14, 5);
        folder.lineTo(14, 13);
        folder.lineTo(1, 13);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    default:
        break;
    }
    return pm;
}

} // namespace

QIcon ProjectTreeView::imageListIcon(int index) {
    if (index < 1 || index > ImageCount) return {};
    return QIcon(drawImage(index));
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
