/*
 * Plots the module's touch samples onto an off-screen surface sized like the LCD and shows that
 * surface in a child widget. The constructor builds the controls and sets the starting pen and
 * mode. Each poll then sends the touch query, decodes pen state and position from the reply
 * buffer, updates lamps and labels, and hands the point to the plotting method. That method draws
 * into the shared surface and schedules a repaint. The scan hooks bar Calibrate between the start
 * and the stop of a scan, since both talk to the module over the same link.
 */
#include "device/frmTouchScreen.h"

#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "device/LinkState.h"
#include "device/QtLinkSession.h"
#include "device/TerCommands.h"
#include "platform/Paths.h"
#include "platform/QtWindowHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The frame area's design size (the module's picture is drawn from its top-left corner).
constexpr int FrameWidth = 817;
constexpr int FrameHeight = 497;
constexpr int TickMs = 1;

// The drawing area: shows the panel's surface one to one.
class TouchArea : public QWidget {
public:
    // Keeps a reference, not a copy, so whatever is drawn on the surface appears at the next
    // paint. The surface must therefore outlive every paint of this widget.
    TouchArea(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, surface_.image());
    }

private:
    const Surface& surface_;
};

QLabel* coordinateLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    // A label does not fill its background by default; without this the white Window colour set
    // below would not show.
    l->setAutoFillBackground(true);
    l->setMinimumWidth(60);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

frmTouchScreen::frmTouchScreen(Designer& d, QWidget* parent) : frmScanPanel(d, parent, TickMs) {
    setObjectName(QStringLiteral("frmTouchScreen"));
    setWindowTitle(QStringLiteral("Touch Screen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    // ---- drawing area in its frame
    const int lcdWidth = std::max<int>(d.LcdWidth, 0);
    // A negative LCD size counts as 0, so no widget or surface gets a negative dimension.
    const int lcdHeight = std::max<int>(d.LcdHeight, 0);
    auto* frameArea = new QWidget(this);
    // The frame grows with an LCD larger than the design size: a 1024 x 600 panel gives a 1024 x
    // 600 frame.
    frameArea->setFixedSize(std::max(FrameWidth, lcdWidth), std::max(FrameHeight, lcdHeight));
    Image1 = new QLabel(frameArea);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setGeometry(0, 0, frameArea->width(), frameArea->height());
    // Assigned in place before the drawing widget is created, so the reference that widget takes
    // stays valid.
    surface_ = Surface(lcdWidth, lcdHeight, BasicColor::White);
    // Created after Image1 under the same parent, so it stacks above the frame picture.
    Pic = new TouchArea(surface_, frameArea);
    Pic->setObjectName(QStringLiteral("Pic"));
    // Centred in the frame with integer division: an 800 x 480 LCD in the 817 x 497 frame starts
    // at (8, 8).
    Pic->setGeometry((frameArea->width() - lcdWidth) / 2, (frameArea->height() - lcdHeight) / 2, lcdWidth,
                     lcdHeight);
    // The module's picture when the program folder has one (any case of its name); an unreadable
    // file leaves the frame empty like a missing one.
    if (const auto path = Paths::findFile(d.ProgramFolder, QStringLiteral("FrameImage.bmp"))) {
        const QImage frame(*path);
        if (!frame.isNull()) Image1->setPixmap(QPixmap::fromImage(frame));
    }

    // ---- Touch Data
    auto* data = new QGroupBox(QStringLiteral("Touch Data"), this);
    lblX = coordinateLabel("lblX", data);
    lblY = coordinateLabel("lblY", data);
    {
        auto* g = new QGridLayout(data);
        g->addWidget(new QLabel(QStringLiteral("X"), data), 0, 0);
        g->addWidget(lblX, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Y"), data), 1, 0);
        g->addWidget(lblY, 1, 1);
    }

    // ---- Touch Status
    auto* status = new QGroupBox(QStringLiteral("Touch Status"), this);
    LEDUp = makeLamp("LEDUp", status);
    LEDDown = makeLamp("LEDDown", status);
    {
        auto* g = new QGridLayout(status);
        g->addWidget(new QLabel(QStringLiteral("Pen Up"), status), 0, 0);
        g->addWidget(LEDUp, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Pen Down"), status), 1, 0);
        g->addWidget(LEDDown, 1, 1);
    }

    // ---- Scan
    QGroupBox* scan = scanFrame();
    lblStatus = QtWindowHelpers::textLabel("lblStatus", scan);
    lblStatus->setFrameShape(QFrame::Box);
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setMinimumHeight(22);
    // The cast is unchecked: it relies on the scan frame's layout being a grid. The label takes
    // row 1 across three columns.
    static_cast<QGridLayout*>(scan->layout())->addWidget(lblStatus, 1, 0, 1, 3);

    // ---- Display
    auto* display = new QGroupBox(QStringLiteral("Display"), this);
    optLine = new QRadioButton(QStringLiteral("Line"), display);
    optLine->setObjectName(QStringLiteral("optLine"));
    optDot = new QRadioButton(QStringLiteral("Dot"), display);
    optDot->setObjectName(QStringLiteral("optDot"));
    cmdClear = QtWindowHelpers::namedButton("cmdClear", QStringLiteral("Clear"), display);
    {
        auto* g = new QVBoxLayout(display);
        g->addWidget(optLine);
        g->addWidget(optDot);
        g->addWidget(cmdClear);
    }

    // ---- Calibration
    auto* calibration = new QGroupBox(QStringLiteral("Calibration"), this);
    CmdCalibrate = QtWindowHelpers::namedButton("CmdCalibrate", QStringLiteral("Calibrate"), calibration);
    (new QVBoxLayout(calibration))->addWidget(CmdCalibrate);

    auto* side = new QVBoxLayout;
    for (QGroupBox* box : {data, status, scan, display, calibration}) side->addWidget(box);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frameArea, 0, Qt::AlignTop);
    layout->addLayout(side);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Switching modes toggles both radio buttons, so only the one turning on writes PlotMode. The
    // connections come before Line is checked below, so that first check passes through here too.
    connect(optLine, &QRadioButton::toggled, this, [this](bool on) {
        if (on) PlotMode = 0;
    });
    connect(optDot, &QRadioButton::toggled, this, [this](bool on) {
        if (on) PlotMode = 1;
    });
    connect(cmdClear, &QPushButton::clicked, this, &frmTouchScreen::cmdClear_Click);
    connect(CmdCalibrate, &QPushButton::clicked, this, &frmTouchScreen::CmdCalibrate_Click);
    sendControls_->add(CmdCalibrate);

    // Load: Line chosen, a black pen two pixels wide, every lamp unlit, Start, Stop and Calibrate
    // usable. Stop keeps a poll that is due, so the next Start polls at once.
    optLine->setChecked(true);
    surface_.setForeColor(BasicColor::Black);
    // Lines use the surface's draw width while dots use penWidth_, so the two must be kept equal.
    surface_.setDrawWidth(penWidth_);
    cmdStop->setEnabled(true);
    clearDueOnStop_ = false;
    QtWindowHelpers::centreOnScreen(this);
}

// update() only queues a paint, so several calls before the event loop runs merge into one.
void frmTouchScreen::refresh() {
    Pic->update();
}

// Also drops the ACK or Error left by an earlier scan or calibration.
void frmTouchScreen::scanStarted() {
    sendControls_->setAllowed(CmdCalibrate, false);
    lblStatus->clear();
}

void frmTouchScreen::scanStopped() {
    sendControls_->setAllowed(CmdCalibrate, true);
}

// Returns true only for an acknowledged sample that was plotted. When the send itself fails, it
// leaves before touching any label; on a reply other than ACK, the last position and lamps stay as
// they were.
bool frmTouchScreen::poll(LinkSession& link) {
    if (!link.send(QueryTouchData)) return false;
    if (d_.Link.ReplyCode != Reply::Ack) {
        lblStatus->setText(QStringLiteral("Error"));
        return false;
    }
    lblStatus->setText(QStringLiteral("ACK"));
    const auto& r = d_.Link.ReplyBuffer;
    PenState = r[2];
    // The high byte comes first: bytes 1 and 44 give 1 * 256 + 44 = 300. Larger values are capped
    // at the LCD size, so 512 on a 320-pixel-wide panel becomes 320.
    TouchX = std::min<std::int32_t>(r[3] * 256 + r[4], d_.LcdWidth);
    TouchY = std::min<std::int32_t>(r[5] * 256 + r[6], d_.LcdHeight);
    // A pen state other than 0 or 1 leaves both lamps unchanged, yet the sample is still passed on
    // for plotting.
    if (PenState == 0) {
        setLamp(LEDUp, true);
        setLamp(LEDDown, false);
    } else if (PenState == 1) {
        setLamp(LEDUp, false);
        setLamp(LEDDown, true);
    }
    lblX->setText(QString::number(TouchX));
    lblY->setText(QString::number(TouchY));
    PlotTouchPoint(TouchX, TouchY, PenState);
    return true;
}

void frmTouchScreen::dot(int x, int y) {
    // Division truncates toward zero. Width 2 runs from 0 to 1, putting the extra pixel right and
    // down; width 5 runs from -2 to 2.
    const int from = -(penWidth_ - 1) / 2;
    const int to = penWidth_ / 2;
    for (int dy = from; dy <= to; ++dy)
        for (int dx = from; dx <= to; ++dx) surface_.pset(x + dx, y + dy, BasicColor::Black);
}

// In line mode, pen-down samples at (10, 10) and then (15, 12) give a dot followed by a line
// joining them.
void frmTouchScreen::PlotTouchPoint(int x, int y, int pen) {
    if (PlotMode == 1) {
        // Only the latest sample shows, whatever the pen; the wider pen stays from now on.
        surface_.clear();
        penWidth_ = 5;
        surface_.setDrawWidth(penWidth_);
        dot(x, y);
        refresh();
        return;
    }
    if (pen != 1) {
        PreviousX = PreviousY = 0; // the next pen-down sample starts a new stroke
        return;
    }
    // Both coordinates at 0 mean that no earlier point exists, which is also the state when the
    // window opens.
    if (PreviousX == 0 && PreviousY == 0)
        dot(x, y);
    else
        surface_.line(PreviousX, PreviousY, x, y, BasicColor::Black);
    PreviousX = static_cast<std::int16_t>(x);
    PreviousY = static_cast<std::int16_t>(y);
    refresh();
}

void frmTouchScreen::cmdClear_Click() {
    surface_.clear();
    refresh();
}

// If the link cannot be taken or the send fails, the status label keeps its former text.
void frmTouchScreen::CmdCalibrate_Click() {
    LinkSession link(d_, this);
    if (!link || !link.send(SendTouchCalibrate)) return;
    lblStatus->setText(d_.Link.ReplyCode == Reply::Ack ? QStringLiteral("ACK") : QStringLiteral("Error"));
}

frmTouchScreen* OpenTouchScreen(Designer& d, QWidget* parent) {
    // The parent is used only inside the lambda, so it has no effect unless a new window is
    // created.
    return WindowRegistry::of(d).showOrRaise<frmTouchScreen>([&] { return new frmTouchScreen(d, parent); });
}
