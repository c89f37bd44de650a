/*
 * Lets the user pick a hardware and an LCD entry from the Designer's catalogues and set the serial
 * options, with a grid under each list showing the chosen entry. The constructor builds the tabs,
 * fills the lists, sizes the grids for the widest catalogue text, then loads pending_ and replays
 * its selections through the click handlers. Each choice goes through ChooseHardwareEntry or
 * ChooseLcdEntry, after which the frame buffer sizes are read again from the Designer. OK commits
 * pending_; closing in any other way runs CancelProjectProperties from closeEvent.
 */
#include "core/frmProjectProperties.h"

#include "core/Designer.h"
#include "core/QtSettingsControls.h"
#include "platform/Ansi.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// One grid row for each caption, in the order of gridValuesOf for the same kind of entry. Captions
// and values must be changed together: a value without a caption would have no row to go into.
const QStringList hardwareCaptions = {QStringLiteral("Product #"), QStringLiteral("Main Controller"),
                                      QStringLiteral("Graphic Controller"), QStringLiteral("Flash Memory")};
const QStringList lcdCaptions = {QStringLiteral("Part #"),
                                 QStringLiteral("Manufacturer"),
                                 QStringLiteral("Touch Screen Type"),
                                 QStringLiteral("Touch Screen Controller"),
                                 QStringLiteral("BackLight Type"),
                                 QStringLiteral("Size"),
                                 QStringLiteral("Horizontal Resoultion"),
                                 QStringLiteral("Vertical Resoultion")};

// A grid for display only: no headers, editing or selection. The last column stretches, so
// setGridSize needs to set only the caption column, and without word wrap each text stays on one
// line.
QTableWidget* namedGrid(const char* name, QWidget* parent) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setWordWrap(false);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Caption column a third of the width, values left and centred vertically.
void setupGrid(QTableWidget* grid, const QStringList& captions) {
    grid->clear();
    grid->setRowCount(static_cast<int>(captions.size()));
    grid->setColumnCount(2);
    for (int row = 0; row < captions.size(); ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(captions[row]));
        // Each value cell gets an empty item now, because item() returns null for a cell without
        // one and setGridValues uses the result directly.
        auto* value = new QTableWidgetItem;
        value->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setItem(row, 1, value);
    }
}

// The width a grid needs for its captions and for the values of every catalogue entry at its font,
// with the caption column a third of it. A catalogue text wider than a window can reasonably be is
// still shown whole when the pointer rests on it.
int gridWidthFor(const QTableWidget* grid, const QStringList& captions, const QStringList& values) {
    const QFontMetrics metrics(grid->font());
    // The item view's text margins on both sides and the grid line.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 2;
    // An empty list gives 0, so with an empty catalogue the captions alone decide the width.
    const auto widest = [&](const QStringList& texts) {
        int w = 0;
        for (const QString& t : texts) w = std::max(w, metrics.horizontalAdvance(t) + margins);
        return w;
    };
    constexpr int MaxWidth = 720;
    // The caption column gets a third, so the grid needs three times the widest caption; the
    // values get two thirds, so it needs one and a half times the widest value, rounded up. With
    // 110 for captions and 301 for values that is max(330, 452) = 452: 150 for the captions and
    // 302 for the values. The cap can cut this down.
    return std::min(MaxWidth, std::max(3 * widest(captions), (3 * widest(values) + 1) / 2));
}

// One line a row, all rows alike, the whole grid shown.
void setGridSize(QTableWidget* grid, int width) {
    grid->setColumnWidth(0, width / 3);
    // The frame is added on both sides so that the cells themselves get the full width.
    grid->setFixedWidth(width + 2 * grid->frameWidth());
    // Must come before the sum below, which reads the row heights it sets. The constructor calls
    // this while the value cells are still empty, so the captions decide the height.
    grid->resizeRowsToContents();
    int height = 2 * grid->frameWidth();
    for (int row = 0; row < grid->rowCount(); ++row) height += grid->rowHeight(row);
    grid->setFixedHeight(height);
}

// The values a grid shows for a catalogue entry, one a row, in the order of its captions.
std::array<const std::string*, 4> gridValuesOf(const HardwareListEntry& e) {
    // The pointers lead into the entry itself, so they are good only while that entry stays in
    // place; the callers use them at once.
    return {&e.ProductNumber, &e.MainController, &e.GraphicController, &e.FlashMemory};
}
// Eight values for the eight LCD captions; the templates below pick this overload or the one above
// by the type of the entry.
std::array<const std::string*, 8> gridValuesOf(const LcdListEntry& e) {
    return {&e.PartNumber,    &e.Manufacturer, &e.TouchScreenType,      &e.TouchScreenController,
            &e.BackLightType, &e.Size,         &e.HorizontalResolution, &e.VerticalResolution};
}

// Every value the grid shows for any entry of the catalogue.
template <class Entry> QStringList everyGridValue(const std::vector<Entry>& catalogue) {
    QStringList values;
    for (const Entry& e : catalogue)
        for (const std::string* v : gridValuesOf(e)) values << Ansi::toUnicode(*v);
    return values;
}

// Writes the values down column 1, one row each. setupGrid must have run with the matching
// captions, or there is no item to write to.
template <class Entry> void setGridValues(QTableWidget* grid, const Entry& e) {
    int row = 0;
    for (const std::string* v : gridValuesOf(e)) {
        QTableWidgetItem* item = grid->item(row++, 1);
        item->setText(Ansi::toUnicode(*v));
        item->setToolTip(QtWindowHelpers::textTip(item->text()));
    }
}

// The cast drops the fraction and does not round: 37.5 is shown as "37".
QString kbText(float value) {
    return QString::number(static_cast<std::int32_t>(value));
}

} // namespace

frmProjectProperties::frmProjectProperties(Designer& d, QWidget* parent)
    : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmProjectProperties"));
    setWindowTitle(QStringLiteral("Project Properties"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The window deletes itself once closed, so closeEvent is the last handler here that can still
    // use pending_.
    setAttribute(Qt::WA_DeleteOnClose);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* hardwareTab = new QWidget;
    auto* hardwareFrame = new QGroupBox(QStringLiteral("Target Hardware Options"), hardwareTab);
    List = new QListWidget(hardwareFrame);
    List->setObjectName(QStringLiteral("List"));
    FG = namedGrid("FG", hardwareFrame);
    auto* hwLayout = new QVBoxLayout(hardwareFrame);
    hwLayout->addWidget(List);
    hwLayout->addWidget(FG);
    (new QVBoxLayout(hardwareTab))->addWidget(hardwareFrame);
    SSTab1->addTab(hardwareTab, QStringLiteral("Hardware"));

    auto* lcdTab = new QWidget;
    auto* lcdFrame = new QGroupBox(QStringLiteral("LCD Options"), lcdTab);
    ListLCD = new QListWidget(lcdFrame);
    ListLCD->setObjectName(QStringLiteral("ListLCD"));
    FGLCD = namedGrid("FGLCD", lcdFrame);
    auto* lcdLayout = new QVBoxLayout(lcdFrame);
    lcdLayout->addWidget(ListLCD);
    lcdLayout->addWidget(FGLCD);
    (new QVBoxLayout(lcdTab))->addWidget(lcdFrame);
    SSTab1->addTab(lcdTab, QStringLiteral("LCD"));

    auto* commTab = new QWidget;
    auto* commFrame = new QGroupBox(QStringLiteral("Comm Options"), commTab);
    const auto serial =
        QtSettingsControls::addSerialControls(commFrame, "txtComPort", "txtDeviceID", "ComboBR");
    txtComPort = serial.port;
    txtDeviceID = serial.device;
    ComboBR = serial.baud;
    auto* commLayout = new QVBoxLayout(commTab);
    commLayout->addWidget(commFrame);
    commLayout->addStretch();
    SSTab1->addTab(commTab, QStringLiteral("Communication"));

    auto* miscTab = new QWidget;
    auto* fbFrame = new QGroupBox(QStringLiteral("Frame Buffer Options"), miscTab);
    txtScreenFBS = QtWindowHelpers::namedLineEdit("txtScreenFBS", fbFrame);
    txtWindow1FBS = QtWindowHelpers::namedLineEdit("txtWindow1FBS", fbFrame);
    txtWindow2FBS = QtWindowHelpers::namedLineEdit("txtWindow2FBS", fbFrame);
    auto* fb = new QGridLayout(fbFrame);
    // Pairs each label with its box, so the loop below can lay out the three rows alike.
    const std::array<std::pair<QString, QLineEdit*>, 3> fbRows = {
        {{QStringLiteral("Screen Frame Buffer Size"), txtScreenFBS},
         {QStringLiteral("Window1 Frame Buffer Size"), txtWindow1FBS},
         {QStringLiteral("Window2 Frame Buffer Size"), txtWindow2FBS}}};
    for (int row = 0; row < 3; ++row) {
        fb->addWidget(new QLabel(fbRows[static_cast<std::size_t>(row)].first, fbFrame), row, 0);
        fb->addWidget(fbRows[static_cast<std::size_t>(row)].second, row, 1);
        fb->addWidget(new QLabel(QStringLiteral("KByte"), fbFrame), row, 2);
    }
    auto* depthFrame = new QGroupBox(QStringLiteral("Color Depth Options"), miscTab);
    ComboColorDepth = QtWindowHelpers::namedCombo(
        "ComboColorDepth", {QStringLiteral("16 bpp"), QStringLiteral("32 bpp")}, depthFrame);
    auto* depth = new QHBoxLayout(depthFrame);
    depth->addWidget(new QLabel(QStringLiteral("Color Depth"), depthFrame));
    depth->addWidget(ComboColorDepth, 1);
    auto* miscLayout = new QVBoxLayout(miscTab);
    miscLayout->addWidget(fbFrame);
    miscLayout->addWidget(depthFrame);
    miscLayout->addStretch();
    SSTab1->addTab(miscTab, QStringLiteral("Miscellaneous"));

    cmdOK = QtWindowHelpers::namedButton("cmdOK", QStringLiteral("OK"), this);
    cmdCancel = QtWindowHelpers::namedButton("cmdCancel", QStringLiteral("Cancel"), this);
    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({cmdOK, cmdCancel});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    setMinimumWidth(520);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load.
    SSTab1->setCurrentIndex(0);
    // The color depth is for display only and stays at the first item, 16 bpp; the frame buffer
    // boxes are filled by showFrameBufferSizes() and take no typing.
    ComboColorDepth->setEnabled(false);
    ComboColorDepth->setCurrentIndex(0);
    txtScreenFBS->setEnabled(false);
    txtWindow1FBS->setEnabled(false);
    txtWindow2FBS->setEnabled(false);
    // The grids need their rows and items before they are measured and before an entry can be
    // shown in them.
    SetupHardwareGrid();
    SetupLcdGrid();
    if (d_.HardwareListCount > 0) FillHardwareList();
    if (d_.LcdListCount > 0) FillLcdList();
    {
        // Both grids alike, so the two tabs line up.
        const int width = std::max(gridWidthFor(FG, hardwareCaptions, everyGridValue(d_.HardwareList)),
                                   gridWidthFor(FGLCD, lcdCaptions, everyGridValue(d_.LcdList)));
        setGridSize(FG, width);
        setGridSize(FGLCD, width);
    }
    // Loaded after the lists are filled, because the saved indexes are tested against the row
    // counts below.
    pending_ = LoadProjectPropertiesPending(d_);
    txtComPort->setText(QString::number(pending_.ComPort));
    txtDeviceID->setText(QString::number(pending_.DeviceId));
    QtSettingsControls::selectBaudRate(ComboBR, pending_.BaudIndex);
    // An index outside the list leaves nothing selected and the grid values empty: with three
    // entries, 0 to 2 are taken, while -1 and 3 are passed over.
    if (pending_.HardwareIndex >= 0 && pending_.HardwareIndex < List->count()) {
        List->setCurrentRow(pending_.HardwareIndex);
        List_Click();
    }
    if (pending_.LcdIndex >= 0 && pending_.LcdIndex < ListLCD->count()) {
        ListLCD->setCurrentRow(pending_.LcdIndex);
        ListLCD_Click();
    }

    // Connected only after the saved selection is in place, so during loading the handlers run
    // just through the direct calls above, once for each valid index.
    QtWindowHelpers::onChoice(List, [this] { List_Click(); });
    QtWindowHelpers::onChoice(ListLCD, [this] { ListLCD_Click(); });
    connect(ComboBR, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { pending_.BaudIndex = static_cast<std::int16_t>(index); });
    connect(cmdOK, &QPushButton::clicked, this, &frmProjectProperties::cmdOK_Click);
    // Cancel needs no handler of its own: closing with committed_ still false makes closeEvent do
    // the undoing.
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    QtWindowHelpers::centreOnScreen(this);
}

void frmProjectProperties::SetupHardwareGrid() {
    setupGrid(FG, hardwareCaptions);
}

void frmProjectProperties::SetupLcdGrid() {
    setupGrid(FGLCD, lcdCaptions);
}

void frmProjectProperties::FillHardwareList() {
    List->clear();
    // Entries go in without gaps or sorting, so a list row is also the catalogue index, which
    // ShowHardwareEntry and ChooseHardwareEntry rely on. The smaller of count and vector size ends
    // the loop: a count of 5 with 3 entries gives 3 rows.
    for (int i = 0; i < d_.HardwareListCount && i < static_cast<int>(d_.HardwareList.size()); ++i)
        List->addItem(Ansi::toUnicode(d_.HardwareList[static_cast<std::size_t>(i)].ProductNumber));
}

void frmProjectProperties::FillLcdList() {
    ListLCD->clear();
    // Same rule as for the hardware list: row and catalogue index must stay equal, and both limits
    // hold.
    for (int i = 0; i < d_.LcdListCount && i < static_cast<int>(d_.LcdList.size()); ++i)
        ListLCD->addItem(Ansi::toUnicode(d_.LcdList[static_cast<std::size_t>(i)].PartNumber));
}

void frmProjectProperties::ShowHardwareEntry() {
    const int row = List->currentRow();
    // currentRow() is -1 when nothing is selected; the grid then keeps what it showed before.
    if (row < 0 || row >= static_cast<int>(d_.HardwareList.size())) return;
    const auto& e = d_.HardwareList[static_cast<std::size_t>(row)];
    setGridValues(FG, e);
}

void frmProjectProperties::ShowLcdEntry() {
    const int row = ListLCD->currentRow();
    // Tested here as well as in ListLCD_Click, which rules out only a missing selection and not a
    // row past the end of the catalogue.
    if (row < 0 || row >= static_cast<int>(d_.LcdList.size())) return;
    const auto& e = d_.LcdList[static_cast<std::size_t>(row)];
    setGridValues(FGLCD, e);
}

// Reads the sizes from the Designer and not from pending_, so it has to run after the Choose call
// whose result it is to show.
void frmProjectProperties::showFrameBufferSizes() {
    txtScreenFBS->setText(kbText(d_.ScreenFrameBufferKB));
    txtWindow1FBS->setText(kbText(d_.Window1FrameBufferKB));
    txtWindow2FBS->setText(kbText(d_.Window2FrameBufferKB));
}

void frmProjectProperties::List_Click() {
    if (List->currentRow() < 0) return;
    ShowHardwareEntry();
    // Records the choice before the sizes are shown; the other way round, the boxes would still
    // hold the sizes from before this click.
    ChooseHardwareEntry(d_, pending_, List->currentRow());
    showFrameBufferSizes();
}

void frmProjectProperties::ListLCD_Click() {
    if (ListLCD->currentRow() < 0) return;
    ShowLcdEntry();
    // The LCD choice is followed by a new display of the sizes too, so the boxes are current
    // whichever list was clicked last.
    ChooseLcdEntry(d_, pending_, ListLCD->currentRow());
    showFrameBufferSizes();
}

void frmProjectProperties::cmdOK_Click() {
    // The port and device ID are read from their boxes only here; the baud rate and both
    // selections are already in pending_. A message in return keeps the window open and committed_
    // false, so a later Cancel still undoes the choices.
    const QString message = CommitProjectProperties(d_, pending_, txtComPort->text(), txtDeviceID->text());
    if (!message.isEmpty()) {
        d_.ui->message(message);
        return;
    }
    // Must be set before close(), which runs closeEvent before it returns; otherwise the cancel
    // step would follow a successful commit.
    committed_ = true;
    close();
}

void frmProjectProperties::closeEvent(QCloseEvent* event) {
    // Covers the Cancel button and the title bar alike, since both arrive here as a close event.
    if (!committed_) CancelProjectProperties(d_, pending_);
    QWidget::closeEvent(event);
}
