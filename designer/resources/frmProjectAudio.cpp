/*
 * Shows the audio table as a list of clips and edits that table through the add, remove and
 * remove-all buttons. The table in the Designer is the source of the data: the list holds only
 * file names, and a choice in it looks the name up again before the record is described. A command
 * changes the table first and then appends a row or refills the list, after which the totals and
 * the details are brought up to date. Changes made outside the window arrive through follow, which
 * refills in the same way.
 */
#include "resources/frmProjectAudio.h"

#include "core/Designer.h"
#include "core/Project.h"
#include "core/QtWindowRegistry.h"
#include "platform/Ansi.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"
#include "resources/Audio.h"
#include "resources/AudioFile.h"
#include "resources/AudioState.h"
#include "resources/QtResourceLayout.h"
#include "resources/ResFolderFiles.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString TableFullText = QStringLiteral("The maximum number of Audio Files has been reached!");

// Turns the rate code of a clip's record into its label, so code 1 reads 22.05KHZ. Any other code
// gives an empty text and leaves the Fs field blank.
QString rateText(int code) {
    switch (code) {
    case 0:
        return QStringLiteral("8KHZ");
    case 1:
        return QStringLiteral("22.05KHZ");
    case 2:
        return QStringLiteral("44.1KHZ");
    default:
        return {};
    }
}

} // namespace

// Success lands in the default branch, so showing the result of a good add wipes an older error
// from the label. NameMismatch lands there too, so cmdAdd_Click has to handle that code before it
// calls here: its message is built from two file names that the code alone does not carry.
QString AudioStatusText(int status) {
    switch (status) {
    case AudioStatusCode::NotAudioFile:
        return QStringLiteral("Invalid Pexta Audio File Format!");
    case AudioStatusCode::FileNotFound:
        return QStringLiteral("The Audio File does not exist!");
    case AudioStatusCode::ReadFailed:
        return QStringLiteral("Error opening the Audio file!");
    case AudioStatusCode::TableFull:
        return TableFullText;
    case AudioStatusCode::PageLimit:
        return QStringLiteral("Not enough audio memory!");
    case AudioStatusCode::AlreadyExists:
        return QStringLiteral("The Audio File is already in the list!");
    default:
        return {};
    }
}

frmProjectAudio::frmProjectAudio(Designer& d, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      d_(d), watch_(d, this, [this](ResourceWindowWatch::Change change) { follow(change); }) {
    setObjectName(QStringLiteral("frmProjectAudio"));
    setWindowTitle(QStringLiteral("Project Audio Files"));
    // Closing deletes the window, so a pointer obtained from ShowProjectAudio must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);

    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setMinimumSize(200, 240);

    cmdAdd = QtWindowHelpers::namedButton("cmdAdd", QStringLiteral("Load Audio File..."), this);
    cmdRemove = QtWindowHelpers::namedButton("cmdRemove", QStringLiteral("Remove Audio File"), this);
    cmdRemoveAll =
        QtWindowHelpers::namedButton("cmdRemoveAll", QStringLiteral("Remove All Audio Files"), this);
    CmdClose = QtWindowHelpers::namedButton("CmdClose", QStringLiteral("Close"), this);

    lblStatus = QtWindowHelpers::redNameLabel("lblStatus", this);
    lblStatus->setMinimumWidth(300);
    // A long message never widens the window or squeezes its other controls; the message box says it whole.
    lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblMaxCount = QtWindowHelpers::redLabel("lblMaxCount", this);
    lblMaxSize = QtWindowHelpers::redLabel("lblMaxSize", this);
    lblTotalCount = QtWindowHelpers::valueLabel("lblTotalCount", this, 64);
    lblTotalSize = QtWindowHelpers::valueLabel("lblTotalSize", this, 64);
    PBCount = QtWindowHelpers::usageGauge("PBCount", this);
    // Both gauges run in real units, clips and pages, so showTotals can pass its figures without
    // scaling them.
    PBCount->setRange(0, MaxAudioClips);
    PBCount->setValue(0);
    PBSize = QtWindowHelpers::usageGauge("PBSize", this);
    PBSize->setRange(0, AudioFile::MaxPages);
    PBSize->setValue(0);

    lblName = QtWindowHelpers::nameValueLabel("lblName", this, 90);
    lblUsed = QtWindowHelpers::valueLabel("lblUsed", this, 90);
    lblSize = QtWindowHelpers::valueLabel("lblSize", this, 90);
    lblFormat = QtWindowHelpers::valueLabel("lblFormat", this, 90);
    lblSampleRate = QtWindowHelpers::valueLabel("lblSampleRate", this, 90);
    QGridLayout* details = QtResourceLayout::detailsGrid(this, {{QStringLiteral("Name"), lblName},
                                                                {QStringLiteral("Used"), lblUsed},
                                                                {QStringLiteral("Size"), lblSize},
                                                                {QStringLiteral("Format"), lblFormat},
                                                                {QStringLiteral("Fs"), lblSampleRate}});

    lblID = QtWindowHelpers::valueLabel("lblID", this, 64);
    lblStartAddress = QtWindowHelpers::valueLabel("lblStartAddress", this, 64);
    lblEndAddress = QtWindowHelpers::valueLabel("lblEndAddress", this, 64);
    QGroupBox* flash = QtResourceLayout::flashMemoryBox(this, QStringLiteral("Audio File ID"), lblID,
                                                        lblStartAddress, lblEndAddress);

    QGridLayout* totals = QtResourceLayout::totalsGrid(this, lblTotalCount, lblTotalSize);
    QGridLayout* gauges = QtResourceLayout::usageGauges(this, lblMaxCount, lblMaxSize, PBCount, PBSize);

    using QtWindowHelpers::column;
    using QtWindowHelpers::LayoutPiece;
    using QtWindowHelpers::row;
    QVBoxLayout* left = column({{List, 1}, totals});
    QVBoxLayout* middle = column({details, flash, LayoutPiece::stretch(1)});
    QVBoxLayout* right = column({cmdAdd, cmdRemove, cmdRemoveAll, LayoutPiece::space(12), {gauges, 1}});
    column({{row({{left, 1}, middle, right}), 1}, row({{lblStatus, 1}, CmdClose})}, this);

    QtWindowHelpers::onChoice(List, [this] { List_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdRemoveAll, &QPushButton::clicked, this, [this] { cmdRemoveAll_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);

    // Load.
    lblMaxCount->setText(QString::number(MaxAudioClips));
    lblMaxSize->setText(QString::number(AudioFile::MaxPages));
    lblTotalCount->clear();
    lblTotalSize->clear();
    lblStatus->clear();
    clearDetails();
    RefreshAudioList();
    setFixedSize(sizeHint());
}

void frmProjectAudio::clearDetails() {
    for (QLabel* l :
         {lblName, lblUsed, lblSize, lblFormat, lblSampleRate, lblID, lblStartAddress, lblEndAddress})
        l->clear();
}

// Counts the table afresh instead of adjusting the old figures, so it has to run after the table
// has changed.
void frmProjectAudio::showTotals() {
    shownCount_ = CountAudioClips(d_);
    shownPages_ = TotalAudioPages(d_);
    QtResourceLayout::showTotals(lblTotalCount, lblTotalSize, shownCount_, shownPages_);
    QtWindowHelpers::setGauge(PBCount, shownCount_);
    QtWindowHelpers::setGauge(PBSize, shownPages_);
}

void frmProjectAudio::RefreshAudioList() {
    {
        // Clearing and filling would otherwise raise selection signals and run List_Click on a
        // half-built list. The inner braces end the block before List_Click is called by hand.
        const QSignalBlocker block(List);
        List->clear();
        // Unused records are skipped, so a row number need not equal a slot number; List_Click
        // therefore searches by name.
        for (const AudioRecord& r : d_.AudioTable)
            if (r.used()) List->addItem(Ansi::toUnicode(r.FileName));
        if (List->count() > 0) List->setCurrentRow(0);
    }
    showTotals();
    // Nothing stays described once the list is empty.
    if (List->count() > 0)
        List_Click();
    else
        clearDetails();
}

void frmProjectAudio::follow(ResourceWindowWatch::Change change) {
    if (change == ResourceWindowWatch::Change::PropertiesChanged) return; // the limits are fixed
    // The outcome of an add in another project no longer holds.
    if (change == ResourceWindowWatch::Change::ProjectReplaced) lblStatus->clear();
    RefreshAudioList();
}

// Adds and selects one row for a clip that is already in the table, without rebuilding the list.
// The name must be the one the table holds, or List_Click does not find the record.
void frmProjectAudio::AppendAudioListItem(const QString& name) {
    {
        const QSignalBlocker block(List);
        List->addItem(name);
        List->setCurrentRow(List->count() - 1);
    }
    showTotals();
    List_Click();
}

// Gets from the row to the record by name: row text to ANSI, name to slot, slot to record. With no
// current row, or a text that does not convert, the slot is -1 and no record is read.
void frmProjectAudio::List_Click() {
    lblID->clear();
    lblStartAddress->clear();
    lblEndAddress->clear();
    const QListWidgetItem* item = List->currentItem();
    const auto name = item ? Ansi::fromUnicode(item->text()) : std::nullopt;
    const int slot = name ? FindAudioSlot(d_, *name) : -1;
    if (slot < 0) return;
    const AudioRecord& r = d_.AudioTable[static_cast<std::size_t>(slot)];
    lblName->setText(BaseNameOf(Ansi::toUnicode(r.FileName)));
    lblSize->setText(QString::number(r.Pages) + QStringLiteral("Page"));
    lblUsed->setText(QString::number(r.Placed));
    lblFormat->setText(QStringLiteral("Signed 8-bit PCM"));
    lblSampleRate->setText(rateText(r.SampleRate));
    // An AudioID of -1 means there is no ID to show, so the start and end pages stay blank as
    // well.
    if (r.AudioID != -1) {
        lblID->setText(QString::number(r.AudioID));
        lblStartAddress->setText(QString::number(r.StartPage));
        lblEndAddress->setText(QString::number(r.EndPage));
    }
}

void frmProjectAudio::cmdAdd_Click() {
    const ResourceWindowWatch::OwnChange own(watch_);
    try {
        const auto showStatus = [this](const QString& text) { lblStatus->setText(text); };
        const auto picked =
            PickResFiles(d_, QString::fromLatin1(AudioFile::Filter), MaxAudioClips, showStatus);
        if (!picked) return;
        const QStringList& names = *picked;
        // A table that is already full is reported once here, before the loop, instead of once for
        // each picked file.
        if (List->count() >= MaxAudioClips || CountAudioClips(d_) >= MaxAudioClips) {
            lblStatus->setText(TableFullText);
            d_.ui->message(TableFullText);
            return;
        }
        for (const QString& name : names) {
            if (name.isEmpty()) continue;
            const std::int16_t status = AddProjectAudio(d_, name);
            // This refusal has its own text, made of the picked name and the name in
            // AudioFileHeader. The header is read right after the add, before the next file is
            // tried.
            if (status == AudioStatusCode::NameMismatch) {
                ReportFileRefusal(d_, StoredNameMessage(name, d_.Audio.AudioFileHeader.FileName), showStatus);
                continue;
            }
            // The label follows each file in turn, so the last one decides what stays: a missing
            // file followed by a good one ends with an empty label, the reverse order with the
            // error.
            lblStatus->setText(AudioStatusText(status));
            if (status != AudioStatusCode::Success) continue;
            // The list shows the name the table holds, which every lookup uses.
            const int slot = CountAudioClips(d_) - 1;
            // The new clip is read from the last counted slot: with 5 clips after the add that is
            // slot 4. This relies on the used records standing together from slot 0.
            AppendAudioListItem(Ansi::toUnicode(d_.AudioTable[static_cast<std::size_t>(slot)].FileName));
        }
    } catch (const std::exception&) {
        // Clips added before the exception keep their rows, because each was listed as soon as it
        // was stored.
        d_.ui->message(QStringLiteral("Run Time Error"));
    }
}

void frmProjectAudio::cmdRemove_Click() {
    const ResourceWindowWatch::OwnChange own(watch_);
    const QListWidgetItem* item = List->currentItem();
    // Empty when no row is current or the text does not convert to ANSI. The removal is then
    // skipped and result stays 0, so the list is only refilled.
    const std::string name = item ? Ansi::fromUnicode(item->text()).value_or(std::string()) : std::string();
    int result = 0;
    if (!name.empty()) {
        // The question is put only for a clip that is in use; a No leaves the table and the list
        // as they were.
        if (AudioIsPlaced(d_, name) &&
            !d_.ui->askYesNo(QStringLiteral(
                "The Audio File is already used by one or more object. Do you still like to remove it?")))
            return;
        result = RemoveProjectAudio(d_, name);
    }
    if (result == 0) RefreshAudioList();
}

// The refill reads the table again after it has been emptied, and with no clip left it takes the
// branch that blanks the details.
void frmProjectAudio::cmdRemoveAll_Click() {
    if (!d_.ui->askYesNo(QStringLiteral("Are you sure that you want to remove all Audio Files?"))) return;
    const ResourceWindowWatch::OwnChange own(watch_);
    ClearAudioTable(d_);
    lblStatus->clear();
    RefreshAudioList();
}

// The centring sits inside the builder, so it is part of making a window and not of raising one
// that is open.
frmProjectAudio* ShowProjectAudio(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmProjectAudio>([&] {
        auto* w = new frmProjectAudio(d, parent);
        QtWindowHelpers::centreOnScreen(w);
        return w;
    });
}
