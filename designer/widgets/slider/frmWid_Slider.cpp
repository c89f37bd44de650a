/*
 * Lets the user edit a slider's properties by moving values between the dialog's controls and a
 * working record held by the shared dialog core. The constructor builds the controls, binds the
 * lists to record fields and gives formLoad the routines for a new and an existing slider. Both
 * routines prepare the record and values_ before the shared code shows them. validate then passes
 * the box texts to ValidateSliderDialog and displays the corrected numbers, and
 * missingBitmapMessage relies on the flag that this leaves in values_.
 */
#include "widgets/slider/frmWid_Slider.h"

#include "core/Designer.h"
#include "platform/Ansi.h"
#include "resources/Bitmap.h"
#include "widgets/common/WidgetDialogState.h"
#include "widgets/common/WidgetFunctionLists.h"
#include "widgets/common/frmWidgetBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

frmWid_Slider::frmWid_Slider(Designer& d, DialogMode mode, QWidget* parent)
    : frmWidgetDialog(d, Kind::Slider, mode, BuildSliderFunctionList, parent) {
    QGridLayout* grid = kindGrid();
    // The entries follow the order of the SliderStyle constants, so an entry's position equals the
    // number stored in Style; the orientation list follows SliderOrientation likewise.
    ComboWidStyle = addList(grid, 0, 0, "ComboWidStyle", QStringLiteral("Style"),
                            {QStringLiteral("0 - Graphical"), QStringLiteral("1 - Standard")});
    ComboWidOrientation = addList(grid, 0, 2, "ComboWidOrientation", QStringLiteral("Orientation"),
                                  {QStringLiteral("0 - Horizontal"), QStringLiteral("1 - Vertical")});
    ComboWidTickStyle = addList(grid, 1, 0, "ComboWidTickStyle", QStringLiteral("Ticks"),
                                {QStringLiteral("0 - No"), QStringLiteral("1 - Yes")});
    ComboBorderStyle =
        addList(grid, 1, 2, "ComboBorderStyle", QStringLiteral("Border"),
                {QStringLiteral("0 - None"), QStringLiteral("1 - Flat"), QStringLiteral("2 - 3D")});
    txtWidRange = AddCaptionedBox(this, grid, 2, 0, "txtWidRange", QStringLiteral("Range"), 3);
    txtWidChange = AddCaptionedBox(this, grid, 2, 2, "txtWidChange", QStringLiteral("Change"), 3);
    txtWidTickFreq = AddCaptionedBox(this, grid, 3, 0, "txtWidTickFreq", QStringLiteral("Tick Freq"), 3);
    txtWidSimValue = AddCaptionedBox(this, grid, 3, 2, "txtWidSimValue", QStringLiteral("SimValue"), 3);
    // Each thumb box means the thumb's offset in the Graphical style and its size in the Standard one.
    txtWidThumbPosX = AddCaptionedBox(this, grid, 4, 0, "txtWidThumbPosX", QStringLiteral("ThumbPosX"), 3);
    txtWidThumbPosY = AddCaptionedBox(this, grid, 4, 2, "txtWidThumbPosY", QStringLiteral("ThumbPosY"), 3);
    // These captions give the second meaning of the boxes above them, the one that applies in the
    // Standard style.
    grid->addWidget(new QLabel(QStringLiteral("ThumbWidth"), this), 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("ThumbHeight"), this), 5, 3);

    addColorButtons(grid, 6,
                    {backColorRow(cmdBackColor), foreColorRow(cmdForeColor), borderColorRow(CmdBorderColor)});

    grid->addWidget(createBitmapPanel(QStringLiteral("Slider Bitmaps"), GetBitmapWhenFull::Disabled,
                                      {QStringLiteral("0 - Track"), QStringLiteral("1 - Inactive Thumb "),
                                       QStringLiteral("2 - Active Thumb")}),
                    7, 0, 1, -1);

    // validate reads only the text boxes, so style, orientation, ticks and border must already be
    // in the record by then; these bindings tie each list to its field. ParamC is the tick choice,
    // 0 or 1, and also a factor in the size formula.
    bindList(ComboWidStyle, &WidgetRecord::Style);
    bindList(ComboWidOrientation, &WidgetRecord::Orientation);
    bindList(ComboWidTickStyle, &WidgetRecord::ParamC);
    bindList(ComboBorderStyle, &WidgetRecord::BorderStyle);

    // Has to follow the creation of the controls: showKindValues uses the list and box pointers,
    // which are null until then.
    formLoad([this] { InitNewSliderDialog(); }, [this] { LoadSliderIntoDialog(); });
}

// The remembered entry is kept in the designer, outside this dialog, so it is forced into 0 to 2
// before it selects a list row; a stored 5 would give 2.
int frmWid_Slider::chosenBitmapEntry() const {
    return std::clamp(d_.WidgetDialogs.BitmapShown[Kind::Slider], 0, SliderBitmap::Count - 1);
}

// Width and height are results of ValidateSliderDialog, and validate overwrites both boxes, so
// typing in them is disabled.
void frmWid_Slider::kindSetup() {
    txtWidWidth->setEnabled(false);
    txtWidHeight->setEnabled(false);
}

void frmWid_Slider::InitNewSliderDialog() {
    // When beginNew refuses, the record, values_ and the remembered bitmap entry all stay
    // untouched.
    if (!beginNew()) return;
    WidgetRecord& work = core().work();
    SetNewSliderDefaults(d_, work);
    // Zeroes both thumb boxes and clears the ready flag. In the Standard style validation would
    // raise those zeros to the minimum thumb size of 4.
    values_ = SliderDialogValues{};
    // A new slider starts at the track entry, whereas loading keeps the entry last chosen. It is
    // set before showNew because showKindValues reads it.
    d_.WidgetDialogs.BitmapShown[Kind::Slider] = SliderBitmap::Track;
    showNew();
}

void frmWid_Slider::LoadSliderIntoDialog() {
    if (!beginLoad()) return;
    WidgetRecord& w = core().work();
    // The dialog holds the simulated value as a 16-bit number.
    w.Value = std::clamp<std::int32_t>(w.Value, -32768, 32767);
    const bool graphical = w.Style == SliderStyle::Graphical;
    // The reverse of what ValidateSliderDialog does with these boxes: offsets in the Graphical
    // style, thumb size otherwise. Both directions must agree, or an edit without changes would
    // alter the slider.
    values_.thumbX = graphical ? w.OffsetX : w.ParamX;
    values_.thumbY = graphical ? w.OffsetY : w.ParamY;
    // Even a slider with bitmaps counts as not ready until a validation has looked them up.
    values_.bitmapsReady = false;
    showLoaded();
}

int frmWid_Slider::bitmapEntries() const {
    return SliderBitmap::Count;
}

void frmWid_Slider::showKindValues() {
    const WidgetRecord& w = core().work();
    selectEntry(ComboWidStyle, &WidgetRecord::Style);
    selectEntry(ComboWidOrientation, &WidgetRecord::Orientation);
    selectEntry(ComboWidTickStyle, &WidgetRecord::ParamC);
    selectEntry(ComboBorderStyle, &WidgetRecord::BorderStyle);
    txtWidRange->setText(QString::number(w.Range));
    txtWidChange->setText(QString::number(w.ParamA));
    txtWidTickFreq->setText(QString::number(w.ParamB));
    // The thumb boxes are filled from values_ and not from the record, since which record fields
    // they stand for depends on the style.
    txtWidThumbPosX->setText(QString::number(values_.thumbX));
    txtWidThumbPosY->setText(QString::number(values_.thumbY));
    txtWidSimValue->setText(QString::number(w.Value));
    selectEntry(ComboWidBitmap, chosenBitmapEntry());
}

void frmWid_Slider::bitmapEntryChosen(int entry) {
    // Stored per kind in the designer so that the choice outlives this dialog; chosenBitmapEntry
    // limits it when it is read.
    d_.WidgetDialogs.BitmapShown[Kind::Slider] = entry;
}

bool frmWid_Slider::validate() {
    WidgetRecord& w = core().work();
    // The texts are matched to SliderDialogTexts by position. All seven are QString, so two in the
    // wrong order would still compile and would swap their values.
    ValidateSliderDialog(d_, w, values_,
                         {txtWidRange->text(), txtWidChange->text(), txtWidTickFreq->text(),
                          txtWidThumbPosX->text(), txtWidThumbPosY->text(), txtWidSimValue->text(),
                          txtBeepDuration->text()});
    // A Standard thumb is at least 4 pixels each way, so a typed 2 comes back as 4 and the box has
    // to show it.
    if (w.Style == SliderStyle::Standard) {
        txtWidThumbPosX->setText(QString::number(values_.thumbX));
        txtWidThumbPosY->setText(QString::number(values_.thumbY));
    }
    txtWidWidth->setText(QString::number(w.Width));
    txtWidHeight->setText(QString::number(w.Height));
    // The step may have been lowered too: in the Standard style Range 10 with Change 8 gives 5.
    txtWidChange->setText(QString::number(w.ParamA));
    txtWidTickFreq->setText(QString::number(w.ParamB));
    txtWidSimValue->setText(QString::number(w.Value));
    // Input is corrected rather than refused, so the result is always true; absent bitmaps are
    // reported through missingBitmapMessage instead.
    return true;
}

std::optional<QString> frmWid_Slider::missingBitmapMessage() {
    // Meaningful only after validate, because starting or loading a slider clears the flag. The
    // style is tested as well, since the Standard style needs no bitmaps and its validation leaves
    // the flag alone.
    if (core().work().Style == SliderStyle::Graphical && !values_.bitmapsReady) return SliderBitmapsMessage;
    return std::nullopt;
}

// Adding and editing write the same slider fields, so the flag is ignored.
void frmWid_Slider::writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool /*adding*/) {
    WriteSliderFields(work, target);
}

void OpenSliderDialog(Designer& d, QWidget* parent, DialogMode mode) {
    OpenWidgetDialog<frmWid_Slider>(d, Kind::Slider, parent, mode);
}
