/*
 * Builds the About dialog entirely in its constructor: two pictures, the product texts, the
 * version and an OK button. A grid holds the large picture beside the texts, and a row below holds
 * the small picture, the version and the button. The window takes its size from these contents.
 */
#include "core/frmAbout.h"

#include "core/MainCode.h"
#include "platform/QtWindowHelpers.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Not modal, so the other windows stay usable while it is open.
    setModal(false);

    auto* picture1 = new QLabel(this);
    picture1->setObjectName(QStringLiteral("Image1"));
    picture1->setPixmap(QtWindowHelpers::productPicture(96));
    auto* picture2 = new QLabel(this);
    picture2->setObjectName(QStringLiteral("Image2"));
    picture2->setPixmap(QtWindowHelpers::productPicture(48));

    auto* name = new QLabel(QString::fromLatin1(ProductName), this);
    name->setObjectName(QStringLiteral("lblProductName"));
    QFont big = name->font();
    big.setPointSize(20);
    big.setBold(true);
    name->setFont(big);
    auto* line1 = new QLabel(
        QStringLiteral("Pexta is a Visual Graphical User Interface (GUI) Builder For Color Displays."), this);
    line1->setObjectName(QStringLiteral("lblDescription"));
    line1->setWordWrap(true);
    auto* line2 = new QLabel(QStringLiteral("The Next Generation Of Intelligent Embedded GUI"), this);
    line2->setObjectName(QStringLiteral("lblSlogan"));
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK also answers the Enter key.
    cmdOK->setDefault(true);

    auto* grid = new QGridLayout;
    // Spans the three text rows, so the picture does not stretch the first one.
    grid->addWidget(picture1, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(name, 0, 1);
    grid->addWidget(line1, 1, 1);
    grid->addWidget(line2, 2, 1);
    grid->setColumnMinimumWidth(1, 360);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(picture2);
    bottom->addWidget(lblVersion);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The constructor does not ask for deletion on close, so closing hides the dialog and its
    // owner still has to delete it.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

    // Load.
    lblVersion->setText(QStringLiteral("Version ") + QString::fromLatin1(ProgramVersion));
    // Comes after the version text is set, since that text takes part in the dialog's size.
    QtWindowHelpers::centreOnScreen(this);
}
