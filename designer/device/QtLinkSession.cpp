/*
 * Lets one window at a time run a chain of exchanges on the shared link. LinkSession takes the
 * hold in its constructor and releases it in its destructor, and SendFromPanel wraps a single
 * command in such a session. Changes of the hold reach SendControls through busyChanged, which
 * then switches its controls.
 */
#include "device/QtLinkSession.h"

#include "core/Designer.h"
#include "device/LinkState.h"
#include "device/RS232Comm.h"
#include "platform/UiHooks.h"

#include <QWidget>

#include <algorithm>

namespace {

// The entry of `control` in a window's send controls; end() for a control it does not hold.
template <class Controls> auto entryOf(Controls& controls, const QWidget* control) {
    return std::find_if(controls.begin(), controls.end(),
                        [control](const auto& c) { return c.first == control; });
}

} // namespace

LinkSession::LinkSession(Designer& d, QWidget* window) : d_(d), window_(window) {
    // Tested before HoldLink, because this session's own hold would make the link count as busy.
    held_ = window && !IsLinkBusy(d) && !d.Link.ShutDown;
    if (!held_) return;
    wasVisible_ = window->isVisible();
    HoldLink(d, true);
    cursorDelay_.setSingleShot(true);
    QObject::connect(&cursorDelay_, &QTimer::timeout, [this] { showBusyCursor(); });
    // The timer can fire only while events are processed, which happens during an exchange's wait.
    cursorDelay_.start(BusyCursorDelayMs);
}

LinkSession::~LinkSession() {
    cursorDelay_.stop();
    if (cursorShown_ && window_) {
        if (hadOwnCursor_)
            window_->setCursor(ownCursor_);
        else
            window_->unsetCursor();
    }
    // A refused session must not release the hold that belongs to another.
    if (held_) HoldLink(d_, false);
}

bool LinkSession::mayGoOn() const {
    // A window that was on screen and is hidden now has been closed: its deletion may still be pending.
    return held_ && window_ && !(wasVisible_ && !window_->isVisible()) && !d_.Link.ShutDown;
}

void LinkSession::showBusyCursor() {
    if (!window_ || cursorShown_) return;
    // Read before setCursor, which sets this attribute itself.
    hadOwnCursor_ = window_->testAttribute(Qt::WA_SetCursor);
    ownCursor_ = window_->cursor();
    window_->setCursor(Qt::BusyCursor);
    cursorShown_ = true;
}

bool SendFromPanel(Designer& d, QWidget* panel, const std::function<void()>& show,
                   const std::function<void(Designer&)>& command, bool reportModuleRefusal) {
    bool refusedByModule = false;
    {
        LinkSession link(d, panel);
        if (!link) return false;
        if (show) show();
        // send() is evaluated first, so ReplyCode counts only when the panel is still open.
        refusedByModule = link.send(command) && d.Link.ReplyCode != Reply::Ack;
    }
    // Shown after the session's scope, with the hold released and the cursor restored.
    if (reportModuleRefusal && refusedByModule && d.ui) d.ui->message(QStringLiteral("Comm Error"));
    return true;
}

SendControls::SendControls(Designer& d, QWidget* window, std::initializer_list<QWidget*> controls)
    : QObject(window), d_(d) {
    for (QWidget* control : controls) controls_.emplace_back(control, true);
    // The busy flag passed along is ignored; apply() reads the link's state afresh.
    connect(&d_.Link.events, &LinkEvents::busyChanged, this, &SendControls::apply);
    apply();
}

void SendControls::add(QWidget* control) {
    controls_.emplace_back(control, true);
    apply();
}

void SendControls::setAllowed(QWidget* control, bool allowed) {
    const auto entry = entryOf(controls_, control);
    // A control that was never added is ignored.
    if (entry == controls_.end()) return;
    entry->second = allowed;
    apply();
}

bool SendControls::isAllowed(const QWidget* control) const {
    const auto entry = entryOf(controls_, control);
    return entry != controls_.end() && entry->second;
}

void SendControls::apply() {
    const bool busy = IsLinkBusy(d_);
    // A destroyed control leaves a null pointer in its entry, which is skipped.
    for (const auto& [control, allowed] : controls_)
        if (control) control->setEnabled(allowed && !busy);
}
