#pragma once
// "Layout Colors" (the canvas colours) and "Standard Object Colors" (the standard colours of new
// forms and widgets). Both write the colour variables as soon as a colour is chosen; OK only closes.
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
struct Designer;

class frmEditDisplayWindow : public QWidget {
    Q_OBJECT
public:
    explicit frmEditDisplayWindow(Designer& d, QWidget* parent = nullptr);

    QPushButton* cmdBackground = nullptr;
    QPushButton* cmdHighlight = nullptr;
    QPushButton* cmdTouchZone = nullptr;
    QPushButton* cmdPlace = nullptr;
    QPushButton* CmdGrid = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    void showColors();
    void pick(float& colour);

    Designer& d_;
};

class frmObjectColors : public QWidget {
    Q_OBJECT
public:
    explicit frmObjectColors(Designer& d, QWidget* parent = nullptr);

    QListWidget* List = nullptr;
    QPushButton* cmdColor = nullptr;
    QLabel* lblRed = nullptr;
    QLabel* lblGreen = nullptr;
    QLabel* lblBlue = nullptr;
    QLabel* lblColor = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdOK = nullptr;

    float WorkingColor = 0;

private:
    float* selectedMember();
    void List_Click();
    void showWorkingColor();
    void cmdColor_Click();
    void cmdDefault_Click();

    Designer& d_;
};
