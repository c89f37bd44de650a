/*
 * Turns a text box record into pixels on the designer's canvas and supplies the rules its property
 * dialog applies to that record. Drawing goes through DrawWidgetFrame, which is handed
 * drawTextBoxBody as the part specific to this kind. For a new box the defaults are filled in
 * first, validation then settles margins and size on the dialog's work record, and the field
 * writer copies the result to the target. Margins and sizes are kept in unzoomed display pixels;
 * the zoom is applied only while drawing.
 */
#include "widgets/textbox/Wid_TextBox.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "resources/FontTable.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetDraw.h"

#include <algorithm>

namespace {

bool drawTextBoxBody(Designer& d, Surface& canvas, int /*form*/, WidgetRecord& w) {
    // Everything is widened to 64 bits so that the products with the zoom cannot overflow before
    // CanvasCoord converts them.
    const std::int64_t z = d.ZoomFactor;
    const std::int64_t left = w.Left, top = w.Top, width = w.Width, height = w.Height;
    const std::int64_t ox = w.OffsetX, oy = w.OffsetY;

    // Static text gets neither face nor border, and its alignment and Value are ignored.
    if (w.Style == TextBoxStyle::Static) {
        DrawFontText(d, canvas, w.Font, w.Text, CanvasCoord((left + ox) * z), CanvasCoord((top + oy) * z),
                     CanvasCoord(left * z + width * z), CanvasCoord(top * z + height * z), w.ForeColor);
        return true;
    }
    if (w.Style != TextBoxStyle::Standard) return true;

    std::int64_t tw = MeasureFontTextWidth(d, w.Font, w.Text);
    std::int64_t th = MeasureFontTextHeight(d, w.Font, w.Text);
    // A text that fills or exceeds the box is treated as exactly filling the space between the
    // margins, so all alignments start at the left margin. With width 128, margin 2 and a text of
    // 150, tw becomes 124: centred gives (128 - 124) / 2 = 2, right gives 128 - 124 - 2 = 2.
    if (tw >= width) tw = width - 2 * ox;
    if (th >= height) th = height - 2 * oy;

    std::int64_t x = (left + ox) * z;
    std::int64_t y = (top + oy) * z;
    // Center also centres vertically; Left and Right keep the top margin.
    if (w.Alignment == TextBoxAlignment::Center) {
        x = left * z + ((width - tw) * z) / 2;
        y = top * z + ((height - th) * z) / 2;
    } else if (w.Alignment == TextBoxAlignment::Right) {
        x = left * z + (width - tw - ox) * z;
    }

    float face = w.BackColor;
    float ink = w.ForeColor;
    bool paint = true;
    switch (w.Value) {
    case TextBoxState::Normal:
        break;
    case TextBoxState::Highlighted:
        face = d.ObjectColors.Highlight;
        ink = d.ObjectColors.HighlightText;
        break;
    case TextBoxState::Inverted:
        face = w.ForeColor;
        ink = w.BackColor;
        break;
    default:
        // An unknown state leaves out face and text, but the border below is still drawn.
        paint = false;
    }
    if (paint) {
        const CanvasBox b = ZoomedWidgetBox(w, d.ZoomFactor);
        canvas.fillBox(b.left, b.top, b.right, b.bottom, CanvasColor(face));
        DrawFontText(d, canvas, w.Font, w.Text, CanvasCoord(x), CanvasCoord(y),
                     CanvasCoord(x + (width - ox) * z), CanvasCoord(y + (height - oy) * z), ink);
    }
    DrawWidgetBorder(d, canvas, w);
    return true;
}

int measured(int value) {
    // Limits a measured size to the 16-bit range, so the narrowing casts of the callers cannot
    // wrap: 40000 becomes 32767.
    return std::clamp(value, -32768, 32767);
}

} // namespace

void DrawTextBox(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    if (kind != Kind::TextBox) return;
    DrawWidgetFrame(d, canvas, form, slot, kind, mode, drawTextBoxBody);
}

void SetTextBoxDefaults(WidgetRecord& w) {
    w.Style = TextBoxStyle::Standard;
    w.Alignment = TextBoxAlignment::Left;
    w.Font = 0;
    w.Width = 128;
    w.Height = 32;
    w.OffsetX = 0;
    w.OffsetY = 0;
    w.BackColor = BasicColor::White;
    w.ForeColor = BasicColor::Black;
    w.BorderColor = BasicColor::Black;
    w.BorderStyle = 0;
    w.SpecialEvent = 0;
    // Name must already be set when this runs, since it becomes the initial text.
    w.Text = w.Name;
}

void ValidateTextBoxDialog(const Designer& d, WidgetRecord& w, QStringView widthText, QStringView heightText,
                           QStringView beepText) {
    auto typedSize = [](QStringView text, std::int16_t fallback) {
        const auto v = ReadTypedInt16(text);
        return v && *v > 0 ? *v : fallback;
    };
    const std::int16_t width = typedSize(widthText, 128);
    const std::int16_t height = typedSize(heightText, 32);
    // An entry that cannot be read keeps the previous duration; width and height fall back to
    // fixed defaults instead.
    if (const auto beep = ReadBeepDuration(beepText)) w.BeepDuration = *beep;

    // Margins must be set before the style is looked at, because Static resets them to 0. Another
    // border style leaves them as they were.
    switch (w.BorderStyle) {
    case 0:
        w.OffsetX = w.OffsetY = 1;
        break;
    case 1:
        w.OffsetX = w.OffsetY = 2;
        break;
    case 2:
        w.OffsetX = w.OffsetY = 3;
        break;
    default:
        break;
    }
    if (w.Style == TextBoxStyle::Standard) {
        w.Width = width;
        w.Height = height;
    } else if (w.Style == TextBoxStyle::Static) {
        w.OffsetX = w.OffsetY = 0;
        w.Width = static_cast<std::int16_t>(measured(MeasureFontTextWidth(d, w.Font, w.Text)));
        w.Height = static_cast<std::int16_t>(measured(MeasureFontTextHeight(d, w.Font, w.Text)));
    }
    // Runs last so that it also limits a measured Static size. On a display 480 wide, a width of
    // 480 or more becomes 479; a display size of 0 or less sets no limit.
    if (d.LcdWidth > 0 && w.Width >= d.LcdWidth) w.Width = static_cast<std::int16_t>(d.LcdWidth - 1);
    if (d.LcdHeight > 0 && w.Height >= d.LcdHeight) w.Height = static_cast<std::int16_t>(d.LcdHeight - 1);
}

void WriteTextBoxFields(const WidgetRecord& work, WidgetRecord& target, bool adding) {
    target.Width = work.Width;
    target.Height = work.Height;
    target.Style = work.Style;
    target.Alignment = work.Alignment;
    target.Font = work.Font;
    target.Text = work.Text;
    target.BorderStyle = work.BorderStyle;
    target.OffsetX = work.OffsetX;
    target.OffsetY = work.OffsetY;
    target.BackColor = work.BackColor;
    target.ForeColor = work.ForeColor;
    target.BorderColor = work.BorderColor;
    target.SpecialEvent = work.SpecialEvent;
    // An edit leaves the target's display state alone.
    if (adding) target.Value = TextBoxState::Normal;
}
