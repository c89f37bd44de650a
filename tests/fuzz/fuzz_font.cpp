// Font files: the decoder and loading one into the project's font table, then drawing with it. A
// refused file changes neither the table nor the glyphs; an accepted one encodes back to a file that
// decodes to the same header and glyphs.
#include "FuzzSupport.h"
#include "ProjectFixture.h"

#include "../fonts/FontFixtures.h"

#include "core/Designer.h"
#include "platform/Surface.h"
#include "resources/FontFile.h"
#include "resources/FontTable.h"

#include <algorithm>

// Runs the same bytes first through FontFile::Decode and Encode alone, then as in.pxf through the
// project's font table, where an accepted font is also measured, drawn and reloaded. Both halves
// prove a refusal by comparing with the state before the call: preset values in the first, copies
// of the table and glyphs in the second. A negative slot ends the run early, since nothing is
// there to draw with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::ensureApplication();
    const QByteArray bytes = FuzzSupport::bytesOf(data, size);

    FontRecord header;
    // Recognisable values in both outputs: a decoder that writes part of its result before
    // refusing the file would change them.
    header.FaceName = "untouched";
    std::vector<std::uint8_t> block(3, 7);
    if (FontFile::Decode(bytes, header, block) != FontFile::Status::Ok) {
        FUZZ_CHECK(header.FaceName == "untouched" && block == std::vector<std::uint8_t>(3, 7));
    } else {
        FUZZ_CHECK(block.size() == static_cast<std::size_t>(FontFile::GlyphBlockSize));
        const QByteArray encoded = FontFile::Encode(header, block);
        FUZZ_CHECK(!encoded.isEmpty());
        FontRecord header2;
        std::vector<std::uint8_t> block2;
        FUZZ_CHECK(FontFile::Decode(encoded, header2, block2) == FontFile::Status::Ok);
        FUZZ_CHECK(header2 == header && block2 == block);
        // Encoding twice must give identical bytes, so the encoded form depends on nothing but the
        // header and the glyph block.
        FUZZ_CHECK(FontFile::Encode(header2, block2) == encoded);
    }

    FuzzSupport::clearResFolder();
    FuzzSupport::writeFile(FuzzSupport::resFolder() + QStringLiteral("in.pxf"), bytes);
    auto d = ProjectFixture::makeDesigner(FuzzSupport::root());
    d->ProjectFolder = FuzzSupport::projectFolder();
    // Copies by value, taken before the load; references would change along with the table.
    const auto tableBefore = d->FontTable;
    const auto glyphsBefore = d->FontGlyphData;
    const int slot = LoadProjectFontFile(*d, QStringLiteral("in.pxf"));
    if (slot < 0) {
        FUZZ_CHECK(d->FontTable == tableBefore);
        FUZZ_CHECK(d->FontGlyphData == glyphsBefore);
        return 0;
    }
    FUZZ_CHECK(slot >= 0 && slot < 8);
    std::string text;
    // Codes 1 to 255, leaving out zero. Where char is signed, codes from 128 up arrive as negative
    // values, so the character lookup gets those as well.
    for (int c = 1; c < 256; ++c) text.push_back(static_cast<char>(c));
    Surface box(120, 80, 0xFFFFFF);
    const int width = MeasureFontTextWidth(*d, slot, text);
    const int height = MeasureFontTextHeight(*d, slot, text);
    FUZZ_CHECK(width >= 0 && height >= 0);
    // One text begins at negative coordinates, the other contains a line break. The colours
    // 0x0000FF and 255.0f are the same number passed as an integer and as a float.
    DrawFontText(*d, box, slot, text, -5, -7, 100, 70, 0x0000FF);
    DrawFontText(*d, box, slot, "Ag\nyz", 3, 4, 119, 79, 255.0f);
    // Reading the file again by the title the table keeps gives the same glyphs.
    if (d->FontTable[static_cast<std::size_t>(slot)].FileTitle == "in.pxf") {
        const auto glyphs = d->FontGlyphData;
        ReloadProjectFontGlyphs(*d, slot);
        FUZZ_CHECK(d->FontGlyphData == glyphs);
    }
    return 0;
}

void pextaFuzzSeeds(const QString& folder) {
    FuzzSupport::ensureApplication();
    for (int depth = 0; depth < 2; ++depth) {
        // Depth 0 carries the name under which the target stores its input, depth 1 another one,
        // so the seeds differ in title as well as in depth.
        SyntheticFont font(depth * 3, depth, 5, depth == 0 ? "in.pxf" : "Seed.pxf");
        font.setGlyph('A', {QStringLiteral(".#."), QStringLiteral("#.#"), QStringLiteral("###"),
                            QStringLiteral("#.#"), QStringLiteral("#.#")});
        font.setGlyph('g', {QStringLiteral("dd"), QStringLiteral("l#")}, 2);
        font.setGlyph(255, {QStringLiteral("#")}, 9);
        FuzzSupport::writeSeed(folder, QStringLiteral("depth%1.pxf").arg(depth), font.bytes());
    }
}
