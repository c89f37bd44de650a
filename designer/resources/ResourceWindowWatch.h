#pragma once
// A window that shows the project's resource tables follows the model while it is open: another
// project opened or closed, a table changed by some other command or placed by a build, the module's
// limits changed by the project properties. The window's own commands show their result themselves; while one
// runs (an OwnChange in scope), the announcements it makes are not followed.
#include <QObject>

#include <functional>

struct Designer;

class ResourceWindowWatch {
public:
    enum class Change {
        ProjectReplaced,   // every table is another project's
        TablesChanged,     // a bitmap, font or audio table changed
        PropertiesChanged, // the module settings (and with them the limits) may have changed
    };

    // Calls `follow` on each change for as long as `window` lives.
    ResourceWindowWatch(Designer& d, QObject* window, std::function<void(Change)> follow);

    class OwnChange {
    public:
        explicit OwnChange(ResourceWindowWatch& watch) : watch_(watch) { ++watch_.ownChanges_; }
        ~OwnChange() { --watch_.ownChanges_; }
        OwnChange(const OwnChange&) = delete;
        OwnChange& operator=(const OwnChange&) = delete;

    private:
        ResourceWindowWatch& watch_;
    };

private:
    void announce(Change change);

    std::function<void(Change)> follow_;
    int ownChanges_ = 0;
};
