/*
 * Builds a non-modal dialog that starts from the Designer's current project name and folder and
 * writes both back on OK. The name is read from its box when OK is pressed, while the two
 * directories live in member strings that browse() sets together with their disabled boxes.
 * cmdOK_Click tests the entries one after another and stays open at the first that fails; once all
 * pass, it clears the project file path and closes.
 */
#include "core/frmNewProject.h"

#include "core/Designer.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmNewProject::frmNewProject(Designer& d, QWidget* parent) : QDialog(parent), d_(d) {
    setObjectName(QStringLiteral("frmNewProject"));
    setWindowTitle(QStringLiteral("New Project"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    auto* nameFrame = new QGroupBox(QStringLiteral("Project Name"), this);
    txtProName = new QLineEdit(nameFrame);
    txtProName->setObjectName(QStringLiteral("txtProName"));
    (new QHBoxLayout(nameFrame))->addWidget(txtProName);

    auto* dirFrame = new QGroupBox(QStringLiteral("Project Directory"), this);
    txtProDir = new QLineEdit(dirFrame);
    txtProDir->setObjectName(QStringLiteral("txtProDir"));
    // Disabled, so the text changes only through browse(), which sets projectDirectory_ along with
    // it; OK reads the member, not the box.
    txtProDir->setEnabled(false);
    cmdBrowsePD = new QPushButton(QStringLiteral("Browse"), dirFrame);
    cmdBrowsePD->setObjectName(QStringLiteral("cmdBrowsePD"));
    auto* dirRow = new QHBoxLayout(dirFrame);
    dirRow->addWidget(txtProDir, 1);
    dirRow->addWidget(cmdBrowsePD);

    auto* resFrame = new QGroupBox(QStringLiteral("Resources Directory"), this);
    txtResDir = new QLineEdit(resFrame);
    txtResDir->setObjectName(QStringLiteral("txtResDir"));
    txtResDir->setEnabled(false);
    for (QLineEdit* box : {txtProName, txtProDir, txtResDir}) QtWindowHelpers::pathBox(box);
    cmdBrowseRD = new QPushButton(QStringLiteral("Browse"), resFrame);
    cmdBrowseRD->setObjectName(QStringLiteral("cmdBrowseRD"));
    auto* note = new QLabel(
        QStringLiteral("Its name must be \"res\" and must be located at the Project Directory."), resFrame);
    note->setObjectName(QStringLiteral("lblResNote"));
    note->setStyleSheet(QStringLiteral("color: red;"));
    auto* resLayout = new QVBoxLayout(resFrame);
    auto* resRow = new QHBoxLayout;
    resRow->addWidget(txtResDir, 1);
    resRow->addWidget(cmdBrowseRD);
    resLayout->addLayout(resRow);
    resLayout->addWidget(note);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({cmdOK, cmdCancel});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameFrame);
    layout->addWidget(dirFrame);
    layout->addWidget(resFrame);
    layout->addLayout(buttons);
    setMinimumWidth(480);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdBrowsePD, &QPushButton::clicked, this, [this] { browse(projectDirectory_, txtProDir); });
    connect(cmdBrowseRD, &QPushButton::clicked, this, [this] { browse(resourcesDirectory_, txtResDir); });
    connect(cmdOK, &QPushButton::clicked, this, &frmNewProject::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);

    // Load.
    txtProName->setText(d_.ProjectName);
    projectDirectory_ = d_.ProjectFolder;
    // Shows the folder without its closing slash: "C:/work/" becomes "C:/work". The size test
    // keeps a lone "/" whole, as that is the root itself.
    while (projectDirectory_.size() > 1 && projectDirectory_.endsWith(QLatin1Char('/')))
        projectDirectory_.chop(1);
    // Built from ProjectFolder and not from the shortened member, because "res" is appended
    // without a separator: "C:/work/" gives "C:/work/res".
    resourcesDirectory_ = d_.ProjectFolder + QStringLiteral("res");
    txtProDir->setText(projectDirectory_);
    txtResDir->setText(resourcesDirectory_);
    QtWindowHelpers::centreOnScreen(this);
}

void frmNewProject::browse(QString& directory, QLineEdit* box) {
    // A dialog left without a choice gives an empty string, which replaces the earlier directory;
    // OK then asks for one again.
    directory = d_.ui->pickFolder(QStringLiteral("Select a folder")).value_or(QString());
    box->setText(directory);
}

void frmNewProject::cmdOK_Click() {
    const QString name = txtProName->text();
    if (name.isEmpty()) {
        d_.ui->message(QStringLiteral("Please enter project name"));
        return;
    }
    // The name goes into the project file, which holds Windows-1252 text only.
    if (!Ansi::canEncode(name)) {
        d_.ui->message(QStringLiteral("The project name holds a character that a project file cannot keep."));
        return;
    }
    d_.ProjectName = name;
    if (projectDirectory_.isEmpty()) {
        d_.ui->message(QStringLiteral("Please enter project directory"));
        return;
    }
    // The slash must be back before the folder is stored, since the constructor appends "res"
    // straight to ProjectFolder.
    d_.ProjectFolder = Paths::withTrailingSlash(projectDirectory_);
    if (resourcesDirectory_.isEmpty()) {
        d_.ui->message(QStringLiteral("Please enter resources directory"));
        return;
    }
    // A new project is saved into a file of its own: the next Save asks for it.
    d_.ProjectFilePath.clear();
    // Reached only when no test has returned early; a refused entry leaves the dialog open for
    // correction.
    close();
}
