/*
 * Builds the bar graph's property dialog on top of frmWidgetDialog and moves values between its
 * controls and the working record, core().work(). The constructor creates the controls, binds the
 * lists to record fields and gives formLoad one callback for a new bar graph and one for an
 * existing one. showKindValues fills the controls from the record; validate passes the typed texts
 * to ValidateBarGraphDialog and shows the corrected numbers. validate also stores bitmapsOk_,
 * which missingBitmapMessage reads, so the message reflects the last validation.
 */
#include "widgets/bargraph/frmWid_BarGraph.h"

#include "core/Designer.h"
#include "platform/QtWindowHelpers.h"
#include "resources/Bitmap.h"
#include "widgets/bargraph/Wid_BarGraph.h"
#include "widgets/common/WidgetFunctionLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

const QString MissingBarGraphBitmaps = QStringLiteral(" Please, Load the BarGraph Bitmaps. ");

// Holds a stored index within the three entries: 5 counts as ON2 and -1 as OFF.
int selectedEntry(const WidgetRecord& w) {
    return std::clamp<int>(w.BitmapIndex, BarGraphBitmap::Off, BarGraphBitmap::On2);
}

} // namespace

frmWid_BarGraph::frmWid_BarGraph(Designer& d, DialogMode mode, QWidget* parent)
    : frmWidgetDialog(d, Kind::BarGraph, mode, BuildFunctionCodeList, parent) {
    QGridLayout* grid = kindGrid();
    // The entries of these lists stand in the order of the record's codes, so entry 0 is
    // BarGraphStyle::Bitmap and entry 1 is Standard. Reordering the texts would change the meaning
    // of stored values.
    ComboWidStyle = addList(grid, 0, 0, "ComboWidStyle", QStringLiteral("Style"),
                            {QStringLiteral("0 - Bitmap"), QStringLiteral("1 - Standard")});
    ComboWidType = addList(grid, 0, 2, "ComboWidType", QStringLiteral("Type"),
                           {QStringLiteral("0 - Bar"), QStringLiteral("1 - Dot")});
    ComboWidOrientation = addList(grid, 1, 0, "ComboWidOrientation", QStringLiteral("Orientation"),
                                  {QStringLiteral("0 - Horizontal"), QStringLiteral("1 - Vertical")});
    ComboBorderStyle =
        addList(grid, 1, 2, "ComboBorderStyle", QStringLiteral("Border"),
                {QStringLiteral("0 - None"), QStringLiteral("1 - Flat"), QStringLiteral("2 - 3D")});
    ComboBackStyle = addList(grid, 2, 0, "ComboBackStyle", QStringLiteral("Back Style"),
                             {QStringLiteral("0 - Normal"), QStringLiteral("1 - Opaque")});

    addColorButtons(grid, 3,
                    {backColorRow(cmdBackColor), foreColorRow(cmdForeColor), borderColorRow(CmdBorderColor)});

    auto* segments = new QGridLayout;
    txtSegCount = QtWindowHelpers::namedLineEdit("txtSegCount", this);
    txtSegSpace = QtWindowHelpers::namedLineEdit("txtSegSpace", this);
    txtSimValue = QtWindowHelpers::namedLineEdit("txtSimValue", this);
    // This only limits typing; the accepted ranges are set in ValidateBarGraphDialog.
    for (QLineEdit* box : {txtSegCount, txtSegSpace, txtSimValue}) QtWindowHelpers::limitTyping(box, 3);
    segments->addWidget(new QLabel(QStringLiteral("Segment Count (Max)"), this), 0, 0);
    segments->addWidget(txtSegCount, 0, 1);
    segments->addWidget(new QLabel(QStringLiteral("Segment Space"), this), 1, 0);
    segments->addWidget(txtSegSpace, 1, 1);
    // This label and the next sit around the segment space box because the Standard style uses
    // that same number as the bar's thickness.
    segments->addWidget(new QLabel(QStringLiteral("Line Style Width"), this), 1, 2);
    segments->addWidget(new QLabel(QStringLiteral("Line Style Height"), this), 2, 1);
    segments->addWidget(new QLabel(QStringLiteral("SimValue = "), this), 3, 0);
    segments->addWidget(txtSimValue, 3, 1);
    segments->setColumnStretch(3, 1);
    grid->addLayout(segments, 4, 0, 1, -1);

    // The entry order must match BarGraphBitmap, since the entry number is stored as BitmapIndex
    // and used to index the bitmap names.
    grid->addWidget(createBitmapPanel(QStringLiteral("BarGraph Bitmaps"), GetBitmapWhenFull::Disabled,
                                      {QStringLiteral("0 - OFF (Cold)"), QStringLiteral("1 - ON1 (Hot1)"),
                                       QStringLiteral("2 - ON2 (Hot2)")}),
                    5, 0, 1, -1);

    bindList(ComboWidStyle, &WidgetRecord::Style);
    bindList(ComboWidType, &WidgetRecord::Type);
    bindList(ComboWidOrientation, &WidgetRecord::Orientation);
    bindList(ComboBorderStyle, &WidgetRecord::BorderStyle);
    bindList(ComboBackStyle, &WidgetRecord::BackStyle);

    // This stays last: kindSetup and showKindValues dereference controls that are null until the
    // lines above create them.
    formLoad([this] { InitNewBarGraphDialog(); }, [this] { LoadBarGraphDialog(); });
}

// Width and height are results of validate, so they cannot be edited. The back style list is
// locked too, though showKindValues still shows the record's value.
void frmWid_BarGraph::kindSetup() {
    txtWidWidth->setEnabled(false);
    txtWidHeight->setEnabled(false);
    ComboBackStyle->setEnabled(false);
}

void frmWid_BarGraph::InitNewBarGraphDialog() {
    // When beginNew fails, neither the working record nor bitmapsOk_ is touched.
    if (!beginNew()) return;
    WidgetRecord& work = core().work();
    SetBarGraphDefaults(work);
    // A new bar graph has no bitmaps yet, so the result of an earlier validation must not carry
    // over.
    bitmapsOk_ = false;
    showNew();
}

void frmWid_BarGraph::LoadBarGraphDialog() {
    if (!beginLoad()) return;
    WidgetRecord& w = core().work();
    // The index is brought into range in the working record before anything is shown, so the
    // bitmap list is given an entry that exists.
    w.BitmapIndex = static_cast<std::int16_t>(selectedEntry(w));
    showLoaded();
}

int frmWid_BarGraph::bitmapEntries() const {
    return BarGraphBitmap::Count;
}

void frmWid_BarGraph::showKindValues() {
    const WidgetRecord& w = core().work();
    selectEntry(ComboWidStyle, &WidgetRecord::Style);
    selectEntry(ComboWidType, &WidgetRecord::Type);
    selectEntry(ComboWidOrientation, &WidgetRecord::Orientation);
    selectEntry(ComboBorderStyle, &WidgetRecord::BorderStyle);
    selectEntry(ComboBackStyle, &WidgetRecord::BackStyle);
    txtSegCount->setText(QString::number(w.Range));
    txtSegSpace->setText(QString::number(w.ParamB));
    txtSimValue->setText(QString::number(w.Value));
    selectEntry(ComboWidBitmap, &WidgetRecord::BitmapIndex);
}

int frmWid_BarGraph::chosenBitmapEntry() const {
    return selectedEntry(core().work());
}

// The choice goes straight into the working record, without waiting for validate.
void frmWid_BarGraph::bitmapEntryChosen(int entry) {
    core().work().BitmapIndex = static_cast<std::int16_t>(entry);
}

bool frmWid_BarGraph::validate() {
    WidgetRecord& w = core().work();
    // BarGraphTexts holds views that do not own their characters, so these strings must live until
    // the call returns.
    const QString count = txtSegCount->text(), space = txtSegSpace->text(), value = txtSimValue->text(),
                  beep = txtBeepDuration->text();
    bitmapsOk_ = ValidateBarGraphDialog(d_, w, {count, space, value, beep});
    // The boxes show what was accepted, not what was typed: a segment count of 0 comes back as 1.
    txtWidWidth->setText(QString::number(w.Width));
    txtWidHeight->setText(QString::number(w.Height));
    txtSegCount->setText(QString::number(w.Range));
    txtSegSpace->setText(QString::number(w.ParamB));
    txtSimValue->setText(QString::number(w.Value));
    // Bad numbers are corrected rather than refused, so validation itself does not fail; absent
    // bitmaps are reported through missingBitmapMessage.
    return true;
}

std::optional<QString> frmWid_BarGraph::missingBitmapMessage() {
    // The style is tested as well because bitmapsOk_ is also false for every Standard bar graph,
    // which needs no bitmaps.
    if (core().work().Style == BarGraphStyle::Bitmap && !bitmapsOk_) return MissingBarGraphBitmaps;
    return std::nullopt;
}

// The unnamed flag is ignored: adding and editing write the same fields.
void frmWid_BarGraph::writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool) {
    WriteBarGraphFields(work, target);
}

void OpenBarGraphDialog(Designer& d, QWidget* parent, DialogMode mode) {
    OpenWidgetDialog<frmWid_BarGraph>(d, Kind::BarGraph, parent, mode);
}
