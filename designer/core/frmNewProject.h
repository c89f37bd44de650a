#pragma once
// The New Project dialog: gives the current project a name and a project folder. Forms, widgets
// and resources stay as they are.
#include <QDialog>

class QLineEdit;
class QPushButton;
struct Designer;

class frmNewProject : public QDialog {
    Q_OBJECT
public:
    explicit frmNewProject(Designer& d, QWidget* parent = nullptr);

    QLineEdit* txtProName = nullptr;
    QLineEdit* txtProDir = nullptr;
    QLineEdit* txtResDir = nullptr;
    QPushButton* cmdBrowsePD = nullptr;
    QPushButton* cmdBrowseRD = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void browse(QString& directory, QLineEdit* box);
    void cmdOK_Click();

    Designer& d_;
    QString projectDirectory_;
    QString resourcesDirectory_;
};
