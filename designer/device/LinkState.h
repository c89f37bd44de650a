#pragma once
// State of the serial link to the module: the port, its reply time-out timer, the packet and reply
// buffers and the outcome of the last exchange. One exchange runs at a time, and a window's chain of
// exchanges holds the link from its first command to its last; while the link is busy, device windows
// keep their send controls disabled (LinkEvents::busyChanged).
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QEventLoop;
class QSerialPort;
class QTimer;

// Outcome of an exchange beyond the module's own first reply byte.
namespace Reply {
inline constexpr std::int16_t Ack = 6;             // the module accepted the command
inline constexpr std::int16_t Timeout = 127;       // no complete reply in time
inline constexpr std::int16_t CommError = 128;     // port not available, port error, wrong length, refused
inline constexpr std::int16_t ChecksumError = 255; // the reply's last byte is not its checksum
} // namespace Reply

inline constexpr int PacketBufferSize = 513;
// The most the serial port buffers before an exchange takes the bytes (no reply is longer).
inline constexpr qint64 ReadBufferBytes = 64 * 1024;

class LinkEvents : public QObject {
    Q_OBJECT
signals:
    // The link became busy (an exchange started or a window took the link) or free again.
    void busyChanged(bool busy);
};

struct DeviceLinkState {
    DeviceLinkState();
    ~DeviceLinkState();
    DeviceLinkState(const DeviceLinkState&) = delete;
    DeviceLinkState& operator=(const DeviceLinkState&) = delete;

    // The serial port, closed after every set-up and opened by the next exchange.
    std::unique_ptr<QSerialPort> Port;
    // The reply time-out: its interval is SerialTimeoutMs, its tick sets SerialTimeoutFlag.
    std::unique_ptr<QTimer> TimeOut;
    std::int16_t SerialTimeoutFlag = 0; // -1 once TimeOut has ticked during a wait

    std::int16_t PortNumber = 0;    // port number of the last set-up; resolved to a device at opening
    std::int32_t BaudRate = 115200; // kept by a set-up whose baud index is out of range
    QString SettingsText = QStringLiteral("115200,n,8,1");

    // The packet of the last command, from index 0, and its length.
    std::array<std::uint8_t, PacketBufferSize> PacketBuffer{};
    std::int16_t PacketLength = 0;

    // The last reply as received, its length and the outcome of the last exchange or set-up.
    std::vector<std::uint8_t> ReplyBuffer;
    std::int16_t ReplyByteCount = 0;
    std::int16_t ReplyCode = 0;

    // True from the moment an exchange starts until it has returned.
    bool Busy = false;
    // True while a window holds the link for its chain of exchanges (HoldLink).
    bool Held = false;
    // Set by ShutDownLink: every later exchange is refused until the next set-up.
    bool ShutDown = false;
    // The wait of the running exchange, so that closing can end it.
    QEventLoop* Wait = nullptr;
    bool WaitAborted = false;

    LinkEvents events;
    // What every exchange waits with (its loop, its connections, its reply buffer), made by the first
    // exchange and kept, so that an exchange allocates nothing of its own (RS232Comm.cpp).
    std::unique_ptr<QObject> Exchange;
};
