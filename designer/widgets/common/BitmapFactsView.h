#pragma once
// The bitmap facts panel of the form dialog and the widget dialogs: "Bitmap Name", "Width",
// "Height", "BackStyle", "TransColor" (red, green, blue and a swatch), "Bitmap ID" and the preview
// `Pic`. A dialog derives from it beside QWidget, so the labels are its own controls.
#include "platform/Surface.h"

#include <string>

struct BitmapFacts;
class QGridLayout;
class QLabel;
class QWidget;
struct Designer;

class BitmapFactsView {
public:
    QLabel* lblBitmapName = nullptr;
    QLabel* lblBitmapWidth = nullptr;
    QLabel* lblBitmapHeight = nullptr;
    QLabel* lblBitmapBackStyle = nullptr;
    QLabel* lblBitmapTransColorR = nullptr;
    QLabel* lblBitmapTransColorG = nullptr;
    QLabel* lblBitmapTransColorB = nullptr;
    QLabel* lblTransColor = nullptr;
    QLabel* lblBitmapID = nullptr;
    QLabel* Pic = nullptr;

    // The preview picture box: the chosen bitmap stretched over it, black without one.
    const Surface& preview() const { return preview_; }

protected:
    BitmapFactsView();

    // Makes the labels and the preview on `parent` and returns the (unowned) grid that places them:
    // the facts in columns 0 to 4 of rows 0 to 4, the preview in column 5. Row 5 is free for a button.
    QGridLayout* createBitmapFacts(QWidget* parent);
    // The facts of BitmapTable slot `slot` and its file in the preview; a slot outside the table or
    // not in use empties the labels, paints the swatch black and clears the preview.
    void showBitmapFactsOf(Designer& d, int slot);

private:
    void showFacts(const BitmapFacts& f);
    // Draws the preview of the project bitmap file `name` (an empty box for none, or one that cannot be
    // shown) and puts it on screen.
    void showPreview(Designer& d, const std::string& name);

    Surface preview_;
};
