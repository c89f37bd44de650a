#include "widgets/common/WidgetTables.h"

#include "core/Kinds.h"

std::string PropertyEntry(int code, std::string_view name, int type, int access) {
    std::string s = std::to_string(code);
    s += ',';
    s += name;
    s += ',';
    s += std::to_string(type);
    s += ',';
    s += std::to_string(access);
    return s;
}

std::string CommandEntry(int code, std::string_view name, int txBytes, int rxBytes) {
    return PropertyEntry(code, name, txBytes, rxBytes);
}

ObjectTableWriter::ObjectTableWriter(ObjectTable& table) : table_(table) {
    for (auto& entry : table_) entry.clear();
}

void ObjectTableWriter::add(std::string entry) {
    if (count_ >= static_cast<int>(table_.size())) return;
    table_[static_cast<std::size_t>(count_++)] = std::move(entry);
}

void ObjectTableWriter::addProperty(const PropertyRow& row) {
    add(PropertyEntry(row.code, row.name, row.type, row.access));
}

void ObjectTableWriter::addCommand(const CommandRow& row) {
    add(CommandEntry(row.code, row.name, row.txBytes, row.rxBytes));
}

void ObjectTableWriter::addProperties(std::initializer_list<PropertyRow> rows) {
    for (const auto& row : rows) addProperty(row);
}

void ObjectTableWriter::addCommands(std::initializer_list<CommandRow> rows) {
    for (const auto& row : rows) addCommand(row);
}

TouchBlockCodes TouchBlockCodesOf(int kind) {
    switch (kind) {
    case Kind::TextBox:
        return {22, 23, 24, 25, 37, 26};
    case Kind::Button:
        return {27, 28, 29, 30, 45, 34};
    case Kind::Needle:
        return {24, 25, 26, 27, 42, 28};
    case Kind::NumberBox:
        return {45, 46, 47, 48, 62, 49};
    case Kind::Slider:
        return {34, 35, 36, 37, 53, 39};
    case Kind::Chart:
        return {40, 41, 42, 43, 53, 44};
    case Kind::BarGraph:
        return {32, 33, 34, 35, 48, 39};
    case Kind::PictureBox:
        return {25, 26, 27, 28, 39, 30};
    case Kind::Image:
        return {15, 16, 17, 18, 29, 19};
    case Kind::Shape:
        return {20, 21, 22, 23, 33, 24};
    default:
        return {};
    }
}

void AddCommonLeadingRows(ObjectTableWriter& table) {
    using namespace PropertyType;
    using namespace PropertyAccess;
    table.addProperties({{2, "Left", Word, ReadOnly},
                         {4, "Top", Word, ReadOnly},
                         {6, "Width", Word, ReadOnly},
                         {8, "Height", Word, ReadOnly}});
}

void AddCommonTrailingRows(ObjectTableWriter& table, int kind, std::initializer_list<EventRow> ownEvents) {
    using PropertyType::Byte;
    using namespace PropertyAccess;
    const TouchBlockCodes c = TouchBlockCodesOf(kind);
    const bool button = kind == Kind::Button;
    table.addProperty({c.TouchZone, "TouchZone", Byte, button ? ReadWrite : ReadOnly});
    table.addProperty({c.TouchZoneOffset, "TouchZoneOffset", Byte, button ? ReadOnly : ReadWrite});
    table.addProperty({c.SoundEvent, "SoundEvent", Byte, ReadWrite});
    table.addProperty({c.NotifyHostEvent, "NotifyHostEvent", Byte, button ? ReadOnly : ReadWrite});
    for (const auto& e : ownEvents) table.addProperty({e.code, e.name, Byte, ReadWrite});
    table.addProperty({c.BeepDuration, "BeepDuration", Byte, ReadWrite});
    table.addProperty({c.FunctionCode, "FunctionCode", Byte, ReadWrite});
    for (int i = 0; i < 8; ++i)
        table.add(PropertyEntry(c.FunctionCode + 1 + i, "FunctionByte" + std::to_string(i), Byte, ReadWrite));
}

void AddCommonCommandRows(ObjectTableWriter& table) {
    table.addCommands({{112, "Get_ObjectProperty", 4, 4},
                       {113, "Set_ObjectProperty", 5, 0},
                       {115, "Redraw_Object", 3, 0},
                       {114, "Redraw_Form", 2, 0}});
}

int CountTableEntries(const ObjectTable& table) {
    int n = 0;
    while (n < static_cast<int>(table.size()) && !table[static_cast<std::size_t>(n)].empty()) ++n;
    return n;
}
