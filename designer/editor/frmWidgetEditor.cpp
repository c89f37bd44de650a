/*
 * Builds the main window in code and keeps it in step with the Designer model. Widgets are laid
 * out first, toolbars and menus are then filled from the tables in actions_, and the controls are
 * connected before the starting values load. Input goes to functions that take the Designer; the
 * model answers through the signals of d_.events, and the refresh methods copy its state back into
 * the widgets. The file commands and the close share fileBusy_, which turns them away while a
 * progress window is up and events may still be delivered.
 */
#include "editor/frmWidgetEditor.h"

#include "core/CopyPaste.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/MainCode.h"
#include "core/Project.h"
#include "core/QtWindowRegistry.h"
#include "core/frmNewProject.h"
#include "core/frmProgress.h"
#include "device/ObjCommands.h"
#include "device/QtLinkSession.h"
#include "device/RS232Comm.h"
#include "editor/CanvasEditing.h"
#include "editor/CanvasView.h"
#include "editor/EditorCommands.h"
#include "editor/ProjectTreeView.h"
#include "platform/Ansi.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"
#include "widgets/common/frmDialogRegistry.h"
#include "widgets/screen/frmWid_Screen.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

#include <QProgressBar>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <vector>

#include <algorithm>

namespace frmWidgetEditorDetail {

// `FrameDisplay`: the device frame picture with the canvas centred on it. The picture is shown at its
// own size, centred too, so that a frame drawn for the display lines up with it; the area grows to
// hold the larger of the two (the scroll area around it scrolls).
class FrameDisplayArea : public QFrame {
public:
    explicit FrameDisplayArea(QWidget* parent) : QFrame(parent) {
        setObjectName(QStringLiteral("FrameDisplay"));
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // A dark surround, so that a form in the window's own grey still stands out.
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(64, 64, 64));
        setPalette(pal);
    }

    // Keeps a plain pointer and takes no ownership. The canvas has to be a child of this frame,
    // since placeCanvas moves it in the frame's own coordinates.
    void setCanvas(QWidget* canvas) {
        canvas_ = canvas;
        relayout();
    }
    void setPicture(const QPixmap& picture) {
        picture_ = picture;
        relayout();
        update();
    }
    bool hasPicture() const { return !picture_.isNull(); }

    // After the canvas or the picture changed size.
    void relayout() {
        const int border = 2 * frameWidth();
        QSize needed = picture_.size();
        // expandedTo takes the larger value on each axis. With a frame width of 1, a 480 x 272
        // canvas asks for 482 x 274, and a 600 x 200 picture makes that 600 x 274. A missing
        // picture counts as 0 x 0.
        if (canvas_) needed = needed.expandedTo(canvas_->size() + QSize(border, border));
        setMinimumSize(needed);
        // Called directly as well, because a new minimum size that leaves the frame's size as it
        // is brings no resizeEvent.
        placeCanvas();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (picture_.isNull()) return;
        QPainter painter(this);
        // Uses the same centring as placeCanvas, so both share one middle: in a frame 804 wide, a
        // 600 wide picture starts at 102. The canvas is a child widget and so is painted over the
        // picture.
        painter.drawPixmap((width() - picture_.width()) / 2, (height() - picture_.height()) / 2, picture_);
    }
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        placeCanvas();
    }

private:
    void placeCanvas() {
        if (canvas_) canvas_->move((width() - canvas_->width()) / 2, (height() - canvas_->height()) / 2);
    }

    QWidget* canvas_ = nullptr;
    QPixmap picture_;
};

} // namespace frmWidgetEditorDetail

namespace {

// At 15 twips to the pixel, 17145 / 15 = 1143 and 11400 / 15 = 760.
constexpr int WindowWidth = 1143; // 17145 x 11400 twips
constexpr int WindowHeight = 760;
constexpr int LayoutWidth = 800; // the canvas area as laid out
constexpr int LayoutHeight = 480;
constexpr int LeftStripWidth = 48;
constexpr int RightStripWidth = 250;

QLabel* makeLabel(const char* name, QWidget* parent, const QString& style = {}) {
    QLabel* label = QtWindowHelpers::textLabel(name, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(44);
    if (!style.isEmpty()) label->setStyleSheet(style);
    return label;
}

QLabel* caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

// A small arrow picture, pointing at `angle` degrees (0 = right, 90 = down).
QIcon arrowIcon(int angle) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the middle of the 16 x 16 picture, so that the rotation turns the arrow
    // about its own centre. With y growing downwards, angles run clockwise: 180 points left and
    // 225 up and left.
    p.translate(8, 8);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    // The shaft runs from x = -6 to 1 and the head starts at 0; the overlap leaves no seam between
    // them when the edges are smoothed.
    p.drawRect(QRectF(-6, -1.5, 7, 3));
    p.drawPolygon(QPolygonF({QPointF(0, -5), QPointF(6, 0), QPointF(0, 5)}));
    return QIcon(pm);
}

// The small pictures beside the position labels: a measure along x or y from an edge (position) or
// between two edges (size).
QPixmap measurePicture(bool vertical, bool size) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // The vertical picture is the horizontal one turned by a quarter: a point (x, y) lands at (16
    // - y, x), so the arrow tip at (13, 8) goes to (8, 13) and points down. The shift by 16 brings
    // the turned drawing back inside the picture.
    if (vertical) {
        p.translate(16, 0);
        p.rotate(90);
    }
    p.setPen(QColor(0, 0, 160));
    p.drawLine(1, 3, 1, 12);
    if (size) p.drawLine(14, 3, 14, 12);
    p.drawLine(2, 8, 13, 8);
    p.drawLine(13, 8, 10, 5);
    p.drawLine(13, 8, 10, 11);
    // A size has the second edge and an arrow head at both ends; a position has one edge and one
    // head.
    if (size) {
        p.drawLine(2, 8, 5, 5);
        p.drawLine(2, 8, 5, 11);
    }
    return pm;
}

QToolButton* moveButton(const char* name, int angle, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(arrowIcon(angle));
    button->setAutoRaise(false);
    return button;
}

QToolBar* toolbar(const char* name, Qt::Orientation orientation, QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setOrientation(orientation);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    return bar;
}

} // namespace

frmWidgetEditor::frmWidgetEditor(Designer& d, MainWindowActions actions, QWidget* parent)
    : QMainWindow(parent), d_(d), actions_(actions) {
    setObjectName(QStringLiteral("frmWidgetEditor"));
    openHelpFile = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    RegisterWidgetDialogs(d_.Kinds);
    // The order of these steps matters: setupToolbars finds by object name the bars that buildUi
    // made, and Pic has to exist before it is given its editor.
    buildUi();
    setupToolbars();
    canvasEditing_ = std::make_unique<CanvasEditing>(d_);
    // Pic only borrows the pointer; the ownership stays with canvasEditing_.
    Pic->setEditor(canvasEditing_.get());
    setupMenus();
    connectControls();

    connect(&d_.events, &DesignerEvents::mainWindowChanged, this, &frmWidgetEditor::refreshMainWindow);
    connect(&d_.events, &DesignerEvents::canvasChanged, this, &frmWidgetEditor::refreshCanvas);
    connect(&d_.events, &DesignerEvents::runChanged, this, &frmWidgetEditor::applyControlStates);

    // formLoad already raises mainWindowChanged over the connections made above. The two direct
    // refreshes then show the first state whichever signals came during the load.
    formLoad();
    refreshMainWindow();
    refreshCanvas();
    // The size is fixed before centring, as the centred position follows from it.
    setFixedSize(WindowWidth, WindowHeight);
    QtWindowHelpers::centreOnScreen(this);
}

// Defaulted here, not in the class, because deleting what canvasEditing_ holds needs the complete
// CanvasEditing type, which this source includes.
frmWidgetEditor::~frmWidgetEditor() = default;

// ---- layout ---------------------------------------------------------------------------------------

void frmWidgetEditor::buildUi() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    // Left strip: the object toolbar.
    auto* objectFrame = new QGroupBox(QStringLiteral("Object"), central);
    objectFrame->setObjectName(QStringLiteral("fraObject"));
    Toolbar2 = toolbar("Toolbar2", Qt::Vertical, objectFrame);
    auto* objectLayout = new QVBoxLayout(objectFrame);
    objectLayout->setContentsMargins(2, 2, 2, 2);
    objectLayout->addWidget(Toolbar2);
    objectLayout->addStretch();

    // Centre: the row above the canvas, the canvas in its frame, the option frames.
    ToolbarAligment = toolbar("ToolbarAligment", Qt::Horizontal, central);
    ToolbarEdit = toolbar("ToolbarEdit", Qt::Horizontal, central);
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(ToolbarAligment);
    topRow->addWidget(ToolbarEdit);
    topRow->addStretch();
    // Makes one picture and label pair at the end of the row and stores the label through the
    // reference in the member passed in. The order of the calls below is thus the order on the
    // screen.
    const auto addPosition = [&](QLabel*& label, const char* name, bool vertical, bool size,
                                 const QString& tip) {
        auto* picture = new QLabel(central);
        picture->setPixmap(measurePicture(vertical, size));
        picture->setToolTip(tip);
        label = makeLabel(name, central);
        label->setMinimumWidth(40);
        label->setToolTip(tip);
        topRow->addWidget(picture);
        topRow->addWidget(label);
    };
    addPosition(lblWidX, "lblWidX", false, false, QStringLiteral("X"));
    addPosition(lblWidY, "lblWidY", true, false, QStringLiteral("Y"));
    addPosition(lblObjWidth, "lblObjWidth", false, true, QStringLiteral("Width"));
    addPosition(lblObjHeight, "lblObjHeight", true, true, QStringLiteral("Height"));

    auto* layoutFrame = new QGroupBox(QStringLiteral("Screen/Window Layout"), central);
    layoutFrame->setObjectName(QStringLiteral("fraLayout"));
    auto* scroll = new QScrollArea(layoutFrame);
    scroll->setObjectName(QStringLiteral("LayoutScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area stretches FrameDisplay to the free space but never below its minimum size.
    // The minimum set in relayout is therefore what brings up the scroll bars for a large canvas
    // or picture.
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignCenter);
    FrameDisplay = new frmWidgetEditorDetail::FrameDisplayArea(scroll);
    Pic = new CanvasView(d_.Canvas, FrameDisplay);
    FrameDisplay->setCanvas(Pic);
    // A canvas that changes size on its own has to report it, or the frame would keep the old
    // minimum size and leave the canvas off centre.
    connect(Pic, &CanvasView::sizeChanged, FrameDisplay, &frmWidgetEditorDetail::FrameDisplayArea::relayout);
    scroll->setWidget(FrameDisplay);
    const int border = 2 * FrameDisplay->frameWidth();
    // The border is added so that a canvas of the full 800 x 480 still fits without scroll bars:
    // with a frame width of 1 the area is at least 802 x 482.
    scroll->setMinimumSize(LayoutWidth + border, LayoutHeight + border);
    auto* layoutLayout = new QVBoxLayout(layoutFrame);
    layoutLayout->setContentsMargins(2, 2, 2, 2);
    layoutLayout->addWidget(scroll);

    auto* optionsRow = new QHBoxLayout;
    // The build functions return frames without a parent. Qt gives them one when this row becomes
    // part of the layout installed on the central widget, so a frame that is built has to be added
    // to a layout too.
    optionsRow->addWidget(buildHighlightedObjectFrame(), 1);
    optionsRow->addWidget(buildDrawOptionsFrame());
    optionsRow->addWidget(buildMoveOptionsFrame());

    auto* centre = new QVBoxLayout;
    centre->addLayout(topRow);
    centre->addWidget(layoutFrame, 1);
    centre->addLayout(optionsRow);

    // Right strip: the project manager and the gauges.
    auto* right = new QVBoxLayout;
    right->addWidget(buildProjectManagerFrame(), 1);
    right->addWidget(buildMouseFrame());
    right->addWidget(buildGaugeFrame());

    // The strip is a widget of its own because a layout cannot be given a fixed width. Setting the
    // layout on it also makes it the parent of the frames added above.
    auto* rightStrip = new QWidget(central);
    rightStrip->setLayout(right);
    right->setContentsMargins(0, 0, 0, 0);
    rightStrip->setFixedWidth(RightStripWidth);
    objectFrame->setFixedWidth(LeftStripWidth);

    auto* main = new QHBoxLayout(central);
    main->setContentsMargins(4, 2, 4, 2);
    main->setSpacing(4);
    main->addWidget(objectFrame);
    main->addLayout(centre, 1);
    main->addWidget(rightStrip);

    // The status bar and its six panels.
    SB = new QStatusBar(this);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setSizeGripEnabled(false);
    static constexpr const char* panelNames[6] = {"Produt Part #",    "LCD Part #", "LCD Resolution X",
                                                  "LCD Resolution Y", "LCD Size",   "Mode"};
    // A width of 0 marks the panel that takes the rest of the bar: it gets no minimum and a
    // stretch of 1, while the other five start at 160 + 160 + 110 + 110 + 110 = 650 pixels in all.
    static constexpr int panelWidths[6] = {160, 160, 110, 110, 110, 0};
    for (int i = 0; i < 6; ++i) {
        QLabel* panel = QtWindowHelpers::textLabel("", SB);
        // The object names count from 1 while SBPanels counts from 0, so SBPanel1 is SBPanels[0].
        // refreshMainWindow fills the panels by that index.
        panel->setObjectName(QStringLiteral("SBPanel%1").arg(i + 1));
        panel->setToolTip(QString::fromLatin1(panelNames[i]));
        if (panelWidths[i] > 0) panel->setMinimumWidth(panelWidths[i]);
        SB->addWidget(panel, panelWidths[i] > 0 ? 0 : 1);
        SBPanels[i] = panel;
    }
    setStatusBar(SB);
}

QWidget* frmWidgetEditor::buildHighlightedObjectFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Highlighted Object"));
    frame->setObjectName(QStringLiteral("fraHighlightedObject"));
    const QString cyan = QStringLiteral("background-color: #00FFFF;");
    const QString yellow = QStringLiteral("background-color: #FFFF00;");
    lblScreenName = makeLabel("lblScreenName", frame, cyan);
    lblWidName = makeLabel("lblWidName", frame, yellow);
    lblWidID = makeLabel("lblWidID", frame, yellow);
    lblWidCode = makeLabel("lblWidCode", frame, yellow);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(caption(QStringLiteral("Current Screen/Window"), frame), 0, 0);
    grid->addWidget(lblScreenName, 0, 1, 1, 3);
    grid->addWidget(caption(QStringLiteral("Highlighted Object"), frame), 1, 0);
    grid->addWidget(lblWidName, 1, 1, 1, 3);
    grid->addWidget(caption(QStringLiteral("Object ID"), frame), 2, 0);
    grid->addWidget(lblWidID, 2, 1);
    grid->addWidget(caption(QStringLiteral("Object Code"), frame), 2, 2);
    grid->addWidget(lblWidCode, 2, 3);
    // Columns 1 and 3 grow alike, so the ID and code fields stay equally wide under the name
    // fields that span columns 1 to 3.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return frame;
}

QWidget* frmWidgetEditor::buildDrawOptionsFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Draw Options"));
    frame->setObjectName(QStringLiteral("fraDrawOptions"));
    ComboDrawMode = new QComboBox(frame);
    ComboDrawMode->setObjectName(QStringLiteral("ComboDrawMode"));
    // The index of the entry is handed to SelectDrawMode as the mode, so the order of these texts
    // is part of the meaning; formLoad starts with entry 0.
    ComboDrawMode->addItems({QStringLiteral("Objects"), QStringLiteral("Touch Zones")});
    ComboGrid = new QComboBox(frame);
    ComboGrid->setObjectName(QStringLiteral("ComboGrid"));
    // Entry i stands for 2 * (i + 1) pixels, from 2 at entry 0 to 16 at entry 7. formLoad relies
    // on this when it pairs entry 3 with a step of 8.
    for (int step = 2; step <= 16; step += 2) ComboGrid->addItem(QStringLiteral("%1 Pixels").arg(step));
    ChkShowGrid = new QCheckBox(QStringLiteral("Show Grid"), frame);
    ChkShowGrid->setObjectName(QStringLiteral("ChkShowGrid"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(caption(QStringLiteral("Mode"), frame), 0, 0);
    grid->addWidget(ComboDrawMode, 0, 1);
    grid->addWidget(caption(QStringLiteral("Grid"), frame), 1, 0);
    grid->addWidget(ComboGrid, 1, 1);
    grid->addWidget(ChkShowGrid, 2, 1);
    return frame;
}

QWidget* frmWidgetEditor::buildMoveOptionsFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Move Options"));
    frame->setObjectName(QStringLiteral("fraMoveOptions"));
    // Angles are those of arrowIcon, clockwise from the right: up is 270, so up and left is 225
    // and up and right 315.
    CmdMoveUpLeft = moveButton("CmdMoveUpLeft", 225, frame);
    cmdMoveUp = moveButton("cmdMoveUp", 270, frame);
    CmdMoveUpRight = moveButton("CmdMoveUpRight", 315, frame);
    cmdMoveLeft = moveButton("cmdMoveLeft", 180, frame);
    cmdMoveRight = moveButton("cmdMoveRight", 0, frame);
    CmdMoveDownLeft = moveButton("CmdMoveDownLeft", 135, frame);
    cmdMoveDown = moveButton("cmdMoveDown", 90, frame);
    CmdMoveDownRight = moveButton("CmdMoveDownRight", 45, frame);
    ComboPixelToMove = new QComboBox(frame);
    ComboPixelToMove->setObjectName(QStringLiteral("ComboPixelToMove"));
    // The handlers work with the index and not the text. "Grid" has to stay at the index that
    // MoveStepGridEntry names, and MoveStepOfEntry has to know the same order.
    ComboPixelToMove->addItems({QStringLiteral("1 Pixel"), QStringLiteral("4 Pixels"),
                                QStringLiteral("8 Pixels"), QStringLiteral("16 Pixels"),
                                QStringLiteral("32 Pixels"), QStringLiteral("Grid")});
    auto* arrows = new QGridLayout;
    arrows->setSpacing(1);
    arrows->addWidget(CmdMoveUpLeft, 0, 0);
    arrows->addWidget(cmdMoveUp, 0, 1);
    arrows->addWidget(CmdMoveUpRight, 0, 2);
    arrows->addWidget(cmdMoveLeft, 1, 0);
    arrows->addWidget(cmdMoveRight, 1, 2);
    arrows->addWidget(CmdMoveDownLeft, 2, 0);
    arrows->addWidget(cmdMoveDown, 2, 1);
    arrows->addWidget(CmdMoveDownRight, 2, 2);
    auto* pixels = new QVBoxLayout;
    pixels->addWidget(caption(QStringLiteral("Pixels To Move"), frame));
    pixels->addWidget(ComboPixelToMove);
    pixels->addStretch();
    auto* layout = new QHBoxLayout(frame);
    layout->addLayout(arrows);
    layout->addLayout(pixels);
    return frame;
}

QWidget* frmWidgetEditor::buildMouseFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Current X,Y"));
    frame->setObjectName(QStringLiteral("fraMouse"));
    lblMouseX = makeLabel("lblMouseX", frame);
    lblMouseY = makeLabel("lblMouseY", frame);
    for (QLabel* label : {lblMouseX, lblMouseY}) {
        QFont font = label->font();
        font.setPointSize(12);
        font.setBold(true);
        label->setFont(font);
        label->setMinimumWidth(64);
        label->setAlignment(Qt::AlignCenter);
    }
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(lblMouseX);
    layout->addWidget(lblMouseY);
    return frame;
}

QWidget* frmWidgetEditor::buildProjectManagerFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Project Manager"));
    frame->setObjectName(QStringLiteral("fraProjectManager"));
    chkShowScreen = new QCheckBox(QStringLiteral("Load And Draw Form"), frame);
    chkShowScreen->setObjectName(QStringLiteral("chkShowScreen"));
    cmdView = new QToolButton(frame);
    cmdView->setObjectName(QStringLiteral("cmdView"));
    cmdView->setText(QStringLiteral("View"));
    cmdHide = new QToolButton(frame);
    cmdHide->setObjectName(QStringLiteral("cmdHide"));
    cmdHide->setText(QStringLiteral("Hide"));
    // The two buttons have to exist before this call. From here on their state goes through
    // setAllowed in applyControlStates and not through setEnabled, as the link has a say in it
    // too.
    sendControls_ = new SendControls(d_, this, {cmdView, cmdHide});
    TV = new ProjectTreeView(d_.Tree, frame);
    TV->setMinimumWidth(210);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdHide);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(chkShowScreen);
    layout->addLayout(buttons);
    layout->addWidget(TV, 1);
    return frame;
}

QWidget* frmWidgetEditor::buildGaugeFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Gauge"));
    frame->setObjectName(QStringLiteral("fraGauge"));
    PBWidUsage = new QProgressBar(frame);
    PBWidUsage->setObjectName(QStringLiteral("PBWidUsage"));
    PBScrUsage = new QProgressBar(frame);
    PBScrUsage->setObjectName(QStringLiteral("PBScrUsage"));
    lblWidUsage = makeLabel("lblWidUsage", frame);
    lblScrUsage = makeLabel("lblScrUsage", frame);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(2);
    grid->addWidget(caption(QStringLiteral("Object Usage"), frame), 0, 0);
    grid->addWidget(PBWidUsage, 1, 0);
    grid->addWidget(lblWidUsage, 1, 1);
    grid->addWidget(caption(QStringLiteral("Form Usage"), frame), 2, 0);
    grid->addWidget(PBScrUsage, 3, 0);
    grid->addWidget(lblScrUsage, 3, 1);
    grid->setColumnStretch(0, 1);
    return frame;
}

void frmWidgetEditor::setupUsageGauges() {
    // Green bars on black, each out of the 64 slots.
    for (QProgressBar* bar : {PBScrUsage, PBWidUsage}) {
        // The upper end is also the limit to which refreshMainWindow clamps the counts, so a
        // change here needs no change there.
        bar->setRange(0, 64);
        bar->setTextVisible(false);
        QtWindowHelpers::styleGauge(bar, QColor(0, 255, 0));
    }
}

// ---- menus ----------------------------------------------------------------------------------------------

void frmWidgetEditor::setupMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    QMenu* menu = nullptr;
    // The rows are read in order: a Menu row opens a menu, and the Separator and Item rows after
    // it go into that one. The table has to start with a Menu row, because menu is null until
    // then.
    for (const MenuRow& row : actions_.menus) {
        switch (row.kind) {
        case MenuRowKind::Menu:
            menu = bar->addMenu(QString::fromLatin1(row.caption));
            menu->setObjectName(QString::fromLatin1(row.name));
            // The menu and its entry in the menu bar are two objects; both carry the name, so a
            // lookup by either type finds it.
            menu->menuAction()->setObjectName(QString::fromLatin1(row.name));
            break;
        case MenuRowKind::Separator:
            menu->addSeparator();
            break;
        case MenuRowKind::Item: {
            QAction* item = menu->addAction(QString::fromLatin1(row.caption));
            item->setObjectName(QString::fromLatin1(row.name));
            if (row.shortcut) item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            // The command is copied because the lambda runs long after this loop and should not
            // depend on the row.
            const MenuCommand run = row.run;
            connect(item, &QAction::triggered, this, [this, run] { run(*this); });
            // An item without a rule stays enabled. One with a rule is kept here, and
            // applyControlStates asks the rule again at each refresh.
            if (row.enabled) ruledActions_.push_back({item, row.enabled});
            break;
        }
        }
    }
}

void frmWidgetEditor::setupToolbars() {
    for (const ToolbarRow& row : actions_.toolbars) {
        // The name in the row has to be the object name of a toolbar made in buildUi. A row for a
        // new toolbar needs the bar built there first.
        auto* bar = findChild<QToolBar*>(QString::fromLatin1(row.name));
        // One entry per row and in the same order: applyControlStates uses a single index for this
        // list and for actions_.toolbars.
        declaredToolbars_.push_back(bar);
        // Buttons count from 1 in the table's functions and in the object names, so the first
        // button of Toolbar2 is Toolbar2_1.
        for (int i = 1; i <= row.buttons; ++i) {
            const QString tip = QString::fromLatin1(row.tip(d_, i));
            QAction* a = bar->addAction(row.picture(d_, i), tip);
            a->setToolTip(tip);
            a->setObjectName(QStringLiteral("%1_%2").arg(bar->objectName()).arg(i));
            // The checkable function is optional, and a row without it has plain buttons. A row
            // that has one must supply pressed as well, which applyControlStates calls for its
            // checkable buttons.
            a->setCheckable(row.checkable && row.checkable(i));
            const auto click = row.click;
            // A mode button that did nothing must not stay pressed: the states follow every click.
            connect(a, &QAction::triggered, this, [this, click, i] {
                click(*this, i);
                applyControlStates();
            });
        }
    }
}

void frmWidgetEditor::connectControls() {
    connect(ComboGrid, &QComboBox::currentIndexChanged, this, &frmWidgetEditor::ComboGrid_Click);
    connect(ComboPixelToMove, &QComboBox::currentIndexChanged, this,
            &frmWidgetEditor::ComboPixelToMove_Click);
    connect(ComboDrawMode, &QComboBox::currentIndexChanged, this, &frmWidgetEditor::ComboDrawMode_Click);
    connect(ChkShowGrid, &QCheckBox::toggled, this, &frmWidgetEditor::ChkShowGrid_Click);
    connect(chkShowScreen, &QCheckBox::toggled, this, &frmWidgetEditor::chkShowScreen_Click);
    connect(cmdView, &QToolButton::clicked, this, [this] { viewForm(true); });
    connect(cmdHide, &QToolButton::clicked, this, [this] { viewForm(false); });

    // Ties each arrow button to its direction. The table is local, so the lambdas below take a
    // copy of the direction and no reference to an entry.
    const std::array<std::pair<QToolButton*, MoveButton>, 8> moves = {{
        {cmdMoveUp, MoveButton::Up},
        {cmdMoveDown, MoveButton::Down},
        {cmdMoveLeft, MoveButton::Left},
        {cmdMoveRight, MoveButton::Right},
        {CmdMoveUpLeft, MoveButton::UpLeft},
        {CmdMoveUpRight, MoveButton::UpRight},
        {CmdMoveDownLeft, MoveButton::DownLeft},
        {CmdMoveDownRight, MoveButton::DownRight},
    }};
    for (const auto& entry : moves) {
        const MoveButton move = entry.second;
        connect(entry.first, &QToolButton::clicked, this,
                [this, move] { moveButtonClick(static_cast<int>(move)); });
    }

    connect(TV, &ProjectTreeView::nodeClicked, this, [this](const QString& key, const QString& tag) {
        // The click is handled by the model first. A result below 0 means that there is no form to
        // load, and then nothing is sent.
        if (const int form = TreeNodeClick(d_, key.toStdString(), tag.toStdString()); form >= 0)
            loadAndDrawForm(form);
    });
}

void frmWidgetEditor::viewForm(bool show) {
    LinkSession link(d_, this);
    // Without a session nothing is sent. The result of the send is dropped on purpose, as nothing
    // here depends on it.
    if (link) (void)link.send(ViewCurrentForm, show);
}

void frmWidgetEditor::loadAndDrawForm(int form) {
    // The draw goes out even when the module refuses the load.
    LinkSession link(d_, this);
    // The load goes before the draw, and the draw is left out when there is no session or when
    // send returns false for the load.
    if (link && link.send(SendFormLoad, form)) (void)link.send(SendFormDraw, form);
}

// ---- draw options, move buttons ---------------------------------------------------------------------------

void frmWidgetEditor::ComboGrid_Click() {
    SelectGridEntry(d_, ComboGrid->currentIndex());
    // "Grid" in Pixels To Move keeps the move step in step with the grid.
    if (ComboPixelToMove->currentIndex() == MoveStepGridEntry) MoveStep = d_.GridStep;
}

void frmWidgetEditor::ComboPixelToMove_Click() {
    // A result of 0 or less leaves MoveStep as it was, so the arrow buttons keep their last valid
    // step.
    if (const int step = MoveStepOfEntry(d_, ComboPixelToMove->currentIndex()); step > 0)
        MoveStep = static_cast<std::int16_t>(step);
}

void frmWidgetEditor::ComboDrawMode_Click() {
    SelectDrawMode(d_, ComboDrawMode->currentIndex());
}

void frmWidgetEditor::ChkShowGrid_Click() {
    SetShowGrid(d_, ChkShowGrid->isChecked());
}

void frmWidgetEditor::chkShowScreen_Click() {
    SetLoadAndDrawForm(d_, chkShowScreen->isChecked());
}

void frmWidgetEditor::moveButtonClick(int button) {
    // The number comes from the table in connectControls, so the cast back gives one of its eight
    // directions.
    MoveSelection(d_, static_cast<MoveButton>(button), MoveStep);
}

// ---- File menu ------------------------------------------------------------------------------------------

void frmWidgetEditor::withProgress(const std::function<void()>& work) {
    // Set for as long as the progress window exists. Events handled meanwhile may bring a menu
    // click or a close, and those handlers test the flag and turn back.
    fileBusy_ = true;
    {
        frmProgress progress(this);
        progress.show();
        // Lets the progress window paint once before work() occupies the thread.
        QCoreApplication::processEvents();
        work();
    }
    fileBusy_ = false;
}

bool frmWidgetEditor::saveChangedProject(const QString& question) {
    // True means that the caller may go on: nothing had changed, the user did not want to save, or
    // the save succeeded. False comes only from a save that was cancelled or failed, and the
    // caller then has to leave the project as it is.
    if (!d_.ProjectChanged) return true;
    if (!d_.ui->askYesNo(question)) return true;
    return saveProjectInteractive();
}

void frmWidgetEditor::mnuNewProject_Click() {
    WindowRegistry::of(d_).showOrRaise<frmNewProject>([this] {
        auto* w = new frmNewProject(d_, this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        // A new name or folder is a project that no file holds yet.
        const QString name = d_.ProjectName;
        const QString folder = d_.ProjectFolder;
        const QString path = d_.ProjectFilePath;
        // The lambda holds copies of the values from before the dialog. finished comes for OK and
        // Cancel alike, so the comparison decides, not the dialog's result, and the signal goes
        // out once however many of the three differ.
        connect(w, &QDialog::finished, this, [this, name, folder, path] {
            if (d_.ProjectName != name || d_.ProjectFolder != folder || d_.ProjectFilePath != path)
                emit d_.events.projectPropertiesChanged();
        });
        return w;
    });
}

// The property dialogs work on slots of the open project: they close before another project takes
// its place. A dialog that cannot close now (it waits for the bitmap picker) stops the command.
bool frmWidgetEditor::closePropertyDialogs() {
    return WindowRegistry::of(d_).closeGroup(WindowGroup::ProjectDialogs);
}

void frmWidgetEditor::mnuOpenProject_Click() {
    // The busy test stands first, so that no question appears during a running file operation.
    if (fileBusy_ || !saveChangedProject(SaveBeforeOpenQuestion(d_.ProjectName))) return;
    const auto path = AskProjectOpenPath(d_);
    // The dialogs close only after a file has been chosen; cancelling the file choice leaves them
    // open and the project in place.
    if (!path || !closePropertyDialogs()) return;
    withProgress([&] { OpenProject(d_, *path); });
    if (d_.ProjectStatus == ProjectResult::Ok) {
        // The controls are reset only after a successful load. Other results go on to the message
        // below, where an empty text means that there is nothing to tell.
        ResetEditorControls(d_);
        return;
    }
    const QString message = OpenProjectMessage(d_.ProjectStatus);
    if (!message.isEmpty()) d_.ui->message(message);
}

void frmWidgetEditor::mnuSaveProject_Click() {
    if (!fileBusy_) saveProjectInteractive(false);
}

void frmWidgetEditor::mnuSaveProjectAs_Click() {
    if (!fileBusy_) saveProjectInteractive(true);
}

void frmWidgetEditor::mnuCloseProject_Click() {
    // The tests run from left to right and stop at the first that fails: the dialogs are not
    // closed when the save was cancelled, and the project is replaced only when all three let it
    // pass.
    if (fileBusy_ || !saveChangedProject(QString::fromLatin1(SaveBeforeClosingQuestion)) ||
        !closePropertyDialogs())
        return;
    NewProject(d_);
    ResetEditorControls(d_);
}

// ---- load and unload --------------------------------------------------------------------------------

void frmWidgetEditor::formLoad() {
    InitDefaults(d_);

    // Draw options. Selecting the starting entries runs their handlers, as a click would.
    d_.Editor.ShowGrid = false;
    {
        const QSignalBlocker block(ChkShowGrid);
        ChkShowGrid->setChecked(false);
    }
    // Entry 3 of ComboGrid is "8 Pixels", as 2 * (3 + 1) = 8. The two values have to change
    // together.
    d_.GridListIndex = 3;
    d_.GridStep = 8;
    {
        // With the signal blocked, the handler runs exactly once, by the call below. Relying on
        // the signal would not do: a combo box that already stands on the entry sends none.
        const QSignalBlocker block(ComboGrid);
        ComboGrid->setCurrentIndex(d_.GridListIndex);
    }
    ComboGrid_Click();
    // Set before the handler runs, so there is a valid step even if the entry yields none.
    MoveStep = 1;
    {
        const QSignalBlocker block(ComboPixelToMove);
        ComboPixelToMove->setCurrentIndex(0);
    }
    ComboPixelToMove_Click();
    d_.DrawMode = 0;
    {
        const QSignalBlocker block(ComboDrawMode);
        ComboDrawMode->setCurrentIndex(d_.DrawMode);
    }
    ComboDrawMode_Click();

    setupUsageGauges();
    SetupEditorFrame(d_);
    d_.Main.DeleteAllEnabled = false;

    auto& m = d_.Main;
    // The form number is checked before it indexes ScreenTable; without a valid form the label is
    // empty. The stored name is converted to Unicode for display.
    m.lblScreenName =
        validForm(d_.CurrentScreen) ? Ansi::toUnicode(d_.ScreenTable[d_.CurrentScreen].Name) : QString();
    m.clearObjectLabels();
    d_.Editor.SelectionActive = false;
    d_.Editor.MouseEditMode = EditMode::None;
    DisableObjectEditControls(d_);
    UpdateUsageBars(d_, d_.CurrentScreen);
    // The labels, edit mode and usage values are all set in the model first, so this one signal
    // shows them together and no half-set state appears.
    emit d_.events.mainWindowChanged();

    RedrawCurrentScreen(d_);
}

void frmWidgetEditor::closeEvent(QCloseEvent* event) {
    // A close after a completed one is accepted at once: no second question, and unloaded is not
    // sent again.
    if (unloaded_) {
        event->accept();
        return;
    }
    if (fileBusy_) { // a close asked for while the progress window paints
        event->ignore();
        return;
    }
    // Ends an exchange that is waiting, before the question is shown.
    CloseSerialPort(d_);
    // The question comes whether or not the project has changed. Answering no skips the save and
    // goes on closing; answering yes closes only if the save succeeded.
    if (d_.ui->askYesNo(QString::fromLatin1(SaveBeforeClosingQuestion)) && !saveProjectInteractive()) {
        // The save dialog was cancelled or the save failed: keep the window and the project.
        event->ignore();
        return;
    }
    // Set before the link is shut down and the signal goes out, so a further close request during
    // those calls takes the early way out above.
    unloaded_ = true;
    ShutDownLink(d_);
    event->accept();
    emit unloaded();
}

bool frmWidgetEditor::saveProjectInteractive(bool alwaysAskForFile) {
    QString path = d_.ProjectFilePath;
    QString name = d_.ProjectName;
    // The file is asked for when the caller insists, as Save As does, or when the project has no
    // file yet. Otherwise the known path and name are used without a dialog.
    if (alwaysAskForFile || path.isEmpty()) {
        const auto chosen = AskProjectSavePath(d_);
        if (!chosen) return false;
        path = *chosen;
        // The name is the last part of the path with its extension: "/work/demo.abc" gives
        // "demo.abc".
        name = QFileInfo(path).fileName();
    }
    bool saved = false;
    // Capturing by reference works because withProgress runs the function before it returns, so
    // saved holds the result by the next line.
    withProgress([&] { saved = SaveProjectTo(d_, path, name); });
    return saved;
}

// ---- showing the model ----------------------------------------------------------------------------------

void frmWidgetEditor::applyControlStates() {
    for (const RuledAction& entry : ruledActions_) entry.action->setEnabled(entry.enabled(d_));

    // The object toolbar, the tree and the alignment buttons follow the canvas's state: a mouse edit
    // mode, a group selection or a widget waiting to be dropped turn them off.
    Pic->updatePointer();
    for (std::size_t t = 0; t < declaredToolbars_.size(); ++t) {
        const ToolbarRow& row = actions_.toolbars[t];
        QToolBar* bar = declaredToolbars_[t];
        // This rule is optional and covers the whole bar. Qt keeps the buttons of a disabled bar
        // disabled, whatever their own rules below say.
        if (row.barEnabled) bar->setEnabled(row.barEnabled(d_));
        const auto buttons = bar->actions();
        for (int i = 0; i < buttons.size(); ++i) {
            // The action list counts from 0 and the rules from 1, hence i + 1, the same number
            // that the click handler gets. The bar may hold only the actions added in
            // setupToolbars, or the numbers would shift.
            buttons[i]->setEnabled(row.enabled(d_, i + 1));
            // setChecked raises toggled but not triggered, so showing the state does not run the
            // button's command again.
            if (buttons[i]->isCheckable()) buttons[i]->setChecked(row.pressed(d_, i + 1));
        }
    }
    TV->setEnabled(CanvasControlsFor(d_).tree);

    const auto& m = d_.Main;
    // Straight and diagonal moves have a flag each, so the model can allow the four straight
    // buttons while the diagonal ones are off.
    for (QToolButton* b : {cmdMoveUp, cmdMoveDown, cmdMoveLeft, cmdMoveRight})
        b->setEnabled(m.StraightMoveButtonsEnabled);
    for (QToolButton* b : {CmdMoveUpLeft, CmdMoveUpRight, CmdMoveDownLeft, CmdMoveDownRight})
        b->setEnabled(m.MoveButtonsEnabled);
    // View and Hide also wait for the link.
    sendControls_->setAllowed(cmdView, m.ViewHideEnabled);
    sendControls_->setAllowed(cmdHide, m.ViewHideEnabled);
}

void frmWidgetEditor::refreshMainWindow() {
    const auto& m = d_.Main;
    QtWindowHelpers::setTitle(this, m.Caption);
    // StatusPanels in the model needs at least as many texts as there are panels here, in the same
    // order.
    for (std::size_t i = 0; i < SBPanels.size(); ++i) SBPanels[i]->setText(m.StatusPanels[i]);
    lblScreenName->setText(m.lblScreenName);
    lblWidName->setText(m.lblWidName);
    lblWidID->setText(m.lblWidID);
    lblWidCode->setText(m.lblWidCode);
    lblWidX->setText(m.lblWidX);
    lblWidY->setText(m.lblWidY);
    lblObjWidth->setText(m.lblObjWidth);
    lblObjHeight->setText(m.lblObjHeight);
    lblMouseX->setText(m.lblMouseX);
    lblMouseY->setText(m.lblMouseY);
    // QProgressBar ignores a value outside its range and would keep showing the old one. The clamp
    // turns 70 into a full bar at 64 and a negative count into an empty one.
    PBWidUsage->setValue(std::clamp(m.PBWidUsage, 0, PBWidUsage->maximum()));
    PBScrUsage->setValue(std::clamp(m.PBScrUsage, 0, PBScrUsage->maximum()));
    lblWidUsage->setText(m.lblWidUsage);
    lblScrUsage->setText(m.lblScrUsage);
    applyControlStates();

    // The picture file is read only when its path changes, since this method runs at every change
    // of the main window. A file changed under the same path is therefore not read again.
    if (m.FrameImagePath != shownFrameImagePath_) {
        shownFrameImagePath_ = m.FrameImagePath;
        // A frame file that cannot be read as a picture shows no frame, as a missing one.
        const QImage picture = m.FrameImagePath.isEmpty() ? QImage() : QImage(m.FrameImagePath);
        FrameDisplay->setPicture(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    }
}

void frmWidgetEditor::refreshCanvas() {
    // The canvas is refreshed first, because the control states depend on what it shows and on its
    // edit mode.
    Pic->refresh();
    applyControlStates();
}
