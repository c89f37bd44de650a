/*
 * Turns 16-bit wave samples into the header and 8-bit samples of an audio file, and supplies the
 * length check, duration text and proposed file name that go with it. The functions keep no state,
 * and ConvertWaveSamples only builds the result in memory. It takes a rate code, as AudioRateCode
 * gives it, not a rate in Hz.
 */
#include "resources/AudioConverter.h"

#include "core/Project.h"
#include "resources/AudioFile.h"

std::int16_t AudioRateCode(std::int32_t samplesPerSecond) {
    switch (samplesPerSecond) {
    case 8000:
        return 0;
    case 22050:
        return 1;
    case 44100:
        return 2;
    default:
        return -1;
    }
}

std::int8_t ConvertSample(std::int16_t sample) {
    // Going through unsigned keeps the bit pattern: -129 is 0xFF7F, its high byte 0xFF, and so the
    // result is -1.
    return static_cast<std::int8_t>(static_cast<std::uint16_t>(sample) >> 8);
}

ConvertedAudio ConvertWaveSamples(std::span<const std::int16_t> samples, std::int16_t rateCode,
                                  const std::string& fileName) {
    ConvertedAudio c;
    c.Samples.reserve(samples.size());
    // Stored as the same eight bits in an unsigned byte, so -1 becomes 255.
    for (std::int16_t s : samples) c.Samples.push_back(static_cast<std::uint8_t>(ConvertSample(s)));
    AudioRecord& h = c.Header;
    h.Magic = AudioFile::Magic;
    h.Version = AudioFile::Version;
    h.FileName = fileName;
    h.Format = 0;
    h.SampleRate = rateCode;
    h.SampleCount = static_cast<std::int32_t>(samples.size());
    h.Pages = static_cast<std::int16_t>(AudioFile::PagesFor(h.SampleCount));
    return c;
}

bool AudioClipFits(std::int64_t sampleCount) {
    return sampleCount > 0 && sampleCount <= AudioFile::MaxSamples;
}

QString AudioDurationText(std::int64_t sampleCount, std::int32_t samplesPerSecond) {
    if (samplesPerSecond <= 0 || sampleCount < 0) return {};
    // Thousandths of a second, rounded half to even in whole numbers.
    const std::int64_t scaled = sampleCount * 1000;
    std::int64_t ms = scaled / samplesPerSecond;
    const std::int64_t rest = scaled % samplesPerSecond;
    // At 2000 Hz one sample is 0.5 ms and stays at 0, while three are 1.5 ms and go up to 2,
    // giving "0.002 Sec".
    if (2 * rest > samplesPerSecond || (2 * rest == samplesPerSecond && ms % 2 != 0)) ++ms;
    QString text = QString::number(ms / 1000);
    if (const std::int64_t fraction = ms % 1000; fraction != 0) {
        // Padding to three digits keeps the leading zeros: 1050 ms gives "050", trimmed to "05",
        // hence "1.05 Sec".
        QString digits = QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return text + QStringLiteral(" Sec");
}

QString ProposedAudioFileName(const QString& waveFileTitle) {
    return QStringLiteral("Audio_") + BaseNameOf(waveFileTitle) + QLatin1Char('.') + QLatin1String(AudioFile::Extension);
}
