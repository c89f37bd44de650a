#include "resources/ResourceWindowWatch.h"

#include "core/Designer.h"

ResourceWindowWatch::ResourceWindowWatch(Designer& d, QObject* window, std::function<void(Change)> follow)
    : follow_(std::move(follow)) {
    // A project replaced is followed even during the window's own command.
    QObject::connect(&d.events, &DesignerEvents::projectReplaced, window,
                     [this] { follow_(Change::ProjectReplaced); });
    QObject::connect(&d.events, &DesignerEvents::resourcesChanged, window,
                     [this] { announce(Change::TablesChanged); });
    QObject::connect(&d.events, &DesignerEvents::projectPropertiesChanged, window,
                     [this] { announce(Change::PropertiesChanged); });
    // A build writes its placement (IDs and pages) into the tables without changing the design.
    QObject::connect(&d.events, &DesignerEvents::runChanged, window,
                     [this] { announce(Change::TablesChanged); });
}

void ResourceWindowWatch::announce(Change change) {
    if (ownChanges_ == 0) follow_(change);
}
