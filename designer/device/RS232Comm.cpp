#include "device/RS232Comm.h"

#include "core/Designer.h"
#include "device/LinkState.h"
#include "platform/SerialPortName.h"
#include "platform/UiHooks.h"

#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Sets one of the two reasons for the link to be busy and announces a change of the whole.
void setBusyPart(DeviceLinkState& link, bool DeviceLinkState::*part, bool value) {
    const bool before = link.Busy || link.Held;
    link.*part = value;
    const bool after = link.Busy || link.Held;
    if (before != after) emit link.events.busyChanged(after);
}

// Marks the link busy for the life of one exchange.
class BusyScope {
public:
    explicit BusyScope(DeviceLinkState& link) : link_(link) {
        setBusyPart(link_, &DeviceLinkState::Busy, true);
    }
    ~BusyScope() { setBusyPart(link_, &DeviceLinkState::Busy, false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    DeviceLinkState& link_;
};

// Errors that a pseudo-terminal or a missing line control raises without the link being at fault.
bool harmless(QSerialPort::SerialPortError error) {
    return error == QSerialPort::NoError || error == QSerialPort::UnsupportedOperationError ||
           error == QSerialPort::TimeoutError;
}

// A failure of the port: closed, time-out off, ReplyCode 128 and the message for the error.
void portFailure(Designer& d, QSerialPort::SerialPortError error) {
    DeviceLinkState& link = d.Link;
    if (link.Port->isOpen()) link.Port->close();
    link.Port->clearError();
    link.SerialTimeoutFlag = 0;
    link.TimeOut->stop();
    link.ReplyCode = Reply::CommError;
    ShowMessage(d.ui, SerialErrorMessage(error == QSerialPort::NoError ? QSerialPort::OpenError : error));
}

// Ends the wait of a running exchange from outside it.
void abortWait(DeviceLinkState& link) {
    if (!link.Wait) return;
    link.WaitAborted = true;
    link.Wait->quit();
}

// Opens the port of the last set-up; false (after reporting) when it cannot be opened.
bool ensureOpen(Designer& d) {
    QSerialPort& port = *d.Link.Port;
    if (port.isOpen()) return true;
    const QString name = serialPortName(d.ProgramFolder, d.Link.PortNumber);
    if (name.isEmpty()) { // a port number below 1 names no device
        portFailure(d, QSerialPort::DeviceNotFoundError);
        return false;
    }
    port.setPortName(name);
    if (!port.open(QIODevice::ReadWrite)) {
        portFailure(d, port.error());
        return false;
    }
    // The module needs neither line; a pseudo-terminal refuses both, which is no fault.
    port.setDataTerminalReady(false);
    port.setRequestToSend(false);
    port.clearError();
    return true;
}

// Drops what the port has buffered, without making a copy of it.
void dropBuffered(QSerialPort& port) {
    while (port.bytesAvailable() > 0)
        if (port.skip(port.bytesAvailable()) <= 0) break;
}

// The wait of an exchange, made with the link's first exchange and kept: its event loop, its
// connections to the port and the time-out, and its reply buffer serve every later exchange, so that
// a run of exchanges (a programming run's pages) allocates nothing per exchange.
class ExchangeWait : public QObject {
public:
    explicit ExchangeWait(DeviceLinkState& link) : link_(link) {
        connect(link.Port.get(), &QSerialPort::readyRead, this, [this] {
            if (waiting()) takeBytes();
        });
        connect(link.Port.get(), &QSerialPort::errorOccurred, this,
                [this](QSerialPort::SerialPortError error) {
                    if (!waiting() || harmless(error) || failure != QSerialPort::NoError) return;
                    failure = error;
                    loop_.quit();
                });
        connect(link.TimeOut.get(), &QTimer::timeout, this, [this] {
            if (waiting() && link_.SerialTimeoutFlag == -1) loop_.quit();
        });
    }

    // Waits until exactly `expected` bytes have come, the port fails, the time-out ticks or the wait is
    // ended from outside (link.WaitAborted).
    void run(std::size_t expected) {
        expected_ = expected;
        received_ = 0;
        complete = false;
        failure = QSerialPort::NoError;
        reply.resize(expected); // within the capacity of earlier replies after the first ones
        link_.WaitAborted = false;
        link_.Wait = &loop_;
        if (link_.Port->bytesAvailable() > 0) takeBytes();
        if (!complete) loop_.exec();
        link_.Wait = nullptr;
    }

    std::vector<std::uint8_t> reply; // the reply of the last complete wait
    bool complete = false;
    QSerialPort::SerialPortError failure = QSerialPort::NoError;

private:
    bool waiting() const { return link_.Wait == &loop_; }

    // Only an exact count ends the wait: a longer reply runs into the time-out. Bytes beyond the
    // expected count are counted but not kept, so a flood cannot grow the buffer.
    void takeBytes() {
        QSerialPort& port = *link_.Port;
        for (;;) {
            qint64 n = 0;
            if (received_ < expected_) {
                n = port.read(reinterpret_cast<char*>(reply.data() + received_),
                              static_cast<qint64>(expected_ - received_));
            } else {
                char beyond[64];
                n = port.read(beyond, sizeof beyond);
            }
            if (n <= 0) break;
            received_ += static_cast<std::size_t>(n);
        }
        if (received_ == expected_) {
            complete = true;
            loop_.quit();
        }
    }

    DeviceLinkState& link_;
    QEventLoop loop_;
    std::size_t expected_ = 0;
    std::size_t received_ = 0;
};

ExchangeWait& exchangeWaitOf(DeviceLinkState& link) {
    if (!link.Exchange) link.Exchange = std::make_unique<ExchangeWait>(link);
    return static_cast<ExchangeWait&>(*link.Exchange);
}

} // namespace

QString SerialErrorMessage(int serialPortError) {
    switch (serialPortError) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
    // The device went away: removed under an open port (ResourceError), or found gone when the port
    // was used, which closes it (NotOpenError).
    case QSerialPort::ResourceError:
    case QSerialPort::NotOpenError:
        return QString::fromLatin1(PortNotAvailableText);
    default:
        return QString::fromLatin1(CommunicationErrorText) + QString::number(serialPortError);
    }
}

std::int32_t BaudRateOfIndex(int index) {
    static constexpr std::int32_t rates[] = {9600, 19200, 38400, 57600, 115200};
    return index >= 0 && index <= 4 ? rates[index] : 0;
}

void OpenSerialPort(Designer& d) {
    DeviceLinkState& link = d.Link;
    link.SerialTimeoutFlag = 0;
    link.TimeOut->stop();
    link.TimeOut->setInterval(std::max<std::int32_t>(d.SerialTimeoutMs, 0));
    abortWait(link);
    link.ShutDown = false;

    QSerialPort& port = *link.Port;
    if (port.isOpen()) port.close();
    if (const std::int32_t rate = BaudRateOfIndex(d.BaudRateIndex)) {
        link.BaudRate = rate;
        link.SettingsText = QStringLiteral("%1,n,8,1").arg(rate);
    }
    link.PortNumber = d.ComPortNumber;
    // Applied by the port when it opens; a closed port takes them without failing.
    port.setBaudRate(link.BaudRate);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    port.clearError();
}

void CloseSerialPort(Designer& d) {
    DeviceLinkState& link = d.Link;
    abortWait(link);
    link.TimeOut->stop();
    link.SerialTimeoutFlag = 0;
    if (link.Port->isOpen()) link.Port->close();
    link.Port->clearError();
}

void ShutDownLink(Designer& d) {
    d.Link.ShutDown = true;
    CloseSerialPort(d);
}

std::uint8_t PacketChecksum(std::span<const std::uint8_t> buffer, int count) {
    if (count <= 0) return 0;
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(count), buffer.size());
    unsigned sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += buffer[i];
    return static_cast<std::uint8_t>(sum & 0xFFu);
}

void HoldLink(Designer& d, bool held) {
    setBusyPart(d.Link, &DeviceLinkState::Held, held);
}

bool IsLinkBusy(const Designer& d) {
    return d.Link.Busy || d.Link.Held;
}

void SendPacketAndWait(Designer& d, std::span<const std::uint8_t> packet, int packetLength,
                       int expectedReplyLength) {
    DeviceLinkState& link = d.Link;
    if (link.Busy || link.ShutDown || packetLength < 1 || packetLength > PacketBufferSize ||
        static_cast<std::size_t>(packetLength) > packet.size() || expectedReplyLength < 1) {
        link.ReplyCode = Reply::CommError;
        return;
    }
    const auto expected = static_cast<std::size_t>(expectedReplyLength);
    BusyScope busy(link);
    link.SerialTimeoutFlag = 0;
    link.TimeOut->stop();

    if (!ensureOpen(d)) return;
    QSerialPort& port = *link.Port;
    // A late answer to an earlier command must not count toward this reply.
    port.clear(QSerialPort::Input);
    dropBuffered(port);
    const auto written = port.write(reinterpret_cast<const char*>(packet.data()), packetLength);
    port.flush();
    if (written != packetLength || !harmless(port.error())) {
        portFailure(d, port.error() == QSerialPort::NoError ? QSerialPort::WriteError : port.error());
        return;
    }

    ExchangeWait& wait = exchangeWaitOf(link);
    link.TimeOut->setInterval(std::max<std::int32_t>(d.SerialTimeoutMs, 0));
    link.TimeOut->start();
    wait.run(expected);
    link.TimeOut->stop();

    if (link.WaitAborted) {
        // Closed or set up anew under the wait: the port is already closed.
        link.WaitAborted = false;
        link.SerialTimeoutFlag = 0;
        link.ReplyCode = Reply::CommError;
        return;
    }
    if (wait.failure != QSerialPort::NoError) {
        portFailure(d, wait.failure);
        return;
    }
    if (!wait.complete) {
        link.SerialTimeoutFlag = 0;
        link.ReplyCode = Reply::Timeout;
        ShowMessage(d.ui, QString::fromLatin1(TimeOutErrorText));
        return;
    }

    // Bytes that came after the wait ended belong to this reply and make its length wrong.
    if (port.bytesAvailable() > 0) {
        const QByteArray late = port.readAll();
        wait.reply.insert(wait.reply.end(), late.begin(), late.end());
    }
    // The reply buffer and the wait's buffer trade places, each keeping its memory for the next.
    link.ReplyBuffer.swap(wait.reply);
    link.ReplyByteCount = static_cast<std::int16_t>(std::min<std::size_t>(link.ReplyBuffer.size(), 32767));
    if (link.ReplyBuffer.size() != expected) {
        link.ReplyCode = Reply::CommError;
        return;
    }
    link.ReplyCode = link.ReplyBuffer[0];
    if (link.ReplyBuffer.size() <= 1) return;
    const int last = static_cast<int>(link.ReplyBuffer.size()) - 1;
    if (PacketChecksum(link.ReplyBuffer, last) != link.ReplyBuffer[static_cast<std::size_t>(last)]) {
        link.ReplyCode = Reply::ChecksumError;
        link.SerialTimeoutFlag = 0;
    }
}
