#pragma once
// "Digital I/O": the module's eight digital pins, inputs or outputs as the project's hardware
// configuration says. Every poll drives each output pin to the level of its check box and reads each
// input pin into its lamp.
#include "device/frmScanPanel.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;

class frmDigitalIO : public frmScanPanel {
    Q_OBJECT
public:
    explicit frmDigitalIO(Designer& d, QWidget* parent = nullptr);

    std::array<QCheckBox*, 8> chkDIO{};
    std::array<QLabel*, 8> LEDs{}; // LED0 .. LED7

    std::array<std::int16_t, 8> PinIsInput{};
    std::array<std::int16_t, 8> OutputLevel{};

    void chkDIO_Click(int pin);

protected:
    bool poll(LinkSession& link) override;
};

// Shows the one Digital I/O window, creating it on first use.
frmDigitalIO* OpenDigitalIO(Designer& d, QWidget* parent = nullptr);
