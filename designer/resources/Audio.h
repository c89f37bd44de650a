#pragma once
// The project's audio table: 16 slots filled from audio files of the project's res folder. The used
// slots are always 0..CountAudioClips()-1. A clip enters the table under the file name stored inside its
// file. Nothing here shows a message: callers turn d.Audio.AudioStatus (AudioStatusCode) into one. Names
// are Windows-1252 bytes, as the table stores them.
#include <QString>

#include <cstdint>
#include <string>

struct Designer;

// Reads res/<name> into d.Audio.AudioFileHeader and d.Audio.AudioSampleBuffer; status 0, 1, 2 or 3, also
// left in d.Audio.AudioStatus. After status 1 the header holds what was read and the sample buffer the
// previous file's samples; after 2 or 3 both are as they were.
std::int16_t LoadAudioFile(Designer& d, const std::string& name);

// Adds res/<name> to the first free slot; status 0..7, also in d.Audio.AudioStatus. A failed add leaves
// the table unchanged. Refused with 6 when the name matches a clip of the table ignoring case (checked
// before the file is read), and with 7 when the name stored in the file (which the table keeps, and by
// which the build reads the clip) does not find this file (StoredNameFindsFile).
std::int16_t AddProjectAudio(Designer& d, const std::string& name);
// The same for a name as the file dialog gives it; a name that Windows-1252 cannot hold is refused with
// status 3.
std::int16_t AddProjectAudio(Designer& d, const QString& name);

// True when a used slot holds the name, ignoring case.
bool AudioExists(const Designer& d, const std::string& name);
// True when the first slot holding the name has Placed above 0 (the last build placed it).
bool AudioIsPlaced(const Designer& d, const std::string& name);
int FindFreeAudioSlot(const Designer& d);
// FileName of the slot; empty for a free slot or one outside 0..15.
std::string AudioNameBySlot(const Designer& d, int slot);
// First slot holding exactly that name, -1 for none or an empty name.
int FindAudioSlot(const Designer& d, const std::string& name);
// Sum of Pages over the used slots (held within 32 bits).
std::int32_t TotalAudioPages(const Designer& d);
int CountAudioClips(const Designer& d);
// Removes the clip and moves the later ones down a slot (renumbered); 0 when found, -1 when not.
int RemoveProjectAudio(Designer& d, const std::string& name);
// Empties the file name of all 16 slots; returns 0.
int ClearAudioTable(Designer& d);
// Used slot with Placed 0 and the most pages (lowest slot on a tie, never 0 pages), or -1.
int LargestUnplacedAudio(const Designer& d);
void ResetAudioPlacement(Designer& d);
