#pragma once
// The Font Converter's model: renders the characters 32..255 of a system font black on white with the
// character cell's top at y = 0, quantises the pixels to 1 or 2 bits, measures and packs each glyph into
// its 256-byte character record, and saves or opens font files. No window is involved, so conversions
// can be tested and measured directly.
#include "core/ResourceRecords.h"
#include "resources/FontFile.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The 16 x 16 character map of the converter and of the Insert Character window: grey cells for the
// codes 0..31, black grid lines, the characters 32..255 centred in their cells in the given font, and
// the selected code (if any, 32..255) in red.
namespace CharacterMap {
inline constexpr int CellWidth = 30;  // 450 twips
inline constexpr int CellHeight = 21; // 315 twips
inline constexpr int Width = 16 * CellWidth;
inline constexpr int Height = 16 * CellHeight;
// The font of the map: the face and style of the given one at 10 points, alone (no other font fills
// in the characters it lacks).
QFont MapFont(const QString& face, bool bold, bool italic, bool underline, bool strikeout);
void Draw(QImage& box, const QFont* font, int selectedCode);
// The code of the cell under a point of the map, or -1 outside the 16 x 16 cells.
int CodeAt(int x, int y);
} // namespace CharacterMap

class FontConverter {
public:
    // Colour values (red + 256 green + 65536 blue) of the sampled grey levels.
    static constexpr std::uint32_t Black = 0;
    static constexpr std::uint32_t Grey63 = 4144959;
    static constexpr std::uint32_t Grey127 = 8355711;
    static constexpr std::uint32_t Grey191 = 12566463;
    static constexpr std::uint32_t White = 16777215;
    static constexpr int GridWidth = 40;
    static constexpr int GridHeight = 50;
    static constexpr int PackedSize = 251;

    // What a saved file's header takes from the last conversion or Open, so that the header always
    // describes the glyph bytes it is saved with.
    struct Conversion {
        QString FaceName;
        std::int16_t Size = 0;
        std::int16_t Bold = 0, Italic = 0, Underline = 0, Strikeout = 0;
        std::int16_t ColorDepth = 0;
        std::int16_t Orientation = 0;
        std::int16_t Height = 0;
        std::int16_t MaxWidth = 0;
        std::int16_t MaxHeight = 0;
    };

    enum class OpenResult { Opened, NotFontFile, Failed };

    FontConverter();

    // ---- settings ------------------------------------------------------------------------------
    QString FaceName = QStringLiteral("Arial");
    std::int16_t FontSize = 16;
    std::int16_t Bold = 0, Italic = 0, Underline = 0, Strikeout = 0; // -1 true, 0 false
    std::int16_t ColorDepth = 0;                                     // 0 = 1 bit, 1 = 2 bits per pixel
    std::int16_t Orientation = 0;
    std::int16_t FontID = 0;
    std::int16_t MaxWidth = 40, MaxHeight = 50;
    int SampleWidth = 40, SampleHeight = 50;

    // ---- the last rendered character -------------------------------------------------------------
    int GlyphHeight = 0;
    int GlyphWidth = 0;
    std::int16_t CharCode = 0;
    std::int16_t SpaceWidth = 0;
    // Quantised pixels, (column, row) at column + GridWidth * row.
    std::array<std::uint32_t, GridWidth * GridHeight> SampleGrid{};
    std::array<std::uint8_t, PackedSize> PackedGlyph{};

    // The 224 character records in the file's glyph-block order; all 0 until a conversion or Open.
    std::vector<std::uint8_t> GlyphStore = std::vector<std::uint8_t>(FontFile::GlyphBlockSize, 0);
    // Set by a finished conversion or an Open; Save needs it.
    bool HasConversion = false;
    Conversion Converted;

    // Colour-depth list: 0 gives limits 40 x 50, 1 gives 24 x 40; the sample size follows.
    void SetColorDepth(int index);
    // The font dialog's preset, and reading its choice back (size rounded half-even).
    QFont SystemFont() const;
    void SetSystemFont(const QFont& font);
    // The font the characters are rendered in: the face and style at FontSize points on a 96 dpi
    // picture, without antialiasing at one bit per pixel, and alone: a character the face lacks is
    // drawn as the face draws a missing character.
    QFont RenderFont() const;

    // Renders one character (32..255) and samples it: SampleHeight, SpaceWidth, CharCode, GlyphHeight,
    // SampleGrid and GlyphWidth. False (nothing changed) for a code below 32 or an empty face.
    bool RenderGlyph(int code);
    // Renders and packs one character into PackedGlyph.
    void PackGlyph(int code);
    // Packs character index i (code 32 + i) and stores its record in GlyphStore.
    void ConvertCharacter(int charIndex);
    // Records what the glyph store now holds, for Save.
    void FinishConversion();
    // All 224 characters.
    void Convert();

    // The name Save proposes: "Font" + FontID + "_" + face.
    QString ProposedFileName() const;
    // The header Save writes.
    FontRecord SaveHeader(const std::string& fullPath, const std::string& fileTitle) const;
    // Writes the file atomically; false when there is nothing converted, a text cannot be held in
    // Windows-1252, or the file cannot be written.
    bool SaveFontFile(const QString& path, const QString& fileTitle) const;
    // Reads a file back: its glyph store and settings. A file that is not a font file, is cut short or
    // names a font ID or colour depth out of range changes nothing.
    OpenResult OpenFontFile(const QString& path);

    // The values column of the information grid, rows 0..9.
    std::array<QString, 10> FontInfo() const;
    static const std::array<QString, 10>& FontInfoLabels();

    // 1 or 2 bits per pixel on the whole colour value (not per channel).
    static std::uint32_t Quantise(std::uint32_t value, int colorDepth);
    // The colour value of a pixel: red + 256 green + 65536 blue.
    static std::uint32_t ColorValue(QRgb pixel);
    // The enlarged sampled glyph on a picture of the glyph view.
    void DrawGlyphView(QImage& box) const;

    // The picture the characters are rendered on (at least the sampled size, white around the text).
    const QImage& RenderedPicture() const { return picture_; }

private:
    void ReadFontMetrics(const QFont& font);
    void MeasureGlyphWidth();

    QImage picture_;
};
