#pragma once
// The one place that knows which windows are open for a Designer: single-instance tool windows by
// their type name ("frmProjectFonts"), property dialogs by kind code ("kind:1", "kind:11" for the form), and
// the few objects a window hands to another (the text box that Insert Character writes into). Opening a
// window that is open only brings it to the front; replacing the project closes the property
// dialogs as one group. The registry lives beside the Designer's change announcements, so model
// state holds no window pointer.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>

struct Designer;

enum class WindowGroup {
    Tool,           // stays open across projects
    ProjectDialogs, // works on slots of the open project: closed before another project comes
};

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    // The registry of this Designer (made on first use).
    static WindowRegistry& of(const Designer& d);

    // The key of the property dialog of a kind (a widget kind or the form).
    static QString kindKey(int kind);

    QObject* find(const QString& key) const;
    template <class W> W* find(const QString& key) const { return qobject_cast<W*>(find(key)); }
    template <class W> W* find() const {
        return find<W>(QString::fromLatin1(W::staticMetaObject.className()));
    }

    // Remembers `object` under `key` until it is destroyed or another takes the key.
    void add(const QString& key, QObject* object, WindowGroup group = WindowGroup::Tool);
    // Forgets the key if `object` holds it.
    void remove(const QString& key, const QObject* object);

    // The window under `key` brought to the front, or `make()` (a new, unshown window) registered,
    // shown and brought to the front.
    template <class W, class Make>
    W* showOrRaise(const QString& key, Make make, WindowGroup group = WindowGroup::Tool) {
        if (W* open = find<W>(key)) {
            bringToFront(open);
            return open;
        }
        W* w = make();
        add(key, w, group);
        bringToFront(w);
        return w;
    }
    template <class W, class Make> W* showOrRaise(Make make) {
        return showOrRaise<W>(QString::fromLatin1(W::staticMetaObject.className()), make);
    }

    // The single window W of the Designer, made as `W(d, parent)` when none is open.
    template <class W> static W* showOrRaiseWindow(Designer& d, QWidget* parent) {
        return of(d).showOrRaise<W>([&] { return new W(d, parent); });
    }

    // Asks every open window of the group to close; false when one refused.
    bool closeGroup(WindowGroup group);
    // Asks every open window to close (a Designer about to go away).
    Q_INVOKABLE void closeAll();

    // Shows, raises and activates a window.
    static void bringToFront(QWidget* w);

private:
    using QObject::QObject;
    struct Entry {
        QPointer<QObject> object;
        WindowGroup group = WindowGroup::Tool;
        bool deleteOnClose = false; // seen with delete-on-close set
    };
    mutable std::map<QString, Entry> entries_;
};
