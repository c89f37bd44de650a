/*
 * Builds the Program window and drives one programming run at a time from it. Start takes a
 * LinkSession and gives RunProgramming an Observer, which copies progress into the labels and the
 * bar, pumps the event queue and answers whether to stop. CmdStart_Click is therefore still on the
 * stack while other slots of the window run, and running_, StopRequested and closeWhenDone_ are
 * how those slots and the run talk to each other. The region check boxes write straight into
 * Build.ProgramRegionFlags of the Designer, so the choices are kept there and not in the window.
 */
#include "compile/frmProgram.h"

#include "compile/ImageChecksum.h"
#include "compile/ImageFile.h"
#include "compile/ProgramRun.h"
#include "compile/RunMark.h"
#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "device/QtLinkSession.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* button(const char* name, const char* text, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QCheckBox* checkBox(const char* name, const char* text, QWidget* parent) {
    auto* c = new QCheckBox(QString::fromLatin1(text), parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLabel* statusValueLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(70);
    return l;
}

} // namespace

// The window's side of a run: labels and bar follow it, its commands go through the window's hold on
// the link, and Stop or a window gone end it.
class frmProgram::Observer : public ProgramRunObserver {
public:
    Observer(frmProgram* w, LinkSession& link) : w_(w), link_(link) {
        // One start gives one late showing. showWritten also stops the timer, so a count that was
        // shown early is not shown a second time.
        held_.setSingleShot(true);
        held_.callOnTimeout([this] { showWritten(); });
    }
    void status(const char* text) override {
        if (w_) w_->lblStatus->setText(QString::fromLatin1(text));
    }
    void opened(std::uint32_t checksum, std::int32_t totalPages) override {
        if (!w_) return;
        w_->lblCheckSum->setText(QStringLiteral("0x") + QString::fromStdString(ChecksumText(checksum)));
        w_->lblPageCount->setText(QString::number(totalPages));
        // Qt draws a range of 0 to 0 as a moving busy indicator, so an image with no pages gets
        // the range 0 to 1.
        w_->PB->setRange(0, std::max(1, totalPages));
        w_->PB->setValue(0);
        total_ = totalPages;
    }
    void pageWritten(std::int32_t pagesWritten) override {
        written_ = pagesWritten;
        // At the module's line speed every page is shown. A faster line would spend its time laying out
        // and painting counts nobody can read: within a screen frame of the last count shown, the new
        // one is held until the frame ends (while the next page waits for its reply, say), the next
        // page, or the end of the run.
        if (shownAt_.isValid() && !shownAt_.hasExpired(ScreenFrameMs)) {
            // With the last count shown 5 ms ago the timer gets 16 - 5 = 11 ms; pages written
            // meanwhile only change written_, and the newest count is the one shown. At exactly 16
            // ms hasExpired is still false and the difference is 0, hence the minimum of 1.
            if (!held_.isActive()) held_.start(int(std::max<qint64>(1, ScreenFrameMs - shownAt_.elapsed())));
            return;
        }
        showWritten();
    }
    // The count of pages written so far, on the label and the bar.
    void showWritten() {
        held_.stop();
        // An unchanged count is not painted again, so CmdStart_Click can call this after each run
        // without knowing whether a count was still held.
        if (!w_ || written_ == shown_) return;
        shownAt_.start();
        shown_ = written_;
        w_->lblPage->setText(QString::number(written_));
        w_->PB->setValue(written_);
    }
    // Clicks on Stop and Close, repaints and the held_ timer can all be delivered in here, in the
    // middle of a run.
    void processEvents() override { QCoreApplication::processEvents(); }
    // A window that went away stops the run as Stop does.
    bool stopRequested() const override { return !w_ || w_->StopRequested; }
    bool mayGoOn() const override { return link_.mayGoOn(); }
    std::int32_t total() const { return total_; }

private:
    // Caps the display at about 62 counts a second (1000 / 16).
    static constexpr qint64 ScreenFrameMs = 16;

    // Turns null by itself when the window is deleted, which can happen while events are pumped.
    // Each method that touches the window must test it first.
    QPointer<frmProgram> w_;
    LinkSession& link_;
    // Stays 0 when the run never reports an opened image, or reports one without pages.
    std::int32_t total_ = 0;
    std::int32_t written_ = 0;
    std::int32_t shown_ = 0;
    // Not valid until the first count is shown, so the first page of a run appears at once.
    QElapsedTimer shownAt_;
    QTimer held_;
};

frmProgram::frmProgram(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmProgram"));
    setWindowTitle(QStringLiteral("Program"));
    // An accepted close deletes the window, which is why closeEvent refuses to close while a run
    // is using it.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* hexFrame = new QGroupBox(QStringLiteral("Hex File"), this);
    lblHexFileName = QtWindowHelpers::nameLabel("lblHexFileName", hexFrame, 320);
    lblHexFileName->setFrameShape(QFrame::Box);
    lblHexFileName->setAutoFillBackground(true);
    {
        QPalette p = lblHexFileName->palette();
        p.setColor(QPalette::Window, Qt::white);
        lblHexFileName->setPalette(p);
    }
    cmdBrowse = button("cmdBrowse", "Browse", hexFrame);
    auto* hexRow = new QHBoxLayout(hexFrame);
    hexRow->addWidget(lblHexFileName, 1);
    hexRow->addWidget(cmdBrowse);

    auto* optionsFrame = new QGroupBox(QStringLiteral("Program Options"), this);
    CheckProgramAll = checkBox("CheckProgramAll", "Program All", optionsFrame);
    CheckProgramHeaders = checkBox("CheckProgramHeaders", "Program Headers Only", optionsFrame);
    CheckProgramGUI = checkBox("CheckProgramGUI", "Program GUI Only", optionsFrame);
    CheckProgramFonts = checkBox("CheckProgramFonts", "Program Fonts Only", optionsFrame);
    CheckProgramBitmaps = checkBox("CheckProgramBitmaps", "Program Bitmaps Only", optionsFrame);
    CheckProgramAudio = checkBox("CheckProgramAudio", "Program Audio Only", optionsFrame);
    auto* optionsGrid = new QGridLayout(optionsFrame);
    // boxes() copies the pointers as they are now, so all six check boxes must have been created
    // above.
    const auto all = boxes();
    // Fills the grid down columns of three: CheckProgramBitmaps, index 4, lands in row 4 % 3 = 1
    // and column 4 / 3 = 1.
    for (std::size_t i = 0; i < all.size(); ++i) optionsGrid->addWidget(all[i], int(i % 3), int(i / 3));

    auto* statusFrame = new QGroupBox(QStringLiteral("Programming Status"), this);
    lblPage = statusValueLabel("lblPage", statusFrame);
    lblPage->setAlignment(Qt::AlignCenter);
    lblPageCount = statusValueLabel("lblPageCount", statusFrame);
    lblCheckSum = statusValueLabel("lblCheckSum", statusFrame);
    lblStatus = statusValueLabel("lblStatus", statusFrame);
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setWordWrap(true); // a refused image file is explained at length
    PB = new QProgressBar(statusFrame);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setTextVisible(false);
    {
        QPalette p = PB->palette();
        p.setColor(QPalette::Highlight, QColor(0, 255, 0));
        PB->setPalette(p);
    }
    auto* statusGrid = new QGridLayout(statusFrame);
    statusGrid->addWidget(new QLabel(QStringLiteral("Page #"), statusFrame), 0, 0);
    statusGrid->addWidget(lblPage, 0, 1);
    statusGrid->addWidget(new QLabel(QStringLiteral("Out Of"), statusFrame), 0, 2);
    statusGrid->addWidget(lblPageCount, 0, 3);
    statusGrid->addWidget(new QLabel(QStringLiteral("CheckSum ="), statusFrame), 1, 0);
    statusGrid->addWidget(lblCheckSum, 1, 1, 1, 3);
    statusGrid->addWidget(lblStatus, 2, 0, 1, 4);
    statusGrid->addWidget(PB, 3, 0, 1, 4);

    CmdStop = button("CmdStop", "Stop", this);
    CmdStart = button("CmdStart", "Start", this);
    CmdClose = button("CmdClose", "Close", this);
    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({CmdStop, CmdStart, CmdClose});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hexFrame);
    layout->addWidget(optionsFrame);
    layout->addWidget(statusFrame);
    layout->addLayout(buttons);
    // The user cannot resize the window; its size follows what the layout asks for.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Opening: empty status, the proposed image file when it exists, the region choices.
    PB->setRange(0, 1);
    PB->setValue(0);
    CmdStop->setEnabled(false);
    if (!d.ProjectFolder.isEmpty()) {
        ImageFileName = ImageFilePath(d);
        if (!QFileInfo(ImageFileName).isFile()) ImageFileName.clear();
    }
    lblHexFileName->setText(ImageFileName);
    showRegionFlags();
    // Has to exist before showStartState is called, which reaches Start through it.
    sendControls_ = new SendControls(d_, this, {CmdStart});
    showStartState();

    // A run started elsewhere can begin or end while this window is open, so the state of Start is
    // worked out again each time.
    connect(&d.events, &DesignerEvents::runChanged, this, &frmProgram::showStartState);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmProgram::cmdBrowse_Click);
    connect(CmdStart, &QPushButton::clicked, this, &frmProgram::CmdStart_Click);
    connect(CmdStop, &QPushButton::clicked, this, &frmProgram::CmdStop_Click);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(CheckProgramAll, &QCheckBox::clicked, this, &frmProgram::CheckProgramAll_Click);
    // clicked is emitted for the user's clicks but not for setChecked, so showRegionFlags can set
    // the boxes without these handlers writing the flags back.
    for (int region = ProgramRegion::Headers; region <= ProgramRegion::Audio; ++region)
        connect(all[std::size_t(region)], &QCheckBox::clicked, this, [this, region](bool ticked) {
            d_.Build.ProgramRegionFlags[std::size_t(region)] = ticked ? 1 : 0;
        });
}

// The order must match the ProgramRegion values: callers use one region number as the index into
// both this array and ProgramRegionFlags.
std::array<QCheckBox*, 6> frmProgram::boxes() const {
    return {CheckProgramAll,   CheckProgramHeaders, CheckProgramGUI,
            CheckProgramFonts, CheckProgramBitmaps, CheckProgramAudio};
}

// "Program All" ticked programs every region and locks the region boxes; unticked, each box shows
// and edits its own flag.
void frmProgram::showRegionFlags() {
    auto& flags = d_.Build.ProgramRegionFlags;
    const auto all = boxes();
    const bool programAll = flags[ProgramRegion::All] == 1;
    CheckProgramAll->setChecked(programAll);
    for (int region = ProgramRegion::Headers; region <= ProgramRegion::Audio; ++region) {
        QCheckBox* box = all[std::size_t(region)];
        // The single choices are overwritten, not remembered. With only Headers chosen, ticking
        // Program All and then unticking it leaves all five regions ticked.
        if (programAll) flags[std::size_t(region)] = 1;
        box->setChecked(flags[std::size_t(region)] == 1);
        box->setEnabled(!programAll);
    }
}

void frmProgram::CheckProgramAll_Click() {
    d_.Build.ProgramRegionFlags[ProgramRegion::All] = CheckProgramAll->isChecked() ? 1 : 0;
    showRegionFlags();
}

void frmProgram::cmdBrowse_Click() {
    OpenFileRequest request;
    request.filter = QStringLiteral("(*.Hex)|*.Hex");
    request.folder = d_.ProjectFolder;
    const auto chosen = d_.ui->openFiles(request);
    // A cancelled dialog keeps the file chosen before.
    if (!chosen || chosen->isEmpty()) return;
    ImageFileName = chosen->first();
    lblHexFileName->setText(ImageFileName);
}

void frmProgram::CmdStop_Click() {
    // Nothing is interrupted here. The run sees the flag through Observer::stopRequested, and the
    // controls change back once RunProgramming has returned to CmdStart_Click.
    StopRequested = true;
}

void frmProgram::setIdle(bool idle) {
    for (QCheckBox* box : boxes()) box->setEnabled(idle);
    cmdBrowse->setEnabled(idle);
    CmdClose->setEnabled(idle);
    CmdStop->setEnabled(!idle);
    // Reads running_, so a caller must update running_ before it calls setIdle.
    showStartState();
}

// Start is off while this window programs, while a build runs and while the link is busy.
void frmProgram::showStartState() {
    sendControls_->setAllowed(CmdStart, !running_ && !RunUnderWay(d_));
}

void frmProgram::CmdStart_Click() {
    // Checked here as well as through the disabled button, because this method is public and can
    // be called without a click.
    if (running_ || RunUnderWay(d_)) return;
    // The run holds the link from its first command to its last.
    LinkSession link(d_, this);
    // Nothing has been changed yet at this point, so giving up leaves the window idle with no
    // state to undo.
    if (!link) return;
    running_ = true;
    // A previous run may have left this set; without the reset the new run would be told to stop
    // at its first check.
    StopRequested = false;
    setIdle(false);

    // Keeps a reference to link, so it is declared after it and destroyed before it.
    Observer observer(this, link);
    const ProgramOutcome outcome = RunProgramming(d_, ImageFileName, d_.Build.ProgramRegionFlags, observer);
    // The window may have been deleted during the run. The question goes to the local link because
    // no member of this object may be touched until the answer is known.
    if (!link.windowExists()) return;
    // The last count may still be waiting for the frame timer, which ends with the observer. If
    // page 40 came 5 ms after page 39 was shown, this is what shows 40.
    observer.showWritten();
    // With no pages to count, nothing has moved the bar, so a successful run fills it here.
    if (outcome == ProgramOutcome::Succeeded && observer.total() == 0) PB->setValue(PB->maximum());

    running_ = false;
    setIdle(true);
    // Must come after running_ is cleared, or closeEvent would refuse again. It is also the last
    // statement, since closing hands the window over for deletion.
    if (closeWhenDone_) close();
}

// Closing while a run works is a Stop: the window closes once the run has ended.
void frmProgram::closeEvent(QCloseEvent* event) {
    if (running_) {
        StopRequested = true;
        closeWhenDone_ = true;
        // Accepting the event would delete the window while CmdStart_Click is still waiting for
        // the run to return.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// The parent counts only when the window is created; one that is already open keeps its own.
frmProgram* OpenProgram(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmProgram>(
        QStringLiteral("frmProgram"), [&] { return new frmProgram(d, parent); }, WindowGroup::ProjectDialogs);
}
