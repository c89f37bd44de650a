/*
 * Builds the property dialog of a picture box on top of frmWidgetDialog. The constructor creates
 * this kind's controls, binds its lists to fields of the working record and ends by giving
 * formLoad two starters, one for a new widget and one for an existing one. From then on the
 * working record behind core() is the shared state: showKindValues puts it into the lists, while
 * validation, the bitmap check and the field writer pass it to free functions that hold the
 * picture box rules.
 */
#include "widgets/picturebox/frmWid_PictureBox.h"

#include "core/Designer.h"
#include "platform/QtWindowHelpers.h"
#include "resources/Bitmap.h"
#include "widgets/common/WidgetFunctionLists.h"
#include "widgets/common/WidgetText.h"
#include "widgets/picturebox/Wid_PictureBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmWid_PictureBox::frmWid_PictureBox(Designer& d, DialogMode mode, QWidget* parent)
    : frmWidgetDialog(d, Kind::PictureBox, mode, BuildDefaultFunctionList, parent) {
    QGridLayout* grid = kindGrid();
    ComboWidBackStyle = addList(grid, 0, 0, "ComboWidBackStyle", QStringLiteral("Back Style"),
                                {QStringLiteral("0 - Solid Color"), QStringLiteral("1 - Bitmap")});
    ComboWidDrawType =
        addList(grid, 0, 2, "ComboWidDrawType", QStringLiteral("Draw Type"),
                {QStringLiteral("0 - Solid"), QStringLiteral("1 - Dashed"), QStringLiteral("2 - Dotted")});
    ComboWidDrawWidth = addList(grid, 1, 0, "ComboWidDrawWidth", QStringLiteral("Draw Width"),
                                {QStringLiteral("0 - 1 Pixel"), QStringLiteral("1 - 3 Pixels")});
    ComboBorderStyle =
        addList(grid, 1, 2, "ComboBorderStyle", QStringLiteral("Border"),
                {QStringLiteral("0 - None"), QStringLiteral("1 - Flat"), QStringLiteral("2 - 3D")});
    QStringList fonts;
    // Both marks are %1, so one argument fills them both: i = 3 gives "3 - Font3".
    for (int i = 0; i < 8; ++i) fonts << QStringLiteral("%1 - Font%1").arg(i);
    ComboWidFont = addList(grid, 2, 0, "ComboWidFont", QStringLiteral("Font"), fonts);
    lblFontName = QtWindowHelpers::nameLabel("lblFontName", this, 120);
    grid->addWidget(lblFontName, 2, 2, 1, 3);

    addColorButtons(grid, 3,
                    {backColorRow(cmdBackColor), foreColorRow(cmdForeColor), borderColorRow(CmdBorderColor)});

    // Only entry 0 exists: the chosen entry is always the background.
    QGroupBox* frame = createBitmapPanel(QStringLiteral("BackGround Bitmap"), GetBitmapWhenFull::Enabled,
                                         {QStringLiteral("0 - BackGround")}, 2);
    CmdRemove = QtWindowHelpers::namedButton("CmdRemove", QStringLiteral("Remove"), frame);
    // The cast gives null for a layout that is not a grid, and the button then gets no cell.
    if (auto* frameGrid = qobject_cast<QGridLayout*>(frame->layout()))
        frameGrid->addWidget(CmdRemove, 6, 2, 1, 2);
    // A column span of -1 stretches the panel to the right edge of the grid.
    grid->addWidget(frame, 4, 0, 1, -1);

    QtWindowHelpers::limitTyping(txtWidWidth, 3);
    QtWindowHelpers::limitTyping(txtWidHeight, 3);

    bindList(ComboWidBackStyle, &WidgetRecord::BackStyle);
    bindList(ComboWidDrawType, &WidgetRecord::DrawType);
    bindList(ComboWidDrawWidth, &WidgetRecord::DrawWidth);
    bindList(ComboBorderStyle, &WidgetRecord::BorderStyle);
    // The font list alone has a follow-up call, because its choice also decides the text of
    // lblFontName.
    bindList(ComboWidFont, &WidgetRecord::Font, [this] { ComboWidFont_Click(); });
    connect(CmdRemove, &QPushButton::clicked, this, [this] { CmdRemove_Click(); });

    // Comes last because the starters may fill the lists and boxes, which have to exist by then.
    formLoad([this] { InitNewPictureBoxDialog(); }, [this] { LoadPictureBoxIntoDialog(); });
}

void frmWid_PictureBox::InitNewPictureBoxDialog() {
    newWithDefaults(SetPictureBoxDefaults);
}

void frmWid_PictureBox::LoadPictureBoxIntoDialog() {
    loadRecord();
}

// The counterpart of the bindings in the constructor: a list bound there needs a line here too, or
// it would not show the record's value. The bitmap list has no field behind it and goes to its
// single entry.
void frmWid_PictureBox::showKindValues() {
    selectEntry(ComboWidBackStyle, &WidgetRecord::BackStyle);
    selectEntry(ComboWidDrawType, &WidgetRecord::DrawType);
    selectEntry(ComboWidDrawWidth, &WidgetRecord::DrawWidth);
    selectEntry(ComboWidFont, &WidgetRecord::Font);
    selectEntry(ComboBorderStyle, &WidgetRecord::BorderStyle);
    selectEntry(ComboWidBitmap, 0);
}

// Reads the font from the working record and not from the list, so the record must already hold
// the new choice when this runs.
void frmWid_PictureBox::ComboWidFont_Click() {
    lblFontName->setText(FontSlotDescription(d_, core().work().Font));
}

// Slot and name describe one bitmap and are cleared together, -1 meaning no slot. This touches the
// working record; the target record is filled by writeKindFields.
void frmWid_PictureBox::CmdRemove_Click() {
    WidgetRecord& w = core().work();
    w.BitmapSlot[0] = -1;
    w.BitmapName.set(0, {});
    showBitmapFacts({});
}

// The model function settles the numbers in the working record, and width and height are then
// written back so the boxes show what the record holds. The result is true whatever was typed, so
// this step never stops the dialog.
bool frmWid_PictureBox::validate() {
    WidgetRecord& w = core().work();
    ValidatePictureBoxDialog(d_, w, txtWidWidth->text(), txtWidHeight->text(), txtBeepDuration->text());
    txtWidWidth->setText(QString::number(w.Width));
    txtWidHeight->setText(QString::number(w.Height));
    return true;
}

std::optional<QString> frmWid_PictureBox::missingBitmapMessage() {
    return PictureBoxBitmapProblem(d_, core().work());
}

void frmWid_PictureBox::writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) {
    WritePictureBoxFields(work, target, adding);
}

void OpenPictureBoxDialog(Designer& d, QWidget* parent, DialogMode mode) {
    OpenWidgetDialog<frmWid_PictureBox>(d, Kind::PictureBox, parent, mode);
}
