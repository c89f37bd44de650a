// Replies of the module over a pseudo-terminal. The input picks a command, optional bytes the device
// sends unasked before it, and the bytes it answers with. Whatever comes back, the outcome is one the
// link defines (a reply code of the right length, or a time-out, a length or a checksum error), and
// the next well-formed exchange succeeds with nothing of the earlier bytes in it.
#include "FuzzSupport.h"
#include "ModuleEmulator.h"
#include "ScriptedUiHooks.h"
#include "device/LinkState.h"

#include "core/Designer.h"
#include "device/RS232Comm.h"
#include "device/TerCommands.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <array>
#include <functional>

namespace {

using Command = std::function<void(Designer&)>;

const std::array<Command, 7>& commands() {
    static const std::array<Command, 7> list = {
        [](Designer& d) { QueryProductNumber(d); },   [](Designer& d) { QueryLcdSize(d); },
        [](Designer& d) { QueryTouchData(d); },       [](Designer& d) { SendClearScreen(d); },
        [](Designer& d) { QueryAnalogInput(d, 1); },  [](Designer& d) { QueryDigitalInput(d, 2); },
        [](Designer& d) { QueryFirmwareVersion(d); },
    };
    return list;
}

QByteArray input(std::uint8_t command, const QByteArray& unasked, const QByteArray& reply) {
    QByteArray b;
    b.append(static_cast<char>(command));
    b.append(static_cast<char>(unasked.size()));
    return b + unasked + reply;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::ensureApplication();
    if (size < 2) return 0;
    const QByteArray bytes = FuzzSupport::bytesOf(data, size);
    const auto& run = commands()[data[0] % commands().size()];
    const QByteArray unasked = bytes.mid(2, data[1]);
    const QByteArray reply = bytes.mid(2 + unasked.size());

    QTemporaryDir dir;
    ScriptedUiHooks ui;
    Designer d;
    d.ui = &ui;
    d.ProgramFolder = dir.path();
    ModuleEmulator module(dir.path(), 7);
    FUZZ_CHECK(module.isReady());
    module.attach(d, 3000);

    SendClearScreen(d); // the port is open from here on
    FUZZ_CHECK(d.Link.ReplyCode == 6);
    if (!unasked.isEmpty()) {
        module.sendUnasked(unasked);
        QCoreApplication::processEvents();
    }
    // The module stays silent; the fuzzed bytes answer the frame instead. A short time-out: most
    // fuzzed replies are too short.
    d.SerialTimeoutMs = 40;
    module.injectFault(ModuleEmulator::Fault::Silence);
    bool answered = false;
    QObject::connect(&module, &ModuleEmulator::frameReceived, &module, [&] {
        if (answered) return;
        answered = true;
        if (!reply.isEmpty()) module.sendUnasked(reply);
    });
    run(d);
    FUZZ_CHECK(answered);
    const int expected = ModuleEmulator::replyLengthOf(module.lastFrame().command);
    const int code = d.Link.ReplyCode;
    FUZZ_CHECK(!IsLinkBusy(d));
    if (code != Reply::Timeout && code != Reply::CommError && code != Reply::ChecksumError) {
        FUZZ_CHECK(d.Link.ReplyBuffer.size() == static_cast<std::size_t>(expected));
        FUZZ_CHECK(code == d.Link.ReplyBuffer[0]);
    }
    FUZZ_CHECK(d.Link.ReplyBuffer.size() <= static_cast<std::size_t>(ReadBufferBytes) + 4096);

    QObject::disconnect(&module, &ModuleEmulator::frameReceived, &module, nullptr);
    module.clearFaults();
    d.SerialTimeoutMs = 3000;
    QueryProductNumber(d);
    FUZZ_CHECK(d.Link.ReplyCode == 6);
    FUZZ_CHECK(d.Link.ReplyBuffer.size() == 13);
    FUZZ_CHECK(QByteArray(reinterpret_cast<const char*>(d.Link.ReplyBuffer.data()) + 2, 10) == "PEXTA-TFT7");
    return 0;
}

void pextaFuzzSeeds(const QString& folder) {
    FuzzSupport::ensureApplication();
    // The replies the emulated module gives, with and without bytes ahead of them.
    const auto reply = [](const QByteArray& body) {
        return body + static_cast<char>(ModuleEmulator::checksum(body));
    };
    FuzzSupport::writeSeed(folder, QStringLiteral("product"),
                           input(0, {}, reply(QByteArray("\x06\x00", 2) + "PEXTA-TFT7")));
    FuzzSupport::writeSeed(folder, QStringLiteral("lcd"),
                           input(1, {}, reply(QByteArray("\x06\x00\x03\x20\x01\xe0", 6))));
    FuzzSupport::writeSeed(folder, QStringLiteral("ack"), input(3, {}, QByteArray("\x06", 1)));
    FuzzSupport::writeSeed(folder, QStringLiteral("noise-then-ack"),
                           input(3, QByteArray(40, '\xee'), QByteArray("\x06", 1)));
    FuzzSupport::writeSeed(folder, QStringLiteral("nak"),
                           input(4, {}, reply(QByteArray("\x15\x00\x01\x02", 4))));
    FuzzSupport::writeSeed(folder, QStringLiteral("silent"), input(5, {}, {}));
}
