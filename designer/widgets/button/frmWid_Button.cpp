/*
 * Builds the property dialog of a Button and moves its values between the controls and one working
 * record, core().work(). The constructor creates the controls, ties the lists to record fields and
 * then hands formLoad two starts, one for a new Button and one for the current one. The click
 * handlers read the working record and adjust the other controls to it. validate turns the typed
 * texts into record values and leaves its bitmap result in bitmapsOk_, which missingBitmapMessage
 * reads, so validate has to run first for that answer to be current. writeKindFields finally
 * copies the record to its target.
 */
#include "widgets/button/frmWid_Button.h"

#include "core/Designer.h"
#include "platform/QtWindowHelpers.h"
#include "resources/Bitmap.h"
#include "resources/FontState.h"
#include "resources/FontTable.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/common/WidgetFunctionLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmWid_Button::frmWid_Button(Designer& d, DialogMode mode, QWidget* parent)
    : frmWidgetDialog(d, Kind::Button, mode, BuildButtonFunctionList, parent) {
    // The Button's own controls on the left, its bitmaps on the right.
    auto* grid = new QGridLayout;
    kindGrid()->addLayout(grid, 0, 0);
    ComboWidStyle =
        addList(grid, 0, 0, "ComboWidStyle", QStringLiteral("Style"),
                {QStringLiteral("0 - Bitmap"), QStringLiteral("1 - Bitmap And Label"),
                 QStringLiteral("2 - Clear"), QStringLiteral("3 - Standard"), QStringLiteral("4 - Simple")});
    ComboWidType = addList(grid, 0, 2, "ComboWidType", QStringLiteral("Type"),
                           {QStringLiteral("0 - Momentary"), QStringLiteral("1 - Latching")});
    QStringList fonts;
    // Both %1 marks take the same number, so the entries run from "0 - Font0" to "7 - Font7" and
    // the list position equals the font slot.
    for (int i = 0; i < 8; ++i) fonts << QStringLiteral("%1 - Font%1").arg(i);
    ComboWidFont = addList(grid, 1, 0, "ComboWidFont", QStringLiteral("Font"), fonts);
    lblFontName = QtWindowHelpers::nameLabel("lblFontName", this, 120);
    grid->addWidget(lblFontName, 1, 2, 1, 3);
    ComboLabelAlignment = addList(grid, 2, 0, "ComboLabelAlignment", QStringLiteral("Alignment"),
                                  {QStringLiteral("0 - Center"), QStringLiteral("1 - Other")});
    ComboAlphaRatio = addList(grid, 2, 2, "ComboAlphaRatio", QStringLiteral("Alpha Ratio"),
                              {QStringLiteral("0 - 0%"), QStringLiteral("1 - 50%")});
    txtLabelOffsetX = QtWindowHelpers::namedLineEdit("txtLabelOffsetX", this);
    txtLabelOffsetY = QtWindowHelpers::namedLineEdit("txtLabelOffsetY", this);
    for (QLineEdit* box : {txtLabelOffsetX, txtLabelOffsetY}) QtWindowHelpers::limitTyping(box, 2);
    grid->addWidget(new QLabel(QStringLiteral("Label Offset X"), this), 3, 0);
    grid->addWidget(txtLabelOffsetX, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Label Offset Y"), this), 3, 2);
    grid->addWidget(txtLabelOffsetY, 3, 3);
    ComboBorderStyle = addList(grid, 4, 0, "ComboBorderStyle", QStringLiteral("Border"),
                               {QStringLiteral("0 - None"), QStringLiteral("1 - Flat")});

    // The captions and record fields do not match by name: BackColor holds the alpha colour, while
    // the released face, pressed face and pressed label are in ExtraColorA, ExtraColorB and
    // ExtraColorC. Swapping two of these pointers would still compile but recolour the wrong part.
    addColorButtons(grid, 5,
                    {{&cmdForeColor, "cmdForeColor", QStringLiteral("Label Color"), "TextColor",
                      &WidgetRecord::ForeColor},
                     {&cmdAlfaColor, "cmdAlfaColor", QStringLiteral("Alpha Color"), "AlphaColor",
                      &WidgetRecord::BackColor},
                     borderColorRow(CmdBorderColor),
                     {&cmdBackColor, "cmdBackColor", QStringLiteral("Inactive Back Color"), "BackColor",
                      &WidgetRecord::ExtraColorA},
                     {&cmdActiveColor, "cmdActiveColor", QStringLiteral("Active Back Color"), "ActiveColor",
                      &WidgetRecord::ExtraColorB},
                     {&CmdActiveLabelColor, "CmdActiveLabelColor", QStringLiteral("Active Label Color"),
                      "ActiveLabelColor", &WidgetRecord::ExtraColorC}});
    createTextPanel(grid, 6, QStringLiteral("Label"), InsertTarget::Button);

    // "Button Bitmaps": the entry list above the shared bitmap panel.
    auto* bitmaps = new QGroupBox(QStringLiteral("Button Bitmaps"), this);
    // The order of these entries must follow ButtonBitmap (Up 0, Down 1, Disable 2), because the
    // chosen position is kept as the bitmap index. Adding one also means raising
    // ButtonBitmap::Count, which bitmapEntries returns.
    QComboBox* selector = createBitmapSelector({QStringLiteral("0 - Not Pressed (Up) Bitmap"),
                                                QStringLiteral("1 - Pressed (Down) Bitmap"),
                                                QStringLiteral("2 - Disable Bitmap")});
    QtWindowHelpers::column({selector, createBitmapPanel(QString(), GetBitmapWhenFull::Disabled),
                             QtWindowHelpers::LayoutPiece::stretch(1)},
                            bitmaps);
    kindGrid()->addWidget(bitmaps, 0, 1);

    // The lists are passed by pointer, so the bindings have to come after the lists are created.
    // Only style, font and alignment have a handler, since other controls depend on them.
    bindList(ComboWidStyle, &WidgetRecord::Style, [this] { ComboWidStyle_Click(); });
    bindList(ComboWidType, &WidgetRecord::Type);
    bindList(ComboWidFont, &WidgetRecord::Font, [this] { ComboWidFont_Click(); });
    bindList(ComboLabelAlignment, &WidgetRecord::Alignment, [this] { ComboLabelAlignment_Click(); });
    bindList(ComboAlphaRatio, &WidgetRecord::ParamA);
    bindList(ComboBorderStyle, &WidgetRecord::BorderStyle);

    // Comes last because both starts are meant to fill the dialog, and showKindValues uses the
    // controls without checking that they exist.
    formLoad([this] { InitNewButtonDialog(); }, [this] { LoadButtonDialog(); });
}

void frmWid_Button::kindSetup() {
    txtWidText->setMaxLength(MaxWidgetTextLength);
}

// Nothing is changed when beginNew refuses. Otherwise the defaults go into the working record
// before showNew, so that what is shown is the new Button and not the record's earlier content.
void frmWid_Button::InitNewButtonDialog() {
    if (!beginNew()) return;
    WidgetRecord& work = core().work();
    SetButtonDefaults(work);
    selectedBitmapIndex_ = ButtonBitmap::Up;
    // A new Button starts in the "Bitmap" style without bitmaps, so the missing-bitmap message
    // applies until a validation finds both of them.
    bitmapsOk_ = false;
    showNew();
}

// Unlike the new case, no defaults are set here: they would overwrite the values of the Button
// being edited. The bitmap list still starts at the Up entry.
void frmWid_Button::LoadButtonDialog() {
    if (!beginLoad()) return;
    selectedBitmapIndex_ = ButtonBitmap::Up;
    showLoaded();
}

int frmWid_Button::bitmapEntries() const {
    return ButtonBitmap::Count;
}

// Copies the working record into the controls, the reverse of what the bindings do. The bitmap
// entry comes from selectedBitmapIndex_, because it is a state of the dialog and not a field of
// the Button.
void frmWid_Button::showKindValues() {
    const WidgetRecord& w = core().work();
    selectEntry(ComboWidStyle, &WidgetRecord::Style);
    selectEntry(ComboWidType, &WidgetRecord::Type);
    selectEntry(ComboWidFont, &WidgetRecord::Font);
    selectEntry(ComboLabelAlignment, &WidgetRecord::Alignment);
    selectEntry(ComboAlphaRatio, &WidgetRecord::ParamA);
    selectEntry(ComboBorderStyle, &WidgetRecord::BorderStyle);
    txtLabelOffsetX->setText(QString::number(w.ParamX));
    txtLabelOffsetY->setText(QString::number(w.ParamY));
    txtWidText->setStoredText(w.Text);
    showTextStats(); // also when the box held this text already
    selectEntry(ComboWidBitmap, selectedBitmapIndex_);
}

// Reads the style from the working record, not from the list, so the record must already hold the
// new choice when this runs.
void frmWid_Button::ComboWidStyle_Click() {
    // The bitmap styles take their size from the Up bitmap.
    const int style = core().work().Style;
    const bool typed = style != ButtonStyle::Bitmap && style != ButtonStyle::BitmapAndLabel;
    txtWidWidth->setEnabled(typed);
    txtWidHeight->setEnabled(typed);
}

// The offsets can be typed only with alignment 1, "Other". Disabling the boxes does not empty
// them, and validate passes their texts on with either alignment.
void frmWid_Button::ComboLabelAlignment_Click() {
    const bool placed = core().work().Alignment == 1;
    txtLabelOffsetX->setEnabled(placed);
    txtLabelOffsetY->setEnabled(placed);
}

void frmWid_Button::ComboWidFont_Click() {
    const WidgetRecord& w = core().work();
    // This slot belongs to the designer, not to the dialog, so choosing a font here also changes
    // what other users of InsertCharFontSlot see.
    d_.Fonts.InsertCharFontSlot = w.Font;
    // Kept for the label statistics, which show it once the text changes again.
    textLineHeight = MeasureFontTextHeight(d_, w.Font, "A");
    lblFontName->setText(FontSlotDescription(d_, w.Font));
}

void frmWid_Button::bitmapEntryChosen(int entry) {
    selectedBitmapIndex_ = entry;
}

// Always returns true: a missing bitmap does not fail here but is remembered in bitmapsOk_ for
// missingBitmapMessage. The texts must be given in the member order of ButtonDialogTexts, since
// all five have the same type and a swap would go unnoticed.
bool frmWid_Button::validate() {
    WidgetRecord& w = core().work();
    bitmapsOk_ = ValidateButtonDialog(d_, w,
                                      {txtLabelOffsetX->text(), txtLabelOffsetY->text(), txtWidWidth->text(),
                                       txtWidHeight->text(), txtBeepDuration->text()});
    // The size may now differ from what was typed, for instance when it comes from the Up bitmap,
    // so the boxes are rewritten from the record.
    txtWidWidth->setText(QString::number(w.Width));
    txtWidHeight->setText(QString::number(w.Height));
    return true;
}

std::optional<QString> frmWid_Button::missingBitmapMessage() {
    const int style = core().work().Style;
    // The style has to be tested too, because bitmapsOk_ is also false for the styles that need no
    // bitmaps, and these would otherwise get the message.
    if ((style == ButtonStyle::Bitmap || style == ButtonStyle::BitmapAndLabel) && !bitmapsOk_)
        return QString::fromLatin1(ButtonBitmapsMessage);
    return std::nullopt;
}

// The adding flag is ignored because a Button is written the same way on Add and on Edit.
void frmWid_Button::writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool /*adding*/) {
    WriteButtonFields(work, target);
}

void OpenButtonDialog(Designer& d, QWidget* parent, DialogMode mode) {
    OpenWidgetDialog<frmWid_Button>(d, Kind::Button, parent, mode);
}
