#pragma once
// "Touch Screen": polls the module's touch controller, shows the pen state and position, and plots
// the touches on a white area of the LCD's size inside the module's frame picture. Calibrate starts
// the module's own touch calibration.
#include "device/frmScanPanel.h"
#include "platform/Surface.h"

#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

class frmTouchScreen : public frmScanPanel {
    Q_OBJECT
public:
    explicit frmTouchScreen(Designer& d, QWidget* parent = nullptr);

    QWidget* Pic;
    QLabel* Image1;
    QLabel *lblX, *lblY;
    QLabel *LEDUp, *LEDDown;
    QLabel* lblStatus;
    QRadioButton *optLine, *optDot;
    QPushButton* cmdClear;
    QPushButton* CmdCalibrate;

    std::int16_t PlotMode = 0; // 0 line, 1 dot
    std::int16_t PenState = 0;
    std::int32_t TouchX = 0;
    std::int32_t TouchY = 0;
    std::int16_t PreviousX = 0;
    std::int16_t PreviousY = 0;

    // What the drawing area shows, one pixel per LCD pixel.
    const QImage& picture() const { return surface_.image(); }
    int penWidth() const { return penWidth_; }

    void cmdClear_Click();
    void CmdCalibrate_Click();
    void PlotTouchPoint(int x, int y, int pen);

protected:
    bool poll(LinkSession& link) override;
    void scanStarted() override;
    void scanStopped() override;

private:
    // A dot of the pen's width centred on (x, y), the extra pixel of an even width right and down.
    void dot(int x, int y);
    void refresh();

    Surface surface_;
    int penWidth_ = 2;
};

// Shows the one Touch Screen window, creating it on first use.
frmTouchScreen* OpenTouchScreen(Designer& d, QWidget* parent = nullptr);
