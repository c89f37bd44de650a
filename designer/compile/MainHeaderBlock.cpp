/*
 * Fills the image's first block with the module configuration and three resource tables. Each
 * helper opens a writer at a given offset, puts its fields in byte order and returns the writer's
 * ok() once at the end. CompileMainHeaders zeroes the block, then does the configuration, fonts,
 * bitmaps and audio in turn, and the first failure ends the compile with the result flag at 0.
 * Fonts and audio clips sit at their slot index, while bitmaps sit at their device number, so
 * those need a slot lookup first.
 */
#include "compile/MainHeaderBlock.h"

#include "compile/ImageFields.h"
#include "core/Designer.h"
#include "resources/Bitmap.h"

#include <span>

namespace {

// The order of the calls is the format: each call moves the writer on, so adding, dropping or
// swapping one shifts later fields off the offsets noted at the line ends.
bool writeModuleConfig(const Designer& d, std::span<std::uint8_t> block) {
    const HardwareConfigRecord& h = d.HardwareConfig;
    const ObjectColorSet& c = d.ObjectColors;
    ImageFieldWriter w(block, 0);
    w.byte(h.DeviceID);
    w.byte(h.BaudRate);
    w.byte(h.Reserved1);
    w.byte(h.Reserved2);
    w.byte(h.Reserved3);
    w.byte(h.LoadScreen);
    w.byte(h.ScreenID);
    w.byte(h.PowerSaveMode);
    w.byte(h.InactivityTimer);
    w.colour(h.BackGroundColor); // 9
    w.word(d.LcdWidth);          // 11
    w.word(d.LcdHeight);         // 13
    w.byte(d.ResolutionType);    // 15
    for (std::int16_t v : {h.LcdCode, h.PDP, h.DEP, h.HPW, h.HBP, h.HFP, h.HPSP, h.HP, h.VPW, h.VBP, h.VFP,
                           h.VPSP, h.VP, h.LayerMode, h.ABM, h.AB1, h.AB2, h.AB3, h.AB4}) // 16..34
        w.byte(v);
    for (float colour : {h.KeyColor1, h.KeyColor2, h.KeyColor3, h.KeyColor4}) w.colour(colour); // 35..42
    w.mask(h.SetDIO);                                                                           // 43
    w.mask(h.ValDIO);                                                                           // 44
    w.byte(h.EnableADC);
    w.byte(h.ADCVref);
    w.byte(h.AdcReserved);
    w.byte(h.ADCRes);
    w.byte(h.ADCLPF);
    w.mask(h.ReservedBits); // 50
    w.byte(h.EnableTSC);
    w.byte(d.ModuleSettings.TouchType);
    w.byte(h.TouchThres);
    w.byte(h.TouchSens);
    w.byte(h.PenUpDelay);
    w.zero(2);                                                      // 56..57
    // The setting counts steps of 100 ms from zero: 0 is written as 100, 4 as 500.
    w.word(std::int32_t((std::int32_t(h.UIUpdateRate) + 1) * 100)); // 58: milliseconds
    // "Disable Window Frame" comes before "Active Window Frame" in the module's order.
    for (float colour : {c.Light3D, c.Lightest3D, c.Dark3D, c.Darkest3D, c.Highlight, c.HighlightText,
                         c.ActiveButtonFace, c.DisableButtonFace, c.DisableText, c.DisableWindowFrame,
                         c.ActiveWindowFrame, c.WindowBackground}) // 60..83
        w.colour(colour);
    w.word(d.ModuleSettings.ScreenFrameBufferKB); // 84
    w.word(d.ModuleSettings.Window1FrameBufferKB);
    w.word(d.ModuleSettings.Window2FrameBufferKB);
    w.zero(); // 90
    w.word(h.Version);
    w.word(h.ID0);
    w.word(h.ID1); // 95..96
    return w.ok();
}

// Ten one-byte fields; the other six bytes of the entry keep the zeros the block was filled with.
bool writeFontEntry(const FontRecord& f, std::span<std::uint8_t> block, std::size_t at) {
    ImageFieldWriter w(block, at);
    for (std::int16_t v : {f.Placed, f.FontID, f.ColorDepth, f.Orientation, f.FirstChar, f.LastChar, f.Height,
                           f.Reserved, f.MaxWidth, f.MaxHeight})
        w.byte(v);
    return w.ok();
}

bool writeBitmapEntry(const BitmapRecord& b, std::span<std::uint8_t> block, std::size_t at) {
    ImageFieldWriter w(block, at);
    w.byte(b.Placed);
    w.word(b.BitmapID);
    w.word(b.Width);
    w.word(b.Height);
    w.byte(b.BackStyle);
    w.word(b.Pages); // low 16 bits
    w.longValue(b.StartPage);
    w.colour(b.KeyColor);
    return w.ok();
}

bool writeAudioEntry(const AudioRecord& a, std::span<std::uint8_t> block, std::size_t at) {
    ImageFieldWriter w(block, at);
    w.byte(a.Placed);
    w.byte(a.AudioID);
    w.byte(a.Format);
    w.byte(a.SampleRate);
    w.word(a.Pages);
    w.longValue(a.StartPage);
    w.longValue(a.SampleCount);
    return w.ok();
}

} // namespace

void CompileMainHeaders(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    // Set to 1 up front and cleared by failed(), so reaching the end needs no further step.
    d.Build.MainHeaderCompileOk = 1;
    auto& block = d.Build.Image.MainHeaderBlock;
    // Slots that are not placed write nothing, so their entries are zero only because of this
    // fill.
    block.assign(MainHeaderBlockSize, 0);
    pb.value(0);
    const std::span<std::uint8_t> bytes(block);
    const auto failed = [&] { d.Build.MainHeaderCompileOk = 0; };

    if (!writeModuleConfig(d, bytes)) return failed();

    pb.value(0);
    pb.maximum(MaxFonts - 1);
    for (int s = 0; s < MaxFonts; ++s) {
        const FontRecord& f = d.FontTable[std::size_t(s)];
        if (f.Placed == 1 && !writeFontEntry(f, bytes, FontTableOffset + TableEntrySize * std::size_t(s)))
            return failed();
        pb.events();
        pb.value(s);
    }

    pb.value(0);
    pb.maximum(MaxBitmaps - 1);
    // Slot of each device number: the first used slot placed with that number, as FindBitmapSlotById
    // gives it, found in one pass over the table.
    std::array<int, MaxBitmaps> slotOfId;
    // -1 marks a device number that no placed bitmap has.
    slotOfId.fill(-1);
    // Runs from the last slot down so that the lowest slot is stored last and wins: with number 5
    // in slots 3 and 7, slotOfId[5] ends as 3.
    for (int s = MaxBitmaps - 1; s >= 0; --s) {
        const BitmapRecord& b = d.BitmapTable[std::size_t(s)];
        if (b.used() && b.Placed == 1 && b.BitmapID >= 0 && b.BitmapID < MaxBitmaps)
            slotOfId[std::size_t(b.BitmapID)] = s;
    }
    // The entry's place follows the device number n: number 2 held in slot 7 goes to 512 + 16 * 2
    // = 544.
    for (int n = 0; n < MaxBitmaps; ++n) {
        const int slot = slotOfId[std::size_t(n)];
        if (slot >= 0 && !writeBitmapEntry(d.BitmapTable[std::size_t(slot)], bytes,
                                           BitmapTableOffset + TableEntrySize * std::size_t(n)))
            return failed();
        pb.events();
        pb.value(n);
    }

    pb.value(0);
    pb.maximum(MaxAudioClips - 1);
    // Placed by slot, like the fonts: slot 1 goes to 8704 + 16 = 8720.
    for (int s = 0; s < MaxAudioClips; ++s) {
        const AudioRecord& a = d.AudioTable[std::size_t(s)];
        if (a.Placed == 1 && !writeAudioEntry(a, bytes, AudioTableOffset + TableEntrySize * std::size_t(s)))
            return failed();
        pb.events();
        pb.value(s);
    }
}
