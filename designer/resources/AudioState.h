#pragma once
// Working state of the audio table: the status of the last read or add, the last audio file read, and
// the open audio windows.
#include "core/ResourceRecords.h"

#include <QObject>

#include <cstdint>
#include <vector>

// Result codes of LoadAudioFile and AddProjectAudio (AudioState::AudioStatus).
namespace AudioStatusCode {
inline constexpr std::int16_t Success = 0;
inline constexpr std::int16_t NotAudioFile = 1;  // wrong magic, no samples, or a header that lies
inline constexpr std::int16_t FileNotFound = 2;  // no such file in the res folder
inline constexpr std::int16_t ReadFailed = 3;    // the file could not be opened or read
inline constexpr std::int16_t TableFull = 4;     // all 16 slots used
inline constexpr std::int16_t PageLimit = 5;     // the clip would bring the total above 2048 pages
inline constexpr std::int16_t AlreadyExists = 6; // a clip of that name is in the table
inline constexpr std::int16_t NameMismatch = 7;  // the name stored in the file does not find the file
} // namespace AudioStatusCode

struct AudioState {
    std::int16_t AudioStatus = 0;
    // Header of the last audio file read (also after status 1, as it was read).
    AudioRecord AudioFileHeader;
    // Samples of the last audio file read successfully: SampleCount signed 8-bit samples (two's
    // complement bytes) in time order.
    std::vector<std::uint8_t> AudioSampleBuffer;
};
