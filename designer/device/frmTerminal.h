#pragma once
// "Terminal Commands": single terminal commands to the module by hand: drawing in the chosen colour,
// width and style, text in a module font and its measures, bitmaps, the back colour, the LCD power and
// the module's identity queries. Every button sends one command or a short chain, and the status
// label shows "ACK" or "Error" for each reply; a chain stops at the first reply that is not ACK.
#include "device/TerminalCommands.h"

#include <QWidget>

#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WidgetTextEdit;
struct Designer;

class frmTerminal : public QWidget {
    Q_OBJECT
public:
    explicit frmTerminal(Designer& d, QWidget* parent = nullptr);

    // Drawing
    QComboBox* ComboShape;
    QComboBox* ComboDrawWidth;
    QComboBox* ComboDrawStyle;
    QPushButton* cmdForeColor;
    QLabel *lblForeColorR, *lblForeColorG, *lblForeColorB;
    QLineEdit *txtDX, *txtDY, *txtWidth, *txtHeight;
    QPushButton* cmdDraw;
    // Text
    QComboBox* ComboFont;
    QLabel* lblFontName;
    QPushButton* cmdTextColor;
    QLabel *lblTextColorR, *lblTextColorG, *lblTextColorB;
    QComboBox* ComboGetTextx;
    QPushButton* cmdGetText;
    QLabel* lblGetTextx;
    QLineEdit *txtCursorX, *txtCursorY;
    QLabel *lblNOC, *lblNOL;
    QPushButton* cmdInsertChar;
    WidgetTextEdit* txtText;
    QPushButton* cmdWriteText;
    // Bitmap
    QLineEdit *txtID, *txtX, *txtY;
    QComboBox *ComboOri, *ComboMir;
    QPushButton* cmdShow;
    QComboBox* ComboGetBitmap;
    QPushButton* cmdGetBitmap;
    QLabel* lblBitmapDim;
    // Back Color
    QPushButton* cmdBackColor;
    QLabel *lblBackColorR, *lblBackColorG, *lblBackColorB;
    QPushButton *CmdClearScreen, *cmdSetBackColor;
    // Power Save
    QPushButton *CmdTurnOn, *CmdTurnOff;
    // Other Commands
    QComboBox* ComboCommand;
    QPushButton* cmdSend;
    QLabel* lblResponse;
    // Comm Status
    QLabel* lblCommStatus;

    // State of the open window.
    TerminalState State;

    void cmdForeColor_Click();
    void cmdTextColor_Click();
    void cmdBackColor_Click();
    void ComboShape_Click();
    void ComboFont_Click();
    void txtText_Change();
    void cmdDraw_Click();
    void CmdClearScreen_Click();
    void cmdSetBackColor_Click();
    void CmdTurnOn_Click();
    void CmdTurnOff_Click();
    void cmdShow_Click();
    void cmdGetBitmap_Click();
    void cmdWriteText_Click();
    void cmdGetText_Click();
    void cmdInsertChar_Click();
    void cmdSend_Click();

private:
    void pickColour(float& colour, QPushButton* button, QLabel* red, QLabel* green, QLabel* blue);
    void showColour(float colour, QPushButton* button, QLabel* red, QLabel* green, QLabel* blue);
    // Sends the chain under one hold of the link, the status label following each reply. Once the link
    // is held, `clearedAtStart` is emptied and `offWhileSending` is off until the chain ends. True when
    // every command was acknowledged, false when a reply was not ACK, nothing when the link refused the
    // chain or the window went away during a wait: then nothing of the window may be touched.
    std::optional<bool> sendChain(const TerminalChain& chain, QWidget* offWhileSending = nullptr,
                                  QLabel* clearedAtStart = nullptr);
    // After one command of a chain: "ACK" and true, or "Error" in red and false.
    bool replyOk();

    Designer& d_;
};

// Shows the one Terminal Commands window, creating it on first use.
frmTerminal* OpenTerminal(Designer& d, QWidget* parent = nullptr);
