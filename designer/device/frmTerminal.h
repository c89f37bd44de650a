#pragma once
// "Terminal Commands": single terminal commands to the module by hand: drawing in the chosen colour,
// width and style, text in a module font and its measures, bitmaps, the back colour, the LCD power and
// the module's identity queries. Every button sends one command or a short chain, and the status
// label shows "ACK" or "Error" for each reply; a chain stops at the first reply that is not ACK.
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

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
    float ForeColor = 255;
    float TextColor = 0;
    float BackColor = 16777215;
    std::int16_t DrawWidth = 0;
    std::int16_t DrawStyle = 0;
    std::int16_t Shape = 0;
    std::int16_t FontNumber = 0;
    std::int16_t Orientation = 0;
    std::int16_t Mirror = 0;
    std::int16_t BitmapQuery = 0;
    std::int16_t TextQuery = 0;
    std::int16_t InfoQuery = 0;
    std::string Text;                // Windows-1252 bytes, line breaks as CR LF
    std::int16_t CharacterCount = 1; // the text's bytes and its zero byte
    std::int16_t LineCount = 1;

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
    // The whole number of a box, or nothing after showing the box's message.
    std::optional<int> boxValue(QLineEdit* box, const char* message);
    // Marks the start of a sending handler: the status label's text turns green.
    void beginSend();
    // After one command of a chain: "ACK" and true, or "Error" in red and false.
    bool replyOk();
    std::string textBytes() const;
    // One command on its own, its reply shown in the status label.
    template <class Command, class... Args> void sendOne(Command command, Args... args);

    Designer& d_;
};

// Shows the one Terminal Commands window, creating it on first use.
frmTerminal* OpenTerminal(Designer& d, QWidget* parent = nullptr);
