#include "device/RS232Comm.h"

#include "core/Designer.h"
#include "device/LinkState.h"
#include "platform/SerialPortName.h"
#include "platform/UiHooks.h"

#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>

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
    port.readAll();
    const auto written = port.write(reinterpret_cast<const char*>(packet.data()), packetLength);
    port.flush();
    if (written != packetLength || !harmless(port.error())) {
        portFailure(d, port.error() == QSerialPort::NoError ? QSerialPort::WriteError : port.error());
        return;
    }

    std::vector<std::uint8_t> received;
    received.reserve(expected);
    bool complete = false;
    QSerialPort::SerialPortError failure = QSerialPort::NoError;
    QEventLoop loop;
    // Only an exact count ends the wait: a longer reply runs into the time-out. Bytes beyond the
    // expected count are not kept, so a flood cannot grow the buffer.
    const auto takeBytes = [&] {
        const QByteArray chunk = port.readAll();
        if (received.size() > expected) return;
        received.insert(received.end(), chunk.begin(), chunk.end());
        if (received.size() == expected) {
            complete = true;
            loop.quit();
        }
    };
    QObject::connect(&port, &QSerialPort::readyRead, &loop, takeBytes);
    QObject::connect(&port, &QSerialPort::errorOccurred, &loop, [&](QSerialPort::SerialPortError error) {
        if (harmless(error) || failure != QSerialPort::NoError) return;
        failure = error;
        loop.quit();
    });
    QObject::connect(link.TimeOut.get(), &QTimer::timeout, &loop, [&] {
        if (link.SerialTimeoutFlag == -1) loop.quit();
    });

    link.TimeOut->setInterval(std::max<std::int32_t>(d.SerialTimeoutMs, 0));
    link.TimeOut->start();
    link.WaitAborted = false;
    link.Wait = &loop;
    if (port.bytesAvailable() > 0) takeBytes();
    if (!complete) loop.exec();
    link.Wait = nullptr;
    link.TimeOut->stop();
    QObject::disconnect(&port, nullptr, &loop, nullptr);
    QObject::disconnect(link.TimeOut.get(), nullptr, &loop, nullptr);

    if (link.WaitAborted) {
        // Closed or set up anew under the wait: the port is already closed.
        link.WaitAborted = false;
        link.SerialTimeoutFlag = 0;
        link.ReplyCode = Reply::CommError;
        return;
    }
    if (failure != QSerialPort::NoError) {
        portFailure(d, failure);
        return;
    }
    if (!complete) {
        link.SerialTimeoutFlag = 0;
        link.ReplyCode = Reply::Timeout;
        ShowMessage(d.ui, QString::fromLatin1(TimeOutErrorText));
        return;
    }

    // Bytes that came after the wait ended belong to this reply and make its length wrong.
    const QByteArray late = port.readAll();
    received.insert(received.end(), late.begin(), late.end());
    link.ReplyBuffer = std::move(received);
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
