/*
 * Sets up designers with projects in them and packs a project into the bytes of its file, as a
 * second source to hold the designer's own reading and writing against. makeDesigner() gives a new
 * project, addForm() and addWidget() put single items in, and fillProject() and fillEveryField()
 * build on those two. pack() walks the Designer in file order, project record, forms, then widget
 * slots, through one Packer; layoutOf() walks the same way to tell where the parts begin. The
 * order of calls inside the pack helpers is the file format itself: moving one shifts the fields
 * behind it.
 */
#include "ProjectFixture.h"

#include "FileClock.h"

#include "core/Project.h"
#include "core/TreeNodes.h"
#include "platform/Ansi.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace ProjectFixture {
namespace {

// A packer of its own, written from the file layout table, so that the designer's serialisers are
// checked against something they do not share.
//
// Tests pack whole files of 4096 widget slots often, in debug builds too: the bytes go straight into
// one buffer, a widget's slot numbers in one copy, and its unset bitmap names (all empty) in one run.
class Packer {
public:
    // Numbers are written bare, low byte first and with no tag or padding: i16(0x1234) gives 34
    // 12. A field is known by its position alone.
    void i16(std::int16_t v) { le(static_cast<std::uint16_t>(v), 2); }
    void i32(std::int32_t v) { le(static_cast<std::uint32_t>(v), 4); }
    void f32(float v) { le(std::bit_cast<std::uint32_t>(v), 4); }
    // The block copy is valid only where memory already has the file's byte order; the other
    // branch writes the same bytes one by one.
    template <std::size_t N> void i16s(const std::array<std::int16_t, N>& values) {
        char* at = room(2 * N);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, values.data(), 2 * N);
        } else {
            for (const std::int16_t v : values) {
                *at++ = static_cast<char>(v & 0xFF);
                *at++ = static_cast<char>((static_cast<std::uint16_t>(v) >> 8) & 0xFF);
            }
        }
    }
    // Two bytes of length, then the characters with no terminator: V1.00 gives 05 00 56 31 2E 30
    // 30. The length counts bytes and must fit 16 bits.
    void str(const std::string& s) {
        le(static_cast<std::uint32_t>(s.size()), 2);
        if (!s.empty()) std::memcpy(room(s.size()), s.data(), s.size());
    }
    // `count` empty strings: their lengths, all zero.
    void emptyStrings(std::size_t count) { std::memset(room(2 * count), 0, 2 * count); }
    // The size is fixed by the type, so no length goes in front, unlike str().
    template <std::size_t N> void raw(const std::array<std::uint8_t, N>& bytes) {
        std::memcpy(room(N), bytes.data(), N);
    }
    void reserve(std::size_t bytes) {
        if (bytes > capacity) grow(bytes);
    }
    qsizetype size() const { return static_cast<qsizetype>(used); }
    // The bytes packed, taken out: the packer is empty after.
    QByteArray take() {
        // Cuts the spare room off the end. It has to come before used is reset, since size() reads
        // it; base is cleared because the bytes leave with the caller.
        buffer.resize(size());
        base = nullptr;
        used = capacity = 0;
        return std::move(buffer);
    }

private:
    void le(std::uint32_t v, std::size_t n) {
        char* at = room(n);
        for (std::size_t i = 0; i < n; ++i) at[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    // Hands out the next n bytes for the caller to fill. The pointer holds only until the next
    // call, which may grow the buffer and move it. Growing to at least double keeps the copying
    // small over many little writes.
    char* room(std::size_t n) {
        if (used + n > capacity) grow(std::max(2 * capacity, used + n));
        char* at = base + used;
        used += n;
        return at;
    }
    // QByteArray::resize leaves the new bytes as they are: nothing is written twice.
    void grow(std::size_t bytes) {
        buffer.resize(static_cast<qsizetype>(bytes));
        base = buffer.data();
        capacity = bytes;
    }
    QByteArray buffer;
    // buffer.data() as of the last grow(), so whatever resizes the buffer must set it anew.
    char* base = nullptr;
    std::size_t used = 0;
    std::size_t capacity = 0;
};

void packSettings(Packer& p, const ModuleSettingsRecord& m) {
    p.i16(m.HardwareIndex);
    p.i16(m.LcdIndex);
    p.i16(m.ResolutionType);
    p.i16(m.LcdWidth);
    p.i16(m.LcdHeight);
    p.str(m.PartNumber);
    p.str(m.ProductNumber);
    p.i16(m.TouchType);
    p.i16(m.FlashIndex);
    p.i16(m.ComPort);
    p.i16(m.BaudIndex);
    p.i16(m.DeviceId);
    p.f32(m.ScreenFrameBufferKB);
    p.f32(m.Window1FrameBufferKB);
    p.f32(m.Window2FrameBufferKB);
    p.raw(m.Reserved);
}

// Each loop covers a run of neighbouring fields of one type, and the list in its braces is their
// file order. Floats between 16-bit runs split them, so the loops cannot be joined or sorted.
void packHardware(Packer& p, const HardwareConfigRecord& h) {
    for (auto v : {h.BaudRate, h.DeviceID, h.Reserved1, h.Reserved2, h.Reserved3, h.LoadScreen, h.ScreenID,
                   h.PowerSaveMode, h.InactivityTimer})
        p.i16(v);
    p.f32(h.BackGroundColor);
    for (auto v : {h.LcdCode, h.PDP, h.DEP, h.HPW, h.HBP, h.HFP, h.HPSP, h.HP, h.VPW, h.VBP, h.VFP, h.VPSP,
                   h.VP, h.LayerMode, h.ABM, h.AB1, h.AB2, h.AB3, h.AB4})
        p.i16(v);
    for (auto v : {h.KeyColor1, h.KeyColor2, h.KeyColor3, h.KeyColor4}) p.f32(v);
    for (auto v : h.SetDIO) p.i16(v);
    for (auto v : h.ValDIO) p.i16(v);
    for (auto v : {h.EnableADC, h.ADCVref, h.AdcReserved, h.ADCRes, h.ADCLPF}) p.i16(v);
    for (auto v : h.ReservedBits) p.i16(v);
    for (auto v : {h.EnableTSC, h.TouchTypeCopy, h.TouchThres, h.TouchSens, h.PenUpDelay, h.Version, h.ID0,
                   h.ID1, h.UIUpdateRate})
        p.i16(v);
    for (auto v : h.Spare) p.i16(v);
}

void packScreen(Packer& p, const ScreenRecord& s) {
    p.str(s.Name);
    for (auto v : {s.ID, s.ObjectCode, s.WidgetCount, s.Style}) p.i16(v);
    p.f32(s.BackColor);
    p.str(s.Key);
    for (auto v : {s.BorderStyle, s.Type, s.Width, s.Height, s.uiUpdateRate, s.uiMode, s.Reserved1}) p.i16(v);
    p.f32(s.BorderColor);
    for (auto v : {s.Left, s.Top, s.BackStyle}) p.i16(v);
    p.f32(s.TransparentColor);
    p.i16(s.BackgroundBitmapSlot);
    p.str(s.BackgroundBitmap);
    for (auto v : {s.Reserved2, s.OffsetX, s.OffsetY, s.BackgroundBitmapValid}) p.i16(v);
}

void packWidget(Packer& p, const WidgetRecord& w) {
    p.str(w.Name);
    p.str(w.KindName);
    for (auto v : {w.Kind, w.Index, w.Top, w.Left, w.Width, w.Height, w.OffsetX, w.OffsetY, w.TouchZoneOffset,
                   w.Style, w.Type, w.SpecialEvent, w.BackStyle, w.ChartSpare, w.Count, w.Orientation})
        p.i16(v);
    p.f32(w.BackColor);
    p.f32(w.ForeColor);
    for (auto v : {w.DrawWidth, w.DrawType, w.Alignment, w.Reserved1, w.RangeB, w.Range, w.Font}) p.i16(v);
    p.str(w.Text);
    for (auto v : {w.ObjectID, w.BeepDuration, w.TouchZone}) p.i16(v);
    p.str(w.TreeKey);
    for (auto v : {w.Selected, w.Placed, w.AddedSpare, w.ParamA, w.ParamB, w.ParamC}) p.i16(v);
    p.i32(w.Value);
    p.i16(w.PreviousState);
    p.i16(w.BitmapIndex);
    p.raw(w.Reserved2);
    p.i16(w.BorderStyle);
    p.f32(w.BorderColor);
    p.i16s(w.BitmapSlot);
    // The names after the stored ones are empty.
    const auto names = w.BitmapName.stored();
    for (const std::string& name : names) p.str(name);
    // Fills the names up to the full count, so that the fields behind them follow after the same
    // number of strings however many are stored. A widget with no name stored gets Size zero
    // lengths.
    p.emptyStrings(std::size_t(BitmapNameArray::Size) - names.size());
    for (auto v :
         {w.SoundEvent, w.NotifyHostEvent, w.ToggleEvent, w.SketchEvent, w.MoveEvent, w.FunctionCode})
        p.i16(v);
    p.i16s(w.FunctionByte);
    for (auto v : {w.ExtraColorA, w.ExtraColorB, w.ExtraColorC, w.ExtraColorD, w.ExtraColorE}) p.f32(v);
    p.i16(w.ParamX);
    p.i16(w.ParamY);
}

// Packs what stands in front of the first form: signature strings, names, counts, colours,
// settings and the three resource tables. The project's name and folder come in as arguments, so a
// caller can pack others than the Designer holds.
void packRecord(Packer& p, const Designer& d, const std::string& name, const std::string& folder) {
    p.str("VelmorTechnologyPexta");
    p.str("V1.00");
    p.str(name);
    p.str(folder);
    p.str("");
    p.i16(static_cast<std::int16_t>(CountAllWidgets(d)));
    p.i16(static_cast<std::int16_t>(CountScreens(d)));
    p.i16(d.ZoomFactor);
    const auto& c = d.CanvasColors;
    for (auto v : {c.BackColor, c.Highlight, c.TouchZone, c.Place, c.Grid}) p.f32(v);
    const auto& o = d.ObjectColors;
    for (auto v :
         {o.Light3D, o.Lightest3D, o.Dark3D, o.Darkest3D, o.Highlight, o.HighlightText, o.ActiveButtonFace,
          o.DisableButtonFace, o.DisableText, o.DisableWindowFrame, o.ActiveWindowFrame, o.WindowBackground})
        p.f32(v);
    p.str(d.Build.ImageChecksumText);
    p.str(d.ProjectReserved1);
    p.raw(d.ProjectReserved2);
    packSettings(p, d.ModuleSettings);
    packHardware(p, d.HardwareConfig);
    // Table entries are written whether in use or not, so the record's length varies only with its
    // strings.
    for (const auto& b : d.BitmapTable) {
        p.str(b.FileName);
        p.str(b.FullPath);
        for (auto v : {b.Slot, b.Placed, b.BackStyle, b.Width, b.Height}) p.i16(v);
        p.i32(b.Pages);
        p.f32(b.KeyColor);
        p.i16(b.BitmapID);
        p.i32(b.StartPage);
        p.i32(b.EndPage);
    }
    for (const auto& f : d.FontTable) {
        // Pointers, because a braced list of the strings themselves would copy each one.
        for (const auto* s : {&f.Magic, &f.Version, &f.FullPath, &f.FileTitle, &f.FaceName}) p.str(*s);
        for (auto v : {f.Size, f.Bold, f.Italic, f.Underline, f.Strikeout, f.Placed, f.FontID, f.ColorDepth,
                       f.Orientation, f.FirstChar, f.LastChar, f.Height, f.Reserved, f.MaxWidth, f.MaxHeight})
            p.i16(v);
    }
    for (const auto& a : d.AudioTable) {
        for (const auto* s : {&a.Magic, &a.Version, &a.FileName, &a.FullPath}) p.str(*s);
        for (auto v : {a.Slot, a.Placed, a.AudioID, a.Format, a.SampleRate, a.Pages}) p.i16(v);
        p.i32(a.SampleCount);
        p.i32(a.StartPage);
        p.i32(a.EndPage);
    }
}

// Text for which fromUnicode() gives no value becomes an empty string here, with no error to the
// test.
std::string ansi(const QString& text) {
    return Ansi::fromUnicode(text).value_or(std::string());
}

// 101, 102, ... so that no two fields hold the same value.
struct Counter {
    int next = 101;
    std::int16_t operator()() { return static_cast<std::int16_t>(next++); }
    // Colours draw on the same count: the first one, at 101, is 0x102030 + 707 = 1057523. Whole
    // numbers below 2^24 are exact in a float, so they compare equal after a trip through the
    // file.
    float color() { return static_cast<float>(0x102030 + 7 * next++); }
};

// Needs a record that addWidget() has set up: Name, KindName, Kind, Index, ObjectID, TreeKey and
// Selected are left as they are, so the widget keeps its identity. Placed is overwritten with a
// count in place of VbTrue.
void setEveryWidgetField(WidgetRecord& w, Counter& n) {
    for (auto* v : {&w.Top,
                    &w.Left,
                    &w.Width,
                    &w.Height,
                    &w.OffsetX,
                    &w.OffsetY,
                    &w.TouchZoneOffset,
                    &w.Style,
                    &w.Type,
                    &w.SpecialEvent,
                    &w.BackStyle,
                    &w.ChartSpare,
                    &w.Count,
                    &w.Orientation,
                    &w.DrawWidth,
                    &w.DrawType,
                    &w.Alignment,
                    &w.Reserved1,
                    &w.RangeB,
                    &w.Range,
                    &w.Font,
                    &w.BeepDuration,
                    &w.TouchZone,
                    &w.Placed,
                    &w.AddedSpare,
                    &w.ParamA,
                    &w.ParamB,
                    &w.ParamC,
                    &w.PreviousState,
                    &w.BitmapIndex,
                    &w.BorderStyle,
                    &w.SoundEvent,
                    &w.NotifyHostEvent,
                    &w.ToggleEvent,
                    &w.SketchEvent,
                    &w.MoveEvent,
                    &w.FunctionCode,
                    &w.ParamX,
                    &w.ParamY})
        *v = n();
    for (auto* c : {&w.BackColor, &w.ForeColor, &w.BorderColor, &w.ExtraColorA, &w.ExtraColorB,
                    &w.ExtraColorC, &w.ExtraColorD, &w.ExtraColorE})
        *c = n.color();
    // Negative and too wide for 16 bits, so a lost sign or a cut upper half shows.
    w.Value = -123456789 + n();
    w.Reserved2 = {0xDE, 0xAD, 0xBE, 0xEF};
    for (auto& s : w.BitmapSlot) s = n();
    for (auto& f : w.FunctionByte) f = n();
    // Has bytes above 7F and a line break: the packed length must count bytes, and nothing may
    // translate the CR LF.
    w.Text = "Text \xE9\xE8 \x80 with a CR LF\r\nsecond line";
    for (int i = 0; i < 256; i += 17) w.BitmapName.set(i, "bmp" + std::to_string(i) + "_\xFC.bmp");
    // The loop ends at 255 = 15 x 17, so this replaces its last name. Fifteen names with the byte
    // FC stay, at 0 to 238, with entries left unset between them.
    w.BitmapName.set(255, "last.bmp");
}

} // namespace

std::unique_ptr<Designer> makeDesigner(const QString& programFolder, UiHooks* ui) {
    auto d = std::make_unique<Designer>();
    d->ui = ui;
    d->ProgramFolder = programFolder;
    d->OptionsRecord = OptionsRecordType{};
    AddProjectRootNode(d->Tree);
    NewProject(*d);
    // A test with a ReaderClock of its own has to install it after makeDesigner(), since both set
    // ReadSeam.Now and the later one holds.
    SeeFilesAsSavedLongAgo(*d);
    return d;
}

// Returns the slot, or -1 when the table is full. `layer` must be 0 to 2, as it indexes the name
// prefixes; an empty name becomes the prefix and the slot number, such as Window1_1 for layer 1 in
// slot 1.
int addForm(Designer& d, int layer, const std::string& name) {
    const int n = FindFreeScreenSlot(d);
    if (n < 0) return -1;
    static constexpr const char* prefixes[3] = {"Screen_", "Window1_", "Window2_"};
    auto& s = d.ScreenTable[n];
    // A slot freed earlier may still hold its old fields, so the record is reset before it is
    // filled.
    s = ScreenRecord{};
    s.Name = name.empty() ? prefixes[layer] + std::to_string(n) : name;
    s.ID = static_cast<std::int16_t>(n);
    s.ObjectCode = Kind::Form;
    s.Type = static_cast<std::int16_t>(layer);
    s.Key = ScreenKey(n);
    // A screen takes the LCD size the Designer has now, while a window gets a fixed 200 x 100 at
    // (10, 20).
    if (layer == Layer::Screen) {
        s.Width = d.LcdWidth;
        s.Height = d.LcdHeight;
    } else {
        s.Left = 10;
        s.Top = 20;
        s.Width = 200;
        s.Height = 100;
    }
    s.uiMode = 1;
    s.BackColor = d.ObjectColors.ActiveButtonFace;
    s.BorderColor = d.ObjectColors.ActiveWindowFrame;
    // 0 would name the first entry of the bitmap table.
    s.BackgroundBitmapSlot = -1;
    AddScreenNode(d, d.Tree, n);
    return n;
}

// The form must have been added first: the object ID is made from the slot and the form's Type.
// Returns the slot, or -1 when the form has no free one. An empty name becomes the kind's prefix
// and the slot number.
int addWidget(Designer& d, int form, int kind, const std::string& name, int left, int top) {
    const int slot = FindFreeWidgetSlot(d, form);
    if (slot < 0) return -1;
    auto& w = d.Widget(form, slot);
    w = WidgetRecord{};
    w.Name = name.empty() ? std::string(Kind::namePrefix(kind)) + std::to_string(slot) : name;
    w.KindName = std::string(Kind::name(kind));
    w.Kind = static_cast<std::int16_t>(kind);
    w.Index = static_cast<std::int16_t>(slot);
    w.ObjectID = static_cast<std::int16_t>(ObjectIdFor(slot, d.ScreenTable[form].Type));
    w.TreeKey = WidgetKey(form, slot);
    w.Left = static_cast<std::int16_t>(left);
    w.Top = static_cast<std::int16_t>(top);
    w.Width = 40;
    w.Height = 20;
    w.BeepDuration = 100;
    w.TouchZone = 1;
    w.Placed = VbTrue;
    w.BitmapSlot.fill(-1);
    AddWidgetNode(d, d.Tree, form, slot);
    return slot;
}

// Brings the number of forms up to `forms`, counting those already there, and then adds
// widgetsPerForm widgets to each form in use, old ones included. It stops quietly at a full table
// or a full form, so the result can hold fewer than asked for.
void fillProject(Designer& d, int forms, int widgetsPerForm) {
    while (CountScreens(d) < forms && addForm(d, CountScreens(d) % 3) >= 0) {
    }
    for (int f = 0; f < MaxScreens; ++f) {
        if (!d.ScreenTable[f].used()) continue;
        for (int i = 0; i < widgetsPerForm; ++i) {
            // Each form starts one kind further on, which spreads the kinds even when a form gets
            // only a few widgets.
            const int kind = Kind::Widgets[(f + i) % Kind::WidgetCount];
            // Rows of eight, 60 apart across and 40 down: i = 10 lands at (120, 40).
            const int slot = addWidget(d, f, kind, {}, (i % 8) * 60, (i / 8) * 40);
            if (slot < 0) break;
            auto& w = d.Widget(f, slot);
            w.Text = "Label " + std::to_string(f) + "/" + std::to_string(slot);
            // Forty names are shared among the forms: form 13 takes 39, 0 and 1. The widgets added
            // to one form all get the same three.
            for (int b = 0; b < 3; ++b)
                w.BitmapName.set(b, "bitmap_" + std::to_string((f * 3 + b) % 40) + ".bmp");
        }
    }
}

// Meant for a fresh project from makeDesigner(): it takes form 0 as there and expects the two
// forms it adds to land in slots 1 and 2, which the widget loop then uses by number. Neighbouring
// fields drawn from the Counter differ, so two swapped in reading or writing show up as wrong
// values.
void fillEveryField(Designer& d) {
    Counter n;
    d.ZoomFactor = 3;
    auto& c = d.CanvasColors;
    for (auto* v : {&c.BackColor, &c.Highlight, &c.TouchZone, &c.Place, &c.Grid}) *v = n.color();
    auto& o = d.ObjectColors;
    for (auto* v : {&o.Light3D, &o.Lightest3D, &o.Dark3D, &o.Darkest3D, &o.Highlight, &o.HighlightText,
                    &o.ActiveButtonFace, &o.DisableButtonFace, &o.DisableText, &o.ActiveWindowFrame,
                    &o.DisableWindowFrame, &o.WindowBackground})
        *v = n.color();
    d.Build.ImageChecksumText = "1A2B3C4D";
    d.ProjectReserved1 = "reserved \xA7";
    for (std::size_t i = 0; i < d.ProjectReserved2.size(); ++i)
        d.ProjectReserved2[i] = static_cast<std::uint8_t>(0xA0 + i);

    auto& m = d.ModuleSettings;
    m.HardwareIndex = 1;
    m.LcdIndex = 4;
    m.ResolutionType = 4;
    m.LcdWidth = 800;
    m.LcdHeight = 480;
    m.PartNumber = "PN-\xC4";
    m.ProductNumber = "Prod";
    m.TouchType = 3;
    m.FlashIndex = 1;
    m.ComPort = 12;
    m.BaudIndex = 2;
    m.DeviceId = 33;
    // Halves, quarters and eighths are exact in binary, so these compare equal after the trip.
    m.ScreenFrameBufferKB = 750.5f;
    m.Window1FrameBufferKB = 200.25f;
    m.Window2FrameBufferKB = 74.125f;
    for (std::size_t i = 0; i < m.Reserved.size(); ++i) m.Reserved[i] = static_cast<std::uint8_t>(0x10 + i);

    auto& h = d.HardwareConfig;
    for (auto* v : {&h.BaudRate,
                    &h.DeviceID,
                    &h.Reserved1,
                    &h.Reserved2,
                    &h.Reserved3,
                    &h.LoadScreen,
                    &h.ScreenID,
                    &h.PowerSaveMode,
                    &h.InactivityTimer,
                    &h.LcdCode,
                    &h.PDP,
                    &h.DEP,
                    &h.HPW,
                    &h.HBP,
                    &h.HFP,
                    &h.HPSP,
                    &h.HP,
                    &h.VPW,
                    &h.VBP,
                    &h.VFP,
                    &h.VPSP,
                    &h.VP,
                    &h.LayerMode,
                    &h.ABM,
                    &h.AB1,
                    &h.AB2,
                    &h.AB3,
                    &h.AB4,
                    &h.EnableADC,
                    &h.ADCVref,
                    &h.AdcReserved,
                    &h.ADCRes,
                    &h.ADCLPF,
                    &h.EnableTSC,
                    &h.TouchTypeCopy,
                    &h.TouchThres,
                    &h.TouchSens,
                    &h.PenUpDelay,
                    &h.UIUpdateRate})
        *v = n();
    h.Version = static_cast<std::int16_t>(0xFFFE); // 65534 as the bit pattern of the 16-bit field
    // The high bit is set, so this is -32767 in the record and 01 80 in the file.
    h.ID0 = static_cast<std::int16_t>(0x8001);
    h.ID1 = 4321;
    for (auto* v : {&h.BackGroundColor, &h.KeyColor1, &h.KeyColor2, &h.KeyColor3, &h.KeyColor4})
        *v = n.color();
    for (auto* arr : {&h.SetDIO, &h.ValDIO, &h.ReservedBits})
        for (auto& v : *arr) v = n();
    for (auto& v : h.Spare) v = n();

    for (int i = 0; i < MaxBitmaps; ++i) {
        auto& b = d.BitmapTable[i];
        // Only the first five entries get a file name here, yet the other fields are set in all of
        // them: an entry without a name must still come through whole. Fonts and audio clips below
        // do the same after three and two.
        if (i < 5) b.FileName = "pic" + std::to_string(i) + ".bmp";
        b.FullPath = "/res/pic" + std::to_string(i) + ".bmp";
        b.Slot = static_cast<std::int16_t>(i);
        // Together with BackStyle this runs through the four pairs of flags in four entries: 00,
        // 10, 01, 11.
        b.Placed = static_cast<std::int16_t>(i % 2);
        b.BackStyle = static_cast<std::int16_t>((i / 2) % 2);
        b.Width = static_cast<std::int16_t>(10 + i);
        b.Height = static_cast<std::int16_t>(20 + i);
        b.Pages = 1000 + i;
        b.KeyColor = static_cast<float>(i * 3);
        b.BitmapID = static_cast<std::int16_t>(i - 1);
        // Above 65535, so that a page number kept in 16 bits would show.
        b.StartPage = 70000 + i;
        b.EndPage = 80000 + i;
    }
    for (int i = 0; i < MaxFonts; ++i) {
        auto& f = d.FontTable[i];
        f.Magic = "FontMagic";
        f.Version = "V1.00";
        f.FullPath = "/res/font" + std::to_string(i) + ".pxf";
        if (i < 3) f.FileTitle = "font" + std::to_string(i) + ".pxf";
        f.FaceName = "Face \xDF";
        for (auto* v :
             {&f.Size, &f.Bold, &f.Italic, &f.Underline, &f.Strikeout, &f.Placed, &f.FontID, &f.ColorDepth,
              &f.Orientation, &f.FirstChar, &f.LastChar, &f.Height, &f.Reserved, &f.MaxWidth, &f.MaxHeight})
            *v = n();
    }
    for (int i = 0; i < MaxAudioClips; ++i) {
        auto& a = d.AudioTable[i];
        a.Magic = "AudioMagic";
        a.Version = "V1.00";
        if (i < 2) a.FileName = "clip" + std::to_string(i) + ".pxa";
        a.FullPath = "/res/clip" + std::to_string(i) + ".pxa";
        for (auto* v : {&a.Slot, &a.Placed, &a.AudioID, &a.Format, &a.SampleRate, &a.Pages}) *v = n();
        a.SampleCount = 100000 + i;
        a.StartPage = 200000 + i;
        a.EndPage = 300000 + i;
    }

    // Form 0 and one form of each window layer, each field set.
    auto setForm = [&](int form) {
        // Name, ID, ObjectCode, Type and Key stay as they were when the form was made, and
        // WidgetCount is left for CountScreenWidgets() at the end.
        auto& s = d.ScreenTable[form];
        for (auto* v : {&s.Style, &s.BorderStyle, &s.Width, &s.Height, &s.uiUpdateRate, &s.uiMode,
                        &s.Reserved1, &s.Left, &s.Top, &s.BackStyle, &s.BackgroundBitmapSlot, &s.Reserved2,
                        &s.OffsetX, &s.OffsetY, &s.BackgroundBitmapValid})
            *v = n();
        for (auto* v : {&s.BackColor, &s.BorderColor, &s.TransparentColor}) *v = n.color();
        s.BackgroundBitmap = "back_\xE4.bmp";
    };
    setForm(0);
    d.ScreenTable[0].Name = "Main \xD6";
    for (int layer = 1; layer <= 2; ++layer) setForm(addForm(d, layer));

    for (int form = 0; form < 3; ++form) {
        for (int k = 0; k < Kind::WidgetCount; k += 3) {
            // addWidget() resets the record, so the fields can only be set after it.
            const int slot = addWidget(d, form, Kind::Widgets[k]);
            setEveryWidgetField(d.Widget(form, slot), n);
        }
    }
    // A freed slot keeps its fields, and the file keeps them too.
    const int freed = addWidget(d, 1, Kind::Slider, "Gone");
    setEveryWidgetField(d.Widget(1, freed), n);
    RemoveWidgetNode(d, d.Tree, 1, freed);
    // pack() does not ask whether a slot is in use, so the values set above still reach the file
    // behind an empty name.
    d.Widget(1, freed).Name.clear();
    // The counts as the gauges store them.
    for (int form = 0; form < 3; ++form) CountScreenWidgets(d, form);
}

QByteArray pack(const Designer& d, const std::string& projectName, const std::string& projectFolder) {
    Packer p;
    // Room to start with, not a limit: the buffer grows when a project needs more.
    p.reserve(5 * 1024 * 1024);
    packRecord(p, d, projectName, projectFolder);
    for (const auto& s : d.ScreenTable) packScreen(p, s);
    // Walks the whole table by its flat index, free slots included, so a widget's place in the
    // file follows from its slot.
    for (int i = 0; i < WidgetTableType::Count; ++i) packWidget(p, d.WidgetTable.stored(i));
    return p.take();
}

QByteArray pack(const Designer& d) {
    return pack(d, ansi(d.ProjectName), ansi(d.ProjectFolder));
}

// QSaveFile writes to a temporary file and only commit() puts it in place, so after a failed open
// or a short write the file already at `path` is untouched.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) return false;
    return f.commit();
}

bool write(const QString& path, const Designer& d) {
    return writeBytes(path, pack(d));
}

// Packs the project only to note the size at each border. Offsets depend on the contents: a
// project name one byte longer moves all three by one. The calls must match those of pack() in
// kind and order; `end` then equals the size pack() returns.
Layout layoutOf(const Designer& d, const std::string& projectName, const std::string& projectFolder) {
    Packer p;
    packRecord(p, d, projectName, projectFolder);
    Layout l;
    l.screens = p.size();
    for (const auto& s : d.ScreenTable) packScreen(p, s);
    l.widgets = p.size();
    for (int i = 0; i < WidgetTableType::Count; ++i) packWidget(p, d.WidgetTable.stored(i));
    l.end = p.size();
    return l;
}

} // namespace ProjectFixture
