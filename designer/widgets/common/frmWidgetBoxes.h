#pragma once
// A number box with its caption in a grid row of a widget dialog, as the kinds with several typed
// values (range, angles, scales) lay them out: the caption at `column`, the box beside it.
#include "platform/QtWindowHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

inline QLineEdit* AddCaptionedBox(QWidget* owner, QGridLayout* grid, int row, int column, const char* name,
                                  const QString& caption, int maxLength = 0) {
    QLineEdit* box = QtWindowHelpers::namedLineEdit(name, owner);
    if (maxLength > 0) QtWindowHelpers::limitTyping(box, maxLength);
    grid->addWidget(new QLabel(caption, owner), row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}
