#pragma once
// Programming the module's flash from an image file. A run reads the file (the device image buffers
// are refilled from it, as the Program window has always left them) and works on its own copy of the
// image, so nothing that changes the buffers while it waits for the module can change what it sends.
// For each chosen region that has pages, in the order headers, GUI objects, fonts, bitmaps, audio, it
// erases the module's area and writes the region page by page, one exchange per command. It ends at
// the first erase or page write the module does not acknowledge, or at a Stop, which is looked at
// before every erase and every page. An image file with a region of more pages than the module can
// address (RegionLimits.h) is refused before anything is sent.
#include "core/BuildState.h"
#include "device/FlashCommands.h"

#include <QString>

#include <array>
#include <cstdint>

struct Designer;

// One region of a run: its flag in ProgramRegionFlags, its flash area and its status texts.
struct ProgramStage {
    int flag;
    FlashArea area;
    const char* erasingText;
    const char* writingText;
};

inline constexpr std::array<ProgramStage, 5> ProgramStages{{
    {ProgramRegion::Headers, FlashArea::Headers, "Erasing Headers...", "Program Headers..."},
    {ProgramRegion::Gui, FlashArea::Gui, "Erasing GUI...", "Program GUI..."},
    {ProgramRegion::Fonts, FlashArea::Fonts, "Erasing Fonts...", "Program Fonts..."},
    {ProgramRegion::Bitmaps, FlashArea::Bitmaps, "Erasing Bitmaps...", "Program Bitmaps..."},
    {ProgramRegion::Audio, FlashArea::Audio, "Erasing Audio...", "Program Audio..."},
}};

namespace ProgramStatusText {
inline constexpr char Opening[] = "Opening Hex File...";
inline constexpr char OpenFailed[] = "Opening Hex File has failed";
inline constexpr char Error[] = "Programming Error";
inline constexpr char Succeeded[] = "Program Succeeded";
} // namespace ProgramStatusText

enum class ProgramOutcome {
    Busy,       // a build or another run is under way: nothing was done
    OpenFailed, // the image file could not be read: nothing was sent
    TooLarge,   // a region has more pages than the module can address: nothing was sent
    Error,      // a command was not acknowledged, or the run was stopped
    Succeeded,
};

// The pages of each region as the header gives them, in stage order (headers, GUI, fonts, bitmaps,
// audio): the size divided by 256, rounded to the nearest whole page.
std::array<std::int32_t, 5> RegionPageCounts(const ImageFileHeaderRecord& header);
// The pages a run writes: the sum of the page counts of the regions whose flag is exactly 1.
std::int32_t ProgramPageTotal(const std::array<std::int16_t, 6>& flags,
                              const std::array<std::int32_t, 5>& pages);

// What a run shows while it works, and how it learns of a Stop. The Program window implements it.
class ProgramRunObserver {
public:
    virtual ~ProgramRunObserver() = default;
    virtual void status(const char* /*text*/) {}
    // The image file was read: its checksum and the pages this run will write.
    virtual void opened(std::uint32_t /*checksum*/, std::int32_t /*totalPages*/) {}
    // Pages acknowledged so far in this run, over all regions.
    virtual void pageWritten(std::int32_t /*pagesWritten*/) {}
    // A point where pending window events may run.
    virtual void processEvents() {}
    virtual bool stopRequested() const { return false; }
    // Looked at before and after every erase and page write: false when the run must end at once,
    // reporting nothing (the window that runs it has gone).
    virtual bool mayGoOn() const { return true; }
};

// Runs a programming sequence with the region flags given (a copy taken at the start). Refuses
// (Busy) while a run is under way (RunUnderWay), and marks ProgramRunning while it works, announcing
// its start and end.
ProgramOutcome RunProgramming(Designer& d, const QString& imageFile, const std::array<std::int16_t, 6>& flags,
                              ProgramRunObserver& observer);
