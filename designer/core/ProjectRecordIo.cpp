/*
 * Turns a project into one run of bytes and back: the project record, then all screen records,
 * then all widget records, free slots included. Nothing in the data names a field, so each write
 * function and its read function must go through the same fields in the same order and change
 * together. Single records are read without judging their values; a read that runs out of data
 * returns false, which ReadProjectFile reports as Truncated. Only when everything is loaded does
 * ReadProjectFile check the sizes, indexes, kinds and colours the designer depends on.
 */
#include "core/ProjectRecordIo.h"

#include "core/ColorHelpers.h"
#include "core/ResourceRecordIo.h"
#include "platform/RecordIo.h"

#include <algorithm>
#include <bit>
#include <span>

namespace {

// The order of the list is the order in the file, so a call must name the fields in file order.
void writeInt16s(RecordWriter& out, std::initializer_list<std::int16_t> values) {
    for (std::int16_t v : values) out.int16(v);
}

// A failed read does not end the loop. The result is taken from the reader at the end, which lets
// callers run several reads in a row and test once.
bool readInt16s(RecordReader& in, std::initializer_list<std::int16_t*> fields) {
    for (std::int16_t* f : fields) in.int16(*f);
    return in.ok();
}

} // namespace

// ---- ModuleSettings: five numbers, two texts, seven numbers, three singles, 12 reserved bytes

void WriteModuleSettings(RecordWriter& out, const ModuleSettingsRecord& r) {
    // The two texts have no fixed length, so everything after PartNumber sits at an offset that
    // depends on the text before it.
    writeInt16s(out, {r.HardwareIndex, r.LcdIndex, r.ResolutionType, r.LcdWidth, r.LcdHeight});
    out.string(r.PartNumber);
    out.string(r.ProductNumber);
    writeInt16s(out, {r.TouchType, r.FlashIndex, r.ComPort, r.BaudIndex, r.DeviceId});
    out.float32(r.ScreenFrameBufferKB);
    out.float32(r.Window1FrameBufferKB);
    out.float32(r.Window2FrameBufferKB);
    out.bytes(r.Reserved);
}

// The results of the single reads are passed over; the closing in.ok() answers for all of them.
// After false the record may be partly filled.
bool ReadModuleSettings(RecordReader& in, ModuleSettingsRecord& r) {
    readInt16s(in, {&r.HardwareIndex, &r.LcdIndex, &r.ResolutionType, &r.LcdWidth, &r.LcdHeight});
    in.string(r.PartNumber);
    in.string(r.ProductNumber);
    readInt16s(in, {&r.TouchType, &r.FlashIndex, &r.ComPort, &r.BaudIndex, &r.DeviceId});
    in.float32(r.ScreenFrameBufferKB);
    in.float32(r.Window1FrameBufferKB);
    in.float32(r.Window2FrameBufferKB);
    in.bytes(r.Reserved);
    return in.ok();
}

// ---- HardwareConfig: 170 bytes of numbers

void WriteHardwareConfig(RecordWriter& out, const HardwareConfigRecord& r) {
    // The total adds up as 18 + 4 + 26 + 12 + 16 + 36 + 10 + 18 + 10 + 8 + 12 = 170 bytes. A field
    // added or dropped here shifts everything that follows in the file.
    writeInt16s(out, {r.BaudRate, r.DeviceID, r.Reserved1, r.Reserved2, r.Reserved3, r.LoadScreen, r.ScreenID,
                      r.PowerSaveMode, r.InactivityTimer});
    out.float32(r.BackGroundColor);
    // Same fields and order as HardwareConfigRecord::timingBlock().
    writeInt16s(
        out, {r.LcdCode, r.PDP, r.DEP, r.HPW, r.HBP, r.HFP, r.HPSP, r.HP, r.VPW, r.VBP, r.VFP, r.VPSP, r.VP});
    writeInt16s(out, {r.LayerMode, r.ABM, r.AB1, r.AB2, r.AB3, r.AB4});
    for (float c : {r.KeyColor1, r.KeyColor2, r.KeyColor3, r.KeyColor4}) out.float32(c);
    out.int16Array(r.SetDIO);
    out.int16Array(r.ValDIO);
    writeInt16s(out, {r.EnableADC, r.ADCVref, r.AdcReserved, r.ADCRes, r.ADCLPF});
    out.int16Array(r.ReservedBits);
    writeInt16s(out, {r.EnableTSC, r.TouchTypeCopy, r.TouchThres, r.TouchSens, r.PenUpDelay});
    writeInt16s(out, {r.Version, r.ID0, r.ID1, r.UIUpdateRate});
    out.int16Array(r.Spare);
}

// Mirrors WriteHardwareConfig call by call, reserved and spare fields included, so that a project
// opened and saved again keeps their values.
bool ReadHardwareConfig(RecordReader& in, HardwareConfigRecord& r) {
    readInt16s(in, {&r.BaudRate, &r.DeviceID, &r.Reserved1, &r.Reserved2, &r.Reserved3, &r.LoadScreen,
                    &r.ScreenID, &r.PowerSaveMode, &r.InactivityTimer});
    in.float32(r.BackGroundColor);
    readInt16s(in, {&r.LcdCode, &r.PDP, &r.DEP, &r.HPW, &r.HBP, &r.HFP, &r.HPSP, &r.HP, &r.VPW, &r.VBP,
                    &r.VFP, &r.VPSP, &r.VP});
    readInt16s(in, {&r.LayerMode, &r.ABM, &r.AB1, &r.AB2, &r.AB3, &r.AB4});
    for (float* c : {&r.KeyColor1, &r.KeyColor2, &r.KeyColor3, &r.KeyColor4}) in.float32(*c);
    in.int16Array(r.SetDIO);
    in.int16Array(r.ValDIO);
    readInt16s(in, {&r.EnableADC, &r.ADCVref, &r.AdcReserved, &r.ADCRes, &r.ADCLPF});
    in.int16Array(r.ReservedBits);
    readInt16s(in, {&r.EnableTSC, &r.TouchTypeCopy, &r.TouchThres, &r.TouchSens, &r.PenUpDelay});
    readInt16s(in, {&r.Version, &r.ID0, &r.ID1, &r.UIUpdateRate});
    in.int16Array(r.Spare);
    return in.ok();
}

// ---- Screen and widget records
//
// A project holds 64 forms and 4096 widgets of some 330 numbers each, so their numbers are packed
// group by group (the groups between two strings) in a local buffer and handed over in one piece.

namespace {

// Collects the numbers of one group, low byte first, until to() hands them to the writer. The put
// methods do not compare n_ with the size of buf_, so a group has to fit in its 70 bytes, and a
// larger group needs a larger buffer.
class NumbersOut {
public:
    NumbersOut& i16(std::int16_t v) { return put(static_cast<std::uint16_t>(v), 2); }
    NumbersOut& i32(std::int32_t v) { return put(static_cast<std::uint32_t>(v), 4); }
    // The bits of the single are stored unchanged: 1.5 is 0x3FC00000 and becomes the bytes 00 00
    // C0 3F.
    NumbersOut& f32(float v) { return put(std::bit_cast<std::uint32_t>(v), 4); }
    NumbersOut& i16s(std::initializer_list<std::int16_t> values) {
        for (std::int16_t v : values) i16(v);
        return *this;
    }
    // Stores the whole array at the current position and moves on by two bytes per value.
    NumbersOut& i16s(std::span<const std::int16_t> values) {
        storeInt16s(values, buf_.data() + n_);
        n_ += values.size_bytes();
        return *this;
    }
    NumbersOut& raw(std::span<const std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) buf_[n_++] = b;
        return *this;
    }
    // Hands over the first n_ bytes and starts again at 0, so one object can serve all groups of a
    // record. Without the reset the next group would repeat the previous one.
    void to(RecordWriter& out) {
        out.bytes(std::span<const std::uint8_t>(buf_.data(), n_));
        n_ = 0;
    }

private:
    // Takes the value apart from its lowest byte up: 0x1234 with two bytes gives 34 12, and an
    // int16 of -2, passed as 0xFFFE, gives FE FF.
    NumbersOut& put(std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) buf_[n_++] = static_cast<std::uint8_t>(v >> (8 * i));
        return *this;
    }
    // Not cleared: only bytes put are handed over, and a save makes one of these per record.
    std::array<std::uint8_t, 70> buf_; // the largest group: the events, FunctionByte, the extra colours
    // Both the number of bytes collected and the place of the next one.
    std::size_t n_ = 0;
};

// The counterpart of NumbersOut. load() checks once that the whole group is there, and the getters
// then walk through it without further checks, so the size given to load() must cover all that is
// read before the next load(). bytes_ is a view, so the reader's data must stay alive meanwhile.
class NumbersIn {
public:
    // Takes the next `size` bytes of the reader, read where they are; false when the data ends first.
    bool load(RecordReader& in, std::size_t size) {
        // Each group is read from its own first byte, wherever the last one stopped.
        n_ = 0;
        return in.view(size, bytes_);
    }
    NumbersIn& i16(std::int16_t& v) {
        // get() returns 0 to 65535, and the cast brings the sign back: 65534 becomes -2.
        v = static_cast<std::int16_t>(get(2));
        return *this;
    }
    NumbersIn& i32(std::int32_t& v) {
        v = static_cast<std::int32_t>(get(4));
        return *this;
    }
    NumbersIn& f32(float& v) {
        v = std::bit_cast<float>(get(4));
        return *this;
    }
    NumbersIn& i16s(std::initializer_list<std::int16_t*> fields) {
        for (std::int16_t* f : fields) i16(*f);
        return *this;
    }
    NumbersIn& i16s(std::span<std::int16_t> values) {
        // Reads as many values as the target array holds, so the array's size decides how far n_
        // moves.
        loadInt16s(bytes_.data() + n_, values);
        n_ += values.size_bytes();
        return *this;
    }
    NumbersIn& raw(std::span<std::uint8_t> bytes) {
        for (auto& b : bytes) b = bytes_[n_++];
        return *this;
    }

private:
    // Goes from the highest byte down, shifting as it goes: 34 12 gives 0x12 first and then
    // 0x1234. n_ moves only after the loop, because the index counts from the start of the number.
    std::uint32_t get(int bytes) {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | bytes_[n_ + static_cast<std::size_t>(i)];
        n_ += static_cast<std::size_t>(bytes);
        return v;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t n_ = 0;
};

// Group sizes of the records, in file order.
constexpr std::size_t ScreenGroup2 = 12, ScreenGroup4to6 = 30, ScreenGroup8 = 8;
// These must equal the bytes the writer puts for each group. WidgetGroup3 is 16 numbers, two
// singles and seven numbers: 32 + 8 + 14 = 54. WidgetGroup10 is six numbers and the 17 of
// FunctionByte: 12 + 34 = 46. A field added to a group changes its size here as well.
constexpr std::size_t WidgetGroup3 = 54, WidgetGroup5 = 6, WidgetGroup7 = 26, WidgetGroup10 = 46,
                      WidgetGroup11 = 24;

} // namespace

// Strings go straight to the writer, so the numbers collected before one must be handed over with
// to() first, or they would land behind it in the file.
void WriteScreenRecord(RecordWriter& out, const ScreenRecord& r) {
    NumbersOut n;
    out.string(r.Name);
    n.i16s({r.ID, r.ObjectCode, r.WidgetCount, r.Style}).f32(r.BackColor).to(out);
    out.string(r.Key);
    // Seven numbers, a single, three numbers, a single and one number: 14 + 4 + 6 + 4 + 2 = 30
    // bytes, which is ScreenGroup4to6.
    n.i16s({r.BorderStyle, r.Type, r.Width, r.Height, r.uiUpdateRate, r.uiMode, r.Reserved1})
        .f32(r.BorderColor)
        .i16s({r.Left, r.Top, r.BackStyle})
        .f32(r.TransparentColor)
        .i16(r.BackgroundBitmapSlot)
        .to(out);
    out.string(r.BackgroundBitmap);
    n.i16s({r.Reserved2, r.OffsetX, r.OffsetY, r.BackgroundBitmapValid}).to(out);
}

bool ReadScreenRecord(RecordReader& in, ScreenRecord& r) {
    NumbersIn n;
    // The order of the two tests matters: the string has to be consumed before load() takes the
    // bytes behind it, and load() is skipped when the string fails.
    if (!in.string(r.Name) || !n.load(in, ScreenGroup2)) return false;
    n.i16s({&r.ID, &r.ObjectCode, &r.WidgetCount, &r.Style}).f32(r.BackColor);
    if (!in.string(r.Key) || !n.load(in, ScreenGroup4to6)) return false;
    n.i16s({&r.BorderStyle, &r.Type, &r.Width, &r.Height, &r.uiUpdateRate, &r.uiMode, &r.Reserved1})
        .f32(r.BorderColor)
        .i16s({&r.Left, &r.Top, &r.BackStyle})
        .f32(r.TransparentColor)
        .i16(r.BackgroundBitmapSlot);
    if (!in.string(r.BackgroundBitmap) || !n.load(in, ScreenGroup8)) return false;
    n.i16s({&r.Reserved2, &r.OffsetX, &r.OffsetY, &r.BackgroundBitmapValid});
    return true;
}

// Written the same way for used and free slots, so a record's place in the file tells which slot
// it belongs to. Its length varies only with its texts.
void WriteWidgetRecord(RecordWriter& out, const WidgetRecord& r) {
    NumbersOut n;
    out.string(r.Name);
    out.string(r.KindName);
    n.i16s({r.Kind, r.Index, r.Top, r.Left, r.Width, r.Height, r.OffsetX, r.OffsetY, r.TouchZoneOffset,
            r.Style, r.Type, r.SpecialEvent, r.BackStyle, r.ChartSpare, r.Count, r.Orientation})
        .f32(r.BackColor)
        .f32(r.ForeColor)
        .i16s({r.DrawWidth, r.DrawType, r.Alignment, r.Reserved1, r.RangeB, r.Range, r.Font})
        .to(out);
    out.string(r.Text);
    n.i16s({r.ObjectID, r.BeepDuration, r.TouchZone}).to(out);
    out.string(r.TreeKey);
    // 12 + 4 + 4 bytes, the four of Reserved2 and two for BorderStyle make the 26 of WidgetGroup7.
    n.i16s({r.Selected, r.Placed, r.AddedSpare, r.ParamA, r.ParamB, r.ParamC})
        .i32(r.Value)
        .i16s({r.PreviousState, r.BitmapIndex})
        .raw(r.Reserved2)
        .i16(r.BorderStyle)
        .to(out);
    // The 256 slot numbers take 512 bytes, far more than buf_ holds, so this part bypasses the
    // group buffer.
    out.float32(r.BorderColor);
    out.int16Array(r.BitmapSlot);
    // Most names are empty: a run of them is a run of zero lengths.
    const auto names = r.BitmapName.stored();
    // Counts the empty names not yet written. An empty string is just its two-byte length of 0, so
    // a run of them can be written as plain zeros.
    std::size_t emptyRun = 0;
    for (const std::string& name : names) {
        if (name.empty()) {
            ++emptyRun;
            continue;
        }
        // The pending run goes out before the name, which keeps each name at its index. For "a",
        // "", "b" this writes no zeros, "a", two zero bytes, then "b".
        out.zeros(2 * emptyRun);
        emptyRun = 0;
        out.string(name);
    }
    // stored() may hold fewer names than the array's full Size. The missing ones count as empty,
    // so the file always has Size names and the fields behind them stay in place.
    emptyRun += BitmapNameArray::Size - names.size();
    out.zeros(2 * emptyRun);
    n.i16s({r.SoundEvent, r.NotifyHostEvent, r.ToggleEvent, r.SketchEvent, r.MoveEvent, r.FunctionCode})
        .i16s(r.FunctionByte)
        .f32(r.ExtraColorA)
        .f32(r.ExtraColorB)
        .f32(r.ExtraColorC)
        .f32(r.ExtraColorD)
        .f32(r.ExtraColorE)
        .i16s({r.ParamX, r.ParamY})
        .to(out);
}

// Returns at the first part that is missing. The record may then be half filled, so the caller
// must not use it.
bool ReadWidgetRecord(RecordReader& in, WidgetRecord& r) {
    NumbersIn n;
    if (!in.string(r.Name) || !in.string(r.KindName) || !n.load(in, WidgetGroup3)) return false;
    n.i16s({&r.Kind, &r.Index, &r.Top, &r.Left, &r.Width, &r.Height, &r.OffsetX, &r.OffsetY,
            &r.TouchZoneOffset, &r.Style, &r.Type, &r.SpecialEvent, &r.BackStyle, &r.ChartSpare, &r.Count,
            &r.Orientation})
        .f32(r.BackColor)
        .f32(r.ForeColor)
        .i16s({&r.DrawWidth, &r.DrawType, &r.Alignment, &r.Reserved1, &r.RangeB, &r.Range, &r.Font});
    if (!in.string(r.Text) || !n.load(in, WidgetGroup5)) return false;
    n.i16s({&r.ObjectID, &r.BeepDuration, &r.TouchZone});
    if (!in.string(r.TreeKey) || !n.load(in, WidgetGroup7)) return false;
    n.i16s({&r.Selected, &r.Placed, &r.AddedSpare, &r.ParamA, &r.ParamB, &r.ParamC})
        .i32(r.Value)
        .i16s({&r.PreviousState, &r.BitmapIndex})
        .raw(r.Reserved2)
        .i16(r.BorderStyle);
    // The 256 slot numbers go straight from the data to the record.
    if (!in.float32(r.BorderColor) || !in.int16Array(r.BitmapSlot)) return false;
    constexpr auto NameCount = static_cast<std::size_t>(BitmapNameArray::Size);
    // i moves to the next name that is not empty. With names at 0 and 3 only, the loop reads 0,
    // passes over two zero lengths and goes to 3. The count given to zeroWords is what is left of
    // the array, because the event numbers that follow may be zero too and must not be taken for
    // empty names.
    for (std::size_t i = in.zeroWords(NameCount); i < NameCount; i += 1 + in.zeroWords(NameCount - i - 1)) {
        // Most names are empty: each run of zero lengths is passed over in one step.
        std::uint16_t length = 0;
        // Reached also when the data ended within a run of zeros; the read then fails and the
        // record is refused.
        if (!in.uint16(length)) return false;
        // Sized first, then filled in place. The length is 16 bits, so even a damaged file cannot
        // ask for more than 65535 bytes per name.
        std::string name(length, '\0');
        if (!in.bytes(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(name.data()), length)))
            return false;
        // Only names with text are set; the others stay as they were, so the record passed in
        // should be a fresh one.
        r.BitmapName.set(static_cast<int>(i), std::move(name));
    }
    // The writer hands over the rest of the record as one piece of 70 bytes. Here it is taken as
    // 46 and 24, which makes no difference to the file.
    if (!n.load(in, WidgetGroup10)) return false;
    n.i16s({&r.SoundEvent, &r.NotifyHostEvent, &r.ToggleEvent, &r.SketchEvent, &r.MoveEvent, &r.FunctionCode})
        .i16s(r.FunctionByte);
    if (!n.load(in, WidgetGroup11)) return false;
    n.f32(r.ExtraColorA)
        .f32(r.ExtraColorB)
        .f32(r.ExtraColorC)
        .f32(r.ExtraColorD)
        .f32(r.ExtraColorE)
        .i16s({&r.ParamX, &r.ParamY});
    return true;
}

// ---- ProjectRecord: 17550 bytes plus the text of its 1137 strings

void WriteProjectRecord(RecordWriter& out, const ProjectRecord& r) {
    // Magic and Version must stay the first two strings, since CheckProjectFileHeader reads just
    // these from the start of the data.
    out.string(r.Magic);
    out.string(r.Version);
    out.string(r.ProjectName);
    out.string(r.ProjectFolder);
    out.string(r.ResourcesFolder);
    // The counts are stored for information: ReadProjectFile goes through the full tables whatever
    // they say.
    writeInt16s(out, {r.WidgetCount, r.ScreenCount, r.Zoom});
    const auto& c = r.CanvasColors;
    for (float v : {c.BackColor, c.Highlight, c.TouchZone, c.Place, c.Grid}) out.float32(v);
    // The file keeps DisableWindowFrame before ActiveWindowFrame.
    const auto& o = r.ObjectColors;
    for (float v :
         {o.Light3D, o.Lightest3D, o.Dark3D, o.Darkest3D, o.Highlight, o.HighlightText, o.ActiveButtonFace,
          o.DisableButtonFace, o.DisableText, o.DisableWindowFrame, o.ActiveWindowFrame, o.WindowBackground})
        out.float32(v);
    out.string(r.ChecksumText);
    out.string(r.Reserved1);
    out.bytes(r.Reserved2);
    WriteModuleSettings(out, r.Settings);
    WriteHardwareConfig(out, r.Hardware);
    // The three tables are written whole, without a count in front, so their sizes are part of the
    // file format.
    for (const auto& b : r.Bitmaps) WriteBitmapRecord(out, b);
    for (const auto& f : r.Fonts) WriteFontRecord(out, f);
    for (const auto& a : r.Audio) WriteAudioRecord(out, a);
}

bool ReadProjectRecord(RecordReader& in, ProjectRecord& r) {
    // None of the reads down to Reserved2 is tested here; a failure among them shows in the
    // in.ok() that ReadModuleSettings returns.
    in.string(r.Magic);
    in.string(r.Version);
    in.string(r.ProjectName);
    in.string(r.ProjectFolder);
    in.string(r.ResourcesFolder);
    readInt16s(in, {&r.WidgetCount, &r.ScreenCount, &r.Zoom});
    auto& c = r.CanvasColors;
    for (float* v : {&c.BackColor, &c.Highlight, &c.TouchZone, &c.Place, &c.Grid}) in.float32(*v);
    auto& o = r.ObjectColors;
    // Same order as in WriteProjectRecord, with DisableWindowFrame before ActiveWindowFrame.
    // Swapping them on one side would exchange the two colours at each save and open.
    for (float* v : {&o.Light3D, &o.Lightest3D, &o.Dark3D, &o.Darkest3D, &o.Highlight, &o.HighlightText,
                     &o.ActiveButtonFace, &o.DisableButtonFace, &o.DisableText, &o.DisableWindowFrame,
                     &o.ActiveWindowFrame, &o.WindowBackground})
        in.float32(*v);
    in.string(r.ChecksumText);
    in.string(r.Reserved1);
    in.bytes(r.Reserved2);
    if (!ReadModuleSettings(in, r.Settings) || !ReadHardwareConfig(in, r.Hardware)) return false;
    for (auto& b : r.Bitmaps)
        if (!ReadBitmapRecord(in, b)) return false;
    for (auto& f : r.Fonts)
        if (!ReadFontRecord(in, f)) return false;
    for (auto& a : r.Audio)
        if (!ReadAudioRecord(in, a)) return false;
    return in.ok();
}

// ---- The whole file

namespace {

// The text bytes of a widget record's strings: with the fixed part, its size in the file.
std::size_t widgetTextBytes(const WidgetRecord& w) {
    // Counts the characters only. The two-byte length of each string is there even for an empty
    // one and so belongs to the fixed part.
    std::size_t n = w.Name.size() + w.KindName.size() + w.Text.size() + w.TreeKey.size();
    for (const std::string& name : w.BitmapName.stored()) n += name.size();
    return n;
}

} // namespace

void WriteProjectFile(RecordWriter& out, const ProjectRecord& record, const ScreenTableType& screens,
                      const WidgetTableType& widgets) {
    // The widget records make up nearly all of the file: room for them is taken in one piece.
    std::size_t expected = ProjectFileSize::EmptyFile;
    for (int i = 0; i < WidgetTableType::Count; ++i) expected += widgetTextBytes(widgets.stored(i));
    // The extra 64 KB leaves room for the texts not counted above, those of the project, resource
    // and screen records. It only affects how memory is taken, not what is written.
    out.reserve(expected + 64 * 1024);
    WriteProjectRecord(out, record);
    // ReadProjectFile relies on this order: all screens, then all widgets by their stored index.
    for (const auto& s : screens) WriteScreenRecord(out, s);
    for (int i = 0; i < WidgetTableType::Count; ++i) WriteWidgetRecord(out, widgets.stored(i));
}

// Needs only the start of the file, so OpenProject also runs it on the first 64 bytes before
// reading the rest.
ProjectFileCheck CheckProjectFileHeader(QByteArrayView data) {
    RecordReader in(data);
    std::string magic, version;
    // Empty data, or data too short for the first string, counts as a foreign file. Once the magic
    // text matches, a missing version means a project file that was cut off.
    if (!in.string(magic)) return ProjectFileCheck::NotAProject;
    if (magic != ProjectMagic) return ProjectFileCheck::NotAProject;
    if (!in.string(version)) return ProjectFileCheck::Truncated;
    if (version != ProjectVersion) return ProjectFileCheck::UnknownVersion;
    return ProjectFileCheck::Ok;
}

namespace {

// Every colour the file holds, free slots included: they are saved again as they are.
bool colorsInRange(const ProjectFileContents& f) {
    // True only if each colour of the list passes ColorInRange.
    const auto ok = [](std::initializer_list<float> colours) {
        return std::all_of(colours.begin(), colours.end(), ColorInRange);
    };
    const auto& r = f.Record;
    const auto& c = r.CanvasColors;
    const auto& o = r.ObjectColors;
    const auto& h = r.Hardware;
    if (!ok({c.BackColor, c.Highlight, c.TouchZone, c.Place, c.Grid}) ||
        !ok({o.Light3D, o.Lightest3D, o.Dark3D, o.Darkest3D, o.Highlight, o.HighlightText, o.ActiveButtonFace,
             o.DisableButtonFace, o.DisableText, o.ActiveWindowFrame, o.DisableWindowFrame,
             o.WindowBackground}) ||
        !ok({h.BackGroundColor, h.KeyColor1, h.KeyColor2, h.KeyColor3, h.KeyColor4}))
        return false;
    for (const auto& b : r.Bitmaps)
        if (!ColorInRange(b.KeyColor)) return false;
    for (const auto& s : f.Screens)
        if (!ok({s.BackColor, s.BorderColor, s.TransparentColor})) return false;
    // Goes by stored index, without asking whether a slot is used.
    for (int i = 0; i < WidgetTableType::Count; ++i) {
        const auto& w = f.Widgets.stored(i);
        if (!ok({w.BackColor, w.ForeColor, w.BorderColor, w.ExtraColorA, w.ExtraColorB, w.ExtraColorC,
                 w.ExtraColorD, w.ExtraColorE}))
            return false;
    }
    return true;
}

} // namespace

// Fills out while it reads, so on any result other than Ok it may hold part of a file. OpenProject
// therefore reads into a separate object and replaces the open project only after Ok.
ProjectFileCheck ReadProjectFile(QByteArrayView data, ProjectFileContents& out) {
    if (auto header = CheckProjectFileHeader(data); header != ProjectFileCheck::Ok) return header;

    RecordReader in(data);
    if (!ReadProjectRecord(in, out.Record)) return ProjectFileCheck::Truncated;
    for (auto& s : out.Screens)
        if (!ReadScreenRecord(in, s)) return ProjectFileCheck::Truncated;
    for (int i = 0; i < WidgetTableType::Count; ++i)
        if (!ReadWidgetRecord(in, out.Widgets.stored(i))) return ProjectFileCheck::Truncated;

    // Values the designer uses as sizes or indexes.
    const auto& r = out.Record;
    // The value checks start only here, when all records are loaded, so a file that is cut off is
    // reported as Truncated even if its zoom is wrong too.
    if (r.Zoom < 1 || r.Zoom > 8) return ProjectFileCheck::ZoomOutOfRange;
    bool knownSize = false;
    for (int type = 0; type <= 4; ++type) {
        int w = 0, h = 0;
        // The result can be ignored because the loop stays within the types 0 to 4 that
        // ResolutionSize knows.
        ResolutionSize(type, w, h);
        // Width and height must belong to the same type: 800 x 480 matches type 4, while 800 x 240
        // matches none.
        if (r.Settings.LcdWidth == w && r.Settings.LcdHeight == h) knownSize = true;
    }
    if (!knownSize) return ProjectFileCheck::UnknownLcdSize;
    // Only used forms are tested; a free slot may hold any type.
    for (const auto& s : out.Screens)
        if (s.used() && (s.Type < Layer::Screen || s.Type > Layer::Window2))
            return ProjectFileCheck::FormTypeOutOfRange;
    // OpenProject makes form 0 the current one and shows its name, so a project without it is
    // refused.
    if (!out.Screens[0].used()) return ProjectFileCheck::NoForm0;
    for (int f = 0; f < MaxScreens; ++f) {
        for (int w = 0; w < MaxWidgets; ++w) {
            const auto& wid = out.Widgets(f, w);
            if (!wid.used()) continue;
            // Kind 0 is accepted in a used slot; any other value must be a kind that
            // Kind::isWidget knows.
            if (wid.Kind != 0 && !Kind::isWidget(wid.Kind)) return ProjectFileCheck::WidgetKindOutOfRange;
            // A widget must carry its own position within the form: the one at w = 5 needs Index
            // 5, on whichever form it is.
            if (wid.Index != w) return ProjectFileCheck::WidgetIndexWrong;
        }
    }
    // Comes last, so a file with several wrong values is reported by its zoom, size, form or
    // widget fault before its colours.
    if (!colorsInRange(out)) return ProjectFileCheck::ColorOutOfRange;
    return ProjectFileCheck::Ok;
}
