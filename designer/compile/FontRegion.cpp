/*
 * Verifies the project's fonts and packs their glyphs into the font region of the device image.
 * The check comes first because it reloads the used slots from their files, while the copy works
 * only from the glyphs in memory. CompileFonts sizes the region and calls CompileFont for the used
 * slots; CompiledFontCount is the cursor they share, giving the place of the next font. The check
 * reports through FontCheckCode and FontCheckName, the copy through its return value.
 */
#include "compile/FontRegion.h"

#include "core/Designer.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "resources/FontFile.h"
#include "resources/FontState.h"
#include "resources/FontTable.h"

#include <vector>

namespace {

constexpr std::size_t FontBytes = std::size_t(FontFile::CharCount) * FontFile::RecordSize;

// Without a name the stored one becomes empty, which suits the failures that concern the whole
// list and not one font.
void failFontCheck(Designer& d, std::int16_t code, const std::string& name = {}) {
    d.Build.FontCheckCode = code;
    d.Build.FontCheckName = name;
}

// The check code of a reload result. The loader reports a file that ends inside its header or glyph
// block as a read error; for the user that file is simply not a font file.
std::int16_t checkCodeOf(const Designer& d, int slot, std::int16_t loadResult) {
    switch (loadResult) {
    case FontResult::Ok:
        return BuildCheckCode::Ok;
    case FontResult::BadMagic:
        return BuildCheckCode::Invalid;
    case FontResult::NoFile:
        return BuildCheckCode::Missing;
    case FontResult::BadFontID:
        return BuildCheckCode::Mismatch;
    default:
        break;
    }
    // The load result does not tell a short file from other read errors, so the file is read once
    // more just for its status; header and block are thrown away.
    const auto path =
        Paths::findResFile(d.ProjectFolder, Ansi::toUnicode(d.FontTable[std::size_t(slot)].FileTitle));
    FontRecord header;
    std::vector<std::uint8_t> block;
    if (path && FontFile::Read(*path, header, block) == FontFile::Status::Short)
        return BuildCheckCode::Invalid;
    return BuildCheckCode::RunTimeError;
}

} // namespace

void CheckFontList(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    pb.value(0);
    // Cleared before any early return, so a failed check leaves no slot marked from an earlier
    // build.
    for (FontRecord& f : d.FontTable) f.Placed = 0;
    const int count = CountProjectFonts(d);
    const std::int32_t pages = CountProjectFontPages(d);
    d.Build.FontCheckCode = BuildCheckCode::Ok;
    d.Build.FontCheckName.clear();

    if (count > MaxFonts) return failFontCheck(d, BuildCheckCode::TooMany);
    if (count == 0) return failFontCheck(d, BuildCheckCode::Empty);
    if (double(pages) > double(d.FontPagesAvailable)) return failFontCheck(d, BuildCheckCode::TooLarge);

    pb.maximumForCount(count);
    int index = 0;
    for (int slot = 0; slot < MaxFonts; ++slot) {
        pb.events();
        const FontRecord& f = d.FontTable[std::size_t(slot)];
        if (!f.used()) continue;
        // The outcome arrives in d.Fonts.FontResultCode, which has to be read before another font
        // is loaded.
        ReloadProjectFontGlyphs(d, slot, /*keepGlyphsOnFailure=*/true);
        const std::int16_t code = checkCodeOf(d, slot, d.Fonts.FontResultCode);
        if (code != BuildCheckCode::Ok) return failFontCheck(d, code, f.FileTitle);
        pb.value(index++);
    }
}

bool CompileFonts(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    pb.value(0);
    const int count = CountProjectFonts(d);
    d.Build.Image.FontRegion.assign(std::size_t(CountProjectFontPages(d)) * FontFile::RecordSize, 0);
    // CompileFont derives its target from this count, so it must restart at 0 along with the new
    // region.
    d.Build.CompiledFontCount = 0;
    pb.maximumForCount(count);
    int index = 0;
    for (int slot = 0; slot < MaxFonts; ++slot) {
        pb.events();
        if (!d.FontTable[std::size_t(slot)].used()) continue;
        if (!CompileFont(d, slot, progress)) return false;
        pb.value(index++);
    }
    return true;
}

bool CompileFont(Designer& d, int slot, BuildProgress* progress) {
    if (slot < 0 || slot >= MaxFonts) return false;
    const StageProgress pb(progress);
    auto& region = d.Build.Image.FontRegion;
    // With 224 characters of 256 bytes a font takes 57344 bytes, so after two compiled fonts the
    // next starts at 114688.
    const std::size_t base = std::size_t(d.Build.CompiledFontCount) * FontBytes;
    if (base + FontBytes > region.size()) return false;

    // FontGlyphData keeps byte j of a character 1792 entries after byte j - 1; the region wants the
    // character's 256 bytes together.
    const std::uint8_t* glyphs = d.FontGlyphData.data();
    for (int c = 0; c < FontFile::CharCount; ++c) {
        pb.events();
        // For the second font, character 33 goes to page 224 + 33 = 257, byte 65792 of the region.
        std::uint8_t* page = region.data() + base + std::size_t(c) * FontFile::RecordSize;
        for (int j = 0; j < FontFile::RecordSize; ++j) page[j] = glyphs[FontGlyphIndex(slot, c, j)];
    }
    // Marked and counted only after the last character: a stop thrown from the event point above
    // leaves the slot unplaced and the cursor where it was.
    d.FontTable[std::size_t(slot)].Placed = 1;
    d.Build.CompiledFontCount = static_cast<std::int16_t>(d.Build.CompiledFontCount + 1);
    return true;
}
