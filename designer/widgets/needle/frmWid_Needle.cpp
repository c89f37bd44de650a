/*
 * Lets a needle's angles, length, pivot, colours and background be set, with a scroll bar that
 * tries out values on a small dial. Every path works on the record in core().work(): the show
 * methods copy it to the widgets, and runValidation reads the texts into it and writes the
 * corrected values back. A bar movement validates first, because the largest value depends on the
 * typed angles. Code that sets the bar just to display a value blocks its signals, so that showing
 * a record does not start the change handler.
 */
#include "widgets/needle/frmWid_Needle.h"

#include "core/Designer.h"
#include "platform/QtWindowHelpers.h"
#include "resources/Bitmap.h"
#include "widgets/common/WidgetFunctionLists.h"
#include "widgets/common/frmWidgetBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

namespace {
// DrawNeedlePreview draws with fixed coordinates around 64, 64, so the surface and its label have
// to keep this size.
constexpr int DialSize = 128;
} // namespace

frmWid_Needle::frmWid_Needle(Designer& d, DialogMode mode, QWidget* parent)
    : frmWidgetDialog(d, Kind::Needle, mode, BuildFunctionCodeList, parent), dial_(DialSize, DialSize, 0) {
    QGridLayout* grid = kindGrid();
    ComboWidStyle = addList(grid, 0, 0, "ComboWidStyle", QStringLiteral("Style"),
                            {QStringLiteral("0 - Needle Only"), QStringLiteral("1 - Analog Guage")});
    ComboWidType = addList(grid, 0, 2, "ComboWidType", QStringLiteral("Type"),
                           {QStringLiteral("0 - Normal Line"), QStringLiteral("1 - Thick Line")});
    txtWidMin = AddCaptionedBox(this, grid, 1, 0, "txtWidMin", QStringLiteral("Minimum Angle"));
    txtWidMax = AddCaptionedBox(this, grid, 1, 2, "txtWidMax", QStringLiteral("Maximum Angle"));
    txtNeedleLength = AddCaptionedBox(this, grid, 2, 0, "txtNeedleLength", QStringLiteral("NeedleLength"));
    txtControlOffsetX = AddCaptionedBox(this, grid, 3, 0, "txtControlOffsetX", QStringLiteral("NeedlelPosX"));
    txtControlOffsetY = AddCaptionedBox(this, grid, 3, 2, "txtControlOffsetY", QStringLiteral("NeedlelPosY"));

    addColorButtons(grid, 4,
                    {{&cmdForeColor, "cmdForeColor", QStringLiteral("Needle Draw Color"), "ForeColor",
                      &WidgetRecord::ForeColor},
                     {&cmdBackColor, "cmdBackColor", QStringLiteral("Needle Clear Color"), "BackColor",
                      &WidgetRecord::BackColor}});

    Slider = new QScrollBar(Qt::Horizontal, this);
    Slider->setObjectName(QStringLiteral("Slider"));
    lblMin = QtWindowHelpers::valueLabel("lblMin", this);
    lblWidValue = QtWindowHelpers::valueLabel("lblWidValue", this);
    lblMax = QtWindowHelpers::valueLabel("lblMax", this);
    auto* values = new QHBoxLayout;
    values->addWidget(new QLabel(QStringLiteral("Min"), this));
    values->addWidget(lblMin);
    values->addWidget(new QLabel(QStringLiteral("Value"), this));
    values->addWidget(lblWidValue);
    values->addWidget(new QLabel(QStringLiteral("Max"), this));
    values->addWidget(lblMax);
    grid->addWidget(Slider, 5, 0, 1, 4);
    grid->addLayout(values, 6, 0, 1, 4);
    PicD = new QLabel(this);
    PicD->setObjectName(QStringLiteral("PicD"));
    PicD->setFixedSize(DialSize, DialSize);
    // Spans rows 0 to 6 in a fifth column, so the dial stands beside the boxes and the bar while
    // the bitmap panel runs below them all.
    grid->addWidget(PicD, 0, 4, 7, 1);

    grid->addWidget(createBitmapPanel(QStringLiteral("BackGround Bitmap"), GetBitmapWhenFull::Disabled,
                                      {QStringLiteral("0 - BackGround")}),
                    7, 0, 1, -1);

    bindList(ComboWidStyle, &WidgetRecord::Style);
    bindList(ComboWidType, &WidgetRecord::Type);
    // valueChanged is also emitted when code moves the bar, which is why showScrollValue blocks it
    // and Slider_Change can rely on it.
    connect(Slider, &QScrollBar::valueChanged, this, [this](int position) { Slider_Change(position); });

    // Comes after the widgets are built, since showKindValues and showScrollValue use them
    // directly.
    formLoad([this] { InitNewNeedleDialog(); }, [this] { LoadNeedleIntoDialog(); });
}

// Width and height are worked out by the validation, so their boxes are for display.
void frmWid_Needle::kindSetup() {
    txtWidWidth->setEnabled(false);
    txtWidHeight->setEnabled(false);
    // The list has the background as its sole entry, so there is nothing to choose.
    ComboWidBitmap->setEnabled(false);
    // A needle does not react to touch.
    chkTouchScreen->setEnabled(false);
    {
        const QSignalBlocker block(Slider);
        // The bar covers a full turn whatever the angles are, so its range need not follow them;
        // positions beyond the present scale are turned back in Slider_Change.
        Slider->setRange(0, 360);
    }
    drawPreview(0);
}

void frmWid_Needle::InitNewNeedleDialog() {
    if (!beginNew()) return;
    WidgetRecord& work = core().work();
    SetNeedleDefaults(work);
    // No size has been taken from a bitmap yet, so an Analog Guage counts as lacking its
    // background until runValidation has measured one.
    bitmapGaveSize_ = false;
    showNew();
}

void frmWid_Needle::LoadNeedleIntoDialog() {
    if (!beginLoad()) return;
    // A loaded needle starts the same way: its stored size is no proof that the background bitmap
    // is still in the project.
    bitmapGaveSize_ = false;
    showLoaded();
}

void frmWid_Needle::showKindValues() {
    const WidgetRecord& w = core().work();
    selectEntry(ComboWidStyle, &WidgetRecord::Style);
    selectEntry(ComboWidType, &WidgetRecord::Type);
    txtWidMin->setText(QString::number(w.RangeB));
    txtWidMax->setText(QString::number(w.Range));
    txtNeedleLength->setText(QString::number(w.ParamA));
    txtControlOffsetX->setText(QString::number(w.OffsetX));
    txtControlOffsetY->setText(QString::number(w.OffsetY));
    selectEntry(ComboWidBitmap, 0);
    showScrollValue();
}

// The bar, the value labels and the dial for the working value, without running the bar's handler.
void frmWid_Needle::showScrollValue() {
    const WidgetRecord& w = core().work();
    {
        const QSignalBlocker block(Slider);
        // Just the bar is held within its range; the label and the dial get the record's own
        // value. A stored 400 puts the bar at 360 but is shown as 400.
        Slider->setValue(static_cast<int>(std::clamp<std::int32_t>(w.Value, 0, 360)));
    }
    lblMin->setText(QStringLiteral("0"));
    lblWidValue->setText(QString::number(w.Value));
    lblMax->setText(QString::number(NeedleValueSpan(w.RangeB, w.Range)));
    drawPreview(static_cast<int>(w.Value));
}

void frmWid_Needle::drawPreview(int value) {
    // The dial is painted off screen and then copied into the label, so each change of value,
    // angle or colour needs a new call to become visible.
    DrawNeedlePreview(dial_, core().work(), value);
    PicD->setPixmap(QPixmap::fromImage(dial_.image()));
}

void frmWid_Needle::runValidation() {
    // Has to precede the rules, which take the background's size from BitmapSlot[0].
    refreshBitmapSlots();
    WidgetRecord& w = core().work();
    bitmapGaveSize_ =
        ValidateNeedleDialog(d_, w,
                             {txtWidMin->text(), txtWidMax->text(), txtNeedleLength->text(),
                              txtControlOffsetX->text(), txtControlOffsetY->text(), txtBeepDuration->text()});
    lblMin->setText(QStringLiteral("0"));
    // Computed from the angles just accepted: 30 and 60 give a largest value of 270. The value
    // itself is left to the callers, which treat one beyond the scale differently.
    lblMax->setText(QString::number(NeedleValueSpan(w.RangeB, w.Range)));
    txtWidWidth->setText(QString::number(w.Width));
    txtWidHeight->setText(QString::number(w.Height));
    txtControlOffsetX->setText(QString::number(w.OffsetX));
    txtControlOffsetY->setText(QString::number(w.OffsetY));
    txtWidMin->setText(QString::number(w.RangeB));
    txtWidMax->setText(QString::number(w.Range));
    // Written back because the rules may have replaced the typed text: for Needle Only, a length
    // of 200 shows as 128 here and in both size boxes.
    txtNeedleLength->setText(QString::number(w.ParamA));
}

void frmWid_Needle::Slider_Change(int position) {
    WidgetRecord& w = core().work();
    // Stored before the validation, which leaves the value alone, so the test below compares the
    // new position with the updated scale.
    w.Value = position;
    lblWidValue->setText(QString::number(position));
    runValidation();
    // With both angles 45 the scale ends at 270, so position 270 is drawn and 271 sends the bar
    // back to 0. The second run ends there, because 0 fits a scale whose angles are each at most
    // 180.
    if (w.Value <= NeedleValueSpan(w.RangeB, w.Range)) {
        drawPreview(static_cast<int>(w.Value));
    } else {
        // A value beyond the scale is not kept; setting the bar to 0 runs this handler again.
        w.Value = 0;
        Slider->setValue(0);
    }
}

bool frmWid_Needle::validate() {
    // The angles must be read before the value is held to their span, and the bar is refreshed
    // last to show the result. If the maximum angle goes from 45 to 90 beside a minimum of 45, a
    // value of 270 drops to 225.
    runValidation();
    // Angles changed since the bar last moved may have narrowed the scale below the value.
    ClampNeedleValue(core().work());
    showScrollValue();
    return true;
}

std::optional<QString> frmWid_Needle::missingBitmapMessage() {
    // Needle Only takes its size from the length and needs no bitmap. For a gauge the flag
    // reflects the last runValidation, so that has to run before this question is asked.
    if (core().work().Style == NeedleStyle::AnalogGauge && !bitmapGaveSize_) return NeedleBitmapMessage;
    return std::nullopt;
}

void frmWid_Needle::writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) {
    WriteNeedleFields(work, target, adding);
}

void OpenNeedleDialog(Designer& d, QWidget* parent, DialogMode mode) {
    OpenWidgetDialog<frmWid_Needle>(d, Kind::Needle, parent, mode);
}
