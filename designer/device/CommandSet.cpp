/*
 * Turns a command table entry and its arguments into one framed packet and runs the exchange for
 * it. SendCommand walks the entry's field string and feeds the arguments in order to a Frame,
 * which gathers the payload and remembers a failure instead of throwing. The packet in d.Link is
 * overwritten only once the whole payload is good and the link is free; SendPacketAndWait then
 * takes over. Nothing is returned, so a caller learns of a refusal from the link's ReplyCode.
 */
#include "device/CommandSet.h"

#include "core/Designer.h"
#include "device/LinkState.h"
#include "device/RS232Comm.h"

#include <algorithm>

namespace {

// The element count is deduced, so a new Spec entry has to be added here by hand. Without that it
// can still be sent, because SendCommand takes the entry itself, but AllCommandSpecs will not list
// it.
constexpr std::array allSpecs{
    Spec::QueryProductNumber,
    Spec::QueryFirmwareVersion,
    Spec::QuerySerialNumber,
    Spec::QueryUserVersion,
    Spec::QueryUserIdNumber0,
    Spec::QueryUserIdNumber1,
    Spec::QueryLcdSize,
    Spec::QueryTouchScreenType,
    Spec::QueryFlashSize,
    Spec::QueryUserFlashSize,
    Spec::QuerySystemStatus,
    Spec::SendTouchCalibrate,
    Spec::SendBacklightLevel,
    Spec::SendBacklightOnOff,
    Spec::SendBeep,
    Spec::SendDisplayOnOff,
    Spec::SendDigitalOutput,
    Spec::QueryDigitalInput,
    Spec::QueryAnalogInput,
    Spec::SendPwmOutput,
    Spec::QueryTouchData,
    Spec::QueryProductCode,
    Spec::SendPlayAudio,
    Spec::SendInternalVolume,
    Spec::SendExternalVolume,
    Spec::SendAudioMute,
    Spec::SendClearScreen,
    Spec::SendBackColor,
    Spec::SendForeColor,
    Spec::SendDrawWidth,
    Spec::SendDrawStyle,
    Spec::SendDrawLine,
    Spec::SendDrawRectangle,
    Spec::SendDrawFilledRectangle,
    Spec::SendDrawBevel,
    Spec::SendDrawFilledBevel,
    Spec::SendDrawCircle,
    Spec::SendDrawFilledCircle,
    Spec::SendDrawPixel,
    Spec::SendCopyScreenArea,
    Spec::SendPasteScreenArea,
    Spec::SendShowBitmap,
    Spec::QueryBitmapSize,
    Spec::QueryBitmapBackStyle,
    Spec::SendSelectFont,
    Spec::SendWriteText,
    Spec::QueryTextWidth,
    Spec::QueryTextHeight,
    Spec::QueryTextLength,
    Spec::QueryTextLineCount,
    Spec::WriteHeaderPage,
    Spec::WriteGuiPage,
    Spec::WriteBitmapPage,
    Spec::WriteFontPage,
    Spec::EraseHeaderArea,
    Spec::EraseGuiArea,
    Spec::EraseFontArea,
    Spec::EraseBitmapArea,
    Spec::WriteAudioPage,
    Spec::EraseAudioArea,
    Spec::SendFormLoad,
    Spec::SendFormDraw,
    Spec::SendFormView,
    Spec::SendFormMove,
    Spec::QueryActiveScreenId,
    Spec::QueryActiveWindow1Id,
    Spec::QueryActiveWindow2Id,
    Spec::SendEnableUi,
    Spec::SendFormEnable,
    Spec::QueryUiMessage,
    Spec::QueryUiStatus,
    Spec::QueryFormStatus,
    Spec::QueryObjectProperty,
    Spec::SetObjectPropertyValue,
    Spec::SetObjectPropertyText,
    Spec::SendRedrawForm,
    Spec::SendRedrawObject,
    Spec::QueryUiMessageMax,
    Spec::QueryUiMessageAdv,
    Spec::SendChartAddPoint,
    Spec::SendChartClear,
    Spec::SendChartHorizontalLine,
    Spec::SendChartVerticalLine,
    Spec::SendTextBoxClear,
    Spec::SendTextBoxState,
    Spec::SendTextBoxText,
    Spec::SendTextBoxNumber,
    Spec::SendBarGraphValue,
    Spec::SendButtonState,
    Spec::SendNumberBoxValue,
    Spec::SendNeedleValue,
    Spec::SendSliderValue,
    Spec::SendPictureBoxClear,
    Spec::SendPictureBoxBitmap,
    Spec::SendPictureBoxLine,
    Spec::SendPictureBoxRectangle,
    Spec::SendPictureBoxCircle,
    Spec::SendPictureBoxSetPixel,
    Spec::QueryPictureBoxPixel,
    Spec::SendPictureBoxCopyArea,
    Spec::SendPictureBoxPasteArea,
    Spec::SendPictureBoxPrint,
    Spec::SendPictureBoxPicture,
    Spec::SendAnimationPlay,
    Spec::SendAnimationStop,
    Spec::SendImageValue,
    Spec::SendButtonLabel,
};

// A packet being composed; a field that cannot be carried spoils it.
class Frame {
public:
    void byte(std::int64_t value) {
        if (value < 0 || value > 255) return fail();
        put(static_cast<std::uint8_t>(value));
    }
    void word(std::int64_t value) {
        // Takes signed and unsigned 16-bit values alike: -1 and 65535 both go out as FF FF.
        if (value < -32768 || value > 65535) return fail();
        put16(value);
    }
    void pageNumber(std::int64_t value) {
        if (value < 0) return fail();
        // Only the low 16 bits travel, so page 65537 is sent as 00 01.
        put16(value);
    }
    void dword(std::int64_t value) {
        // The range is signed only: 3000000000 is refused although it would fit 32 unsigned bits,
        // while -2 goes out as FF FF FF FE.
        if (value < INT32_MIN || value > INT32_MAX) return fail();
        const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
        put(static_cast<std::uint8_t>(v >> 24));
        put(static_cast<std::uint8_t>(v >> 16));
        put(static_cast<std::uint8_t>(v >> 8));
        put(static_cast<std::uint8_t>(v));
    }
    void bytes(std::string_view data) {
        for (const char c : data) put(static_cast<std::uint8_t>(c));
    }
    // Nothing sets ok_ back to true, so one bad field spoils the whole packet however many good
    // ones follow.
    void fail() { ok_ = false; }

    bool ok() const { return ok_; }
    std::span<const std::uint8_t> payload() const { return {payload_.data(), size_}; }

private:
    void put16(std::int64_t value) {
        // The step through an unsigned type gives negative values their two's complement bits: -2
        // becomes FFFE and is sent as FF, FE.
        const auto v = static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFFu);
        put(static_cast<std::uint8_t>(v >> 8));
        put(static_cast<std::uint8_t>(v));
    }
    void put(std::uint8_t b) {
        // An overfull payload spoils the frame rather than being cut short, so a truncated command
        // is never sent.
        if (size_ >= payload_.size()) return fail();
        payload_[size_++] = b;
    }

    // Room for the payload beside DeviceId, Length, Command and Checksum.
    std::array<std::uint8_t, PacketBufferSize - 5> payload_{};
    std::size_t size_ = 0;
    bool ok_ = true;
};

} // namespace

std::span<const CommandSpec> AllCommandSpecs() {
    return allSpecs;
}

std::string TextField(std::string_view text, std::size_t maxChars) {
    // Cuts by bytes, not characters. "Hello" with maxChars 3 gives "Hel" and the zero, four bytes,
    // so a field's maxData must be at least maxChars + 1 or SendCommand refuses the text.
    std::string field(text.substr(0, std::min(text.size(), maxChars)));
    field.push_back('\0');
    return field;
}

void SendCommand(Designer& d, const CommandSpec& spec, std::initializer_list<std::int64_t> args,
                 std::string_view data) {
    DeviceLinkState& link = d.Link;
    Frame frame;
    const auto* arg = args.begin();
    const auto next = [&]() -> std::int64_t {
        if (arg == args.end()) {
            // Too few arguments spoil the frame; the 0 only lets the walk over the fields go on.
            frame.fail();
            return 0;
        }
        return *arg++;
    };
    for (const char field : spec.fields) {
        switch (field) {
        case 'b':
            frame.byte(next());
            break;
        case 'w':
            frame.word(next());
            break;
        case 'l':
            frame.dword(next());
            break;
        case 'm':
            frame.pageNumber(next());
            break;
        case 'p': {
            // Fetched once before the loop, since the field uses up a single argument however
            // often the word is repeated.
            const std::int64_t colour = next();
            for (int i = 0; i < PicturePixelCount; ++i) frame.word(colour);
            break;
        }
        case 't':
            if (data.size() > spec.maxData)
                frame.fail();
            else
                frame.bytes(data);
            break;
        case 'd':
            if (data.size() != spec.maxData)
                frame.fail();
            else
                frame.bytes(data);
            break;
        case 'g':
            for (const std::uint8_t b : FlashEraseGuard) frame.byte(b);
            break;
        default:
            // An unknown letter in a table entry refuses the command instead of sending a packet
            // with a field missing.
            frame.fail();
        }
    }
    // Leftover arguments mean that the call and the table entry disagree, so this is refused like
    // a missing one.
    if (arg != args.end()) frame.fail();
    if (d.DeviceId < 0 || d.DeviceId > 255) frame.fail();
    // A refused command leaves the packet of the running exchange in place.
    if (!frame.ok() || link.Busy || link.ShutDown) {
        link.ReplyCode = Reply::CommError;
        return;
    }

    const std::span<const std::uint8_t> payload = frame.payload();
    // Length counts the command byte and the payload, but not DeviceId, the two length bytes or
    // the checksum. SendBeep with its one byte has length 2: the bytes are DeviceId, 0, 2, 15, the
    // value and the checksum, so PacketLength is 6.
    const int length = 1 + static_cast<int>(payload.size());
    auto& packet = link.PacketBuffer;
    packet[0] = static_cast<std::uint8_t>(d.DeviceId);
    packet[1] = static_cast<std::uint8_t>(length >> 8);
    packet[2] = static_cast<std::uint8_t>(length & 0xFF);
    packet[3] = spec.code;
    std::copy(payload.begin(), payload.end(), packet.begin() + 4);
    link.PacketLength = static_cast<std::int16_t>(length + 4);
    // Comes after all other bytes are in place, because it is computed over the length + 3 bytes
    // before it.
    packet[static_cast<std::size_t>(length + 3)] = PacketChecksum(packet, length + 3);
    SendPacketAndWait(d, packet, link.PacketLength, spec.replyLength);
}
