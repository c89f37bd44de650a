/*
 * Lays out the bitmap facts panel and fills it from a BitmapTable slot. The labels take their
 * texts from BitmapFactsOf(), while the picture is drawn into the Surface preview_ and then copied
 * to the label Pic. createBitmapFacts() must run before showBitmapFactsOf(), because the label
 * pointers are null until then.
 */
#include "widgets/common/BitmapFactsView.h"

#include "core/Designer.h"
#include "platform/QtWindowHelpers.h"
#include "resources/BitmapDraw.h"
#include "widgets/common/BitmapFacts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

BitmapFactsView::BitmapFactsView() : preview_(BitmapPreviewSide, BitmapPreviewSide, 0) {}

QGridLayout* BitmapFactsView::createBitmapFacts(QWidget* parent) {
    using QtWindowHelpers::valueLabel;
    lblBitmapName = QtWindowHelpers::nameValueLabel("lblBitmapName", parent, 120);
    lblBitmapWidth = valueLabel("lblBitmapWidth", parent);
    lblBitmapHeight = valueLabel("lblBitmapHeight", parent);
    lblBitmapBackStyle = valueLabel("lblBitmapBackStyle", parent, 80);
    lblBitmapTransColorR = valueLabel("lblBitmapTransColorR", parent, 32);
    lblBitmapTransColorG = valueLabel("lblBitmapTransColorG", parent, 32);
    lblBitmapTransColorB = valueLabel("lblBitmapTransColorB", parent, 32);
    lblTransColor = valueLabel("lblTransColor", parent, 24);
    lblBitmapID = valueLabel("lblBitmapID", parent);
    Pic = new QLabel(parent);
    Pic->setObjectName(QStringLiteral("Pic"));
    Pic->setFixedSize(BitmapPreviewSide, BitmapPreviewSide);

    // The grid is made without a parent, so the caller has to install it in a layout or widget
    // that takes ownership.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Bitmap Name"), parent), 0, 0);
    grid->addWidget(lblBitmapName, 0, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Width"), parent), 1, 0);
    grid->addWidget(lblBitmapWidth, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Height"), parent), 1, 2);
    grid->addWidget(lblBitmapHeight, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("BackStyle"), parent), 2, 0);
    grid->addWidget(lblBitmapBackStyle, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("TransColor"), parent), 3, 0);
    grid->addWidget(lblBitmapTransColorR, 3, 1);
    grid->addWidget(lblBitmapTransColorG, 3, 2);
    grid->addWidget(lblBitmapTransColorB, 3, 3);
    grid->addWidget(lblTransColor, 3, 4);
    grid->addWidget(new QLabel(QStringLiteral("Bitmap ID"), parent), 4, 0);
    grid->addWidget(lblBitmapID, 4, 1);
    // The preview spans rows 0 to 5, one more than the facts use.
    grid->addWidget(Pic, 0, 5, 6, 1);
    // Starts the panel in the same state as an unused slot: empty texts and a black swatch.
    showFacts(BitmapFacts{});
    Pic->setPixmap(QPixmap::fromImage(preview_.image()));
    return grid;
}

void BitmapFactsView::showBitmapFactsOf(Designer& d, int slot) {
    const BitmapFacts f = BitmapFactsOf(d, slot);
    showFacts(f);
    // An empty name is also what an index outside the table yields, so the test keeps such a slot
    // from being used as an index.
    showPreview(d, f.Name.isEmpty() ? std::string() : d.BitmapTable[static_cast<std::size_t>(slot)].FileName);
}

void BitmapFactsView::showPreview(Designer& d, const std::string& name) {
    PreviewBitmapFile(d, preview_, name);
    // The pixmap is a copy of the image, so drawing into preview_ changes nothing on screen until
    // it is set again.
    Pic->setPixmap(QPixmap::fromImage(preview_.image()));
}

void BitmapFactsView::showFacts(const BitmapFacts& f) {
    lblBitmapName->setText(f.Name);
    lblBitmapWidth->setText(f.Width);
    lblBitmapHeight->setText(f.Height);
    lblBitmapBackStyle->setText(f.BackStyle);
    lblBitmapTransColorR->setText(f.TransColorR);
    lblBitmapTransColorG->setText(f.TransColorG);
    lblBitmapTransColorB->setText(f.TransColorB);
    QtWindowHelpers::setSwatch(lblTransColor, f.KeyColor);
    lblBitmapID->setText(f.BitmapID);
}
