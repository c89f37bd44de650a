/*
 * Shows a designer colour in widgets the caller supplies, the swatch through the window helpers
 * and the parts as label text.
 */
#include "core/QtColorControls.h"

#include "core/ColorHelpers.h"
#include "platform/QtWindowHelpers.h"

#include <QLabel>
#include <QString>

namespace QtColorControls {

void showColorParts(float colour, QLabel* red, QLabel* green, QLabel* blue) {
    // The int cast drops any fraction, so 0x0000FF reads 255, 0 and 0.
    red->setText(QString::number(static_cast<int>(RedOfColor(colour))));
    green->setText(QString::number(static_cast<int>(GreenOfColor(colour))));
    blue->setText(QString::number(static_cast<int>(BlueOfColor(colour))));
}

void showColor(float colour, QWidget* swatch, QLabel* red, QLabel* green, QLabel* blue) {
    QtWindowHelpers::setSwatch(swatch, colour);
    showColorParts(colour, red, green, blue);
}

} // namespace QtColorControls
