#pragma once
// The GUI Commands console: sends single GUI commands to the module, addressed to the object that
// was highlighted in the editor when the console opened.
#include "device/GuiConsole.h"

#include <QDialog>

#include <array>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Designer;

class frmObjCommands : public QDialog {
    Q_OBJECT
public:
    explicit frmObjCommands(Designer& d, QWidget* parent = nullptr);

    const ConsoleState& state() const { return s_; }

    void ListObjectProperties_Click();
    void ListObjectCommands_Click();
    void ComboFormat_Click();
    void CmdSend_Click();

private:
    // Each list shows the names of its device table up to the first empty entry, and the first one is
    // chosen as a click would choose it.
    void FillPropertyList();
    void FillCommandList();
    void fillList(QListWidget* list, const std::array<std::string, 65>& table,
                  void (frmObjCommands::*click)());
    void build();
    void showCommand();
    void showProperty();
    void showOutcome();

    Designer& d_;
    ConsoleState s_;

    QLabel* lblHLObjName = nullptr;
    QLabel* lblHLObjCode = nullptr;
    QLabel* lblHLObjID = nullptr;
    QListWidget* ListObjectProperties = nullptr;
    QLabel* lblObjProCode = nullptr;
    QLabel* lblObjProType = nullptr;
    QLabel* lblObjProAccess = nullptr;
    QListWidget* ListObjectCommands = nullptr;
    QLabel* lblObjCmdCode = nullptr;
    QLabel* lblObjCmdTxNOB = nullptr;
    QLabel* lblObjCmdRxNOB = nullptr;
    QLabel* lblCmdInfo = nullptr;
    QLineEdit* txtCmdDataField = nullptr;
    QPushButton* CmdSend = nullptr;
    QLabel* lblCmdResponse = nullptr;
    QLabel* lblCommStatus = nullptr;
    QComboBox* ComboFormat = nullptr;
    QPlainTextEdit* txtData = nullptr;
    QPushButton* CmdClose = nullptr;
};

// Opens the console on the editor's highlighted object, or brings the open one to the front.
frmObjCommands* OpenObjCommands(Designer& d, QWidget* parent = nullptr);
