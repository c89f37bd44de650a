#pragma once
// The module's command set as a table: code, the module's own name, reply length and payload
// fields of every terminal, flash and GUI command. Every command procedure (TerCommands,
// FlashCommands, ObjCommands) sends through SendCommand with its entry, so the framing, the range
// tests and the checksum live in one place.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

struct Designer;

// The two bytes that the module requires in an area erase before it clears the area.
inline constexpr std::array<std::uint8_t, 2> FlashEraseGuard{0xA5, 0x5A};

inline constexpr int FlashPageSize = 256;
inline constexpr int PicturePixelCount = 128;

struct CommandSpec {
    std::uint8_t code;
    std::string_view name;    // the module's name for the command; empty where it has none
    std::uint8_t replyLength; // R: the exact number of reply bytes the exchange waits for
    // Payload fields in order, one argument each unless said:
    //   'b' byte 0..255                 'w' word -32768..65535 (low 16 bits, high byte first)
    //   'l' signed 32-bit, high first    'm' number >= 0 sent modulo 65536 (flash page)
    //   'p' a word sent 128 times (picture block pixels)
    //   't' the text bytes, zero byte included, at most maxData of them (no argument)
    //   'd' exactly maxData raw bytes (no argument)      'g' the erase guard (no argument)
    std::string_view fields;
    std::uint16_t maxData = 0;
};

namespace Spec {
// Terminal commands: module queries and controls.
inline constexpr CommandSpec QueryProductNumber{1, "Get_ProductNumber", 13, ""};
inline constexpr CommandSpec QueryFirmwareVersion{2, "Get_FirmwareVersion", 8, ""};
inline constexpr CommandSpec QuerySerialNumber{3, "Get_SerialNumber", 9, ""};
inline constexpr CommandSpec QueryUserVersion{4, "Get_UserVersion", 5, ""};
inline constexpr CommandSpec QueryUserIdNumber0{5, "Get_UserIDNumber0", 5, ""};
inline constexpr CommandSpec QueryUserIdNumber1{6, "Get_UserIDNumber1", 5, ""};
inline constexpr CommandSpec QueryLcdSize{7, "Get_LCDSize", 7, ""};
inline constexpr CommandSpec QueryTouchScreenType{8, "Get_TouchScreenType", 4, ""};
inline constexpr CommandSpec QueryFlashSize{9, "Get_FlashSize", 4, ""};
inline constexpr CommandSpec QueryUserFlashSize{10, "Get_UserFlashSize", 4, ""};
inline constexpr CommandSpec QuerySystemStatus{11, "Get_SystemStatus", 4, ""};
inline constexpr CommandSpec SendTouchCalibrate{12, "", 1, ""};
inline constexpr CommandSpec SendBacklightLevel{13, "", 1, "b"};
inline constexpr CommandSpec SendBacklightOnOff{14, "", 1, "b"};
inline constexpr CommandSpec SendBeep{15, "", 1, "b"};
inline constexpr CommandSpec SendDisplayOnOff{16, "", 1, "b"};
inline constexpr CommandSpec SendDigitalOutput{19, "", 1, "bb"};
inline constexpr CommandSpec QueryDigitalInput{20, "", 4, "b"};
inline constexpr CommandSpec QueryAnalogInput{21, "", 5, "b"};
inline constexpr CommandSpec SendPwmOutput{22, "", 1, "bw"};
inline constexpr CommandSpec QueryTouchData{23, "", 10, ""};
inline constexpr CommandSpec QueryProductCode{24, "Get_ProductCode", 4, ""};
inline constexpr CommandSpec SendPlayAudio{26, "", 1, "b"};
inline constexpr CommandSpec SendInternalVolume{27, "", 1, "b"};
inline constexpr CommandSpec SendExternalVolume{28, "", 1, "b"};
inline constexpr CommandSpec SendAudioMute{29, "", 1, "b"};

// Terminal commands: drawing, bitmaps and text.
inline constexpr CommandSpec SendClearScreen{30, "", 1, ""};
inline constexpr CommandSpec SendBackColor{31, "", 1, "w"};
inline constexpr CommandSpec SendForeColor{32, "", 1, "w"};
inline constexpr CommandSpec SendDrawWidth{33, "", 1, "b"};
inline constexpr CommandSpec SendDrawStyle{34, "", 1, "b"};
inline constexpr CommandSpec SendDrawLine{35, "", 1, "wwww"};
inline constexpr CommandSpec SendDrawRectangle{36, "", 1, "wwww"};
inline constexpr CommandSpec SendDrawFilledRectangle{37, "", 1, "wwww"};
inline constexpr CommandSpec SendDrawBevel{38, "", 1, "wwwwb"};
inline constexpr CommandSpec SendDrawFilledBevel{39, "", 1, "wwwwb"};
inline constexpr CommandSpec SendDrawCircle{40, "", 1, "wwww"};
inline constexpr CommandSpec SendDrawFilledCircle{41, "", 1, "wwww"};
inline constexpr CommandSpec SendDrawPixel{42, "", 1, "ww"};
inline constexpr CommandSpec SendCopyScreenArea{43, "", 1, "wwbb"};
inline constexpr CommandSpec SendPasteScreenArea{44, "", 1, "wwbb"};
inline constexpr CommandSpec SendShowBitmap{51, "", 1, "wwwbb"};
inline constexpr CommandSpec QueryBitmapSize{52, "Get_BitmapDim", 7, "w"};
inline constexpr CommandSpec QueryBitmapBackStyle{53, "Get_BitmapBackStyle", 4, "w"};
inline constexpr CommandSpec SendSelectFont{60, "", 1, "b"};
inline constexpr CommandSpec SendWriteText{61, "", 1, "wwt", 504};
inline constexpr CommandSpec QueryTextWidth{62, "GetTextWidth", 5, "t", 508};
inline constexpr CommandSpec QueryTextHeight{63, "GetTextHeight", 5, "t", 508};
inline constexpr CommandSpec QueryTextLength{64, "GetTextLength", 5, "t", 508};
inline constexpr CommandSpec QueryTextLineCount{65, "GetTextLineCount", 5, "t", 508};

// Flash commands: one page write and one erase per area.
inline constexpr CommandSpec WriteHeaderPage{70, "", 1, "md", FlashPageSize};
inline constexpr CommandSpec WriteGuiPage{71, "", 1, "md", FlashPageSize};
inline constexpr CommandSpec WriteBitmapPage{72, "", 1, "md", FlashPageSize};
inline constexpr CommandSpec WriteFontPage{73, "", 1, "md", FlashPageSize};
inline constexpr CommandSpec WriteAudioPage{79, "", 1, "md", FlashPageSize};
inline constexpr CommandSpec EraseHeaderArea{75, "", 1, "g"};
inline constexpr CommandSpec EraseGuiArea{76, "", 1, "g"};
inline constexpr CommandSpec EraseFontArea{77, "", 1, "g"};
inline constexpr CommandSpec EraseBitmapArea{78, "", 1, "g"};
inline constexpr CommandSpec EraseAudioArea{80, "", 1, "g"};

// GUI commands: forms, UI messages and properties.
inline constexpr CommandSpec SendFormLoad{100, "Form_Load", 1, "b"};
inline constexpr CommandSpec SendFormDraw{101, "Form_Draw", 1, "b"};
inline constexpr CommandSpec SendFormView{102, "Form_View", 1, "bb"};
inline constexpr CommandSpec SendFormMove{103, "Form_Move", 1, "bww"};
inline constexpr CommandSpec QueryActiveScreenId{104, "Form_ActiveScrID", 4, ""};
inline constexpr CommandSpec QueryActiveWindow1Id{105, "Form_ActiveWin1ID", 4, ""};
inline constexpr CommandSpec QueryActiveWindow2Id{106, "Form_ActiveWin2ID", 4, ""};
inline constexpr CommandSpec SendEnableUi{107, "Enable_Ui", 1, "b"};
inline constexpr CommandSpec SendFormEnable{108, "Form_Enable", 1, "bb"};
inline constexpr CommandSpec QueryUiMessage{109, "Get_UiMessage", 9, ""};
inline constexpr CommandSpec QueryUiStatus{110, "Get_UiStatus", 4, ""};
inline constexpr CommandSpec QueryFormStatus{111, "Form_Status", 4, "b"};
inline constexpr CommandSpec QueryObjectProperty{112, "Get_ObjectProperty", 7, "bbb"};
inline constexpr CommandSpec SetObjectPropertyValue{113, "Set_ObjectProperty", 1, "bbbbbbbb"};
inline constexpr CommandSpec SetObjectPropertyText{113, "Set_ObjectProperty", 1, "bbbbt", 64};
inline constexpr CommandSpec SendRedrawForm{114, "Redraw_Form", 1, "b"};
inline constexpr CommandSpec SendRedrawObject{115, "Redraw_Object", 1, "bb"};
inline constexpr CommandSpec QueryUiMessageMax{116, "Get_UiMessageMax", 14, ""};
inline constexpr CommandSpec QueryUiMessageAdv{117, "Get_UiMessageAdv", 16, ""};

// GUI commands: widget commands; the object ID comes first.
inline constexpr CommandSpec SendChartAddPoint{120, "Chart_AddPoint", 1, "bwwwwwwww"};
inline constexpr CommandSpec SendChartClear{121, "Chart_Clear", 1, "b"};
inline constexpr CommandSpec SendChartHorizontalLine{122, "Chart_HCL", 1, "bww"};
inline constexpr CommandSpec SendChartVerticalLine{123, "Chart_vCL", 1, "bww"};
inline constexpr CommandSpec SendTextBoxClear{124, "TextBox_Clear", 1, "b"};
inline constexpr CommandSpec SendTextBoxState{125, "TextBox_State", 1, "bb"};
inline constexpr CommandSpec SendTextBoxText{126, "TextBox_Text", 1, "bt", 64};
inline constexpr CommandSpec SendTextBoxNumber{127, "TextBox_Number", 1, "bbbl"};
inline constexpr CommandSpec SendBarGraphValue{128, "BarGraph_Value", 1, "bwb"};
inline constexpr CommandSpec SendButtonState{129, "Button_State", 1, "bb"};
inline constexpr CommandSpec SendNumberBoxValue{130, "NumberBox_Value", 1, "bl"};
inline constexpr CommandSpec SendNeedleValue{131, "Needle_Value", 1, "bw"};
inline constexpr CommandSpec SendSliderValue{132, "Slider_Value", 1, "bw"};
inline constexpr CommandSpec SendPictureBoxClear{140, "PictureBox_Clear", 1, "b"};
inline constexpr CommandSpec SendPictureBoxBitmap{141, "PictureBox_Bitmap", 1, "bwbbww"};
inline constexpr CommandSpec SendPictureBoxLine{142, "PictureBox_Line", 1, "bwwww"};
inline constexpr CommandSpec SendPictureBoxRectangle{143, "PictureBox_Rectangle", 1, "bwwwwbb"};
inline constexpr CommandSpec SendPictureBoxCircle{144, "PictureBox_Circle", 1, "bwwwb"};
inline constexpr CommandSpec SendPictureBoxSetPixel{145, "PictureBox_SetPixel", 1, "bww"};
inline constexpr CommandSpec QueryPictureBoxPixel{146, "PictureBox_GetPixel", 5, "bww"};
inline constexpr CommandSpec SendPictureBoxCopyArea{147, "PictureBox_CopyArea", 1, "bwwbb"};
inline constexpr CommandSpec SendPictureBoxPasteArea{148, "PictureBox_PasteArea", 1, "bwwbb"};
inline constexpr CommandSpec SendPictureBoxPrint{149, "PictureBox_Print", 1, "bwwt", 256};
inline constexpr CommandSpec SendPictureBoxPicture{150, "PictureBox_Picture", 1, "bwwwwwp"};
inline constexpr CommandSpec SendAnimationPlay{160, "Animation_Play", 1, "b"};
inline constexpr CommandSpec SendAnimationStop{161, "Animation_Stop", 1, "b"};
inline constexpr CommandSpec SendImageValue{162, "Image_Value", 1, "bb"};
inline constexpr CommandSpec SendButtonLabel{163, "Button_Label", 1, "bt", 64};
} // namespace Spec

// Every entry above, in code order (113 twice: value form, then text form).
std::span<const CommandSpec> AllCommandSpecs();

// Builds the command's packet into d.Link.PacketBuffer (PacketLength, checksum) and runs one
// exchange. `args` holds one value per argument field in order; `data` the bytes of a 't' or 'd'
// field. A field that cannot be carried (a value out of its range, a text longer than maxData, a
// data block of the wrong size, a DeviceId outside 0..255) sends nothing, leaves PacketBuffer as it
// was and sets ReplyCode 128; so does a link that is busy with another exchange.
void SendCommand(Designer& d, const CommandSpec& spec, std::initializer_list<std::int64_t> args,
                 std::string_view data = {});

// The text field of a text command: the first maxChars bytes of `text` and one zero byte.
std::string TextField(std::string_view text, std::size_t maxChars);
