#pragma once
// Flash commands: the module keeps the device image in five areas, each with one erase command and
// one 256-byte page-write command. The reply is one byte, 6 when the module took the command. The
// caller reads d.Link.ReplyCode afterwards.
#include <cstdint>
#include <span>

struct Designer;

enum class FlashArea { Headers, Gui, Fonts, Bitmaps, Audio };

// The area's command codes; page write and erase take the font and bitmap areas in different
// orders (72 bitmaps, 73 fonts; 77 fonts, 78 bitmaps).
std::uint8_t FlashWriteCode(FlashArea area);
std::uint8_t FlashEraseCode(FlashArea area);

// Sends page `page` of `region` (its bytes page*256 .. page*256+255) with the page number modulo
// 65536. A page below 0, or one that the region does not hold whole, is not sent (ReplyCode 128).
void WriteFlashPage(Designer& d, FlashArea area, std::span<const std::uint8_t> region, std::int32_t page);
// Erases the whole area; the packet carries the erase guard.
void EraseFlashArea(Designer& d, FlashArea area);

void WriteHeaderPage(Designer& d, std::span<const std::uint8_t> region, std::int32_t page);
void WriteGuiPage(Designer& d, std::span<const std::uint8_t> region, std::int32_t page);
void WriteBitmapPage(Designer& d, std::span<const std::uint8_t> region, std::int32_t page);
void WriteFontPage(Designer& d, std::span<const std::uint8_t> region, std::int32_t page);
void WriteAudioPage(Designer& d, std::span<const std::uint8_t> region, std::int32_t page);
void EraseHeaderArea(Designer& d);
void EraseGuiArea(Designer& d);
void EraseFontArea(Designer& d);
void EraseBitmapArea(Designer& d);
void EraseAudioArea(Designer& d);
