#pragma once
// "Beep" and "Backlight": the module's buzzer and LCD backlight driven by hand.
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
struct Designer;

class frmBeep : public QWidget {
    Q_OBJECT
public:
    explicit frmBeep(Designer& d, QWidget* parent = nullptr);

    QLineEdit* txtTimer;
    QPushButton* cmdBeep;
    std::int16_t BeepDurationMs = 0;

    void txtTimer_Change();
    void cmdBeep_Click();

private:
    Designer& d_;
};

class frmBacklight : public QWidget {
    Q_OBJECT
public:
    explicit frmBacklight(Designer& d, QWidget* parent = nullptr);

    QSlider* Slider1;
    QLabel* lblBrightnessLevel;
    QPushButton* cmdBacklight;
    QPushButton* cmdClose;

    void cmdBacklight_Click();
    void Slider1_Click();

private:
    void showOnOff();
    Designer& d_;
};

// Runs `click` when the user presses and releases the mouse on the slider, once the slider has taken
// the release and the event has been handled (never inside the event's handling, so a click that
// waits for the module runs no exchange inside an event filter, and nothing runs once the slider has
// gone); drags in between, keys and values set by code run nothing.
void OnSliderClick(QSlider* slider, std::function<void()> click);

// Show the one window of each, creating it on first use.
frmBeep* OpenBeep(Designer& d, QWidget* parent = nullptr);
frmBacklight* OpenBacklight(Designer& d, QWidget* parent = nullptr);
