#pragma once
// "Options": the start-up resolution, com port, baud rate and device ID kept in Options.inc. The
// running designer keeps its settings until the next start (or Close Project for the serial ones).
#include "core/SettingsForms.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
struct Designer;

class frmOptions : public QWidget {
    Q_OBJECT
public:
    explicit frmOptions(Designer& d, QWidget* parent = nullptr);

    QComboBox* ComboResolution = nullptr;
    QLineEdit* txtPortNumber = nullptr;
    QLineEdit* txtDeviceID = nullptr;
    QComboBox* ComboBaudRate = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void cmdOK_Click();

    Designer& d_;
    OptionsPending pending_;
};
