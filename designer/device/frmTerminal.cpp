#include "device/frmTerminal.h"

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/QtColorControls.h"
#include "core/QtWindowRegistry.h"
#include "device/CommandSet.h"
#include "device/LinkState.h"
#include "device/QtLinkSession.h"
#include "device/TerCommands.h"
#include "platform/Ansi.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"
#include "platform/VbNumber.h"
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
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// The most characters the text box holds; with its zero byte the text field carries 256 bytes.
constexpr int MaxTerminalText = 255;
// Corner radius of the bevels drawn from this window.
constexpr int BevelRadius = 30;
// Highest bitmap number of the module.
constexpr int MaxBitmapId = 511;

enum ShapeIndex {
    DrawLine,
    DrawRectangle,
    DrawBevel,
    DrawCircle,
    DrawPixel,
    DrawFilledBevel,
    DrawFilledCircle,
    DrawFilledRectangle,
    CopyScreenArea,
    PasteScreenArea
};

QLabel* partLabel(const char* name, QWidget* parent) {
    auto* l = QtWindowHelpers::valueLabel(name, parent, 32);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLineEdit* terminalNumberBox(const char* name, QWidget* parent) {
    auto* box = QtWindowHelpers::namedLineEdit(name, parent);
    QtWindowHelpers::limitTyping(box, 3);
    box->setMaximumWidth(60);
    return box;
}

// Data byte k of the last reply.
int dataByte(const Designer& d, int k) {
    const auto i = static_cast<std::size_t>(k + 2);
    return i < d.Link.ReplyBuffer.size() ? d.Link.ReplyBuffer[i] : 0;
}

int dataWord(const Designer& d, int k) {
    return dataByte(d, k) * 256 + dataByte(d, k + 1);
}

// Data bytes 0 .. count-1 as characters; zero bytes are left out.
QString dataCharacters(const Designer& d, int count) {
    std::string bytes;
    for (int k = 0; k < count; ++k)
        if (const int b = dataByte(d, k)) bytes.push_back(static_cast<char>(b));
    return Ansi::toUnicode(bytes);
}

} // namespace

frmTerminal::frmTerminal(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    using QtWindowHelpers::namedButton;
    using QtWindowHelpers::namedCombo;
    setObjectName(QStringLiteral("frmTerminal"));
    setWindowTitle(QStringLiteral("Terminal Commands"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    // ---- Drawing
    auto* drawing = new QGroupBox(QStringLiteral("Drawing"), this);
    ComboShape = namedCombo("ComboShape",
                            {"Draw Line", "Draw Rectangle", "Draw Bevel", "Draw Circle", "Draw Pixel",
                             "Draw FilledBevel", "Draw FilledCircle", "Draw FilledRectangle",
                             "Copy Screen Area", "Paste Screen Area"},
                            drawing);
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
    for (int i = 0; i < 8; ++i) fonts << QStringLiteral("%1 - Font%1").arg(i);
    ComboFont = namedCombo("ComboFont", fonts, text);
    lblFontName = new QLabel(text);
    lblFontName->setObjectName(QStringLiteral("lblFontName"));
    cmdTextColor = QtWindowHelpers::colourButton("cmdTextColor", text);
    lblTextColorR = partLabel("lblTextColorR", text);
    lblTextColorG = partLabel("lblTextColorG", text);
    lblTextColorB = partLabel("lblTextColorB", text);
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
    ComboCommand =
        namedCombo("ComboCommand",
                   {"Get_ProductNumber", "Get_FirmwareVersion", "Get_SerialNumber", "Get_UserVersion",
                    "Get_UserIDNumber0", "Get_UserIDNumber1", "Get_LCDSize", "Get_TouchScreenType",
                    "Get_FlashSize", "Get_UserFlashSize", "Get_SystemStatus", "Get_ProductCode"},
                   other);
    cmdSend = namedButton("cmdSend", QStringLiteral("Send"), other);
    lblResponse = new QLabel(other);
    lblResponse->setObjectName(QStringLiteral("lblResponse"));
    lblResponse->setFrameShape(QFrame::Box);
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
    lblCommStatus = new QLabel(status);
    lblCommStatus->setObjectName(QStringLiteral("lblCommStatus"));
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
        connect(list, &QComboBox::currentIndexChanged, this,
                [&state](int index) { state = static_cast<std::int16_t>(std::max(index, 0)); });
    };
    store(ComboDrawWidth, DrawWidth);
    store(ComboDrawStyle, DrawStyle);
    store(ComboOri, Orientation);
    store(ComboMir, Mirror);
    store(ComboGetBitmap, BitmapQuery);
    store(ComboGetTextx, TextQuery);
    store(ComboCommand, InfoQuery);
    connect(ComboShape, &QComboBox::currentIndexChanged, this, &frmTerminal::ComboShape_Click);
    connect(ComboFont, &QComboBox::currentIndexChanged, this, &frmTerminal::ComboFont_Click);
    RegisterInsertCharTarget(d_, InsertTarget::Terminal, txtText);
    // One exchange at a time: nothing can be sent from here while the link is busy.
    new SendControls(d_, this,
                     {cmdDraw, cmdWriteText, cmdShow, CmdClearScreen, cmdSetBackColor, CmdTurnOn, CmdTurnOff,
                      cmdSend, cmdGetBitmap, cmdGetText});

    // ---- load
    lblCommStatus->clear();
    lblGetTextx->clear();
    txtText->setStoredText({});
    txtText_Change();
    for (QLineEdit* box : {txtID, txtX, txtY, txtCursorX, txtCursorY}) box->setText(QStringLiteral("0"));
    for (QComboBox* list : {ComboShape, ComboDrawWidth, ComboDrawStyle, ComboFont, ComboOri, ComboMir,
                            ComboGetBitmap, ComboGetTextx, ComboCommand})
        list->setCurrentIndex(0);
    ComboShape_Click();
    ComboFont_Click();
    showColour(ForeColor, cmdForeColor, lblForeColorR, lblForeColorG, lblForeColorB);
    showColour(TextColor, cmdTextColor, lblTextColorR, lblTextColorG, lblTextColorB);
    showColour(BackColor, cmdBackColor, lblBackColorR, lblBackColorG, lblBackColorB);
    QtWindowHelpers::centreOnScreen(this);
}

// ---- colours ----------------------------------------------------------------------------------------

void frmTerminal::showColour(float colour, QPushButton* button, QLabel* red, QLabel* green, QLabel* blue) {
    QtColorControls::showColor(colour, button, red, green, blue);
}

void frmTerminal::pickColour(float& colour, QPushButton* button, QLabel* red, QLabel* green, QLabel* blue) {
    if (!d_.ui) return;
    const auto start = static_cast<std::uint32_t>(RoundColor(colour)) & 0xFFFFFFu;
    const std::optional<std::uint32_t> chosen = d_.ui->pickColor(start);
    if (!chosen) return; // cancel changes nothing
    colour = static_cast<float>(*chosen & 0xFFFFFFu);
    showColour(colour, button, red, green, blue);
}

void frmTerminal::cmdForeColor_Click() {
    pickColour(ForeColor, cmdForeColor, lblForeColorR, lblForeColorG, lblForeColorB);
}

void frmTerminal::cmdTextColor_Click() {
    pickColour(TextColor, cmdTextColor, lblTextColorR, lblTextColorG, lblTextColorB);
}

void frmTerminal::cmdBackColor_Click() {
    pickColour(BackColor, cmdBackColor, lblBackColorR, lblBackColorG, lblBackColorB);
}

// ---- lists and the text box -------------------------------------------------------------------------

void frmTerminal::ComboShape_Click() {
    Shape = static_cast<std::int16_t>(std::max(ComboShape->currentIndex(), 0));
    int x = 0, y = 0, w = 200, h = 200;
    switch (Shape) {
    case DrawLine:
        break;
    case DrawRectangle:
    case DrawFilledRectangle:
    case DrawBevel:
    case DrawFilledBevel:
        x = y = 100;
        break;
    case DrawCircle:
    case DrawFilledCircle:
        x = d_.LcdWidth / 2;
        y = d_.LcdHeight / 2;
        break;
    case DrawPixel:
        x = d_.LcdWidth / 2;
        y = d_.LcdHeight / 2;
        w = h = 0;
        break;
    default: // copy and paste
        w = h = 32;
        break;
    }
    txtDX->setText(QString::number(x));
    txtDY->setText(QString::number(y));
    txtWidth->setText(QString::number(w));
    txtHeight->setText(QString::number(h));
}

void frmTerminal::ComboFont_Click() {
    FontNumber = static_cast<std::int16_t>(std::clamp(ComboFont->currentIndex(), 0, 7));
    d_.Fonts.InsertCharFontSlot = FontNumber;
    const FontRecord& f = d_.FontTable[static_cast<std::size_t>(FontNumber)];
    if (f.FaceName.empty()) {
        lblFontName->setText(QStringLiteral("None"));
        return;
    }
    lblFontName->setText(Ansi::toUnicode(f.FaceName) + QLatin1Char(',') + QString::number(f.Height) +
                         QLatin1Char(',') + QString::number(f.ColorDepth + 1) + QStringLiteral("bpp"));
}

void frmTerminal::txtText_Change() {
    Text = txtText->storedText();
    CharacterCount = static_cast<std::int16_t>(Text.size() + 1);
    LineCount = static_cast<std::int16_t>(1 + std::count(Text.begin(), Text.end(), '\n'));
    lblNOC->setText(QString::number(CharacterCount));
    lblNOL->setText(QString::number(LineCount));
}

std::string frmTerminal::textBytes() const {
    return TextField(Text, MaxTerminalText);
}

void frmTerminal::cmdInsertChar_Click() {
    d_.Fonts.InsertCharTarget = InsertTarget::Terminal;
    OpenInsertCharacter(d_, this);
}

// ---- sending ----------------------------------------------------------------------------------------

std::optional<int> frmTerminal::boxValue(QLineEdit* box, const char* message) {
    // A whole number whose absolute value also fits the signed 16-bit field it goes to.
    if (const std::optional<double> v = VbNumber::toNumber(box->text())) {
        const double whole = VbNumber::roundHalfEven(*v);
        if (std::fabs(whole) <= 32767) return static_cast<int>(whole);
    }
    ShowMessage(d_.ui, QString::fromLatin1(message));
    return std::nullopt;
}

void frmTerminal::beginSend() {
    QPalette p = lblCommStatus->palette();
    p.setColor(QPalette::WindowText, QColor(0, 255, 0));
    lblCommStatus->setPalette(p);
}

bool frmTerminal::replyOk() {
    if (d_.Link.ReplyCode == Reply::Ack) {
        lblCommStatus->setText(QStringLiteral("ACK"));
        return true;
    }
    QPalette p = lblCommStatus->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblCommStatus->setPalette(p);
    lblCommStatus->setText(QStringLiteral("Error"));
    return false;
}

void frmTerminal::cmdDraw_Click() {
    const auto w = boxValue(txtWidth, " Invalid width value");
    if (!w) return;
    const auto h = boxValue(txtHeight, " Invalid height value");
    if (!h) return;
    const auto dx = boxValue(txtDX, " Invalid X value");
    if (!dx) return;
    const auto dy = boxValue(txtDY, " Invalid Y value");
    if (!dy) return;
    const int x = std::abs(*dx);
    const int y = std::abs(*dy);
    const int x2 = std::abs(x + *w);
    const int y2 = std::abs(y + *h);
    const bool usesCorner = Shape == DrawLine || Shape == DrawRectangle || Shape == DrawFilledRectangle ||
                            Shape == DrawBevel || Shape == DrawFilledBevel;
    // The far corner travels as a signed 16-bit coordinate too.
    if (usesCorner && x2 > 32767) {
        ShowMessage(d_.ui, QStringLiteral(" Invalid width value"));
        return;
    }
    if (usesCorner && y2 > 32767) {
        ShowMessage(d_.ui, QStringLiteral(" Invalid height value"));
        return;
    }

    // What goes out is what the window showed at the click, whatever changes while the chain waits.
    const float fore = ForeColor;
    const int width = DrawWidth, style = DrawStyle, shape = Shape;
    const int rx = std::abs(*w / 2), ry = std::abs(*h / 2);
    const int cw = std::min(std::abs(*w), 255), ch = std::min(std::abs(*h), 255);
    LinkSession link(d_, this);
    if (!link) return;
    beginSend();
    if (!link.send(SendForeColor, fore) || !replyOk()) return;
    if (!link.send(SendDrawWidth, width) || !replyOk()) return;
    if (!link.send(SendDrawStyle, style) || !replyOk()) return;
    bool sent = false;
    switch (shape) {
    case DrawLine:
        sent = link.send(SendDrawLine, x, y, x2, y2);
        break;
    case DrawRectangle:
        sent = link.send(SendDrawRectangle, x, y, x2, y2);
        break;
    case DrawFilledRectangle:
        sent = link.send(SendDrawFilledRectangle, x, y, x2, y2);
        break;
    case DrawBevel:
        sent = link.send(SendDrawBevel, x, y, x2, y2, BevelRadius);
        break;
    case DrawFilledBevel:
        sent = link.send(SendDrawFilledBevel, x, y, x2, y2, BevelRadius);
        break;
    case DrawCircle:
        sent = link.send(SendDrawCircle, x, y, rx, ry);
        break;
    case DrawFilledCircle:
        sent = link.send(SendDrawFilledCircle, x, y, rx, ry);
        break;
    case DrawPixel:
        sent = link.send(SendDrawPixel, x, y);
        break;
    case CopyScreenArea:
        sent = link.send(SendCopyScreenArea, x, y, cw, ch);
        break;
    case PasteScreenArea:
        sent = link.send(SendPasteScreenArea, x, y, cw, ch);
        break;
    default:
        return;
    }
    if (sent) replyOk();
}

template <class Command, class... Args> void frmTerminal::sendOne(Command command, Args... args) {
    LinkSession link(d_, this);
    if (!link) return;
    beginSend();
    if (link.send(command, args...)) replyOk();
}

void frmTerminal::CmdClearScreen_Click() {
    sendOne(SendClearScreen);
}

void frmTerminal::cmdSetBackColor_Click() {
    sendOne(SendBackColor, BackColor);
}

void frmTerminal::CmdTurnOn_Click() {
    sendOne(SendDisplayOnOff, 1);
}

void frmTerminal::CmdTurnOff_Click() {
    sendOne(SendDisplayOnOff, 0);
}

void frmTerminal::cmdShow_Click() {
    const auto id = boxValue(txtID, " Invalid ID value");
    if (!id) return;
    const auto x = boxValue(txtX, " Invalid X value");
    if (!x) return;
    const auto y = boxValue(txtY, " Invalid Y value");
    if (!y) return;
    sendOne(SendShowBitmap, std::min(std::abs(*id), MaxBitmapId), std::abs(*x), std::abs(*y),
            int(Orientation), int(Mirror));
}

void frmTerminal::cmdGetBitmap_Click() {
    const auto value = boxValue(txtID, " Invalid ID value");
    if (!value) return;
    const int id = std::min(std::abs(*value), MaxBitmapId);
    LinkSession link(d_, this);
    if (!link) return;
    // The list is off while the query runs, like the button, which is off while the link is held.
    ComboGetBitmap->setEnabled(false);
    beginSend();
    if (BitmapQuery == 0) {
        if (!link.send(QueryBitmapSize, id)) return;
        if (replyOk())
            lblBitmapDim->setText(QString::number(dataWord(d_, 0)) + QStringLiteral(" , ") +
                                  QString::number(dataWord(d_, 2)));
    } else {
        if (!link.send(QueryBitmapBackStyle, id)) return;
        if (replyOk())
            lblBitmapDim->setText(dataByte(d_, 0) != 0 ? QStringLiteral("Transparent")
                                                       : QStringLiteral("Opaque"));
    }
    ComboGetBitmap->setEnabled(true);
}

void frmTerminal::cmdWriteText_Click() {
    const auto x = boxValue(txtCursorX, " Invalid X value");
    if (!x) return;
    const auto y = boxValue(txtCursorY, " Invalid Y value");
    if (!y) return;
    const std::string bytes = textBytes();
    const int font = FontNumber;
    const float colour = TextColor;
    LinkSession link(d_, this);
    if (!link) return;
    beginSend();
    if (!link.send(SendSelectFont, font) || !replyOk()) return;
    if (!link.send(SendForeColor, colour) || !replyOk()) return;
    if (link.send(SendWriteText, bytes, std::abs(*x), std::abs(*y))) replyOk();
}

void frmTerminal::cmdGetText_Click() {
    LinkSession link(d_, this);
    if (!link) return;
    // The list is off while the query runs, like the button, which is off while the link is held.
    ComboGetTextx->setEnabled(false);
    using Query = void (*)(Designer&, std::string_view);
    static constexpr Query queries[] = {&QueryTextWidth, &QueryTextHeight, &QueryTextLength,
                                        &QueryTextLineCount};
    const Query query = queries[std::clamp<int>(TextQuery, 0, 3)];
    const std::string bytes = textBytes();
    beginSend();
    if (!link.send(SendSelectFont, FontNumber)) return;
    if (replyOk()) {
        if (!link.send(query, bytes)) return;
        if (replyOk()) lblGetTextx->setText(QString::number(dataWord(d_, 0)));
    }
    ComboGetTextx->setEnabled(true);
}

void frmTerminal::cmdSend_Click() {
    LinkSession link(d_, this);
    if (!link) return;
    lblResponse->clear();
    beginSend();
    struct Query {
        void (*send)(Designer&);
        enum { Characters, Word, Size, Byte } shown;
        int count;
    };
    static constexpr Query queries[] = {
        {&QueryProductNumber, Query::Characters, 10},
        {&QueryFirmwareVersion, Query::Characters, 5},
        {&QuerySerialNumber, Query::Characters, 6},
        {&QueryUserVersion, Query::Word, 0},
        {&QueryUserIdNumber0, Query::Word, 0},
        {&QueryUserIdNumber1, Query::Word, 0},
        {&QueryLcdSize, Query::Size, 0},
        {&QueryTouchScreenType, Query::Byte, 0},
        {&QueryFlashSize, Query::Byte, 0},
        {&QueryUserFlashSize, Query::Byte, 0},
        {&QuerySystemStatus, Query::Byte, 0},
        {&QueryProductCode, Query::Byte, 0},
    };
    const Query& q = queries[std::clamp<int>(InfoQuery, 0, std::size(queries) - 1)];
    if (!link.send(q.send) || !replyOk()) return;
    switch (q.shown) {
    case Query::Characters:
        lblResponse->setText(dataCharacters(d_, q.count));
        break;
    case Query::Word:
        lblResponse->setText(QString::number(dataWord(d_, 0)));
        break;
    case Query::Size:
        lblResponse->setText(QString::number(dataWord(d_, 0)) + QLatin1Char(',') +
                             QString::number(dataWord(d_, 2)));
        break;
    case Query::Byte:
        lblResponse->setText(QString::number(dataByte(d_, 0)));
        break;
    }
}

frmTerminal* OpenTerminal(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmTerminal>([&] { return new frmTerminal(d, parent); });
}
