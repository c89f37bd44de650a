#pragma once
// The serial link to the module: the port set-up and the one exchange that every device command
// runs. A command builder writes its packet into d.Link.PacketBuffer and calls SendPacketAndWait,
// which sends it, waits for the reply of the length the command fixes (or the time-out) and leaves
// the outcome in d.Link.ReplyCode, ReplyBuffer and ReplyByteCount. Nothing is retried.
#include <QString>

#include <cstdint>
#include <span>

struct Designer;

// Texts of the link's own message boxes.
inline constexpr char PortNotAvailableText[] =
    " The Comm Port you have selected is not available in your computer or being used by another program.";
inline constexpr char TimeOutErrorText[] = " Time Out Error ";
inline constexpr char CommunicationErrorText[] = " Communication Error ";

// The message for an error of the serial port (a QSerialPort::SerialPortError value): the port text
// when the device is missing, not permitted, cannot be opened or has gone away, otherwise
// " Communication Error "
// followed by the error's number.
QString SerialErrorMessage(int serialPortError);

// 9600, 19200, 38400, 57600, 115200 for the indexes 0..4; 0 for any other index.
std::int32_t BaudRateOfIndex(int index);

// Prepares the port from ComPortNumber and BaudRateIndex and leaves it closed; the next exchange
// opens it. A baud index outside 0..4 keeps the rate of the previous set-up. Switches the time-out
// off and gives it the interval SerialTimeoutMs. A set-up while an exchange waits ends that wait
// (ReplyCode 128). Lifts ShutDownLink's refusal of exchanges.
void OpenSerialPort(Designer& d);

// Closes the port when it is open and switches the time-out off; an exchange that is waiting ends
// at once with ReplyCode 128 and no message. The next exchange opens the port again. The main
// window calls it when it starts closing.
void CloseSerialPort(Designer& d);

// The end of the link when the main window has closed for good: CloseSerialPort, and every later
// exchange is refused at once (ReplyCode 128, nothing sent, no wait) until the next OpenSerialPort,
// so that a command still issued by a handler that was waiting does not wait on a closed window.
void ShutDownLink(Designer& d);

// The low 8 bits of the sum of buffer[0 .. count-1]; 0 for a count of 0 or less. A count beyond
// the buffer is cut to its size.
std::uint8_t PacketChecksum(std::span<const std::uint8_t> buffer, int count);

// One exchange: sends the first packetLength bytes of packet and waits until exactly
// expectedReplyLength bytes have arrived or SerialTimeoutMs has passed. Outcome in d.Link:
//   ReplyCode 6 or the module's first byte; 127 time-out (message " Time Out Error ");
//   128 port not available or port error (with its message), wrong reply length (no message), or
//   refused: another exchange is running, the link was closed, or the lengths are impossible
//   (nothing sent, no message); 255 checksum mismatch of a reply of two bytes or more (no message).
// Returns when the exchange has ended. Window events are processed while it waits.
void SendPacketAndWait(Designer& d, std::span<const std::uint8_t> packet, int packetLength,
                       int expectedReplyLength);

// A window's chain of exchanges holds the link from its first command to its last, so that no other
// window's exchange comes in between; the holder's own exchanges go through. Windows take it through
// LinkSession, never directly.
void HoldLink(Designer& d, bool held);

// True while an exchange runs or a window holds the link; d.Link.events.busyChanged announces the
// changes.
bool IsLinkBusy(const Designer& d);
