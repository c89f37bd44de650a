/*
 * Builds the PWM and Audio panels and sends one command for each user action. The handlers pass a
 * bound command to SendFromPanel and, when it reports a refusal, put the control back to its
 * earlier state. For sliders that state is kept in the label beside them, so the label must hold
 * the value last sent and not the position being dragged. Start values are set before the signals
 * are connected, which keeps opening a window from sending anything.
 */
#include "device/frmAudio.h"

#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "device/QtLinkSession.h"
#include "device/TerCommands.h"
#include "device/frmBeep.h"
#include "platform/UiHooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <cmath>
#include <functional>

namespace {

// The text starts at 0, which matches the start position of a new slider and gives sliderClick a
// number to return to.
QLabel* levelLabel(const char* name, QWidget* parent, bool boxed) {
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(40);
    if (boxed) l->setFrameShape(QFrame::Box);
    return l;
}

QSlider* slider(const char* name, int maximum, QWidget* parent) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(name));
    // Qt keeps the value inside this range, so the slider commands need no check of their own.
    s->setRange(0, maximum);
    s->setMinimumWidth(200);
    return s;
}

// A slider whose click the link refused goes back to the value its label shows, the one last sent.
void sliderClick(Designer& d, QWidget* panel, QSlider* slider, QLabel* label,
                 const std::function<void(Designer&, int)>& command) {
    // Read once, so the label shows the same value that was sent even if the slider moves
    // meanwhile.
    const int value = slider->value();
    const auto show = [label, value] { label->setText(QString::number(value)); };
    // command is held by reference, so this lambda must not outlive the call to sliderClick.
    const auto send = [&command, value](Designer& link) { command(link, value); };
    if (!SendFromPanel(d, panel, show, send, true)) slider->setValue(label->text().toInt());
}

} // namespace

// ---- PWM --------------------------------------------------------------------------------------------

frmPWM::frmPWM(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmPWM"));
    setWindowTitle(QStringLiteral("PWM Output"));
    // Closing destroys the window, so a pointer returned by OpenPWM is valid only while the window
    // is open.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    // Addresses of the members, so that one loop can create both channels and still fill the named
    // fields.
    QSlider** sliders[] = {&SliderPWM0, &SliderPWM1};
    QLabel** labels[] = {&lblPWM0Value, &lblPWM1Value};
    for (int channel = 0; channel < 2; ++channel) {
        auto* frame = new QGroupBox(QStringLiteral("PWM%1").arg(channel), this);
        auto* row = new QHBoxLayout(frame);
        *sliders[channel] = slider(channel == 0 ? "SliderPWM0" : "SliderPWM1", 312, frame);
        *labels[channel] = levelLabel(channel == 0 ? "lblPWM0Value" : "lblPWM1Value", frame, false);
        row->addWidget(*sliders[channel]);
        row->addWidget(*labels[channel]);
        layout->addWidget(frame);
        // channel is captured by value. A reference would refer to a loop variable that no longer
        // exists when the user clicks.
        OnSliderClick(*sliders[channel], [this, channel] { SliderPWM_Click(channel); });
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Must follow the loop: the list copies the slider pointers, which are set only there.
    new SendControls(d_, this, {SliderPWM0, SliderPWM1});
}

void frmPWM::SliderPWM_Click(int channel) {
    // The channel picks the slider and its label and is also bound into the command, since
    // sliderClick passes on only a value.
    sliderClick(d_, this, channel == 0 ? SliderPWM0 : SliderPWM1, channel == 0 ? lblPWM0Value : lblPWM1Value,
                [channel](Designer& d, int value) { SendPwmOutput(d, channel, value); });
}

// ---- Audio ------------------------------------------------------------------------------------------

frmAudio::frmAudio(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmAudio"));
    setWindowTitle(QStringLiteral("Audio"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* play = new QGroupBox(QStringLiteral("Play"), this);
    auto* playGrid = new QGridLayout(play);
    ComboSound = new QComboBox(play);
    ComboSound->setObjectName(QStringLiteral("ComboSound"));
    // The row order matters, because ComboSound_Click computes the ID from the row and not from
    // the text.
    static constexpr const char* sounds[] = {
        "2 - DTMF0",     "3 - DTMF1",     "4 - DTMF2",    "5 - DTMF3",    "6 - DTMF4",     "7 - DTMF5",
        "8 - DTMF6",     "9 - DTMF7",     "10 - DTMF8",   "11 - DTMF9",   "12 - DTMF*",    "13 - DTMF#",
        "14 - CLICK16A", "15 - CLICK17A", "16 - CLICK1A", "17 - CLICK1B", "18 - CLICK20A", "19 - CLICK4C",
        "20 - CLICKD",   "21 - CLICKO",   "22 - CLICKR",  "23 - CLICKT",  "24 - CLICKU",   "25 - SWITCH",
    };
    for (const char* s : sounds) ComboSound->addItem(QString::fromLatin1(s));
    txtID = new QLineEdit(play);
    txtID->setObjectName(QStringLiteral("txtID"));
    cmdPlay = new QPushButton(QStringLiteral("Play"), play);
    cmdPlay->setObjectName(QStringLiteral("cmdPlay"));
    playGrid->addWidget(new QLabel(QStringLiteral("Internal Sounds"), play), 0, 0);
    playGrid->addWidget(ComboSound, 0, 1);
    playGrid->addWidget(new QLabel(QStringLiteral("Audio File ID"), play), 1, 0);
    playGrid->addWidget(txtID, 1, 1);
    playGrid->addWidget(cmdPlay, 2, 0, 1, 2);

    auto* volume = new QGroupBox(QStringLiteral("Volume"), this);
    auto* volumeGrid = new QGridLayout(volume);
    SliderEnt = slider("SliderEnt", 100, volume);
    SliderExt = slider("SliderExt", 100, volume);
    lblEntVolume = levelLabel("lblEntVolume", volume, true);
    lblExtVolume = levelLabel("lblExtVolume", volume, true);
    chkMute = new QCheckBox(QStringLiteral("Mute"), volume);
    chkMute->setObjectName(QStringLiteral("chkMute"));
    volumeGrid->addWidget(new QLabel(QStringLiteral("Enternal Volume"), volume), 0, 0);
    volumeGrid->addWidget(SliderEnt, 0, 1);
    volumeGrid->addWidget(lblEntVolume, 0, 2);
    volumeGrid->addWidget(new QLabel(QStringLiteral("External Volume"), volume), 1, 0);
    volumeGrid->addWidget(SliderExt, 1, 1);
    volumeGrid->addWidget(lblExtVolume, 1, 2);
    volumeGrid->addWidget(chkMute, 2, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(play);
    layout->addWidget(volume);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Opening sets everything to fixed values and sends nothing.
    txtID->setText(QStringLiteral("0"));
    ComboSound->setCurrentIndex(0);
    // Called directly because setting the index by code does not emit activated. It replaces the 0
    // in the ID box with 16, the ID of row 0.
    ComboSound_Click();
    SliderEnt->setValue(50);
    SliderExt->setValue(50);
    // The labels are filled by hand since no command has run yet. If they stayed at 0, the first
    // refused click would move the slider to 0 instead of back to 50.
    lblEntVolume->setText(QStringLiteral("50"));
    lblExtVolume->setText(QStringLiteral("50"));
    chkMute->setChecked(false);

    // activated comes only from the user, and also when the same entry is chosen again, so a
    // choice restores its ID after the box has been edited.
    connect(ComboSound, &QComboBox::activated, this, &frmAudio::ComboSound_Click);
    connect(cmdPlay, &QPushButton::clicked, this, &frmAudio::cmdPlay_Click);
    OnSliderClick(SliderEnt, [this] { SliderEnt_Click(); });
    OnSliderClick(SliderExt, [this] { SliderExt_Click(); });
    // Only the user's click sends; ticking by code does not.
    connect(chkMute, &QCheckBox::clicked, this, &frmAudio::chkMute_Click);
    // Created last, when the listed controls exist and have their start values.
    new SendControls(d_, this, {cmdPlay, SliderEnt, SliderExt, chkMute});
}

void frmAudio::ComboSound_Click() {
    // Row 0 gives 16 and the last of the 24 rows gives 39. Nothing is sent until Play is clicked.
    txtID->setText(QString::number(ComboSound->currentIndex() + 16));
}

// Plays whatever ID is in the text box, whether it was typed or filled in by the sound list.
void frmAudio::cmdPlay_Click() {
    bool ok = false;
    const double value = txtID->text().trimmed().toDouble(&ok);
    // -1 marks text that cannot be used, so the one range test below covers it. isfinite is needed
    // because "nan" can parse as a number and would pass both comparisons. Ties round to even: 2.5
    // gives 2, and 255.5 gives 256, which is refused.
    const double whole = ok && std::isfinite(value) ? std::nearbyint(value) : -1;
    // The ID travels as one byte: anything outside 0..255 is refused like a text that is no number.
    if (whole < 0 || whole > 255) {
        ShowMessage(d_.ui, QStringLiteral(" Invalid ID value"));
        return;
    }
    // The range test has to come before this cast, which is undefined for a value outside int.
    const int id = static_cast<int>(whole);
    // The empty third argument means there is no label to update, as the ID box already shows the
    // number.
    SendFromPanel(
        d_, this, {}, [id](Designer& d) { SendPlayAudio(d, id); }, true);
}

// SendInternalVolume already has the form sliderClick expects, so it is passed without a lambda.
void frmAudio::SliderEnt_Click() {
    sliderClick(d_, this, SliderEnt, lblEntVolume, SendInternalVolume);
}

void frmAudio::SliderExt_Click() {
    sliderClick(d_, this, SliderExt, lblExtVolume, SendExternalVolume);
}

void frmAudio::chkMute_Click() {
    // The box has already changed with the click: a click the link refused puts it back.
    const bool ticked = chkMute->isChecked();
    // The command takes sound on, the opposite of the tick: a ticked box sends 0.
    const int soundOn = ticked ? 0 : 1;
    // Restoring the tick with setChecked does not emit clicked, so it cannot start another send.
    if (!SendFromPanel(
            d_, this, {}, [soundOn](Designer& d) { SendAudioMute(d, soundOn); }, true))
        chkMute->setChecked(!ticked);
}

frmPWM* OpenPWM(Designer& d, QWidget* parent) {
    return WindowRegistry::showOrRaiseWindow<frmPWM>(d, parent);
}

// As with the PWM window, the returned pointer must not be used after the window has been closed.
frmAudio* OpenAudio(Designer& d, QWidget* parent) {
    return WindowRegistry::showOrRaiseWindow<frmAudio>(d, parent);
}
