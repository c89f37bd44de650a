/*
 * Runs the modeless property dialog that adds a screen or window form or edits an existing one.
 * Lists, name box and colour buttons write straight into one working copy, s_; the size and
 * position boxes are read only when Add or Edit is pressed. The project itself is changed through
 * the ScreenDialog functions, whose outcome decides what the dialog shows next. The constructor
 * builds the controls, fills s_, shows it with showWorkingCopy and ends with refreshButtons, which
 * derives the button states from s_, waiting_ and formGone_. closeEvent hands s_ to
 * ScreenDialogClose once, and the dialog then deletes itself.
 */
#include "widgets/screen/frmWid_Screen.h"

#include "core/QtWindowRegistry.h"

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/KindRegistry.h"
#include "core/QtColorControls.h"
#include "platform/Ansi.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"
#include "resources/frmProjectBitmaps.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int BoxLength = 3; // the size and position boxes take three characters

QLineEdit* screenNumberBox(const char* name, QWidget* parent) {
    auto* e = QtWindowHelpers::namedLineEdit(name, parent);
    QtWindowHelpers::limitTyping(e, BoxLength);
    e->setFixedWidth(48);
    return e;
}

// Selects a list entry from code and runs the list's click handler, as a user's click does. A value
// the list has no entry for selects nothing and leaves the field alone.
void selectEntry(QComboBox* list, int position, void (frmWid_Screen::*handler)(), frmWid_Screen* owner) {
    // Without this check the handler would store the list's index, -1, over the field. ComboType
    // has three entries, so 2 is selected, while 3 or -1 clears the selection and the working copy
    // keeps its value.
    if (position < 0 || position >= list->count()) {
        list->setCurrentIndex(-1);
        return;
    }
    // setCurrentIndex does not emit activated, the signal the lists are connected to, so the
    // handler has to be called by hand and runs exactly once.
    list->setCurrentIndex(position);
    (owner->*handler)();
}

} // namespace

// The order matters: the controls must exist before anything is loaded, s_ must be loaded before
// its Type is tested, and the button states come after both.
frmWid_Screen::frmWid_Screen(Designer& d, DialogMode mode, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      d_(d), mode_(mode) {
    setObjectName(QStringLiteral("frmWid_Screen"));
    setWindowTitle(QStringLiteral("Object Peoperties [Screen/Window]"));
    // An accepted close destroys the dialog, so a pointer to it must not be kept beyond that. Qt
    // defers the deletion, and closed_ marks the dialog as gone in the meantime.
    setAttribute(Qt::WA_DeleteOnClose);
    // OpenedScreenDialog looks the dialog up by this same key, which is how a second opening finds
    // the first one.
    WindowRegistry::of(d_).add(WindowRegistry::kindKey(Kind::Form), this, WindowGroup::ProjectDialogs);
    buildControls();

    // Load.
    SSTab->setCurrentIndex(0);
    s_.ObjectCode = Kind::Form;
    // Shown here already because the branch of a failed InitNewScreenDialog below never reaches
    // showWorkingCopy.
    lblWidCode->setText(QString::number(s_.ObjectCode));

    if (mode_ == DialogMode::Add) {
        ComboType->setEnabled(false);
        if (!InitNewScreenDialog(d_, s_, d_.NewScreenLayer)) {
            txtWidName->clear();
            txtWidName->setEnabled(false);
        } else {
            // A form of type Screen has its position, size and back style locked; the window types
            // leave them open. The locked boxes still show their values, and boxTexts still reads
            // them for Add.
            if (s_.Type == Layer::Screen) {
                for (QWidget* w : {static_cast<QWidget*>(txtLeft), static_cast<QWidget*>(txtTop),
                                   static_cast<QWidget*>(txtWidth), static_cast<QWidget*>(txtHeight),
                                   static_cast<QWidget*>(ComboBackStyle)})
                    w->setEnabled(false);
            }
            showWorkingCopy();
        }
    } else {
        // The load has to come before the tests below, which depend on the type of the loaded
        // form.
        LoadScreenDialog(d_, s_, d_.CurrentWidget);
        // The type is locked in both modes, so a form keeps the type it was loaded or created
        // with.
        ComboType->setEnabled(false);
        if (s_.Type == Layer::Screen) {
            for (QWidget* w : {static_cast<QWidget*>(txtLeft), static_cast<QWidget*>(txtTop),
                               static_cast<QWidget*>(txtWidth), static_cast<QWidget*>(txtHeight),
                               static_cast<QWidget*>(ComboBackStyle)})
                w->setEnabled(false);
        } else if (s_.Type == Layer::Window1 || s_.Type == Layer::Window2) {
            ComboUIMode->setEnabled(true);
        }
        showWorkingCopy();
    }
    refreshButtons();
    // The size is frozen from the hint, so this follows every step that can change what the layout
    // needs.
    setFixedSize(sizeHint());
}

frmWid_Screen::~frmWid_Screen() = default;

// Creates the controls, lays them out and connects them last, so no handler can run while a
// control pointer it uses is still null.
void frmWid_Screen::buildControls() {
    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    auto* general = new QWidget(SSTab);
    SSTab->addTab(general, QStringLiteral("General"));

    // Properties.
    auto* properties = new QGroupBox(general);
    properties->setObjectName(QStringLiteral("FrameProperties"));
    txtWidName = new QLineEdit(properties);
    txtWidName->setObjectName(QStringLiteral("txtWidName"));
    // The working copy holds the name in ANSI form (showWorkingCopy converts it with
    // Ansi::toUnicode), so other characters are kept out while typing.
    QtWindowHelpers::acceptAnsiOnly(txtWidName);
    lblWidID = QtWindowHelpers::valueLabel("lblWidID", properties);
    lblWidCode = QtWindowHelpers::valueLabel("lblWidCode", properties);
    // In this list and the ones below, an entry's position is the value stored in s_, and the
    // number in its caption repeats it: picking "1 - Bitmap" stores Style 1. Reordering or
    // inserting entries would change the meaning of existing forms.
    ComboType = QtWindowHelpers::namedCombo(
        "ComboType",
        {QStringLiteral("0 - Screen"), QStringLiteral("1 - Window"), QStringLiteral("2 - Child Window")},
        properties);
    ComboWidStyle = QtWindowHelpers::namedCombo(
        "ComboWidStyle", {QStringLiteral("0 - Solid Color"), QStringLiteral("1 - Bitmap")}, properties);
    ComboBorderStyle = QtWindowHelpers::namedCombo(
        "ComboBorderStyle",
        {QStringLiteral("0 - None"), QStringLiteral("1 - Flat Thin"), QStringLiteral("2 - Flat Thick")},
        properties);
    ComboBackStyle = QtWindowHelpers::namedCombo(
        "ComboBackStyle", {QStringLiteral("0 - Opaque"), QStringLiteral("1 - Transparent")}, properties);
    ComboUIMode = QtWindowHelpers::namedCombo(
        "ComboUIMode", {QStringLiteral("0 - No"), QStringLiteral("1 - Yes")}, properties);
    txtTop = screenNumberBox("txtTop", properties);
    txtLeft = screenNumberBox("txtLeft", properties);
    txtWidth = screenNumberBox("txtWidth", properties);
    txtHeight = screenNumberBox("txtHeight", properties);
    cmdBackColor = QtWindowHelpers::namedButton("cmdBackColor", QString(), properties);
    lblBackColorR = QtWindowHelpers::valueLabel("lblBackColorR", properties);
    lblBackColorG = QtWindowHelpers::valueLabel("lblBackColorG", properties);
    lblBackColorB = QtWindowHelpers::valueLabel("lblBackColorB", properties);
    CmdBorderColor = QtWindowHelpers::namedButton("CmdBorderColor", QString(), properties);
    lblBorderColorR = QtWindowHelpers::valueLabel("lblBorderColorR", properties);
    lblBorderColorG = QtWindowHelpers::valueLabel("lblBorderColorG", properties);
    lblBorderColorB = QtWindowHelpers::valueLabel("lblBorderColorB", properties);
    CmdTransColor = QtWindowHelpers::namedButton("CmdTransColor", QString(), properties);
    lblTransColorR = QtWindowHelpers::valueLabel("lblTransColorR", properties);
    lblTransColorG = QtWindowHelpers::valueLabel("lblTransColorG", properties);
    lblTransColorB = QtWindowHelpers::valueLabel("lblTransColorB", properties);
    for (QPushButton* b : {cmdBackColor, CmdBorderColor, CmdTransColor}) b->setFixedSize(40, 20);

    auto* grid = new QGridLayout(properties);
    int row = 0;
    // The control spans columns 1 to 4, the same four that a colour row divides between its button
    // and its three component labels. row is captured by reference and moves on with each call.
    const auto addRow = [&](const char* caption, QWidget* control) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), properties), row, 0);
        grid->addWidget(control, row, 1, 1, 4);
        ++row;
    };
    addRow("Name", txtWidName);
    addRow("ID", lblWidID);
    addRow("Code", lblWidCode);
    addRow("Type", ComboType);
    addRow("BackGround", ComboWidStyle);
    addRow("Border Style", ComboBorderStyle);
    addRow("Back Style", ComboBackStyle);
    addRow("ui Enabled", ComboUIMode);
    auto* position = new QHBoxLayout;
    for (auto [caption, box] : {std::pair{"Top", txtTop}, std::pair{"Left", txtLeft},
                                std::pair{"Width", txtWidth}, std::pair{"Height", txtHeight}}) {
        position->addWidget(new QLabel(QString::fromLatin1(caption), properties));
        position->addWidget(box);
    }
    // All four boxes share one grid row across the five columns; row++ leaves the next free row to
    // the colour rows.
    grid->addLayout(position, row++, 0, 1, 5);
    const auto addColourRow = [&](const char* caption, QPushButton* face, QLabel* r, QLabel* g, QLabel* b) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), properties), row, 0);
        grid->addWidget(face, row, 1);
        grid->addWidget(r, row, 2);
        grid->addWidget(g, row, 3);
        grid->addWidget(b, row, 4);
        ++row;
    };
    addColourRow("Back Color", cmdBackColor, lblBackColorR, lblBackColorG, lblBackColorB);
    addColourRow("Border Color", CmdBorderColor, lblBorderColorR, lblBorderColorG, lblBorderColorB);
    addColourRow("Transparent Color", CmdTransColor, lblTransColorR, lblTransColorG, lblTransColorB);

    // Background bitmap.
    auto* bitmapFrame = new QGroupBox(QStringLiteral("BackGround Bitmap"), general);
    bitmapFrame->setObjectName(QStringLiteral("FrameBitmap"));
    // The list has a single entry, so selecting it gives ListIndex 0.
    ComboWidBitmap =
        QtWindowHelpers::namedCombo("ComboWidBitmap", {QStringLiteral("0 - BackGround")}, bitmapFrame);
    cmdLoad = QtWindowHelpers::namedButton("cmdLoad", QStringLiteral("Get Bitmap"), bitmapFrame);
    auto* bitmapLayout = new QVBoxLayout(bitmapFrame);
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(ComboWidBitmap, 1);
    pickRow->addWidget(cmdLoad);
    bitmapLayout->addLayout(pickRow);
    bitmapLayout->addLayout(createBitmapFacts(bitmapFrame));
    bitmapLayout->addStretch();

    auto* tabLayout = new QHBoxLayout(general);
    tabLayout->addWidget(properties);
    tabLayout->addWidget(bitmapFrame);

    cmdCancel = QtWindowHelpers::namedButton("cmdCancel", QStringLiteral("Cancel"), this);
    cmdEdit = QtWindowHelpers::namedButton("cmdEdit", QStringLiteral("Edit"), this);
    cmdAdd = QtWindowHelpers::namedButton("cmdAdd", QStringLiteral("Add"), this);
    cmdClose = QtWindowHelpers::namedButton("cmdClose", QStringLiteral("Close"), this);
    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({cmdCancel, cmdEdit, cmdAdd, cmdClose});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab);
    layout->addLayout(buttons);

    connect(txtWidName, &QLineEdit::textChanged, this, &frmWid_Screen::txtWidName_Change);
    connect(ComboType, &QComboBox::activated, this, &frmWid_Screen::ComboType_Click);
    connect(ComboWidStyle, &QComboBox::activated, this, &frmWid_Screen::ComboWidStyle_Click);
    connect(ComboBorderStyle, &QComboBox::activated, this, &frmWid_Screen::ComboBorderStyle_Click);
    connect(ComboBackStyle, &QComboBox::activated, this, &frmWid_Screen::ComboBackStyle_Click);
    connect(ComboUIMode, &QComboBox::activated, this, &frmWid_Screen::ComboUIMode_Click);
    connect(ComboWidBitmap, &QComboBox::activated, this, &frmWid_Screen::ComboWidBitmap_Click);
    // pickColour gets a reference into s_, which stays valid because the connection ends when the
    // dialog, its context object, is destroyed.
    connect(cmdBackColor, &QPushButton::clicked, this, [this] { pickColour(s_.BackColor); });
    connect(CmdBorderColor, &QPushButton::clicked, this, [this] { pickColour(s_.BorderColor); });
    connect(CmdTransColor, &QPushButton::clicked, this, [this] { pickColour(s_.TransparentColor); });
    connect(cmdLoad, &QPushButton::clicked, this, &frmWid_Screen::cmdLoad_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmWid_Screen::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmWid_Screen::cmdEdit_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWid_Screen::cmdCancel_Click);
    // Goes through QWidget::close, so closeEvent decides here just as it does for the title bar's
    // close button.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// Copies s_ into the controls. The lists are set through their handlers, which write the same
// value back, and the bitmap list's handler also shows the bitmap's facts. The buttons are not
// touched; the caller follows with refreshButtons.
void frmWid_Screen::showWorkingCopy() {
    lblWidID->setText(QString::number(s_.ID));
    lblWidCode->setText(QString::number(s_.ObjectCode));
    selectEntry(ComboType, s_.Type, &frmWid_Screen::ComboType_Click, this);
    selectEntry(ComboWidStyle, s_.Style, &frmWid_Screen::ComboWidStyle_Click, this);
    selectEntry(ComboBorderStyle, s_.BorderStyle, &frmWid_Screen::ComboBorderStyle_Click, this);
    selectEntry(ComboBackStyle, s_.BackStyle, &frmWid_Screen::ComboBackStyle_Click, this);
    selectEntry(ComboUIMode, s_.uiMode, &frmWid_Screen::ComboUIMode_Click, this);
    // With a ListIndex other than 0 the selection is cleared and the handler does not run, so the
    // bitmap facts are not refreshed.
    selectEntry(ComboWidBitmap, s_.ListIndex, &frmWid_Screen::ComboWidBitmap_Click, this);
    txtWidName->setText(Ansi::toUnicode(s_.Name));
    txtLeft->setText(QString::number(s_.Left));
    txtTop->setText(QString::number(s_.Top));
    txtWidth->setText(QString::number(s_.Width));
    txtHeight->setText(QString::number(s_.Height));
    showColours();
}

// Shows all three colours again even if one changed, because pickColour knows only the field it
// was given and not the controls that belong to it.
void frmWid_Screen::showColours() {
    using QtColorControls::showColor;
    showColor(s_.BackColor, cmdBackColor, lblBackColorR, lblBackColorG, lblBackColorB);
    showColor(s_.BorderColor, CmdBorderColor, lblBorderColorR, lblBorderColorG, lblBorderColorB);
    showColor(s_.TransparentColor, CmdTransColor, lblTransColorR, lblTransColorG, lblTransColorB);
}

// Must be called after each step that changes s_ or one of the flags, since nothing else updates
// these buttons. While waiting_ is set, all five are disabled.
void frmWid_Screen::refreshButtons() {
    cmdAdd->setEnabled(!waiting_ && s_.AddMode && !s_.Full && s_.FormAdded == 0);
    // Add requires FormAdded 0 and Cancel requires VbTrue, so the two are never enabled together:
    // once FormAdded becomes VbTrue, Add goes grey and Cancel becomes available.
    cmdCancel->setEnabled(!waiting_ && s_.AddMode && s_.FormAdded == VbTrue);
    // formGone_ is never reset, so Edit stays off for the rest of the dialog's life once its form
    // has disappeared.
    cmdEdit->setEnabled(!waiting_ && s_.EditMode && !formGone_);
    cmdClose->setEnabled(!waiting_);
    cmdLoad->setEnabled(!waiting_);
}

ScreenBoxTexts frmWid_Screen::boxTexts() const {
    // The values are matched by position: width, height, top, left, which is not the order on the
    // dialog. All four are texts, so a swap would compile unnoticed.
    return {txtWidth->text(), txtHeight->text(), txtTop->text(), txtLeft->text()};
}

void frmWid_Screen::setBoxTexts(const ScreenBoxTexts& boxes) {
    txtWidth->setText(boxes.Width);
    txtHeight->setText(boxes.Height);
    txtTop->setText(boxes.Top);
    txtLeft->setText(boxes.Left);
}

// The colour is kept as a float, which holds a 24-bit value exactly: 0xFFFFFF is stored as
// 16777215 and comes back unchanged. Both directions mask to 24 bits, and a dismissed picker
// leaves the field as it was.
void frmWid_Screen::pickColour(float& field) {
    const auto chosen = d_.ui->pickColor(static_cast<std::uint32_t>(RoundColor(field)) & 0xFFFFFFu);
    if (!chosen) return;
    field = static_cast<float>(*chosen & 0xFFFFFFu);
    showColours();
}

void frmWid_Screen::txtWidName_Change() {
    // Runs for each change of the text, including the setText in showWorkingCopy, so s_ follows
    // the box without waiting for Add or Edit.
    SetScreenDialogName(s_, txtWidName->text());
}

void frmWid_Screen::ComboType_Click() {
    // The list is disabled in both modes, so this runs through selectEntry and not by a user's
    // pick.
    s_.Type = static_cast<std::int16_t>(ComboType->currentIndex());
}

void frmWid_Screen::ComboWidStyle_Click() {
    // Changes only the style code; the bitmap itself is chosen separately with Get Bitmap.
    s_.Style = static_cast<std::int16_t>(ComboWidStyle->currentIndex());
}

void frmWid_Screen::ComboBorderStyle_Click() {
    s_.BorderStyle = static_cast<std::int16_t>(ComboBorderStyle->currentIndex());
}

void frmWid_Screen::ComboBackStyle_Click() {
    s_.BackStyle = static_cast<std::int16_t>(ComboBackStyle->currentIndex());
}

void frmWid_Screen::ComboUIMode_Click() {
    s_.uiMode = static_cast<std::int16_t>(ComboUIMode->currentIndex());
}

void frmWid_Screen::ComboWidBitmap_Click() {
    // No selection (-1) counts as entry 0, so the slot lookup that follows never gets a negative
    // index.
    s_.ListIndex = static_cast<std::int16_t>(std::max(0, ComboWidBitmap->currentIndex()));
    const int slot = ScreenDialogBitmapSlot(d_, s_);
    showBitmapFactsOf(d_, slot);
}

// Get Bitmap: waits inside PickBitmap while events keep running, then stores the picked slot in s_
// and shows its facts. A second call during the wait returns at once.
void frmWid_Screen::cmdLoad_Click() {
    if (waiting_) return;
    // The wait runs window events: this dialog may be destroyed before it ends.
    QPointer<frmWid_Screen> self(this);
    // Set before the wait, because closeEvent and refreshButtons rely on it while PickBitmap is
    // running.
    waiting_ = true;
    refreshButtons();
    const int slot = PickBitmap(d_, this);
    // If the dialog is gone, its members are gone too, so not even waiting_ may be reset.
    if (!self) return;
    waiting_ = false;
    refreshButtons();
    // -1 means that no bitmap was picked; the working copy and the facts shown stay as they were.
    if (slot == -1) return;
    ScreenDialogTakeBitmap(d_, s_, slot);
    showBitmapFactsOf(d_, slot);
}

void frmWid_Screen::cmdAdd_Click() {
    ScreenBoxTexts boxes = boxTexts();
    const ScreenDialogOutcome outcome = ScreenDialogAdd(d_, s_, boxes);
    // On Done and Invalid the boxes show the texts as ScreenDialogAdd left them; on another
    // outcome what the user typed stays. The ID and the buttons are refreshed in each case, as
    // both depend on s_.
    if (outcome == ScreenDialogOutcome::Done || outcome == ScreenDialogOutcome::Invalid) setBoxTexts(boxes);
    lblWidID->setText(QString::number(s_.ID));
    refreshButtons();
}

void frmWid_Screen::cmdEdit_Click() {
    ScreenBoxTexts boxes = boxTexts();
    const ScreenDialogOutcome outcome = ScreenDialogEdit(d_, s_, boxes);
    if (outcome == ScreenDialogOutcome::Done || outcome == ScreenDialogOutcome::Invalid) setBoxTexts(boxes);
    // Recorded before refreshButtons, which then disables Edit.
    if (outcome == ScreenDialogOutcome::FormGone) formGone_ = true;
    refreshButtons();
}

// Cancel leaves the dialog open; refreshButtons then shows what the call made of s_.
void frmWid_Screen::cmdCancel_Click() {
    ScreenDialogCancel(d_, s_);
    refreshButtons();
}

void frmWid_Screen::closeEvent(QCloseEvent* event) {
    // cmdLoad_Click is still on the stack here, and accepting the close would delete the dialog
    // under it.
    if (waiting_) {
        event->ignore();
        return;
    }
    if (!closed_) {
        // Set before ScreenDialogClose, so a further close event during that call does not run it
        // again, and OpenedScreenDialog already reports no dialog.
        closed_ = true;
        ScreenDialogClose(d_, s_);
    }
    event->accept();
}

frmWid_Screen* OpenedScreenDialog(const Designer& d) {
    auto* dialog = WindowRegistry::of(d).find<frmWid_Screen>(WindowRegistry::kindKey(Kind::Form));
    // A closed dialog may still be registered until its deferred deletion runs, so being found is
    // not enough.
    return dialog && dialog->isOpen() ? dialog : nullptr;
}

// When a dialog is already open, mode and parent are ignored, so a caller asking for Edit may get
// back a dialog in Add mode. The pointer is valid only until the dialog closes.
frmWid_Screen* OpenScreenDialog(Designer& d, QWidget* parent, DialogMode mode) {
    if (frmWid_Screen* open = OpenedScreenDialog(d)) {
        WindowRegistry::bringToFront(open);
        return open;
    }
    auto* dialog = new frmWid_Screen(d, mode, parent);
    QtWindowHelpers::centreOnScreen(dialog);
    WindowRegistry::bringToFront(dialog);
    return dialog;
}

// Drops the returned pointer to give the opener a void signature.
void OpenScreenDialogIn(Designer& d, QWidget* parent, DialogMode mode) {
    OpenScreenDialog(d, parent, mode);
}
