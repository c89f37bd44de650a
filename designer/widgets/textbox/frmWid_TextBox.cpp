/*
 * Builds the text box page of the property dialog and connects its controls to the work record
 * held by the shared dialog core. The bound lists are tied to record fields, showKindValues
 * carries the record back into the controls, and validate normalises it through the rules in
 * Wid_TextBox before writeKindFields copies it out. Choosing a font also refreshes the
 * measurements shown beside the text.
 */
#include "widgets/textbox/frmWid_TextBox.h"

#include "core/Designer.h"
#include "platform/QtWindowHelpers.h"
#include "resources/FontState.h"
#include "resources/FontTable.h"
#include "widgets/common/WidgetFunctionLists.h"
#include "widgets/textbox/Wid_TextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

frmWid_TextBox::frmWid_TextBox(Designer& d, DialogMode mode, QWidget* parent)
    : frmWidgetDialog(d, Kind::TextBox, mode, BuildDefaultFunctionList, parent) {
    QGridLayout* grid = kindGrid();
    // The entries of the style, alignment and font lists stand in the order of the stored values,
    // which their captions repeat; reordering them would break that match.
    ComboWidStyle = addList(grid, 0, 0, "ComboWidStyle", QStringLiteral("Style"),
                            {QStringLiteral("0 - Standard"), QStringLiteral("1 - Static")});
    ComboWidAlignment =
        addList(grid, 0, 2, "ComboWidAlignment", QStringLiteral("Alignment"),
                {QStringLiteral("0 - Left"), QStringLiteral("1 - Center"), QStringLiteral("2 - Right")});
    QStringList fonts;
    // arg() replaces both %1 markers, so slot 3 reads "3 - Font3".
    for (int i = 0; i < 8; ++i) fonts << QStringLiteral("%1 - Font%1").arg(i);
    ComboWidFont = addList(grid, 1, 0, "ComboWidFont", QStringLiteral("Font"), fonts);
    lblFontName = QtWindowHelpers::nameLabel("lblFontName", this, 120);
    grid->addWidget(lblFontName, 1, 2, 1, 3);
    ComboWidBorderStyle =
        addList(grid, 2, 0, "ComboWidBorderStyle", QStringLiteral("Border"),
                {QStringLiteral("0 - None"), QStringLiteral("1 - Flat"), QStringLiteral("2 - 3D")});

    addColorButtons(grid, 3,
                    {backColorRow(cmdBackColor), foreColorRow(cmdForeColor), borderColorRow(CmdBorderColor)});
    createTextPanel(grid, 4, QStringLiteral("Text"), InsertTarget::TextBox);

    bindList(ComboWidStyle, &WidgetRecord::Style);
    bindList(ComboWidAlignment, &WidgetRecord::Alignment);
    bindList(ComboWidBorderStyle, &WidgetRecord::BorderStyle);
    // Only the font needs a follow-up action. It writes to lblFontName, so that label has to be
    // created first.
    bindList(ComboWidFont, &WidgetRecord::Font, [this] { ComboWidFont_Click(); });

    // Comes after the controls and bindings, because both actions work on them: the first prepares
    // a new box, the second loads the current one.
    formLoad([this] { InitNewTextBoxDialog(); }, [this] { LoadTextBoxDialog(); });
}

void frmWid_TextBox::kindSetup() {
    txtWidText->setMaxLength(MaxWidgetTextLength);
    txtWidText->setStoredText({});
}

void frmWid_TextBox::InitNewTextBoxDialog() {
    newWithDefaults(SetTextBoxDefaults);
}

void frmWid_TextBox::LoadTextBoxDialog() {
    loadRecord();
}

void frmWid_TextBox::showKindValues() {
    selectEntry(ComboWidStyle, &WidgetRecord::Style);
    selectEntry(ComboWidAlignment, &WidgetRecord::Alignment);
    selectEntry(ComboWidFont, &WidgetRecord::Font);
    selectEntry(ComboWidBorderStyle, &WidgetRecord::BorderStyle);
    txtWidText->setStoredText(core().work().Text);
    showTextStats(); // also when the box held this text already (an empty text)
}

void frmWid_TextBox::ComboWidFont_Click() {
    // The font is taken from the work record and not from the list, so the record must hold the
    // new choice before this runs.
    const WidgetRecord& w = core().work();
    d_.Fonts.InsertCharFontSlot = w.Font;
    // One letter is measured to get the height of a single line, independent of the text in the
    // box.
    textLineHeight = MeasureFontTextHeight(d_, w.Font, "A");
    lblTW->setText(QString::number(MeasureFontTextWidth(d_, w.Font, w.Text)));
    lblTH->setText(QString::number(MeasureFontTextHeight(d_, w.Font, w.Text)));
    lblFontName->setText(FontSlotDescription(d_, w.Font));
}

// Never refuses the input: bad sizes are corrected and the result is shown in the fields. In the
// Standard style a width of "abc" turns into 128, or less on a display no wider than that; in the
// Static style the measured size replaces whatever was typed.
bool frmWid_TextBox::validate() {
    WidgetRecord& w = core().work();
    ValidateTextBoxDialog(d_, w, txtWidWidth->text(), txtWidHeight->text(), txtBeepDuration->text());
    txtWidWidth->setText(QString::number(w.Width));
    txtWidHeight->setText(QString::number(w.Height));
    return true;
}

void frmWid_TextBox::writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) {
    WriteTextBoxFields(work, target, adding);
}

void OpenTextBoxDialog(Designer& d, QWidget* parent, DialogMode mode) {
    OpenWidgetDialog<frmWid_TextBox>(d, Kind::TextBox, parent, mode);
}
