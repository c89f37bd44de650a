/*
 * Two small windows that edit the project's colour sets in place. Each shows the stored colours,
 * opens the colour picker through pickColour and writes the result straight into the Designer, so
 * there is nothing left to apply on closing. projectPropertiesChanged is emitted after the write,
 * and only if a value really differs. The first window gives each colour its own button; the
 * second has a list whose row selects the member, with WorkingColor holding the colour on display.
 */
#include "editor/frmColorSets.h"

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/MainCode.h"
#include "core/QtColorControls.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// CustomizeWindowHint turns off the default title bar hints, so just the title and the close
// button listed here are asked for. Qt::Window is repeated because setWindowFlags replaces the
// flags given to the base constructor.
constexpr Qt::WindowFlags fixedWindow = Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

// The colour picked starting from the given one, or nothing on Cancel.
std::optional<float> pickColour(Designer& d, float start) {
    // Colours are stored as float but the picker works on integers, hence the rounding on the way
    // in and the cast on the way out. The optional keeps Cancel apart from black, which is the
    // valid value 0.
    const auto chosen = d.ui->pickColor(static_cast<std::uint32_t>(RoundColor(start)));
    if (!chosen) return std::nullopt;
    return static_cast<float>(*chosen);
}

// List entries and the member each edits (the list order is not the member order).
const std::array<std::pair<const char*, float ObjectColorSet::*>, 12> objectColorEntries = {{
    {"3D Dark", &ObjectColorSet::Dark3D},
    {"3D Darkest", &ObjectColorSet::Darkest3D},
    {"3D Light", &ObjectColorSet::Light3D},
    {"3D Lightest", &ObjectColorSet::Lightest3D},
    {"Active Button Face", &ObjectColorSet::ActiveButtonFace},
    {"Disable Button Face", &ObjectColorSet::DisableButtonFace},
    {"Disable Text", &ObjectColorSet::DisableText},
    {"Highlight", &ObjectColorSet::Highlight},
    {"Highlight Text", &ObjectColorSet::HighlightText},
    {"Active Window Frame", &ObjectColorSet::ActiveWindowFrame},
    {"Disable Window Frame", &ObjectColorSet::DisableWindowFrame},
    {"Window Background", &ObjectColorSet::WindowBackground},
}};

} // namespace

// ---- Layout Colors ----------------------------------------------------------------------------------

frmEditDisplayWindow::frmEditDisplayWindow(Designer& d, QWidget* parent)
    : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmEditDisplayWindow"));
    setWindowTitle(QStringLiteral("Layout Colors"));
    setWindowFlags(fixedWindow);
    // Closing deletes the window, so it must be created with new, and a plain pointer to it
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frame = new QGroupBox(QStringLiteral("Screen Layout Colors"), this);
    auto* g = new QGridLayout(frame);
    cmdBackground = QtWindowHelpers::colourButton("cmdBackground", frame);
    cmdHighlight = QtWindowHelpers::colourButton("cmdHighlight", frame);
    cmdTouchZone = QtWindowHelpers::colourButton("cmdTouchZone", frame);
    cmdPlace = QtWindowHelpers::colourButton("cmdPlace", frame);
    CmdGrid = QtWindowHelpers::colourButton("CmdGrid", frame);
    // Each row ties a caption and a button to a member of the colour set, so the loop can build
    // and connect them alike. A further colour needs a row here and a line in showColors.
    const std::array<std::tuple<QString, QPushButton*, float CanvasColorSet::*>, 5> rows = {{
        {QStringLiteral("BackColor"), cmdBackground, &CanvasColorSet::BackColor},
        {QStringLiteral("Highlight"), cmdHighlight, &CanvasColorSet::Highlight},
        {QStringLiteral("Touch Zone"), cmdTouchZone, &CanvasColorSet::TouchZone},
        {QStringLiteral("Place"), cmdPlace, &CanvasColorSet::Place},
        {QStringLiteral("Grid"), CmdGrid, &CanvasColorSet::Grid},
    }};
    int row = 0;
    for (const auto& entry : rows) {
        QPushButton* button = std::get<1>(entry);
        float CanvasColorSet::*member = std::get<2>(entry);
        g->addWidget(button, row, 0);
        g->addWidget(new QLabel(std::get<0>(entry), frame), row, 1);
        // The pointer to member is captured by value and applied to d_ at the time of the click.
        // Capturing the loop's entry by reference would dangle once the constructor returns.
        connect(button, &QPushButton::clicked, this, [this, member] { pick(d_.CanvasColors.*member); });
        ++row;
    }
    cmdDefault = QtWindowHelpers::namedButton("cmdDefault", QStringLiteral("Default"), this);
    cmdExit = QtWindowHelpers::namedButton("cmdExit", QStringLiteral("OK"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDefault);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // The layout keeps the window at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdDefault, &QPushButton::clicked, this, [this] {
        // The copy is needed because the reset overwrites the set in place. Pressing Default on
        // colours that already are the defaults then announces no change.
        const CanvasColorSet before = d_.CanvasColors;
        ResetCanvasColors(d_);
        if (!(before == d_.CanvasColors)) emit d_.events.projectPropertiesChanged();
        showColors();
    });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    showColors();
    QtWindowHelpers::centreOnScreen(this);
}

// Repaints all five buttons from the stored set. It runs after each edit, and needs the buttons to
// exist already.
void frmEditDisplayWindow::showColors() {
    const auto& c = d_.CanvasColors;
    QtWindowHelpers::setSwatch(cmdBackground, c.BackColor);
    QtWindowHelpers::setSwatch(cmdHighlight, c.Highlight);
    QtWindowHelpers::setSwatch(cmdTouchZone, c.TouchZone);
    QtWindowHelpers::setSwatch(cmdPlace, c.Place);
    QtWindowHelpers::setSwatch(CmdGrid, c.Grid);
}

// The reference leads into the Designer's own colour set, so assigning to it is the edit itself.
// Cancel returns before anything is written.
void frmEditDisplayWindow::pick(float& colour) {
    const auto chosen = pickColour(d_, colour);
    if (!chosen) return;
    // Compared before the assignment, since afterwards the two would be equal. Picking 255 over a
    // stored 255 gives false and no event.
    const bool changed = colour != *chosen;
    colour = *chosen;
    if (changed) emit d_.events.projectPropertiesChanged();
    showColors();
}

// ---- Standard Object Colors -------------------------------------------------------------------------

frmObjectColors::frmObjectColors(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmObjectColors"));
    setWindowTitle(QStringLiteral("Standard Object Colors"));
    setWindowFlags(fixedWindow);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* listFrame = new QGroupBox(QStringLiteral("Object Colors"), this);
    List = new QListWidget(listFrame);
    List->setObjectName(QStringLiteral("List"));
    // The list row doubles as the index into objectColorEntries, so the items must stay in this
    // order. Sorting the list would make selectedMember return the wrong colour.
    for (const auto& entry : objectColorEntries) List->addItem(QString::fromLatin1(entry.first));
    (new QVBoxLayout(listFrame))->addWidget(List);

    auto* editFrame = new QGroupBox(QStringLiteral("Edit Selected Color"), this);
    cmdColor = QtWindowHelpers::colourButton("cmdColor", editFrame);
    lblRed = QtWindowHelpers::valueLabel("lblRed", editFrame, 32);
    lblRed->setStyleSheet(QStringLiteral("color: red;"));
    lblGreen = QtWindowHelpers::valueLabel("lblGreen", editFrame, 32);
    lblGreen->setStyleSheet(QStringLiteral("color: green;"));
    lblBlue = QtWindowHelpers::valueLabel("lblBlue", editFrame, 32);
    lblBlue->setStyleSheet(QStringLiteral("color: blue;"));
    lblColor = new QLabel(editFrame);
    lblColor->setObjectName(QStringLiteral("lblColor"));
    lblColor->setMinimumSize(120, 60);
    lblColor->setAutoFillBackground(true);
    cmdDefault = QtWindowHelpers::namedButton("cmdDefault", QStringLiteral("Default"), editFrame);
    auto* e = new QGridLayout(editFrame);
    auto* parts = new QHBoxLayout;
    parts->addWidget(cmdColor);
    parts->addWidget(lblRed);
    parts->addWidget(lblGreen);
    parts->addWidget(lblBlue);
    e->addLayout(parts, 0, 0);
    e->addWidget(lblColor, 1, 0);
    e->addWidget(cmdDefault, 2, 0);

    cmdOK = QtWindowHelpers::namedButton("cmdOK", QStringLiteral("OK"), this);
    auto* frames = new QHBoxLayout;
    frames->addWidget(listFrame);
    frames->addWidget(editFrame);
    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({cmdOK});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected before the first row is selected at the end of the constructor; otherwise that
    // selection would pass unnoticed and the colour fields would stay empty.
    QtWindowHelpers::onChoice(List, [this] { List_Click(); });
    connect(cmdColor, &QPushButton::clicked, this, &frmObjectColors::cmdColor_Click);
    connect(cmdDefault, &QPushButton::clicked, this, &frmObjectColors::cmdDefault_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    // Load.
    lblRed->clear();
    lblGreen->clear();
    lblBlue->clear();
    if (List->count() > 0) List->setCurrentRow(0);
}

// Turns the list row into a pointer to the stored colour: row 7, "Highlight", gives the Highlight
// member. With no selection the row is -1 and the result is null, which callers must check.
float* frmObjectColors::selectedMember() {
    const int row = List->currentRow();
    if (row < 0 || row >= static_cast<int>(objectColorEntries.size())) return nullptr;
    return &(d_.ObjectColors.*objectColorEntries[static_cast<std::size_t>(row)].second);
}

// Copies the stored colour into WorkingColor. Selecting an entry changes no project data.
void frmObjectColors::List_Click() {
    const float* member = selectedMember();
    if (!member) return;
    WorkingColor = *member;
    showWorkingColor();
}

// Shows WorkingColor, not the stored member, so WorkingColor must be set before the call.
void frmObjectColors::showWorkingColor() {
    QtWindowHelpers::setSwatch(cmdColor, WorkingColor);
    QtColorControls::showColor(WorkingColor, lblColor, lblRed, lblGreen, lblBlue);
}

void frmObjectColors::cmdColor_Click() {
    // The selection is resolved before the dialog opens, so the result goes to the entry that was
    // current at the click.
    float* member = selectedMember();
    if (!member) return;
    const auto chosen = pickColour(d_, WorkingColor);
    if (!chosen) return;
    WorkingColor = *chosen;
    showWorkingColor();
    // WorkingColor already holds the new colour while the member still holds the old one, so the
    // comparison has to come before the write.
    const bool changed = *member != WorkingColor;
    *member = WorkingColor;
    if (changed) emit d_.events.projectPropertiesChanged();
}

void frmObjectColors::cmdDefault_Click() {
    // The reload works on the whole set, not on the selected entry alone, so the whole set is
    // compared.
    const ObjectColorSet before = d_.ObjectColors;
    LoadSystemObjectColors(d_);
    if (!(before == d_.ObjectColors)) emit d_.events.projectPropertiesChanged();
    // Selecting the row that is already current signals no change in Qt, so with row 0 current the
    // display is refreshed by a direct call. From another row, the move to row 0 brings the
    // refresh.
    if (List->currentRow() == 0)
        List_Click();
    else
        List->setCurrentRow(0);
}
