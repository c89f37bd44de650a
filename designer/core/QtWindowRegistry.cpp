#include "core/QtWindowRegistry.h"

#include "core/Designer.h"
#include "platform/QtWindowHelpers.h"

#include <vector>

WindowRegistry& WindowRegistry::of(const Designer& d) {
    // The announcements object is the Designer's one QObject; the registry is its child and dies
    // with it.
    auto& anchor = const_cast<DesignerEvents&>(d.events);
    if (auto* found = anchor.findChild<WindowRegistry*>(QString(), Qt::FindDirectChildrenOnly)) return *found;
    return *new WindowRegistry(&anchor);
}

QString WindowRegistry::kindKey(int kind) {
    return QStringLiteral("kind:%1").arg(kind);
}

QObject* WindowRegistry::find(const QString& key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    auto* w = qobject_cast<QWidget*>(entry.object.data());
    if (!w) return entry.object.data();
    // Closing a delete-on-close window clears the attribute and schedules the deletion: from then on
    // the window is gone, though the object lives until the event loop deletes it.
    if (w->testAttribute(Qt::WA_DeleteOnClose))
        entry.deleteOnClose = true;
    else if (entry.deleteOnClose)
        return nullptr;
    return w;
}
void WindowRegistry::add(const QString& key, QObject* object, WindowGroup group) {
    auto* w = qobject_cast<QWidget*>(object);
    entries_[key] = Entry{object, group, w && w->testAttribute(Qt::WA_DeleteOnClose)};
}

void WindowRegistry::remove(const QString& key, const QObject* object) {
    const auto it = entries_.find(key);
    if (it != entries_.end() && it->second.object == object) entries_.erase(it);
}

bool WindowRegistry::closeGroup(WindowGroup group) {
    std::vector<QPointer<QWidget>> open;
    for (const auto& [key, entry] : entries_)
        if (entry.group == group)
            if (auto* w = qobject_cast<QWidget*>(entry.object.data())) open.emplace_back(w);
    bool allClosed = true;
    for (const auto& w : open)
        if (w && !w->close()) allClosed = false;
    return allClosed;
}

void WindowRegistry::closeAll() {
    closeGroup(WindowGroup::Tool);
    closeGroup(WindowGroup::ProjectDialogs);
}

void WindowRegistry::bringToFront(QWidget* w) {
    if (!w) return;
    // A window shown for the first time, that did not place itself, opens over the main window.
    if (!w->isVisible() && !w->testAttribute(Qt::WA_Moved)) QtWindowHelpers::centreOverOwner(w);
    w->show();
    w->raise();
    w->activateWindow();
}
