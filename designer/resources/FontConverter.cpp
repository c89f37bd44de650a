#include "resources/FontConverter.h"

#include "platform/Ansi.h"
#include "platform/VbNumber.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Points on a 96 dpi picture, as the system maps a font size to a character height in pixels.
int pixelsOfPoints(int points) {
    return std::max(1, (points * 96 + 36) / 72);
}

QString characterOf(int code) {
    return QString(Ansi::toUnicode(static_cast<char>(code)));
}

// The chosen face alone at a pixel size: a character it lacks is drawn as the face draws a missing
// character, never taken from another font, since the converted font is to be that face's.
QFont chosenFace(const QString& face, int pixelSize, bool bold, bool italic, bool underline, bool strikeout,
                 QFont::StyleStrategy smoothing) {
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeout);
    font.setStyleStrategy(QFont::StyleStrategy(smoothing | QFont::NoFontMerging));
    return font;
}

} // namespace

// ---- character map ---------------------------------------------------------------------------------

namespace CharacterMap {

QFont MapFont(const QString& face, bool bold, bool italic, bool underline, bool strikeout) {
    return chosenFace(face, pixelsOfPoints(10), bold, italic, underline, strikeout, QFont::PreferDefault);
}

void Draw(QImage& box, const QFont* font, int selectedCode) {
    if (box.size() != QSize(Width, Height)) box = QImage(Width, Height, QImage::Format_RGB32);
    box.fill(Qt::white);
    QPainter p(&box);
    p.fillRect(0, 0, Width, 2 * CellHeight, QColor(127, 127, 127));
    p.setPen(Qt::black);
    for (int i = 0; i < 16; ++i) {
        p.drawLine(0, i * CellHeight, Width - 1, i * CellHeight);
        p.drawLine(i * CellWidth, 0, i * CellWidth, Height - 1);
    }
    if (!font) return;
    p.setFont(*font);
    const QFontMetrics fm(*font);
    for (int code = 32; code < 256; ++code) {
        const QString ch = characterOf(code);
        const int x = (code % 16) * CellWidth + CellWidth / 2 - fm.horizontalAdvance(ch) / 2;
        const int y = (code / 16) * CellHeight + CellHeight / 2 - fm.height() / 2;
        p.setPen(code == selectedCode ? QColor(255, 0, 0) : QColor(0, 0, 0));
        p.drawText(QPoint(x, y + fm.ascent()), ch);
    }
}

int CodeAt(int x, int y) {
    if (x < 0 || y < 0) x = y = 1; // as the mouse handler treats points left of or above the map
    const int column = x / CellWidth;
    const int row = y / CellHeight;
    if (column > 15 || row > 15) return -1;
    return row * 16 + column;
}

} // namespace CharacterMap

// ---- converter -------------------------------------------------------------------------------------

FontConverter::FontConverter() {
    SampleGrid.fill(Black);
    SetColorDepth(0);
}

void FontConverter::SetColorDepth(int index) {
    ColorDepth = static_cast<std::int16_t>(index);
    if (index == 0) {
        MaxWidth = 40;
        MaxHeight = 50;
    } else if (index == 1) {
        MaxWidth = 24;
        MaxHeight = 40;
    }
    SampleWidth = MaxWidth;
    SampleHeight = MaxHeight;
}

QFont FontConverter::SystemFont() const {
    QFont font(FaceName);
    font.setPointSize(std::max<int>(1, FontSize));
    font.setBold(Bold != 0);
    font.setItalic(Italic != 0);
    font.setUnderline(Underline != 0);
    font.setStrikeOut(Strikeout != 0);
    return font;
}

void FontConverter::SetSystemFont(const QFont& font) {
    FaceName = font.family();
    double points = font.pointSizeF();
    if (points <= 0) points = font.pixelSize() * 72.0 / 96.0;
    FontSize = VbNumber::toInt16(points).value_or(FontSize);
    Bold = font.bold() ? -1 : 0;
    Italic = font.italic() ? -1 : 0;
    Underline = font.underline() ? -1 : 0;
    Strikeout = font.strikeOut() ? -1 : 0;
}

QFont FontConverter::RenderFont() const {
    // Two bits per pixel keep the smoothed edges as the two grey shades; one bit per pixel takes
    // the crisp outline.
    return chosenFace(FaceName, pixelsOfPoints(FontSize), Bold != 0, Italic != 0, Underline != 0,
                      Strikeout != 0, ColorDepth == 1 ? QFont::PreferAntialias : QFont::NoAntialias);
}

std::uint32_t FontConverter::ColorValue(QRgb pixel) {
    return static_cast<std::uint32_t>(qRed(pixel)) + 256u * static_cast<std::uint32_t>(qGreen(pixel)) +
           65536u * static_cast<std::uint32_t>(qBlue(pixel));
}

std::uint32_t FontConverter::Quantise(std::uint32_t value, int colorDepth) {
    if (colorDepth == 0) return value > Grey127 ? White : Black;
    if (value <= Grey63) return Black;
    if (value <= Grey127) return Grey63;
    if (value <= Grey191) return Grey191;
    return White;
}

void FontConverter::ReadFontMetrics(const QFont& font) {
    const QFontMetrics fm(font);
    SampleHeight = fm.height();
    SpaceWidth = static_cast<std::int16_t>(std::clamp(fm.averageCharWidth(), 0, 32767));
    if (SampleHeight > MaxHeight) SampleHeight = MaxHeight;
}

bool FontConverter::RenderGlyph(int code) {
    if (code < 32 || code > 255 || FaceName.isEmpty()) return false;
    const QFont font = RenderFont();
    ReadFontMetrics(font);

    // The sampled area lies inside GridWidth x GridHeight; render on exactly that.
    if (picture_.size() != QSize(GridWidth, GridHeight))
        picture_ = QImage(GridWidth, GridHeight, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    {
        QPainter p(&picture_);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(0, QFontMetrics(font).ascent()), characterOf(code));
    }

    CharCode = static_cast<std::int16_t>(code);
    GlyphHeight = SampleHeight;
    const int rows = std::min(SampleHeight, GridHeight);
    const int columns = std::min(SampleWidth, GridWidth);
    for (int i = 0; i < rows; ++i) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture_.constScanLine(i));
        for (int j = 0; j < columns; ++j)
            SampleGrid[j + GridWidth * i] = Quantise(ColorValue(line[j]), ColorDepth);
    }
    MeasureGlyphWidth();
    return true;
}

void FontConverter::MeasureGlyphWidth() {
    if (CharCode == 32) {
        // The space has no ink: its width is the font's average character width, held to the limit
        // that a character record can draw.
        GlyphWidth = std::min<int>(SpaceWidth, MaxWidth);
        return;
    }
    int width = 0;
    const int rows = std::min(SampleHeight, GridHeight);
    const int columns = std::min(SampleWidth, GridWidth);
    for (int i = 0; i < rows; ++i)
        for (int j = columns - 1; j >= width; --j)
            if (SampleGrid[j + GridWidth * i] != White) {
                width = j + 1;
                break;
            }
    GlyphWidth = width;
}

void FontConverter::PackGlyph(int code) {
    RenderGlyph(code);
    PackedGlyph.fill(0);
    const int h = std::clamp(GlyphHeight, 0, GridHeight);
    auto level = [](std::uint32_t v) {
        switch (v) {
        case White:
            return 3;
        case Grey191:
            return 2;
        case Grey63:
            return 1;
        default:
            return 0;
        }
    };
    if (ColorDepth == 0) {
        for (int s = 0; s < 5; ++s)
            for (int r = 0; r < h; ++r) {
                int byte = 0;
                for (int k = 0; k < 8; ++k)
                    if (SampleGrid[8 * s + k + GridWidth * r] == White) byte |= 1 << (7 - k);
                if (s * h + r < PackedSize) PackedGlyph[s * h + r] = static_cast<std::uint8_t>(byte);
            }
    } else {
        for (int s = 0; s < 6; ++s)
            for (int r = 0; r < h; ++r) {
                int byte = 0;
                for (int k = 0; k < 4; ++k)
                    byte |= level(SampleGrid[4 * s + k + GridWidth * r]) << (2 * (3 - k));
                if (s * h + r < PackedSize) PackedGlyph[s * h + r] = static_cast<std::uint8_t>(byte);
            }
    }
}

void FontConverter::ConvertCharacter(int charIndex) {
    if (charIndex < 0 || charIndex >= FontFile::CharCount) return;
    PackGlyph(32 + charIndex);
    auto put = [&](int byte, int value) {
        GlyphStore[FontFile::BlockIndex(charIndex, byte)] = static_cast<std::uint8_t>(value);
    };
    put(0, 1);
    put(1, CharCode);
    put(2, GlyphWidth);
    put(3, GlyphHeight);
    put(4, 0);
    for (int j = 0; j < PackedSize; ++j) put(5 + j, PackedGlyph[j]);
}

void FontConverter::FinishConversion() {
    Converted = {.FaceName = FaceName,
                 .Size = FontSize,
                 .Bold = Bold,
                 .Italic = Italic,
                 .Underline = Underline,
                 .Strikeout = Strikeout,
                 .ColorDepth = ColorDepth,
                 .Orientation = Orientation,
                 .Height = static_cast<std::int16_t>(GlyphHeight),
                 .MaxWidth = MaxWidth,
                 .MaxHeight = MaxHeight};
    HasConversion = true;
}

void FontConverter::Convert() {
    for (int i = 0; i < FontFile::CharCount; ++i) ConvertCharacter(i);
    FinishConversion();
}

QString FontConverter::ProposedFileName() const {
    const QString& face = HasConversion ? Converted.FaceName : FaceName;
    return QStringLiteral("Font") + QString::number(FontID) + QLatin1Char('_') + face;
}

FontRecord FontConverter::SaveHeader(const std::string& fullPath, const std::string& fileTitle) const {
    FontRecord h;
    h.Magic = FontFile::Magic;
    h.Version = FontFile::Version;
    h.FullPath = fullPath;
    h.FileTitle = fileTitle;
    h.FaceName = Ansi::fromUnicode(Converted.FaceName).value_or(std::string());
    h.Size = Converted.Size;
    h.Bold = Converted.Bold;
    h.Italic = Converted.Italic;
    h.Underline = Converted.Underline;
    h.Strikeout = Converted.Strikeout;
    h.Placed = 0;
    h.FontID = FontID;
    h.ColorDepth = Converted.ColorDepth;
    h.Orientation = Converted.Orientation;
    h.FirstChar = FontFile::FirstChar;
    h.LastChar = FontFile::LastChar;
    h.Height = Converted.Height;
    h.Reserved = 1;
    h.MaxWidth = Converted.MaxWidth;
    h.MaxHeight = Converted.MaxHeight;
    return h;
}

bool FontConverter::SaveFontFile(const QString& path, const QString& fileTitle) const {
    if (!HasConversion || path.isEmpty()) return false;
    const auto fullPath = Ansi::fromUnicode(path);
    const auto title = Ansi::fromUnicode(fileTitle);
    const auto face = Ansi::fromUnicode(Converted.FaceName);
    if (!fullPath || !title || !face) return false;
    return FontFile::Write(path, SaveHeader(*fullPath, *title), GlyphStore);
}

FontConverter::OpenResult FontConverter::OpenFontFile(const QString& path) {
    if (path.isEmpty()) return OpenResult::Failed;
    FontRecord h;
    std::vector<std::uint8_t> block;
    switch (FontFile::Read(path, h, block)) {
    case FontFile::Status::Ok:
        break;
    case FontFile::Status::CannotOpen:
        return OpenResult::Failed;
    case FontFile::Status::BadMagic:
    case FontFile::Status::Short:
        return OpenResult::NotFontFile;
    }
    // The lists cannot show other values, and the glyph bytes of another depth cannot be read.
    if (h.FontID < 0 || h.FontID > 7 || h.ColorDepth < 0 || h.ColorDepth > 1) return OpenResult::NotFontFile;

    GlyphStore = std::move(block);
    FaceName = Ansi::toUnicode(h.FaceName);
    FontSize = h.Size;
    Bold = h.Bold;
    Italic = h.Italic;
    Underline = h.Underline;
    Strikeout = h.Strikeout;
    FontID = h.FontID;
    Orientation = h.Orientation;
    GlyphHeight = h.Height;
    Converted = {.FaceName = FaceName,
                 .Size = h.Size,
                 .Bold = h.Bold,
                 .Italic = h.Italic,
                 .Underline = h.Underline,
                 .Strikeout = h.Strikeout,
                 .ColorDepth = h.ColorDepth,
                 .Orientation = h.Orientation,
                 .Height = h.Height,
                 .MaxWidth = h.MaxWidth,
                 .MaxHeight = h.MaxHeight};
    HasConversion = true;
    // The restored face's A, rendered at the restored depth and its limits.
    SetColorDepth(h.ColorDepth);
    RenderGlyph('A');
    return OpenResult::Opened;
}

const std::array<QString, 10>& FontConverter::FontInfoLabels() {
    static const std::array<QString, 10> labels = {
        QStringLiteral("Font Name"),   QStringLiteral("Font Style"), QStringLiteral("Font Effects"),
        QStringLiteral("Font Size"),   QStringLiteral("Font ID"),    QStringLiteral("Ascii Code"),
        QStringLiteral("Font Height"), QStringLiteral("CHR Width"),  QStringLiteral("Max Width"),
        QStringLiteral("Max Height")};
    return labels;
}

std::array<QString, 10> FontConverter::FontInfo() const {
    QString style = QStringLiteral("Regular");
    if (Bold && Italic)
        style = QStringLiteral("BoldItalic");
    else if (Bold)
        style = QStringLiteral("Bold");
    else if (Italic)
        style = QStringLiteral("Italic");
    QString effects = QStringLiteral("None");
    if (Underline && Strikeout)
        effects = QStringLiteral("UlineSout");
    else if (Underline)
        effects = QStringLiteral("underline");
    else if (Strikeout)
        effects = QStringLiteral("Strikeout");
    return {FaceName,
            style,
            effects,
            QString::number(FontSize),
            QString::number(FontID),
            QString::number(CharCode),
            QString::number(GlyphHeight),
            QString::number(GlyphWidth),
            QString::number(MaxWidth),
            QString::number(MaxHeight)};
}

void FontConverter::DrawGlyphView(QImage& box) const {
    box.fill(Qt::white);
    if (SampleHeight <= 0) return;
    const int rows = std::min(SampleHeight, GridHeight);
    const int columns = std::min(SampleWidth, GridWidth);
    // Square cells, as many rows as are sampled fill the height.
    const double cw = static_cast<double>(box.width()) / SampleHeight;
    const double ch = static_cast<double>(box.height()) / SampleHeight;
    QPainter p(&box);
    auto at = [](double v) { return static_cast<int>(std::floor(v)); };
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            const std::uint32_t v = SampleGrid[j + GridWidth * i];
            const QColor c(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
            p.fillRect(QRect(QPoint(at(j * cw), at(i * ch)), QPoint(at((j + 1) * cw), at((i + 1) * ch))), c);
        }
    p.setPen(Qt::black);
    for (int i = 0; i <= rows; ++i) p.drawLine(0, at(i * ch), at(columns * cw), at(i * ch));
    for (int j = 0; j <= columns; ++j) p.drawLine(at(j * cw), 0, at(j * cw), at(rows * ch));
}
