/*
 * Tests that the listed audio clips can be read, then copies their samples into one page-aligned
 * region. Both stages read files through readClip: the check drops the samples, and the compile
 * reads them again. CheckAudioList has to run before CompileAudioFiles, because it clears the
 * Placed marks by which largestUnplacedClip chooses. CompileAudioFile appends at AudioPageTotal
 * and advances it along with AudioSequence, so a compile starts both from zero.
 */
#include "compile/AudioRegion.h"

#include "compile/RegionLimits.h"
#include "core/Designer.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "resources/AudioFile.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int32_t MaxAudioPages = AudioFile::MaxPages;
// Clips are laid out in the audio file's pages, which are the flash pages.
static_assert(AudioFile::PageSize == PageBytes);

enum class ClipStatus { Ok, Missing, Invalid, CannotRead };

// An audio file of the res folder, read as the audio windows read it: its header, then exactly
// SampleCount signed 8-bit samples.
ClipStatus readClip(const Designer& d, const std::string& name, AudioRecord& header,
                    std::vector<std::uint8_t>& samples) {
    const auto path = Paths::findResFile(d.ProjectFolder, Ansi::toUnicode(name));
    // An empty name counts as missing whatever the lookup returned.
    if (name.empty() || !path) return ClipStatus::Missing;
    switch (AudioFile::Read(*path, header, samples)) {
    case AudioFile::Status::Ok:
        return ClipStatus::Ok;
    case AudioFile::Status::NotAudio:
        return ClipStatus::Invalid;
    // A file that was found but cannot be opened is kept apart from a missing one, so the check
    // reports a run-time error for it.
    case AudioFile::Status::CannotOpen:
        break;
    }
    return ClipStatus::CannotRead;
}

// Failures of the list as a whole pass no name, which leaves AudioCheckName empty.
void failAudioCheck(Designer& d, std::int16_t code, const std::string& name = {}) {
    d.Build.AudioCheckCode = code;
    d.Build.AudioCheckName = name;
}

int countClips(const Designer& d) {
    return int(std::count_if(d.AudioTable.begin(), d.AudioTable.end(), [](auto& a) { return a.used(); }));
}

// Adds up the page counts stored in the records, not the lengths of the files.
std::int32_t totalPages(const Designer& d) {
    std::int32_t total = 0;
    for (const AudioRecord& a : d.AudioTable)
        if (a.used()) total += a.Pages;
    return total;
}

// The used, unplaced clip with the most pages; the lowest slot on ties; never one of 0 pages.
int largestUnplacedClip(const Designer& d) {
    int best = -1;
    int largest = 0;
    for (int s = 0; s < MaxAudioClips; ++s) {
        const AudioRecord& a = d.AudioTable[std::size_t(s)];
        // With 4, 9 and 9 pages in slots 0 to 2, successive calls give 1, 2 and 0, provided that
        // each chosen clip is marked Placed before the next call.
        if (a.used() && a.Placed == 0 && a.Pages > largest) {
            best = s;
            largest = a.Pages;
        }
    }
    return best;
}

} // namespace

void CheckAudioList(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    pb.value(0);
    // Done before any early return. A mark left from an earlier build would make
    // largestUnplacedClip pass over that clip.
    for (AudioRecord& a : d.AudioTable) a.Placed = 0;
    const int count = countClips(d);
    const std::int32_t pages = totalPages(d);
    d.Build.AudioCheckCode = BuildCheckCode::Ok;
    d.Build.AudioCheckName.clear();

    if (count > MaxAudioClips) return failAudioCheck(d, BuildCheckCode::TooMany);
    if (count == 0) {
        // The build goes on without audio: no region of an earlier build or image file may remain
        // to be written or programmed with this project.
        std::vector<std::uint8_t>().swap(d.Build.Image.AudioRegion);
        // The swap releases the old region's memory as well as its contents, which clear() would
        // not promise.
        return failAudioCheck(d, BuildCheckCode::Empty);
    }
    if (pages > MaxAudioPages) return failAudioCheck(d, BuildCheckCode::TooLarge);

    pb.maximumForCount(count);
    // The count covers used records wherever they are, while the loop reads the first count slots,
    // so used clips have to be contiguous from slot 0.
    for (int slot = 0; slot < count; ++slot) {
        pb.events();
        const AudioRecord& a = d.AudioTable[std::size_t(slot)];
        // The file's header goes into a scratch record, so the check leaves the table's own values
        // alone.
        AudioRecord header;
        std::vector<std::uint8_t> samples;
        switch (readClip(d, a.FileName, header, samples)) {
        case ClipStatus::Missing:
            return failAudioCheck(d, BuildCheckCode::Missing, a.FileName);
        case ClipStatus::Invalid:
            return failAudioCheck(d, BuildCheckCode::Invalid, a.FileName);
        case ClipStatus::CannotRead:
            return failAudioCheck(d, BuildCheckCode::RunTimeError, a.FileName);
        case ClipStatus::Ok:
            break;
        }
        pb.value(slot);
    }
}

bool CompileAudioFiles(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    pb.value(0);
    const int count = countClips(d);
    // The region gets its final size here from the records' page counts. Placing a clip writes
    // inside it and never enlarges it.
    d.Build.Image.AudioRegion.assign(std::size_t(std::max<std::int64_t>(0, totalPages(d)) * PageBytes), 0);
    d.Build.AudioSequence = 0;
    d.Build.AudioPageTotal = 0;
    pb.maximumForCount(count);
    for (int i = 0; i < count; ++i) {
        pb.events();
        const int slot = largestUnplacedClip(d);
        if (slot < 0) break;
        if (!CompileAudioFile(d, slot)) return false;
        pb.value(i);
    }
    return true;
}

bool CompileAudioFile(Designer& d, int slot) {
    if (slot < 0 || slot >= MaxAudioClips) return false;
    AudioRecord& a = d.AudioTable[std::size_t(slot)];
    auto& region = d.Build.Image.AudioRegion;
    const std::int64_t start = std::int64_t(d.Build.AudioPageTotal) * PageBytes;
    const std::int64_t room = std::int64_t(a.Pages) * PageBytes;
    // Keeps the copy below inside the region. With AudioPageTotal 5 and Pages 3, start is 1280 and
    // room is 768, so the region needs at least 2048 bytes.
    if (a.Pages <= 0 || start < 0 || start + room > std::int64_t(region.size())) return false;

    AudioRecord header;
    std::vector<std::uint8_t> samples;
    if (readClip(d, a.FileName, header, samples) != ClipStatus::Ok) return false;
    // For a clip of 2 pages, room is 512: a file of 600 samples is cut to 512, and one of 400
    // leaves 112 zero bytes behind it.
    const std::size_t n = std::min(samples.size(), std::size_t(room));
    std::copy_n(samples.begin(), n, region.begin() + start);

    // Recorded only once the samples are in place, so a failed read leaves the record and counters
    // unchanged. Pages 3 at page 5 gives EndPage 7, and the next clip starts at 8.
    a.StartPage = d.Build.AudioPageTotal;
    a.Placed = 1;
    a.EndPage = a.Pages + a.StartPage - 1;
    a.AudioID = d.Build.AudioSequence;
    d.Build.AudioPageTotal += a.Pages;
    d.Build.AudioSequence = static_cast<std::int16_t>(d.Build.AudioSequence + 1);
    return true;
}
