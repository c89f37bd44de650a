/*
 * Shows a fixed-size "Please Wait.." window that refuses every close request, so it stays up until
 * its owner deletes it.
 */
#include "core/frmProgress.h"

#include "platform/QtWindowHelpers.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

// CustomizeWindowHint without a close button hint leaves the title bar without that button;
// closeEvent handles the other ways, such as Alt+F4 or a call of close().
frmProgress::frmProgress(QWidget* parent)
    : QWidget(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Progress"));
    lblMessage = new QLabel(QStringLiteral("Please Wait.."), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    QFont font = lblMessage->font();
    font.setPointSize(12);
    lblMessage->setFont(font);
    lblMessage->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 24, 40, 24);
    layout->addWidget(lblMessage);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QtWindowHelpers::centreOnScreen(this);
}

void frmProgress::closeEvent(QCloseEvent* event) {
    // Only the code that showed the window ends it (by deleting it).
    event->ignore();
}
