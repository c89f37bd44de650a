#include "resources/WavReader.h"

#include "resources/AudioConverter.h"

#include <QBuffer>
#include <QFile>

#include <sndfile.h>

#include <cstring>

namespace {

// libsndfile reads through these from a QIODevice, so the same path serves files and bytes.
sf_count_t deviceLength(void* user) {
    return static_cast<QIODevice*>(user)->size();
}
sf_count_t deviceSeek(sf_count_t offset, int whence, void* user) {
    auto* dev = static_cast<QIODevice*>(user);
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target += dev->pos();
    else if (whence == SEEK_END)
        target += dev->size();
    if (target < 0 || !dev->seek(target)) return -1;
    return dev->pos();
}
sf_count_t deviceRead(void* ptr, sf_count_t count, void* user) {
    const qint64 got = static_cast<QIODevice*>(user)->read(static_cast<char*>(ptr), count);
    return got < 0 ? 0 : got;
}
sf_count_t deviceWrite(const void*, sf_count_t, void*) {
    return 0;
}
sf_count_t deviceTell(void* user) {
    return static_cast<QIODevice*>(user)->pos();
}

class SoundFile {
public:
    SoundFile(QIODevice& dev, SF_INFO& info) {
        SF_VIRTUAL_IO io{deviceLength, deviceSeek, deviceRead, deviceWrite, deviceTell};
        file_ = sf_open_virtual(&io, SFM_READ, &info, &dev);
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
    if (!dev.seek(0)) return WaveReadStatus::CannotOpen;

    SF_INFO info{};
    SoundFile file(dev, info);
    if (!file.get()) return WaveReadStatus::Invalid;
    const int major = info.format & SF_FORMAT_TYPEMASK;
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    if ((major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) || subtype != SF_FORMAT_PCM_16 ||
        info.channels != 1 || AudioRateCode(info.samplerate) < 0 || info.frames <= 0)
        return WaveReadStatus::Invalid;
    // libsndfile shortens a data chunk that runs past the end of the file to what is there; such a file
    // (or one whose last sample is cut in half) is refused instead of being read in part.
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
