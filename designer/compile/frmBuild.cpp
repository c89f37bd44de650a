/*
 * Runs a build from a small window and keeps that window responsive meanwhile. Start disables the
 * other windows, then calls RunBuild, which reports back through the Observer and returns when the
 * build is over. Stop and close clicks arrive while the observer processes events, inside that
 * same call; they set flags, and the build learns of a stop by asking the observer. The window can
 * also be destroyed during those events, so the observer and the Start handler hold it through a
 * QPointer.
 */
#include "compile/frmBuild.h"

#include "compile/BuildRun.h"
#include "compile/RunMark.h"
#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "platform/Ansi.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

// The window's side of a build: status, bar and messages; Stop or a window gone ends it.
class frmBuild::Observer : public BuildRunObserver {
public:
    explicit Observer(frmBuild* w) : w_(w) {}
    // Qt shows a moving busy bar for the range 0..0, so a maximum of 0 becomes 1 and the bar is
    // simply empty.
    void setMaximum(int maximum) override {
        if (w_) w_->PB->setRange(0, std::max(1, maximum));
    }
    // QProgressBar ignores a value outside its range, so the value is clamped: 120 with a maximum
    // of 100 shows a full bar.
    void setValue(int value) override {
        if (w_) w_->PB->setValue(std::clamp(value, 0, w_->PB->maximum()));
    }
    // Repaints the window and delivers clicks on Stop. Any handler may run here, even one that
    // destroys the window, so w_ has to be tested again after it.
    void processEvents() override { QCoreApplication::processEvents(); }
    void status(const std::string& text) override {
        if (w_) w_->lblStatus->setText(Ansi::toUnicode(text));
    }
    void failed(const std::string& message) override {
        if (w_) w_->d_.ui->message(Ansi::toUnicode(message));
    }
    // A destroyed window counts as a stop, since nobody is left to press the button.
    bool stopRequested() const override { return !w_ || w_->stopRequested_; }

private:
    // Becomes null by itself when the window is destroyed.
    QPointer<frmBuild> w_;
};

frmBuild::frmBuild(Designer& d, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), d_(d) {
    setObjectName(QStringLiteral("frmBuild"));
    setWindowTitle(QStringLiteral("Build"));
    // Closing deletes the object, so its flags start afresh the next time the window is opened.
    setAttribute(Qt::WA_DeleteOnClose);

    QFont bold = font();
    bold.setBold(true);
    cmdStart = new QPushButton(QStringLiteral("Start"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStop = new QPushButton(QStringLiteral("Stop"), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* b : {cmdStart, cmdStop, cmdClose}) b->setAutoDefault(false);
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setTextVisible(false);
    PB->setMinimumWidth(320);
    {
        QPalette p = PB->palette();
        p.setColor(QPalette::Highlight, QColor(0, 255, 0));
        PB->setPalette(p);
    }
    Label1 = new QLabel(QStringLiteral("CheckSum = "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblCheckSum = new QLabel(this);
    lblCheckSum->setObjectName(QStringLiteral("lblCheckSum"));
    lblCheckSum->setFont(bold);
    // A status may name a bitmap file the build waits for.
    lblStatus = QtWindowHelpers::nameLabel("lblStatus", this, 0);
    lblStatus->setFont(bold);
    lblStatus->setAlignment(Qt::AlignCenter);
    // Keeps room for one line while the status is empty. It has to follow setFont, because the
    // metrics are those of the label's current font.
    lblStatus->setMinimumHeight(lblStatus->fontMetrics().height() + 4);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblStatus, 0, 0, 1, 2);
    grid->addWidget(PB, 1, 0, 1, 2);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(lblCheckSum, 2, 1);
    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({cmdStart, cmdStop, cmdClose});
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Opening: no status, the checksum of the last successful build, an empty green bar.
    const std::string& checksum = d.Build.ImageChecksumText;
    // Without a checksum the label stays blank instead of showing a bare 0x.
    lblCheckSum->setText(checksum.empty() ? QString() : QStringLiteral("0x") + Ansi::toUnicode(checksum));
    PB->setRange(0, 1);
    PB->setValue(0);
    cmdStop->setEnabled(false);
    showStartState();

    connect(&d.events, &DesignerEvents::runChanged, this, &frmBuild::showStartState);
    connect(cmdStart, &QPushButton::clicked, this, &frmBuild::cmdStart_Click);
    connect(cmdStop, &QPushButton::clicked, this, &frmBuild::cmdStop_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmBuild::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events also come when the window is shown again; centring once leaves it where the user
    // moved it.
    if (!centred_) {
        centred_ = true;
        QtWindowHelpers::centreOnScreen(this);
    }
}

// The build reads the project's tables between its event points: every other window of the designer
// is disabled until it ends.
void frmBuild::lockOtherWindows(bool lock) {
    // Re-enables just the windows that locking disabled; one closed in the meantime is a null
    // pointer and is skipped.
    if (!lock) {
        for (const QPointer<QWidget>& w : locked_)
            if (w) w->setEnabled(true);
        locked_.clear();
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A window that is already disabled is not recorded, so unlocking does not enable
        // something that was off for another reason.
        if (w == this || !w->isEnabled() || !w->isWindow()) continue;
        w->setEnabled(false);
        locked_.emplace_back(w);
    }
    // Disabling the window that owns this one disabled this one too.
    setEnabled(true);
}

// Start is off while this window builds and while programming runs.
void frmBuild::showStartState() {
    cmdStart->setEnabled(!running_ && !RunUnderWay(d_));
}

void frmBuild::cmdStart_Click() {
    // The handler is public and can be called while the button is off, so it checks for itself.
    if (running_ || RunUnderWay(d_)) return;
    // Has to be set before RunBuild, because closeEvent relies on it to hold back a close during
    // the build.
    running_ = true;
    stopRequested_ = false;
    cmdStart->setEnabled(false);
    cmdClose->setEnabled(false);
    cmdStop->setEnabled(true);
    lockOtherWindows(true);

    // Events handled during RunBuild may destroy this window; after that no member may be touched.
    const QPointer<frmBuild> self(this);
    Observer observer(this);
    const BuildOutcome outcome = RunBuild(d_, observer);
    if (!self) return;

    lockOtherWindows(false);
    // A failed or stopped build leaves the earlier checksum on show.
    if (outcome == BuildOutcome::Succeeded)
        lblCheckSum->setText(QStringLiteral("0x") + Ansi::toUnicode(d_.Build.ImageChecksumText));
    // Cleared before the two calls that read it: showStartState would keep Start off, and
    // closeEvent would refuse the close below.
    running_ = false;
    showStartState();
    cmdClose->setEnabled(true);
    cmdStop->setEnabled(false);
    if (closeWhenDone_) close();
}

void frmBuild::cmdStop_Click() {
    stopRequested_ = true;
}

// Closing while a build runs is a Stop; the window closes once the build has ended.
void frmBuild::closeEvent(QCloseEvent* event) {
    if (running_) {
        stopRequested_ = true;
        closeWhenDone_ = true;
        // Ignoring the event keeps the window, and with it the delete-on-close, from going away
        // under the running build.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// The lambda captures by reference, so it has to run before this call returns.
frmBuild* OpenBuild(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmBuild>(
        QStringLiteral("frmBuild"), [&] { return new frmBuild(d, parent); }, WindowGroup::ProjectDialogs);
}
