#pragma once
// "PWM Output" and "Audio": the module's two PWM outputs and its audio player driven by hand. Both
// start from fixed values at every opening and do not read the module's settings.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
struct Designer;

class frmPWM : public QWidget {
    Q_OBJECT
public:
    explicit frmPWM(Designer& d, QWidget* parent = nullptr);

    QSlider* SliderPWM0;
    QSlider* SliderPWM1;
    QLabel* lblPWM0Value;
    QLabel* lblPWM1Value;

    void SliderPWM_Click(int channel);

private:
    Designer& d_;
};

class frmAudio : public QWidget {
    Q_OBJECT
public:
    explicit frmAudio(Designer& d, QWidget* parent = nullptr);

    QComboBox* ComboSound;
    QLineEdit* txtID;
    QPushButton* cmdPlay;
    QSlider* SliderEnt;
    QSlider* SliderExt;
    QLabel* lblEntVolume;
    QLabel* lblExtVolume;
    QCheckBox* chkMute;

    void ComboSound_Click();
    void cmdPlay_Click();
    void SliderEnt_Click();
    void SliderExt_Click();
    void chkMute_Click();

private:
    Designer& d_;
};

frmPWM* OpenPWM(Designer& d, QWidget* parent = nullptr);
frmAudio* OpenAudio(Designer& d, QWidget* parent = nullptr);
