#pragma once
// "Project Properties": the target module of the project (hardware and LCD catalogue entries), the
// serial settings that reach it, and the frame-buffer sizes and colour depth that follow.
#include "core/SettingsForms.h"

#include <QWidget>

class QCloseEvent;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
struct Designer;

class frmProjectProperties : public QWidget {
    Q_OBJECT
public:
    explicit frmProjectProperties(Designer& d, QWidget* parent = nullptr);

    QTabWidget* SSTab1 = nullptr;
    QListWidget* List = nullptr;
    QTableWidget* FG = nullptr;
    QListWidget* ListLCD = nullptr;
    QTableWidget* FGLCD = nullptr;
    QLineEdit* txtComPort = nullptr;
    QLineEdit* txtDeviceID = nullptr;
    QComboBox* ComboBR = nullptr;
    QLineEdit* txtScreenFBS = nullptr;
    QLineEdit* txtWindow1FBS = nullptr;
    QLineEdit* txtWindow2FBS = nullptr;
    QComboBox* ComboColorDepth = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetupHardwareGrid();
    void SetupLcdGrid();
    void FillHardwareList();
    void FillLcdList();
    void ShowHardwareEntry();
    void ShowLcdEntry();
    void List_Click();
    void ListLCD_Click();
    void showFrameBufferSizes();
    void cmdOK_Click();

    Designer& d_;
    ProjectPropertiesPending pending_;
    bool committed_ = false;
};
