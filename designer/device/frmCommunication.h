#pragma once
// "Communication Test": the serial settings in use and a check of the link that asks the module for
// its product number, firmware version and serial number.
#include <QWidget>

class QLabel;
class QPushButton;
struct Designer;

class frmCommunication : public QWidget {
    Q_OBJECT
public:
    explicit frmCommunication(Designer& d, QWidget* parent = nullptr);

    QLabel* lblCommPortNumber;
    QLabel* lblCommBaudRate;
    QLabel* lblCommDeviceID;
    QLabel* lblStatus;
    QPushButton* cmdRS232Test;
    QPushButton* cmdClose;

    void cmdRS232Test_Click();

private:
    void showStatus(const QString& text, bool ok);
    Designer& d_;
};

// Shows the one Communication Test window, creating it on first use.
frmCommunication* OpenCommunication(Designer& d, QWidget* parent = nullptr);
