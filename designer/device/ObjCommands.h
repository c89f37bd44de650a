#pragma once
// GUI commands to the forms and objects of the programmed project. Each procedure sends one
// command and returns when its exchange has ended; the caller reads d.Link.ReplyCode (6 = ACK) and,
// for a query, the data bytes from d.Link.ReplyBuffer index 2 on. Byte fields (form numbers, object
// codes and IDs, property codes, flags, states) must lie in 0..255, word fields in -32768..65535
// (negative values go in two's complement); a command with a field outside its range is not sent
// and leaves ReplyCode 128 (see SendCommand). A text argument holds the bytes to send with their
// zero byte (TextField makes them); the object texts carry at most 64 such bytes, Print 256.
#include <array>
#include <cstdint>
#include <string_view>

struct Designer;

// The main window's form commands: they show no message of their own and change nothing in the
// designer; the exchange reports a time-out or a port error.
void SendFormLoad(Designer& d, int formId);
void SendFormDraw(Designer& d, int formId);
void SendFormView(Designer& d, int formId, int view); // 1 view, 0 hide

void SendFormMove(Designer& d, int formId, int left, int top);
void QueryActiveScreenId(Designer& d);  // 1 data byte
void QueryActiveWindow1Id(Designer& d); // 1 data byte
void QueryActiveWindow2Id(Designer& d); // 1 data byte
void SendEnableUi(Designer& d, int enable);
void SendFormEnable(Designer& d, int formId, int enable);
void QueryUiMessage(Designer& d);                                              // 6 data bytes
void QueryUiStatus(Designer& d);                                               // 1 data byte
void QueryFormStatus(Designer& d, int formId);                                 // 1 data byte
void QueryObjectProperty(Designer& d, int objCode, int objId, int objProCode); // 4 data bytes
void SetObjectPropertyValue(Designer& d, int objCode, int objId, int objProCode, int redraw, int byte1,
                            int byte2, int byte3, int byte4);
void SetObjectPropertyText(Designer& d, int objCode, int objId, int objProCode, int redraw,
                           std::string_view text);
void SendRedrawForm(Designer& d, int formId);
void SendRedrawObject(Designer& d, int objCode, int objId);
void QueryUiMessageMax(Designer& d); // 11 data bytes
void QueryUiMessageAdv(Designer& d); // 13 data bytes

// The four value bytes of Set_ObjectProperty for a property of table type 0 (Byte), 1 (Word) or
// 2 (DWord): the value's low 8, 16 or 32 bits, most significant first, left-aligned; zeros for any
// other type.
std::array<std::uint8_t, 4> PropertyValueField(int propertyType, std::int32_t value);

void SendChartAddPoint(Designer& d, int objId, int xs0, int ys0, int xs1, int ys1, int xs2, int ys2, int xs3,
                       int ys3);
void SendChartClear(Designer& d, int objId);
void SendChartHorizontalLine(Designer& d, int objId, int y, int color);
void SendChartVerticalLine(Designer& d, int objId, int x, int color);
void SendTextBoxClear(Designer& d, int objId);
void SendTextBoxState(Designer& d, int objId, int state);
void SendTextBoxText(Designer& d, int objId, std::string_view text);
void SendTextBoxNumber(Designer& d, int objId, int leadingZeros, int decimalPoint, std::int32_t number);
void SendBarGraphValue(Designer& d, int objId, int value, int bitmapIndex);
void SendButtonState(Designer& d, int objId, int state);
void SendNumberBoxValue(Designer& d, int objId, std::int32_t value);
void SendNeedleValue(Designer& d, int objId, int value);
void SendSliderValue(Designer& d, int objId, int value);
void SendPictureBoxClear(Designer& d, int objId);
void SendPictureBoxBitmap(Designer& d, int objId, int bitmapId, int rotate, int mirror, int left, int top);
void SendPictureBoxLine(Designer& d, int objId, int x1, int y1, int x2, int y2);
void SendPictureBoxRectangle(Designer& d, int objId, int x1, int y1, int x2, int y2, int round, int filled);
void SendPictureBoxCircle(Designer& d, int objId, int x0, int y0, int radius, int filled);
void SendPictureBoxSetPixel(Designer& d, int objId, int x, int y);
void QueryPictureBoxPixel(Designer& d, int objId, int x, int y); // 2 data bytes: the colour
void SendPictureBoxCopyArea(Designer& d, int objId, int x, int y, int width, int height);
void SendPictureBoxPasteArea(Designer& d, int objId, int x, int y, int width, int height);
void SendPictureBoxPrint(Designer& d, int objId, int curX, int curY, std::string_view text);
// One block of 128 pixels, all of the RGB565 `color`.
void SendPictureBoxPicture(Designer& d, int objId, int x, int y, int width, int height, int block, int color);
void SendAnimationPlay(Designer& d, int objId);
void SendAnimationStop(Designer& d, int objId);
void SendImageValue(Designer& d, int objId, int value);
void SendButtonLabel(Designer& d, int objId, std::string_view text);
