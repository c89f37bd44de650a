/*
 * Draws a Button and supplies the default, validation and copy steps for its record. DrawButton
 * hands drawButtonBody to the shared frame routine; the body first places the label, then draws
 * the face by Style and Value, and draws the label last so that it lies on top. The Clear style
 * has no face of its own: it blends a colour into the pixels already on the canvas, so it depends
 * on what was drawn before it. For that style, Value and PreviousState together record whether the
 * blend is in place, and code that changes one must keep the other in step.
 */
#include "widgets/button/Wid_Button.h"

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "platform/VbNumber.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "resources/FontTable.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetDraw.h"

#include <algorithm>
#include <array>

namespace {

// The size a Button falls back to when it has no usable size of its own.
constexpr std::int16_t FallbackSide = 64;

// The edge colours of the "Standard" key: outer top/left, inner top/left, outer right/bottom, inner
// right/bottom. The pressed key swaps light and dark.
struct KeyEdges {
    float outerLit, innerLit, outerShade, innerShade;
};

// A disabled key has the same edges as a released one; only its face colour differs.
KeyEdges keyEdges(const Designer& d, int state) {
    const auto& c = d.ObjectColors;
    if (state == ButtonState::Pressed) return {c.Darkest3D, c.Dark3D, c.Lightest3D, c.Light3D};
    return {c.Lightest3D, c.Light3D, c.Darkest3D, c.Dark3D};
}

void drawStandardKey(const Designer& d, Surface& s, const CanvasBox& b, int state) {
    const float face =
        state == ButtonState::Disabled ? d.ObjectColors.DisableButtonFace : d.ObjectColors.ActiveButtonFace;
    const KeyEdges e = keyEdges(d, state);
    const auto lit = CanvasColor(e.outerLit), litIn = CanvasColor(e.innerLit);
    const auto shade = CanvasColor(e.outerShade), shadeIn = CanvasColor(e.innerShade);
    const int x0 = b.left, y0 = b.top, x1 = b.right, y1 = b.bottom;
    // The face fills the whole box, so it has to come before the edges.
    s.fillBox(x0, y0, x1, y1, CanvasColor(face));
    s.line(x0, y0, x1, y0, lit);
    s.line(x0, y0, x0, y1, lit);
    // The order of the lines decides who owns the corners. In a box from 0 to 10 this line covers
    // x 1 to 9 at y 1, and the inner shade drawn later at x 9 takes over pixel (9, 1).
    s.line(x0 + 1, y0 + 1, x1, y0 + 1, litIn);
    s.line(x0 + 1, y0 + 1, x0 + 1, y1, litIn);
    s.line(x1, y0, x1, y1, shade);
    s.line(x0, y1, x1, y1, shade);
    s.line(x1 - 1, y0 + 1, x1 - 1, y1 - 1, shadeIn);
    s.line(x0 + 1, y1 - 1, x1 - 1, y1 - 1, shadeIn);
    // Lines leave out their end point: the two bottom-right corner pixels are set on their own.
    s.pset(x1, y1, shade);
    s.pset(x1 - 1, y1 - 1, shadeIn);
}

// "Clear": applies the blend once per press and takes it back once per release, on whatever the
// canvas shows under the Button at that moment.
void clearTransition(const Designer& d, Surface& s, WidgetRecord& w) {
    const CanvasBox b = ZoomedWidgetBox(w, d.ZoomFactor);
    const int width = CanvasCoord(std::int64_t(b.right) - b.left);
    const int height = CanvasCoord(std::int64_t(b.bottom) - b.top);
    // The two tests ask for different Values, so at most one blend runs per draw. A disabled
    // Button matches neither and leaves the canvas alone.
    if (w.Value == ButtonState::Released && w.PreviousState == 1) {
        BlendButtonRect(s, b.left, b.top, width, height, 0, w.ParamA, w.BackColor);
        w.PreviousState = 0;
    }
    if (w.Value == ButtonState::Pressed && w.PreviousState == 0) {
        BlendButtonRect(s, b.left, b.top, width, height, 1, w.ParamA, w.BackColor);
        // Marks the blend as applied. Without it, each redraw of a held Button would blend again
        // and move the pixels further towards BackColor.
        w.PreviousState = 1;
    }
}

// The bitmap of the state; a Value that is no bitmap entry draws the missing-bitmap mark.
void drawStateBitmap(Designer& d, Surface& s, const WidgetRecord& w, int x, int y) {
    static const std::string none;
    // Value serves directly as the bitmap index, so the state numbers and the bitmap entries must
    // stay aligned. The range check keeps an odd Value from reading outside the array.
    const bool entry = w.Value >= 0 && w.Value < BitmapNameArray::Size;
    DrawProjectBitmap(d, s, entry ? w.BitmapName[w.Value] : none, x, y, d.ZoomFactor, 0, 0);
}

bool drawButtonBody(Designer& d, Surface& canvas, int /*form*/, WidgetRecord& w) {
    const std::int64_t z = d.ZoomFactor;
    const std::int64_t width = w.Width, height = w.Height;

    // Label size, with the margins standing in for a label that fills the Button.
    std::int64_t tw = 0, th = 0;
    // An empty label keeps size 0. Label sizes and positions are in unzoomed units up to the
    // DrawFontText call.
    if (!w.Text.empty()) {
        tw = MeasureFontTextWidth(d, w.Font, w.Text);
        th = MeasureFontTextHeight(d, w.Font, w.Text);
    }
    // A label too wide for the Button is treated as filling it between the margins. With width 64,
    // measured width 80 and OffsetX 3, tw becomes 58 and centring then starts the label at 3.
    if (tw >= width) tw = width - 2 * std::int64_t(w.OffsetX);
    if (th >= height) th = height - 2 * std::int64_t(w.OffsetY);

    std::int64_t lx = w.ParamX, ly = w.ParamY;
    // Alignment 0 centres the label and ignores ParamX and ParamY. Halves round to the even
    // number: a gap of 5 gives 2, a gap of 7 gives 4.
    if (w.Alignment == 0) {
        lx = static_cast<std::int64_t>(VbNumber::roundHalfEven(double(width - tw) / 2.0));
        ly = static_cast<std::int64_t>(VbNumber::roundHalfEven(double(height - th) / 2.0));
    }
    // The label of a pressed Standard key moves with the swapped edges, by 2 units before zoom,
    // even when its position was typed.
    if (w.Value == ButtonState::Pressed && w.Style == ButtonStyle::Standard) {
        lx += 2;
        ly += 2;
    }
    // The Simple style replaces this ink with ExtraColorC while pressed.
    float ink = w.Value == ButtonState::Disabled ? d.ObjectColors.DisableText : w.ForeColor;

    const CanvasBox b = ZoomedWidgetBox(w, d.ZoomFactor);
    bool label = false;
    switch (w.Style) {
    case ButtonStyle::Bitmap:
        drawStateBitmap(d, canvas, w, b.left, b.top);
        break;
    case ButtonStyle::BitmapAndLabel:
        drawStateBitmap(d, canvas, w, b.left, b.top);
        label = true;
        break;
    case ButtonStyle::Clear:
        clearTransition(d, canvas, w);
        // label stays false here, so the Clear style draws no text even if the record holds some.
        break;
    case ButtonStyle::Standard:
        // A Value outside the known states skips the key, but the label is still drawn.
        if (w.Value >= ButtonState::Released && w.Value <= ButtonState::Disabled)
            drawStandardKey(d, canvas, b, w.Value);
        label = true;
        break;
    case ButtonStyle::Simple: {
        float face = 0;
        if (w.Value == ButtonState::Released) {
            face = w.ExtraColorA;
        } else if (w.Value == ButtonState::Pressed) {
            face = w.ExtraColorB;
            ink = w.ExtraColorC;
        } else if (w.Value == ButtonState::Disabled) {
            face = d.ObjectColors.DisableButtonFace;
        } else {
            // Leaves the switch before label is set, so a Simple Button with an unknown Value
            // draws nothing.
            break;
        }
        canvas.fillBox(b.left, b.top, b.right, b.bottom, CanvasColor(face));
        // The border follows the fill, which would otherwise cover it.
        if (w.BorderStyle == 1) canvas.box(b.left, b.top, b.right, b.bottom, CanvasColor(w.BorderColor));
        label = true;
        break;
    }
    default:
        break;
    }
    if (label && !w.Text.empty()) {
        // b.left and b.top are already zoomed, so only the label's own offset is multiplied by z.
        DrawFontText(d, canvas, w.Font, w.Text, CanvasCoord(b.left + lx * z), CanvasCoord(b.top + ly * z),
                     b.right, b.bottom, ink);
    }
    return true;
}

} // namespace

void DrawButton(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    if (kind != Kind::Button) return;
    DrawWidgetFrame(d, canvas, form, slot, kind, mode, drawButtonBody);
}

void BlendButtonRect(Surface& canvas, int x, int y, int width, int height, int state, int ratio,
                     float colour) {
    if (ratio != 1) return; // 0 blends nothing; no other ratio is defined
    constexpr int k = 2;
    const std::int32_t c = RoundColor(colour);
    // Red is in the lowest byte, then green, then blue: 0x0080FF gives 255, 128 and 0.
    const int aR = c & 255, aG = (c >> 8) & 255, aB = (c >> 16) & 255;
    if (state != 0 && state != 1) return;

    // Only pixels on the canvas can be read and set.
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    // The sum is made in 64 bits so that it cannot overflow. With x -5 and width 20 the loop
    // covers columns 0 to 14.
    const std::int64_t right = std::min<std::int64_t>(std::int64_t(x) + width, canvas.width());
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(y) + height, canvas.height());
    for (std::int64_t row = top; row < bottom; ++row) {
        for (std::int64_t col = left; col < right; ++col) {
            const int px = int(col), py = int(row);
            const Surface::Color p = canvas.point(px, py);
            const int pR = int(p & 255), pG = int((p >> 8) & 255), pB = int((p >> 16) & 255);
            int r, g, b;
            if (state == 1) {
                // State 1 averages the pixel with the colour: 100 blended with 255 gives 355 / 2 =
                // 177.
                r = (pR + aR) / k;
                g = (pG + aG) / k;
                b = (pB + aB) / k;
            } else {
                // State 0 reverses the average: 177 gives 2 * 177 - 255 = 99, one off the original
                // 100 because the halving dropped a remainder. The absolute value and the mask
                // keep each channel within its own byte, so it cannot spill into the next one when
                // the pixel is packed again.
                r = std::abs(k * pR - aR) & 255;
                g = std::abs(k * pG - aG) & 255;
                b = std::abs(k * pB - aB) & 255;
            }
            canvas.pset(px, py, Surface::Color(r) | (Surface::Color(g) << 8) | (Surface::Color(b) << 16));
        }
    }
}

void SetButtonDefaults(WidgetRecord& w) {
    w.Width = FallbackSide;
    w.Height = FallbackSide;
    w.Style = ButtonStyle::Bitmap;
    w.Type = 0;
    w.Font = 0;
    w.Alignment = 0;
    w.ParamX = 0;
    w.ParamY = 0;
    w.OffsetX = 0;
    w.OffsetY = 0;
    w.Text.clear();
    w.ForeColor = BasicColor::Black;
    w.BackColor = BasicColor::White;
    // Ratio 0 means a Clear Button shows no blend until it is set to 1, the one value
    // BlendButtonRect acts on.
    w.ParamA = 0;
    w.BorderStyle = 0;
    w.BorderColor = BasicColor::Black;
    w.ExtraColorA = BasicColor::White;
    w.ExtraColorB = BasicColor::Cyan;
    w.ExtraColorC = BasicColor::White;
    for (int i = 0; i < ButtonBitmap::Count; ++i) {
        // Slot and name are reset as a pair, since drawing uses the name and validation the slot.
        w.BitmapSlot[static_cast<std::size_t>(i)] = -1;
        w.BitmapName.set(i, {});
    }
    w.TouchZone = 1;
    w.NotifyHostEvent = 1;
    // buttonReacts tests this field for 1, so a new Button answers touches in the simulation from
    // the start.
    w.ToggleEvent = 1;
}

bool ValidateButtonDialog(const Designer& d, WidgetRecord& w, const ButtonDialogTexts& texts) {
    auto byte = [](std::int16_t v) { return static_cast<std::int16_t>(std::clamp<int>(v, 0, 255)); };
    // A typed 300 becomes 255 and -4 becomes 0; an unreadable box keeps the old offset.
    if (const auto v = ReadTypedInt16(texts.labelOffsetX)) w.ParamX = byte(*v);
    if (const auto v = ReadTypedInt16(texts.labelOffsetY)) w.ParamY = byte(*v);
    // An unreadable size counts as 0, which the range test further down refuses.
    const int typedWidth = ReadTypedInt16(texts.width).value_or(0);
    const int typedHeight = ReadTypedInt16(texts.height).value_or(0);
    if (const auto v = ReadBeepDuration(texts.beepDuration)) w.BeepDuration = *v;

    // The size is reset before the switch and replaced only by a usable one, so every path that
    // finds none ends at 64 x 64, whatever the record held before.
    w.Width = FallbackSide;
    w.Height = FallbackSide;
    bool bitmapsOk = false;
    auto margins = [&w](int m) { w.OffsetX = w.OffsetY = static_cast<std::int16_t>(m); };

    switch (w.Style) {
    case ButtonStyle::Bitmap:
    case ButtonStyle::BitmapAndLabel: {
        const bool withLabel = w.Style == ButtonStyle::BitmapAndLabel;
        margins(withLabel ? 2 : 0);
        const int up = w.BitmapSlot[ButtonBitmap::Up], down = w.BitmapSlot[ButtonBitmap::Down];
        // Both bitmaps are required; leaving here keeps the fallback size and a false result.
        if (up == -1 || down == -1) break;
        const int upWidth = BitmapWidthBySlot(d, up), upHeight = BitmapHeightBySlot(d, up);
        if (upWidth == -1 || upHeight == -1 || BitmapWidthBySlot(d, down) == -1 ||
            BitmapHeightBySlot(d, down) == -1)
            break;
        bitmapsOk = true;
        // The Up bitmap alone gives the size. The Down bitmap needs a known size, but it is not
        // compared with Up.
        w.Width = static_cast<std::int16_t>(upWidth);
        w.Height = static_cast<std::int16_t>(upHeight);
        // A missing Disable bitmap is filled in slot and name, from Down when the Button has a
        // label and from Up otherwise.
        if (w.BitmapSlot[ButtonBitmap::Disable] == -1) {
            const int from = withLabel ? ButtonBitmap::Down : ButtonBitmap::Up;
            w.BitmapSlot[ButtonBitmap::Disable] = w.BitmapSlot[static_cast<std::size_t>(from)];
            w.BitmapName.set(ButtonBitmap::Disable, w.BitmapName[from]);
        }
        break;
    }
    case ButtonStyle::Clear:
    case ButtonStyle::Standard:
    case ButtonStyle::Simple:
        // The Simple style uses its BorderStyle number as the margin, so border 1 gives margin 1.
        // The Standard margin of 3 clears the key's two edge lines.
        margins(w.Style == ButtonStyle::Clear ? 0 : w.Style == ButtonStyle::Standard ? 3 : w.BorderStyle);
        // Width and height are accepted together or not at all. On a 320 x 240 display 319 x 100
        // is taken, while 320 x 100 or 100 x 0 leaves 64 x 64.
        if (typedWidth > 0 && typedWidth < d.LcdWidth && typedHeight > 0 && typedHeight < d.LcdHeight) {
            w.Width = static_cast<std::int16_t>(typedWidth);
            w.Height = static_cast<std::int16_t>(typedHeight);
        }
        break;
    default:
        break;
    }
    // The result is also false for styles that use no bitmaps, so it has to be read together with
    // Style.
    return bitmapsOk;
}

// BeepDuration, which validation may change in the working record, is not copied here.
void WriteButtonFields(const WidgetRecord& work, WidgetRecord& target) {
    target.Width = work.Width;
    target.Height = work.Height;
    target.Style = work.Style;
    target.Type = work.Type;
    target.Alignment = work.Alignment;
    target.Font = work.Font;
    target.Text = work.Text;
    target.ForeColor = work.ForeColor;
    target.BackColor = work.BackColor;
    target.ParamA = work.ParamA;
    target.OffsetX = work.OffsetX;
    target.OffsetY = work.OffsetY;
    target.ParamX = work.ParamX;
    target.ParamY = work.ParamY;
    target.BorderStyle = work.BorderStyle;
    target.BorderColor = work.BorderColor;
    target.ExtraColorA = work.ExtraColorA;
    target.ExtraColorB = work.ExtraColorB;
    target.ExtraColorC = work.ExtraColorC;
    target.ToggleEvent = work.ToggleEvent;
    for (int i = 0; i < ButtonBitmap::Count; ++i) {
        target.BitmapSlot[static_cast<std::size_t>(i)] = work.BitmapSlot[static_cast<std::size_t>(i)];
        target.BitmapName.set(i, work.BitmapName[i]);
    }
    // The target starts released whatever state the working record shows. PreviousState 0 belongs
    // with it: a Clear Button with 1 here would take back a blend on its first draw that had not
    // been applied.
    target.Value = ButtonState::Released;
    target.PreviousState = 0;
}
