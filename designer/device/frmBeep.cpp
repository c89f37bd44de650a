/*
 * Builds the beep and backlight windows and turns their clicks into commands for the module. The
 * beep window keeps a parsed duration beside its text box, so the button sends the last usable
 * number whatever the box holds now. The backlight window keeps its state in Designer; its two
 * handlers give SendFromPanel one callback that stores and displays the new state and a second
 * that sends what was stored, so the first has to run before the second. Slider clicks come
 * through an event filter that defers them to the event loop.
 */
#include "device/frmBeep.h"

#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "device/QtLinkSession.h"
#include "device/TerCommands.h"
#include "platform/QtWindowHelpers.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace {

class SliderClickFilter : public QObject {
public:
    // The slider is both parent and watched object, so the filter lives exactly as long as the
    // slider and nobody else has to delete it.
    SliderClickFilter(QSlider* slider, std::function<void()> click)
        : QObject(slider), slider_(slider), click_(std::move(click)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Other buttons are ignored. The slider is also the timer's context object, so Qt drops a
        // pending call if the slider is destroyed first.
        if (watched == slider_ && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            QTimer::singleShot(0, slider_, click_); // after the slider has taken the release
        // False passes the event on; returning true here would keep the release from the slider
        // and leave its handle pressed.
        return false;
    }

private:
    QSlider* slider_;
    std::function<void()> click_;
};

} // namespace

// Each call adds a further filter, so a second call for the same slider would run both callbacks
// on one click.
void OnSliderClick(QSlider* slider, std::function<void()> click) {
    slider->installEventFilter(new SliderClickFilter(slider, std::move(click)));
}

// ---- Beep -------------------------------------------------------------------------------------------

frmBeep::frmBeep(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmBeep"));
    setWindowTitle(QStringLiteral("Beep"));
    // Closing destroys the window, so the duration typed here is lost and the next opening starts
    // from 200 again.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* label = new QLabel(QStringLiteral("Beep duration in msec"), this);
    txtTimer = new QLineEdit(this);
    txtTimer->setObjectName(QStringLiteral("txtTimer"));
    QtWindowHelpers::limitTyping(txtTimer, 3);
    cmdBeep = new QPushButton(QStringLiteral("Beep"), this);
    cmdBeep->setObjectName(QStringLiteral("cmdBeep"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(txtTimer, 0, 1);
    grid->addWidget(cmdBeep, 1, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(txtTimer, &QLineEdit::textChanged, this, &frmBeep::txtTimer_Change);
    connect(cmdBeep, &QPushButton::clicked, this, &frmBeep::cmdBeep_Click);
    new SendControls(d_, this, {cmdBeep});
    // Set after the connection above, so that txtTimer_Change runs and takes BeepDurationMs from 0
    // to 200. Set earlier, the box would read 200 while the button sent 0.
    txtTimer->setText(QStringLiteral("200"));
}

// Keeps BeepDurationMs within 0 to 255. "2.5" gives 2 and "3.5" gives 4; "300" gives 255, and so
// does "-1", since a negative number goes to the upper end and not to 0.
void frmBeep::txtTimer_Change() {
    bool ok = false;
    const double value = txtTimer->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return;   // empty or not a number: the duration stays
    const double whole = std::nearbyint(value); // halves to the even neighbour
    BeepDurationMs = (whole < 0 || whole > 255) ? 255 : static_cast<std::int16_t>(whole);
}

void frmBeep::cmdBeep_Click() {
    // The callback takes a copy of the number and so needs nothing from the window when it runs.
    const int duration = BeepDurationMs;
    SendFromPanel(
        d_, this, {}, [duration](Designer& d) { SendBeep(d, duration); }, false);
}

// ---- Backlight --------------------------------------------------------------------------------------

frmBacklight::frmBacklight(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmBacklight"));
    setWindowTitle(QStringLiteral("Backlight"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* label = new QLabel(QStringLiteral("Brightness:"), this);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 127);
    Slider1->setMinimumWidth(200);
    lblBrightnessLevel = new QLabel(this);
    lblBrightnessLevel->setObjectName(QStringLiteral("lblBrightnessLevel"));
    lblBrightnessLevel->setFrameShape(QFrame::Box);
    lblBrightnessLevel->setAlignment(Qt::AlignCenter);
    lblBrightnessLevel->setMinimumWidth(40);
    cmdBacklight = new QPushButton(this);
    cmdBacklight->setObjectName(QStringLiteral("cmdBacklight"));
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    cmdBacklight->setFont(f);
    // A flat button draws no raised face of its own, so the colour that showOnOff puts in the
    // palette stays visible.
    cmdBacklight->setAutoFillBackground(true);
    cmdBacklight->setFlat(true);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(Slider1, 0, 1);
    grid->addWidget(lblBrightnessLevel, 0, 2);
    grid->addWidget(cmdBacklight, 1, 0, 1, 2);
    grid->addWidget(cmdClose, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // The level last chosen shows as it is, also above the slider's end (128 at start-up).
    Slider1->setValue(d.BacklightLevel);
    // Taken from the stored level and not from the slider, which clamps to its range: for 128 the
    // slider stands at 127 while the label reads 128.
    lblBrightnessLevel->setText(QString::number(d.BacklightLevel));
    showOnOff();

    // The level goes out when the user clicks the slider, not on every step of a drag or a key.
    OnSliderClick(Slider1, [this] { Slider1_Click(); });
    connect(cmdBacklight, &QPushButton::clicked, this, &frmBacklight::cmdBacklight_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    new SendControls(d_, this, {cmdBacklight, Slider1});
}

void frmBacklight::showOnOff() {
    const bool on = d_.BacklightOn != 0;
    cmdBacklight->setText(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    QPalette p = cmdBacklight->palette();
    const QColor colour = on ? QColor(0, 255, 0) : QColor(255, 0, 0);
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    cmdBacklight->setPalette(p);
}

// The panel shows a new state only when it goes to the module: a click the link refuses changes
// nothing, and the slider returns to the level last sent.
void frmBacklight::cmdBacklight_Click() {
    // Any non-zero state counts as on and becomes 0; zero becomes 1.
    const auto show = [this] {
        d_.BacklightOn = d_.BacklightOn != 0 ? 0 : 1;
        showOnOff();
    };
    SendFromPanel(
        d_, this, show, [](Designer& d) { SendBacklightOnOff(d, d.BacklightOn); }, false);
}

void frmBacklight::Slider1_Click() {
    const auto show = [this] {
        d_.BacklightLevel = static_cast<std::int16_t>(Slider1->value());
        lblBrightnessLevel->setText(QString::number(d_.BacklightLevel));
    };
    // The value set on refusal comes from code, not the mouse, so it does not trigger another
    // send. A stored 128 puts the slider back at 127.
    if (!SendFromPanel(
            d_, this, show, [](Designer& d) { SendBacklightLevel(d, d.BacklightLevel); }, false))
        Slider1->setValue(d_.BacklightLevel);
}

frmBeep* OpenBeep(Designer& d, QWidget* parent) {
    return WindowRegistry::showOrRaiseWindow<frmBeep>(d, parent);
}

frmBacklight* OpenBacklight(Designer& d, QWidget* parent) {
    return WindowRegistry::showOrRaiseWindow<frmBacklight>(d, parent);
}
