/*
 * Runs the property dialog of a number box on top of the shared widget dialog. The constructor
 * builds the controls, ties the lists to fields of the work record and then starts either a new
 * box or the loading of the current one. Validation hands the typed texts to
 * ValidateNumberBoxDialog, shows the derived size and keeps the outcome in valid_, which
 * missingBitmapMessage turns into a refusal. The symbol whose bitmap is being chosen lives in
 * selectedEntry_ and is carried from one dialog to the next through the designer.
 */
#include "widgets/numberbox/frmWid_NumberBox.h"

#include "core/Designer.h"
#include "platform/QtWindowHelpers.h"
#include "resources/Bitmap.h"
#include "widgets/common/WidgetDialogState.h"
#include "widgets/common/WidgetFunctionLists.h"
#include "widgets/numberbox/Wid_NumberBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

const QString MissingNumberBoxBitmaps = QStringLiteral(" Please, load NumberBox Bitmaps. ");

// The position in this list is the symbol number that indexes BitmapSlot and BitmapName, so the
// order must follow NumberBoxSymbol.
QStringList symbolListEntries() {
    QStringList entries;
    for (int i = 0; i <= 9; ++i) entries << QStringLiteral("%1 - Digit %1").arg(i);
    entries << QStringLiteral("10 - Blank ") << QStringLiteral("11 - Dec Point (: /)")
            << QStringLiteral("12 - Pluse Sign (+ AM)") << QStringLiteral("13 - Neg Sign (- PM)");
    return entries;
}

// The list position is stored as Count, one less than the digits shown: entry 3 reads "3 - 4
// Digits".
QStringList digitCountEntries() {
    QStringList entries{QStringLiteral("0 - 1 Digit")};
    for (int i = 1; i <= MaxNumberBoxDigitCount; ++i)
        entries << QStringLiteral("%1 - %2 Digits").arg(i).arg(i + 1);
    return entries;
}

// The list position is stored as ParamA, the number of digits after the point: entry 2 reads "2 -
// 0.00".
QStringList decimalPointEntries() {
    QStringList entries{QStringLiteral("0 - None")};
    for (int i = 1; i <= 7; ++i)
        entries << QStringLiteral("%1 - 0.%2").arg(i).arg(QString(i, QLatin1Char('0')));
    return entries;
}

// Keeps an entry usable as an index into the fourteen bitmaps; -1, which a Qt list reports when
// nothing is selected, becomes 0.
int clampEntry(int entry) {
    return std::clamp(entry, 0, NumberBoxSymbol::Count - 1);
}

} // namespace

frmWid_NumberBox::frmWid_NumberBox(Designer& d, DialogMode mode, QWidget* parent)
    : frmWidgetDialog(d, Kind::NumberBox, mode, BuildFunctionCodeList, parent) {
    QGridLayout* grid = kindGrid();
    ComboWidStyle = addList(grid, 0, 0, "ComboWidStyle", QStringLiteral("Style"),
                            {QStringLiteral("0 - Bitmap"), QStringLiteral("1 - Font")});
    ComboWidType = addList(grid, 0, 2, "ComboWidType", QStringLiteral("Input Type"),
                           {QStringLiteral("0 - Unsigned Long"), QStringLiteral("1 - (+/-) Signed Long"),
                            QStringLiteral("2 - (-) Signed Long"), QStringLiteral("3 - Time (hh:mm AM/PM)"),
                            QStringLiteral("4 - Date (mm/dd)")});
    ComboWidDigitCount =
        addList(grid, 1, 0, "ComboWidDigitCount", QStringLiteral("Digit Count"), digitCountEntries());
    ComboWidDecPoint =
        addList(grid, 1, 2, "ComboWidDecPoint", QStringLiteral("Decimal Point"), decimalPointEntries());
    ComboWidLeadingZeros = addList(grid, 2, 0, "ComboWidLeadingZeros", QStringLiteral("Leading Zeros"),
                                   {QStringLiteral("0 - Do Not Remove"), QStringLiteral("1 - Remove")});
    // This box is not bound to a field as the lists are; its text reaches the record only when
    // validate reads it.
    txtSimValue = QtWindowHelpers::namedLineEdit("txtSimValue", this);
    QtWindowHelpers::limitTyping(txtSimValue, 8);
    grid->addWidget(new QLabel(QStringLiteral("SimValue = "), this), 2, 2);
    grid->addWidget(txtSimValue, 2, 3);

    grid->addWidget(
        createBitmapPanel(QStringLiteral("Digit Bitmaps"), GetBitmapWhenFull::Enabled, symbolListEntries()),
        3, 0, 1, -1);

    bindList(ComboWidStyle, &WidgetRecord::Style);
    bindList(ComboWidType, &WidgetRecord::Type);
    bindList(ComboWidDigitCount, &WidgetRecord::Count);
    bindList(ComboWidDecPoint, &WidgetRecord::ParamA);
    bindList(ComboWidLeadingZeros, &WidgetRecord::ParamB);

    // This comes last because both starts work on the controls created and bound above. It also
    // has to be called from this constructor: while the base constructor runs, virtual calls do
    // not yet reach the overrides of this class.
    formLoad([this] { InitNewNumberBoxDialog(); }, [this] { LoadNumberBoxDialog(); });
}

// The designer must outlive the dialog, since it is written to here, however the dialog was
// closed.
frmWid_NumberBox::~frmWid_NumberBox() {
    // The next Load shows the entry this dialog showed last.
    d_.WidgetDialogs.BitmapShown[Kind::NumberBox] = selectedEntry_;
}

void frmWid_NumberBox::kindSetup() {
    // Width and height are results of the validation, not input, so they cannot be typed.
    txtWidWidth->setEnabled(false);
    txtWidHeight->setEnabled(false);
    ComboWidStyle->setEnabled(false);
    selectedEntry_ = clampEntry(d_.WidgetDialogs.BitmapShown[Kind::NumberBox]);
}

void frmWid_NumberBox::InitNewNumberBoxDialog() {
    // When beginNew fails, the work record and the selection are left untouched and nothing is
    // shown as new.
    if (!beginNew()) return;
    WidgetRecord& work = core().work();
    SetNumberBoxDefaults(work);
    selectedEntry_ = 0;
    // A new box has no bitmaps yet, so it counts as not valid until a validation succeeds.
    valid_ = false;
    showNew();
}

void frmWid_NumberBox::LoadNumberBoxDialog() {
    loadRecord();
}

int frmWid_NumberBox::bitmapEntries() const {
    return NumberBoxSymbol::Count;
}

// Shows the work record in the controls. A field added to the dialog needs a line here as well as
// its binding in the constructor.
void frmWid_NumberBox::showKindValues() {
    selectEntry(ComboWidStyle, &WidgetRecord::Style);
    selectEntry(ComboWidType, &WidgetRecord::Type);
    selectEntry(ComboWidDigitCount, &WidgetRecord::Count);
    selectEntry(ComboWidDecPoint, &WidgetRecord::ParamA);
    selectEntry(ComboWidLeadingZeros, &WidgetRecord::ParamB);
    txtSimValue->setText(QString::number(core().work().Value));
    selectEntry(ComboWidBitmap, selectedEntry_);
}

void frmWid_NumberBox::bitmapEntryChosen(int entry) {
    // chosenBitmapEntry returns this value, so it is limited here before anything uses it as a
    // symbol number.
    selectedEntry_ = clampEntry(entry);
}

// Missing bitmaps are not reported through the return value, which is true either way, but through
// valid_. Even a failed pass can change the work record, for example its Value.
bool frmWid_NumberBox::validate() {
    WidgetRecord& w = core().work();
    valid_ = ValidateNumberBoxDialog(d_, w, txtSimValue->text(), txtBeepDuration->text());
    if (valid_) {
        txtWidWidth->setText(QString::number(w.Width));
        txtWidHeight->setText(QString::number(w.Height));
        // Validation may have replaced the digit count: choosing Time sets it to 4, and the list
        // must show that. After a failed pass the old size texts stay.
        selectEntry(ComboWidDigitCount, &WidgetRecord::Count);
    }
    return true;
}

std::optional<QString> frmWid_NumberBox::missingBitmapMessage() {
    // Reports the last validation and does not check again, so validate must run after any change
    // for the answer to be current. A digit 0 or point bitmap that has left the project leads to
    // the same message as one never chosen.
    if (!valid_) return MissingNumberBoxBitmaps;
    return std::nullopt;
}

void frmWid_NumberBox::writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool) {
    WriteNumberBoxFields(work, target);
}

void OpenNumberBoxDialog(Designer& d, QWidget* parent, DialogMode mode) {
    OpenWidgetDialog<frmWid_NumberBox>(d, Kind::NumberBox, parent, mode);
}
