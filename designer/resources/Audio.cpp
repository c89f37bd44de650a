/*
 * Keeps the designer's audio table: it loads clips from files, adds and removes them, finds them
 * by name and sums their pages. An add goes through LoadAudioFile, which leaves header and samples
 * in d.Audio, and writes to the table only after the name, slot and page checks have passed. A
 * slot is freed by emptying its file name, and removal closes the gap so that used slots stay
 * contiguous from 0. Adding, removing and clearing emit resourcesChanged once the table is in its
 * new state.
 */
#include "resources/Audio.h"

#include "core/Designer.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "resources/AudioFile.h"
#include "resources/AudioState.h"
#include "resources/ResFolderFiles.h"

#include <algorithm>
#include <limits>

namespace {

bool validAudioSlot(int slot) {
    return slot >= 0 && slot < MaxAudioClips;
}

// The slot is not checked here; the caller must pass one within the table.
AudioRecord& slotRecord(Designer& d, int slot) {
    return d.AudioTable[static_cast<std::size_t>(slot)];
}

// Windows-1252 uses one byte per character, so names of different length cannot match. Comparing
// as Unicode lets accented letters match across case too.
bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && Ansi::toUnicode(a).compare(Ansi::toUnicode(b), Qt::CaseInsensitive) == 0;
}

} // namespace

std::int16_t LoadAudioFile(Designer& d, const std::string& name) {
    auto& a = d.Audio;
    // AddProjectAudio relies on this reset: it sets only failures itself and returns this status
    // when the clip goes in.
    a.AudioStatus = AudioStatusCode::Success;
    const auto path = Paths::findResFile(d.ProjectFolder, Ansi::toUnicode(name));
    if (!path) {
        a.AudioStatus = AudioStatusCode::FileNotFound;
        return a.AudioStatus;
    }
    // Read into a local vector so that the shared buffer is replaced only after a complete read;
    // the header is passed directly and may change even when the file is refused.
    std::vector<std::uint8_t> samples;
    switch (AudioFile::Read(*path, a.AudioFileHeader, samples)) {
    case AudioFile::Status::Ok:
        a.AudioSampleBuffer = std::move(samples);
        break;
    case AudioFile::Status::NotAudio:
        a.AudioStatus = AudioStatusCode::NotAudioFile;
        break;
    case AudioFile::Status::CannotOpen:
        a.AudioStatus = AudioStatusCode::ReadFailed;
        break;
    }
    return a.AudioStatus;
}

std::int16_t AddProjectAudio(Designer& d, const std::string& name) {
    auto& a = d.Audio;
    // Tested before loading, so a duplicate leaves the header and samples of the last loaded file
    // in place.
    if (AudioExists(d, name)) {
        a.AudioStatus = AudioStatusCode::AlreadyExists;
        return a.AudioStatus;
    }
    if (LoadAudioFile(d, name) != AudioStatusCode::Success) return a.AudioStatus;
    // A copy, so the changes made for the table do not reach d.Audio.AudioFileHeader.
    AudioRecord header = a.AudioFileHeader;
    // The slot takes the stored name: it must find this very file, so it is also new to the table.
    if (!StoredNameFindsFile(d.ProjectFolder, header.FileName, Ansi::toUnicode(name))) {
        a.AudioStatus = AudioStatusCode::NameMismatch;
        return a.AudioStatus;
    }
    // A file without a stored name would take a slot that looks free: it is entered under the name it
    // was added by.
    if (header.FileName.empty()) header.FileName = name;
    const int slot = FindFreeAudioSlot(d);
    if (slot < 0) {
        a.AudioStatus = AudioStatusCode::TableFull;
        return a.AudioStatus;
    }
    // Added in 64 bits because the total may already stand at the 32-bit limit. A sum of exactly
    // MaxPages is still accepted.
    if (std::int64_t(TotalAudioPages(d)) + header.Pages > AudioFile::MaxPages) {
        a.AudioStatus = AudioStatusCode::PageLimit;
        return a.AudioStatus;
    }
    // Recorded only; a folder Windows-1252 cannot hold keeps just the res-relative part.
    header.FullPath = Ansi::fromUnicode(d.ResFolder()).value_or(std::string("res/")) + name;
    header.Slot = static_cast<std::int16_t>(slot);
    header.AudioID = -1;
    // Starts as unplaced, which makes the clip a candidate for LargestUnplacedAudio.
    header.Placed = 0;
    slotRecord(d, slot) = std::move(header);
    emit d.events.resourcesChanged();
    return a.AudioStatus;
}

std::int16_t AddProjectAudio(Designer& d, const QString& name) {
    const auto bytes = Ansi::fromUnicode(name);
    if (!bytes) {
        d.Audio.AudioStatus = AudioStatusCode::ReadFailed;
        return d.Audio.AudioStatus;
    }
    return AddProjectAudio(d, *bytes);
}

bool AudioExists(const Designer& d, const std::string& name) {
    return std::any_of(d.AudioTable.begin(), d.AudioTable.end(), [&](const AudioRecord& r) {
        return r.used() && sameNameIgnoringCase(r.FileName, name);
    });
}

// Goes through FindAudioSlot, so case matters here, unlike in AudioExists.
bool AudioIsPlaced(const Designer& d, const std::string& name) {
    const int slot = FindAudioSlot(d, name);
    return slot >= 0 && d.AudioTable[static_cast<std::size_t>(slot)].Placed > 0;
}

// As used slots have no gaps, the first free one is also the end of the list, and a new clip is
// appended.
int FindFreeAudioSlot(const Designer& d) {
    for (int i = 0; i < MaxAudioClips; ++i) {
        if (!d.AudioTable[static_cast<std::size_t>(i)].used()) return i;
    }
    return -1;
}

std::string AudioNameBySlot(const Designer& d, int slot) {
    if (!validAudioSlot(slot)) return {};
    return d.AudioTable[static_cast<std::size_t>(slot)].FileName;
}

int FindAudioSlot(const Designer& d, const std::string& name) {
    // Free slots have an empty name, so an empty search would otherwise return the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < MaxAudioClips; ++i) {
        if (d.AudioTable[static_cast<std::size_t>(i)].FileName == name) return i;
    }
    return -1;
}

std::int32_t TotalAudioPages(const Designer& d) {
    // A project file may carry any page counts: the sum is held within 32 bits instead of wrapping.
    std::int64_t total = 0;
    for (const AudioRecord& r : d.AudioTable) {
        if (r.used()) total += r.Pages;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

int CountAudioClips(const Designer& d) {
    return static_cast<int>(std::count_if(d.AudioTable.begin(), d.AudioTable.end(),
                                          [](const AudioRecord& r) { return r.used(); }));
}

int RemoveProjectAudio(Designer& d, const std::string& name) {
    int i = FindAudioSlot(d, name);
    if (i < 0) return -1;
    // This alone removes a clip in the last used slot, where the loop below does not run.
    slotRecord(d, i).FileName.clear();
    // With slots 0 to 3 used and 1 removed, 2 moves to 1 and 3 to 2, and slot 3 ends up free. The
    // bound is tested first so that the slot after the last is never read. Placed and the other
    // fields travel with the clip; only Slot is rewritten.
    while (i + 1 < MaxAudioClips && slotRecord(d, i + 1).used()) {
        slotRecord(d, i) = slotRecord(d, i + 1);
        slotRecord(d, i).Slot = static_cast<std::int16_t>(i);
        slotRecord(d, i + 1).FileName.clear();
        ++i;
    }
    emit d.events.resourcesChanged();
    return 0;
}

int ClearAudioTable(Designer& d) {
    bool changed = false;
    for (auto& a : d.AudioTable) {
        // Must come before the name is cleared, as used() depends on it. An already empty table
        // emits no signal.
        changed = changed || a.used();
        a.FileName.clear();
    }
    if (changed) emit d.events.resourcesChanged();
    return 0;
}

int LargestUnplacedAudio(const Designer& d) {
    int best = -1;
    std::int16_t largest = 0;
    for (int i = 0; i < MaxAudioClips; ++i) {
        const AudioRecord& r = d.AudioTable[static_cast<std::size_t>(i)];
        // The strict comparison keeps the lowest slot on a tie: pages 3, 5, 5 give slot 1.
        // Starting from 0 rules out clips without pages.
        if (r.used() && r.Placed == 0 && r.Pages > largest) {
            best = i;
            largest = r.Pages;
        }
    }
    return best;
}

void ResetAudioPlacement(Designer& d) {
    for (auto& a : d.AudioTable) a.Placed = 0;
}
