/*
 * Builds the grid of eight channels and refills it at each poll. A poll asks for the channels one
 * by one, collects the counts in a local array and touches the labels only after the eighth good
 * reply, so the display never mixes two polls. AnalogVoltsText then converts each count with the
 * reference chosen when the window was built.
 */
#include "device/frmAnalogIO.h"

#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "device/LinkState.h"
#include "device/QtLinkSession.h"
#include "device/TerCommands.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"
#include "platform/VbNumber.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdint>

namespace {

// Makes one framed value field, showing 0 until the first complete poll.
QLabel* reading(const QString& name, QWidget* parent) {
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    // Without this a label does not paint its own background, and the white set in the palette
    // below would not be visible.
    l->setAutoFillBackground(true);
    l->setMinimumWidth(60);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    return l;
}

} // namespace

QString AnalogVoltsText(int count, double reference) {
    // Whole millivolts, so that a tie is a tie: count x reference in millivolts is a whole number, and
    // dividing it by 1024 (whatever resolution the module's converter is set to) is exact in a double.
    const auto referenceMv = static_cast<std::int64_t>(VbNumber::roundHalfEven(reference * 1000.0));
    // Count 512 at 2.5 V gives 512 * 2500 / 1024 = 1250 millivolts, shown as "1.25". The product
    // is formed in 64 bits, so it cannot overflow for an int count and a reference of a few volts.
    const auto millivolts = static_cast<std::int64_t>(
        VbNumber::roundHalfEven(static_cast<double>(std::int64_t(count) * referenceMv) / 1024.0));
    // The shortest decimal form: no trailing zeros, no point for whole volts.
    QString text = QString::number(millivolts / 1000);
    // Skipped for whole volts, so 2000 millivolts shows as "2".
    if (std::int64_t fraction = millivolts % 1000) {
        // Padding to three digits keeps the place value: 5 millivolts becomes "005" and shows as
        // "0.005", not "0.5".
        QString digits = QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return text;
}

frmAnalogIO::frmAnalogIO(Designer& d, QWidget* parent) : frmScanPanel(d, parent, PinScanMs) {
    setObjectName(QStringLiteral("frmAnalogIO"));
    setWindowTitle(QStringLiteral("Analog Input"));

    auto* inputs = new QGroupBox(QStringLiteral("Analog Inputs"), this);
    auto* g = new QGridLayout(inputs);
    for (int ch = 0; ch < 8; ++ch) {
        const auto i = static_cast<std::size_t>(ch);
        lblCHCount[i] = reading(QStringLiteral("lblCH%1Count").arg(ch), inputs);
        lblCHVolt[i] = reading(QStringLiteral("lblCH%1Volt").arg(ch), inputs);
        g->addWidget(new QLabel(QStringLiteral("CH%1").arg(ch), inputs), ch, 0);
        g->addWidget(lblCHCount[i], ch, 1);
        g->addWidget(lblCHVolt[i], ch, 2);
        g->addWidget(new QLabel(QStringLiteral("V"), inputs), ch, 3);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs);
    layout->addWidget(scanFrame());
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the reference is read once from the hardware configuration.
    AdcReference = d.HardwareConfig.ADCVref == 1 ? 2.5 : 3.3;
    QtWindowHelpers::centreOnScreen(this);
}

// Returns true only when all eight channels answered with ACK.
bool frmAnalogIO::poll(LinkSession& link) {
    std::array<int, 8> counts{};
    for (int ch = 0; ch < 8; ++ch) {
        // A send that fails ends the poll without a message from here, unlike a reply that is not
        // ACK.
        if (!link.send(QueryAnalogInput, ch)) return false;
        if (d_.Link.ReplyCode != Reply::Ack) {
            // The labels keep the last complete poll.
            ShowMessage(d_.ui, QStringLiteral("Comm Error"));
            return false;
        }
        // The count arrives high byte first: bytes 2 and 3 holding 3 and 255 give 3 * 256 + 255 =
        // 1023.
        counts[static_cast<std::size_t>(ch)] = d_.Link.ReplyBuffer[2] * 256 + d_.Link.ReplyBuffer[3];
    }
    for (std::size_t i = 0; i < 8; ++i) lblCHCount[i]->setText(QString::number(counts[i]));
    for (std::size_t i = 0; i < 8; ++i) lblCHVolt[i]->setText(AnalogVoltsText(counts[i], AdcReference));
    return true;
}

frmAnalogIO* OpenAnalogIO(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmAnalogIO>([&] { return new frmAnalogIO(d, parent); });
}
