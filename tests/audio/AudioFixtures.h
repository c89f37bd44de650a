#pragma once
// Audio fixtures made in code: WAV files chunk by chunk, audio files packed field by field (independent of
// the designer's writer), and a project folder with a res folder and a Designer working on it.
#include "ScriptedUiHooks.h"
#include "core/Designer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace AudioFixtures {

inline void le16(QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}
inline void le32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}
inline void text(QByteArray& out, const QByteArray& s) {
    le16(out, std::uint16_t(s.size()));
    out.append(s);
}
inline QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray c(id, 4);
    le32(c, std::uint32_t(body.size()));
    c.append(body);
    if (body.size() % 2) c.append('\0');
    return c;
}

struct WavSpec {
    std::uint16_t formatTag = 1; // 1 PCM, 3 float
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    QByteArray data;             // the data chunk's bytes
    qsizetype declaredData = -1; // the data chunk's length field; -1: data.size()
    QByteArray beforeFmt;        // whole chunks placed before the format chunk
    QByteArray beforeData;       // whole chunks between the format and the data chunk
    QByteArray afterData;        // whole chunks after the data chunk
    int fmtExtra = -1;           // >= 0: an 18-byte format chunk with this cbSize value
    const char* riff = "RIFF";
    const char* wave = "WAVE";
};

inline QByteArray samplesLE(const std::vector<std::int16_t>& samples) {
    QByteArray out;
    for (std::int16_t s : samples) le16(out, std::uint16_t(s));
    return out;
}

inline QByteArray wav(const WavSpec& s) {
    QByteArray fmt;
    le16(fmt, s.formatTag);
    le16(fmt, s.channels);
    le32(fmt, s.rate);
    const std::uint16_t align = std::uint16_t(s.channels * s.bits / 8);
    le32(fmt, s.rate * align);
    le16(fmt, align);
    le16(fmt, s.bits);
    if (s.fmtExtra >= 0) le16(fmt, std::uint16_t(s.fmtExtra));
    QByteArray data("data", 4);
    le32(data, std::uint32_t(s.declaredData >= 0 ? s.declaredData : s.data.size()));
    data.append(s.data);
    if (s.declaredData < 0 && s.data.size() % 2) data.append('\0');
    QByteArray body(s.wave, 4);
    body += s.beforeFmt + chunk("fmt ", fmt) + s.beforeData + data + s.afterData;
    QByteArray file(s.riff, 4);
    le32(file, std::uint32_t(body.size()));
    return file + body;
}

inline QByteArray monoWav(const std::vector<std::int16_t>& samples, std::uint32_t rate = 8000) {
    WavSpec s;
    s.rate = rate;
    s.data = samplesLE(samples);
    return wav(s);
}

// An audio file packed field by field.
struct AudioSpec {
    QByteArray magic = "Velmor Technology Pexta Audio";
    QByteArray version = "V1.00";
    QByteArray fileName;
    QByteArray fullPath;
    std::int16_t slot = 0, placed = 0, audioId = 0, format = 0, sampleRate = 0;
    std::int16_t pages = -1;       // -1: the right count for the samples
    std::int32_t sampleCount = -1; // -1: the number of samples
    std::int32_t startPage = 0, endPage = 0;
    QByteArray samples;
    QByteArray trailer; // bytes after the samples
};

inline QByteArray audioFile(const AudioSpec& s) {
    QByteArray out;
    text(out, s.magic);
    text(out, s.version);
    text(out, s.fileName);
    text(out, s.fullPath);
    const std::int32_t count = s.sampleCount >= 0 ? s.sampleCount : std::int32_t(s.samples.size());
    const std::int16_t pages = s.pages >= 0 ? s.pages : std::int16_t((count + 255) / 256);
    for (std::int16_t v : {s.slot, s.placed, s.audioId, s.format, s.sampleRate, pages})
        le16(out, std::uint16_t(v));
    for (std::int32_t v : {count, s.startPage, s.endPage}) le32(out, std::uint32_t(v));
    return out + s.samples + s.trailer;
}

// A clip of `count` samples stored under `name`.
inline QByteArray clip(const QByteArray& name, int count, std::int16_t rateCode = 0) {
    AudioSpec s;
    s.fileName = name;
    s.sampleRate = rateCode;
    s.samples = QByteArray(count, '\x11');
    return audioFile(s);
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A project folder with a res folder and a Designer working on it.
struct Project {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    std::unique_ptr<Designer> d = std::make_unique<Designer>();

    Project() {
        QDir(dir.path()).mkdir(QStringLiteral("res"));
        d->ui = &ui;
        d->ProjectFolder = dir.path() + QLatin1Char('/');
        d->ProgramFolder = dir.path();
    }
    ~Project() {
        // Open windows close while the Designer they work on exists.
        for (QObject* registry : d->events.children()) QMetaObject::invokeMethod(registry, "closeAll");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    QString res(const QString& name) const { return dir.path() + QStringLiteral("/res/") + name; }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    void put(const QString& name, const QByteArray& bytes) const {
        QVERIFY2(writeFile(res(name), bytes), qPrintable(name));
    }
    // A table entry whose file need not exist.
    void fakeEntry(int slot, const std::string& name, std::int16_t pages, std::int16_t placed = 0) {
        AudioRecord& r = d->AudioTable[std::size_t(slot)];
        r.FileName = name;
        r.Slot = std::int16_t(slot);
        r.Pages = pages;
        r.SampleCount = pages * 256;
        r.Placed = placed;
        r.AudioID = -1;
    }
};

} // namespace AudioFixtures
