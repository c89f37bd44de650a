/*
 * Lets the user pick a file name and writes a header file for the project to it. The name is held
 * in HeaderFileName and repeated in the label; it starts as the path HeaderFilePath proposes, and
 * Browse can replace it. Generate reads that name and the check box at the moment of the click,
 * and reports success or failure in a message, leaving the window open for another try.
 */
#include "compile/frmGenerateHeaderFile.h"

#include "compile/HeaderFile.h"
#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmGenerateHeaderFile::frmGenerateHeaderFile(Designer& d, QWidget* parent)
    : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmGenerateHeaderFile"));
    setWindowTitle(QStringLiteral("Generate Header File"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* fileFrame = new QGroupBox(QStringLiteral("Header File"), this);
    lblHeaderFileName = QtWindowHelpers::nameLabel("lblHeaderFileName", fileFrame, 320);
    lblHeaderFileName->setFrameShape(QFrame::Box);
    // A label does not paint its own background by default; without this the white set in the
    // palette below would not show.
    lblHeaderFileName->setAutoFillBackground(true);
    {
        QPalette p = lblHeaderFileName->palette();
        p.setColor(QPalette::Window, Qt::white);
        lblHeaderFileName->setPalette(p);
    }
    cmdBrowse = new QPushButton(QStringLiteral("Browse"), fileFrame);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    auto* fileRow = new QHBoxLayout(fileFrame);
    fileRow->addWidget(lblHeaderFileName, 1);
    fileRow->addWidget(cmdBrowse);

    chkRes = new QCheckBox(QStringLiteral("Include Font, Bitmap and Audio IDs"), this);
    chkRes->setObjectName(QStringLiteral("chkRes"));
    CmdGenerate = new QPushButton(QStringLiteral("Generate"), this);
    CmdGenerate->setObjectName(QStringLiteral("CmdGenerate"));
    CmdClose = new QPushButton(QStringLiteral("Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    for (QPushButton* b : {cmdBrowse, CmdGenerate, CmdClose}) b->setAutoDefault(false);

    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({CmdGenerate, CmdClose});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileFrame);
    layout->addWidget(chkRes);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The proposal is worked out once, when the window opens. The member and the label have to be
    // set together, here and after Browse, because Generate uses the member while the user sees
    // the label.
    HeaderFileName = HeaderFilePath(d);
    lblHeaderFileName->setText(HeaderFileName);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmGenerateHeaderFile::cmdBrowse_Click);
    connect(CmdGenerate, &QPushButton::clicked, this, &frmGenerateHeaderFile::CmdGenerate_Click);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// Choosing a file just changes the name; nothing is written until Generate.
void frmGenerateHeaderFile::cmdBrowse_Click() {
    OpenFileRequest request;
    request.filter = QStringLiteral("(*.h)|*.h");
    request.folder = d_.ProjectFolder;
    request.existingOnly = false; // a new file may be named
    const auto chosen = d_.ui->openFiles(request);
    // No answer and an empty list are treated alike: the name chosen before stays.
    if (!chosen || chosen->isEmpty()) return;
    HeaderFileName = chosen->first();
    lblHeaderFileName->setText(HeaderFileName);
}

void frmGenerateHeaderFile::CmdGenerate_Click() {
    // Empty is the one case refused up front. Any other name goes to WriteHeaderFile, and a path
    // that cannot be written shows up as its false result.
    if (HeaderFileName.isEmpty()) {
        d_.ui->message(QStringLiteral("Invalid File Name"));
        return;
    }
    GenerateHeaderFile();
}

void frmGenerateHeaderFile::GenerateHeaderFile() {
    // The time is taken at the click and passed in, so generating twice from the same open window
    // gives each run its own time. The box decides whether the font, bitmap and audio IDs are
    // included.
    if (!WriteHeaderFile(d_, HeaderFileName, chkRes->isChecked(), QDateTime::currentDateTime())) {
        d_.ui->message(QStringLiteral("Creating File Runtime Error"));
        return;
    }
    d_.ui->message(QStringLiteral("File has been generated"));
}

// The parent and the designer are captured by reference and used when the registry has to create
// the window.
frmGenerateHeaderFile* OpenGenerateHeaderFile(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmGenerateHeaderFile>(
        QStringLiteral("frmGenerateHeaderFile"), [&] { return new frmGenerateHeaderFile(d, parent); },
        WindowGroup::ProjectDialogs);
}
