#pragma once
// Reads the WAV recordings that the Audio Converter turns into audio files. The program walks the RIFF
// chunks itself, so a file with LIST or other chunks before its data reads right, and hands only the
// format and data chunks to libsndfile, which decodes the format. Only RIFF / WAVE files of 16-bit PCM,
// one channel, at 8000, 22050 or 44100 Hz are accepted, and the data chunk must be whole.
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

class QIODevice;

struct WaveFile {
    std::int16_t ChannelCount = 0;
    std::int32_t SamplesPerSecond = 0;
    std::int64_t WaveDataSize = 0; // bytes of sample data
    std::int64_t SampleTotal = 0;  // samples (= WaveDataSize / 2)
    // The samples in time order; held only when SampleTotal is at most `maxSamples` of the read, which
    // keeps a long recording that cannot become a clip from filling memory.
    std::vector<std::int16_t> WaveSamples;
    bool SamplesHeld = false;
};

enum class WaveReadStatus {
    Ok,
    Invalid,    // not a RIFF/WAVE file of mono 16-bit PCM at a rate the module plays, or a cut data chunk
    CannotOpen, // the file could not be opened or read
};

// Reads a WAV file; `wave` is written only on Ok.
WaveReadStatus ReadWaveFile(const QString& path, WaveFile& wave, std::int64_t maxSamples);
// The same for a file's bytes.
WaveReadStatus ReadWaveBytes(QByteArrayView bytes, WaveFile& wave, std::int64_t maxSamples);
