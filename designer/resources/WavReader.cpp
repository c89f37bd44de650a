#include "resources/WavReader.h"

#include "resources/AudioConverter.h"

#include <QBuffer>
#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// What libsndfile reads: the file's RIFF header and format chunk, then its data chunk, both as found
// by our own walk over the chunks. Other chunks (LIST and the like) never reach libsndfile, whose
// parsers of them can be sent into endless loops by a few crafted bytes.
struct WaveView {
    QByteArray head;          // "RIFF" size "WAVE", the format chunk, the data chunk's 8-byte header
    QIODevice* dev = nullptr; // the file
    qint64 dataOffset = 0;    // where the data chunk's bytes start in the file
    qint64 dataLength = 0;    // the bytes of it that the file holds
    qint64 pos = 0;
};

sf_count_t viewLength(void* user) {
    const auto* v = static_cast<WaveView*>(user);
    return v->head.size() + v->dataLength;
}
sf_count_t viewSeek(sf_count_t offset, int whence, void* user) {
    auto* v = static_cast<WaveView*>(user);
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target += v->pos;
    else if (whence == SEEK_END)
        target += viewLength(user);
    if (target < 0 || target > viewLength(user)) return -1;
    v->pos = target;
    return v->pos;
}
sf_count_t viewRead(void* ptr, sf_count_t count, void* user) {
    auto* v = static_cast<WaveView*>(user);
    auto* out = static_cast<char*>(ptr);
    sf_count_t done = 0;
    while (done < count && v->pos < viewLength(user)) {
        if (v->pos < v->head.size()) {
            const qint64 n = std::min<qint64>(count - done, v->head.size() - v->pos);
            std::memcpy(out + done, v->head.constData() + v->pos, std::size_t(n));
            done += n;
            v->pos += n;
            continue;
        }
        const qint64 inData = v->pos - v->head.size();
        const qint64 want = std::min<qint64>(count - done, v->dataLength - inData);
        if (!v->dev->seek(v->dataOffset + inData)) break;
        const qint64 got = v->dev->read(out + done, want);
        if (got <= 0) break;
        done += got;
        v->pos += got;
    }
    return done;
}
sf_count_t viewWrite(const void*, sf_count_t, void*) {
    return 0;
}
sf_count_t viewTell(void* user) {
    return static_cast<WaveView*>(user)->pos;
}

std::uint32_t readLe32(const char* p) {
    return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8 |
           std::uint32_t(std::uint8_t(p[2])) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
}

std::uint16_t readLe16(const char* p) {
    return std::uint16_t(std::uint8_t(p[0]) | std::uint8_t(p[1]) << 8);
}

// The format chunk (its 8-byte header included) of a recording the converter takes: PCM (plain or
// extensible), one channel, 16 bits, a rate the module plays. Anything else never reaches libsndfile.
bool acceptedFormat(const QByteArray& format) {
    constexpr std::uint16_t Pcm = 1, Extensible = 0xFFFE;
    if (format.size() < 8 + 16) return false;
    const char* f = format.constData() + 8;
    const std::uint16_t tag = readLe16(f);
    return (tag == Pcm || tag == Extensible) && readLe16(f + 2) == 1 && readLe16(f + 14) == 16 &&
           AudioRateCode(std::int32_t(readLe32(f + 4))) >= 0;
}

// Walks the chunks after "RIFF" size "WAVE" up to the data chunk. False when there is no format chunk
// of an accepted recording before the data chunk, no data chunk, a data chunk of an odd length (its
// last sample cut in half), or a chunk up to the data chunk (the data chunk included) that runs past
// the end of the file: libsndfile, told of more data than it can read, or of an odd length over bytes
// that look like chunks, can loop for good.
bool findWaveChunks(QIODevice& dev, WaveView& view) {
    constexpr qint64 MaxFormatChunk = 1024;
    const qint64 size = dev.size();
    QByteArray format;
    qint64 pos = 12;
    while (pos + 8 <= size) {
        char header[8];
        if (!dev.seek(pos) || dev.read(header, 8) != 8) return false;
        const qint64 length = readLe32(header + 4);
        if (std::memcmp(header, "data", 4) == 0) {
            if (!acceptedFormat(format)) return false;
            view.dataOffset = pos + 8;
            if (length > size - view.dataOffset || length % 2 != 0) return false;
            view.dataLength = length;
            QByteArray head("RIFF\0\0\0\0WAVE", 12);
            head += format;
            head += QByteArray(header, 8);
            const std::uint32_t riff = std::uint32_t(std::min<qint64>(head.size() - 8 + length, 0xFFFFFFFF));
            for (int b = 0; b < 4; ++b) head[4 + b] = char(riff >> (8 * b));
            view.head = head;
            view.dev = &dev;
            return true;
        }
        const qint64 next = pos + 8 + length + (length & 1);
        if (pos + 8 + length > size) return false;
        if (std::memcmp(header, "fmt ", 4) == 0 && format.isEmpty()) {
            if (length > MaxFormatChunk) return false;
            format = QByteArray(header, 8) + dev.read(length);
            if (format.size() != 8 + length) return false;
            if (length & 1) format.append('\0');
        }
        pos = next;
    }
    return false;
}

class SoundFile {
public:
    SoundFile(WaveView& view, SF_INFO& info) {
        SF_VIRTUAL_IO io{viewLength, viewSeek, viewRead, viewWrite, viewTell};
        file_ = sf_open_virtual(&io, SFM_READ, &info, &view);
    }
    ~SoundFile() {
        if (file_) sf_close(file_);
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    SNDFILE* get() const { return file_; }

private:
    SNDFILE* file_ = nullptr;
};

// Bytes the data chunk says it holds, or -1 when it cannot be told.
std::int64_t declaredDataSize(SNDFILE* file) {
    SF_CHUNK_INFO wanted{};
    std::memcpy(wanted.id, "data", 4);
    wanted.id_size = 4;
    SF_CHUNK_ITERATOR* it = sf_get_chunk_iterator(file, &wanted);
    if (!it) return -1;
    SF_CHUNK_INFO found{};
    if (sf_get_chunk_size(it, &found) != SF_ERR_NO_ERROR) return -1;
    return found.datalen;
}

WaveReadStatus readWave(QIODevice& dev, WaveFile& wave, std::int64_t maxSamples) {
    char tags[12];
    if (dev.read(tags, 12) != 12 || std::memcmp(tags, "RIFF", 4) != 0 ||
        std::memcmp(tags + 8, "WAVE", 4) != 0)
        return WaveReadStatus::Invalid;
    WaveView view;
    if (!findWaveChunks(dev, view)) return WaveReadStatus::Invalid;

    SF_INFO info{};
    SoundFile file(view, info);
    if (!file.get()) return WaveReadStatus::Invalid;
    const int major = info.format & SF_FORMAT_TYPEMASK;
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    if ((major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) || subtype != SF_FORMAT_PCM_16 ||
        info.channels != 1 || AudioRateCode(info.samplerate) < 0 || info.frames <= 0)
        return WaveReadStatus::Invalid;
    // libsndfile must find exactly the samples of the data chunk.
    if (declaredDataSize(file.get()) != info.frames * 2) return WaveReadStatus::Invalid;

    WaveFile w;
    w.ChannelCount = static_cast<std::int16_t>(info.channels);
    w.SamplesPerSecond = info.samplerate;
    w.SampleTotal = info.frames;
    w.WaveDataSize = info.frames * 2;
    if (info.frames <= maxSamples) {
        w.WaveSamples.resize(static_cast<std::size_t>(info.frames));
        if (sf_readf_short(file.get(), w.WaveSamples.data(), info.frames) != info.frames)
            return WaveReadStatus::Invalid;
        w.SamplesHeld = true;
    }
    wave = std::move(w);
    return WaveReadStatus::Ok;
}

} // namespace

WaveReadStatus ReadWaveFile(const QString& path, WaveFile& wave, std::int64_t maxSamples) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return WaveReadStatus::CannotOpen;
    const WaveReadStatus s = readWave(file, wave, maxSamples);
    if (s == WaveReadStatus::Invalid && file.error() != QFileDevice::NoError)
        return WaveReadStatus::CannotOpen;
    return s;
}

WaveReadStatus ReadWaveBytes(QByteArrayView bytes, WaveFile& wave, std::int64_t maxSamples) {
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readWave(buffer, wave, maxSamples);
}
