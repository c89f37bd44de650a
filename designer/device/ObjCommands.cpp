/*
 * Turns GUI requests into device commands: a function here pairs one Spec entry with the list of
 * its numeric fields and hands both to SendCommand, with a text as a further argument where the
 * command has one. The order inside the braces is the order in which the fields are handed over.
 * The functions keep no state and return nothing, so callers take the outcome from d.Link before
 * the next exchange overwrites it. PropertyValueField stands apart: it sends nothing and only
 * splits a value into the bytes that SetObjectPropertyValue takes.
 */
#include "device/ObjCommands.h"

#include "core/ColorHelpers.h"
#include "device/CommandSet.h"

void SendFormLoad(Designer& d, int formId) {
    SendCommand(d, Spec::SendFormLoad, {formId});
}
void SendFormDraw(Designer& d, int formId) {
    SendCommand(d, Spec::SendFormDraw, {formId});
}
// `view` is passed on as given, not reduced to 0 or 1, so the caller must supply exactly one of
// the two.
void SendFormView(Designer& d, int formId, int view) {
    SendCommand(d, Spec::SendFormView, {formId, view});
}
void SendFormMove(Designer& d, int formId, int left, int top) {
    SendCommand(d, Spec::SendFormMove, {formId, left, top});
}
// The empty list means that the command has no numeric fields; the answer is the single data byte
// at ReplyBuffer index 2.
void QueryActiveScreenId(Designer& d) {
    SendCommand(d, Spec::QueryActiveScreenId, {});
}
void QueryActiveWindow1Id(Designer& d) {
    SendCommand(d, Spec::QueryActiveWindow1Id, {});
}
void QueryActiveWindow2Id(Designer& d) {
    SendCommand(d, Spec::QueryActiveWindow2Id, {});
}
void SendEnableUi(Designer& d, int enable) {
    SendCommand(d, Spec::SendEnableUi, {enable});
}
void SendFormEnable(Designer& d, int formId, int enable) {
    SendCommand(d, Spec::SendFormEnable, {formId, enable});
}
// The 6 data bytes take ReplyBuffer indexes 2 to 7.
void QueryUiMessage(Designer& d) {
    SendCommand(d, Spec::QueryUiMessage, {});
}
void QueryUiStatus(Designer& d) {
    SendCommand(d, Spec::QueryUiStatus, {});
}
void QueryFormStatus(Designer& d, int formId) {
    SendCommand(d, Spec::QueryFormStatus, {formId});
}
// An object is addressed by its code and ID together, followed by the property. The 4 data bytes
// come back at ReplyBuffer indexes 2 to 5.
void QueryObjectProperty(Designer& d, int objCode, int objId, int objProCode) {
    SendCommand(d, Spec::QueryObjectProperty, {objCode, objId, objProCode});
}
// The value must already be split: elements 0 to 3 of PropertyValueField go in as byte1 to byte4.
// A Word of 300 is passed as 1, 44, 0, 0; passing 300 whole as byte1 would break the byte range
// and nothing would be sent.
void SetObjectPropertyValue(Designer& d, int objCode, int objId, int objProCode, int redraw, int byte1,
                            int byte2, int byte3, int byte4) {
    SendCommand(d, Spec::SetObjectPropertyValue,
                {objCode, objId, objProCode, redraw, byte1, byte2, byte3, byte4});
}
// The length of `text` decides what is sent, so the view must include the zero byte. A string_view
// built directly from a C string leaves it out: "Hi" gives 2 bytes instead of 3.
void SetObjectPropertyText(Designer& d, int objCode, int objId, int objProCode, int redraw,
                           std::string_view text) {
    SendCommand(d, Spec::SetObjectPropertyText, {objCode, objId, objProCode, redraw}, text);
}
void SendRedrawForm(Designer& d, int formId) {
    SendCommand(d, Spec::SendRedrawForm, {formId});
}
void SendRedrawObject(Designer& d, int objCode, int objId) {
    SendCommand(d, Spec::SendRedrawObject, {objCode, objId});
}
// The 11 data bytes take ReplyBuffer indexes 2 to 12.
void QueryUiMessageMax(Designer& d) {
    SendCommand(d, Spec::QueryUiMessageMax, {});
}
// The 13 data bytes take ReplyBuffer indexes 2 to 14.
void QueryUiMessageAdv(Designer& d) {
    SendCommand(d, Spec::QueryUiMessageAdv, {});
}

// Works on the bits of `value` without a range check: bits above the property's width are dropped
// silently. ByteOfLong counts bytes from the least significant one, index 0.
std::array<std::uint8_t, 4> PropertyValueField(int propertyType, std::int32_t value) {
    switch (propertyType) {
    // Only the low byte survives: 300 (0x012C) gives 44, 0, 0, 0.
    case 0:
        return {ByteOfLong(value, 0), 0, 0, 0};
    // High byte first: 300 gives 1, 44, 0, 0, and -2 gives 255, 254, 0, 0.
    case 1:
        return {ByteOfLong(value, 1), ByteOfLong(value, 0), 0, 0};
    // All 32 bits, so nothing is lost: 300 gives 0, 0, 1, 44.
    case 2:
        return {ByteOfLong(value, 3), ByteOfLong(value, 2), ByteOfLong(value, 1), ByteOfLong(value, 0)};
    // An unknown type yields the same bytes as a value of 0, so a caller cannot tell the two apart
    // from the result.
    default:
        return {0, 0, 0, 0};
    }
}

// The object ID is followed by four x, y pairs, and all four always go out in one command.
void SendChartAddPoint(Designer& d, int objId, int xs0, int ys0, int xs1, int ys1, int xs2, int ys2, int xs3,
                       int ys3) {
    SendCommand(d, Spec::SendChartAddPoint, {objId, xs0, ys0, xs1, ys1, xs2, ys2, xs3, ys3});
}
void SendChartClear(Designer& d, int objId) {
    SendCommand(d, Spec::SendChartClear, {objId});
}
void SendChartHorizontalLine(Designer& d, int objId, int y, int color) {
    SendCommand(d, Spec::SendChartHorizontalLine, {objId, y, color});
}
void SendChartVerticalLine(Designer& d, int objId, int x, int color) {
    SendCommand(d, Spec::SendChartVerticalLine, {objId, x, color});
}
void SendTextBoxClear(Designer& d, int objId) {
    SendCommand(d, Spec::SendTextBoxClear, {objId});
}
void SendTextBoxState(Designer& d, int objId, int state) {
    SendCommand(d, Spec::SendTextBoxState, {objId, state});
}
void SendTextBoxText(Designer& d, int objId, std::string_view text) {
    SendCommand(d, Spec::SendTextBoxText, {objId}, text);
}
// The two format fields go before the number, which is a full 32-bit value and may be negative.
void SendTextBoxNumber(Designer& d, int objId, int leadingZeros, int decimalPoint, std::int32_t number) {
    SendCommand(d, Spec::SendTextBoxNumber, {objId, leadingZeros, decimalPoint, number});
}
void SendBarGraphValue(Designer& d, int objId, int value, int bitmapIndex) {
    SendCommand(d, Spec::SendBarGraphValue, {objId, value, bitmapIndex});
}
void SendButtonState(Designer& d, int objId, int state) {
    SendCommand(d, Spec::SendButtonState, {objId, state});
}
void SendNumberBoxValue(Designer& d, int objId, std::int32_t value) {
    SendCommand(d, Spec::SendNumberBoxValue, {objId, value});
}
void SendNeedleValue(Designer& d, int objId, int value) {
    SendCommand(d, Spec::SendNeedleValue, {objId, value});
}
void SendSliderValue(Designer& d, int objId, int value) {
    SendCommand(d, Spec::SendSliderValue, {objId, value});
}
void SendPictureBoxClear(Designer& d, int objId) {
    SendCommand(d, Spec::SendPictureBoxClear, {objId});
}
void SendPictureBoxBitmap(Designer& d, int objId, int bitmapId, int rotate, int mirror, int left, int top) {
    SendCommand(d, Spec::SendPictureBoxBitmap, {objId, bitmapId, rotate, mirror, left, top});
}
void SendPictureBoxLine(Designer& d, int objId, int x1, int y1, int x2, int y2) {
    SendCommand(d, Spec::SendPictureBoxLine, {objId, x1, y1, x2, y2});
}
void SendPictureBoxRectangle(Designer& d, int objId, int x1, int y1, int x2, int y2, int round, int filled) {
    SendCommand(d, Spec::SendPictureBoxRectangle, {objId, x1, y1, x2, y2, round, filled});
}
void SendPictureBoxCircle(Designer& d, int objId, int x0, int y0, int radius, int filled) {
    SendCommand(d, Spec::SendPictureBoxCircle, {objId, x0, y0, radius, filled});
}
void SendPictureBoxSetPixel(Designer& d, int objId, int x, int y) {
    SendCommand(d, Spec::SendPictureBoxSetPixel, {objId, x, y});
}
// The colour's two bytes arrive at ReplyBuffer indexes 2 and 3.
void QueryPictureBoxPixel(Designer& d, int objId, int x, int y) {
    SendCommand(d, Spec::QueryPictureBoxPixel, {objId, x, y});
}
void SendPictureBoxCopyArea(Designer& d, int objId, int x, int y, int width, int height) {
    SendCommand(d, Spec::SendPictureBoxCopyArea, {objId, x, y, width, height});
}
void SendPictureBoxPasteArea(Designer& d, int objId, int x, int y, int width, int height) {
    SendCommand(d, Spec::SendPictureBoxPasteArea, {objId, x, y, width, height});
}
// The position comes before the text, whose zero byte counts toward the limit of 256.
void SendPictureBoxPrint(Designer& d, int objId, int curX, int curY, std::string_view text) {
    SendCommand(d, Spec::SendPictureBoxPrint, {objId, curX, curY}, text);
}
// A larger picture takes one call, and so one exchange, per block: 32 by 16 is 512 pixels, hence 4
// blocks. Pure red in RGB565 is 63488, which fits the word range without conversion to a negative
// number.
void SendPictureBoxPicture(Designer& d, int objId, int x, int y, int width, int height, int block,
                           int color) {
    SendCommand(d, Spec::SendPictureBoxPicture, {objId, x, y, width, height, block, color});
}
void SendAnimationPlay(Designer& d, int objId) {
    SendCommand(d, Spec::SendAnimationPlay, {objId});
}
void SendAnimationStop(Designer& d, int objId) {
    SendCommand(d, Spec::SendAnimationStop, {objId});
}
void SendImageValue(Designer& d, int objId, int value) {
    SendCommand(d, Spec::SendImageValue, {objId, value});
}
void SendButtonLabel(Designer& d, int objId, std::string_view text) {
    SendCommand(d, Spec::SendButtonLabel, {objId}, text);
}
