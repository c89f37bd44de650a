/*
 * Sends an image file to the module's flash, region by region. RunProgramming claims the run mark,
 * loads the file, refuses regions too large to address, then walks ProgramStages, erasing an area
 * before writing its pages. Page counts are matched to the stages by index, so both must keep one
 * order. The outcome of a command is read from d.Link.ReplyCode, once the observer has agreed to
 * go on.
 */
#include "compile/ProgramRun.h"

#include "compile/ImageFile.h"
#include "compile/RegionLimits.h"
#include "compile/RunMark.h"
#include "core/Designer.h"
#include "device/LinkState.h"

#include <span>
#include <vector>

namespace {

const std::vector<std::uint8_t>& regionOf(const DeviceImage& image, FlashArea area) {
    switch (area) {
    case FlashArea::Headers:
        return image.MainHeaderBlock;
    case FlashArea::Gui:
        return image.GuiObjectBlock;
    case FlashArea::Fonts:
        return image.FontRegion;
    case FlashArea::Bitmaps:
        return image.BitmapRegion;
    case FlashArea::Audio:
        break;
    }
    return image.AudioRegion;
}

// One erase or page write, when the observer lets the run go on before and after it.
template <class Command> bool exchangeFor(const ProgramRunObserver& observer, Command&& command) {
    if (!observer.mayGoOn()) return false;
    command();
    return observer.mayGoOn();
}

} // namespace

std::array<std::int32_t, 5> RegionPageCounts(const ImageFileHeaderRecord& h) {
    const auto pages = [](std::int32_t size) {
        // Half a page is added before dividing, in 64 bits so that a size near the 32-bit limit
        // cannot overflow: 8960 gives 9088 / 256 = 35.
        return size <= 0 ? 0 : static_cast<std::int32_t>((std::int64_t(size) + PageBytes / 2) / PageBytes);
    };
    return {pages(h.HeaderSize), pages(h.GuiSize), pages(h.FontSize), pages(h.BitmapSize),
            pages(h.AudioSize)};
}

// pages is indexed by stage, flags by the stage's own flag number. With pages {35, 4, 0, 10, 0}
// and only headers and bitmaps flagged, the total is 45.
std::int32_t ProgramPageTotal(const std::array<std::int16_t, 6>& flags,
                              const std::array<std::int32_t, 5>& pages) {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < ProgramStages.size(); ++i)
        if (flags[std::size_t(ProgramStages[i].flag)] == 1) total += pages[i];
    return total;
}

ProgramOutcome RunProgramming(Designer& d, const QString& imageFile, const std::array<std::int16_t, 6>& flags,
                              ProgramRunObserver& observer) {
    if (RunUnderWay(d)) return ProgramOutcome::Busy;
    const AnnouncedRun running(d, d.Build.ProgramRunning);

    observer.status(ProgramStatusText::Opening);
    ReadImageFile(d, imageFile);
    if (d.Build.ImageFileOk != 1) {
        observer.status(ProgramStatusText::OpenFailed);
        return ProgramOutcome::OpenFailed;
    }
    if (const auto tooLarge = UnaddressableRegionMessage(RegionPagesOf(d.Build.ImageFileHeader))) {
        observer.status(tooLarge->c_str());
        return ProgramOutcome::TooLarge;
    }
    // The run's own image: a build started meanwhile replaces the buffers, not what is being sent.
    const DeviceImage image = d.Build.Image;
    const ImageFileHeaderRecord header = d.Build.ImageFileHeader;
    // Counts come from the header, not the buffers: with an AudioSize of 0 the AudioRegion may
    // still hold an earlier clip, which its count of 0 keeps from being sent.
    const auto pages = RegionPageCounts(header);
    observer.opened(header.Checksum, ProgramPageTotal(flags, pages));

    std::int32_t pagesWritten = 0;
    for (std::size_t s = 0; s < ProgramStages.size(); ++s) {
        const ProgramStage& stage = ProgramStages[s];
        // A flagged region without pages is skipped whole, so its flash area is not erased.
        if (flags[std::size_t(stage.flag)] != 1 || pages[s] <= 0) continue;
        const std::span<const std::uint8_t> region = regionOf(image, stage.area);

        observer.status(stage.erasingText);
        // Lets a pending Stop arrive before the test below.
        observer.processEvents();
        if (observer.stopRequested()) {
            observer.status(ProgramStatusText::Error);
            return ProgramOutcome::Error;
        }
        // False means the window behind the observer may be gone, so this return reports no
        // status.
        if (!exchangeFor(observer, [&] { EraseFlashArea(d, stage.area); })) return ProgramOutcome::Error;
        if (d.Link.ReplyCode != Reply::Ack) {
            observer.status(ProgramStatusText::Error);
            return ProgramOutcome::Error;
        }

        observer.status(stage.writingText);
        observer.processEvents();
        for (std::int32_t p = 0; p < pages[s]; ++p) {
            if (observer.stopRequested()) {
                observer.status(ProgramStatusText::Error);
                return ProgramOutcome::Error;
            }
            if (!exchangeFor(observer, [&] { WriteFlashPage(d, stage.area, region, p); }))
                return ProgramOutcome::Error;
            if (d.Link.ReplyCode != Reply::Ack) {
                observer.status(ProgramStatusText::Error);
                return ProgramOutcome::Error;
            }
            // Runs on across regions: after 35 header pages the first GUI page reports 36.
            observer.pageWritten(++pagesWritten);
        }
    }
    // Also reached when no region was chosen or none had pages.
    observer.status(ProgramStatusText::Succeeded);
    return ProgramOutcome::Succeeded;
}
