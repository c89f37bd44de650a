#pragma once
// The project tree as data: the nodes the main window's tree view shows, in position order.
// The view mirrors it through the signals; every operation here is testable without a window.
#include <QObject>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct TreeNode {
    std::string Key;
    std::string Text;
    std::string Tag;
    std::string ParentKey;       // empty for the root
    int Image = 0;               // index into the tree's image list, 0 = none
    std::uint32_t ForeColor = 0; // 0x00BBGGRR
    std::uint32_t BackColor = 0;
};

namespace TreeColor {
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t Blue = 0xFF0000;
inline constexpr std::uint32_t Cyan = 0xFFFF00;
inline constexpr std::uint32_t Yellow = 0x00FFFF;
} // namespace TreeColor

class ProjectTree : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int count() const { return static_cast<int>(nodes_.size()); }
    // Position 1..count, as the tree control numbers its nodes.
    const TreeNode& node(int position) const { return nodes_.at(static_cast<std::size_t>(position - 1)); }
    const TreeNode* find(const std::string& key) const;
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    std::vector<std::string> children(const std::string& key) const;

    // Adds a node as the last child of parentKey (empty = a root node). A duplicate key or a
    // missing parent adds nothing and returns false.
    bool add(const std::string& parentKey, const TreeNode& node);
    // Removes the node and all its descendants; a missing key is not an error.
    void remove(const std::string& key);
    // Removes several nodes (each with its descendants) in one pass; missing keys are skipped.
    void remove(const std::vector<std::string>& keys);
    void clear();

    // A whole new set of nodes, made apart from the tree and put in place by assign(). Each key is
    // looked up and indexed once, as the node is added.
    class Nodes {
    public:
        explicit Nodes(std::size_t expected);
        // Appends the node (parents before their children); a key already taken adds nothing and
        // returns false.
        bool add(TreeNode node);

    private:
        friend class ProjectTree;
        std::vector<TreeNode> nodes_;
        std::unordered_map<std::string, std::size_t> index_;
    };
    // Replaces every node at once, announced as one `cleared`.
    void assign(Nodes nodes);
    void setText(const std::string& key, const std::string& text);
    void setImage(const std::string& key, int image);
    void setBackColor(const std::string& key, std::uint32_t color);
    void ensureVisible(const std::string& key);
    // Keys of the nodes whose back colour is not white (the marked ones), in no particular order.
    std::vector<std::string> markedKeys() const { return {marked_.begin(), marked_.end()}; }

signals:
    void nodeAdded(const QString& key);
    void nodeRemoved(const QString& key); // emitted once for the removed subtree's top node
    void nodeChanged(const QString& key);
    void nodeMadeVisible(const QString& key);
    void cleared(); // every node went, or all were replaced (assign): read the tree anew

private:
    TreeNode* findMutable(const std::string& key);
    void reindex();
    std::vector<TreeNode> nodes_;
    // Key -> position in nodes_: a project's tree holds up to 4160 nodes, and every add looks keys up.
    std::unordered_map<std::string, std::size_t> index_;
    std::unordered_set<std::string> marked_;
};
