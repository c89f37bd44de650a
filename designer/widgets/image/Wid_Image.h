#pragma once
// The Image kind (code 9): up to 48 frames, each a project bitmap, shown one at a time at the widget's
// corner; the module shows them as a sequence or plays them as an animation. Its draw procedure, its
// device tables, and the rules its property dialog applies to the frames.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

struct Designer;
struct DeviceContract;
struct KindDescriptor;
struct WidgetRecord;
class Surface;

namespace ImageStyle {
inline constexpr int ImageSequence = 0;
inline constexpr int Animation = 1;
} // namespace ImageStyle

inline constexpr int MaxImageFrames = 48;

inline const QString MissingImageBitmapsMessage = QStringLiteral(" Please, load Image Bitmaps. ");

// Draws Image (form, slot) in mode 0 (objects) or 1 (touch zones); kind must be 9. In object mode an
// Image whose first frame's bitmap is not in the project draws nothing at all, not even its selection
// frame; otherwise frame Value is drawn 1:1 at the zoomed corner (none for a Value outside the frames).
void DrawImageWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);

// The kind's descriptor (ImageKind.cpp) and its device contract: 24 device properties and
// 7 GUI commands.
extern const DeviceContract ImageContract;
KindDescriptor ImageKind();

// Defaults of a new Image beside the common ones: no frames, touch on and notifying the host on a
// press, style, direction, speed, frame count, shown frame and special event 0, size 0 x 0.
void SetImageDefaults(WidgetRecord& w);

// Get Bitmap: the frames become the picked bitmap slots in the order given (at most 48); the browser
// moves to the last frame. Nothing changes when nothing was picked. Returns the new frame count.
int TakePickedImageFrames(const Designer& d, WidgetRecord& w, const std::vector<int>& picked,
                          int& shownFrame);
// The frame browser: `shown` moved by `step` and held within the frames; unchanged without frames.
int BrowseImageFrame(int frameCount, int shown, int step);
// The frames an Image shows: its frame count held within 0..48.
int ImageFrameCount(const WidgetRecord& w);
// ValidateImageDialog: the frame count held at 48; the frame slots looked up again; the size of the
// first frame's bitmap when it is in the project (true), else the size is kept (false); the shown
// frame from its box (empty or non-numeric keeps it; held within the frames); the buzzer duration.
bool ValidateImageDialog(const Designer& d, WidgetRecord& w, QStringView simValueText, QStringView beepText);
// What Add and Edit write of an Image beside the common fields: the frames below the frame count.
void WriteImageFields(const WidgetRecord& work, WidgetRecord& target, bool adding);
