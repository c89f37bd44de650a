#pragma once
// "Color Tool": a colour calculator. Builds a 24-bit colour from scroll bars, a list of named colours
// or a list of system colours, and shows it with its RGB565 reduction. It touches no project data.
#include <QWidget>

#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
struct Designer;

class frmEditPalette : public QWidget {
    Q_OBJECT
public:
    explicit frmEditPalette(Designer& d, QWidget* parent = nullptr);

    QFrame* Pic24bpp = nullptr;
    QScrollBar* HScrollRed = nullptr;
    QScrollBar* HScrollGreen = nullptr;
    QScrollBar* HScrollBlue = nullptr;
    QLabel* lblRed = nullptr;
    QLabel* lblGreen = nullptr;
    QLabel* lblBlue = nullptr;
    QComboBox* ComboBasicColors = nullptr;
    QComboBox* ComboSystemColors = nullptr;
    QLabel* lblColorValueDec = nullptr;
    QLabel* lblColorValueHex = nullptr;
    QFrame* Pic16bpp = nullptr;
    QLabel* lbl16Red = nullptr;
    QLabel* lbl16Green = nullptr;
    QLabel* lbl16Blue = nullptr;
    QLabel* lblColorValDec_16 = nullptr;
    QLabel* lblColorValHex_16 = nullptr;
    QPushButton* cmdOk = nullptr;

    std::int16_t ToolRed = 0;
    std::int16_t ToolGreen = 0;
    std::int16_t ToolBlue = 0;

private:
    void scrollChanged();
    void showChosenColor(std::int32_t colour);
    void showAll();
};
