#pragma once
// The progress window shown around saving and opening project files. The user cannot close it:
// the code that shows it closes it.
#include <QWidget>

class QLabel;

class frmProgress : public QWidget {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);

    QLabel* lblMessage = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};
