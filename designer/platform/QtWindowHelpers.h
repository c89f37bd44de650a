#pragma once
// Small things the designer's windows share: centring on the screen and the product picture.
#include <QPixmap>

class QWidget;

namespace QtWindowHelpers {

// Moves a top-level window to the centre of the screen it is on (or of the primary screen).
void centreOnScreen(QWidget* window);

// The product picture of the splash window and the About box: a display module showing a form,
// `size` pixels wide and three quarters of that high.
QPixmap productPicture(int size);

} // namespace QtWindowHelpers
