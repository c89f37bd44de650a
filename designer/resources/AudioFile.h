#pragma once
// The audio file "*.pxa": the AudioRecord header (packed: four length-prefixed strings, six 16-bit and
// three 32-bit numbers, little-endian), then SampleCount signed 8-bit samples in time order. Nothing
// follows the samples; bytes after them are never read.
//
// Reading a clip's samples (e.g. to place them in the device image):
//     AudioRecord header;
//     std::vector<std::uint8_t> samples;
//     if (AudioFile::Read(path, header, samples) == AudioFile::Status::Ok) {
//         // samples.size() == header.SampleCount, and header.Pages == AudioFile::PagesFor(SampleCount)
//     }
// or, for a clip of the project's table, LoadAudioFile (Audio.h), which looks the name up in the res
// folder and leaves the same two results in d.Audio.AudioFileHeader and d.Audio.AudioSampleBuffer.
// The samples are exactly the file's SampleCount bytes: no leading or trailing byte.
#include "core/ResourceRecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace AudioFile {

inline constexpr std::string_view Magic = "Velmor Technology Pexta Audio";
inline constexpr std::string_view Version = "V1.00";
inline constexpr const char* Filter = "Pexta Audio(*.pxa)|*.pxa";
inline constexpr const char* Extension = "pxa";
inline constexpr int PageSize = 256;
inline constexpr int MaxPages = 2048;                  // all clips of a project together
inline constexpr int MaxSamples = MaxPages * PageSize; // 524288

// Flash pages of a clip: sampleCount / 256 rounded up; 0 for no samples.
std::int64_t PagesFor(std::int64_t sampleCount);

enum class Status {
    Ok,
    NotAudio,   // wrong magic, SampleCount 0 or less, Pages not matching it, or the file ends too early
    CannotOpen, // the file could not be opened or read
};

// The whole file, or empty when it cannot be written: a text longer than 65535 bytes, or a sample count
// other than samples.size().
QByteArray Encode(const AudioRecord& header, std::span<const std::uint8_t> samples);

// Reads a file's bytes. `header` is written whenever the whole header could be read (also when the
// file is then refused); `samples` only on Ok, with exactly SampleCount bytes.
Status Decode(QByteArrayView bytes, AudioRecord& header, std::vector<std::uint8_t>& samples);

// Reads the file at path as Decode does, reading only the header and the SampleCount bytes after it,
// and checking the file's length before it allocates anything for the samples.
Status Read(const QString& path, AudioRecord& header, std::vector<std::uint8_t>& samples);

// Writes the whole file atomically: a failed write leaves any old file as it was. False on failure.
bool Write(const QString& path, const AudioRecord& header, std::span<const std::uint8_t> samples);

} // namespace AudioFile
