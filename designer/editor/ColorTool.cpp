/*
 * Turns three 8-bit colour parts into a packed 24-bit value, the module's 5-6-5 word and their hex
 * text, and serves two fixed lists of named colours. Packed values keep red in the low byte, while
 * the 5-6-5 word keeps red in its top bits. Each list is a pair of sequences, names and colours,
 * matched only by position, so an entry added to one needs its partner at the same index in the
 * other.
 */
#include "editor/ColorTool.h"

#include "platform/SystemColors.h"

#include <array>

QString ToolHex(std::int64_t value) {
    return QString::number(value, 16).toUpper();
}

// Example: 255, 128, 10 gives ToolColor 688383 ("A80FF"), parts 31, 32 and 1, and Value565 63488 +
// 1024 + 1 = 64513 ("FC01"). Parts are not clamped here; one above 255 would spill into its
// neighbour's bits.
ToolColorValues ComputeToolColor(int red, int green, int blue) {
    ToolColorValues v;
    v.ToolColor = red + green * 256 + blue * 65536;
    v.ToolColorHex = ToolHex(v.ToolColor);
    v.Red5 = red / 8;
    v.Green6 = green / 4;
    v.Blue5 = blue / 8;
    v.Value565 = v.Red5 * 2048 + v.Green6 * 32 + v.Blue5;
    v.Value565Hex = ToolHex(v.Value565);
    // The masks clear the same low bits that the divisions above drop (3, 2 and 3), so 255, 128,
    // 10 becomes 248, 128, 8.
    v.Swatch16 = (red & 0xF8) + (green & 0xFC) * 256 + (blue & 0xF8) * 65536;
    return v;
}

namespace {

constexpr std::array<std::int32_t, 8> basicColors = {0,        255,      65280,    65535,
                                                     16711680, 16711935, 16776960, 16777215};

// System colour index of each entry of the list; the two tool-tip entries show the tool-tip text
// and background colours.
constexpr std::array<int, 20> systemColorIndexes = {
    SystemColors::ScrollBar,       SystemColors::Background,    SystemColors::ActiveCaption,
    SystemColors::InactiveCaption, SystemColors::Menu,          SystemColors::Window,
    SystemColors::WindowFrame,     SystemColors::MenuText,      SystemColors::WindowText,
    SystemColors::CaptionText,     SystemColors::ActiveBorder,  SystemColors::InactiveBorder,
    SystemColors::Highlight,       SystemColors::HighlightText, SystemColors::ButtonFace,
    SystemColors::ButtonShadow,    SystemColors::GrayText,      SystemColors::ButtonText,
    SystemColors::InfoText,        SystemColors::InfoBackground};

} // namespace

QStringList BasicColorNames() {
    return {QStringLiteral("Black"),  QStringLiteral("Red"),  QStringLiteral("Green"),
            QStringLiteral("Yellow"), QStringLiteral("Blue"), QStringLiteral("Magenta"),
            QStringLiteral("Cyan"),   QStringLiteral("White")};
}

// An index outside the list gives 0, which is also the value of Black.
std::int32_t BasicColorValue(int index) {
    if (index < 0 || index >= static_cast<int>(basicColors.size())) return 0;
    return basicColors[static_cast<std::size_t>(index)];
}

QStringList SystemColorNames() {
    return {QStringLiteral("Scroll bars"),      QStringLiteral("Desktop"),
            QStringLiteral("Active Title Bar"), QStringLiteral("Inactive Title Bar"),
            QStringLiteral("Menu Bar"),         QStringLiteral("Window Background"),
            QStringLiteral("Window Frame"),     QStringLiteral("Menu Text"),
            QStringLiteral("Window Text"),      QStringLiteral("Title Bar Text"),
            QStringLiteral("Active Border"),    QStringLiteral("Inactive Border"),
            QStringLiteral("Highlight"),        QStringLiteral("Highlight Text"),
            QStringLiteral("Button Face"),      QStringLiteral("Button Shadow"),
            QStringLiteral("Gray Text"),        QStringLiteral("Button Text"),
            QStringLiteral("ToolTips Text"),    QStringLiteral("ToolTips background")};
}

// Goes from list position to system colour index, then to that index's constant, then to the
// colour.
std::int32_t SystemColorValue(int index) {
    if (index < 0 || index >= static_cast<int>(systemColorIndexes.size())) return 0;
    return static_cast<std::int32_t>(SystemColors::byConstant(
        SystemColors::fromIndex(systemColorIndexes[static_cast<std::size_t>(index)])));
}
