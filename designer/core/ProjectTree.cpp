/*
 * Keeps the tree as a flat list, parents ahead of their children, beside a key-to-position map and
 * a set of marked keys that must change in step with it. Single edits use add, remove and the
 * setters, while a bulk load fills a Nodes and hands it to assign. Change signals go out once the
 * data is updated, so a listener can read the new state back.
 */
#include "core/ProjectTree.h"

#include <algorithm>
#include <unordered_set>

// The pointer refers into nodes_, so don't hold it across an add, remove, assign or clear.
const TreeNode* ProjectTree::find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &nodes_[it->second];
}

void ProjectTree::reindex() {
    index_.clear();
    index_.reserve(nodes_.size());
    for (std::size_t i = 0; i < nodes_.size(); ++i) index_.emplace(nodes_[i].Key, i);
}

TreeNode* ProjectTree::findMutable(const std::string& key) {
    return const_cast<TreeNode*>(std::as_const(*this).find(key));
}

std::vector<std::string> ProjectTree::children(const std::string& key) const {
    std::vector<std::string> out;
    for (const auto& n : nodes_)
        if (n.ParentKey == key && !key.empty()) out.push_back(n.Key);
    return out;
}

bool ProjectTree::add(const std::string& parentKey, const TreeNode& node) {
    if (node.Key.empty() || contains(node.Key)) return false;
    // Demanding an existing parent keeps parents ahead of children, the order remove depends on.
    if (!parentKey.empty() && !contains(parentKey)) return false;
    TreeNode n = node;
    n.ParentKey = parentKey;
    index_.emplace(n.Key, nodes_.size());
    if (n.BackColor != TreeColor::White) marked_.insert(n.Key);
    nodes_.push_back(std::move(n));
    // n has been moved from by now, so the key comes from node.
    emit nodeAdded(QString::fromLatin1(node.Key));
    return true;
}

void ProjectTree::remove(const std::string& key) {
    remove(std::vector<std::string>{key});
}

void ProjectTree::remove(const std::vector<std::string>& keys) {
    // Collect the subtrees in one pass: children always come after their parent in position order.
    std::unordered_set<std::string> doomed;
    std::vector<std::string> tops;
    for (const auto& k : keys)
        if (contains(k) && doomed.insert(k).second) tops.push_back(k);
    if (doomed.empty()) return;
    // Each child finds its parent already doomed, so one pass reaches any depth: with A, B under A
    // and C under B, removing A dooms B, then C.
    for (const auto& n : nodes_)
        if (!n.ParentKey.empty() && doomed.count(n.ParentKey)) doomed.insert(n.Key);
    std::erase_if(nodes_, [&](const TreeNode& n) { return doomed.count(n.Key) != 0; });
    for (const auto& k : doomed) marked_.erase(k);
    // Erasing shifts the later nodes down, which leaves their stored positions stale.
    reindex();
    for (const auto& k : tops) emit nodeRemoved(QString::fromLatin1(k));
}

ProjectTree::Nodes::Nodes(std::size_t expected) {
    nodes_.reserve(expected);
    index_.reserve(expected);
}

bool ProjectTree::Nodes::add(TreeNode node) {
    // The size before the append is the new node's position; the key is copied here, before the
    // node is moved away.
    if (!index_.emplace(node.Key, nodes_.size()).second) return false;
    nodes_.push_back(std::move(node));
    return true;
}

void ProjectTree::assign(Nodes nodes) {
    nodes_ = std::move(nodes.nodes_);
    index_ = std::move(nodes.index_);
    marked_.clear();
    for (const auto& n : nodes_)
        if (n.BackColor != TreeColor::White) marked_.insert(n.Key);
    emit cleared();
}

void ProjectTree::clear() {
    nodes_.clear();
    index_.clear();
    marked_.clear();
    emit cleared();
}

void ProjectTree::setText(const std::string& key, const std::string& text) {
    if (auto* n = findMutable(key)) {
        n->Text = text;
        emit nodeChanged(QString::fromLatin1(key));
    }
}

void ProjectTree::setImage(const std::string& key, int image) {
    if (auto* n = findMutable(key)) {
        n->Image = image;
        emit nodeChanged(QString::fromLatin1(key));
    }
}

void ProjectTree::setBackColor(const std::string& key, std::uint32_t color) {
    if (auto* n = findMutable(key)) {
        // An unchanged colour sends no signal, unlike setText and setImage, which announce every
        // call that finds its key.
        if (n->BackColor == color) return;
        n->BackColor = color;
        if (color == TreeColor::White)
            marked_.erase(key);
        else
            marked_.insert(key);
        emit nodeChanged(QString::fromLatin1(key));
    }
}

void ProjectTree::ensureVisible(const std::string& key) {
    if (contains(key)) emit nodeMadeVisible(QString::fromLatin1(key));
}
