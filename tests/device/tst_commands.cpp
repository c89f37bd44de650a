// Every command procedure on the wire: code, payload order and encoding, Length, checksum and
// reply length, the worked examples, the refusals of fields that cannot be carried, and the flash
// areas of the module.
#include "LinkTestBed.h"
#include "device/LinkState.h"

#include "device/CommandSet.h"
#include "device/FlashCommands.h"
#include "device/ObjCommands.h"
#include "device/TerCommands.h"

#include <QTest>

#include <functional>
#include <string>

using Call = std::function<void(Designer&)>;
// Lets Qt Test keep a Call in a data column and hand it back through QFETCH. A Call takes the
// Designer as an argument because rows are built before the test bed they run on exists.
Q_DECLARE_METATYPE(Call)

namespace {

// Every exchange here expects an answer at once: a frame the module cannot read fails its row after
// this short wait instead of the link's long default, so a broken builder fails fast.
constexpr int FastReplyMs = 750;

// Builds long runs from a short unit: {248, 0} taken 128 times is 256 bytes. Zero times gives an
// empty array.
QByteArray repeated(std::initializer_list<int> unit, int times) {
    QByteArray out;
    for (int i = 0; i < times; ++i) out.append(bytesOf(unit));
    return out;
}

// The limit of 1000 is far above the texts used here, so nothing is cut and the field is the text
// plus its zero: "Hi" becomes 72, 105, 0.
std::string withZero(const char* text) {
    return TextField(text, 1000);
}

// Makes whole pages whose neighbours differ. As 256 * 7 is a multiple of 256, the first two terms
// alone would repeat on each page; i / 256 shifts the values by one per page. With seed 3, page 0
// starts with 3 and page 1 with 4, so sending the wrong neighbour shows up.
std::vector<std::uint8_t> patternRegion(int pages, int seed) {
    std::vector<std::uint8_t> region(static_cast<std::size_t>(pages) * 256);
    for (std::size_t i = 0; i < region.size(); ++i)
        region[i] = static_cast<std::uint8_t>((i * 7 + seed + i / 256) & 0xFF);
    return region;
}

// Colours are passed as 24-bit numbers with red in the lowest byte, as the next two constants
// show. A float holds whole numbers exactly up to 16777216, so white still fits without rounding.
constexpr float white = 16777215.0f; // 0x00FFFFFF
constexpr float red = 255.0f;
constexpr float green = 65280.0f;

} // namespace

// Qt Test runs a slot with a matching _data slot once per row of that table and the others once.
// Each run makes its own LinkTestBed, so frames, faults and reply codes do not carry over.
class TestCommands : public QObject {
    Q_OBJECT
private slots:
    void everyProcedure_data();
    void everyProcedure();
    void workedExamples_data();
    void workedExamples();
    void packetSizes_data();
    void packetSizes();
    void refusedFields_data();
    void refusedFields();
    void queryReplies();
    void propertyValueField_data();
    void propertyValueField();
    void textField();
    void commandTable();
    void flashPages();
    void flashPageChecksumOfAllOnes();
    void flashFrameSizesDoNotDependOnDeviceId();
    void programmingRoundTrip();
    void eraseNeedsTheGuard();
    void formCommandsOfTheMainWindow();
};

// One row per call: what to run, then the code, payload and reply length it must produce. The
// expected bytes are written out by hand instead of being built by the code under test. To cover a
// new procedure, add a row here and raise the entry count in commandTable.
void TestCommands::everyProcedure_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("replyLength");
    // The values must be streamed in the order and with the types of the columns declared above,
    // or Qt Test stops at the mismatch.
    const auto row = [](const char* name, Call call, int code, QByteArray payload, int reply) {
        QTest::newRow(name) << call << code << payload << reply;
    };
    // The page rows capture this region by value, because their lambdas run after this function
    // has returned.
    const std::vector<std::uint8_t> region = patternRegion(2, 3);
    // Page 1 starts at offset 256. The second page is used because a builder that ignored the page
    // number would still send page 0 correctly.
    const QByteArray page1(reinterpret_cast<const char*>(region.data()) + 256, 256);
    // Erase commands carry these two bytes as their whole payload; the module refuses them in
    // another order, as eraseNeedsTheGuard shows.
    const QByteArray guard = bytesOf({0xA5, 0x5A});

    // A query without arguments has an empty payload, so its Length is 1 for the code alone. The
    // last number is the full size of the reply, not just of the data in it.
    row(
        "QueryProductNumber", [](Designer& d) { QueryProductNumber(d); }, 1, {}, 13);
    row(
        "QueryFirmwareVersion", [](Designer& d) { QueryFirmwareVersion(d); }, 2, {}, 8);
    row(
        "QuerySerialNumber", [](Designer& d) { QuerySerialNumber(d); }, 3, {}, 9);
    row(
        "QueryUserVersion", [](Designer& d) { QueryUserVersion(d); }, 4, {}, 5);
    row(
        "QueryUserIdNumber0", [](Designer& d) { QueryUserIdNumber0(d); }, 5, {}, 5);
    row(
        "QueryUserIdNumber1", [](Designer& d) { QueryUserIdNumber1(d); }, 6, {}, 5);
    row(
        "QueryLcdSize", [](Designer& d) { QueryLcdSize(d); }, 7, {}, 7);
    row(
        "QueryTouchScreenType", [](Designer& d) { QueryTouchScreenType(d); }, 8, {}, 4);
    row(
        "QueryFlashSize", [](Designer& d) { QueryFlashSize(d); }, 9, {}, 4);
    row(
        "QueryUserFlashSize", [](Designer& d) { QueryUserFlashSize(d); }, 10, {}, 4);
    row(
        "QuerySystemStatus", [](Designer& d) { QuerySystemStatus(d); }, 11, {}, 4);
    row(
        "SendTouchCalibrate", [](Designer& d) { SendTouchCalibrate(d); }, 12, {}, 1);
    row(
        "SendBacklightLevel", [](Designer& d) { SendBacklightLevel(d, 200); }, 13, bytesOf({200}), 1);
    row(
        "SendBacklightOnOff", [](Designer& d) { SendBacklightOnOff(d, 1); }, 14, bytesOf({1}), 1);
    row(
        "SendBeep", [](Designer& d) { SendBeep(d, 200); }, 15, bytesOf({200}), 1);
    row(
        "SendDisplayOnOff", [](Designer& d) { SendDisplayOnOff(d, 0); }, 16, bytesOf({0}), 1);
    row(
        "SendDigitalOutput", [](Designer& d) { SendDigitalOutput(d, 3, 1); }, 19, bytesOf({3, 1}), 1);
    row(
        "QueryDigitalInput", [](Designer& d) { QueryDigitalInput(d, 5); }, 20, bytesOf({5}), 4);
    row(
        "QueryAnalogInput", [](Designer& d) { QueryAnalogInput(d, 6); }, 21, bytesOf({6}), 5);
    // A 16-bit value goes out high byte first: 312 = 1 * 256 + 56.
    row(
        "SendPwmOutput 312", [](Designer& d) { SendPwmOutput(d, 1, 312); }, 22, bytesOf({1, 1, 56}), 1);
    // Negative words are sent in two's complement, so -1 becomes 255, 255.
    row(
        "SendPwmOutput -1", [](Designer& d) { SendPwmOutput(d, 0, -1); }, 22, bytesOf({0, 255, 255}), 1);
    row(
        "QueryTouchData", [](Designer& d) { QueryTouchData(d); }, 23, {}, 10);
    row(
        "QueryProductCode", [](Designer& d) { QueryProductCode(d); }, 24, {}, 4);
    row(
        "SendPlayAudio", [](Designer& d) { SendPlayAudio(d, 9); }, 26, bytesOf({9}), 1);
    row(
        "SendInternalVolume", [](Designer& d) { SendInternalVolume(d, 10); }, 27, bytesOf({10}), 1);
    row(
        "SendExternalVolume", [](Designer& d) { SendExternalVolume(d, 11); }, 28, bytesOf({11}), 1);
    row(
        "SendAudioMute", [](Designer& d) { SendAudioMute(d, 1); }, 29, bytesOf({1}), 1);

    row(
        "SendClearScreen", [](Designer& d) { SendClearScreen(d); }, 30, {}, 1);
    // The 24-bit colour is packed into 16 bits as 5 bits red, 6 green and 5 blue. White sets every
    // bit and gives 255, 255.
    row(
        "SendBackColor white", [](Designer& d) { SendBackColor(d, white); }, 31, bytesOf({255, 255}), 1);
    // Red is the low byte of the argument but the top five bits of the packed word: 0xF800, sent
    // as 248, 0. Swapping red and blue would give 0, 31.
    row(
        "SendForeColor red", [](Designer& d) { SendForeColor(d, red); }, 32, bytesOf({248, 0}), 1);
    // Green fills the six middle bits, 0x07E0, and so is split over both bytes as 7, 224.
    row(
        "SendForeColor green", [](Designer& d) { SendForeColor(d, green); }, 32, bytesOf({7, 224}), 1);
    row(
        "SendDrawWidth", [](Designer& d) { SendDrawWidth(d, 1); }, 33, bytesOf({1}), 1);
    row(
        "SendDrawStyle", [](Designer& d) { SendDrawStyle(d, 2); }, 34, bytesOf({2}), 1);
    row(
        "SendDrawLine", [](Designer& d) { SendDrawLine(d, 0, 0, 200, 200); }, 35,
        bytesOf({0, 0, 0, 0, 0, 200, 0, 200}), 1);
    // Four different numbers catch swapped coordinates, and 300 (1, 44) needs its high byte.
    row(
        "SendDrawRectangle", [](Designer& d) { SendDrawRectangle(d, 1, 2, 300, 4); }, 36,
        bytesOf({0, 1, 0, 2, 1, 44, 0, 4}), 1);
    row(
        "SendDrawFilledRectangle", [](Designer& d) { SendDrawFilledRectangle(d, 5, 6, 7, 8); }, 37,
        bytesOf({0, 5, 0, 6, 0, 7, 0, 8}), 1);
    row(
        "SendDrawBevel", [](Designer& d) { SendDrawBevel(d, 1, 2, 3, 4, 9); }, 38,
        bytesOf({0, 1, 0, 2, 0, 3, 0, 4, 9}), 1);
    row(
        "SendDrawFilledBevel", [](Designer& d) { SendDrawFilledBevel(d, 1, 2, 3, 4, 9); }, 39,
        bytesOf({0, 1, 0, 2, 0, 3, 0, 4, 9}), 1);
    row(
        "SendDrawCircle", [](Designer& d) { SendDrawCircle(d, 100, 120, 30, 40); }, 40,
        bytesOf({0, 100, 0, 120, 0, 30, 0, 40}), 1);
    row(
        "SendDrawFilledCircle", [](Designer& d) { SendDrawFilledCircle(d, 100, 120, 30, 40); }, 41,
        bytesOf({0, 100, 0, 120, 0, 30, 0, 40}), 1);
    // Coordinates may be negative, so -1 must pass as 255, 255 and not be refused.
    row(
        "SendDrawPixel", [](Designer& d) { SendDrawPixel(d, -1, 5); }, 42, bytesOf({255, 255, 0, 5}), 1);
    // The position is sent as two words but the last two arguments as single bytes, so the payload
    // has 6 bytes and not 8. The paste command below has the same layout.
    row(
        "SendCopyScreenArea", [](Designer& d) { SendCopyScreenArea(d, 10, 20, 30, 40); }, 43,
        bytesOf({0, 10, 0, 20, 30, 40}), 1);
    row(
        "SendPasteScreenArea", [](Designer& d) { SendPasteScreenArea(d, 10, 20, 30, 40); }, 44,
        bytesOf({0, 10, 0, 20, 30, 40}), 1);
    // The bitmap number is a word, 511 = 1, 255, followed by the position and two single bytes.
    // SendPictureBoxBitmap puts the position last instead.
    row(
        "SendShowBitmap", [](Designer& d) { SendShowBitmap(d, 511, 10, 20, 3, 1); }, 51,
        bytesOf({1, 255, 0, 10, 0, 20, 3, 1}), 1);
    row(
        "QueryBitmapSize", [](Designer& d) { QueryBitmapSize(d, 7); }, 52, bytesOf({0, 7}), 7);
    row(
        "QueryBitmapBackStyle", [](Designer& d) { QueryBitmapBackStyle(d, 300); }, 53, bytesOf({1, 44}), 4);
    row(
        "SendSelectFont", [](Designer& d) { SendSelectFont(d, 7); }, 60, bytesOf({7}), 1);
    row(
        "SendWriteText", [](Designer& d) { SendWriteText(d, withZero("Hi"), 10, 20); }, 61,
        bytesOf({0, 10, 0, 20, 72, 105, 0}), 1);
    // An empty text still carries its closing zero, so the payload is one byte long.
    row(
        "QueryTextWidth", [](Designer& d) { QueryTextWidth(d, withZero("")); }, 62, bytesOf({0}), 5);
    row(
        "QueryTextHeight", [](Designer& d) { QueryTextHeight(d, withZero("Ab")); }, 63, bytesOf({65, 98, 0}),
        5);
    row(
        "QueryTextLength", [](Designer& d) { QueryTextLength(d, withZero("Ab")); }, 64, bytesOf({65, 98, 0}),
        5);
    row(
        "QueryTextLineCount", [](Designer& d) { QueryTextLineCount(d, withZero("Ab")); }, 65,
        bytesOf({65, 98, 0}), 5);

    // A page write sends the page number as a word and then the 256 bytes of that page, cut from
    // the region at page * 256. The five areas share this layout and differ in their code.
    row(
        "WriteHeaderPage", [region](Designer& d) { WriteHeaderPage(d, region, 1); }, 70,
        bytesOf({0, 1}) + page1, 1);
    row(
        "WriteGuiPage", [region](Designer& d) { WriteGuiPage(d, region, 1); }, 71, bytesOf({0, 1}) + page1,
        1);
    row(
        "WriteBitmapPage", [region](Designer& d) { WriteBitmapPage(d, region, 1); }, 72,
        bytesOf({0, 1}) + page1, 1);
    row(
        "WriteFontPage", [region](Designer& d) { WriteFontPage(d, region, 1); }, 73, bytesOf({0, 1}) + page1,
        1);
    row(
        "WriteAudioPage", [region](Designer& d) { WriteAudioPage(d, region, 1); }, 79,
        bytesOf({0, 1}) + page1, 1);
    row(
        "EraseHeaderArea", [](Designer& d) { EraseHeaderArea(d); }, 75, guard, 1);
    row(
        "EraseGuiArea", [](Designer& d) { EraseGuiArea(d); }, 76, guard, 1);
    // Fonts come before bitmaps among the erase codes (77, 78) but after them among the write
    // codes (73, 72). Deriving one code from the other by a fixed offset would erase the wrong
    // area.
    row(
        "EraseFontArea", [](Designer& d) { EraseFontArea(d); }, 77, guard, 1);
    row(
        "EraseBitmapArea", [](Designer& d) { EraseBitmapArea(d); }, 78, guard, 1);
    row(
        "EraseAudioArea", [](Designer& d) { EraseAudioArea(d); }, 80, guard, 1);

    row(
        "SendFormLoad", [](Designer& d) { SendFormLoad(d, 3); }, 100, bytesOf({3}), 1);
    row(
        "SendFormDraw", [](Designer& d) { SendFormDraw(d, 4); }, 101, bytesOf({4}), 1);
    row(
        "SendFormView view", [](Designer& d) { SendFormView(d, 5, 1); }, 102, bytesOf({5, 1}), 1);
    row(
        "SendFormView hide", [](Designer& d) { SendFormView(d, 5, 0); }, 102, bytesOf({5, 0}), 1);
    // The form number is one byte and the position two words: 320 = 1 * 256 + 64.
    row(
        "SendFormMove", [](Designer& d) { SendFormMove(d, 2, 320, 240); }, 103, bytesOf({2, 1, 64, 0, 240}),
        1);
    row(
        "QueryActiveScreenId", [](Designer& d) { QueryActiveScreenId(d); }, 104, {}, 4);
    row(
        "QueryActiveWindow1Id", [](Designer& d) { QueryActiveWindow1Id(d); }, 105, {}, 4);
    row(
        "QueryActiveWindow2Id", [](Designer& d) { QueryActiveWindow2Id(d); }, 106, {}, 4);
    row(
        "SendEnableUi", [](Designer& d) { SendEnableUi(d, 1); }, 107, bytesOf({1}), 1);
    row(
        "SendFormEnable", [](Designer& d) { SendFormEnable(d, 6, 0); }, 108, bytesOf({6, 0}), 1);
    row(
        "QueryUiMessage", [](Designer& d) { QueryUiMessage(d); }, 109, {}, 9);
    row(
        "QueryUiStatus", [](Designer& d) { QueryUiStatus(d); }, 110, {}, 4);
    row(
        "QueryFormStatus", [](Designer& d) { QueryFormStatus(d, 9); }, 111, bytesOf({9}), 4);
    row(
        "QueryObjectProperty", [](Designer& d) { QueryObjectProperty(d, 2, 5, 20); }, 112,
        bytesOf({2, 5, 20}), 7);
    // The last four arguments are the ready-made bytes of the value field, sent as they are.
    // PropertyValueField makes them from a number; 1, 44, 0, 0 is the word 300.
    row(
        "SetObjectPropertyValue", [](Designer& d) { SetObjectPropertyValue(d, 2, 5, 20, 1, 1, 44, 0, 0); },
        113, bytesOf({2, 5, 20, 1, 1, 44, 0, 0}), 1);
    // Text uses the same code 113 and the same four leading bytes as a value, but what follows has
    // a variable length and ends with a zero.
    row(
        "SetObjectPropertyText", [](Designer& d) { SetObjectPropertyText(d, 2, 5, 64, 1, withZero("Hi")); },
        113, bytesOf({2, 5, 64, 1, 72, 105, 0}), 1);
    row(
        "SendRedrawForm", [](Designer& d) { SendRedrawForm(d, 7); }, 114, bytesOf({7}), 1);
    row(
        "SendRedrawObject", [](Designer& d) { SendRedrawObject(d, 4, 130); }, 115, bytesOf({4, 130}), 1);
    row(
        "QueryUiMessageMax", [](Designer& d) { QueryUiMessageMax(d); }, 116, {}, 14);
    row(
        "QueryUiMessageAdv", [](Designer& d) { QueryUiMessageAdv(d); }, 117, {}, 16);

    // One byte for the object and eight words, 17 bytes in all. Consecutive numbers reveal any two
    // values that change places.
    row(
        "SendChartAddPoint", [](Designer& d) { SendChartAddPoint(d, 65, 1, 2, 3, 4, 5, 6, 7, 8); }, 120,
        bytesOf({65, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8}), 1);
    row(
        "SendChartClear", [](Designer& d) { SendChartClear(d, 66); }, 121, bytesOf({66}), 1);
    // The colour here is already a packed 16-bit number, unlike the 24-bit float of SendBackColor:
    // 63488 is 0xF800 and goes out unchanged as 248, 0.
    row(
        "SendChartHorizontalLine", [](Designer& d) { SendChartHorizontalLine(d, 67, 100, 63488); }, 122,
        bytesOf({67, 0, 100, 248, 0}), 1);
    row(
        "SendChartVerticalLine", [](Designer& d) { SendChartVerticalLine(d, 68, 200, 2016); }, 123,
        bytesOf({68, 0, 200, 7, 224}), 1);
    row(
        "SendTextBoxClear", [](Designer& d) { SendTextBoxClear(d, 3); }, 124, bytesOf({3}), 1);
    row(
        "SendTextBoxState", [](Designer& d) { SendTextBoxState(d, 3, 2); }, 125, bytesOf({3, 2}), 1);
    row(
        "SendTextBoxText", [](Designer& d) { SendTextBoxText(d, 3, withZero("AbCdE")); }, 126,
        bytesOf({3, 65, 98, 67, 100, 69, 0}), 1);
    // The number takes four bytes in two's complement, high byte first, so -2 ends in 254 after
    // three bytes of 255.
    row(
        "SendTextBoxNumber", [](Designer& d) { SendTextBoxNumber(d, 3, 1, 2, -2); }, 127,
        bytesOf({3, 1, 2, 255, 255, 255, 254}), 1);
    row(
        "SendBarGraphValue", [](Designer& d) { SendBarGraphValue(d, 8, 500, 2); }, 128,
        bytesOf({8, 1, 244, 2}), 1);
    row(
        "SendButtonState", [](Designer& d) { SendButtonState(d, 9, 1); }, 129, bytesOf({9, 1}), 1);
    row(
        "SendNumberBoxValue -2", [](Designer& d) { SendNumberBoxValue(d, 10, -2); }, 130,
        bytesOf({10, 255, 255, 255, 254}), 1);
    // Needs three of the four bytes: 65536 + 134 * 256 + 160 = 100000.
    row(
        "SendNumberBoxValue 100000", [](Designer& d) { SendNumberBoxValue(d, 10, 100000); }, 130,
        bytesOf({10, 0, 1, 134, 160}), 1);
    // Together with the slider row below, this shows that a word field takes signed and unsigned
    // numbers alike: -1 and 65535 both go out as 255, 255.
    row(
        "SendNeedleValue -1", [](Designer& d) { SendNeedleValue(d, 11, -1); }, 131, bytesOf({11, 255, 255}),
        1);
    row(
        "SendSliderValue 65535", [](Designer& d) { SendSliderValue(d, 12, 65535); }, 132,
        bytesOf({12, 255, 255}), 1);
    row(
        "SendPictureBoxClear", [](Designer& d) { SendPictureBoxClear(d, 13); }, 140, bytesOf({13}), 1);
    // Here the bitmap number and its two option bytes come before the position, the reverse of
    // SendShowBitmap.
    row(
        "SendPictureBoxBitmap", [](Designer& d) { SendPictureBoxBitmap(d, 13, 300, 3, 1, 10, 20); }, 141,
        bytesOf({13, 1, 44, 3, 1, 0, 10, 0, 20}), 1);
    row(
        "SendPictureBoxLine", [](Designer& d) { SendPictureBoxLine(d, 13, 1, 2, 3, 4); }, 142,
        bytesOf({13, 0, 1, 0, 2, 0, 3, 0, 4}), 1);
    row(
        "SendPictureBoxRectangle", [](Designer& d) { SendPictureBoxRectangle(d, 13, 1, 2, 3, 4, 1, 0); }, 143,
        bytesOf({13, 0, 1, 0, 2, 0, 3, 0, 4, 1, 0}), 1);
    row(
        "SendPictureBoxCircle", [](Designer& d) { SendPictureBoxCircle(d, 13, 50, 60, 25, 1); }, 144,
        bytesOf({13, 0, 50, 0, 60, 0, 25, 1}), 1);
    row(
        "SendPictureBoxSetPixel", [](Designer& d) { SendPictureBoxSetPixel(d, 13, 7, 8); }, 145,
        bytesOf({13, 0, 7, 0, 8}), 1);
    // The call looks like setting a pixel, but the reply has 5 bytes because it brings the colour
    // word back.
    row(
        "QueryPictureBoxPixel", [](Designer& d) { QueryPictureBoxPixel(d, 13, 7, 8); }, 146,
        bytesOf({13, 0, 7, 0, 8}), 5);
    row(
        "SendPictureBoxCopyArea", [](Designer& d) { SendPictureBoxCopyArea(d, 13, 1, 2, 30, 40); }, 147,
        bytesOf({13, 0, 1, 0, 2, 30, 40}), 1);
    row(
        "SendPictureBoxPasteArea", [](Designer& d) { SendPictureBoxPasteArea(d, 13, 1, 2, 30, 40); }, 148,
        bytesOf({13, 0, 1, 0, 2, 30, 40}), 1);
    row(
        "SendPictureBoxPrint", [](Designer& d) { SendPictureBoxPrint(d, 13, 5, 6, withZero("Hi")); }, 149,
        bytesOf({13, 0, 5, 0, 6, 72, 105, 0}), 1);
    // One colour argument fills the whole block: it is repeated for 128 pixels of two bytes, 256
    // bytes after the 11 bytes of box number and five words.
    row(
        "SendPictureBoxPicture", [](Designer& d) { SendPictureBoxPicture(d, 13, 1, 2, 3, 4, 5, 63488); }, 150,
        bytesOf({13, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5}) + repeated({248, 0}, 128), 1);
    row(
        "SendAnimationPlay", [](Designer& d) { SendAnimationPlay(d, 14); }, 160, bytesOf({14}), 1);
    row(
        "SendAnimationStop", [](Designer& d) { SendAnimationStop(d, 14); }, 161, bytesOf({14}), 1);
    row(
        "SendImageValue", [](Designer& d) { SendImageValue(d, 14, 7); }, 162, bytesOf({14, 7}), 1);
    row(
        "SendButtonLabel", [](Designer& d) { SendButtonLabel(d, 15, withZero("OK")); }, 163,
        bytesOf({15, 79, 75, 0}), 1);
}

// Runs one row and checks both ends: the frame the module received and the packet and reply the
// designer kept. The expected frame is put together by frameOf from code and payload, so Length
// and checksum are checked along with them.
void TestCommands::everyProcedure() {
    QFETCH(Call, call);
    QFETCH(int, code);
    QFETCH(QByteArray, payload);
    QFETCH(int, replyLength);
    LinkTestBed bed(FastReplyMs);
    call(bed.d);
    // The bed is new, so a count of one proves that the call sent a single frame, with no retry
    // and no extra query.
    QCOMPARE(bed.module->frames().size(), 1u);
    const QByteArray expected = frameOf(code, payload);
    QCOMPARE(bed.module->lastFrame(code).bytes, expected);
    QCOMPARE(bed.packetBytes(), expected); // the packet stays in the buffer for the console
    QCOMPARE(bed.d.Link.PacketLength, expected.size());
    // The module answered with its own reply length; the designer waited for exactly that many.
    QCOMPARE(ModuleEmulator::replyLengthOf(static_cast<std::uint8_t>(code)), replyLength);
    // The module's code for success; a time-out, a refusal by the module or a refused field leaves
    // a different number.
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    QCOMPARE(bed.d.Link.ReplyByteCount, replyLength);
    // Command procedures report through ReplyCode and leave it to their caller to tell the user.
    QVERIFY(bed.ui.messages().isEmpty());
}

// These frames are written out in full, checksum included, so that they do not depend on frameOf.
// The last byte is the sum of the others modulo 256: form 3 gives 16 + 0 + 2 + 100 + 3 = 121.
void TestCommands::workedExamples_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("Form_Load of form 3")
        << Call([](Designer& d) { SendFormLoad(d, 3); }) << bytesOf({16, 0, 2, 100, 3, 121});
    QTest::newRow("Form_Load of form 0")
        << Call([](Designer& d) { SendFormLoad(d, 0); }) << bytesOf({16, 0, 2, 100, 0, 118});
    // Takes the value through both steps a caller needs: PropertyValueField turns 300 into 1, 44,
    // 0, 0, and the setter places these four bytes after the type.
    QTest::newRow("Set_ObjectProperty word 300") << Call([](Designer& d) {
        const auto v = PropertyValueField(1, 300);
        SetObjectPropertyValue(d, 2, 5, 20, 1, v[0], v[1], v[2], v[3]);
    }) << bytesOf({16, 0, 9, 113, 2, 5, 20, 1, 1, 44, 0, 0, 211});
    // A sum that overflows a byte: 16 + 9 + 35 + 200 + 200 = 460, and 460 - 256 = 204.
    QTest::newRow("draw line") << Call([](Designer& d) { SendDrawLine(d, 0, 0, 200, 200); })
                               << bytesOf({16, 0, 9, 35, 0, 0, 0, 0, 0, 200, 0, 200, 204});
    QTest::newRow("TextBox_Text AbCdE")
        << Call([](Designer& d) { SendTextBoxText(d, 3, TextField("AbCdE", 63)); })
        << bytesOf({16, 0, 8, 126, 3, 65, 98, 67, 100, 69, 0, 40});
    QTest::newRow("product number") << Call([](Designer& d) { QueryProductNumber(d); })
                                    << bytesOf({16, 0, 1, 1, 18});
}

void TestCommands::workedExamples() {
    QFETCH(Call, call);
    QFETCH(QByteArray, frame);
    LinkTestBed bed(FastReplyMs);
    call(bed.d);
    // Byte 3 of a frame is the command code, after the device ID and the two Length bytes. The
    // cast keeps codes of 128 and above from turning negative where char is signed.
    QCOMPARE(bed.module->lastFrame(std::uint8_t(frame.at(3))).bytes, frame);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
}

// Length counts the code and the payload but not the ID, the Length bytes themselves or the
// checksum. The rows cover empty texts, cut texts and the longest ones that still go out.
void TestCommands::packetSizes_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("lengthField");
    QTest::addColumn<int>("replyLength");
    const std::string chars255(255, 'x');
    const std::string chars70(70, 'y');
    // 1 for the code, 4 for the position, and 255 characters plus their zero: 1 + 4 + 256 = 261.
    QTest::newRow("WriteText 255 characters")
        << Call([chars255](Designer& d) { SendWriteText(d, TextField(chars255, 255), 0, 0); }) << 261 << 1;
    QTest::newRow("WriteText Hi") << Call([](Designer& d) { SendWriteText(d, TextField("Hi", 255), 0, 0); })
                                  << 8 << 1;
    // Bypasses TextField to reach the limit of the command itself: 504 bytes of text and 4 of
    // position make a Length of 509. One more byte is refused, as a row of refusedFields_data
    // shows.
    QTest::newRow("WriteText at its limit")
        << Call([](Designer& d) { SendWriteText(d, std::string(503, 'a') + '\0', 0, 0); }) << 509 << 1;
    QTest::newRow("TextWidth empty") << Call([](Designer& d) { QueryTextWidth(d, TextField("", 255)); }) << 2
                                     << 5;
    // Without even a closing zero the payload is empty and the frame is still sent, with a Length
    // of 1.
    QTest::newRow("TextWidth no bytes") << Call([](Designer& d) { QueryTextWidth(d, {}); }) << 1 << 5;
    // With no position in front, the text may take 508 bytes and reach the same Length of 509.
    QTest::newRow("TextLength at its limit (513-byte packet)")
        << Call([](Designer& d) { QueryTextLength(d, std::string(507, 'a') + '\0'); }) << 509 << 5;
    // TextField shortens 70 characters to 63 and adds the zero, so 1 + 4 + 64 = 69.
    QTest::newRow("property text cut to 63")
        << Call([chars70](Designer& d) { SetObjectPropertyText(d, 2, 5, 64, 1, TextField(chars70, 63)); })
        << 69 << 1;
    QTest::newRow("property text empty")
        << Call([](Designer& d) { SetObjectPropertyText(d, 2, 5, 64, 1, TextField("", 63)); }) << 6 << 1;
    QTest::newRow("TextBox_Text of 63 characters")
        << Call([chars70](Designer& d) { SendTextBoxText(d, 1, TextField(chars70, 63)); }) << 66 << 1;
    QTest::newRow("Print empty") << Call([](Designer& d) {
        SendPictureBoxPrint(d, 1, 0, 0, TextField("", 255));
    }) << 7 << 1;
    QTest::newRow("Print 255 characters")
        << Call([chars255](Designer& d) { SendPictureBoxPrint(d, 1, 0, 0, TextField(chars255, 255)); }) << 262
        << 1;
    // The text limits do not apply to this block: 1 + 11 + 256 = 268.
    QTest::newRow("Picture block") << Call([](Designer& d) {
        SendPictureBoxPicture(d, 1, 0, 0, 8, 16, 0, 65535);
    }) << 268 << 1;
    QTest::newRow("Chart point of zeros")
        << Call([](Designer& d) { SendChartAddPoint(d, 1, 0, 0, 0, 0, 0, 0, 0, 0); }) << 18 << 1;
}

void TestCommands::packetSizes() {
    QFETCH(Call, call);
    QFETCH(int, lengthField);
    QFETCH(int, replyLength);
    LinkTestBed bed(FastReplyMs);
    call(bed.d);
    QCOMPARE(bed.module->frames().size(), 1u);
    const auto& frame = bed.module->lastFrame();
    // The four bytes outside Length are the ID, the two Length bytes and the checksum.
    QCOMPARE(frame.bytes.size(), lengthField + 4);
    // Both bytes are made unsigned before they are joined. In 509 the low byte is 253, which a
    // signed char would extend to a negative number and spoil the result.
    QCOMPARE((static_cast<std::uint8_t>(frame.bytes[1]) << 8) | static_cast<std::uint8_t>(frame.bytes[2]),
             lengthField);
    QVERIFY(frame.checksumOk);
    QCOMPARE(bed.d.Link.ReplyByteCount, replyLength);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    // Colour 65535 makes every pixel byte 255; the pixels start after the 11 bytes of box number
    // and position words.
    if (frame.command == 150) QCOMPARE(frame.payload.mid(11), QByteArray(256, char(255)));
    // Zeros are data like any other: the eight words must be present after the object byte and not
    // be dropped as empty.
    if (frame.command == 120) QCOMPARE(frame.payload.mid(1), QByteArray(16, '\0'));
}

// Each row holds one argument the frame cannot carry, mostly just past a limit. Sending it cut to
// size would reach the module as a valid but different command.
void TestCommands::refusedFields_data() {
    QTest::addColumn<Call>("call");
    const std::vector<std::uint8_t> twoPages(512, 1);
    // The size includes the closing zero, so 65 means 64 characters and a zero. It must be at
    // least 1, since bytes - 1 is unsigned.
    const auto longText = [](std::size_t bytes) { return std::string(bytes - 1, 'z') + '\0'; };
    // Cut to one byte, 256 would become 0 and load form 0.
    QTest::newRow("form 256") << Call([](Designer& d) { SendFormLoad(d, 256); });
    QTest::newRow("form -1") << Call([](Designer& d) { SendFormDraw(d, -1); });
    QTest::newRow("view flag 256") << Call([](Designer& d) { SendFormView(d, 1, 256); });
    QTest::newRow("beep 256") << Call([](Designer& d) { SendBeep(d, 256); });
    QTest::newRow("audio id -1") << Call([](Designer& d) { SendPlayAudio(d, -1); });
    // Beyond 16 bits either way it is read; the low word alone would be 70000 - 65536 = 4464.
    QTest::newRow("needle 70000") << Call([](Designer& d) { SendNeedleValue(d, 1, 70000); });
    QTest::newRow("slider -32769") << Call([](Designer& d) { SendSliderValue(d, 1, -32769); });
    QTest::newRow("pixel x 65536") << Call([](Designer& d) { SendDrawPixel(d, 65536, 0); });
    QTest::newRow("chart colour 65536") << Call([](Designer& d) { SendChartHorizontalLine(d, 1, 0, 65536); });
    QTest::newRow("picture colour -32769")
        << Call([](Designer& d) { SendPictureBoxPicture(d, 1, 0, 0, 8, 16, 0, -32769); });
    QTest::newRow("value byte 300") << Call(
        [](Designer& d) { SetObjectPropertyValue(d, 2, 5, 20, 1, 300, 0, 0, 0); });
    // One byte over: these fields hold 64 bytes, which is 63 characters and the zero.
    QTest::newRow("TextBox_Text 65 bytes")
        << Call([longText](Designer& d) { SendTextBoxText(d, 1, longText(65)); });
    QTest::newRow("Button_Label 65 bytes")
        << Call([longText](Designer& d) { SendButtonLabel(d, 1, longText(65)); });
    QTest::newRow("property text 65 bytes")
        << Call([longText](Designer& d) { SetObjectPropertyText(d, 2, 1, 64, 1, longText(65)); });
    // The longest text accepted by the packet size rows is 256 bytes, zero included.
    QTest::newRow("Print 257 bytes") << Call(
        [longText](Designer& d) { SendPictureBoxPrint(d, 1, 0, 0, longText(257)); });
    // The position takes four payload bytes, so this limit is 504 and that of the next row 508.
    QTest::newRow("WriteText 505 bytes")
        << Call([longText](Designer& d) { SendWriteText(d, longText(505), 0, 0); });
    QTest::newRow("TextWidth 509 bytes")
        << Call([longText](Designer& d) { QueryTextWidth(d, longText(509)); });
    QTest::newRow("page -1") << Call([twoPages](Designer& d) { WriteGuiPage(d, twoPages, -1); });
    // Two pages are numbered 0 and 1; page 2 would start at offset 512, just behind the region's
    // last byte.
    QTest::newRow("page past the region") << Call([twoPages](Designer& d) { WriteGuiPage(d, twoPages, 2); });
    // Page 1 would start at 256 and find 44 of its 256 bytes, so the write is refused and not
    // padded.
    QTest::newRow("region not whole pages")
        << Call([](Designer& d) { WriteFontPage(d, std::vector<std::uint8_t>(300, 1), 1); });
    // The device ID fills one byte of the frame too, so it is checked even for a command without
    // arguments. The row after this one takes the same check through an erase.
    QTest::newRow("device id 256") << Call([](Designer& d) {
        d.DeviceId = 256;
        SendClearScreen(d);
    });
    QTest::newRow("device id -1") << Call([](Designer& d) {
        d.DeviceId = -1;
        EraseGuiArea(d);
    });
}

// A refused call must change the reply code and nothing else. A good command runs first, so that
// there is an old packet, an old success code and one known frame to compare with.
void TestCommands::refusedFields() {
    QFETCH(Call, call);
    LinkTestBed bed(FastReplyMs);
    SendFormLoad(bed.d, 9); // a packet and a reply code left by an earlier command
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    // Copied before the call, because packetBytes reads the live buffer.
    const QByteArray before = bed.packetBytes();
    call(bed.d);
    // The designer sets this code itself, as no reply is involved. Leaving the 6 in place would
    // make the refusal look like success.
    QCOMPARE(bed.d.Link.ReplyCode, 128); // never the stale 6
    QCOMPARE(bed.packetBytes(), before);
    // Runs the event loop for a moment so that a frame sent by mistake could still arrive and be
    // counted.
    QTest::qWait(10);
    QCOMPARE(bed.module->frames().size(), 1u); // nothing on the wire
    QVERIFY(bed.ui.messages().isEmpty());
}

// Data in a reply starts at index 2 and words come high byte first. The module is given known
// values and the bytes are read back from the designer's buffer.
void TestCommands::queryReplies() {
    LinkTestBed bed(FastReplyMs);
    QueryLcdSize(bed.d);
    // Two words: 2 * 256 + 128 = 640 and 1 * 256 + 224 = 480.
    QCOMPARE(bed.replyBytes().mid(2, 4), bytesOf({2, 128, 1, 224}));

    bed.module->setTouch(true, 300, 200);
    QueryTouchData(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    // One byte for the touch state, then 300 as 1, 44 and 200 as 0, 200.
    QCOMPARE(bed.replyBytes().mid(2, 5), bytesOf({1, 1, 44, 0, 200}));

    bed.module->setAnalogInput(3, 300);
    QueryAnalogInput(bed.d, 3);
    QCOMPARE(bed.replyBytes().mid(2, 2), bytesOf({1, 44}));

    bed.module->setDigitalInput(2, 1);
    QueryDigitalInput(bed.d, 2);
    QCOMPARE(bed.replyBytes().at(2), char(1));

    // Replaces the module's answer to code 53, so the checked byte cannot be a default.
    bed.module->setReplyData(53, bytesOf({1}));
    QueryBitmapBackStyle(bed.d, 0);
    QCOMPARE(bed.replyBytes().at(2), char(1));

    bed.module->setReplyData(146, bytesOf({248, 0}));
    QueryPictureBoxPixel(bed.d, 1, 2, 3);
    QCOMPARE(bed.replyBytes().mid(2, 2), bytesOf({248, 0}));

    // A reply that is too short keeps the designer waiting for the missing bytes, so the time-out
    // is cut first. The same query succeeded just above; the fault alone turns its result into
    // 127.
    bed.d.SerialTimeoutMs = 150;
    bed.module->injectFault(ModuleEmulator::Fault::ShortReply);
    QueryPictureBoxPixel(bed.d, 1, 2, 3);
    QCOMPARE(bed.d.Link.ReplyCode, 127);
}

// The value sits at the start of the four bytes and the rest is zero: one byte for type 0, two for
// type 1, four for type 2.
void TestCommands::propertyValueField_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");
    // This helper keeps the low byte, 300 - 256 = 44, whereas SetObjectPropertyValue refuses a
    // value byte of 300.
    QTest::newRow("byte 300") << 0 << 300 << bytesOf({44, 0, 0, 0});
    QTest::newRow("word 300") << 1 << 300 << bytesOf({1, 44, 0, 0});
    // -10 in 16 bits is 65526 = 255 * 256 + 246.
    QTest::newRow("word -10") << 1 << -10 << bytesOf({255, 246, 0, 0});
    QTest::newRow("dword -1") << 2 << -1 << bytesOf({255, 255, 255, 255});
    QTest::newRow("dword 100000") << 2 << 100000 << bytesOf({0, 1, 134, 160});
    // A type without an encoding gives four zeros, so the field keeps its size.
    QTest::newRow("other type") << 3 << 12345 << bytesOf({0, 0, 0, 0});
}

void TestCommands::propertyValueField() {
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    const auto field = PropertyValueField(type, value);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(field.data()), 4), bytes);
}

// The limit counts characters and the zero comes on top, so a limit of 63 gives at most 64 bytes.
void TestCommands::textField() {
    QCOMPARE(TextField("", 63), std::string(1, '\0'));
    // The length 3 has to be given; built from the pointer alone, the string would end before the
    // zero.
    QCOMPARE(TextField("Hi", 63), std::string("Hi\0", 3));
    QCOMPARE(TextField(std::string(70, 'a'), 63), std::string(63, 'a') + '\0');
}

void TestCommands::commandTable() {
    // One entry per procedure; codes within the three families; reply lengths agree with the
    // module's; the guard is A5 5A.
    QCOMPARE(AllCommandSpecs().size(), std::size_t(107));
    // The table's reply length is what the designer waits for: too large ends in a time-out, too
    // small leaves bytes unread. Comparing it with the module's own table keeps both in step.
    for (const CommandSpec& spec : AllCommandSpecs()) {
        QVERIFY((spec.code >= 1 && spec.code <= 65) || (spec.code >= 70 && spec.code <= 80) ||
                (spec.code >= 100 && spec.code <= 163));
        QCOMPARE(int(spec.replyLength), ModuleEmulator::replyLengthOf(spec.code));
    }
    QCOMPARE(FlashEraseGuard[0], 0xA5);
    QCOMPARE(FlashEraseGuard[1], 0x5A);
    // Pins the crossed order of these areas: bitmaps then fonts for writing, fonts then bitmaps
    // for erasing.
    QCOMPARE(FlashWriteCode(FlashArea::Bitmaps), 72);
    QCOMPARE(FlashWriteCode(FlashArea::Fonts), 73);
    QCOMPARE(FlashEraseCode(FlashArea::Fonts), 77);
    QCOMPARE(FlashEraseCode(FlashArea::Bitmaps), 78);
}

// Follows the page number and the page data separately, since the number is cut to 16 bits and the
// data offset is not.
void TestCommands::flashPages() {
    LinkTestBed bed(FastReplyMs);
    // Page numbers go out modulo 65536: page 65536 of a region large enough is sent as page 0.
    const std::vector<std::uint8_t> region = patternRegion(65537, 11);
    WriteGuiPage(bed.d, region, 0);
    QCOMPARE(bed.module->lastFrame(71).payload.left(2), bytesOf({0, 0}));
    QCOMPARE(bed.module->lastFrame(71).payload.mid(2),
             QByteArray(reinterpret_cast<const char*>(region.data()), 256));

    WriteGuiPage(bed.d, region, 300);
    // ID, two Length bytes, code, two bytes of page number, 256 of data and the checksum make 263.
    QCOMPARE(bed.module->lastFrame(71).bytes.size(), 263);
    QCOMPARE(bed.module->lastFrame(71).payload.left(2), bytesOf({1, 44}));
    // Page 300 starts at 300 * 256 = 76800.
    QCOMPARE(bed.module->lastFrame(71).payload.mid(2),
             QByteArray(reinterpret_cast<const char*>(region.data()) + 76800, 256));

    WriteGuiPage(bed.d, region, 65536);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    QCOMPARE(bed.module->lastFrame(71).payload.left(2), bytesOf({0, 0}));
    // The number on the wire is 0, but the data must be cut at the full page index, 65536 * 256
    // bytes into the region.
    QCOMPARE(bed.module->lastFrame(71).payload.mid(2),
             QByteArray(reinterpret_cast<const char*>(region.data()) + 65536LL * 256, 256));
}

// The 256 data bytes of 255 add up to 65280, a multiple of 256, so the checksum rests on the other
// bytes: 16 + 1 + 3 + 70 = 90. The 1, 3 is the Length of 259.
void TestCommands::flashPageChecksumOfAllOnes() {
    LinkTestBed bed(FastReplyMs);
    const std::vector<std::uint8_t> ones(256, 255);
    WriteHeaderPage(bed.d, ones, 0);
    QCOMPARE(bed.module->lastFrame(70).bytes.size(), 263);
    QCOMPARE(static_cast<std::uint8_t>(bed.module->lastFrame(70).bytes.back()), 90);
    // The checksum is the last of 263 bytes, at index 262, and stays in the designer's buffer
    // after sending.
    QCOMPARE(bed.d.Link.PacketBuffer[262], 90);
}

void TestCommands::flashFrameSizesDoNotDependOnDeviceId() {
    for (const int id : {1, 16, 255}) {
        LinkTestBed bed(FastReplyMs);
        bed.module->setDeviceId(id);
        // The bed attached the module before its ID was changed, so it is attached again; the
        // frames below must start with the new ID.
        bed.module->attach(bed.d);
        const std::vector<std::uint8_t> page(256, 0);
        WriteAudioPage(bed.d, page, 0);
        EraseAudioArea(bed.d);
        QCOMPARE(bed.module->frames().size(), 2u);
        QCOMPARE(bed.module->frames()[0].bytes.size(), 263);
        // The erase frame is ID, two Length bytes, code, two guard bytes and checksum.
        QCOMPARE(bed.module->frames()[1].bytes.size(), 7);
        QCOMPARE(static_cast<std::uint8_t>(bed.module->frames()[1].bytes[0]), id);
        QCOMPARE(bed.d.Link.ReplyCode, 6);
    }
}

// Erases and writes the five areas one after the other and compares the module's memory with the
// source. The page counts differ, and so do the seeds, so data that lands in the wrong area cannot
// match.
void TestCommands::programmingRoundTrip() {
    LinkTestBed bed(FastReplyMs);
    struct Region {
        FlashArea area;
        ModuleEmulator::Area moduleArea;
        int pages;
    };
    // The order matters to the end of this test: seeds are handed out from 1 along this list,
    // which gives bitmaps seed 4.
    const Region regions[] = {{FlashArea::Headers, ModuleEmulator::Headers, 1},
                              {FlashArea::Gui, ModuleEmulator::Gui, 3},
                              {FlashArea::Fonts, ModuleEmulator::Fonts, 4},
                              {FlashArea::Bitmaps, ModuleEmulator::Bitmaps, 5},
                              {FlashArea::Audio, ModuleEmulator::Audio, 2}};
    int seed = 0;
    for (const Region& r : regions) {
        const std::vector<std::uint8_t> data = patternRegion(r.pages, ++seed);
        // The erase comes before the pages; run after them, it would wipe what had just been
        // written.
        EraseFlashArea(bed.d, r.area);
        QCOMPARE(bed.d.Link.ReplyCode, 6);
        for (int page = 0; page < r.pages; ++page) {
            WriteFlashPage(bed.d, r.area, data, page);
            QCOMPARE(bed.d.Link.ReplyCode, 6);
        }
        // Checked before the next area is touched; the counters show one erase and one write per
        // page, without repeats.
        QCOMPARE(bed.module->flashArea(r.moduleArea), data);
        QCOMPARE(bed.module->eraseCount(r.moduleArea), 1);
        QCOMPARE(bed.module->pageWriteCount(r.moduleArea), r.pages);
    }
    // An erase clears its area and no other.
    EraseFontArea(bed.d);
    // Erased flash reads as 0xFF.
    QCOMPARE(bed.module->flashPage(ModuleEmulator::Fonts, 2), QByteArray(256, char(0xFF)));
    // Rebuilds the bitmap data from its five pages and seed 4 to show that erasing fonts left its
    // neighbour alone.
    QCOMPARE(bed.module->flashArea(ModuleEmulator::Bitmaps), patternRegion(5, 4));
}

void TestCommands::eraseNeedsTheGuard() {
    LinkTestBed bed(FastReplyMs);
    // Sends the guard bytes in reverse order. Length and checksum are right, so the guard is the
    // one thing the module can object to.
    bed.sendRaw({16, 0, 3, 76, 0x5A, 0xA5}, 1);
    QCOMPARE(bed.d.Link.ReplyCode, ModuleEmulator::Nak);
    QCOMPARE(bed.module->eraseCount(ModuleEmulator::Gui), 0);
    EraseGuiArea(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    QCOMPARE(bed.module->lastFrame(76).payload, bytesOf({0xA5, 0x5A}));
    QCOMPARE(bed.module->eraseCount(ModuleEmulator::Gui), 1);
}

// Sends the load, draw, view and hide commands for the current form and checks that they go out in
// call order, without changing the current form or marking the project as changed.
void TestCommands::formCommandsOfTheMainWindow() {
    LinkTestBed bed(FastReplyMs);
    bed.d.CurrentScreen = 2;
    SendFormLoad(bed.d, bed.d.CurrentScreen);
    SendFormDraw(bed.d, bed.d.CurrentScreen);
    SendFormView(bed.d, bed.d.CurrentScreen, 1);
    SendFormView(bed.d, bed.d.CurrentScreen, 0);
    QCOMPARE(bed.module->frames().size(), 4u);
    QCOMPARE(bed.module->frames()[0].bytes, frameOf(100, bytesOf({2})));
    QCOMPARE(bed.module->frames()[1].bytes, frameOf(101, bytesOf({2})));
    QCOMPARE(bed.module->frames()[2].bytes, frameOf(102, bytesOf({2, 1})));
    QCOMPARE(bed.module->frames()[3].bytes, frameOf(102, bytesOf({2, 0})));
    QVERIFY(bed.ui.messages().isEmpty());
    QCOMPARE(bed.d.CurrentScreen, 2);
    QVERIFY(!bed.d.ProjectChanged);

    // A refusing module: the code is left for whoever looks; still no message of their own.
    bed.module->injectFault(ModuleEmulator::Fault::Nak);
    SendFormLoad(bed.d, 2);
    QCOMPARE(bed.d.Link.ReplyCode, ModuleEmulator::Nak);
    SendFormDraw(bed.d, 2); // sent whatever the first reply was
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    QVERIFY(bed.ui.messages().isEmpty());
}

// Creates the application object before the tests run; qWait in refusedFields needs its event
// handling.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
