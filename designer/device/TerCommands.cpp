/*
 * Turns every terminal action into a single SendCommand call: a Spec entry that selects the
 * command, a braced list of its numeric arguments and, for the text commands, the bytes to send.
 * Nothing is returned or kept here, so a caller finds the outcome in the Designer's link state and
 * must read it before the next command replaces it. Range checks are left to SendCommand; only
 * colours are converted on the way, by rgb565.
 */
#include "device/TerCommands.h"

#include "core/ColorHelpers.h"
#include "device/CommandSet.h"

#include <cmath>

namespace {

// Makes the colour word for SendBackColor and SendForeColor. Designer colour 255 is pure red, so
// its word is 0xF800 = 63488, which is above 32767 but still inside the accepted word range.
std::int64_t rgb565(float colour) {
    // Rounds to the nearest whole number first, because the cast alone would cut a value just
    // below an integer down to the one before it.
    return static_cast<std::int64_t>(std::nearbyint(ColorToRgb565(colour)));
}

} // namespace

// The queries without arguments share this signature so that the InfoQueries table of the terminal
// window can hold pointers to them.
void QueryProductNumber(Designer& d) {
    SendCommand(d, Spec::QueryProductNumber, {});
}
void QueryFirmwareVersion(Designer& d) {
    SendCommand(d, Spec::QueryFirmwareVersion, {});
}
void QuerySerialNumber(Designer& d) {
    SendCommand(d, Spec::QuerySerialNumber, {});
}
void QueryUserVersion(Designer& d) {
    SendCommand(d, Spec::QueryUserVersion, {});
}
void QueryUserIdNumber0(Designer& d) {
    SendCommand(d, Spec::QueryUserIdNumber0, {});
}
void QueryUserIdNumber1(Designer& d) {
    SendCommand(d, Spec::QueryUserIdNumber1, {});
}
void QueryLcdSize(Designer& d) {
    SendCommand(d, Spec::QueryLcdSize, {});
}
void QueryTouchScreenType(Designer& d) {
    SendCommand(d, Spec::QueryTouchScreenType, {});
}
void QueryFlashSize(Designer& d) {
    SendCommand(d, Spec::QueryFlashSize, {});
}
void QueryUserFlashSize(Designer& d) {
    SendCommand(d, Spec::QueryUserFlashSize, {});
}
void QuerySystemStatus(Designer& d) {
    SendCommand(d, Spec::QuerySystemStatus, {});
}
void SendTouchCalibrate(Designer& d) {
    SendCommand(d, Spec::SendTouchCalibrate, {});
}
void SendBacklightLevel(Designer& d, int level) {
    SendCommand(d, Spec::SendBacklightLevel, {level});
}
void SendBacklightOnOff(Designer& d, int state) {
    SendCommand(d, Spec::SendBacklightOnOff, {state});
}
void SendBeep(Designer& d, int durationMs) {
    SendCommand(d, Spec::SendBeep, {durationMs});
}
void SendDisplayOnOff(Designer& d, int state) {
    SendCommand(d, Spec::SendDisplayOnOff, {state});
}
// The list order is the argument order. The entries are plain integers, so the compiler does not
// notice when channel and value are swapped.
void SendDigitalOutput(Designer& d, int channel, int value) {
    SendCommand(d, Spec::SendDigitalOutput, {channel, value});
}
void QueryDigitalInput(Designer& d, int channel) {
    SendCommand(d, Spec::QueryDigitalInput, {channel});
}
void QueryAnalogInput(Designer& d, int channel) {
    SendCommand(d, Spec::QueryAnalogInput, {channel});
}
// The PWM panel passes channel 0 or 1 and a value of 0..312, a range wider than one byte.
void SendPwmOutput(Designer& d, int channel, int value) {
    SendCommand(d, Spec::SendPwmOutput, {channel, value});
}
void QueryTouchData(Designer& d) {
    SendCommand(d, Spec::QueryTouchData, {});
}
void QueryProductCode(Designer& d) {
    SendCommand(d, Spec::QueryProductCode, {});
}
void SendPlayAudio(Designer& d, int audioId) {
    SendCommand(d, Spec::SendPlayAudio, {audioId});
}
void SendInternalVolume(Designer& d, int volume) {
    SendCommand(d, Spec::SendInternalVolume, {volume});
}
void SendExternalVolume(Designer& d, int volume) {
    SendCommand(d, Spec::SendExternalVolume, {volume});
}
// The argument is the reverse of a mute flag: the Mute box passes 0 when it is ticked and 1 when
// it is cleared.
void SendAudioMute(Designer& d, int soundOn) {
    SendCommand(d, Spec::SendAudioMute, {soundOn});
}

void SendClearScreen(Designer& d) {
    SendCommand(d, Spec::SendClearScreen, {});
}
void SendBackColor(Designer& d, float colour) {
    SendCommand(d, Spec::SendBackColor, {rgb565(colour)});
}
void SendForeColor(Designer& d, float colour) {
    SendCommand(d, Spec::SendForeColor, {rgb565(colour)});
}
void SendDrawWidth(Designer& d, int width) {
    SendCommand(d, Spec::SendDrawWidth, {width});
}
void SendDrawStyle(Designer& d, int style) {
    SendCommand(d, Spec::SendDrawStyle, {style});
}
// x2 and y2 are the far corner and not a size. DrawChain adds the size first, so X 100 with width
// 200 arrives here as x2 = 300.
void SendDrawLine(Designer& d, int x1, int y1, int x2, int y2) {
    SendCommand(d, Spec::SendDrawLine, {x1, y1, x2, y2});
}
void SendDrawRectangle(Designer& d, int x1, int y1, int x2, int y2) {
    SendCommand(d, Spec::SendDrawRectangle, {x1, y1, x2, y2});
}
void SendDrawFilledRectangle(Designer& d, int x1, int y1, int x2, int y2) {
    SendCommand(d, Spec::SendDrawFilledRectangle, {x1, y1, x2, y2});
}
void SendDrawBevel(Designer& d, int x1, int y1, int x2, int y2, int radius) {
    SendCommand(d, Spec::SendDrawBevel, {x1, y1, x2, y2, radius});
}
void SendDrawFilledBevel(Designer& d, int x1, int y1, int x2, int y2, int radius) {
    SendCommand(d, Spec::SendDrawFilledBevel, {x1, y1, x2, y2, radius});
}
// rx and ry are half the extents: DrawChain turns a width box of 200 into rx = 100.
void SendDrawCircle(Designer& d, int x, int y, int rx, int ry) {
    SendCommand(d, Spec::SendDrawCircle, {x, y, rx, ry});
}
void SendDrawFilledCircle(Designer& d, int x, int y, int rx, int ry) {
    SendCommand(d, Spec::SendDrawFilledCircle, {x, y, rx, ry});
}
void SendDrawPixel(Designer& d, int x, int y) {
    SendCommand(d, Spec::SendDrawPixel, {x, y});
}
// Unlike the line and rectangle commands, this one takes a size. DrawChain limits it to 255 in
// each direction.
void SendCopyScreenArea(Designer& d, int x, int y, int width, int height) {
    SendCommand(d, Spec::SendCopyScreenArea, {x, y, width, height});
}
void SendPasteScreenArea(Designer& d, int x, int y, int width, int height) {
    SendCommand(d, Spec::SendPasteScreenArea, {x, y, width, height});
}
void SendShowBitmap(Designer& d, int bitmapId, int x, int y, int orientation, int mirror) {
    SendCommand(d, Spec::SendShowBitmap, {bitmapId, x, y, orientation, mirror});
}
void QueryBitmapSize(Designer& d, int bitmapId) {
    SendCommand(d, Spec::QueryBitmapSize, {bitmapId});
}
void QueryBitmapBackStyle(Designer& d, int bitmapId) {
    SendCommand(d, Spec::QueryBitmapBackStyle, {bitmapId});
}
void SendSelectFont(Designer& d, int font) {
    SendCommand(d, Spec::SendSelectFont, {font});
}
// The coordinates go into the number list and the text travels after them. They are two 16-bit
// words, which is why this command has room for 4 text bytes fewer than the text queries: 508 - 4
// = 504.
void SendWriteText(Designer& d, std::string_view text, int x, int y) {
    SendCommand(d, Spec::SendWriteText, {x, y}, text);
}
// The four text queries share this signature because the TextQueries table stores pointers to
// them.
void QueryTextWidth(Designer& d, std::string_view text) {
    SendCommand(d, Spec::QueryTextWidth, {}, text);
}
void QueryTextHeight(Designer& d, std::string_view text) {
    SendCommand(d, Spec::QueryTextHeight, {}, text);
}
void QueryTextLength(Designer& d, std::string_view text) {
    SendCommand(d, Spec::QueryTextLength, {}, text);
}
void QueryTextLineCount(Designer& d, std::string_view text) {
    SendCommand(d, Spec::QueryTextLineCount, {}, text);
}
