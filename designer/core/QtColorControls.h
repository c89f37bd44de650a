#pragma once
// How the windows show a designer colour (0x00BBGGRR, held in a single): a swatch filled with it and
// three labels with its red, green and blue parts.
class QLabel;
class QWidget;

namespace QtColorControls {

// The red, green and blue parts of `colour` as whole numbers in the three labels.
void showColorParts(float colour, QLabel* red, QLabel* green, QLabel* blue);
// The swatch filled with `colour` and its parts in the three labels.
void showColor(float colour, QWidget* swatch, QLabel* red, QLabel* green, QLabel* blue);

} // namespace QtColorControls
