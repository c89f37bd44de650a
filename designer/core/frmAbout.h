/*
 * A dialog that shows the program's version and closes by its button.
 */
#pragma once
// The About box.
#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
};
