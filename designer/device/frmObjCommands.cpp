/*
 * Lets the user pick a property or command for the highlighted object, edit its data line and send
 * it to the module. One ConsoleState, s_, carries everything: opening the target and choosing list
 * rows fill it, the show methods copy it into the widgets, and CmdSend_Click puts the edited line
 * into a copy and sends that. The copy replaces s_ only after the send has returned normally, and
 * showOutcome then displays the status, response and bytes. The widgets must exist before any of
 * this runs, so build comes first in the constructor.
 */
#include "device/frmObjCommands.h"

#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "device/QtLinkSession.h"
#include "platform/Ansi.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Makes the framed, centred value boxes. The minimum width keeps a box visible while it has no
// text yet.
QLabel* boxLabel(const char* name, QWidget* parent, bool yellow = false) {
    QLabel* l = QtWindowHelpers::textLabel(name, parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(60);
    if (yellow) l->setStyleSheet(QStringLiteral("background-color: yellow;"));
    return l;
}

// Gives an empty text for an unknown type, which showProperty takes as a sign to leave its label
// alone.
QString typeText(int type) {
    switch (type) {
    case 0:
        return QStringLiteral("Byte");
    case 1:
        return QStringLiteral("Word");
    case 2:
        return QStringLiteral("DWord");
    case 3:
        return QStringLiteral("String");
    default:
        return {};
    }
}

// Follows the same rule as typeText: an empty result means there is no text for this code.
QString accessText(int access) {
    switch (access) {
    case 0:
        return QStringLiteral("R Only");
    case 1:
        return QStringLiteral("W Only");
    case 2:
        return QStringLiteral("R And W");
    default:
        return {};
    }
}

} // namespace

frmObjCommands::frmObjCommands(Designer& d, QWidget* parent) : QDialog(parent), d_(d) {
    setObjectName(QStringLiteral("frmObjCommands"));
    setWindowTitle(QStringLiteral("GUI Commands"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    // Non-modal, so the other windows stay usable while this one is open.
    setModal(false);
    build();

    // Has to come before the labels below, which are filled from the state it is given.
    OpenConsoleTarget(d_, s_);
    lblHLObjName->setText(Ansi::toUnicode(s_.HighlightedName));
    lblHLObjCode->setText(QString::number(s_.HighlightedKind));
    lblHLObjID->setText(QString::number(s_.HighlightedId));
    ComboFormat->setCurrentIndex(0);
    // Called by hand because the signal is not connected yet, and selecting index 0 would raise
    // none anyway if it is already current.
    ComboFormat_Click();

    // The properties go first and the commands second. Both fills choose their first row and
    // refresh the same hint and data line, so when both lists have entries the window opens with
    // the first command prepared.
    FillPropertyList();
    FillCommandList();

    // Connected after the lists are filled, so that selecting the first row there does not run a
    // handler a second time.
    QtWindowHelpers::onChoice(ListObjectProperties, [this] { ListObjectProperties_Click(); });
    QtWindowHelpers::onChoice(ListObjectCommands, [this] { ListObjectCommands_Click(); });
    connect(ComboFormat, &QComboBox::currentIndexChanged, this, [this] { ComboFormat_Click(); });
    connect(CmdSend, &QPushButton::clicked, this, [this] { CmdSend_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    new SendControls(d_, this, {CmdSend});

    adjustSize();
    // The size is frozen only now, when the layout is complete and the labels hold their first
    // texts.
    setFixedSize(sizeHint());
    // Half the window's size is taken from the middle of the free screen area. A 600 by 700 window
    // on a free area of 1920 by 1080 at the origin gets its corner at 659 or 660 across and about
    // 190 down.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmObjCommands::FillPropertyList() {
    fillList(ListObjectProperties, d_.ObjectPropertyTable, &frmObjCommands::ListObjectProperties_Click);
}

void frmObjCommands::FillCommandList() {
    fillList(ListObjectCommands, d_.ObjectCommandTable, &frmObjCommands::ListObjectCommands_Click);
}

// Shared by both lists; click is the handler of the list being filled. Rows must stay in the order
// ConsoleListNames returns, because the handlers pass on nothing but the row number. With no
// names, no row is selected and the handler is not called, so the labels keep their present texts.
void frmObjCommands::fillList(QListWidget* list, const std::array<std::string, 65>& table,
                              void (frmObjCommands::*click)()) {
    for (const auto& name : ConsoleListNames(table)) list->addItem(Ansi::toUnicode(name));
    if (list->count() > 0) {
        list->setCurrentRow(0);
        (this->*click)();
    }
}

// Only creates and arranges widgets. It connects no signals and reads no state, so it can run
// before s_ is filled.
void frmObjCommands::build() {
    auto* root = new QVBoxLayout(this);

    auto* target = new QGroupBox(QStringLiteral("Highlighted Object"), this);
    auto* tg = new QGridLayout(target);
    lblHLObjName = boxLabel("lblHLObjName", target, true);
    lblHLObjCode = boxLabel("lblHLObjCode", target, true);
    lblHLObjID = boxLabel("lblHLObjID", target, true);
    tg->addWidget(new QLabel(QStringLiteral("Name"), target), 0, 0);
    tg->addWidget(new QLabel(QStringLiteral("Code"), target), 0, 1);
    tg->addWidget(new QLabel(QStringLiteral("ID"), target), 0, 2);
    tg->addWidget(lblHLObjName, 1, 0);
    tg->addWidget(lblHLObjCode, 1, 1);
    tg->addWidget(lblHLObjID, 1, 2);
    root->addWidget(target);

    auto* lists = new QHBoxLayout;
    auto* props = new QGroupBox(QStringLiteral("Object Properties"), this);
    auto* pg = new QGridLayout(props);
    ListObjectProperties = new QListWidget(props);
    ListObjectProperties->setObjectName(QStringLiteral("ListObjectProperties"));
    lblObjProCode = boxLabel("lblObjProCode", props);
    lblObjProType = boxLabel("lblObjProType", props);
    lblObjProAccess = boxLabel("lblObjProAccess", props);
    pg->addWidget(ListObjectProperties, 0, 0, 1, 3);
    pg->addWidget(new QLabel(QStringLiteral("Code"), props), 1, 0);
    pg->addWidget(new QLabel(QStringLiteral("Type"), props), 1, 1);
    pg->addWidget(new QLabel(QStringLiteral("Access"), props), 1, 2);
    pg->addWidget(lblObjProCode, 2, 0);
    pg->addWidget(lblObjProType, 2, 1);
    pg->addWidget(lblObjProAccess, 2, 2);
    lists->addWidget(props);

    auto* cmds = new QGroupBox(QStringLiteral("GUI Commands"), this);
    auto* cg = new QGridLayout(cmds);
    ListObjectCommands = new QListWidget(cmds);
    ListObjectCommands->setObjectName(QStringLiteral("ListObjectCommands"));
    lblObjCmdCode = boxLabel("lblObjCmdCode", cmds);
    lblObjCmdTxNOB = boxLabel("lblObjCmdTxNOB", cmds);
    lblObjCmdRxNOB = boxLabel("lblObjCmdRxNOB", cmds);
    cg->addWidget(ListObjectCommands, 0, 0, 1, 3);
    cg->addWidget(new QLabel(QStringLiteral("Code"), cmds), 1, 0);
    cg->addWidget(new QLabel(QStringLiteral("TX NOB"), cmds), 1, 1);
    cg->addWidget(new QLabel(QStringLiteral("RX NOB"), cmds), 1, 2);
    cg->addWidget(lblObjCmdCode, 2, 0);
    cg->addWidget(lblObjCmdTxNOB, 2, 1);
    cg->addWidget(lblObjCmdRxNOB, 2, 2);
    lists->addWidget(cmds);
    root->addLayout(lists);

    auto* dataFrame = new QGroupBox(QStringLiteral("Command Data Field"), this);
    auto* dg = new QGridLayout(dataFrame);
    lblCmdInfo = QtWindowHelpers::textLabel("lblCmdInfo", dataFrame);
    txtCmdDataField = new QLineEdit(dataFrame);
    txtCmdDataField->setObjectName(QStringLiteral("txtCmdDataField"));
    CmdSend = new QPushButton(QStringLiteral("Send"), dataFrame);
    CmdSend->setObjectName(QStringLiteral("CmdSend"));
    // Push buttons in a QDialog are auto-default, so Enter in the data field could press one. With
    // this off here and on CmdClose, Enter neither sends the command nor closes the window.
    CmdSend->setAutoDefault(false);
    dg->addWidget(lblCmdInfo, 0, 0, 1, 2);
    dg->addWidget(txtCmdDataField, 1, 0);
    dg->addWidget(CmdSend, 1, 1);
    root->addWidget(dataFrame);

    auto* response = new QGroupBox(QStringLiteral("Command Response"), this);
    auto* rg = new QHBoxLayout(response);
    lblCmdResponse = QtWindowHelpers::textLabel("lblCmdResponse", response);
    lblCmdResponse->setFrameShape(QFrame::Box);
    lblCommStatus = QtWindowHelpers::textLabel("lblCommStatus", response);
    lblCommStatus->setAlignment(Qt::AlignCenter);
    lblCommStatus->setMinimumWidth(70);
    QFont statusFont(QStringLiteral("Arial"), 12);
    statusFont.setBold(true);
    lblCommStatus->setFont(statusFont);
    // Until the first send the box is plain black; showOutcome later replaces the whole style
    // sheet to add the text colour.
    lblCommStatus->setStyleSheet(QStringLiteral("background-color: black;"));
    // The stretch factor gives the spare width to the response, and the status box keeps its own
    // size.
    rg->addWidget(lblCmdResponse, 1);
    rg->addWidget(lblCommStatus);
    root->addWidget(response);

    auto* bytes = new QGroupBox(QStringLiteral("Data Sent and Recieved"), this);
    auto* bg = new QVBoxLayout(bytes);
    ComboFormat = new QComboBox(bytes);
    ComboFormat->setObjectName(QStringLiteral("ComboFormat"));
    ComboFormat->addItems({QStringLiteral("Decimal"), QStringLiteral("Hexdecimal")});
    txtData = new QPlainTextEdit(bytes);
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData->setReadOnly(true);
    txtData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont dataFont(QStringLiteral("Arial"), 9);
    // The constructor takes whole points only, so the fractional size is set separately and
    // replaces the 9.
    dataFont.setPointSizeF(9.75);
    dataFont.setBold(true);
    txtData->setFont(dataFont);
    txtData->setStyleSheet(QStringLiteral("background-color: black; color: rgb(0, 255, 255);"));
    txtData->setMinimumHeight(80);
    bg->addWidget(ComboFormat);
    bg->addWidget(txtData);
    root->addWidget(bytes);

    CmdClose = new QPushButton(QStringLiteral("Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdClose->setAutoDefault(false);
    root->addWidget(CmdClose, 0, Qt::AlignRight);
}

// The current row is -1 when nothing is selected. When ChooseProperty refuses a row, the display
// stays as it was. An accepted property also prepares a command line, hence the second refresh.
void frmObjCommands::ListObjectProperties_Click() {
    if (!ChooseProperty(d_, s_, ListObjectProperties->currentRow())) return;
    showProperty();
    showCommand();
}

// Shows the chosen command's code and its two byte counts, then the prepared line. A refused row
// changes no label.
void frmObjCommands::ListObjectCommands_Click() {
    if (!ChooseCommand(d_, s_, ListObjectCommands->currentRow())) return;
    lblObjCmdCode->setText(QString::number(s_.SelectedCommandCode));
    lblObjCmdTxNOB->setText(QString::number(s_.SelectedCommandTxBytes));
    lblObjCmdRxNOB->setText(QString::number(s_.SelectedCommandRxBytes));
    showCommand();
}

// The code is shown as it is, but a type outside 0 to 3 or an access outside 0 to 2 leaves the
// former text in its label.
void frmObjCommands::showProperty() {
    lblObjProCode->setText(QString::number(s_.SelectedPropertyCode));
    if (const QString t = typeText(s_.SelectedPropertyType); !t.isEmpty()) lblObjProType->setText(t);
    if (const QString a = accessText(s_.SelectedPropertyAccess); !a.isEmpty()) lblObjProAccess->setText(a);
}

// The hint, data line and response after a prefill.
void frmObjCommands::showCommand() {
    lblCmdInfo->setText(Ansi::toUnicode(s_.Hint));
    // Overwrites whatever the user has typed, so choosing another row discards an edited line.
    txtCmdDataField->setText(Ansi::toUnicode(s_.DataLine));
    lblCmdResponse->setText(Ansi::toUnicode(s_.Response));
}

// Index 1 selects hexadecimal; everything else, including -1 for no selection, counts as decimal.
// It only stores the choice and leaves the bytes already in txtData as they are.
void frmObjCommands::ComboFormat_Click() {
    s_.DisplayFormat = ComboFormat->currentIndex() == 1 ? 1 : 0;
}

void frmObjCommands::CmdSend_Click() {
    // The conversion can fail. It is checked before the link is opened, so a line that cannot be
    // converted costs no exchange and leaves s_ unchanged.
    const auto line = Ansi::fromUnicode(txtCmdDataField->text());
    if (!line) {
        ShowMessage(d_.ui, QString::fromLatin1(InvalidCommandDataText));
        return;
    }
    LinkSession link(d_, this);
    if (!link) return;
    // The send works on a copy of the console's state, which goes with the window if it closes
    // during the wait.
    ConsoleState s = s_;
    // s_ holds the line as it was prepared, not as edited, so the text from the box has to be put
    // in before sending.
    s.DataLine = *line;
    // A false result may mean that the window has gone, so the method returns without touching s_
    // or a widget.
    if (!link.send(SendConsoleCommand, s)) return;
    s_ = std::move(s);
    showOutcome();
}

// Acknowledged shows green and refused shows red. Without a status only the text is cleared; the
// colours may stay, since an empty label does not show its text colour. The response and the bytes
// are refreshed in all three cases.
void frmObjCommands::showOutcome() {
    switch (s_.Status) {
    case ConsoleStatus::Ack:
        lblCommStatus->setText(QStringLiteral("ACK"));
        lblCommStatus->setStyleSheet(QStringLiteral("background-color: black; color: rgb(0, 255, 0);"));
        break;
    case ConsoleStatus::Nak:
        lblCommStatus->setText(QStringLiteral("NAK"));
        lblCommStatus->setStyleSheet(QStringLiteral("background-color: black; color: rgb(255, 0, 0);"));
        break;
    case ConsoleStatus::None:
        lblCommStatus->clear();
        break;
    }
    lblCmdResponse->setText(Ansi::toUnicode(s_.Response));
    // The length is passed explicitly, so the text is not cut at a zero byte.
    txtData->setPlainText(
        QString::fromLatin1(s_.BytesText.data(), static_cast<qsizetype>(s_.BytesText.size())));
}

// The lambda runs only when a new window is needed. It captures by reference, so it must be called
// before this function returns.
frmObjCommands* OpenObjCommands(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmObjCommands>([&] { return new frmObjCommands(d, parent); });
}
