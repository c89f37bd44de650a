/*
 * Builds a window of drawing, text, bitmap, colour, power and query controls and turns what they
 * hold into chains of commands for the module. Lists, colour buttons and the text box write their
 * choices into State as they change, while the number boxes are read only when a button is
 * clicked. A sending handler gets its chain from a builder such as DrawChain and passes it to
 * sendChain, which takes the link, sends the commands in order and has replyOk judge the replies.
 * The query handlers show an answer only when sendChain returns true, because on other results the
 * window may already be gone.
 */
#include "device/frmTerminal.h"

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/QtColorControls.h"
#include "core/QtWindowRegistry.h"
#include "device/LinkState.h"
#include "device/QtLinkSession.h"
#include "platform/Ansi.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"
#include "resources/FontState.h"
#include "resources/frmInsertCharacter.h"
#include "widgets/common/frmWidgetDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Besides the red, green and blue parts of a colour, this label also serves the text counts and
// the query answers, so a change here shows in all three groups that use it.
QLabel* partLabel(const char* name, QWidget* parent) {
    auto* l = QtWindowHelpers::valueLabel(name, parent, 32);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Nothing here turns the text into a number. The handlers pass it on as typed, and the chain
// builders that take it can return no chain, in which case nothing is sent.
QLineEdit* terminalNumberBox(const char* name, QWidget* parent) {
    auto* box = QtWindowHelpers::namedLineEdit(name, parent);
    QtWindowHelpers::limitTyping(box, 3);
    box->setMaximumWidth(60);
    return box;
}

} // namespace

// The order is fixed: controls first, then layouts, then connections, then starting values. The
// load step at the end calls handlers that read and write these controls, so all of them must
// exist by then.
frmTerminal::frmTerminal(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    using QtWindowHelpers::namedButton;
    using QtWindowHelpers::namedCombo;
    setObjectName(QStringLiteral("frmTerminal"));
    setWindowTitle(QStringLiteral("Terminal Commands"));
    // Closing destroys the object, and that can happen while sendChain waits for a reply. Code
    // that runs after a send must therefore check that the window still exists before it touches a
    // member.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    // ---- Drawing
    auto* drawing = new QGroupBox(QStringLiteral("Drawing"), this);
    // The position of an entry is its shape number: ComboShape_Click stores the index in
    // State.Shape, so "Draw Circle" is 3. Reordering the entries changes what ShapeDefaults and
    // DrawChain are asked for.
    ComboShape = namedCombo("ComboShape",
                            {"Draw Line", "Draw Rectangle", "Draw Bevel", "Draw Circle", "Draw Pixel",
                             "Draw FilledBevel", "Draw FilledCircle", "Draw FilledRectangle",
                             "Copy Screen Area", "Paste Screen Area"},
                            drawing);
    // The digit at the front of an entry is only text. What reaches State is the index, so the
    // entries must stay in numeric order without gaps for the two to agree.
    ComboDrawWidth = namedCombo("ComboDrawWidth", {"0 -  Normal (1 Pixel)", "1 - Thick (3 Pixel)"}, drawing);
    ComboDrawStyle = namedCombo("ComboDrawStyle", {"0 - Solid", "1 - Dashed", "2 - Dotted"}, drawing);
    cmdForeColor = QtWindowHelpers::colourButton("cmdForeColor", drawing);
    lblForeColorR = partLabel("lblForeColorR", drawing);
    lblForeColorG = partLabel("lblForeColorG", drawing);
    lblForeColorB = partLabel("lblForeColorB", drawing);
    txtDX = terminalNumberBox("txtDX", drawing);
    txtDY = terminalNumberBox("txtDY", drawing);
    txtWidth = terminalNumberBox("txtWidth", drawing);
    txtHeight = terminalNumberBox("txtHeight", drawing);
    cmdDraw = namedButton("cmdDraw", QStringLiteral("Draw"), drawing);
    {
        auto* g = new QGridLayout(drawing);
        g->addWidget(new QLabel(QStringLiteral("Draw"), drawing), 0, 0);
        g->addWidget(ComboShape, 0, 1, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Draw Width"), drawing), 1, 0);
        g->addWidget(ComboDrawWidth, 1, 1, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Draw Type"), drawing), 2, 0);
        g->addWidget(ComboDrawStyle, 2, 1, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Fore Color"), drawing), 3, 0);
        g->addWidget(cmdForeColor, 3, 1);
        g->addWidget(lblForeColorR, 3, 2);
        g->addWidget(lblForeColorG, 3, 3);
        g->addWidget(lblForeColorB, 3, 4);
        g->addWidget(new QLabel(QStringLiteral("X"), drawing), 4, 0);
        g->addWidget(txtDX, 4, 1);
        g->addWidget(new QLabel(QStringLiteral("Y"), drawing), 4, 2);
        g->addWidget(txtDY, 4, 3);
        g->addWidget(new QLabel(QStringLiteral("Width"), drawing), 5, 0);
        g->addWidget(txtWidth, 5, 1);
        g->addWidget(new QLabel(QStringLiteral("Height"), drawing), 5, 2);
        g->addWidget(txtHeight, 5, 3);
        g->addWidget(cmdDraw, 6, 0, 1, 5);
    }

    // ---- Text
    auto* text = new QGroupBox(QStringLiteral("Text"), this);
    QStringList fonts;
    // One arg call replaces both %1 marks, so i = 3 gives "3 - Font3". The eight entries match the
    // 0 to 7 range that ComboFont_Click allows.
    for (int i = 0; i < 8; ++i) fonts << QStringLiteral("%1 - Font%1").arg(i);
    ComboFont = namedCombo("ComboFont", fonts, text);
    lblFontName = QtWindowHelpers::nameLabel("lblFontName", text, 120);
    cmdTextColor = QtWindowHelpers::colourButton("cmdTextColor", text);
    lblTextColorR = partLabel("lblTextColorR", text);
    lblTextColorG = partLabel("lblTextColorG", text);
    lblTextColorB = partLabel("lblTextColorB", text);
    // The index is stored in State.TextQuery, so the order of the names selects the query:
    // "GetTextLength" is 2.
    ComboGetTextx = namedCombo("ComboGetTextx",
                               {"GetTextWidth", "GetTextHeight", "GetTextLength", "GetTextLineCount"}, text);
    cmdGetText = namedButton("cmdGetText", QStringLiteral("Get"), text);
    lblGetTextx = partLabel("lblGetTextx", text);
    txtCursorX = terminalNumberBox("txtCursorX", text);
    txtCursorY = terminalNumberBox("txtCursorY", text);
    lblNOC = partLabel("lblNOC", text);
    lblNOL = partLabel("lblNOL", text);
    cmdInsertChar = namedButton("cmdInsertChar", QStringLiteral("Insert Character"), text);
    txtText = new WidgetTextEdit(text);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtText->setMaxLength(MaxTerminalText);
    txtText->setMinimumHeight(80);
    cmdWriteText = namedButton("cmdWriteText", QStringLiteral("Write Text"), text);
    {
        auto* g = new QGridLayout(text);
        g->addWidget(new QLabel(QStringLiteral("Font"), text), 0, 0);
        g->addWidget(ComboFont, 0, 1, 1, 2);
        g->addWidget(lblFontName, 0, 3, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Text Color"), text), 1, 0);
        g->addWidget(cmdTextColor, 1, 1);
        g->addWidget(lblTextColorR, 1, 2);
        g->addWidget(lblTextColorG, 1, 3);
        g->addWidget(lblTextColorB, 1, 4);
        g->addWidget(ComboGetTextx, 2, 0, 1, 2);
        g->addWidget(cmdGetText, 2, 2);
        g->addWidget(lblGetTextx, 2, 3, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Cursor X"), text), 3, 0);
        g->addWidget(txtCursorX, 3, 1);
        g->addWidget(new QLabel(QStringLiteral("Cursor Y"), text), 3, 2);
        g->addWidget(txtCursorY, 3, 3);
        g->addWidget(new QLabel(QStringLiteral("NOC"), text), 4, 0);
        g->addWidget(lblNOC, 4, 1);
        g->addWidget(new QLabel(QStringLiteral("NOL"), text), 4, 2);
        g->addWidget(lblNOL, 4, 3);
        g->addWidget(cmdInsertChar, 4, 4, 1, 2);
        g->addWidget(txtText, 5, 0, 1, 6);
        g->addWidget(cmdWriteText, 6, 0, 1, 6);
    }

    // ---- Bitmap
    auto* bitmap = new QGroupBox(QStringLiteral("Bitmap"), this);
    txtID = terminalNumberBox("txtID", bitmap);
    txtX = terminalNumberBox("txtX", bitmap);
    txtY = terminalNumberBox("txtY", bitmap);
    ComboOri = namedCombo("ComboOri", {"0 - 0 Deg", "1 - 90 Deg", "2 - 180 Deg", "3 - 270 Deg"}, bitmap);
    ComboMir = namedCombo("ComboMir", {"0 - No", "1 - Yes"}, bitmap);
    cmdShow = namedButton("cmdShow", QStringLiteral("Show"), bitmap);
    ComboGetBitmap = namedCombo("ComboGetBitmap", {"Get_BitmapDim", "Get_BitmapBackStyle"}, bitmap);
    cmdGetBitmap = namedButton("cmdGetBitmap", QStringLiteral("Get"), bitmap);
    lblBitmapDim = partLabel("lblBitmapDim", bitmap);
    // A bitmap answer can need more room than a single colour part, so this label gets a larger
    // minimum width than the others from partLabel.
    lblBitmapDim->setMinimumWidth(90);
    {
        auto* g = new QGridLayout(bitmap);
        g->addWidget(new QLabel(QStringLiteral("Bitmap ID"), bitmap), 0, 0);
        g->addWidget(txtID, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("X "), bitmap), 1, 0);
        g->addWidget(txtX, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Y"), bitmap), 2, 0);
        g->addWidget(txtY, 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Orientation"), bitmap), 3, 0);
        g->addWidget(ComboOri, 3, 1);
        g->addWidget(new QLabel(QStringLiteral("Mirror"), bitmap), 4, 0);
        g->addWidget(ComboMir, 4, 1);
        g->addWidget(cmdShow, 5, 0, 1, 2);
        g->addWidget(ComboGetBitmap, 6, 0, 1, 2);
        g->addWidget(cmdGetBitmap, 7, 0);
        g->addWidget(lblBitmapDim, 7, 1);
        // Row 8 lies below the last used row, 7, and takes the spare height, which keeps the
        // controls together at the top of a tall column.
        g->setRowStretch(8, 1);
    }

    // ---- Back Color
    auto* back = new QGroupBox(QStringLiteral("Back Color"), this);
    cmdBackColor = QtWindowHelpers::colourButton("cmdBackColor", back);
    lblBackColorR = partLabel("lblBackColorR", back);
    lblBackColorG = partLabel("lblBackColorG", back);
    lblBackColorB = partLabel("lblBackColorB", back);
    CmdClearScreen = namedButton("CmdClearScreen", QStringLiteral("Clear Screen"), back);
    cmdSetBackColor = namedButton("cmdSetBackColor", QStringLiteral("Set Back Color"), back);
    {
        auto* g = new QGridLayout(back);
        g->addWidget(new QLabel(QStringLiteral("Back Color"), back), 0, 0);
        g->addWidget(cmdBackColor, 0, 1);
        g->addWidget(lblBackColorR, 0, 2);
        g->addWidget(lblBackColorG, 0, 3);
        g->addWidget(lblBackColorB, 0, 4);
        g->addWidget(CmdClearScreen, 1, 0, 1, 5);
        g->addWidget(cmdSetBackColor, 2, 0, 1, 5);
    }

    // ---- Power Save
    auto* power = new QGroupBox(QStringLiteral("Power Save"), this);
    CmdTurnOn = namedButton("CmdTurnOn", QStringLiteral("Turn LCD ON"), power);
    CmdTurnOff = namedButton("CmdTurnOff", QStringLiteral("Turn LCD OFF"), power);
    {
        auto* g = new QVBoxLayout(power);
        g->addWidget(CmdTurnOn);
        g->addWidget(CmdTurnOff);
    }

    // ---- Other Commands
    auto* other = new QGroupBox(QStringLiteral("Other Commands"), this);
    // The index becomes State.InfoQuery, which both builds the command and decides how the reply
    // is shown. "Get_ProductNumber" is 0 and "Get_ProductCode" is 11, so a new entry belongs at
    // the end unless the code that reads InfoQuery changes too.
    ComboCommand =
        namedCombo("ComboCommand",
                   {"Get_ProductNumber", "Get_FirmwareVersion", "Get_SerialNumber", "Get_UserVersion",
                    "Get_UserIDNumber0", "Get_UserIDNumber1", "Get_LCDSize", "Get_TouchScreenType",
                    "Get_FlashSize", "Get_UserFlashSize", "Get_SystemStatus", "Get_ProductCode"},
                   other);
    cmdSend = namedButton("cmdSend", QStringLiteral("Send"), other);
    lblResponse = QtWindowHelpers::textLabel("lblResponse", other);
    lblResponse->setFrameShape(QFrame::Box);
    // A label does not paint its own background by default. Without this the white set in the
    // palette below would not show.
    lblResponse->setAutoFillBackground(true);
    {
        QPalette p = lblResponse->palette();
        p.setColor(QPalette::Window, Qt::white);
        lblResponse->setPalette(p);
    }
    lblResponse->setMinimumHeight(24);
    {
        auto* g = new QVBoxLayout(other);
        g->addWidget(ComboCommand);
        g->addWidget(cmdSend);
        g->addWidget(lblResponse);
    }

    // ---- Comm Status
    auto* status = new QGroupBox(QStringLiteral("Comm Status"), this);
    lblCommStatus = QtWindowHelpers::textLabel("lblCommStatus", status);
    lblCommStatus->setAlignment(Qt::AlignCenter);
    lblCommStatus->setAutoFillBackground(true);
    lblCommStatus->setMinimumSize(100, 28);
    {
        QFont f = lblCommStatus->font();
        f.setPointSize(12);
        f.setBold(true);
        lblCommStatus->setFont(f);
        QPalette p = lblCommStatus->palette();
        p.setColor(QPalette::Window, Qt::black);
        // This is the same green that sendChain restores before sending. replyOk changes it to red
        // on a refused reply, so the three places must agree.
        p.setColor(QPalette::WindowText, QColor(0, 255, 0));
        lblCommStatus->setPalette(p);
        auto* g = new QHBoxLayout(status);
        g->addWidget(new QLabel(QStringLiteral("Response"), status));
        g->addWidget(lblCommStatus, 1);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(drawing);
    left->addWidget(text);
    auto* middle = new QVBoxLayout;
    middle->addWidget(bitmap);
    auto* right = new QVBoxLayout;
    right->addWidget(back);
    right->addWidget(power);
    right->addWidget(other);
    right->addWidget(status);
    right->addStretch(1);
    // This layout belongs to the window itself, and adding the three column layouts hands them
    // over to it. The group boxes are already children of the window.
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    // ---- handlers
    connect(cmdForeColor, &QPushButton::clicked, this, &frmTerminal::cmdForeColor_Click);
    connect(cmdTextColor, &QPushButton::clicked, this, &frmTerminal::cmdTextColor_Click);
    connect(cmdBackColor, &QPushButton::clicked, this, &frmTerminal::cmdBackColor_Click);
    connect(cmdDraw, &QPushButton::clicked, this, &frmTerminal::cmdDraw_Click);
    connect(CmdClearScreen, &QPushButton::clicked, this, &frmTerminal::CmdClearScreen_Click);
    connect(cmdSetBackColor, &QPushButton::clicked, this, &frmTerminal::cmdSetBackColor_Click);
    connect(CmdTurnOn, &QPushButton::clicked, this, &frmTerminal::CmdTurnOn_Click);
    connect(CmdTurnOff, &QPushButton::clicked, this, &frmTerminal::CmdTurnOff_Click);
    connect(cmdShow, &QPushButton::clicked, this, &frmTerminal::cmdShow_Click);
    connect(cmdGetBitmap, &QPushButton::clicked, this, &frmTerminal::cmdGetBitmap_Click);
    connect(cmdWriteText, &QPushButton::clicked, this, &frmTerminal::cmdWriteText_Click);
    connect(cmdGetText, &QPushButton::clicked, this, &frmTerminal::cmdGetText_Click);
    connect(cmdInsertChar, &QPushButton::clicked, this, &frmTerminal::cmdInsertChar_Click);
    connect(cmdSend, &QPushButton::clicked, this, &frmTerminal::cmdSend_Click);
    connect(txtText, &WidgetTextEdit::storedTextChanged, this, &frmTerminal::txtText_Change);
    // A list's choice counts whether the user or the window made it.
    const auto store = [this](QComboBox* list, std::int16_t& state) {
        // The lambda keeps a reference to a field of State. That is sound because the connection
        // has this window as its context and ends with it. An index of -1, which a list reports
        // when nothing is selected, is stored as 0.
        connect(list, &QComboBox::currentIndexChanged, this,
                [&state](int index) { state = static_cast<std::int16_t>(std::max(index, 0)); });
    };
    // ComboShape and ComboFont are left out of these calls because their choice has further
    // effects, so they have handlers of their own.
    store(ComboDrawWidth, State.DrawWidth);
    store(ComboDrawStyle, State.DrawStyle);
    store(ComboOri, State.Orientation);
    store(ComboMir, State.Mirror);
    store(ComboGetBitmap, State.BitmapQuery);
    store(ComboGetTextx, State.TextQuery);
    store(ComboCommand, State.InfoQuery);
    connect(ComboShape, &QComboBox::currentIndexChanged, this, &frmTerminal::ComboShape_Click);
    connect(ComboFont, &QComboBox::currentIndexChanged, this, &frmTerminal::ComboFont_Click);
    // The tag used here is the one cmdInsertChar_Click selects, which is how an inserted character
    // finds its way to txtText.
    RegisterInsertCharTarget(d_, InsertTarget::Terminal, txtText);
    // One exchange at a time: nothing can be sent from here while the link is busy.
    new SendControls(d_, this,
                     {cmdDraw, cmdWriteText, cmdShow, CmdClearScreen, cmdSetBackColor, CmdTurnOn, CmdTurnOff,
                      cmdSend, cmdGetBitmap, cmdGetText});

    // ---- load
    lblCommStatus->clear();
    lblGetTextx->clear();
    txtText->setStoredText({});
    // Called directly so that State and the two counts are filled in even if setting an empty text
    // raises no change signal.
    txtText_Change();
    for (QLineEdit* box : {txtID, txtX, txtY, txtCursorX, txtCursorY}) box->setText(QStringLiteral("0"));
    for (QComboBox* list : {ComboShape, ComboDrawWidth, ComboDrawStyle, ComboFont, ComboOri, ComboMir,
                            ComboGetBitmap, ComboGetTextx, ComboCommand})
        list->setCurrentIndex(0);
    // A list that already stands at its first entry emits no signal when set to 0, so the two
    // handlers with further effects are called by hand. For the other lists State then simply
    // keeps its initial value, which has to correspond to the first entry.
    ComboShape_Click();
    ComboFont_Click();
    // The colours go the other way from the lists at load: State holds the starting values and the
    // buttons and labels are painted from it.
    showColour(State.ForeColor, cmdForeColor, lblForeColorR, lblForeColorG, lblForeColorB);
    showColour(State.TextColor, cmdTextColor, lblTextColorR, lblTextColorG, lblTextColorB);
    showColour(State.BackColor, cmdBackColor, lblBackColorR, lblBackColorG, lblBackColorB);
    QtWindowHelpers::centreOnScreen(this);
}

// ---- colours ----------------------------------------------------------------------------------------

void frmTerminal::showColour(float colour, QPushButton* button, QLabel* red, QLabel* green, QLabel* blue) {
    QtColorControls::showColor(colour, button, red, green, blue);
}

// The colour argument is a field of State and is changed in place. Only State and the swatch
// change here; the module learns of the new colour when a later command carries it. Without a user
// interface hook the call does nothing.
void frmTerminal::pickColour(float& colour, QPushButton* button, QLabel* red, QLabel* green, QLabel* blue) {
    if (!d_.ui) return;
    // Colours are stored as float but the picker works with whole 24-bit values, so the stored
    // value is rounded and cut to its low 24 bits first.
    const auto start = static_cast<std::uint32_t>(RoundColor(colour)) & 0xFFFFFFu;
    const std::optional<std::uint32_t> chosen = d_.ui->pickColor(start);
    if (!chosen) return; // cancel changes nothing
    // The mask also keeps the conversion exact: a float holds whole numbers up to 16777216 without
    // loss, and the largest value left here is 16777215.
    colour = static_cast<float>(*chosen & 0xFFFFFFu);
    showColour(colour, button, red, green, blue);
}

void frmTerminal::cmdForeColor_Click() {
    pickColour(State.ForeColor, cmdForeColor, lblForeColorR, lblForeColorG, lblForeColorB);
}

void frmTerminal::cmdTextColor_Click() {
    pickColour(State.TextColor, cmdTextColor, lblTextColorR, lblTextColorG, lblTextColorB);
}

void frmTerminal::cmdBackColor_Click() {
    pickColour(State.BackColor, cmdBackColor, lblBackColorR, lblBackColorG, lblBackColorB);
}

// ---- lists and the text box -------------------------------------------------------------------------

void frmTerminal::ComboShape_Click() {
    State.Shape = static_cast<std::int16_t>(std::max(ComboShape->currentIndex(), 0));
    // Choosing a shape replaces whatever was typed in the four boxes with the defaults for that
    // shape, so the choice has to be made before the numbers are entered.
    const DrawBoxes<int> boxes = ShapeDefaults(d_, State.Shape);
    txtDX->setText(QString::number(boxes.X));
    txtDY->setText(QString::number(boxes.Y));
    txtWidth->setText(QString::number(boxes.Width));
    txtHeight->setText(QString::number(boxes.Height));
}

void frmTerminal::ComboFont_Click() {
    // The clamp turns -1, meaning no selection, into 0 and keeps the slot within the eight fonts
    // on offer.
    State.FontNumber = static_cast<std::int16_t>(std::clamp(ComboFont->currentIndex(), 0, 7));
    // This is state shared with the rest of the designer, not a field of this window. It follows
    // the list here, so the slot is already set when cmdInsertChar_Click opens the character
    // window.
    d_.Fonts.InsertCharFontSlot = State.FontNumber;
    lblFontName->setText(Ansi::toUnicode(TerminalFontLabel(d_, State.FontNumber)));
}

void frmTerminal::txtText_Change() {
    // This call has to come first, since the two labels below show counts it leaves in State.
    SetTerminalText(State, txtText->storedText());
    lblNOC->setText(QString::number(State.CharacterCount));
    lblNOL->setText(QString::number(State.LineCount));
}

void frmTerminal::cmdInsertChar_Click() {
    // The target is set before the window opens because other editors can share the character
    // window, and the last one to ask must receive the characters.
    d_.Fonts.InsertCharTarget = InsertTarget::Terminal;
    OpenInsertCharacter(d_, this);
}

// ---- sending ----------------------------------------------------------------------------------------

bool frmTerminal::replyOk() {
    QPalette p = lblCommStatus->palette();
    // The code judged is the one left in the shared link state by the latest send, so this must
    // run before another command goes out. Anything other than Ack counts as a failure. On Ack the
    // colour is left alone because sendChain has already made it green.
    if (d_.Link.ReplyCode == Reply::Ack) {
        lblCommStatus->setText(QStringLiteral("ACK"));
        return true;
    }
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblCommStatus->setPalette(p);
    lblCommStatus->setText(QStringLiteral("Error"));
    return false;
}

// The result has three states: true when all commands were acknowledged, false when one was
// refused, and empty when the link was not free or the sending was broken off. Callers that use
// the answer must compare with true, since an optional holding false still tests as set. After an
// empty result the window may no longer exist.
std::optional<bool> frmTerminal::sendChain(const TerminalChain& chain, QWidget* offWhileSending,
                                           QLabel* clearedAtStart) {
    // The session is a local object, so the link stays taken for the whole chain and is given up
    // on whichever return is reached.
    LinkSession link(d_, this);
    if (!link) return std::nullopt;
    // Done only after the link was obtained, so a click that finds it busy leaves the control and
    // the old answer as they were.
    if (offWhileSending) offWhileSending->setEnabled(false);
    if (clearedAtStart) clearedAtStart->clear();
    // Every sending handler starts with a green status text.
    QPalette p = lblCommStatus->palette();
    p.setColor(QPalette::WindowText, QColor(0, 255, 0));
    lblCommStatus->setPalette(p);
    // A chain without commands would skip the loop and count as acknowledged.
    bool acknowledged = true;
    for (const auto& command : chain) {
        // A failed send can mean that this object has been destroyed while waiting, so from here
        // on only the local session may be asked, not a member.
        if (!link.send(command)) {
            // Gone: only a window that still exists gets its control back.
            if (offWhileSending && link.windowExists()) offWhileSending->setEnabled(true);
            return std::nullopt;
        }
        // The first refused command ends the chain. If the second of three is refused, the third
        // is never sent and the result is false.
        if (!replyOk()) {
            acknowledged = false;
            break;
        }
    }
    // Reached after both success and refusal. The last send succeeded, so the window is still
    // there and its control can be switched back on.
    if (offWhileSending) offWhileSending->setEnabled(true);
    return acknowledged;
}

// The shape, width, style and colour come from State, while position and size are read from the
// boxes at this moment. When DrawChain returns nothing the link is not touched.
void frmTerminal::cmdDraw_Click() {
    if (const auto chain =
            DrawChain(d_, State, {txtDX->text(), txtDY->text(), txtWidth->text(), txtHeight->text()}))
        sendChain(*chain);
}

void frmTerminal::CmdClearScreen_Click() {
    // The result is ignored because there is no answer to show; replyOk has already put the
    // outcome in the status label.
    sendChain(ClearScreenChain());
}

void frmTerminal::cmdSetBackColor_Click() {
    sendChain(BackColorChain(State));
}

void frmTerminal::CmdTurnOn_Click() {
    sendChain(DisplayChain(true));
}

void frmTerminal::CmdTurnOff_Click() {
    sendChain(DisplayChain(false));
}

void frmTerminal::cmdShow_Click() {
    if (const auto chain = ShowBitmapChain(d_, State, txtID->text(), txtX->text(), txtY->text()))
        sendChain(*chain);
}

void frmTerminal::cmdGetBitmap_Click() {
    const auto chain = BitmapQueryChain(d_, State, txtID->text());
    // Leaving here comes before the list is switched off, so no control needs restoring.
    if (!chain) return;
    // What the reply means is fixed at the click.
    const TerminalState asked = State;
    // The comparison covers a refused reply, a busy link and a closed window alike. In the last
    // case lblBitmapDim no longer exists and must not be written.
    if (sendChain(*chain, ComboGetBitmap) == true)
        lblBitmapDim->setText(Ansi::toUnicode(BitmapQueryShown(d_, asked)));
}

void frmTerminal::cmdWriteText_Click() {
    // Only the cursor position is read from the boxes here. The text itself is already in State,
    // kept up to date by txtText_Change.
    if (const auto chain = WriteTextChain(d_, State, txtCursorX->text(), txtCursorY->text()))
        sendChain(*chain);
}

void frmTerminal::cmdGetText_Click() {
    // No copy of State is needed here, unlike in the other two queries, because TextQueryShown
    // works from the designer alone.
    if (sendChain(TextQueryChain(State), ComboGetTextx) == true)
        lblGetTextx->setText(Ansi::toUnicode(TextQueryShown(d_)));
}

void frmTerminal::cmdSend_Click() {
    // ComboCommand stays usable during the exchange, so the user can pick another query before the
    // reply arrives. If "Get_LCDSize" (6) was sent and "Get_FlashSize" (8) is chosen meanwhile,
    // the copy still holds 6 and the reply is read as the former.
    const TerminalState asked = State;
    // The old answer is cleared once the link is taken, so after a refused query the box stays
    // empty and does not show an earlier result.
    if (sendChain(InfoQueryChain(asked), nullptr, lblResponse) == true)
        lblResponse->setText(Ansi::toUnicode(InfoQueryShown(d_, asked)));
}

// The window deletes itself when closed, so a caller must not keep the returned pointer beyond
// that. The parent matters only when the lambda runs and a new window is made.
frmTerminal* OpenTerminal(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmTerminal>([&] { return new frmTerminal(d, parent); });
}
