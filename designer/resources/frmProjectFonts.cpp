/*
 * Lists the fonts of the project's font table and shows the current one's facts with a preview
 * drawn from it. The table in the Designer is the only store: list rows carry just a font's title,
 * and List_Click turns that title back into a slot. Changes run through the table first and then
 * reach the screen, by RefillList after a removal or by appending one row after a load. Changes
 * made elsewhere arrive through the watch and follow. The preview is drawn into pic_ and then
 * handed to the picture box.
 */
#include "resources/frmProjectFonts.h"
#include "core/QtWindowRegistry.h"
#include "resources/FontState.h"

#include "platform/QtWindowHelpers.h"

#include "core/Designer.h"
#include "platform/Ansi.h"
#include "platform/UiHooks.h"
#include "resources/FontFile.h"
#include "resources/FontPictureView.h"
#include "resources/FontTable.h"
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

// Sizes both the surface and the area passed to DrawFontText, so the two stay equal.
constexpr int FontPreviewSide = 128;

// A code without a sentence of its own, Ok among them, gives an empty string, so showing the
// result clears the status line. NameMismatch is absent because its message needs both file names;
// cmdAdd_Click handles it before calling here.
QString statusText(int code) {
    switch (code) {
    case FontResult::BadMagic:
        return QStringLiteral("Invalid Pexta Font File Format!");
    case FontResult::NoFile:
        return QStringLiteral("The Font File does not exist!");
    case FontResult::CannotRead:
        return QStringLiteral("Error opening the Font file!");
    case FontResult::SlotTaken:
        return QStringLiteral("A font with the same ID number is already in the list!");
    case FontResult::BadFontID:
        return QStringLiteral("Invalid Font ID Number!");
    default:
        return {};
    }
}

} // namespace

// watch_ receives its callback before the body has created any control, and follow uses the
// labels, gauges and list. A change may therefore be delivered only once the constructor has
// finished.
frmProjectFonts::frmProjectFonts(Designer& d, QWidget* parent)
    : QDialog(parent), d_(d), watch_(d, this, [this](ResourceWindowWatch::Change change) { follow(change); }),
      pic_(FontPreviewSide, FontPreviewSide, BasicColor::White) {
    setObjectName(QStringLiteral("frmProjectFonts"));
    setWindowTitle(QStringLiteral("Project Fonts"));
    // The window deletes itself when closed, so it must be created with new, and a pointer to it
    // is dead after that.
    setAttribute(Qt::WA_DeleteOnClose);

    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setMinimumWidth(180);
    Pic = new FontPictureView(this);
    Pic->setObjectName(QStringLiteral("Pic"));
    Pic->setImage(pic_.image());

    lblName = QtWindowHelpers::nameValueLabel("lblName", this, 90);
    lblSize = QtWindowHelpers::valueLabel("lblSize", this, 90);
    lblHeight = QtWindowHelpers::valueLabel("lblHeight", this, 90);
    lblUsed = QtWindowHelpers::valueLabel("lblUsed", this, 90);
    lblBold = QtWindowHelpers::valueLabel("lblBold", this, 90);
    lblItalic = QtWindowHelpers::valueLabel("lblItalic", this, 90);
    lblOrientation = QtWindowHelpers::valueLabel("lblOrientation", this, 90);
    lblColorDepth = QtWindowHelpers::valueLabel("lblColorDepth", this, 90);
    lblFirstChar = QtWindowHelpers::valueLabel("lblFirstChar", this, 90);
    lblLastChar = QtWindowHelpers::valueLabel("lblLastChar", this, 90);
    lblID = QtWindowHelpers::valueLabel("lblID", this, 90);
    lblStartAddress = QtWindowHelpers::valueLabel("lblStartAddress", this, 90);
    lblEndAddress = QtWindowHelpers::valueLabel("lblEndAddress", this, 90);
    lblTotalCount = QtWindowHelpers::valueLabel("lblTotalCount", this, 90);
    lblTotalSize = QtWindowHelpers::valueLabel("lblTotalSize", this, 90);
    lblMaxCount = QtWindowHelpers::redLabel("lblMaxCount", this);
    lblMaxSize = QtWindowHelpers::redLabel("lblMaxSize", this);
    lblStatus = QtWindowHelpers::redNameLabel("lblStatus", this);
    // A long message never widens the window or squeezes its other controls; the message box says it whole.
    lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    PBCount = QtWindowHelpers::usageGauge("PBCount", this);
    PBSize = QtWindowHelpers::usageGauge("PBSize", this);

    cmdAdd = QtWindowHelpers::namedButton("cmdAdd", QStringLiteral("Load Font..."), this);
    cmdRemove = QtWindowHelpers::namedButton("cmdRemove", QStringLiteral("Remove Font"), this);
    cmdRemoveAll = QtWindowHelpers::namedButton("cmdRemoveAll", QStringLiteral("Remove All Fonts"), this);
    CmdClose = QtWindowHelpers::namedButton("CmdClose", QStringLiteral("Close"), this);

    QGridLayout* details =
        QtResourceLayout::detailsGrid(this, {{QStringLiteral("Name"), lblName},
                                             {QStringLiteral("Size"), lblSize},
                                             {QStringLiteral("Height"), lblHeight},
                                             {QStringLiteral("Used"), lblUsed},
                                             {QStringLiteral("Bold"), lblBold},
                                             {QStringLiteral("Italic"), lblItalic},
                                             {QStringLiteral("Orientation"), lblOrientation},
                                             {QStringLiteral("Color Depth"), lblColorDepth},
                                             {QStringLiteral("First Char"), lblFirstChar},
                                             {QStringLiteral("Last Char"), lblLastChar}});
    QGroupBox* flash = QtResourceLayout::flashMemoryBox(this, QStringLiteral("Font ID"), lblID,
                                                        lblStartAddress, lblEndAddress);

    QGridLayout* totals = QtResourceLayout::totalsGrid(this, lblTotalCount, lblTotalSize);
    QGridLayout* gauges = QtResourceLayout::usageGauges(this, lblMaxCount, lblMaxSize, PBCount, PBSize);

    using QtWindowHelpers::column;
    using QtWindowHelpers::LayoutPiece;
    using QtWindowHelpers::row;
    QVBoxLayout* left = column({{List, 1}, totals});
    QVBoxLayout* middle = column({details, flash, LayoutPiece::stretch(1)});
    QVBoxLayout* right = column({{Pic, 0, Qt::AlignHCenter}, gauges, LayoutPiece::stretch(1)});
    column({row({left, middle, right}), lblStatus,
            row({cmdAdd, cmdRemove, cmdRemoveAll, LayoutPiece::stretch(1), CmdClose})},
           this);

    QtWindowHelpers::onChoice(List, [this] { List_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmProjectFonts::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmProjectFonts::cmdRemove_Click);
    connect(cmdRemoveAll, &QPushButton::clicked, this, &frmProjectFonts::cmdRemoveAll_Click);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);

    // Load.
    lblMaxCount->setText(QStringLiteral("8"));
    // Sets the page gauge's range from the project, where the count gauge's range is the fixed
    // MaxFonts. Both ranges must stand before RefillList puts values into the gauges.
    showLimits();
    PBCount->setRange(0, MaxFonts);
    PBSize->setValue(0);
    PBCount->setValue(0);
    RefillList();
}

void frmProjectFonts::showLimits() {
    lblMaxSize->setText(QString::number(static_cast<double>(d_.FontPagesAvailable)));
    // A negative page limit is treated as 0, so the range never runs backwards.
    PBSize->setRange(0, std::max(0, static_cast<int>(d_.FontPagesAvailable)));
}

// The limits come first because the gauge values set afterwards, on either path, must fall into
// the new range. A mere change of properties updates the totals and keeps the current row; other
// changes rebuild the list, which moves the selection to the first font.
void frmProjectFonts::follow(ResourceWindowWatch::Change change) {
    showLimits();
    if (change == ResourceWindowWatch::Change::PropertiesChanged) {
        showTotals();
        return;
    }
    // The outcome of a load in another project no longer holds.
    if (change == ResourceWindowWatch::Change::ProjectReplaced) lblStatus->clear();
    RefillList();
}

// Empties what describes a single font. Totals, limits and status stay, since they belong to the
// whole table or to the last load.
void frmProjectFonts::clearDetails() {
    for (QLabel* l : {lblName, lblSize, lblHeight, lblUsed, lblBold, lblItalic, lblOrientation, lblColorDepth,
                      lblFirstChar, lblLastChar, lblID, lblStartAddress, lblEndAddress})
        l->clear();
}

void frmProjectFonts::showTotals() {
    const int count = CountProjectFonts(d_);
    const int pages = CountProjectFontPages(d_);
    QtResourceLayout::showTotals(lblTotalCount, lblTotalSize, count, pages);
    QtWindowHelpers::setGauge(PBCount, count);
    QtWindowHelpers::setGauge(PBSize, pages);
}

// Unused slots are skipped, so a row number is not a slot number: with slots 0 and 2 in use, row 1
// shows slot 2. Code that needs the slot must look it up by title.
void frmProjectFonts::RefillList() {
    {
        // Keeps the choice handler quiet while the rows are half built.
        const QSignalBlocker block(List);
        List->clear();
        for (const FontRecord& f : d_.FontTable)
            if (f.used()) List->addItem(Ansi::toUnicode(f.FileTitle));
    }
    showTotals();
    if (List->count() > 0) {
        List->setCurrentRow(0);
        // Called directly so that the details are filled whether or not setting the row reaches
        // the handler. A second run only reads the table and draws the same again.
        List_Click();
    } else {
        // Nothing left to describe.
        clearDetails();
        pic_.clear();
        Pic->setImage(pic_.image());
    }
}

void frmProjectFonts::showPreview() {
    Pic->setImage(pic_.image());
}

void frmProjectFonts::List_Click() {
    lblStartAddress->clear();
    lblEndAddress->clear();
    const QListWidgetItem* item = List->currentItem();
    if (!item || item->text().isEmpty()) return;
    // A title that cannot be converted back, or is no longer in the table, yields -1 and ends the
    // update here.
    const auto name = Ansi::fromUnicode(item->text());
    const int slot = name ? FindProjectFont(d_, *name) : -1;
    if (slot < 0) return;
    const FontRecord& f = d_.FontTable[slot];
    lblName->setText(Ansi::toUnicode(f.FaceName));
    lblSize->setText(QString::number(f.Size));
    lblHeight->setText(QString::number(f.Height));
    lblUsed->setText(QString::number(f.Placed));
    lblID->setText(QString::number(f.FontID));
    lblOrientation->setText(QString::number(f.Orientation));
    lblFirstChar->setText(QString::number(f.FirstChar));
    lblLastChar->setText(QString::number(f.LastChar));
    // The record's flags hold -1 for true; any other value reads as No.
    lblBold->setText(f.Bold == -1 ? QStringLiteral("Yes") : QStringLiteral("No"));
    lblItalic->setText(f.Italic == -1 ? QStringLiteral("Yes") : QStringLiteral("No"));
    // The stored depth is a code, not a bit count: 1 means 2 bits per pixel, and everything else
    // is shown as 1.
    lblColorDepth->setText(f.ColorDepth == 1 ? QStringLiteral(" 2 BPP") : QStringLiteral(" 1 BPP"));

    pic_.clear();
    DrawFontText(d_, pic_, slot, "aAbBcCdD", 0, 0, FontPreviewSide, FontPreviewSide, 0);
    showPreview();
}

// Loads the picked files one by one. The limit is checked once before the loop; after that each
// file stands on its own result, so a refused file is skipped and the rest are still tried.
void frmProjectFonts::cmdAdd_Click() {
    const ResourceWindowWatch::OwnChange own(watch_);
    try {
        const auto showStatus = [this](const QString& text) { lblStatus->setText(text); };
        const auto picked = PickResFiles(d_, QString::fromLatin1(FontFile::Filter), MaxFonts, showStatus);
        if (!picked) return;
        const QStringList& names = *picked;
        if (CountProjectFonts(d_) == MaxFonts || List->count() >= MaxFonts) {
            const QString text = QStringLiteral("The maximum number of fonts has been reached!");
            lblStatus->setText(text);
            d_.ui->message(text);
            return;
        }
        for (const QString& name : names) {
            if (name.isEmpty()) continue;
            const int slot = LoadProjectFontFile(d_, name);
            // The load reports its result through shared state besides the returned slot, so it is
            // taken before the next file is loaded.
            const int code = d_.Fonts.FontResultCode;
            if (code == FontResult::NameMismatch) {
                ReportFileRefusal(d_, StoredNameMessage(name, d_.Fonts.LoadedFileTitle), showStatus);
                continue;
            }
            // Each file overwrites the status: if the first has a bad format and the second loads,
            // the line ends up empty.
            lblStatus->setText(statusText(code));
            if (code != FontResult::Ok || slot < 0) continue;
            // The list shows the title the table holds, which is the one every lookup uses.
            {
                // The new row goes to the end whatever slot the font took; the next refill puts it
                // in slot order. Signals are held back so that List_Click runs once, below, after
                // the totals.
                const QSignalBlocker block(List);
                List->addItem(Ansi::toUnicode(d_.FontTable[slot].FileTitle));
                List->setCurrentRow(List->count() - 1);
            }
            showTotals();
            List_Click();
        }
    } catch (const std::exception&) {
        // Qt does not support exceptions leaving a signal handler, so they end here. Fonts loaded
        // before the exception stay in the table and list.
        d_.ui->message(QStringLiteral("Run Time Error"));
    }
}

void frmProjectFonts::cmdRemove_Click() {
    const QListWidgetItem* item = List->currentItem();
    // The text is copied because the question below runs window events, during which a refill
    // could delete the item.
    const QString text = item ? item->text() : QString();
    const std::string name = Ansi::fromUnicode(text).value_or(std::string());
    if (!name.empty() && IsProjectFontUsed(d_, name) &&
        !d_.ui->askYesNo(QStringLiteral(
            "The Font is already used by one or more object. Do you still like to remove it?")))
        return;
    // Opened after the question, so it covers the removal alone and not the wait for an answer.
    const ResourceWindowWatch::OwnChange own(watch_);
    // With no current row there is nothing to remove and the list is just rebuilt. A result other
    // than 0 leaves the list as it is.
    if (name.empty() || RemoveProjectFont(d_, name) == 0) RefillList();
}

void frmProjectFonts::cmdRemoveAll_Click() {
    if (!d_.ui->askYesNo(QStringLiteral("Are you sure that you want to remove all Fonts?"))) return;
    const ResourceWindowWatch::OwnChange own(watch_);
    ClearProjectFonts(d_);
    lblStatus->clear();
    pic_.clear();
    showPreview();
    // Rebuilds from the table; when it is empty this also clears the details and sets the totals.
    RefillList();
}

// The parent matters only when a new window is created.
frmProjectFonts* OpenProjectFonts(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmProjectFonts>([&] { return new frmProjectFonts(d, parent); });
}
