/*
 * Shows the build settings held in d.Build and writes changes straight back to them, without a
 * working copy. The constructor first sets the controls from the settings and then connects them,
 * and OK merely closes the window, so there is nothing to cancel or apply.
 */
#include "compile/frmBuildOptions.h"

#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "platform/QtWindowHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmBuildOptions::frmBuildOptions(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmBuildOptions"));
    setWindowTitle(QStringLiteral("Build Options"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* compileFrame = new QGroupBox(QStringLiteral("Compile Options"), this);
    ComboCompileOption = new QComboBox(compileFrame);
    ComboCompileOption->setObjectName(QStringLiteral("ComboCompileOption"));
    // The order of the items matters: an item's index is the number stored in CompileOption, so 0
    // is everything and 1 the GUI objects. An item inserted in front would change the meaning of
    // stored settings.
    ComboCompileOption->addItems({QStringLiteral("0 - All"), QStringLiteral("1 - GUI Objects Only")});
    auto* compileRow = new QHBoxLayout(compileFrame);
    compileRow->addWidget(new QLabel(QStringLiteral("Compile"), compileFrame));
    compileRow->addWidget(ComboCompileOption, 1);

    CheckGenerateHexFile = new QCheckBox(QStringLiteral("Generate Hex File"), this);
    CheckGenerateHexFile->setObjectName(QStringLiteral("CheckGenerateHexFile"));
    CheckSaveProject = new QCheckBox(QStringLiteral("Save Project After Building"), this);
    CheckSaveProject->setObjectName(QStringLiteral("CheckSaveProject"));
    CmdOK = new QPushButton(QStringLiteral("OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(compileFrame);
    layout->addWidget(CheckGenerateHexFile);
    layout->addWidget(CheckSaveProject);
    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({CmdOK});
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only "Save Project After Building" can be changed here.
    ComboCompileOption->setCurrentIndex(d.Build.CompileOption);
    ComboCompileOption->setEnabled(false);
    // Only the value 1 shows as ticked; any other number appears as unticked, and opening the
    // window does not change it.
    CheckGenerateHexFile->setChecked(d.Build.GenerateHexFile == 1);
    CheckGenerateHexFile->setEnabled(false);
    CheckSaveProject->setChecked(d.Build.SaveProjectAfterBuild == 1);

    // The activated signal comes from a user's choice and not from setCurrentIndex. While the box
    // is disabled the user cannot make one, so the stored option stays as it is.
    connect(ComboCompileOption, &QComboBox::activated, this,
            [this](int index) { d_.Build.CompileOption = static_cast<std::int16_t>(index); });
    connect(CheckGenerateHexFile, &QCheckBox::clicked, this,
            [this](bool ticked) { d_.Build.GenerateHexFile = ticked ? 1 : 0; });
    // A click stores 1 or 0 at once, so a tick made before closing by the title bar counts just as
    // much as one followed by OK.
    connect(CheckSaveProject, &QCheckBox::clicked, this,
            [this](bool ticked) { d_.Build.SaveProjectAfterBuild = ticked ? 1 : 0; });
    connect(CmdOK, &QPushButton::clicked, this, &QWidget::close);
}

// The name is the key under which the registry finds an open window, so it has to differ from
// those of the other windows.
frmBuildOptions* OpenBuildOptions(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmBuildOptions>(
        QStringLiteral("frmBuildOptions"), [&] { return new frmBuildOptions(d, parent); },
        WindowGroup::ProjectDialogs);
}
