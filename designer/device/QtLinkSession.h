#pragma once
// The one way a window talks to the module.
//
// A handler that sends takes a LinkSession for its window first. The session holds the link for the
// handler's whole chain of commands, so no other window's exchange comes in between; it is refused at
// once when the link is busy (another exchange waits, or another window holds it) or has been shut
// down, and then nothing may be sent and nothing shown. Each command goes through send(), which runs
// the command's exchange (its wait lets window events run) and then says whether the handler may go
// on: false when the window was closed or destroyed during the wait, or the link was shut down with
// the program. A handler that gets false returns at once and touches nothing of its window: it may
// no longer exist. While the session lasts, a busy cursor shows over the window once the wait is long
// enough to be noticed.
//
// SendControls is the other half: the controls of a window that start exchanges. While the link is
// busy they are off in every device window, whichever window waits; otherwise each follows its
// window's own rule.
#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;
struct Designer;

// How long a session waits before its window shows the busy cursor, so that quick exchanges (a scan's
// polls) do not make the pointer flicker.
inline constexpr int BusyCursorDelayMs = 250;

class LinkSession {
public:
    LinkSession(Designer& d, QWidget* window);
    ~LinkSession();
    LinkSession(const LinkSession&) = delete;
    LinkSession& operator=(const LinkSession&) = delete;

    // False when the session was refused: nothing may be sent and nothing shown.
    explicit operator bool() const { return held_; }

    // Runs command(d, args...), one device command; true when the handler may go on and read the
    // outcome (d.Link.ReplyCode), false when it must return at once.
    template <class Command, class... Args> [[nodiscard]] bool send(Command&& command, Args&&... args) {
        return run([&] { std::invoke(command, d_, args...); });
    }
    // The same for a function that runs the exchanges itself; it must touch nothing of the window
    // after its first exchange. Taken as it is, so that a run of exchanges costs no allocation each.
    template <class Exchanges> [[nodiscard]] bool run(Exchanges&& exchanges) {
        if (!mayGoOn()) return false;
        exchanges();
        return mayGoOn();
    }

    // The window still exists and is open, and the link is still there.
    bool mayGoOn() const;
    // The window still exists (it may have been closed, its deletion pending).
    bool windowExists() const { return !window_.isNull(); }

private:
    void showBusyCursor();

    Designer& d_;
    QPointer<QWidget> window_;
    bool held_ = false;
    bool wasVisible_ = false;
    QTimer cursorDelay_;
    bool cursorShown_ = false;
    bool hadOwnCursor_ = false;
    QCursor ownCursor_;
};

// One command from a panel, the panels' common case: when the link takes it, `show` (when given) puts
// the new state on the panel, the command goes out, and with `reportModuleRefusal` a reply other than
// ACK is reported with the message box "Comm Error" once the wait is over. False when the link refused
// it: nothing was sent and nothing shown. Touches nothing of the panel after the wait.
bool SendFromPanel(Designer& d, QWidget* panel, const std::function<void()>& show,
                   const std::function<void(Designer&)>& command, bool reportModuleRefusal);

class SendControls : public QObject {
public:
    // Belongs to `window`; the controls are children of it.
    SendControls(Designer& d, QWidget* window, std::initializer_list<QWidget*> controls);
    void add(QWidget* control);

    // The window's own rule for one of its controls (a scan's Start while it scans, a query's button
    // while the query runs): the control is on when this allows it and the link is free.
    void setAllowed(QWidget* control, bool allowed);
    bool isAllowed(const QWidget* control) const;

private:
    // Each control on when its window allows it and the link is free.
    void apply();

    Designer& d_;
    std::vector<std::pair<QPointer<QWidget>, bool>> controls_;
};
