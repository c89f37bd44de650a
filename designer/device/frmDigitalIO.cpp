/*
 * Shows eight pins as check boxes or lamps and exchanges their levels with the module on every
 * poll. The constructor fixes each pin's direction in PinIsInput; clicks only store a level in
 * OutputLevel, and poll, called with a link session, sends those levels and reads the inputs. A
 * click therefore causes no traffic by itself.
 */
#include "device/frmDigitalIO.h"

#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "device/LinkState.h"
#include "device/QtLinkSession.h"
#include "device/TerCommands.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

frmDigitalIO::frmDigitalIO(Designer& d, QWidget* parent) : frmScanPanel(d, parent, PinScanMs) {
    setObjectName(QStringLiteral("frmDigitalIO"));
    setWindowTitle(QStringLiteral("Digital I/O"));

    auto* pins = new QGroupBox(QStringLiteral("Digital IO"), this);
    auto* g = new QGridLayout(pins);
    for (int pin = 0; pin < 8; ++pin) {
        const auto i = static_cast<std::size_t>(pin);
        chkDIO[i] = new QCheckBox(QStringLiteral("DO%1").arg(pin), pins);
        chkDIO[i]->setObjectName(QStringLiteral("chkDIO%1").arg(pin));
        // The temporary byte array lasts until the end of this statement, so the name pointer is
        // valid only during the call.
        LEDs[i] = makeLamp(QStringLiteral("LED%1").arg(pin).toLatin1().constData(), pins);
        g->addWidget(chkDIO[i], pin, 0);
        g->addWidget(LEDs[i], pin, 1);
        // The level is taken from a click of the user; the next poll sends it.
        connect(chkDIO[i], &QCheckBox::clicked, this, [this, pin] { chkDIO_Click(pin); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pins);
    layout->addWidget(scanFrame());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the directions are read once from the hardware configuration.
    for (int pin = 0; pin < 8; ++pin) {
        // Every pin was built as an output. A zero in SetDIO makes it an input: its lamp appears,
        // and its box becomes a disabled caption, DI3 for pin 3, that the user cannot click.
        const auto i = static_cast<std::size_t>(pin);
        LEDs[i]->hide();
        if (d.HardwareConfig.SetDIO[i] != 0) continue;
        LEDs[i]->show();
        chkDIO[i]->setText(QStringLiteral("DI%1").arg(pin));
        chkDIO[i]->setEnabled(false);
        PinIsInput[i] = 1;
    }
    QtWindowHelpers::centreOnScreen(this);
}

void frmDigitalIO::chkDIO_Click(int pin) {
    // Guards the array accesses below. OutputLevel starts at 0, like the unchecked boxes, so an
    // output is sent 0 until its box is ticked.
    if (pin < 0 || pin > 7) return;
    const auto i = static_cast<std::size_t>(pin);
    OutputLevel[i] = chkDIO[i]->isChecked() ? 1 : 0;
}

// Handles the pins in order, one exchange each, and stops at the first failure; the pins after it
// are neither sent nor read in that round.
bool frmDigitalIO::poll(LinkSession& link) {
    for (int pin = 0; pin < 8; ++pin) {
        const auto i = static_cast<std::size_t>(pin);
        const bool goOn = PinIsInput[i] ? link.send(QueryDigitalInput, pin)
                                        : link.send(SendDigitalOutput, pin, OutputLevel[i]);
        // The window may have closed during the wait, so nothing of it is touched after a false
        // result.
        if (!goOn) return false;
        if (d_.Link.ReplyCode != Reply::Ack) {
            ShowMessage(d_.ui, QStringLiteral("Comm Error"));
            return false;
        }
        // Runs only after the acknowledgement check, so a failed reply cannot change a lamp. Only
        // the value 1 in reply byte 2 counts as high.
        if (PinIsInput[i]) setLamp(LEDs[i], d_.Link.ReplyBuffer[2] == 1);
    }
    return true;
}

frmDigitalIO* OpenDigitalIO(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmDigitalIO>([&] { return new frmDigitalIO(d, parent); });
}
