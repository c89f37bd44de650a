// The GUI object block: screen headers with their touch lists, the slots of every widget kind byte
// by byte, the block's layout, the compile's failures and its agreement with the kinds' device
// contracts (the property codes the GUI Commands console addresses).
#include "BuildFixture.h"
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "compile/GuiObjectBlock.h"
#include "compile/ImageChecksum.h"
#include "compile/ImageFile.h"
#include "compile/WidgetSlots.h"
#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/KindRegistry.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/screen/Wid_Screen.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text));
}

QByteArray bytesAt(const std::vector<std::uint8_t>& buffer, std::size_t offset, std::size_t count) {
    if (offset + count > buffer.size()) return QByteArray("<out of range>");
    return QByteArray(reinterpret_cast<const char*>(buffer.data() + offset), qsizetype(count));
}

bool allZero(const std::vector<std::uint8_t>& buffer, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < buffer.size(); ++i)
        if (buffer[i] != 0) return false;
    return true;
}

// A designer colour of red, green and blue.
float rgb(int r, int g, int b) {
    return float(r | (g << 8) | (b << 16));
}
// Colour n of the fixture: RGB565 (n << 11) | (n << 5) | n.
float fixtureColour(int n) {
    return rgb(8 * n, 4 * n, 8 * n);
}

class Recorder : public BuildProgress {
public:
    void setMaximum(int m) override { maximum = m; }
    void setValue(int v) override { values.push_back(v); }
    void processEvents() override { ++events; }
    int maximum = -1;
    std::vector<int> values;
    int events = 0;
};

// The fixture widget: every field a slot can carry holds a value of its own, so a field read from the
// wrong record field, swapped with a neighbour or shifted shows in the bytes.
//   head       Left 0x4142, Top 0x4344, Width 0x4546, Height 0x4748, object ID 0x49 (slot 9, Window1)
//   numbers    Style 11, Type 12, Orientation 13, BorderStyle 14, BackStyle 15, Range 0x1617,
//              RangeB 0x1819, ParamA..C 1A..1C, ParamX 1D, ParamY 1E, OffsetX 1F, OffsetY 20, Count 5,
//              Font 22, Alignment 23, DrawWidth 24, DrawType 25, SpecialEvent 26, TouchZone 27,
//              TouchZoneOffset 28, SoundEvent 29, NotifyHostEvent 2A, ToggleEvent 2B, SketchEvent 2C,
//              MoveEvent 2D, FunctionCode 2E, BeepDuration 2F, FunctionByte 30..37 (hex)
//   colours    Back 0821, Fore 1042, Border 1863, ExtraColorA..E 2084 28A5 30C6 38E7 4108 (RGB565)
//   bitmaps    entry i names the bitmap placed as device number 0x150 + i
//   text       "Hi!"
//   designer   Value 0x7FFF1234, BitmapIndex 3A, PreviousState 3B: never compiled
constexpr int FixtureForm = 1;
constexpr int FixtureSlot = 9;

struct Project {
    ScriptedUiHooks ui;
    std::unique_ptr<Designer> d = ProjectFixture::makeDesigner({}, &ui);

    Project() {
        for (int i = 0; i < 48; ++i) {
            BitmapRecord& b = d->BitmapTable[std::size_t(i)];
            b.FileName = "f" + std::to_string(i) + ".bmp";
            b.Placed = 1;
            b.BitmapID = std::int16_t(0x150 + i);
        }
    }
    static std::string bitmap(int i) { return "f" + std::to_string(i) + ".bmp"; }

    int form(int layer, const std::string& name = {}) { return ProjectFixture::addForm(*d, layer, name); }
    WidgetRecord& widget(int form, int slot, int kind) {
        WidgetRecord& w = d->Widget(form, slot);
        w = WidgetRecord{};
        w.Name = "W" + std::to_string(slot);
        w.Kind = std::int16_t(kind);
        w.KindName = std::string(Kind::name(kind));
        w.Index = std::int16_t(slot);
        w.ObjectID = std::int16_t(slot + 64 * d->ScreenTable[std::size_t(form)].Type);
        return w;
    }

    WidgetRecord& fixtureWidget(int kind) {
        if (!d->ScreenTable[FixtureForm].used()) form(1); // a Window1 form in slot 1
        WidgetRecord& w = widget(FixtureForm, FixtureSlot, kind);
        w.Left = 0x4142;
        w.Top = 0x4344;
        w.Width = 0x4546;
        w.Height = 0x4748;
        w.Style = 0x11;
        w.Type = 0x12;
        w.Orientation = 0x13;
        w.BorderStyle = 0x14;
        w.BackStyle = 0x15;
        w.Range = 0x1617;
        w.RangeB = 0x1819;
        w.ParamA = 0x1A;
        w.ParamB = 0x1B;
        w.ParamC = 0x1C;
        w.ParamX = 0x1D;
        w.ParamY = 0x1E;
        w.OffsetX = 0x1F;
        w.OffsetY = 0x20;
        w.Count = 5;
        w.Font = 0x22;
        w.Alignment = 0x23;
        w.DrawWidth = 0x24;
        w.DrawType = 0x25;
        w.SpecialEvent = 0x26;
        w.TouchZone = 0x27;
        w.TouchZoneOffset = 0x28;
        w.SoundEvent = 0x29;
        w.NotifyHostEvent = 0x2A;
        w.ToggleEvent = 0x2B;
        w.SketchEvent = 0x2C;
        w.MoveEvent = 0x2D;
        w.FunctionCode = 0x2E;
        w.BeepDuration = 0x2F;
        for (int i = 0; i < 8; ++i) w.FunctionByte[std::size_t(i)] = std::int16_t(0x30 + i);
        w.BackColor = fixtureColour(1);
        w.ForeColor = fixtureColour(2);
        w.BorderColor = fixtureColour(3);
        w.ExtraColorA = fixtureColour(4);
        w.ExtraColorB = fixtureColour(5);
        w.ExtraColorC = fixtureColour(6);
        w.ExtraColorD = fixtureColour(7);
        w.ExtraColorE = fixtureColour(8);
        for (int i = 0; i < 48; ++i) w.BitmapName.set(i, bitmap(i));
        w.Text = "Hi!";
        w.Value = 0x7FFF1234;
        w.BitmapIndex = 0x3A;
        w.PreviousState = 0x3B;
        if (kind == Kind::Needle) { // angles are bytes in the Needle's slot
            w.RangeB = 0x18;
            w.Range = 0x19;
        }
        return w;
    }

    GuiCompileResult compile(BuildProgress* p = nullptr) { return CompileGuiObjects(*d, p); }
    const std::vector<std::uint8_t>& block() const { return d->Build.Image.GuiObjectBlock; }
    QByteArray slot(int form, int slot) const { return bytesAt(block(), WidgetSlotOffset(form, slot), 128); }
    QByteArray header(int form) const { return bytesAt(block(), ScreenBlockOffset(form), 256); }
};

// Expected golden slots of the fixture widget in hex, 16 bytes to a line, up to the last byte that is
// not 0 (the rest of the 128 are zeros); empty for a kind that has no row here yet.
const char* goldenOf(int kind) {
    switch (kind) {
    case Kind::Button:
        return "02 49 41 42 43 44 45 46 47 48 11 12 22 23 1A 1F"
               "20 01 50 01 51 01 52 10 42 08 21 27 28 29 2A 2B"
               "1D 1E 2E 30 31 32 33 34 35 36 37 00 00 2F 14 18"
               "63 20 84 28 A5 30 C6 00 00 00 00 00 00 00 00 00"
               "48 69 21 00 00 00 00 00 00 00 00 00 00 00 00 00";
    case Kind::BarGraph:
        return "07 49 41 42 43 44 45 46 47 48 11 12 13 14 15 16"
               "17 1B 08 21 10 42 18 63 1F 20 01 50 01 51 01 52"
               "27 28 29 2A 00 00 00 2E 30 31 32 33 34 35 36 37"
               "2F";
    case Kind::TextBox:
        return "01 49 41 42 43 44 45 46 47 48 11 23 22 14 08 21"
               "10 42 18 63 1F 20 27 28 29 2A 2E 30 31 32 33 34"
               "35 36 37 00 26 2F 00 00 00 00 00 00 00 00 00 00"
               "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
               "48 69 21 00";
    case Kind::NumberBox:
        return "04 49 41 42 43 44 45 46 47 48 11 12 05 1A 1B 1F"
               "20 01 50 01 51 01 52 01 53 01 54 01 55 01 56 01"
               "57 01 58 01 59 01 5A 01 5B 01 5C 01 5D 27 28 29"
               "2A 2E 30 31 32 33 34 35 36 37 00 00 00 00 2F 00";
    case Kind::Slider:
        return "05 49 41 42 43 44 45 46 47 48 11 13 1C 14 16 17"
               "1A 1B 1D 1E 1F 20 01 50 01 51 01 52 08 21 10 42"
               "18 63 27 28 29 2A 2D 2E 30 31 32 33 34 35 36 37"
               "00 00 00 00 00 2F";
    case Kind::PictureBox:
        return "08 49 41 42 43 44 45 46 47 48 15 25 24 22 14 08"
               "21 10 42 18 63 1F 20 01 50 27 28 29 2A 2C 2E 30"
               "31 32 33 34 35 36 37 2F";
    case Kind::Shape:
        return "0A 49 41 42 43 44 45 46 47 48 11 25 24 14 10 42"
               "18 63 1F 20 27 28 29 2A 2E 30 31 32 33 34 35 36"
               "37 2F";
    case Kind::Image:
        return "09 49 41 42 43 44 45 46 47 48 11 12 1A 05 00 27"
               "28 29 2A 2E 30 31 32 33 34 35 36 37 26 2F 00 00"
               "01 50 01 51 01 52 01 53 01 54";
    case Kind::Needle:
        return "03 49 41 42 43 44 45 46 47 48 11 12 18 19 1A 1F"
               "20 1C 10 42 08 21 01 50 27 28 29 2A 2E 30 31 32"
               "33 34 35 36 37 00 00 00 00 00 2F";
    case Kind::Chart:
        return "06 49 41 42 43 44 45 46 47 48 11 12 05 1A 24 14"
               "16 17 18 19 1D 1E 1B 1C 1F 20 08 21 18 63 41 08"
               "20 84 28 A5 30 C6 38 E7 27 28 29 2A 2E 30 31 32"
               "33 34 35 36 37 2F";
    default:
        return "";
    }
}

QByteArray golden(int kind) {
    QByteArray g = hex(goldenOf(kind));
    g.append(QByteArray(128 - g.size(), '\0'));
    return g;
}

// A slot's bytes as goldenOf writes them: lines of 16 in hex, up to the last byte that is not 0.
QString goldenText(const QByteArray& slot) {
    qsizetype end = slot.size();
    while (end > 0 && slot[end - 1] == '\0') --end;
    QStringList lines;
    for (qsizetype at = 0; at < end; at += 16)
        lines
            << QLatin1Char('"') +
                   QString::fromLatin1(slot.mid(at, std::min<qsizetype>(16, end - at)).toHex(' ')).toUpper() +
                   QLatin1Char('"');
    return lines.join(QLatin1Char('\n'));
}

// The bytes the console's property value stands for in a field of `size` bytes, high byte first.
QByteArray bigEndian(std::int64_t value, int size) {
    QByteArray out;
    for (int i = size - 1; i >= 0; --i) out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

int contractWidth(PropertyWidth w) {
    switch (w) {
    case PropertyWidth::Byte:
        return 1;
    case PropertyWidth::Word:
        return 2;
    case PropertyWidth::DWord:
        return 4;
    case PropertyWidth::String:
        return 64;
    }
    return 0;
}

// The layout row holding byte `code` as its first byte; a FunctionBytes row holds eight.
template <class R>
const SlotField<R>* rowAt(std::span<const SlotField<R>> layout, int code, int* width, std::string* name) {
    for (const SlotField<R>& row : layout) {
        if (row.form == FieldForm::FunctionBytes && code >= row.offset && code < row.offset + 8) {
            *width = 1;
            *name = "FunctionByte" + std::to_string(code - row.offset);
            return &row;
        }
        if (row.offset == code) {
            *width = row.size;
            *name = std::string(row.property);
            return &row;
        }
    }
    return nullptr;
}

// Compares the contract's rows with the compiled record at `at`: each row's code must be a field of
// the layout with the contract's width and name, and a row that reads a record field must find the
// value it reads in the bytes. Every layout field with a property (or a record field behind it) must
// be a row of the contract. Returns one line per disagreement.
template <class R>
QStringList compare(const Designer& d, const DeviceContract& contract, std::span<const SlotField<R>> layout,
                    const std::vector<std::uint8_t>& block, std::size_t at, int form, int slot) {
    QStringList out;
    QSet<int> listed;
    const auto check = [&](const PropertyRow& p) {
        listed.insert(p.code);
        int width = 0;
        std::string name;
        const SlotField<R>* row = rowAt(layout, p.code, &width, &name);
        const QString what =
            QStringLiteral("%1 %2").arg(p.code).arg(QString::fromUtf8(p.name.data(), p.name.size()));
        if (!row) {
            out << what + QStringLiteral(": no field");
            return;
        }
        if (contractWidth(p.width) != width)
            out << what + QStringLiteral(": width %1, slot %2").arg(contractWidth(p.width)).arg(width);
        if (!row->property.empty() || row->form == FieldForm::FunctionBytes)
            if (name != p.name)
                out << what + QStringLiteral(": slot names it %1").arg(QString::fromStdString(name));
        if (!p.field) return;
        const PropertyValue v = p.field(d, form, slot);
        QByteArray expected;
        if (p.width == PropertyWidth::String) {
            expected = QByteArray(v.text.data(), qsizetype(std::min<std::size_t>(v.text.size(), 63)));
            if (!v.text.empty()) expected.append('\0');
        } else if (row->form == FieldForm::Colour) {
            expected = bigEndian(std::int64_t(ColorToRgb565(float(v.number))), 2);
        } else {
            expected = bigEndian(v.number, width);
        }
        const QByteArray actual = bytesAt(block, at + std::size_t(p.code), std::size_t(expected.size()));
        if (actual != expected)
            out << what + QStringLiteral(": reads %1, slot holds %2")
                              .arg(QString(expected.toHex()), QString(actual.toHex()));
    };
    for (const PropertyRow& p : contract.properties) check(p);
    for (const PropertyRow& p : contract.unlisted) check(p);
    for (const SlotField<R>& row : layout) {
        if (row.form == FieldForm::FunctionBytes) {
            for (int k = 0; k < 8; ++k)
                if (!listed.contains(row.offset + k))
                    out << QStringLiteral("%1: not in the contract").arg(row.offset + k);
            continue;
        }
        const bool carries = !row.property.empty() || row.form == FieldForm::Byte ||
                             row.form == FieldForm::Word || row.form == FieldForm::Colour ||
                             row.form == FieldForm::Bitmap || row.form == FieldForm::Text;
        if (row.offset >= 2 && carries && !listed.contains(row.offset))
            out << QStringLiteral("%1 %2: not in the contract")
                       .arg(row.offset)
                       .arg(QString::fromUtf8(row.property.data(), row.property.size()));
    }
    return out;
}

} // namespace

class tst_GuiObjects : public QObject {
    Q_OBJECT

private slots:
    void goldenSlots_data();
    void goldenSlots();
    void shapeOfTheExample();
    void contractsAgree_data();
    void contractsAgree();
    void screenHeaderOfTheExample();
    void screenHeaderFields();
    void windowLayers();
    void touchList();
    void defaultProjectBlock();
    void emptySlotsAndPositions();
    void formOf64Widgets();
    void byteFieldOutOfRangeStops_data();
    void byteFieldOutOfRangeStops();
    void fieldWidths();
    void textTruncation();
    void imageFrames();
    void needleOrder();
    void progress();
    void numbersOfThisBuildInTheImageFile();
    void otherWindowsRunDuringTheCompile();
};

void tst_GuiObjects::goldenSlots_data() {
    QTest::addColumn<int>("kind");
    for (const int k : Kind::Widgets) QTest::newRow(Kind::Names[k].data()) << k;
}

void tst_GuiObjects::goldenSlots() {
    QFETCH(int, kind);
    Project p;
    p.fixtureWidget(kind);
    // Neighbours on both sides show that the slot stays within its 128 bytes.
    p.widget(FixtureForm, FixtureSlot - 1, Kind::Shape);
    p.widget(FixtureForm, FixtureSlot + 1, Kind::Shape);
    const GuiCompileResult r = p.compile();
    QVERIFY(r.ok);
    QCOMPARE(int(p.d->Build.GuiCompileOk), 1);
    // The message of a kind without a row, or with a row the build does not write, shows the bytes
    // the build writes, as goldenOf takes them.
    const QByteArray written = p.slot(FixtureForm, FixtureSlot);
    if (!*goldenOf(kind))
        QFAIL(qPrintable(QStringLiteral("kind %1 has no golden row in goldenOf. The build writes these bytes "
                                        "for the fixture widget (fixtureWidget); check each against the "
                                        "kind's contract (the field at that offset and the value "
                                        "fixtureWidget gives it) before you make them its row:\n%2")
                             .arg(kind)
                             .arg(goldenText(written))));
    if (const QByteArray expected = golden(kind); written != expected) {
        qsizetype at = 0;
        while (at < written.size() && at < expected.size() && written[at] == expected[at]) ++at;
        QFAIL(qPrintable(QStringLiteral("kind %1's slot differs from its row in goldenOf first at byte %2. "
                                        "The build writes:\n%3")
                             .arg(kind)
                             .arg(at)
                             .arg(goldenText(written))));
    }
    QCOMPARE(p.slot(FixtureForm, FixtureSlot + 1).left(2), hex("0A4A"));
    QVERIFY(allZero(p.block(), WidgetSlotOffset(FixtureForm, FixtureSlot + 1) + 10,
                    WidgetSlotOffset(FixtureForm, FixtureSlot + 2)));
}

// A Shape of the size and colours a user would give it, byte for byte.
void tst_GuiObjects::shapeOfTheExample() {
    Project p;
    WidgetRecord& w = p.widget(0, 2, Kind::Shape);
    w.Left = 10;
    w.Top = 20;
    w.Width = 100;
    w.Height = 50;
    w.Style = 1;
    w.ForeColor = rgb(255, 0, 0);
    w.BorderColor = 0;
    w.OffsetX = 30;
    w.BeepDuration = 100;
    p.compile();
    QCOMPARE(p.slot(0, 2).toHex(' '), (hex("0A 02 00 0A 00 14 00 64 00 32 01 00 00 00 F8 00 00 00 1E"
                                           "00 00 00 00 00 00 00 00 00 00 00 00 00 00 64") +
                                       QByteArray(94, '\0'))
                                          .toHex(' '));
}

void tst_GuiObjects::contractsAgree_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("differences");
    // Where the console's tables and the slot differ, the slot holds: the module reads these bytes.
    // Every other kind, a new one too, agrees everywhere.
    const auto differencesOf = [](int kind) -> QStringList {
        switch (kind) {
        case Kind::Form:
            return {"15 uiUpdateRate: width 2, slot 1"};
        case Kind::Needle:
            return {"12 MinAngle: width 2, slot 1", "13 MaxAngle: width 2, slot 1"};
        default:
            return {};
        }
    };
    QTest::newRow("Form") << int(Kind::Form) << differencesOf(Kind::Form);
    for (const int kind : Kind::Widgets)
        QTest::newRow(Kind::Names[kind].data()) << kind << differencesOf(kind);
}

// Every property code the console lists for a kind is a field of the slot with the same width, and
// holds the value the console's table reads for the widget; every field the slot carries is listed.
void tst_GuiObjects::contractsAgree() {
    QFETCH(int, kind);
    QFETCH(QStringList, differences);
    Project p;
    const DeviceContract* contract = p.d->Kinds[kind].contract;
    QVERIFY(contract);
    QStringList found;
    if (kind == Kind::Form) {
        ScreenRecord& s = p.d->ScreenTable[0];
        s.Left = 0x0102;
        s.Top = 0x0304;
        s.Width = 0x0506;
        s.Height = 0x0708;
        s.Type = 0;
        s.Style = 0x11;
        s.BackStyle = 0x12;
        s.BorderStyle = 0x13;
        s.uiMode = 0x14;
        s.uiUpdateRate = 0x15;
        s.BackgroundBitmap = Project::bitmap(3);
        s.BackColor = fixtureColour(1);
        s.BorderColor = fixtureColour(2);
        s.TransparentColor = fixtureColour(3);
        s.OffsetX = 0x16;
        s.OffsetY = 0x17;
        QVERIFY(p.compile().ok);
        QCOMPARE(p.header(0).mid(16, 2), hex("0153"));
        found = compare(*p.d, *contract, contract->header, p.block(), ScreenBlockOffset(0), 0, 0);
    } else {
        p.fixtureWidget(kind);
        QVERIFY(p.compile().ok);
        found = compare(*p.d, *contract, contract->slot, p.block(),
                        WidgetSlotOffset(FixtureForm, FixtureSlot), FixtureForm, FixtureSlot);
    }
    QVERIFY2(found == differences,
             qPrintable(QStringLiteral("kind %1 differs: ").arg(kind) +
                        (found.isEmpty() ? QStringLiteral("nowhere") : found.join(QStringLiteral("; ")))));
}

// A screen with a touch-enabled Button, byte for byte.
void tst_GuiObjects::screenHeaderOfTheExample() {
    Project p;
    ScreenRecord& s = p.d->ScreenTable[0];
    s.ID = 0;
    s.Left = 0;
    s.Top = 0;
    s.Width = 320;
    s.Height = 240;
    s.Type = 0;
    s.Style = 0;
    s.BackStyle = 0;
    s.BorderStyle = 0;
    s.uiMode = 1;
    s.uiUpdateRate = 1;
    s.BackgroundBitmap.clear();
    s.BackColor = rgb(255, 255, 255);
    s.BorderColor = 0;
    s.TransparentColor = 0;
    s.OffsetX = 0;
    s.OffsetY = 0;
    p.widget(0, 0, Kind::Button).TouchZone = 1;
    QVERIFY(p.compile().ok);
    QCOMPARE(p.header(0).toHex(' '),
             (hex("0B 00 00 00 00 00 01 40 00 F0 00 00 00 00 01 01 00 00 FF FF 00 00 00 00 00 00 01") +
              QByteArray(37, '\0') + hex("0200") + QByteArray(190, '\0'))
                 .toHex(' '));
}

void tst_GuiObjects::screenHeaderFields() {
    Project p;
    const int f = p.form(0);
    ScreenRecord& s = p.d->ScreenTable[std::size_t(f)];
    s.Left = -1;
    s.Style = 0; // the bitmap's number is written whatever the style
    s.BackgroundBitmap = Project::bitmap(7);
    s.BackColor = rgb(255, 0, 0);
    s.BorderColor = rgb(0, 255, 0);
    s.TransparentColor = rgb(0, 0, 255);
    s.OffsetX = 3;
    s.OffsetY = 1;
    // Form 2 names a bitmap the build did not place, form 3 one of no bitmap at all.
    const int unplaced = p.form(0);
    p.d->BitmapTable[8].Placed = 0;
    p.d->ScreenTable[std::size_t(unplaced)].BackgroundBitmap = Project::bitmap(8);
    const int unknown = p.form(0);
    p.d->ScreenTable[std::size_t(unknown)].BackgroundBitmap = "none.bmp";
    p.d->ScreenTable[std::size_t(unknown)].BackColor = rgb(7, 3, 7);
    QVERIFY(p.compile().ok);

    const QByteArray h = p.header(f);
    QCOMPARE(h.mid(0, 2), hex("0B01"));
    QCOMPARE(h.mid(2, 2), hex("FFFF"));
    QCOMPARE(h.mid(16, 10).toHex(' '), hex("0157 F800 07E0 001F 03 01").toHex(' '));
    QCOMPARE(p.header(unplaced).mid(16, 2), hex("0000"));
    QCOMPARE(p.header(unknown).mid(16, 4), hex("00000000")); // (7, 3, 7) is RGB565 0 as well
}

// Window1 and Window2 forms: their layer in byte 10, object IDs 64 and 128 up in the slots and the
// touch list, while the slots keep the widget's slot position.
void tst_GuiObjects::windowLayers() {
    Project p;
    const int w1 = p.form(1);
    const int w2 = p.form(2);
    p.widget(w1, 3, Kind::Button).TouchZone = 1;
    p.widget(w2, 63, Kind::Slider).TouchZone = 1;
    QVERIFY(p.compile().ok);
    QCOMPARE(p.header(w1).mid(0, 2), QByteArray(1, '\x0B') + char(w1));
    QCOMPARE(int(p.header(w1)[10]), 1);
    QCOMPARE(int(p.header(w2)[10]), 2);
    QCOMPARE(p.header(w1).mid(26, 1) + p.header(w1).mid(64, 3), hex("01 02 43 00"));
    QCOMPARE(p.header(w2).mid(26, 1) + p.header(w2).mid(64, 3), hex("01 05 BF 00"));
    QCOMPARE(p.slot(w1, 3).left(2), hex("02 43"));
    QCOMPARE(p.slot(w2, 63).left(2), hex("05 BF"));
}

// Kind order first, slot order within a kind; only TouchZone 1 and only known kinds.
void tst_GuiObjects::touchList() {
    Project p;
    // One past the highest code: no kind, whatever kinds are added.
    constexpr int NoKind = Kind::CodeCount;
    const std::vector<std::pair<int, int>> widgets = {
        {Kind::Needle, 1},    {Kind::Slider, 1},     {Kind::Button, 1}, {Kind::TextBox, 2},  {Kind::Image, 1},
        {Kind::Button, 1},    {Kind::PictureBox, 1}, {Kind::Chart, 1},  {Kind::BarGraph, 1}, {Kind::Shape, 1},
        {Kind::NumberBox, 1}, {Kind::TextBox, 1},    {NoKind, 1},       {Kind::Button, 0},
    };
    for (std::size_t i = 0; i < widgets.size(); ++i)
        p.widget(0, int(i), widgets[i].first).TouchZone = std::int16_t(widgets[i].second);
    p.d->Widget(0, 20).TouchZone = 1; // free slot: never listed
    QVERIFY(p.compile().ok);
    const QByteArray h = p.header(0);
    QCOMPARE(int(h[26]), 11);
    QCOMPARE(h.mid(64, 24).toHex(' '),
             hex("02 02 02 05 05 01 09 04 01 0B 08 06 04 0A 0A 09 06 07 07 08 03 00 00 00").toHex(' '));
    QVERIFY(allZero(p.block(), 64 + 22, 256));
    QVERIFY(allZero(p.block(), WidgetSlotOffset(0, 12), WidgetSlotOffset(0, 13))); // the widget of no kind
}

void tst_GuiObjects::defaultProjectBlock() {
    Project p;
    p.d->Build.Image.GuiObjectBlock.assign(10, 0xEE); // whatever was there is dropped
    QVERIFY(p.compile().ok);
    QCOMPARE(p.block().size(), std::size_t(540672));
    QCOMPARE(GuiObjectBlockSize, std::size_t(2112 * 256));
    QCOMPARE(p.header(0).left(2), hex("0B00"));
    QCOMPARE(int(p.header(0)[26]), 0);
    QVERIFY(allZero(p.block(), 26, p.block().size()));
}

void tst_GuiObjects::emptySlotsAndPositions() {
    Project p;
    p.form(0);                            // 1
    p.form(0);                            // 2
    p.form(0);                            // 3
    p.d->ScreenTable[1] = ScreenRecord{}; // a free form between used ones
    p.widget(2, 5, Kind::Shape);
    // Widgets under a free form slot are never read.
    p.widget(1, 0, Kind::Button).Left = 99;
    p.widget(1, 0, Kind::Button).Width = 300;
    // A named widget of an unknown kind leaves its slot at 0.
    p.widget(3, 0, 0);
    p.widget(3, 1, 11);
    QVERIFY(p.compile().ok);
    QCOMPARE(WidgetSlotOffset(2, 5), std::size_t(17792));
    QCOMPARE(p.slot(2, 5).left(2), hex("0A05"));
    QVERIFY(allZero(p.block(), ScreenBlockOffset(2) + 27, 17792));
    QVERIFY(allZero(p.block(), ScreenBlockOffset(1), ScreenBlockOffset(2)));
    QCOMPARE(p.header(3).left(2), hex("0B03"));
    QCOMPARE(int(p.header(3)[26]), 0);
    QVERIFY(allZero(p.block(), ScreenBlockOffset(3) + ScreenHeaderSize, ScreenBlockOffset(4)));
    QVERIFY(allZero(p.block(), ScreenBlockOffset(4), GuiObjectBlockSize));
}

// 64 touch-enabled widgets fill every slot of the form and the touch list up to byte 191; the next
// form's block starts right after the last slot.
void tst_GuiObjects::formOf64Widgets() {
    Project p;
    const int next = p.form(0);
    QCOMPARE(next, 1);
    for (int w = 0; w < 64; ++w) {
        WidgetRecord& r = p.widget(0, w, Kind::Button);
        r.TouchZone = 1;
        r.Text = std::string(63, char('A' + w % 26)); // every slot full to its last byte
        r.Left = std::int16_t(w);
    }
    QVERIFY(p.compile().ok);
    const QByteArray h = p.header(0);
    QCOMPARE(int(std::uint8_t(h[26])), 64);
    for (int w = 0; w < 64; ++w) {
        QCOMPARE(h.mid(64 + 2 * w, 2), QByteArray(1, '\x02') + char(w));
        QCOMPARE(p.slot(0, w).left(4), QByteArray(1, '\x02') + char(w) + hex("00") + char(w));
        QCOMPARE(int(p.slot(0, w)[126]), 'A' + w % 26);
        QCOMPARE(int(p.slot(0, w)[127]), 0);
    }
    QVERIFY(allZero(p.block(), 192, 256));
    QCOMPARE(WidgetSlotOffset(0, 63) + WidgetSlotSize, ScreenBlockOffset(next));
    QCOMPARE(p.header(next).left(2), hex("0B01"));
}

void tst_GuiObjects::byteFieldOutOfRangeStops_data() {
    QTest::addColumn<int>("value");
    QTest::newRow("256") << 256;
    QTest::newRow("-1") << -1;
}

// A byte field outside 0..255 stops the compile at that field: the forms before are complete, the
// slot keeps the bytes before the field, and nothing after it is written.
void tst_GuiObjects::byteFieldOutOfRangeStops() {
    QFETCH(int, value);
    Project p;
    p.form(0); // 1
    p.form(0); // 2
    p.widget(0, 0, Kind::Button).Text = "ok";
    WidgetRecord& bad = p.widget(1, 4, Kind::BarGraph);
    bad.Width = 7;
    bad.Range = 300;                    // word: 0x012C, no test
    bad.ParamB = std::int16_t(value);   // SegmentSpace, byte 17
    bad.BackColor = rgb(255, 255, 255); // byte 18: never reached
    p.widget(1, 5, Kind::Button);
    p.d->ScreenTable[1].Left = 5;

    const GuiCompileResult r = p.compile();
    QVERIFY(!r.ok);
    QCOMPARE(int(p.d->Build.GuiCompileOk), 0);
    QCOMPARE(r.form, 1);
    QCOMPARE(r.slot, 4);
    QCOMPARE(r.offset, 17);
    QCOMPARE(QString::fromUtf8(r.property.data(), r.property.size()), QStringLiteral("SegmentSpace"));
    QCOMPARE(p.block().size(), GuiObjectBlockSize);
    QCOMPARE(p.slot(0, 0).mid(64, 3), QByteArray("ok", 3));
    QCOMPARE(p.header(1).mid(2, 2), hex("0005"));
    QCOMPARE(p.slot(1, 4).left(17).toHex(' '),
             hex("07 04 00 00 00 00 00 07 00 00 00 00 00 00 00 01 2C").toHex(' '));
    QVERIFY(allZero(p.block(), WidgetSlotOffset(1, 4) + 17, GuiObjectBlockSize));

    // Byte form takes 0..255; 255 is written as it is.
    bad.ParamB = 255;
    QVERIFY(p.compile().ok);
    QCOMPARE(p.slot(1, 4).mid(17, 3), hex("FF FFFF"));
    QCOMPARE(int(p.d->Build.GuiCompileOk), 1);

    // The screen header and the touch list stop the same way.
    p.d->ScreenTable[2].uiUpdateRate = std::int16_t(value);
    QCOMPARE(p.compile().slot, -1);
    QCOMPARE(int(p.d->Build.GuiCompileOk), 0);
    QVERIFY(allZero(p.block(), ScreenBlockOffset(2) + 15, GuiObjectBlockSize));
    p.d->ScreenTable[2].uiUpdateRate = 0;
    WidgetRecord& t = p.widget(2, 0, Kind::Shape);
    t.TouchZone = 1;
    t.ObjectID = std::int16_t(value);
    const GuiCompileResult list = p.compile();
    QVERIFY(!list.ok);
    QCOMPARE(list.offset, 65);
}

// What each field width does with a value the record holds beyond it.
void tst_GuiObjects::fieldWidths() {
    Project p;
    WidgetRecord& s = p.widget(0, 0, Kind::Slider);
    s.Range = -1;                    // word: two's complement
    s.Left = -32768;                 // word
    s.BackColor = float(0x01FEFEFE); // colour: bits above the blue byte are dropped
    s.ForeColor = rgb(255, 0, 0);
    s.BorderColor = rgb(0, 255, 0);
    s.Value = 0x7FFFFFFF; // Value: never compiled
    s.BitmapIndex = 9;
    WidgetRecord& n = p.widget(0, 1, Kind::NumberBox);
    n.Value = -1; // NumberBox Value: four zero bytes
    WidgetRecord& c = p.widget(0, 2, Kind::Chart);
    c.Range = 320;
    QVERIFY(p.compile().ok);
    QCOMPARE(p.slot(0, 0).mid(2, 2), hex("8000"));
    QCOMPARE(p.slot(0, 0).mid(14, 2), hex("FFFF"));
    QCOMPARE(p.slot(0, 0).mid(28, 6), hex("FFFF F800 07E0"));
    QCOMPARE(p.slot(0, 0).mid(48, 5), hex("00 00 00 00 00"));
    QCOMPARE(p.slot(0, 1).mid(58, 4), hex("00000000"));
    QCOMPARE(p.slot(0, 2).mid(16, 2), hex("0140"));
}

// Text fields hold at most 63 characters and their 0 byte within the slot; an empty text writes nothing.
void tst_GuiObjects::textTruncation() {
    Project p;
    p.widget(0, 0, Kind::TextBox).Text = "AB";
    p.widget(0, 1, Kind::TextBox).Text = std::string(63, 'x');
    p.widget(0, 2, Kind::Button).Text = std::string(70, 'y');
    p.widget(0, 3, Kind::Button).Text = "\xC4\x80\x0D\x0A"; // Windows-1252 bytes as they are
    p.widget(0, 4, Kind::TextBox).Text.clear();
    p.widget(0, 5, Kind::Shape);
    QVERIFY(p.compile().ok);
    QCOMPARE(p.slot(0, 0).mid(64), QByteArray("AB") + QByteArray(62, '\0'));
    QCOMPARE(p.slot(0, 1).mid(64), QByteArray(63, 'x') + QByteArray(1, '\0'));
    QCOMPARE(p.slot(0, 2).mid(64), QByteArray(63, 'y') + QByteArray(1, '\0'));
    QCOMPARE(p.slot(0, 3).mid(64, 5), hex("C4 80 0D 0A 00"));
    QVERIFY(allZero(p.block(), WidgetSlotOffset(0, 4) + 38, WidgetSlotOffset(0, 5)));
    QCOMPARE(p.slot(0, 5).left(2), hex("0A05"));
}

void tst_GuiObjects::imageFrames() {
    Project p;
    WidgetRecord& three = p.widget(0, 0, Kind::Image);
    three.Count = 3;
    three.BitmapName.set(0, Project::bitmap(2));
    three.BitmapName.set(1, ""); // an empty name gives 0 in its place
    three.BitmapName.set(2, Project::bitmap(47));
    three.BitmapName.set(3, Project::bitmap(5)); // past the frame count: not written
    WidgetRecord& full = p.widget(0, 1, Kind::Image);
    full.Count = 48;
    for (int i = 0; i < 48; ++i) full.BitmapName.set(i, Project::bitmap(47 - i));
    p.widget(0, 2, Kind::Image).Count = 0;
    QVERIFY(p.compile().ok);
    QCOMPARE(p.slot(0, 0).mid(32), hex("0152 0000 017F") + QByteArray(90, '\0'));
    QByteArray frames;
    for (int i = 0; i < 48; ++i) frames += bigEndian(0x150 + 47 - i, 2);
    QCOMPARE(p.slot(0, 1).mid(32), frames);
    QVERIFY(allZero(p.block(), WidgetSlotOffset(0, 2) + 14, WidgetSlotOffset(0, 3)));

    // 49 frames stop the compile before any byte of the slot.
    full.Count = 49;
    full.BitmapName.set(48, Project::bitmap(0));
    const GuiCompileResult r = p.compile();
    QVERIFY(!r.ok);
    QCOMPARE(r.slot, 1);
    QVERIFY(allZero(p.block(), WidgetSlotOffset(0, 1), GuiObjectBlockSize));
    QCOMPARE(p.slot(0, 0).left(2), hex("0900"));
}

// Needle Only needles are numbered 0..7 in slot order on each form (the ninth and later get 7);
// Analog Gauge needles keep 0 and are not counted.
void tst_GuiObjects::needleOrder() {
    Project p;
    const int next = p.form(0);
    p.widget(0, 0, Kind::Needle).Style = 0;
    p.widget(0, 1, Kind::Needle).Style = 1;
    p.widget(0, 2, Kind::Needle).Style = 0;
    for (int w = 3; w < 10; ++w) p.widget(0, w, Kind::Needle).Style = 0;
    p.widget(next, 4, Kind::Needle).Style = 0;
    QVERIFY(p.compile().ok);
    const int expected[10] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 7};
    for (int w = 0; w < 10; ++w) QCOMPARE(int(p.slot(0, w)[39]), expected[w]);
    QCOMPARE(int(p.slot(next, 4)[39]), 0);
    QCOMPARE(int(p.slot(next, 4)[0]), Kind::Needle);
}

// The bar goes 0..63, one value per form slot; events once per form slot and per widget slot of a
// named form.
void tst_GuiObjects::progress() {
    Project p;
    p.form(0);
    Recorder r;
    QVERIFY(p.compile(&r).ok);
    QCOMPARE(r.maximum, 63);
    QCOMPARE(int(r.values.size()), 65);
    QCOMPARE(r.values.front(), 0);
    QCOMPARE(r.values.back(), 63);
    QCOMPARE(r.events, 64 + 2 * 64);
}

// The bitmap numbers are those the bitmap stage of the same build gave, and the block reaches the
// image file unchanged after the main headers.
void tst_GuiObjects::numbersOfThisBuildInTheImageFile() {
    BuildFixture::Project p;
    Designer& d = *p.d;
    d.ScreenTable[0].BackgroundBitmap = "tie.bmp";
    const int slot = ProjectFixture::addWidget(d, 0, Kind::Button);
    WidgetRecord& b = d.Widget(0, slot);
    b.BitmapName.set(0, "icon.bmp");
    b.BitmapName.set(1, "photo.bmp");
    b.BitmapName.set(2, "gone.bmp");
    QVERIFY(p.buildHeaders());
    const auto idOf = [&](const char* name) { return BitmapIdByName(d, name); };
    QCOMPARE(idOf("photo.bmp"), 0); // the largest is placed first
    QVERIFY(idOf("icon.bmp") > 0 && idOf("tie.bmp") > 0);

    QVERIFY(CompileGuiObjects(d).ok);
    const std::vector<std::uint8_t> block = d.Build.Image.GuiObjectBlock;
    QCOMPARE(bytesAt(block, 16, 2), bigEndian(idOf("tie.bmp"), 2));
    QCOMPARE(bytesAt(block, WidgetSlotOffset(0, slot) + 17, 6),
             bigEndian(idOf("icon.bmp"), 2) + hex("0000 0000"));

    ComputeImageChecksum(d);
    WriteImageFile(d);
    QCOMPARE(int(d.Build.ImageFileOk), 1);
    QCOMPARE(d.Build.ImageFileHeader.GuiSize, std::int32_t(GuiObjectBlockSize));
    ReadImageFile(d, ImageFilePath(d));
    QCOMPARE(int(d.Build.ImageFileOk), 1);
    QVERIFY(d.Build.Image.GuiObjectBlock == block);
}

// Windows run while the compile lets events through: one that replaces the region buffers does not
// disturb it, and an edit of a form the compile has not reached yet is compiled as it stands then.
void tst_GuiObjects::otherWindowsRunDuringTheCompile() {
    struct Meddler : BuildProgress {
        Designer* d = nullptr;
        int calls = 0;
        void processEvents() override {
            if (++calls != 30) return; // while form 0's widget slots are compiled
            d->Build.Image.GuiObjectBlock.assign(16, 0xEE);
            d->Widget(1, 0).Left = 0x0123;
        }
    };
    Project p;
    p.form(0);
    p.widget(0, 0, Kind::Shape).Left = 7;
    p.widget(1, 0, Kind::Shape).Left = 5;
    Meddler m;
    m.d = p.d.get();
    QVERIFY(p.compile(&m).ok);
    QCOMPARE(p.block().size(), GuiObjectBlockSize);
    QCOMPARE(p.slot(0, 0).mid(2, 2), hex("0007"));
    QCOMPARE(p.slot(1, 0).mid(2, 2), hex("0123"));
}

QTEST_GUILESS_MAIN(tst_GuiObjects)
#include "tst_guiobjects.moc"
