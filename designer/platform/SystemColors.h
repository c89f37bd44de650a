#pragma once

// The Windows system colours that the designer's standard colours start from. A fixed table of the
// Windows 10 defaults, so that start-up colours are the same on every machine.

#include <cstdint>

namespace SystemColors {

// System colour indexes (GetSysColor).
enum Index : int {
    ScrollBar = 0,
    Background = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    InactiveCaptionText = 19,
    ButtonHighlight = 20, // 3-D highlight
    DarkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBackground = 24,
    // 25 has no colour
    HotLight = 26,
    GradientActiveCaption = 27,
    GradientInactiveCaption = 28,
    MenuHighlight = 29,
    MenuBar = 30,
};
constexpr int kIndexCount = 31;

// VB's system colour constants: the high bit set, the index in the low bits.
constexpr std::int32_t fromIndex(int index) {
    return static_cast<std::int32_t>(0x80000000u | static_cast<std::uint32_t>(index));
}
constexpr std::int32_t vbScrollBars = fromIndex(ScrollBar);
constexpr std::int32_t vbDesktop = fromIndex(Background);
constexpr std::int32_t vbActiveTitleBar = fromIndex(ActiveCaption);
constexpr std::int32_t vbInactiveTitleBar = fromIndex(InactiveCaption);
constexpr std::int32_t vbMenuBar = fromIndex(Menu);
constexpr std::int32_t vbWindowBackground = fromIndex(Window);
constexpr std::int32_t vbWindowFrame = fromIndex(WindowFrame);
constexpr std::int32_t vbMenuText = fromIndex(MenuText);
constexpr std::int32_t vbWindowText = fromIndex(WindowText);
constexpr std::int32_t vbTitleBarText = fromIndex(CaptionText);
constexpr std::int32_t vbActiveBorder = fromIndex(ActiveBorder);
constexpr std::int32_t vbInactiveBorder = fromIndex(InactiveBorder);
constexpr std::int32_t vbApplicationWorkspace = fromIndex(AppWorkspace);
constexpr std::int32_t vbHighlight = fromIndex(Highlight);
constexpr std::int32_t vbHighlightText = fromIndex(HighlightText);
constexpr std::int32_t vbButtonFace = fromIndex(ButtonFace);
constexpr std::int32_t vbButtonShadow = fromIndex(ButtonShadow);
constexpr std::int32_t vbGrayText = fromIndex(GrayText);
constexpr std::int32_t vbButtonText = fromIndex(ButtonText);
constexpr std::int32_t vbInactiveCaptionText = fromIndex(InactiveCaptionText);
constexpr std::int32_t vb3DHighlight = fromIndex(ButtonHighlight);
constexpr std::int32_t vb3DDKShadow = fromIndex(DarkShadow3D);
constexpr std::int32_t vb3DLight = fromIndex(Light3D);
constexpr std::int32_t vbInfoText = fromIndex(InfoText);
constexpr std::int32_t vbInfoBackground = fromIndex(InfoBackground);

// The colour (0x00BBGGRR) of a system colour index; 0 for an index without a colour, as GetSysColor.
std::uint32_t byIndex(int index);

// The colour of a VB system colour constant (high bit set, index in the low 24 bits); 0 for -1 and for
// every value with the high bit clear.
std::uint32_t byConstant(std::int32_t constant);

} // namespace SystemColors
