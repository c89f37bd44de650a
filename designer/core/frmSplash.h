#pragma once
// The splash window shown while the designer starts. Its one-shot timer sets SplashTimeUp after
// five seconds, on which the start-up goes on.
#include <QWidget>

class QLabel;
class QTimer;
struct Designer;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int SplashMilliseconds = 5000;

    explicit frmSplash(Designer& d, QWidget* parent = nullptr);

    QTimer* TimerSplash = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;

signals:
    void timeUp(); // SplashTimeUp has become -1

private:
    void timerSplashTick();
    Designer& d_;
};
