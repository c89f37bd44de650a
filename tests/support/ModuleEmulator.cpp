/*
 * Plays the display module's end of a serial line over a pseudo-terminal. Bytes from the designer
 * wake onReadable(), which fills input_; parse() cuts that into frames, handle() has answer()
 * carry each one out and build a reply, and writeLater() and writeNow() send it, late or in pieces
 * if so set. Settings and injected faults are plain members read as a frame is handled, so a test
 * must make them before that frame is parsed. Frames are read only while the thread's Qt event
 * loop runs.
 */
#include "ModuleEmulator.h"

#include "core/Designer.h"
#include "device/RS232Comm.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace {

// The module's own command table: reply length and payload size (for a text command, variable,
// the least payload size).
struct ModuleCommand {
    std::uint8_t code;
    // The whole reply in bytes, with code, spare byte and checksum: 13 for command 1 leaves 10
    // data bytes. It is 1 or at least 4 here, since answer() takes 3 off a longer reply for the
    // bytes around the data.
    std::uint8_t reply;
    int payload;
    bool variable = false;
};

// clang-format off
constexpr ModuleCommand moduleCommands[] = {
    {1, 13, 0}, {2, 8, 0}, {3, 9, 0}, {4, 5, 0}, {5, 5, 0}, {6, 5, 0}, {7, 7, 0}, {8, 4, 0}, {9, 4, 0},
    {10, 4, 0}, {11, 4, 0}, {12, 1, 0}, {13, 1, 1}, {14, 1, 1}, {15, 1, 1}, {16, 1, 1}, {19, 1, 2},
    {20, 4, 1}, {21, 5, 1}, {22, 1, 3}, {23, 10, 0}, {24, 4, 0}, {26, 1, 1}, {27, 1, 1}, {28, 1, 1},
    {29, 1, 1},
    {30, 1, 0}, {31, 1, 2}, {32, 1, 2}, {33, 1, 1}, {34, 1, 1}, {35, 1, 8}, {36, 1, 8}, {37, 1, 8},
    {38, 1, 9}, {39, 1, 9}, {40, 1, 8}, {41, 1, 8}, {42, 1, 4}, {43, 1, 6}, {44, 1, 6}, {51, 1, 8},
    {52, 7, 2}, {53, 4, 2}, {60, 1, 1}, {61, 1, 4, true}, {62, 5, 0, true}, {63, 5, 0, true},
    {64, 5, 0, true}, {65, 5, 0, true},
    {70, 1, 258}, {71, 1, 258}, {72, 1, 258}, {73, 1, 258}, {79, 1, 258},
    {75, 1, 2}, {76, 1, 2}, {77, 1, 2}, {78, 1, 2}, {80, 1, 2},
    {100, 1, 1}, {101, 1, 1}, {102, 1, 2}, {103, 1, 5}, {104, 4, 0}, {105, 4, 0}, {106, 4, 0},
    {107, 1, 1}, {108, 1, 2}, {109, 9, 0}, {110, 4, 0}, {111, 4, 1}, {112, 7, 3}, {113, 1, 4, true},
    {114, 1, 1}, {115, 1, 2}, {116, 14, 0}, {117, 16, 0},
    {120, 1, 17}, {121, 1, 1}, {122, 1, 5}, {123, 1, 5}, {124, 1, 1}, {125, 1, 2}, {126, 1, 1, true},
    {127, 1, 7}, {128, 1, 4}, {129, 1, 2}, {130, 1, 5}, {131, 1, 3}, {132, 1, 3}, {140, 1, 1},
    {141, 1, 9}, {142, 1, 9}, {143, 1, 11}, {144, 1, 8}, {145, 1, 5}, {146, 5, 5}, {147, 1, 7},
    {148, 1, 7}, {149, 1, 5, true}, {150, 1, 267}, {160, 1, 1}, {161, 1, 1}, {162, 1, 2},
    {163, 1, 1, true},
};
// clang-format on

const ModuleCommand* commandOf(std::uint8_t code) {
    for (const ModuleCommand& c : moduleCommands)
        if (c.code == code) return &c;
    return nullptr;
}

// Flash areas by page-write and by erase command; -1 for other commands.
int areaOfWrite(std::uint8_t code) {
    constexpr std::pair<std::uint8_t, int> codes[] = {{70, ModuleEmulator::Headers},
                                                      {71, ModuleEmulator::Gui},
                                                      {72, ModuleEmulator::Bitmaps},
                                                      {73, ModuleEmulator::Fonts},
                                                      {79, ModuleEmulator::Audio}};
    for (const auto& [c, area] : codes)
        if (c == code) return area;
    return -1;
}

// Fonts and bitmaps stand the other way round here than among the write codes: 72 writes Bitmaps
// and 73 Fonts, while 77 erases Fonts and 78 Bitmaps. A fixed offset between write and erase codes
// would hit the wrong area.
int areaOfErase(std::uint8_t code) {
    constexpr std::pair<std::uint8_t, int> codes[] = {{75, ModuleEmulator::Headers},
                                                      {76, ModuleEmulator::Gui},
                                                      {77, ModuleEmulator::Fonts},
                                                      {78, ModuleEmulator::Bitmaps},
                                                      {80, ModuleEmulator::Audio}};
    for (const auto& [c, area] : codes)
        if (c == code) return area;
    return -1;
}

// High byte first, as parse() reads the frame length: 640 goes out as 02 80.
void appendWord(QByteArray& out, int value) {
    out.append(static_cast<char>((value >> 8) & 0xFF));
    out.append(static_cast<char>(value & 0xFF));
}

} // namespace

// Ends in one of two states: both descriptors open with a notifier watching the master, or both at
// -1 with error_ set. isReady(), hangUp() and writeNow() judge by master_ alone, so a failure must
// not leave it set.
ModuleEmulator::ModuleEmulator(const QString& programFolder, int portNumber, QObject* parent)
    : QObject(parent), portNumber_(portNumber) {
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        error_ = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        master_ = slave_ = -1;
        return;
    }
    // Raw on the slave until the designer opens it, so nothing is echoed or translated; the slave
    // stays open here so that the master never reads a hang-up while the designer's port is closed.
    termios tio{};
    ::tcgetattr(slave_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave_, TCSANOW, &tio);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    slavePath_ = QString::fromLocal8Bit(name);

    const QString ports = QDir(programFolder).filePath(QStringLiteral("ports"));
    QDir().mkpath(ports);
    linkPath_ = QDir(ports).filePath(QStringLiteral("COM%1").arg(portNumber));
    // A link of that name may be left from an earlier run, and QFile::link does not replace an
    // existing one.
    QFile::remove(linkPath_);
    if (!QFile::link(slavePath_, linkPath_)) {
        error_ = QStringLiteral("cannot link %1 to %2").arg(linkPath_, slavePath_);
        ::close(master_);
        ::close(slave_);
        master_ = slave_ = -1;
        return;
    }
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ModuleEmulator::onReadable);
}

ModuleEmulator::~ModuleEmulator() {
    // hangUp() puts a dead link in place of the live one, so the link is removed after it, not
    // before.
    hangUp();
    if (!linkPath_.isEmpty()) QFile::remove(linkPath_);
}

// The device ID is copied at this moment. If setDeviceId() changes it later, handle() leaves the
// designer's frames unanswered until the two agree again.
void ModuleEmulator::attach(Designer& d, int timeoutMs) const {
    d.ComPortNumber = static_cast<std::int16_t>(portNumber_);
    d.DeviceId = static_cast<std::int16_t>(deviceId_);
    d.BaudRateIndex = 4;
    d.SerialTimeoutMs = timeoutMs;
    OpenSerialPort(d);
}

void ModuleEmulator::injectFault(Fault fault, int count) {
    fault_ = fault;
    faultCount_ = count;
}

// A second call for the same command overwrites the first, its remaining skip included.
void ModuleEmulator::failCommand(std::uint8_t command, int skip, Fault fault) {
    commandFaults_[command] = CommandFault{std::max(0, skip), fault};
}

QByteArray ModuleEmulator::missingFrame(int expected) const {
    if (frames_.empty())
        return expected < 0 ? QByteArray("no frame arrived")
                            : "no frame arrived: expected command " + QByteArray::number(expected);
    if (expected >= 0 && frames_.back().command != expected)
        return "the last frame is command " + QByteArray::number(frames_.back().command) +
               ", expected command " + QByteArray::number(expected);
    return {};
}

// qFail records the failure but does not leave the function, hence the return of noFrame_, a
// member that outlives the call. The reference to a real frame lasts only until frames_ grows or
// is cleared, so copy the frame before waiting for the next one.
const ModuleEmulator::Frame& ModuleEmulator::lastFrame(int expected, const char* file, int line) const {
    const QByteArray failure = missingFrame(expected);
    if (failure.isEmpty()) return frames_.back();
    QTest::qFail(failure.constData(), file, line);
    return noFrame_;
}

void ModuleEmulator::clearFaults() {
    fault_ = Fault::None;
    faultCount_ = 0;
    commandFaults_.clear();
}

// Each call uses up one step of the countdown, so handle() calls it once per frame. With
// failCommand(76, 2) two frames take skip from 2 to 0, the third gets the fault and drops the
// entry.
ModuleEmulator::Fault ModuleEmulator::takeCommandFault(std::uint8_t command) {
    const auto it = commandFaults_.find(command);
    if (it == commandFaults_.end()) return Fault::None;
    if (it->second.skip > 0) {
        --it->second.skip;
        return Fault::None;
    }
    const Fault fault = it->second.fault;
    commandFaults_.erase(it);
    return fault;
}

// A negative count is not counted down, so such a fault lasts until it is replaced or cleared. A
// count of 0 injects nothing.
ModuleEmulator::Fault ModuleEmulator::takeFault() {
    if (fault_ == Fault::None || faultCount_ == 0) return Fault::None;
    const Fault fault = fault_;
    if (faultCount_ > 0 && --faultCount_ == 0) fault_ = Fault::None;
    return fault;
}

// Stays in force for later queries of the command; clearFaults() does not remove it. One-byte
// replies and refused frames do not show it, as answer() calls queryData() for neither.
void ModuleEmulator::setReplyData(std::uint8_t command, const QByteArray& data) {
    replyData_[command] = data;
}

void ModuleEmulator::setLcdSize(int width, int height) {
    lcdWidth_ = width;
    lcdHeight_ = height;
}

void ModuleEmulator::setDigitalInput(int channel, int level) {
    if (channel >= 0 && channel < 8) digitalIn_[static_cast<std::size_t>(channel)] = level;
}

void ModuleEmulator::setAnalogInput(int channel, int count) {
    if (channel >= 0 && channel < 8) analogIn_[static_cast<std::size_t>(channel)] = count;
}

void ModuleEmulator::setTouch(bool touched, int x, int y) {
    touchState_ = touched ? 1 : 0;
    touchX_ = x;
    touchY_ = y;
}

void ModuleEmulator::setTouchState(int state, int x, int y) {
    touchState_ = state;
    touchX_ = x;
    touchY_ = y;
}

int ModuleEmulator::digitalOutput(int channel) const {
    return channel >= 0 && channel < 8 ? digitalOut_[static_cast<std::size_t>(channel)] : -1;
}

// Goes past the reply delay and the chunk size, so the bytes can land between two pieces of a
// reply still being sent.
void ModuleEmulator::sendUnasked(const QByteArray& bytes) {
    writeNow(bytes);
}

void ModuleEmulator::hangUp() {
    if (master_ < 0) return;
    // The notifier goes first: it must not go on watching a descriptor number that is closed and
    // may be given to another file.
    delete notifier_;
    notifier_ = nullptr;
    ::close(master_);
    ::close(slave_);
    // Replies still waiting on a timer find -1 in writeNow() and are dropped.
    master_ = slave_ = -1;
    // The pty's name is free now and the next pty opened anywhere may take it: the link must not
    // lead a designer that opens the port again to someone else's terminal.
    if (!linkPath_.isEmpty()) {
        QFile::remove(linkPath_);
        QFile::link(QStringLiteral("/nonexistent/pexta-module-gone"), linkPath_);
    }
}

bool ModuleEmulator::waitForFrame(int timeoutMs) {
    // Frames recorded before the call do not count, so a caller whose frame may already be in
    // should look at frames() first.
    const std::size_t before = frames_.size();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &ModuleEmulator::frameReceived, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();
    return frames_.size() > before;
}

// Copies what the area holds over a page of 0xFF, so a page past the area's end reads as erased.
// Page 2 covers bytes 512 to 767.
QByteArray ModuleEmulator::flashPage(Area area, int page) const {
    QByteArray out(256, static_cast<char>(0xFF));
    const auto& bytes = flash_[area];
    const std::size_t start = static_cast<std::size_t>(page) * 256;
    for (std::size_t i = 0; i < 256 && start + i < bytes.size(); ++i)
        out[static_cast<qsizetype>(i)] = static_cast<char>(bytes[start + i]);
    return out;
}

int ModuleEmulator::replyLengthOf(std::uint8_t command) {
    const ModuleCommand* c = commandOf(command);
    return c ? c->reply : 1;
}

// The sum of the bytes modulo 256: 10 00 01 0C gives 1D, the last byte of a frame with command 12
// and no payload for device 16.
std::uint8_t ModuleEmulator::checksum(const QByteArray& bytes) {
    unsigned sum = 0;
    for (const char c : bytes) sum += static_cast<std::uint8_t>(c);
    return static_cast<std::uint8_t>(sum & 0xFF);
}

// Reads until the non-blocking master has nothing left, then parses once. A blocking descriptor
// would hang the test's thread in the last read().
void ModuleEmulator::onReadable() {
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(master_, chunk, sizeof chunk);
        if (n > 0) {
            input_.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break; // EAGAIN: drained
    }
    parse();
}

void ModuleEmulator::parse() {
    while (input_.size() >= 3) {
        // The length covers command and payload, not the device ID, its own two bytes or the
        // checksum, so a frame is length + 4 bytes: 10 00 01 0C 1D has length 1 and 5 bytes in
        // all.
        const int length = (static_cast<std::uint8_t>(input_[1]) << 8) | static_cast<std::uint8_t>(input_[2]);
        if (length < 1 || length > 509) {
            input_.remove(0, 1); // not a frame start: resynchronise
            continue;
        }
        const int total = length + 4;
        // The part of a frame stays in input_ until a later read completes it.
        if (input_.size() < total) return;
        Frame frame;
        frame.bytes = input_.left(total);
        input_.remove(0, total);
        frame.deviceId = static_cast<std::uint8_t>(frame.bytes[0]);
        frame.command = static_cast<std::uint8_t>(frame.bytes[3]);
        frame.payload = frame.bytes.mid(4, length - 1);
        frame.checksumOk =
            checksum(frame.bytes.left(total - 1)) == static_cast<std::uint8_t>(frame.bytes[total - 1]);
        handle(frame);
        // Recorded after handle(), so the stored copy has its reply, and before the signal, so
        // waitForFrame() finds frames_ grown. Frames for another device or with a bad checksum are
        // recorded too.
        frames_.push_back(std::move(frame));
        emit frameReceived();
    }
}

void ModuleEmulator::handle(Frame& frame) {
    if (frame.deviceId != deviceId_) return; // addressed to another module
    std::uint8_t code = Ack;
    // Taken before answer(), which must know whether to touch the flash, and after the device
    // check, so a frame for another module uses up no fault.
    const Fault commandFault = takeCommandFault(frame.command);
    QByteArray reply = answer(frame, code, commandFault == Fault::None);
    // A fault from injectFault() is taken only now, with the frame already carried out: the page
    // is stored and just the reply goes wrong. When a command fault applies, takeFault() is not
    // called and its count stays.
    switch (commandFault != Fault::None ? commandFault : takeFault()) {
    case Fault::None:
        break;
    case Fault::Nak:
        reply[0] = static_cast<char>(Nak);
        // The checksum is made again, so that a wrong code is the only thing the designer can
        // object to.
        if (reply.size() > 1)
            reply[reply.size() - 1] = static_cast<char>(checksum(reply.left(reply.size() - 1)));
        break;
    case Fault::Silence:
        // Leaves answered false and reply empty, but parse() still records the frame.
        return;
    case Fault::BadChecksum:
        if (reply.size() > 1) reply[reply.size() - 1] = static_cast<char>(reply[reply.size() - 1] + 1);
        break;
    case Fault::ShortReply:
        reply.chop(1);
        break;
    case Fault::LongReply:
        reply.append('\0');
        break;
    case Fault::StrayBytes:
        reply.prepend(QByteArray(strayCount_, static_cast<char>(0xEE)));
        break;
    }
    frame.answered = true;
    frame.reply = reply;
    if (replyDelayMs_ > 0)
        QTimer::singleShot(replyDelayMs_, this, [this, reply] { writeLater(reply); });
    else
        writeLater(reply);
}

QByteArray ModuleEmulator::answer(const Frame& frame, std::uint8_t& code, bool carryOut) {
    const int replyLength = replyLengthOf(frame.command);
    const ModuleCommand* command = commandOf(frame.command);
    const auto payloadSize = static_cast<int>(frame.payload.size());
    bool accepted = frame.checksumOk && command &&
                    (command->variable ? payloadSize >= command->payload : payloadSize == command->payload);

    // The size check above makes the indexing below hold: erase commands carry 2 bytes and page
    // writes 258, two for the page number and 256 of data.
    if (accepted && carryOut) {
        if (const int area = areaOfErase(frame.command); area >= 0) {
            accepted = static_cast<std::uint8_t>(frame.payload[0]) == 0xA5 &&
                       static_cast<std::uint8_t>(frame.payload[1]) == 0x5A;
            if (accepted) {
                auto& bytes = flash_[static_cast<std::size_t>(area)];
                std::fill(bytes.begin(), bytes.end(), 0xFF);
                ++eraseCount_[static_cast<std::size_t>(area)];
            }
        } else if (const int writeArea = areaOfWrite(frame.command); writeArea >= 0) {
            const int page = (static_cast<std::uint8_t>(frame.payload[0]) << 8) |
                             static_cast<std::uint8_t>(frame.payload[1]);
            auto& bytes = flash_[static_cast<std::size_t>(writeArea)];
            // One past the page's last byte: page 3 ends at 1024 and its data goes to 768 to 1023.
            // Pages skipped on the way are filled with 0xFF as the area grows.
            const std::size_t end = (static_cast<std::size_t>(page) + 1) * 256;
            if (bytes.size() < end) bytes.resize(end, 0xFF);
            std::copy(frame.payload.begin() + 2, frame.payload.end(), bytes.begin() + (end - 256));
            ++pageWrites_[static_cast<std::size_t>(writeArea)];
        }
    }
    // A pin of 8 or more is acknowledged but neither stored nor counted.
    if (accepted && frame.command == 19 && static_cast<std::uint8_t>(frame.payload[0]) < 8) {
        digitalOut_[static_cast<std::uint8_t>(frame.payload[0])] =
            static_cast<std::uint8_t>(frame.payload[1]);
        ++digitalOutputCount_;
    }
    code = accepted ? Ack : Nak;

    QByteArray reply;
    reply.append(static_cast<char>(code));
    if (replyLength == 1) return reply;
    reply.append('\0');
    // A refused query keeps its full length with zeros for data, so the reader gets the byte count
    // it waits for: command 7 refused is 15 00 00 00 00 00 15.
    reply.append(accepted ? queryData(frame, replyLength - 3) : QByteArray(replyLength - 3, '\0'));
    reply.append(static_cast<char>(checksum(reply)));
    return reply;
}

// Data set by the test wins over the built-in answers, and a command with neither returns zeros.
// The final resize makes the length what the command table promises, whichever branch filled the
// data.
QByteArray ModuleEmulator::queryData(const Frame& frame, int dataLength) const {
    QByteArray data;
    const auto arg = [&](int i) -> std::uint8_t {
        return i < frame.payload.size() ? static_cast<std::uint8_t>(frame.payload[i]) : 0;
    };
    if (const auto it = replyData_.find(frame.command); it != replyData_.end()) {
        data = it->second;
    } else {
        switch (frame.command) {
        case 1:
            data = "PEXTA-TFT7";
            break;
        case 2:
            data = "1.0.3";
            break;
        case 3:
            data = "000042";
            break;
        case 4:
            appendWord(data, 0x0102);
            break;
        case 5:
            appendWord(data, 0x1234);
            break;
        case 6:
            appendWord(data, 0x5678);
            break;
        case 7:
            appendWord(data, lcdWidth_);
            appendWord(data, lcdHeight_);
            break;
        case 8:
            data.append('\1');
            break;
        case 9:
            data.append('\x10');
            break;
        case 10:
            data.append('\x08');
            break;
        case 20:
            data.append(static_cast<char>(arg(0) < 8 ? digitalIn_[arg(0)] : 0));
            break;
        case 21:
            appendWord(data, arg(0) < 8 ? analogIn_[arg(0)] : 0);
            break;
        case 23:
            data.append(static_cast<char>(touchState_));
            appendWord(data, touchX_);
            appendWord(data, touchY_);
            break;
        case 24:
            data.append('\1');
            break;
        case 52:
            appendWord(data, 32);
            appendWord(data, 32);
            break;
        case 62:
            appendWord(data, 8 * std::max(0, static_cast<int>(frame.payload.size()) - 1));
            break;
        case 63:
            appendWord(data, 16);
            break;
        case 64:
            appendWord(data, std::max(0, static_cast<int>(frame.payload.size()) - 1));
            break;
        case 65:
            appendWord(data, 1);
            break;
        default:
            break;
        }
    }
    data.resize(dataLength, '\0');
    return data;
}

// Sends one piece and books the rest a millisecond later: 10 bytes with a chunk size of 4 go out
// as 4, 4 and 2. The size is read again for each piece, so changing it affects a reply already
// under way.
void ModuleEmulator::writeLater(const QByteArray& bytes) {
    if (chunkSize_ <= 0 || bytes.size() <= chunkSize_) {
        writeNow(bytes);
        return;
    }
    writeNow(bytes.left(chunkSize_));
    const QByteArray rest = bytes.mid(chunkSize_);
    QTimer::singleShot(1, this, [this, rest] { writeLater(rest); });
}

// Loops because write() may take only part of the bytes. The descriptor does not block, so when
// the line is full the rest is dropped and not retried.
void ModuleEmulator::writeNow(const QByteArray& bytes) {
    if (master_ < 0) return;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(master_, p, static_cast<std::size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return; // the line is full or gone: what a real module would lose too
        }
        p += n;
        left -= n;
    }
}
