#pragma once
// "Generate Header File": writes the C header of the project's form, widget and resource numbers for
// the host firmware.
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
struct Designer;

class frmGenerateHeaderFile : public QWidget {
    Q_OBJECT
public:
    explicit frmGenerateHeaderFile(Designer& d, QWidget* parent = nullptr);

    QLabel* lblHeaderFileName;
    QPushButton* cmdBrowse;
    QCheckBox* chkRes;
    QPushButton* CmdGenerate;
    QPushButton* CmdClose;

    QString HeaderFileName; // full path of the header file to write; empty = none

    void cmdBrowse_Click();
    // Refuses an empty file name, or generates the file.
    void CmdGenerate_Click();
    // Writes the header file of HeaderFileName, with the resources when chkRes is ticked, and says how
    // it went.
    void GenerateHeaderFile();

private:
    Designer& d_;
};

// Shows the one Generate Header File window, creating it on first use.
frmGenerateHeaderFile* OpenGenerateHeaderFile(Designer& d, QWidget* parent = nullptr);
