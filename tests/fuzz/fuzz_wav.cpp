// WAV recordings as the Audio Converter reads them, then converted to an audio file. A refused file
// leaves the result untouched; an accepted one is mono 16-bit PCM at a rate the module plays, with as
// many samples as its data chunk holds, and converts to an audio file that reads back the same.
#include "FuzzSupport.h"

#include "resources/AudioConverter.h"
#include "resources/AudioFile.h"
#include "resources/WavReader.h"

#include <QtEndian>

namespace {

void le16(QByteArray& out, std::uint16_t v) {
    const std::uint16_t le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}
void le32(QByteArray& out, std::uint32_t v) {
    const std::uint32_t le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

QByteArray monoWave(std::uint32_t rate, int samples, const QByteArray& extraChunk) {
    QByteArray fmt("fmt ", 4);
    le32(fmt, 16);
    le16(fmt, 1);
    le16(fmt, 1);
    le32(fmt, rate);
    le32(fmt, rate * 2);
    le16(fmt, 2);
    le16(fmt, 16);
    QByteArray data("data", 4);
    le32(data, std::uint32_t(samples * 2));
    for (int i = 0; i < samples; ++i) le16(data, std::uint16_t(i * 997));
    const QByteArray body = QByteArray("WAVE", 4) + extraChunk + fmt + data;
    QByteArray file("RIFF", 4);
    le32(file, std::uint32_t(body.size()));
    return file + body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::ensureApplication();
    const QByteArray bytes = FuzzSupport::bytesOf(data, size);

    WaveFile wave;
    wave.SampleTotal = -7;
    if (ReadWaveBytes(bytes, wave, AudioFile::MaxSamples) != WaveReadStatus::Ok) {
        FUZZ_CHECK(wave.SampleTotal == -7 && wave.WaveSamples.empty());
        return 0;
    }
    FUZZ_CHECK(wave.ChannelCount == 1);
    FUZZ_CHECK(AudioRateCode(wave.SamplesPerSecond) >= 0);
    FUZZ_CHECK(wave.SampleTotal >= 0 && wave.WaveDataSize == 2 * wave.SampleTotal);
    FUZZ_CHECK(wave.SamplesHeld == (wave.SampleTotal <= AudioFile::MaxSamples));
    if (!wave.SamplesHeld || wave.SampleTotal == 0) return 0;
    FUZZ_CHECK(wave.WaveSamples.size() == std::size_t(wave.SampleTotal));

    const ConvertedAudio clip =
        ConvertWaveSamples(wave.WaveSamples, AudioRateCode(wave.SamplesPerSecond), "in.pxa");
    FUZZ_CHECK(clip.Samples.size() == wave.WaveSamples.size());
    const QByteArray file = AudioFile::Encode(clip.Header, clip.Samples);
    AudioRecord header;
    std::vector<std::uint8_t> samples;
    FUZZ_CHECK(AudioFile::Decode(file, header, samples) == AudioFile::Status::Ok);
    FUZZ_CHECK(header == clip.Header && samples == clip.Samples);
    return 0;
}

void pextaFuzzSeeds(const QString& folder) {
    FuzzSupport::ensureApplication();
    QByteArray list("LIST", 4);
    le32(list, 4);
    list.append("INFO");
    FuzzSupport::writeSeed(folder, QStringLiteral("8000.wav"), monoWave(8000, 40, {}));
    FuzzSupport::writeSeed(folder, QStringLiteral("22050-list.wav"), monoWave(22050, 300, list));
    FuzzSupport::writeSeed(folder, QStringLiteral("44100-empty.wav"), monoWave(44100, 0, {}));
}
