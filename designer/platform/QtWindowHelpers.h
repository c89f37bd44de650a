#pragma once
// Small things the designer's windows share: centring on the screen, the product picture and
// controls that carry the program's control names.
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace QtWindowHelpers {

// Moves a top-level window to the centre of the screen it is on (or of the primary screen).
void centreOnScreen(QWidget* window);

// The product picture of the splash window and the About box: a display module showing a form,
// `size` pixels wide and three quarters of that high.
QPixmap productPicture(int size);

// A push button that is never the window's default button.
QPushButton* namedButton(const char* name, const QString& text, QWidget* parent);
// A sunken panel label that shows a value.
QLabel* valueLabel(const char* name, QWidget* parent, int minimumWidth = 40);
QComboBox* namedCombo(const char* name, const QStringList& entries, QWidget* parent);
QLineEdit* namedLineEdit(const char* name, QWidget* parent);
// Limits what the user types into a box to `length` characters; a longer text set from code stays
// whole (and can be shortened by editing).
void limitTyping(QLineEdit* box, int length);
// Shows a designer colour (0x00BBGGRR, as the single it is held in) as the back colour of a control.
void setSwatch(QWidget* control, float colour);
// Style of a usage gauge: a bar of the given colour on black.
QString gaugeStyle(const QColor& bar);

} // namespace QtWindowHelpers
