#pragma once

// A display module on a pseudo-terminal, for tests of everything that talks to the module.
//
// The emulator opens a pty and links <program folder>/ports/COM<N> to its slave, so that a Designer
// whose ProgramFolder is that folder opens it as port N. It runs in the test's own thread (a socket
// notifier on the master side): it answers while the designer's exchange waits in its event loop.
//
// It parses every frame (DeviceId, Length, Command, payload, Checksum), records it, and answers a
// frame for its device ID with a reply of the length the command has: the code alone (6, ACK) for
// one-byte replies, otherwise code, one spare byte, the data and the checksum. Query data comes from
// setReplyData or from defaults (product number "PEXTA-TFT7", LCD size, digital and analog inputs,
// touch state, ...). It keeps the five flash areas: an erase with the guard bytes A5 5A fills an area
// with 0xFF, a page write stores its 256 bytes. A frame with a bad checksum, an erase without the
// guard or a malformed flash write is answered with NAK. Faults can be injected for the next frames.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

class QSocketNotifier;
struct Designer;

class ModuleEmulator : public QObject {
    Q_OBJECT
public:
    static constexpr std::uint8_t Ack = 6;
    static constexpr std::uint8_t Nak = 21;

    enum class Fault {
        None,
        Nak,         // reply of the right length whose code is NAK (21)
        Silence,     // no reply at all
        BadChecksum, // last byte one off its checksum (replies of two bytes or more)
        ShortReply,  // the reply without its last byte
        LongReply,   // the reply and one extra byte, in one write
        StrayBytes,  // stray bytes (0xEE) written just before the reply, in the same write
    };
    enum Area { Headers = 0, Gui = 1, Fonts = 2, Bitmaps = 3, Audio = 4 };

    struct Frame {
        QByteArray bytes; // the whole frame as received
        std::uint8_t deviceId = 0;
        std::uint8_t command = 0;
        QByteArray payload; // the bytes between Command and Checksum
        bool checksumOk = false;
        bool answered = false;
        QByteArray reply; // what was (or will be, after a delay) written back
    };

    // Opens the pty and makes the link; isReady() says whether both worked.
    ModuleEmulator(const QString& programFolder, int portNumber, QObject* parent = nullptr);
    ~ModuleEmulator() override;

    bool isReady() const { return master_ >= 0; }
    QString errorString() const { return error_; }
    QString slavePath() const { return slavePath_; }
    QString linkPath() const { return linkPath_; }
    int portNumber() const { return portNumber_; }

    // Points a Designer at this module: port number, device ID, baud index 4, the given reply
    // time-out, then sets the port up (OpenSerialPort).
    void attach(Designer& d, int timeoutMs = 500) const;

    void setDeviceId(int id) { deviceId_ = id; }
    int deviceId() const { return deviceId_; }

    // The fault applies to the next `count` answered frames; a count below 0 keeps it until
    // clearFaults().
    void injectFault(Fault fault, int count = 1);
    // The frame of `command` that comes after `skip` more frames of that command is answered with
    // `fault` and not carried out: a refused erase leaves its area as it was, a refused page write
    // stores nothing. One such fault per command; clearFaults() drops them too.
    void failCommand(std::uint8_t command, int skip = 0, Fault fault = Fault::Nak);
    void clearFaults();
    void setStrayByteCount(int count) { strayCount_ = count; }
    // Replies go out this many milliseconds after their frame (0: at once).
    void setReplyDelay(int ms) { replyDelayMs_ = ms; }
    // Replies go out in pieces of this many bytes, one piece per millisecond (0: in one write).
    void setReplyChunkSize(int bytes) { chunkSize_ = bytes; }

    // Data bytes of a query's reply (between the spare byte and the checksum); cut or padded with
    // zeros to the command's data length.
    void setReplyData(std::uint8_t command, const QByteArray& data);
    void setLcdSize(int width, int height);
    void setDigitalInput(int channel, int level);
    void setAnalogInput(int channel, int count);
    void setTouch(bool touched, int x, int y);
    // The touch reply's state byte as it is (0 up, 1 down, anything else for a confused controller).
    void setTouchState(int state, int x, int y);
    // The level the last SendDigitalOutput gave a pin (-1 before any); how many output commands came.
    int digitalOutput(int channel) const;
    int digitalOutputCount() const { return digitalOutputCount_; }

    // Writes bytes to the designer now, unasked (a late answer, line noise).
    void sendUnasked(const QByteArray& bytes);
    // The module goes away: both ends of the pty close, the designer's port sees a dead line, and
    // the link is left pointing at no device (opening it again fails as for a missing port).
    void hangUp();

    const std::vector<Frame>& frames() const { return frames_; }
    // The last frame received. When none arrived, or `expected` (a command code) is given and the last
    // frame is another command, the running test fails with a message naming the command expected and
    // an empty frame comes back: the test's own checks then fail instead of the test crashing.
    // The failure names the caller's file and line (std::source_location is missing from the clang
    // of the sanitizer build).
    const Frame& lastFrame(int expected = -1, const char* file = __builtin_FILE(),
                           int line = __builtin_LINE()) const;
    // Why lastFrame(expected) would fail the test; empty when the frame is there.
    QByteArray missingFrame(int expected = -1) const;
    void clearFrames() { frames_.clear(); }
    // Resolves once a frame arrives or the time passes; true when one arrived.
    bool waitForFrame(int timeoutMs = 2000);

    // The area's bytes as far as it was written; reads beyond are 0xFF (erased flash).
    const std::vector<std::uint8_t>& flashArea(Area area) const { return flash_[area]; }
    QByteArray flashPage(Area area, int page) const;
    int eraseCount(Area area) const { return eraseCount_[area]; }
    int pageWriteCount(Area area) const { return pageWrites_[area]; }

    // The module's reply length of a command; 1 for a code it does not know.
    static int replyLengthOf(std::uint8_t command);
    static std::uint8_t checksum(const QByteArray& bytes);

signals:
    void frameReceived();

private:
    void onReadable();
    void parse();
    void handle(Frame& frame);
    QByteArray answer(const Frame& frame, std::uint8_t& code, bool carryOut);
    Fault takeCommandFault(std::uint8_t command);
    QByteArray queryData(const Frame& frame, int dataLength) const;
    void writeNow(const QByteArray& bytes);
    void writeLater(const QByteArray& bytes);
    Fault takeFault();

    int master_ = -1;
    int slave_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QString error_;
    QString slavePath_;
    QString linkPath_;
    int portNumber_ = 0;
    int deviceId_ = 16;

    QByteArray input_;
    std::vector<Frame> frames_;
    const Frame noFrame_{}; // what lastFrame() gives when the frame it was asked for is not there

    Fault fault_ = Fault::None;
    int faultCount_ = 0;
    struct CommandFault {
        int skip = 0;
        Fault fault = Fault::None;
    };
    std::map<std::uint8_t, CommandFault> commandFaults_;
    int strayCount_ = 1;
    int replyDelayMs_ = 0;
    int chunkSize_ = 0;

    std::map<std::uint8_t, QByteArray> replyData_;
    int lcdWidth_ = 640;
    int lcdHeight_ = 480;
    std::array<int, 8> digitalIn_{};
    std::array<int, 8> analogIn_{0, 100, 200, 300, 400, 500, 600, 700};
    int touchState_ = 0;
    std::array<int, 8> digitalOut_{-1, -1, -1, -1, -1, -1, -1, -1};
    int digitalOutputCount_ = 0;
    int touchX_ = 0;
    int touchY_ = 0;

    std::array<std::vector<std::uint8_t>, 5> flash_;
    std::array<int, 5> eraseCount_{};
    std::array<int, 5> pageWrites_{};
};
