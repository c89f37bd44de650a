#pragma once
// Terminal commands: module queries and controls, drawing, bitmaps and text. Each procedure sends
// one command and returns when its exchange has ended; the caller reads d.Link.ReplyCode (6 = ACK)
// and the reply data from d.Link.ReplyBuffer index 2 on. Byte arguments must lie in 0..255 and word
// arguments in -32768..65535; a command with an argument outside its range is not sent and leaves
// ReplyCode 128 (see SendCommand). A text argument holds the bytes to send with their zero byte
// (TextField makes them).
#include <cstdint>
#include <string_view>

struct Designer;

void QueryProductNumber(Designer& d);   // reply bytes 2..11: 10 characters
void QueryFirmwareVersion(Designer& d); // bytes 2..6: 5 characters
void QuerySerialNumber(Designer& d);    // bytes 2..7: 6 characters
void QueryUserVersion(Designer& d);     // bytes 2, 3: unsigned 16-bit
void QueryUserIdNumber0(Designer& d);   // bytes 2, 3
void QueryUserIdNumber1(Designer& d);   // bytes 2, 3
void QueryLcdSize(Designer& d);         // bytes 2, 3 width; 4, 5 height
void QueryTouchScreenType(Designer& d); // byte 2
void QueryFlashSize(Designer& d);       // byte 2
void QueryUserFlashSize(Designer& d);   // byte 2
void QuerySystemStatus(Designer& d);    // byte 2
void SendTouchCalibrate(Designer& d);
void SendBacklightLevel(Designer& d, int level);
void SendBacklightOnOff(Designer& d, int state);
void SendBeep(Designer& d, int durationMs);
void SendDisplayOnOff(Designer& d, int state);
void SendDigitalOutput(Designer& d, int channel, int value);
void QueryDigitalInput(Designer& d, int channel); // byte 2: 1 high, other values low
void QueryAnalogInput(Designer& d, int channel);  // bytes 2, 3: converter count
void SendPwmOutput(Designer& d, int channel, int value);
void QueryTouchData(Designer& d);   // byte 2 touched; bytes 3, 4 X; 5, 6 Y
void QueryProductCode(Designer& d); // byte 2
void SendPlayAudio(Designer& d, int audioId);
void SendInternalVolume(Designer& d, int volume);
void SendExternalVolume(Designer& d, int volume);
void SendAudioMute(Designer& d, int soundOn);

void SendClearScreen(Designer& d);
// Designer colours (0x00BBGGRR), sent as their RGB565 word.
void SendBackColor(Designer& d, float colour);
void SendForeColor(Designer& d, float colour);
void SendDrawWidth(Designer& d, int width);
void SendDrawStyle(Designer& d, int style);
void SendDrawLine(Designer& d, int x1, int y1, int x2, int y2);
void SendDrawRectangle(Designer& d, int x1, int y1, int x2, int y2);
void SendDrawFilledRectangle(Designer& d, int x1, int y1, int x2, int y2);
void SendDrawBevel(Designer& d, int x1, int y1, int x2, int y2, int radius);
void SendDrawFilledBevel(Designer& d, int x1, int y1, int x2, int y2, int radius);
void SendDrawCircle(Designer& d, int x, int y, int rx, int ry);
void SendDrawFilledCircle(Designer& d, int x, int y, int rx, int ry);
void SendDrawPixel(Designer& d, int x, int y);
void SendCopyScreenArea(Designer& d, int x, int y, int width, int height);
void SendPasteScreenArea(Designer& d, int x, int y, int width, int height);
void SendShowBitmap(Designer& d, int bitmapId, int x, int y, int orientation, int mirror);
void QueryBitmapSize(Designer& d, int bitmapId);      // bytes 2, 3 width; 4, 5 height
void QueryBitmapBackStyle(Designer& d, int bitmapId); // byte 2: 0 opaque, else transparent
void SendSelectFont(Designer& d, int font);
// At most 504 text bytes for WriteText, 508 for the four text queries (replies: bytes 2, 3).
void SendWriteText(Designer& d, std::string_view text, int x, int y);
void QueryTextWidth(Designer& d, std::string_view text);
void QueryTextHeight(Designer& d, std::string_view text);
void QueryTextLength(Designer& d, std::string_view text);
void QueryTextLineCount(Designer& d, std::string_view text);
