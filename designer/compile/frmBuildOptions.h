#pragma once
// "Build Options": the compile option, whether the image file is written and whether the project is
// saved after a build. Each choice takes effect at once.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
struct Designer;

class frmBuildOptions : public QWidget {
    Q_OBJECT
public:
    explicit frmBuildOptions(Designer& d, QWidget* parent = nullptr);

    QComboBox* ComboCompileOption;
    QCheckBox* CheckGenerateHexFile;
    QCheckBox* CheckSaveProject;
    QPushButton* CmdOK;

private:
    Designer& d_;
};

// Shows the one Build Options window, creating it on first use.
frmBuildOptions* OpenBuildOptions(Designer& d, QWidget* parent = nullptr);
