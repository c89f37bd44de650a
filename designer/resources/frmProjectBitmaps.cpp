/*
 * Lists the used bitmap slots, either to manage the table or to pick bitmaps for an object. The
 * mode is read once when the window is built, so it must be set in d.Bitmaps before that. In pick
 * mode CmdClose_Click writes the chosen slots into d.Bitmaps, unload ends the hand-shake and emits
 * unloaded, and runPicker, waiting in a local event loop, then lets PickBitmap or PickBitmaps read
 * the result. A move of the current row describes and previews a bitmap, while a change of the
 * selection only updates the click order; rowSlots_ leads from a row to its slot.
 */
#include "resources/frmProjectBitmaps.h"
#include "core/QtWindowRegistry.h"
#include "resources/BitmapState.h"

#include "platform/QtWindowHelpers.h"

#include "core/Designer.h"
#include "core/QtColorControls.h"
#include "platform/Ansi.h"
#include "platform/UiHooks.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "resources/QtResourceLayout.h"
#include "resources/ResFolderFiles.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Upper limit of one pick: it bounds the click order, the slots handed over and the count that
// PickBitmaps reads back.
constexpr int MaxPicked = 256;
constexpr int MaxNamesPerLoad = 512;

// A single as its text: whole values without a decimal point.
QString singleText(float value) {
    // 2048 gives 2048 without a point and 1536.5 gives 1536.5; values that are not whole get seven
    // significant digits, about what a single can hold. The bound of 1e15 keeps the cast to qint64
    // in range, and infinities and NaN are turned away before it.
    const double v = value;
    if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'g', 7);
}

frmProjectBitmaps* openWindow(const Designer& d) {
    return WindowRegistry::of(d).find<frmProjectBitmaps>();
}

} // namespace

frmProjectBitmaps::frmProjectBitmaps(Designer& d, QWidget* parent)
    : QWidget(parent, Qt::Window), d_(d),
      watch_(d, this, [this](ResourceWindowWatch::Change change) { follow(change); }) {
    setObjectName(QStringLiteral("frmProjectBitmaps"));
    setWindowTitle(QStringLiteral("Project Bitmaps"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();

    auto& b = d_.Bitmaps;
    pickMode_ = b.BitmapPickerMode == 0;
    WindowRegistry::of(d_).add(QStringLiteral("frmProjectBitmaps"), this);
    clickOrder_.clear();
    lblMaxCount->setText(QStringLiteral("512"));
    // Nonzero while this window is open; unload sets it back to 0, and runPicker tests it before
    // it starts to wait. The slot and the list start at -1, meaning nothing picked, so no earlier
    // choice shows through.
    b.BitmapPickerOpen = -1;
    b.PickedBitmapSlot = -1;
    b.PickedBitmapList.fill(-1);

    clearDetails();
    lblStatus->clear();
    cmdAdd->setEnabled(false);
    cmdRemove->setEnabled(false);
    cmdRemoveAll->setEnabled(false);
    lblHoldCtrlKey->setVisible(false);
    CmdClose->setText(QStringLiteral("Close"));
    picSurface_ = Surface(BitmapPreviewSide, BitmapPreviewSide, 0);
    ComboBackStyle->setCurrentIndex(0);
    // Setting an index in code does not raise activated, so the handler is called by hand to bring
    // backStyleChoice_ in line.
    ComboBackStyle_Click();

    if (!pickMode_) {
        cmdAdd->setEnabled(true);
        cmdRemove->setEnabled(true);
        cmdRemoveAll->setEnabled(true);
        cmdCancel->setVisible(false);
    } else {
        CmdClose->setText(QStringLiteral("Add Bitmaps To Object"));
        cmdCancel->setVisible(true);
        lblHoldCtrlKey->setVisible(true);
    }
    // These gauges show per cent, so updateTotals scales its figures. The range must stand before
    // refillList sets the first values.
    for (QProgressBar* g : {PBCount, PBSize}) {
        g->setRange(0, 100);
        g->setValue(0);
    }
    refillList();
    setFixedSize(sizeHint());
}

// Also runs after a normal close, because the window deletes itself then. The flag keeps the
// hand-shake from ending twice, which could reset the fields of a picker opened in the meantime.
frmProjectBitmaps::~frmProjectBitmaps() {
    // Destroyed with its parent without being closed: the hand-shake still ends.
    if (!unloaded_) unload();
}

void frmProjectBitmaps::buildControls() {
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->setMinimumSize(200, 300);

    Pic = new QLabel(this);
    Pic->setObjectName(QStringLiteral("Pic"));
    Pic->setFixedSize(BitmapPreviewSide, BitmapPreviewSide);

    lblIndex = QtWindowHelpers::valueLabel("lblIndex", this, 64);
    lblUsed = QtWindowHelpers::valueLabel("lblUsed", this, 64);
    lblWidth = QtWindowHelpers::valueLabel("lblWidth", this, 64);
    lblHeight = QtWindowHelpers::valueLabel("lblHeight", this, 64);
    lblSize = QtWindowHelpers::valueLabel("lblSize", this, 64);
    lblBackStyle = QtWindowHelpers::valueLabel("lblBackStyle", this, 64);
    lblTransColorR = QtWindowHelpers::valueLabel("lblTransColorR", this, 64);
    lblTransColorG = QtWindowHelpers::valueLabel("lblTransColorG", this, 64);
    lblTransColorB = QtWindowHelpers::valueLabel("lblTransColorB", this, 64);
    lblColor = QtWindowHelpers::valueLabel("lblColor", this, 64);
    lblColor->setMinimumWidth(24);
    lblColor->setAutoFillBackground(true);

    QGridLayout* details = QtResourceLayout::detailsGrid(this,
                                                         {{QStringLiteral("Index"), lblIndex},
                                                          {QStringLiteral("Compile"), lblUsed},
                                                          {QStringLiteral("Width"), lblWidth},
                                                          {QStringLiteral("Height"), lblHeight},
                                                          {QStringLiteral("Size"), lblSize},
                                                          {QStringLiteral("BackStyle"), lblBackStyle}},
                                                         3);
    const int transRow = details->rowCount();
    details->addWidget(new QLabel(QStringLiteral("Trans Color"), this), transRow, 0);
    details->addWidget(lblTransColorR, transRow, 1);
    details->addWidget(lblTransColorG, transRow, 2);
    details->addWidget(lblTransColorB, transRow, 3);
    details->addWidget(lblColor, transRow, 4);
    for (QLabel* l : {lblTransColorR, lblTransColorG, lblTransColorB}) l->setMinimumWidth(36);

    lblID = QtWindowHelpers::valueLabel("lblID", this, 64);
    lblStartAddress = QtWindowHelpers::valueLabel("lblStartAddress", this, 64);
    lblEndAddress = QtWindowHelpers::valueLabel("lblEndAddress", this, 64);
    QGroupBox* flash =
        QtResourceLayout::flashMemoryBox(this, QStringLiteral("Bitmap ID"), lblID, lblStartAddress,
                                         lblEndAddress, QStringLiteral("Statrt Address"));

    auto* backStyle = new QGroupBox(QStringLiteral(" BackStyle"), this);
    ComboBackStyle = new QComboBox(backStyle);
    ComboBackStyle->setObjectName(QStringLiteral("ComboBackStyle"));
    ComboBackStyle->addItems({QStringLiteral("0 - Opaque"), QStringLiteral("1 - Transparent")});
    cmdUpdate = QtWindowHelpers::namedButton("cmdUpdate", QStringLiteral("Update Bitmap"), backStyle);
    auto* backStyleRow = new QHBoxLayout(backStyle);
    backStyleRow->addWidget(ComboBackStyle);
    backStyleRow->addWidget(cmdUpdate);

    cmdAdd = QtWindowHelpers::namedButton("cmdAdd", QStringLiteral("Load Bitmap..."), this);
    cmdRemove = QtWindowHelpers::namedButton("cmdRemove", QStringLiteral("Remove Bitmap"), this);
    cmdRemoveAll = QtWindowHelpers::namedButton("cmdRemoveAll", QStringLiteral("Remove All Bitmaps"), this);

    lblTotalCount = QtWindowHelpers::valueLabel("lblTotalCount", this, 64);
    lblTotalSize = QtWindowHelpers::valueLabel("lblTotalSize", this, 64);
    QGridLayout* totals = QtResourceLayout::totalsGrid(this, lblTotalCount, lblTotalSize);

    PBCount = QtWindowHelpers::usageGauge("PBCount", this);
    PBSize = QtWindowHelpers::usageGauge("PBSize", this);
    lblMaxCount = QtWindowHelpers::redLabel("lblMaxCount", this);
    lblMaxSize = QtWindowHelpers::redLabel("lblMaxSize", this);
    for (QLabel* l : {lblMaxCount, lblMaxSize}) l->setAlignment(Qt::AlignHCenter);
    QGridLayout* gauges = QtResourceLayout::usageGauges(this, lblMaxCount, lblMaxSize, PBCount, PBSize);
    gauges->setRowStretch(1, 1);

    lblStatus = QtWindowHelpers::redNameLabel("lblStatus", this);
    lblStatus->setMinimumWidth(300);
    // A long message never widens the window or squeezes its other controls; the message box says it whole.
    lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblHoldCtrlKey = new QLabel(QStringLiteral("Hold \"Ctrl\" key down to select multiple Bitmaps"), this);
    lblHoldCtrlKey->setObjectName(QStringLiteral("lblHoldCtrlKey"));
    CmdClose = QtWindowHelpers::namedButton("CmdClose", QStringLiteral("Close"), this);
    cmdCancel = QtWindowHelpers::namedButton("cmdCancel", QStringLiteral("Cancel"), this);

    using QtWindowHelpers::column;
    using QtWindowHelpers::LayoutPiece;
    using QtWindowHelpers::row;
    QVBoxLayout* middle =
        column({{Pic, 0, Qt::AlignHCenter}, details, flash, backStyle, LayoutPiece::stretch(1)});
    QVBoxLayout* tableButtons =
        column({cmdAdd, cmdRemove, cmdRemoveAll, LayoutPiece::space(12), totals, {gauges, 1}});
    column({{row({{List, 1}, middle, tableButtons}), 1},
            row({{lblStatus, 1}, lblHoldCtrlKey, CmdClose, cmdCancel})},
           this);

    // The highlighted entry is described and previewed once for each move of it; a change of the
    // selection (a click, Ctrl and a click, Ctrl and Space) changes only the pick.
    QtWindowHelpers::onChoice(List, [this] { List_Click(); });
    connect(List, &QListWidget::itemSelectionChanged, this, [this] { noteSelection(); });
    connect(ComboBackStyle, &QComboBox::activated, this, [this] { ComboBackStyle_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdRemoveAll, &QPushButton::clicked, this, [this] { cmdRemoveAll_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CmdClose_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Turns a list row into its slot in the bitmap table and gives -1 for a row out of range,
// including the -1 that a list without a current row reports. Callers can therefore pass
// currentRow unchecked.
int frmProjectBitmaps::rowSlot(int row) const {
    return row >= 0 && row < static_cast<int>(rowSlots_.size()) ? rowSlots_[static_cast<std::size_t>(row)]
                                                                : -1;
}

void frmProjectBitmaps::clearDetails() {
    for (QLabel* l : {lblIndex, lblUsed, lblWidth, lblHeight, lblSize, lblBackStyle, lblTransColorR,
                      lblTransColorG, lblTransColorB, lblID, lblStartAddress, lblEndAddress})
        l->clear();
    QtWindowHelpers::setSwatch(lblColor, 0);
}

void frmProjectBitmaps::showPreview(const std::string& name) {
    PreviewBitmapFile(d_, picSurface_, name);
    Pic->setPixmap(QPixmap::fromImage(picSurface_.image()));
}

void frmProjectBitmaps::updateTotals() {
    // The capacity follows the module's flash.
    lblMaxSize->setText(singleText(d_.BitmapCapacityPages));
    const int count = CountBitmaps(d_);
    const std::int32_t total = TotalBitmapPages(d_);
    QtResourceLayout::showTotals(lblTotalCount, lblTotalSize, count, total);
    // The count as a percentage of 512: 128 bitmaps give 25.
    QtWindowHelpers::setGauge(PBCount, 100.0 / 512.0 * count);
    const float capacity = d_.BitmapCapacityPages;
    // A capacity of 0 would mean a division by zero, so the gauge then keeps its last value.
    // Otherwise 512 pages of a capacity of 2048 give 25.
    if (capacity != 0) QtWindowHelpers::setGauge(PBSize, double(100.0f / capacity) * double(total));
}

// A change of the properties can alter the capacity without touching the list, so the totals are
// enough and the selection survives. Any other change refills the list and drops the selection
// together with its click order.
void frmProjectBitmaps::follow(ResourceWindowWatch::Change change) {
    if (change == ResourceWindowWatch::Change::PropertiesChanged) {
        updateTotals();
        return;
    }
    // The outcome of a load in another project no longer holds.
    if (change == ResourceWindowWatch::Change::ProjectReplaced) lblStatus->clear();
    refillList();
}

// Rebuilds the list and the row-to-slot map together and makes the row of currentSlot current, or
// the first row when that slot is not listed. With used slots 0, 2 and 5 the map is {0, 2, 5}, and
// a currentSlot of 5 gives row 2.
void frmProjectBitmaps::refillList(int currentSlot) {
    {
        // Signals are held back until the list, the map and the current row agree; the handlers
        // would otherwise read rows through a map that does not fit them.
        const QSignalBlocker block(List);
        List->clear();
        rowSlots_.clear();
        clickOrder_.clear();
        for (int i = 0; i < MaxBitmaps; ++i) {
            const BitmapRecord& r = d_.BitmapTable[static_cast<std::size_t>(i)];
            if (!r.used()) continue;
            List->addItem(Ansi::toUnicode(r.FileName));
            rowSlots_.push_back(i);
        }
        const auto at = std::find(rowSlots_.begin(), rowSlots_.end(), currentSlot);
        if (List->count() > 0) List->setCurrentRow(at == rowSlots_.end() ? 0 : int(at - rowSlots_.begin()));
    }
    updateTotals();
    if (List->count() > 0) {
        // No signal came out of the blocked list, so the new current row is described from here.
        List_Click();
    } else {
        // Nothing left to describe: no details or preview of a bitmap that has gone.
        currentSlot_ = -1;
        clearDetails();
        showPreview({});
    }
}

void frmProjectBitmaps::List_Click() {
    showCurrentEntry();
    noteSelection();
}

void frmProjectBitmaps::showCurrentEntry() {
    lblID->clear();
    lblStartAddress->clear();
    lblEndAddress->clear();
    // Reset before the checks, so an early return cannot leave the slot of the previous row behind
    // for CmdClose_Click to hand out as the pick.
    currentSlot_ = -1;
    const int row = List->currentRow();
    const QListWidgetItem* item = row >= 0 ? List->item(row) : nullptr;
    if (!item || item->text().isEmpty()) return;
    const int slot = rowSlot(row);
    if (slot < 0 || !d_.BitmapTable[static_cast<std::size_t>(slot)].used()) return;
    const BitmapRecord& r = d_.BitmapTable[static_cast<std::size_t>(slot)];

    currentSlot_ = slot;
    lblIndex->setText(QString::number(r.Slot));
    lblUsed->setText(QString::number(r.Placed));
    lblWidth->setText(QString::number(r.Width));
    lblHeight->setText(QString::number(r.Height));
    lblSize->setText(QString::number(r.Pages) + QStringLiteral(" Page"));
    QtColorControls::showColor(r.KeyColor, lblColor, lblTransColorR, lblTransColorG, lblTransColorB);
    lblBackStyle->setText(r.BackStyle == 0 ? QStringLiteral("Opaque") : QStringLiteral("Transparent"));
    ComboBackStyle->setCurrentIndex(r.BackStyle == 0 ? 0 : 1);
    // Needed because setCurrentIndex does not raise activated: Update Bitmap then starts from this
    // bitmap's own style and not from the last one chosen.
    ComboBackStyle_Click();
    if (r.BitmapID != -1) {
        lblID->setText(QString::number(r.BitmapID));
        lblStartAddress->setText(QString::number(r.StartPage));
        lblEndAddress->setText(QString::number(r.EndPage));
    }
    showPreview(r.FileName);
}

// Keeps clickOrder_ as the selected rows in the order they became current. From an empty
// selection, Ctrl-clicks on rows 3, 7 and 3 again give {3}, {3, 7} and {7}, since the last click
// deselects row 3. Both list connections can lead here for one click; the search for the row keeps
// it from being entered twice.
void frmProjectBitmaps::noteSelection() {
    // Entries that are no longer selected leave the click order; the highlighted one joins it once
    // selected.
    std::erase_if(clickOrder_, [this](int row) {
        const QListWidgetItem* item = List->item(row);
        return !item || !item->isSelected();
    });
    const int row = List->currentRow();
    const QListWidgetItem* item = row >= 0 ? List->item(row) : nullptr;
    // Only the current row is entered, so the inner rows of a Shift range are missing from the
    // order; CmdClose_Click adds them at the end.
    if (item && item->isSelected() && rowSlot(row) >= 0 &&
        std::find(clickOrder_.begin(), clickOrder_.end(), row) == clickOrder_.end() &&
        clickOrder_.size() < MaxPicked)
        clickOrder_.push_back(row);
}

void frmProjectBitmaps::ComboBackStyle_Click() {
    backStyleChoice_ = std::max(0, ComboBackStyle->currentIndex());
}

void frmProjectBitmaps::cmdAdd_Click() {
    const auto picked = PickResFiles(d_, QStringLiteral("Bitmap(*.bmp)|*.bmp"), MaxNamesPerLoad,
                                     [this](const QString& refusal) { lblStatus->setText(refusal); });
    if (!picked) return;
    const QStringList& names = *picked;

    const ResourceWindowWatch::OwnChange own(watch_);
    auto& b = d_.Bitmaps;
    // A break inside the switch leaves only the switch, so a full table or a full capacity sets
    // this field to -1 and the loop stops at the next name. The other refusals let the loop go on.
    b.BitmapAddStopped = 0;
    int lastAdded = -1;
    try {
        for (const QString& name : names) {
            if (b.BitmapAddStopped != 0) break;
            if (name.isEmpty()) continue;
            const std::int16_t status = AddProjectBitmap(d_, name);
            switch (status) {
            case BitmapStatusCode::Success:
                lastAdded = FindBitmapSlot(d_, Ansi::fromUnicode(name).value_or(std::string()));
                lblStatus->clear();
                break;
            case BitmapStatusCode::InvalidSize:
                lblStatus->setText(QStringLiteral("Invalid Bitmap width and/or height!"));
                break;
            case BitmapStatusCode::FileNotFound:
                lblStatus->setText(QStringLiteral("The Bitmap File does not exist!"));
                break;
            case BitmapStatusCode::ReadFailed:
                lblStatus->setText(QStringLiteral("Error opening the bitmap file!"));
                break;
            case BitmapStatusCode::StillChanging:
                lblStatus->setText(QStringLiteral("The bitmap file [%1] is still being written.").arg(name));
                break;
            case BitmapStatusCode::TableFull:
                lblStatus->setText(QStringLiteral("The maximum number of bitmaps has been reached!"));
                d_.ui->message(QStringLiteral("The maximum number of bitmaps has been reached!"));
                b.BitmapAddStopped = -1;
                break;
            case BitmapStatusCode::CapacityFull:
                lblStatus->setText(QStringLiteral("The maximum size of bitmaps has been reached!"));
                d_.ui->message(QStringLiteral("The maximum size of bitmaps has been reached!"));
                b.BitmapAddStopped = -1;
                break;
            case BitmapStatusCode::AlreadyExists:
                lblStatus->setText(QStringLiteral("The bitmap file is already exist!"));
                break;
            default:
                break;
            }
        }
    } catch (...) {
        // Files stored before the exception still count, because the refill below runs after this
        // handler too.
        d_.ui->message(QStringLiteral("Run Time Error"));
    }
    // The list is refilled with the last file added current, once for the whole selection.
    if (lastAdded >= 0) refillList(lastAdded);
}

void frmProjectBitmaps::cmdRemove_Click() {
    const int slot = rowSlot(List->currentRow());
    // A copy and not a reference into the table, because the removal changes the table the name
    // comes from.
    const std::string name =
        slot >= 0 ? d_.BitmapTable[static_cast<std::size_t>(slot)].FileName : std::string();
    if (!name.empty() && BitmapIsPlaced(d_, name)) {
        if (!d_.ui->askYesNo(QStringLiteral(
                "The bitmap is already used by one or more object. Do you still like to remove it?")))
            return;
    }
    const ResourceWindowWatch::OwnChange own(watch_);
    const int result = name.empty() ? 0 : RemoveProjectBitmap(d_, name);
    if (result == 0) refillList();
}

void frmProjectBitmaps::cmdRemoveAll_Click() {
    if (!d_.ui->askYesNo(QStringLiteral("Are you sure that you want to remove all bitmaps?"))) return;
    const ResourceWindowWatch::OwnChange own(watch_);
    ClearBitmapTable(d_);
    lblStatus->clear();
    refillList();
}

void frmProjectBitmaps::cmdUpdate_Click() {
    const int row = List->currentRow();
    const int slot = rowSlot(row);
    // The slot is tested first: a current row of -1 gives slot -1, and List->item would return a
    // null pointer for it.
    if (slot < 0 || List->item(row)->text().isEmpty()) return;
    const ResourceWindowWatch::OwnChange own(watch_);
    SetBitmapBackStyle(d_, d_.BitmapTable[static_cast<std::size_t>(slot)].FileName, backStyleChoice_);
    // Show the back style now in force.
    lblBackStyle->setText(backStyleChoice_ == 0 ? QStringLiteral("Opaque") : QStringLiteral("Transparent"));
}

void frmProjectBitmaps::CmdClose_Click() {
    if (pickMode_) {
        auto& b = d_.Bitmaps;
        std::vector<int> picked;
        int lastClicked = -1;
        // Clicked rows that are still selected come first, in click order; the loop after this one
        // adds the other selected rows from top to bottom. A click on row 2 and a Shift-click on
        // row 5 give rows 2, 5, 3 and 4, each turned into its slot.
        for (int row : clickOrder_) {
            const QListWidgetItem* item = List->item(row);
            if (!item || !item->isSelected() || rowSlot(row) < 0 || picked.size() >= MaxPicked) continue;
            picked.push_back(rowSlot(row));
            lastClicked = rowSlot(row);
        }
        for (int row = 0; row < List->count() && picked.size() < MaxPicked; ++row) {
            if (!List->item(row)->isSelected() || rowSlot(row) < 0) continue;
            if (std::find(clickOrder_.begin(), clickOrder_.end(), row) != clickOrder_.end()) continue;
            picked.push_back(rowSlot(row));
        }
        // Entries past the count stay -1, so slots of a longer earlier pick cannot be taken for
        // part of this one.
        b.PickedBitmapList.fill(-1);
        for (std::size_t i = 0; i < picked.size(); ++i)
            b.PickedBitmapList[i] = static_cast<std::int16_t>(picked[i]);
        b.PickedBitmapCount = static_cast<std::int16_t>(picked.size());
        // The highlighted bitmap, as long as it is still selected; otherwise the last one clicked.
        const QListWidgetItem* current = List->currentItem();
        // A Ctrl-click can leave the current row unselected. Its slot must then not become the
        // single pick that PickBitmap returns.
        if (current && current->isSelected() && currentSlot_ >= 0)
            b.PickedBitmapSlot = static_cast<std::int16_t>(currentSlot_);
        else if (lastClicked >= 0)
            b.PickedBitmapSlot = static_cast<std::int16_t>(lastClicked);
        else
            b.PickedBitmapSlot = static_cast<std::int16_t>(picked.empty() ? -1 : picked.front());
        // Must be set before the window closes, since unload clears the choice of a pick that was
        // not accepted.
        accepted_ = true;
    }
    close();
}

void frmProjectBitmaps::cmdCancel_Click() {
    close();
}

// Ends the hand-shake once for each window; callers check unloaded_ first. The signal comes last
// because runPicker leaves its loop on it and then reads the fields set here, and by then the
// registry should no longer hold this window.
void frmProjectBitmaps::unload() {
    unloaded_ = true;
    auto& b = d_.Bitmaps;
    b.BitmapPickerOpen = 0;
    // In pick mode anything but "Add Bitmaps To Object" picks nothing.
    if (pickMode_ && !accepted_) {
        b.PickedBitmapSlot = -1;
        b.PickedBitmapCount = 0;
    }
    WindowRegistry::of(d_).remove(QStringLiteral("frmProjectBitmaps"), this);
    emit unloaded();
}

void frmProjectBitmaps::closeEvent(QCloseEvent* event) {
    if (!unloaded_) unload();
    event->accept();
}

// A window that is already open is raised in whatever mode it has, a running picker included. For
// a new one the mode is set before the constructor, which reads it.
frmProjectBitmaps* ShowProjectBitmaps(Designer& d, QWidget* parent) {
    if (frmProjectBitmaps* open = openWindow(d)) {
        WindowRegistry::bringToFront(open);
        return open;
    }
    d.Bitmaps.BitmapPickerMode = -1;
    auto* w = new frmProjectBitmaps(d, parent);
    WindowRegistry::bringToFront(w);
    return w;
}

namespace {

// Runs one pick for `owner`; true when the window handed back a choice for it.
bool runPicker(Designer& d, QWidget* owner) {
    auto& b = d.Bitmaps;
    if (frmProjectBitmaps* open = openWindow(d)) {
        // A second pick is refused while one is running, and its fields are left alone because the
        // first caller still waits for them.
        if (open->pickMode() || b.PickerWaiting) {
            WindowRegistry::bringToFront(open);
            return false;
        }
        // closeEvent runs inside this call, so the old window has left the registry and reset
        // BitmapPickerOpen before the new one registers and sets it again.
        open->close(); // a manage window never doubles as the picker
    }

    b.BitmapPickerMode = 0;
    // The owner can be destroyed while the loop runs, taking the window along as its child; the
    // guarded pointers turn null then.
    QPointer<QWidget> ownerGuard(owner);
    QPointer<frmProjectBitmaps> window(new frmProjectBitmaps(d, owner));
    bool handedBack = false;
    QEventLoop loop;
    // Comes for an accepted pick and for a cancelled one alike; a cancelled one is known by slot
    // -1 and count 0. A window destroyed without being closed sends it from its destructor.
    QObject::connect(window.data(), &frmProjectBitmaps::unloaded, &loop, [&] {
        handedBack = true;
        loop.quit();
    });
    QObject::connect(window.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    if (owner) QObject::connect(owner, &QObject::destroyed, &loop, &QEventLoop::quit);

    b.PickerWaiting = true;
    WindowRegistry::bringToFront(window);
    // If the window has been unloaded by now, its quit came before the loop started and had no
    // effect, so exec would wait for an end that has already passed.
    if (b.BitmapPickerOpen != 0 && window) loop.exec();
    b.PickerWaiting = false;

    const bool ownerGone = owner && !ownerGuard;
    // The loop can also end with the window still open, as when the application quits. Closing it
    // runs unload, which drops a choice that was not accepted.
    if (window && !handedBack) window->close();
    // An owner's destruction also destroys the window, whose destructor still emits unloaded, so
    // handedBack alone would not show that the owner has gone.
    if (!handedBack || ownerGone) {
        b.BitmapPickerOpen = 0;
        b.PickedBitmapSlot = -1;
        b.PickedBitmapCount = 0;
        return false;
    }
    return true;
}

} // namespace

// Gives one slot, or -1 when the picker was refused, cancelled or closed with nothing selected.
// The call returns only after the pick has ended, while events go on being handled, so the
// caller's state may change meanwhile.
int PickBitmap(Designer& d, QWidget* owner) {
    if (!runPicker(d, owner)) return -1;
    return d.Bitmaps.PickedBitmapSlot;
}

std::vector<int> PickBitmaps(Designer& d, QWidget* owner) {
    std::vector<int> chosen;
    if (!runPicker(d, owner)) return chosen;
    const int count = std::clamp<int>(d.Bitmaps.PickedBitmapCount, 0, MaxPicked);
    for (int i = 0; i < count; ++i) {
        const int slot = d.Bitmaps.PickedBitmapList[static_cast<std::size_t>(i)];
        if (slot >= 0) chosen.push_back(slot);
    }
    return chosen;
}

// True from just before runPicker brings its window to the front until its loop has ended; a
// manage window does not set it.
bool BitmapPickerBusy(const Designer& d) {
    return d.Bitmaps.PickerWaiting;
}
