/*
 * Fills the Image dialog from a working record and lets its frames be picked and browsed. Picking
 * replaces the frame list and moves the browser to the last frame, while browsing changes just
 * shownFrame_ and the labels. Validation reads the typed texts into the record, writes the
 * corrected values back to the boxes and leaves in sized_ whether the first frame gave the size.
 * The missing-bitmap answer rests on that flag, so it is meaningful after validate has run.
 */
#include "widgets/image/frmWid_Image.h"

#include "core/Designer.h"
#include "platform/QtWindowHelpers.h"
#include "widgets/common/WidgetFunctionLists.h"
#include "widgets/image/Wid_Image.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmWid_Image::frmWid_Image(Designer& d, DialogMode mode, QWidget* parent)
    : frmWidgetDialog(d, Kind::Image, mode, BuildDefaultFunctionList, parent) {
    QGridLayout* grid = kindGrid();
    ComboWidStyle = addList(grid, 0, 0, "ComboWidStyle", QStringLiteral("Style"),
                            {QStringLiteral("0 - ImageSequence"), QStringLiteral("1 - Animation")});
    ComboWidType = addList(grid, 0, 2, "ComboWidType", QStringLiteral("Move"),
                           {QStringLiteral("0 - Forward"), QStringLiteral("1 - Backward")});
    QStringList speeds;
    // The entry index is what the list offers as speed, and its time is (i + 1) * 100: entry 0
    // reads "0 - 100msec", entry 9 reads "9 - 1000msec".
    for (int i = 0; i < 10; ++i) speeds << QStringLiteral("%1 - %2msec").arg(i).arg((i + 1) * 100);
    ComboWidSpeed = addList(grid, 1, 0, "ComboWidSpeed", QStringLiteral("Speed"), speeds);
    txtImageCount = QtWindowHelpers::namedLineEdit("txtImageCount", this);
    grid->addWidget(new QLabel(QStringLiteral("FrameCount"), this), 1, 2);
    grid->addWidget(txtImageCount, 1, 3);
    txtSimValue = QtWindowHelpers::namedLineEdit("txtSimValue", this);
    QtWindowHelpers::limitTyping(txtSimValue, 3);
    grid->addWidget(new QLabel(QStringLiteral("SimValue (Frame #)"), this), 2, 0);
    grid->addWidget(txtSimValue, 2, 1);

    QGroupBox* frame = createBitmapPanel(QStringLiteral("Frame Bitmap"), GetBitmapWhenFull::Disabled);
    CmdMinus = QtWindowHelpers::namedButton("CmdMinus", QStringLiteral("<"), frame);
    lblFrameNumber = QtWindowHelpers::valueLabel("lblFrameNumber", frame, 32);
    CmdPluse = QtWindowHelpers::namedButton("CmdPluse", QStringLiteral(">"), frame);
    // The browser row can be placed only if the panel is laid out as a grid; with another layout
    // the three widgets still exist but get no cell.
    if (auto* frameGrid = qobject_cast<QGridLayout*>(frame->layout())) {
        frameGrid->addWidget(CmdMinus, 6, 0);
        frameGrid->addWidget(lblFrameNumber, 6, 1);
        frameGrid->addWidget(CmdPluse, 6, 2);
    }
    grid->addWidget(frame, 3, 0, 1, -1);

    bindList(ComboWidStyle, &WidgetRecord::Style);
    bindList(ComboWidType, &WidgetRecord::Type);
    bindList(ComboWidSpeed, &WidgetRecord::ParamA);
    connect(CmdMinus, &QPushButton::clicked, this, [this] { browse(-1); });
    connect(CmdPluse, &QPushButton::clicked, this, [this] { browse(1); });

    // Stands after the creation of the widgets, because showKindValues and showFrameNumber write
    // to them without a null check.
    formLoad([this] { InitNewImageDialog(); }, [this] { LoadImageIntoDialog(); });
}

// Size and frame count follow from the picked bitmaps, so their boxes show results and take no
// typing.
void frmWid_Image::kindSetup() {
    txtWidWidth->setEnabled(false);
    txtWidHeight->setEnabled(false);
    txtImageCount->setEnabled(false);
    // The play direction is not offered: it stays "0 - Forward".
    selectEntry(ComboWidType, 0);
    ComboWidType->setEnabled(false);
}

void frmWid_Image::InitNewImageDialog() {
    if (!beginNew()) return;
    WidgetRecord& work = core().work();
    SetImageDefaults(work);
    // Reset before showNew, so that a number from an earlier record is not taken for a frame of
    // this one, which has none yet.
    shownFrame_ = 0;
    sized_ = false;
    showNew();
}

void frmWid_Image::LoadImageIntoDialog() {
    if (!beginLoad()) return;
    shownFrame_ = 0;
    showLoaded();
}

// Uses the held count rather than the raw Count, so a record claiming 60 frames yields 48 entries
// and stays within the frame arrays.
int frmWid_Image::bitmapEntries() const {
    return ImageFrameCount(core().work());
}

void frmWid_Image::showKindValues() {
    const WidgetRecord& w = core().work();
    selectEntry(ComboWidStyle, &WidgetRecord::Style);
    selectEntry(ComboWidType, &WidgetRecord::Type);
    selectEntry(ComboWidSpeed, &WidgetRecord::ParamA);
    txtImageCount->setText(QString::number(w.Count));
    txtSimValue->setText(QString::number(w.Value));
    showFrameNumber();
    // The first frame, when its bitmap is still in the project.
    showBitmapFacts(w.Count > 0 && w.BitmapSlot[0] >= 0 ? w.BitmapName[0] : std::string());
}

void frmWid_Image::showFrameNumber() {
    lblFrameNumber->setText(QString::number(shownFrame_));
}

void frmWid_Image::cmdLoad_Click() {
    const std::vector<int> picked = pickBitmaps();
    // An empty pick leaves the record, the shown frame and the labels as they were.
    if (picked.empty()) return;
    WidgetRecord& w = core().work();
    // Moves shownFrame_ through the reference, so the number label has to be refreshed afterwards.
    // With 50 bitmaps picked, count is 48 and the browser stands on frame 47.
    const int count = TakePickedImageFrames(d_, w, picked, shownFrame_);
    txtImageCount->setText(QString::number(count));
    showFrameNumber();
    // The facts of the last frame that got a bitmap.
    for (int i = count - 1; i >= 0; --i) {
        // Frames without a project slot are skipped from the end: with slots 5, 2, -1 the facts
        // shown are those of frame 1, although the browser number is 2.
        if (w.BitmapSlot[static_cast<std::size_t>(i)] >= 0) {
            showBitmapFacts(w.BitmapName[i]);
            break;
        }
    }
}

void frmWid_Image::browse(int step) {
    const WidgetRecord& w = core().work();
    // Without frames there is no slot to look at, so the number and the facts stay.
    if (w.Count <= 0) return;
    shownFrame_ = BrowseImageFrame(ImageFrameCount(w), shownFrame_, step);
    showFrameNumber();
    // A frame whose bitmap has no slot still changes the number, but the facts of the frame shown
    // before remain.
    if (w.BitmapSlot[static_cast<std::size_t>(shownFrame_)] >= 0) showBitmapFacts(w.BitmapName[shownFrame_]);
}

bool frmWid_Image::validate() {
    WidgetRecord& w = core().work();
    sized_ = ValidateImageDialog(d_, w, txtSimValue->text(), txtBeepDuration->text());
    // The record may now differ from what was typed, so the boxes are set from it: with 5 frames,
    // a typed 99 comes back as 4.
    txtImageCount->setText(QString::number(w.Count));
    txtWidWidth->setText(QString::number(w.Width));
    txtWidHeight->setText(QString::number(w.Height));
    txtSimValue->setText(QString::number(w.Value));
    // A missing first bitmap does not fail here; it is reported through missingBitmapMessage.
    return true;
}

std::optional<QString> frmWid_Image::missingBitmapMessage() {
    if (sized_) return std::nullopt;
    return MissingImageBitmapsMessage;
}

void frmWid_Image::writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) {
    WriteImageFields(work, target, adding);
}

void OpenImageDialog(Designer& d, QWidget* parent, DialogMode mode) {
    OpenWidgetDialog<frmWid_Image>(d, Kind::Image, parent, mode);
}
