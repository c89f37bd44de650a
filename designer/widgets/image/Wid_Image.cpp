/*
 * Draws an Image widget on the canvas and holds the record rules behind its property dialog. A
 * working record starts empty from SetImageDefaults, takes its frames from picked project bitmaps,
 * has its slots, size and shown frame settled by ValidateImageDialog, and is then copied into the
 * target by WriteImageFields. Count tells how many leading entries of BitmapSlot and BitmapName
 * are in use; drawing finds bitmaps by name, not by slot.
 */
#include "widgets/image/Wid_Image.h"

#include "core/Designer.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetDraw.h"

#include <algorithm>

namespace {

bool drawImageBody(Designer& d, Surface& canvas, int /*form*/, WidgetRecord& w) {
    // Frame 0 decides for the whole widget: without its bitmap nothing is drawn, even when Value
    // selects another frame.
    if (BitmapWidthByName(d, w.BitmapName[0]) == -1 || BitmapHeightByName(d, w.BitmapName[0]) == -1)
        return false;
    // The products are formed in 64 bits, so a large position times the zoom cannot overflow
    // before CanvasCoord takes it.
    const std::int64_t z = d.ZoomFactor;
    const int x = CanvasCoord(std::int64_t(w.Left) * z);
    const int y = CanvasCoord(std::int64_t(w.Top) * z);
    if (w.Value >= 0 && w.Value < w.Count && w.Value < BitmapNameArray::Size)
        DrawProjectBitmap(d, canvas, w.BitmapName[static_cast<int>(w.Value)], x, y, d.ZoomFactor, 0, 0);
    return true;
}

} // namespace

void DrawImageWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    if (kind != Kind::Image) return;
    DrawWidgetFrame(d, canvas, form, slot, kind, mode, drawImageBody);
}

void SetImageDefaults(WidgetRecord& w) {
    for (int i = 0; i < MaxImageFrames; ++i) {
        w.BitmapSlot[static_cast<std::size_t>(i)] = -1;
        w.BitmapName.set(i, {});
    }
    w.TouchZone = 1;
    w.NotifyHostEvent = 1;
    w.Style = ImageStyle::ImageSequence;
    w.Type = 0;
    w.ParamA = 0;
    w.Count = 0;
    w.Value = 0;
    w.SpecialEvent = 0;
    w.Top = w.Left = 0;
    w.Width = w.Height = 0;
}

int TakePickedImageFrames(const Designer& d, WidgetRecord& w, const std::vector<int>& picked,
                          int& shownFrame) {
    // An empty pick leaves the record and shownFrame untouched.
    if (picked.empty()) return ImageFrameCount(w);
    const int count = std::min<int>(static_cast<int>(picked.size()), MaxImageFrames);
    w.Count = static_cast<std::int16_t>(count);
    // The last frame taken becomes the shown one: 3 picks give index 2.
    shownFrame = count - 1;
    for (int i = 0; i < count; ++i) {
        const int slot = picked[static_cast<std::size_t>(i)];
        const bool inTable = slot >= 0 && slot < static_cast<int>(d.BitmapTable.size()) &&
                             !d.BitmapTable[static_cast<std::size_t>(slot)].FileName.empty();
        w.BitmapSlot[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(inTable ? slot : -1);
        if (inTable) w.BitmapName.set(i, d.BitmapTable[static_cast<std::size_t>(slot)].FileName);
    }
    return count;
}

int BrowseImageFrame(int frameCount, int shown, int step) {
    if (frameCount <= 0) return shown;
    // Stops at either end instead of wrapping: with 5 frames, shown 4 and step 1 stay at 4.
    return std::clamp(shown + step, 0, frameCount - 1);
}

int ImageFrameCount(const WidgetRecord& w) {
    return std::clamp<int>(w.Count, 0, MaxImageFrames);
}

bool ValidateImageDialog(const Designer& d, WidgetRecord& w, QStringView simValueText, QStringView beepText) {
    if (w.Count > MaxImageFrames) w.Count = MaxImageFrames;
    // Must follow the cap on Count and precede the read of BitmapSlot[0], as a slot may have moved
    // since it was picked.
    RefreshBitmapSlots(d, w, ImageFrameCount(w));
    bool sized = false;
    const int first = w.BitmapSlot[0];
    if (first != -1 && w.Count > 0) {
        w.Width = static_cast<std::int16_t>(BitmapWidthBySlot(d, first));
        w.Height = static_cast<std::int16_t>(BitmapHeightBySlot(d, first));
        sized = true;
    }
    if (const auto v = ReadTypedInt16(simValueText)) {
        int value = std::max<int>(*v, 0);
        // With Count 3, a typed 7 becomes 2 and -4 becomes 0. With Count 0 the result is -1, which
        // drawImageBody does not draw.
        if (value >= w.Count) value = w.Count - 1;
        w.Value = value;
    }
    if (const auto beep = ReadBeepDuration(beepText)) w.BeepDuration = *beep;
    return sized;
}

void WriteImageFields(const WidgetRecord& work, WidgetRecord& target, bool /*adding*/) {
    target.Width = work.Width;
    target.Height = work.Height;
    target.Style = work.Style;
    target.Type = work.Type;
    target.ParamA = work.ParamA;
    target.Count = work.Count;
    target.Value = work.Value;
    target.SpecialEvent = work.SpecialEvent;
    // Only frames in use are copied; later entries of the target keep what they held.
    const int count = ImageFrameCount(work);
    for (int i = 0; i < count; ++i) {
        target.BitmapSlot[static_cast<std::size_t>(i)] = work.BitmapSlot[static_cast<std::size_t>(i)];
        target.BitmapName.set(i, work.BitmapName[i]);
    }
}
