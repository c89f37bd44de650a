/*
 * Paints a picture box as back colour, border and optional background bitmap, and applies the
 * rules of its property dialog. DrawPictureBoxWidget passes the body to the shared widget frame,
 * which supplies the record to paint. For the dialog, validation settles the insets, the size and
 * the bitmap's slot in a work record, PictureBoxBitmapProblem decides whether the back style can
 * be used, and WritePictureBoxFields copies the record to its target. The bitmap's name is what
 * identifies it; the slot is looked up from it.
 */
#include "widgets/picturebox/Wid_PictureBox.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "platform/Ansi.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetDraw.h"

#include <algorithm>

namespace {

bool drawPictureBoxBody(Designer& d, Surface& canvas, int /*form*/, WidgetRecord& w) {
    const CanvasBox b = ZoomedWidgetBox(w, d.ZoomFactor);
    // Each layer paints over the one before: the fill would hide the border if it came later, and
    // the bitmap goes last, set in by the offsets.
    canvas.fillBox(b.left, b.top, b.right, b.bottom, CanvasColor(w.BackColor));
    DrawWidgetBorder(d, canvas, w);
    if (w.BackStyle == PictureBoxBackStyle::Bitmap) {
        const std::int64_t z = d.ZoomFactor;
        const std::int64_t left = w.Left, top = w.Top, ox = w.OffsetX, oy = w.OffsetY;
        // Both corners are moved inward by the offsets before zooming. With Left 10, Width 100, an
        // offset of 2 and a zoom of 2, the bitmap starts at x = 24 and its limit is x = 216.
        DrawProjectBitmap(d, canvas, w.BitmapName[0], CanvasCoord((left + ox) * z),
                          CanvasCoord((top + oy) * z), d.ZoomFactor, CanvasCoord((left + w.Width - ox) * z),
                          CanvasCoord((top + w.Height - oy) * z));
    }
    return true;
}

} // namespace

void DrawPictureBoxWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    if (kind != Kind::PictureBox) return;
    DrawWidgetFrame(d, canvas, form, slot, kind, mode, drawPictureBoxBody);
}

void SetPictureBoxDefaults(WidgetRecord& w) {
    w.Width = 128;
    w.Height = 128;
    w.BackStyle = PictureBoxBackStyle::SolidColor;
    w.DrawType = 0;
    w.DrawWidth = 0;
    w.Font = 0;
    w.BorderStyle = 0;
    w.OffsetX = 0;
    w.OffsetY = 0;
    w.BackColor = BasicColor::White;
    w.ForeColor = BasicColor::Green;
    w.BorderColor = BasicColor::Black;
    w.SketchEvent = 0;
    w.Value = 0;
    // No bitmap means slot -1 and an empty name, and the two are reset together. The solid back
    // style set above lets such a record pass PictureBoxBitmapProblem.
    w.BitmapSlot[0] = -1;
    w.BitmapName.set(0, {});
}

std::int16_t PictureBoxInset(int borderStyle, std::int16_t current) {
    return borderStyle >= 0 && borderStyle <= 2 ? static_cast<std::int16_t>(borderStyle) : current;
}

void ValidatePictureBoxDialog(const Designer& d, WidgetRecord& w, QStringView widthText,
                              QStringView heightText, QStringView beepText) {
    // The insets come first because the bitmap size further down adds them on both sides.
    w.OffsetX = PictureBoxInset(w.BorderStyle, w.OffsetX);
    w.OffsetY = PictureBoxInset(w.BorderStyle, w.OffsetY);
    // The cap applies even when the text gives no number, so a stored size too large for the
    // display shrinks too. On a display 320 wide, 400 becomes 320 and 0 becomes 1. A limit of 0 or
    // less means no cap.
    auto typed = [](QStringView text, std::int16_t& value, int limit) {
        if (const auto v = ReadTypedInt16(text)) value = std::max<std::int16_t>(*v, 1);
        if (limit > 0 && value > limit) value = static_cast<std::int16_t>(limit);
    };
    typed(widthText, w.Width, d.LcdWidth);
    typed(heightText, w.Height, d.LcdHeight);
    if (const auto beep = ReadBeepDuration(beepText)) w.BeepDuration = *beep;

    // The slot the dialog remembers may be stale: the bitmap is looked up again by its name.
    const int slot = FindBitmapSlot(d, w.BitmapName[0]);
    w.BitmapSlot[0] = static_cast<std::int16_t>(slot);
    // A bitmap found in the project overrides the typed size, whatever the back style. A 100 x 50
    // bitmap with border style 2 gives 104 x 54, before the display cap.
    if (slot >= 0) {
        const int bw = BitmapWidthBySlot(d, slot);
        const int bh = BitmapHeightBySlot(d, slot);
        // Without a usable bitmap size the typed width and height stand.
        if (bw > 0 && bh > 0) {
            int width = bw + 2 * w.OffsetX;
            int height = bh + 2 * w.OffsetY;
            if (d.LcdWidth > 0) width = std::min<int>(width, d.LcdWidth);
            if (d.LcdHeight > 0) height = std::min<int>(height, d.LcdHeight);
            // The limit of 32767 matters when the display size is not set: a very wide bitmap plus
            // its insets could otherwise exceed 16 bits.
            w.Width = static_cast<std::int16_t>(std::min(width, 32767));
            w.Height = static_cast<std::int16_t>(std::min(height, 32767));
        }
    }
}

std::optional<QString> PictureBoxBitmapProblem(const Designer& d, const WidgetRecord& w) {
    // With a solid back style, a missing or outdated bitmap is no obstacle, since the body does
    // not draw it.
    if (w.BackStyle != PictureBoxBackStyle::Bitmap) return std::nullopt;
    const std::string& name = w.BitmapName[0];
    if (name.empty())
        return QStringLiteral("The Back Style \"1 - Bitmap\" needs a BackGround Bitmap. Please, use "
                              "\"Get Bitmap\", or choose the Back Style \"0 - Solid Color\".");
    // The search goes by name, so the answer does not depend on validation having refreshed the
    // slot.
    if (FindBitmapSlot(d, name) < 0)
        return QStringLiteral("The BackGround Bitmap %1 is no longer in the project. Please, use \"Get "
                              "Bitmap\", or choose the Back Style \"0 - Solid Color\".")
            .arg(Ansi::toUnicode(name));
    return std::nullopt;
}

// Copies field by field, so a new picture box field has to be added here too, or the dialog's
// change to it never reaches the target. Slot and name are copied as a pair to keep them in step.
void WritePictureBoxFields(const WidgetRecord& work, WidgetRecord& target, bool /*adding*/) {
    target.Width = work.Width;
    target.Height = work.Height;
    target.BackStyle = work.BackStyle;
    target.Font = work.Font;
    target.DrawType = work.DrawType;
    target.DrawWidth = work.DrawWidth;
    target.BorderStyle = work.BorderStyle;
    target.ForeColor = work.ForeColor;
    target.BackColor = work.BackColor;
    target.BorderColor = work.BorderColor;
    target.OffsetX = work.OffsetX;
    target.OffsetY = work.OffsetY;
    target.SketchEvent = work.SketchEvent;
    target.Value = work.Value;
    target.BitmapSlot[0] = work.BitmapSlot[0];
    target.BitmapName.set(0, work.BitmapName[0]);
}
