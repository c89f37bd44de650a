#pragma once
// "Analog Input": the module's eight analog channels, read at every poll and shown as the
// converter's count and as volts against the project's ADC reference.
#include "device/frmScanPanel.h"

#include <QString>

#include <array>

class QLabel;

class frmAnalogIO : public frmScanPanel {
    Q_OBJECT
public:
    explicit frmAnalogIO(Designer& d, QWidget* parent = nullptr);

    std::array<QLabel*, 8> lblCHCount{}; // lblCH0Count .. lblCH7Count
    std::array<QLabel*, 8> lblCHVolt{};  // lblCH0Volt .. lblCH7Volt

    double AdcReference = 3.3;

protected:
    bool poll(LinkSession& link) override;
};

// Volts of a count: count / 1024 x reference, rounded to whole millivolts (halves to the even
// neighbour), in its shortest decimal form.
QString AnalogVoltsText(int count, double reference);

// Shows the one Analog Input window, creating it on first use.
frmAnalogIO* OpenAnalogIO(Designer& d, QWidget* parent = nullptr);
