#pragma once
// Turning a WAV recording into an audio file: the rate code, the 16-bit to 8-bit sample rule, the
// header of the written file, and the facts the Audio Converter shows.
#include "core/ResourceRecords.h"

#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// AudioRecord.SampleRate code of a rate: 0 for 8000 Hz, 1 for 22050, 2 for 44100; -1 for any other.
std::int16_t AudioRateCode(std::int32_t samplesPerSecond);

// The signed 8-bit sample of a signed 16-bit one: its high byte, i.e. the sample shifted right by 8
// with its sign (-32768 -> -128, -1 -> -1, 255 -> 0, 256 -> 1, 32767 -> 127); no rounding.
std::int8_t ConvertSample(std::int16_t sample);

struct ConvertedAudio {
    AudioRecord Header; // magic, version, file name, format 0, rate code, pages and sample count
    std::vector<std::uint8_t> Samples;
};

// The audio file of the samples, stored under `fileName` (the written file's name without folder).
ConvertedAudio ConvertWaveSamples(std::span<const std::int16_t> samples, std::int16_t rateCode,
                                  const std::string& fileName);

// True when a recording of this many samples fits in the project's audio pages.
bool AudioClipFits(std::int64_t sampleCount);

// Duration text: sampleCount / samplesPerSecond seconds rounded to three decimals (halves to even),
// without trailing zeros, followed by " Sec" ("1 Sec", "0.125 Sec"). Empty for a rate of 0 or less.
QString AudioDurationText(std::int64_t sampleCount, std::int32_t samplesPerSecond);

// The file name the save dialog proposes for a WAV file: "Audio_", its name up to the first ".", and
// the audio file's extension ("beep.wav" -> "Audio_beep.pxa").
QString ProposedAudioFileName(const QString& waveFileTitle);
