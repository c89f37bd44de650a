/*
 * Writes single pages to the module's flash and erases whole areas of it, one command per call.
 * The procedures named after an area only fix the FlashArea; the two general ones pick the command
 * through commandsOf and send it with SendCommand. Results are left in d.Link.ReplyCode, so a
 * caller has to look there after each call.
 */
#include "device/FlashCommands.h"

#include "core/Designer.h"
#include "device/CommandSet.h"
#include "device/LinkState.h"

#include <string_view>

namespace {

// The references stay valid after commandsOf returns, because the Spec entries have static
// storage.
struct AreaCommands {
    const CommandSpec& write;
    const CommandSpec& erase;
};

AreaCommands commandsOf(FlashArea area) {
    switch (area) {
    case FlashArea::Headers:
        return {Spec::WriteHeaderPage, Spec::EraseHeaderArea};
    case FlashArea::Gui:
        return {Spec::WriteGuiPage, Spec::EraseGuiArea};
    case FlashArea::Fonts:
        return {Spec::WriteFontPage, Spec::EraseFontArea};
    case FlashArea::Bitmaps:
        return {Spec::WriteBitmapPage, Spec::EraseBitmapArea};
    case FlashArea::Audio:
        // Leaves the switch for the return below it, so that every path yields a pair.
        break;
    }
    return {Spec::WriteAudioPage, Spec::EraseAudioArea};
}

} // namespace

std::uint8_t FlashWriteCode(FlashArea area) {
    return commandsOf(area).write.code;
}

std::uint8_t FlashEraseCode(FlashArea area) {
    return commandsOf(area).erase.code;
}

void WriteFlashPage(Designer& d, FlashArea area, std::span<const std::uint8_t> region, std::int32_t page) {
    // Computed in 64 bits: page 8388608 times 256 is already too large for 32 signed bits.
    const std::int64_t start = static_cast<std::int64_t>(page) * FlashPageSize;
    // The page must lie wholly inside the region. One of 600 bytes has pages 0 and 1; page 2 would
    // need 768 and is refused, so a caller pads the region to full pages.
    if (page < 0 || start + FlashPageSize > static_cast<std::int64_t>(region.size())) {
        d.Link.ReplyCode = Reply::CommError;
        return;
    }
    const std::string_view data(reinterpret_cast<const char*>(region.data() + start), FlashPageSize);
    SendCommand(d, commandsOf(area).write, {page}, data);
}

void EraseFlashArea(Designer& d, FlashArea area) {
    // No arguments are passed, as the guard bytes come from the 'g' field of the table entry.
    SendCommand(d, commandsOf(area).erase, {});
}

void WriteHeaderPage(Designer& d, std::span<const std::uint8_t> region, std::int32_t page) {
    WriteFlashPage(d, FlashArea::Headers, region, page);
}
void WriteGuiPage(Designer& d, std::span<const std::uint8_t> region, std::int32_t page) {
    WriteFlashPage(d, FlashArea::Gui, region, page);
}
void WriteBitmapPage(Designer& d, std::span<const std::uint8_t> region, std::int32_t page) {
    WriteFlashPage(d, FlashArea::Bitmaps, region, page);
}
void WriteFontPage(Designer& d, std::span<const std::uint8_t> region, std::int32_t page) {
    WriteFlashPage(d, FlashArea::Fonts, region, page);
}
void WriteAudioPage(Designer& d, std::span<const std::uint8_t> region, std::int32_t page) {
    WriteFlashPage(d, FlashArea::Audio, region, page);
}
void EraseHeaderArea(Designer& d) {
    EraseFlashArea(d, FlashArea::Headers);
}
void EraseGuiArea(Designer& d) {
    EraseFlashArea(d, FlashArea::Gui);
}
void EraseFontArea(Designer& d) {
    EraseFlashArea(d, FlashArea::Fonts);
}
void EraseBitmapArea(Designer& d) {
    EraseFlashArea(d, FlashArea::Bitmaps);
}
void EraseAudioArea(Designer& d) {
    EraseFlashArea(d, FlashArea::Audio);
}
