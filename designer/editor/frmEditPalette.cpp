/*
 * A stand-alone colour calculator window. The red, green and blue parts held in ToolRed, ToolGreen
 * and ToolBlue are its state. They are set from the scroll bars by scrollChanged or from a chosen
 * list colour by showChosenColor, and both end in showAll, which computes the derived values and
 * refreshes the labels and swatches. A list choice also moves the bars, with their signals blocked
 * so that the two paths do not run into each other.
 */
#include "editor/frmEditPalette.h"

#include "editor/ColorTool.h"
#include "platform/QtWindowHelpers.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Makes a bar for one colour part. The range 0 to 255 keeps its value within one byte, which the
// narrowing casts in scrollChanged rely on.
QScrollBar* componentBar(const char* name, QWidget* parent) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, 255);
    // The value is taken when it is set, not while the thumb is dragged.
    bar->setTracking(false);
    bar->setMinimumWidth(255);
    return bar;
}

// The fixed size keeps the two swatches equal, so the 24-bit colour and its 16-bit form can be
// compared by eye.
QFrame* swatchBox(const char* name, QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::Box);
    f->setFixedSize(64, 48);
    return f;
}

// The colour is a style sheet colour name: "red" becomes "color: red;".
QLabel* tinted(const QString& text, const char* colour, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return l;
}

} // namespace

// The Designer parameter has no name because nothing here uses it.
frmEditPalette::frmEditPalette(Designer&, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmEditPalette"));
    setWindowTitle(QStringLiteral("Color Tool"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The window deletes itself on closing, so it must be created with new and not used after the
    // close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frame24 = new QGroupBox(QStringLiteral("24 bpp (RGB Format) 3 Bytes/Pixel"), this);
    Pic24bpp = swatchBox("Pic24bpp", frame24);
    HScrollRed = componentBar("HScrollRed", frame24);
    HScrollGreen = componentBar("HScrollGreen", frame24);
    HScrollBlue = componentBar("HScrollBlue", frame24);
    lblRed = QtWindowHelpers::valueLabel("lblRed", frame24);
    lblGreen = QtWindowHelpers::valueLabel("lblGreen", frame24);
    lblBlue = QtWindowHelpers::valueLabel("lblBlue", frame24);
    ComboBasicColors = QtWindowHelpers::namedCombo("ComboBasicColors", BasicColorNames(), frame24);
    ComboSystemColors = QtWindowHelpers::namedCombo("ComboSystemColors", SystemColorNames(), frame24);
    lblColorValueDec = QtWindowHelpers::valueLabel("lblColorValueDec", frame24, 80);
    lblColorValueHex = QtWindowHelpers::valueLabel("lblColorValueHex", frame24, 80);
    auto* g24 = new QGridLayout(frame24);
    // The swatch spans three rows, beside the bars for red, green and blue.
    g24->addWidget(Pic24bpp, 0, 0, 3, 1);
    g24->addWidget(tinted(QStringLiteral("R"), "red", frame24), 0, 1);
    g24->addWidget(HScrollRed, 0, 2);
    g24->addWidget(lblRed, 0, 3);
    g24->addWidget(tinted(QStringLiteral("G"), "green", frame24), 1, 1);
    g24->addWidget(HScrollGreen, 1, 2);
    g24->addWidget(lblGreen, 1, 3);
    g24->addWidget(tinted(QStringLiteral("B"), "blue", frame24), 2, 1);
    g24->addWidget(HScrollBlue, 2, 2);
    g24->addWidget(lblBlue, 2, 3);
    g24->addWidget(new QLabel(QStringLiteral("Basic Colors"), frame24), 3, 0);
    g24->addWidget(ComboBasicColors, 3, 1, 1, 2);
    g24->addWidget(new QLabel(QStringLiteral("System Colors"), frame24), 4, 0);
    g24->addWidget(ComboSystemColors, 4, 1, 1, 2);
    g24->addWidget(new QLabel(QStringLiteral("Color Value in Dec"), frame24), 5, 0);
    g24->addWidget(lblColorValueDec, 5, 1, 1, 2);
    g24->addWidget(new QLabel(QStringLiteral("Color Value in Hex"), frame24), 6, 0);
    g24->addWidget(lblColorValueHex, 6, 1, 1, 2);

    auto* frame16 = new QGroupBox(QStringLiteral("16 bpp (5-6-5 RGB Format) 2 Bytes/Pixel"), this);
    Pic16bpp = swatchBox("Pic16bpp", frame16);
    lbl16Red = QtWindowHelpers::valueLabel("lbl16Red", frame16);
    lbl16Green = QtWindowHelpers::valueLabel("lbl16Green", frame16);
    lbl16Blue = QtWindowHelpers::valueLabel("lbl16Blue", frame16);
    lblColorValDec_16 = QtWindowHelpers::valueLabel("lblColorValDec_16", frame16, 80);
    lblColorValHex_16 = QtWindowHelpers::valueLabel("lblColorValHex_16", frame16, 80);
    auto* g16 = new QGridLayout(frame16);
    g16->addWidget(Pic16bpp, 0, 0, 2, 1);
    // The two captions show how the 16 bits fall into bytes. Green is split, three bits in each
    // byte: full red alone gives F8 in the high byte and 00 in the low one, while full green alone
    // gives 07 and E0.
    auto* msb = new QHBoxLayout;
    msb->addWidget(new QLabel(QStringLiteral("MSB"), frame16));
    msb->addWidget(tinted(QStringLiteral("R4 R3 R2 R1 R0"), "red", frame16));
    msb->addWidget(tinted(QStringLiteral("G5 G4 G3"), "green", frame16));
    msb->addStretch();
    auto* lsb = new QHBoxLayout;
    lsb->addWidget(new QLabel(QStringLiteral("LSB"), frame16));
    lsb->addWidget(tinted(QStringLiteral("G2 G1 G0"), "green", frame16));
    lsb->addWidget(tinted(QStringLiteral("B4 B3 B2 B1 B0"), "blue", frame16));
    lsb->addStretch();
    g16->addLayout(msb, 0, 1, 1, 3);
    g16->addLayout(lsb, 1, 1, 1, 3);
    g16->addWidget(lbl16Red, 2, 1);
    g16->addWidget(lbl16Green, 2, 2);
    g16->addWidget(lbl16Blue, 2, 3);
    g16->addWidget(new QLabel(QStringLiteral("Value in Dec"), frame16), 3, 0);
    g16->addWidget(lblColorValDec_16, 3, 1, 1, 3);
    g16->addWidget(new QLabel(QStringLiteral("Value in Hex"), frame16), 4, 0);
    g16->addWidget(lblColorValHex_16, 4, 1, 1, 3);

    cmdOk = QtWindowHelpers::namedButton("cmdOk", QStringLiteral("Close"), this);
    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({cmdOk});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame24);
    layout->addWidget(frame16);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The three bars share one slot. It takes no argument, so Qt drops the new value and the slot
    // reads the bars itself.
    for (QScrollBar* bar : {HScrollRed, HScrollGreen, HScrollBlue})
        connect(bar, &QScrollBar::valueChanged, this, &frmEditPalette::scrollChanged);
    // The activated signal comes from the user's choice, even of the entry already shown, and not
    // from setCurrentIndex. Clearing the lists below therefore sets no colour. The index goes
    // straight to the value lookup, so names and values must be in the same order.
    connect(ComboBasicColors, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { showChosenColor(BasicColorValue(index)); });
    connect(ComboSystemColors, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { showChosenColor(SystemColorValue(index)); });
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);

    // Load: black, the lists without a choice.
    ComboBasicColors->setCurrentIndex(-1);
    ComboSystemColors->setCurrentIndex(-1);
    // Called directly because the bars already stand at 0 and have sent no signal; without it the
    // labels would start empty.
    showAll();
    QtWindowHelpers::centreOnScreen(this);
}

// Reads all three bars whichever one moved, so the parts match the bars afterwards.
void frmEditPalette::scrollChanged() {
    ToolRed = static_cast<std::int16_t>(HScrollRed->value());
    ToolGreen = static_cast<std::int16_t>(HScrollGreen->value());
    ToolBlue = static_cast<std::int16_t>(HScrollBlue->value());
    showAll();
}

// Takes the colour apart with red in the lowest byte: 33023 is hex 80FF, which gives red 255,
// green 128 and blue 0. The masks drop anything above the 24 bits.
void frmEditPalette::showChosenColor(std::int32_t colour) {
    ToolRed = static_cast<std::int16_t>(colour & 255);
    ToolGreen = static_cast<std::int16_t>((colour >> 8) & 255);
    ToolBlue = static_cast<std::int16_t>((colour >> 16) & 255);
    // The bars follow without composing a colour of their own on the way.
    const QSignalBlocker r(HScrollRed), g(HScrollGreen), b(HScrollBlue);
    // Unblocked, the first setValue would run scrollChanged, which reads the other bars before
    // they have moved. Going from black to white, blue would become 255, red and green would be
    // read back as 0, and the result would be pure blue. The blockers last until the function
    // returns.
    HScrollBlue->setValue(ToolBlue);
    HScrollRed->setValue(ToolRed);
    HScrollGreen->setValue(ToolGreen);
    showAll();
}

// Computes all derived values in one call, so the decimal, hex and swatch views come from the same
// three parts. It reads the members and not the bars, so these must be set first.
void frmEditPalette::showAll() {
    const ToolColorValues v = ComputeToolColor(ToolRed, ToolGreen, ToolBlue);
    lblRed->setText(QString::number(ToolRed));
    lblGreen->setText(QString::number(ToolGreen));
    lblBlue->setText(QString::number(ToolBlue));
    lblColorValueDec->setText(QString::number(v.ToolColor));
    lblColorValueHex->setText(v.ToolColorHex);
    // The cast to float loses nothing for a 24-bit colour, because float holds whole numbers
    // exactly up to 16777216.
    QtWindowHelpers::setSwatch(Pic24bpp, static_cast<float>(v.ToolColor));
    lbl16Red->setText(QString::number(v.Red5));
    lbl16Green->setText(QString::number(v.Green6));
    lbl16Blue->setText(QString::number(v.Blue5));
    lblColorValDec_16->setText(QString::number(v.Value565));
    lblColorValHex_16->setText(v.Value565Hex);
    // The swatch is painted from Swatch16, not from Value565: the packed 16-bit number shown in
    // the labels has a different bit layout from the colours setSwatch is given elsewhere.
    QtWindowHelpers::setSwatch(Pic16bpp, static_cast<float>(v.Swatch16));
}
