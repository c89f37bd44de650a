/*
 * Displays the serial settings and tests the link with three queries in a row. The constructor
 * copies the settings from Designer into labels; the button then opens a LinkSession and walks a
 * table of queries. Each query leaves its outcome in d_.Link, so the reply code is checked and the
 * characters are copied out before the next query is sent. The gathered text appears in green when
 * all three succeed, and the first failure ends the test in red.
 */
#include "device/frmCommunication.h"

#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "device/LinkState.h"
#include "device/QtLinkSession.h"
#include "device/TerCommands.h"
#include "platform/QtWindowHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Reply bytes 2 .. 2+count-1 as characters; zero bytes are left out wherever they stand.
QString replyCharacters(const Designer& d, int count) {
    // The loop also stops at the end of the buffer, so a large count cannot read past it. With
    // count 5, bytes 2 to 6 are read; '1' '.' '2' 0 0 gives "1.2".
    QByteArray bytes;
    for (int i = 2; i < 2 + count && i < static_cast<int>(d.Link.ReplyBuffer.size()); ++i)
        if (d.Link.ReplyBuffer[static_cast<std::size_t>(i)] != 0)
            bytes.append(static_cast<char>(d.Link.ReplyBuffer[static_cast<std::size_t>(i)]));
    return QString::fromLatin1(bytes);
}

} // namespace

frmCommunication::frmCommunication(Designer& d, QWidget* parent) : QWidget(parent, Qt::Window), d_(d) {
    setObjectName(QStringLiteral("frmCommunication"));
    setWindowTitle(QStringLiteral("Communication Test"));
    setAttribute(Qt::WA_DeleteOnClose);

    lblCommPortNumber = new QLabel(QStringLiteral("Port Number = "), this);
    lblCommPortNumber->setObjectName(QStringLiteral("lblCommPortNumber"));
    lblCommBaudRate = new QLabel(QStringLiteral("Baud Rate = "), this);
    lblCommBaudRate->setObjectName(QStringLiteral("lblCommBaudRate"));
    lblCommDeviceID = new QLabel(QStringLiteral("Device ID = "), this);
    lblCommDeviceID->setObjectName(QStringLiteral("lblCommDeviceID"));
    lblStatus = QtWindowHelpers::textLabel("lblStatus", this);
    lblStatus->setWordWrap(true);
    lblStatus->setFrameShape(QFrame::Box);
    // Needed for the black background that showStatus sets in the palette; without it the label
    // would let its parent show through.
    lblStatus->setAutoFillBackground(true);
    lblStatus->setMinimumSize(260, 80);
    cmdRS232Test = new QPushButton(QStringLiteral("Test"), this);
    cmdRS232Test->setObjectName(QStringLiteral("cmdRS232Test"));
    cmdClose = new QPushButton(QStringLiteral("Cancel"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblCommPortNumber, 0, 0, 1, 2);
    grid->addWidget(lblCommBaudRate, 1, 0, 1, 2);
    grid->addWidget(lblCommDeviceID, 2, 0, 1, 2);
    grid->addWidget(lblStatus, 3, 0, 1, 2);
    grid->addWidget(cmdRS232Test, 4, 0);
    grid->addWidget(cmdClose, 4, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // The settings are read once, when the window opens.
    lblCommPortNumber->setText(QStringLiteral("Port Number:") + QString::number(d.ComPortNumber));
    lblCommDeviceID->setText(QStringLiteral("Device ID:") + QString::number(d.DeviceId));
    static constexpr const char* baudTexts[] = {
        "Baud Rate: 9600 bit/sec",  "Baud Rate: 19200 bit/sec",  "Baud Rate: 38400 bit/sec",
        "Baud Rate: 57600 bit/sec", "Baud Rate: 115200 bit/sec",
    };
    // The index is checked before it is used on the five texts. Any other value leaves the caption
    // given at creation, without a rate.
    if (d.BaudRateIndex >= 0 && d.BaudRateIndex <= 4)
        lblCommBaudRate->setText(QString::fromLatin1(baudTexts[d.BaudRateIndex]));
    // The empty text only serves to paint the box black before the first test.
    showStatus(QString(), true);

    connect(cmdRS232Test, &QPushButton::clicked, this, &frmCommunication::cmdRS232Test_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    new SendControls(d_, this, {cmdRS232Test});
}

void frmCommunication::showStatus(const QString& text, bool ok) {
    QPalette p = lblStatus->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, ok ? QColor(0, 255, 0) : QColor(255, 0, 0));
    lblStatus->setPalette(p);
    lblStatus->setText(text);
}

void frmCommunication::cmdRS232Test_Click() {
    // The session comes before the status is cleared, so when it cannot be had the result of the
    // previous test stays on screen.
    LinkSession link(d_, this);
    if (!link) return;
    showStatus(QString(), true);
    QString text;
    // Here characters is the number of reply bytes to show, counted from byte 2 of the reply.
    struct Step {
        void (*query)(Designer&);
        const char* title;
        int characters;
    };
    // The order here is the order of the lines in the result. The product number takes reply bytes
    // 2 to 11, the firmware version 2 to 6 and the serial number 2 to 7.
    static constexpr Step steps[] = {
        {&QueryProductNumber, "Product Number: ", 10},
        {&QueryFirmwareVersion, "Firmware: ", 5},
        {&QuerySerialNumber, "Serial Number: ", 6},
    };
    for (const Step& step : steps) {
        // The window may close while a query waits for its reply; the test then ends quietly.
        if (!link.send(step.query)) return;
        // Code 6 is the only one that lets the test go on. The three known error codes replace the
        // gathered text with their message; any other code shows in red what the earlier queries
        // returned, which is an empty box if the first query failed.
        if (d_.Link.ReplyCode != 6) {
            switch (d_.Link.ReplyCode) {
            case 255:
                text = QStringLiteral("Check Sum Error");
                break;
            case 127:
                text = QStringLiteral("Time Out Error");
                break;
            case 128:
                text = QStringLiteral("Comm Error");
                break;
            default:
                break; // what was gathered so far stays
            }
            showStatus(text, false);
            return;
        }
        // Character 10 is a line feed, so each answer stands on its own line.
        text += QString::fromLatin1(step.title) + replyCharacters(d_, step.characters) + QChar(10);
    }
    showStatus(text, true);
}

frmCommunication* OpenCommunication(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmCommunication>(
        [&] { return new frmCommunication(d, parent); });
}
