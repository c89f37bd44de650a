#pragma once
// A designer joined to an emulated module on port 7 of a program folder of its own. The reply
// time-out is long by default so that a loaded machine never turns an answer into a time-out; tests
// that expect a time-out set a short one.
#include "ModuleEmulator.h"
#include "ScriptedUiHooks.h"
#include "device/LinkState.h"

#include "core/Designer.h"
#include "device/RS232Comm.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

struct LinkTestBed {
    explicit LinkTestBed(int timeoutMs = 3000) {
        d.ui = &ui;
        d.ProgramFolder = dir.path();
        module = std::make_unique<ModuleEmulator>(dir.path(), 7);
        module->attach(d, timeoutMs);
    }

    // Sends the bytes with their checksum appended, waiting for `replyLength` bytes.
    void sendRaw(std::initializer_list<int> bytes, int replyLength) {
        std::vector<std::uint8_t> packet;
        for (const int b : bytes) packet.push_back(static_cast<std::uint8_t>(b));
        packet.push_back(PacketChecksum(packet, static_cast<int>(packet.size())));
        SendPacketAndWait(d, packet, static_cast<int>(packet.size()), replyLength);
    }

    QByteArray replyBytes() const {
        return QByteArray(reinterpret_cast<const char*>(d.Link.ReplyBuffer.data()),
                          static_cast<qsizetype>(d.Link.ReplyBuffer.size()));
    }
    QByteArray packetBytes() const {
        return QByteArray(reinterpret_cast<const char*>(d.Link.PacketBuffer.data()), d.Link.PacketLength);
    }

    QTemporaryDir dir;
    ScriptedUiHooks ui;
    Designer d;
    std::unique_ptr<ModuleEmulator> module;
};

// Bytes from a list of numbers 0..255.
inline QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) out.append(static_cast<char>(v));
    return out;
}

// The frame a module with ID 16 receives for a command and its payload.
inline QByteArray frameOf(int code, const QByteArray& payload) {
    QByteArray frame;
    const int length = 1 + static_cast<int>(payload.size());
    frame.append(char(16));
    frame.append(static_cast<char>(length >> 8));
    frame.append(static_cast<char>(length & 0xFF));
    frame.append(static_cast<char>(code));
    frame.append(payload);
    frame.append(static_cast<char>(ModuleEmulator::checksum(frame)));
    return frame;
}

// 16-bit numbers, high byte first.
inline QByteArray words(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) {
        out.append(static_cast<char>((v >> 8) & 0xFF));
        out.append(static_cast<char>(v & 0xFF));
    }
    return out;
}
