/*
 * Builds the comma-separated rows of the object tables and refills a table from the front, so that
 * the first empty entry marks its end.
 */
#include "widgets/common/WidgetTables.h"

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

// An empty text added here would end the table early for CountTableEntries, although count_ still
// moves on.
void ObjectTableWriter::add(std::string entry) {
    if (count_ >= static_cast<int>(table_.size())) return;
    table_[static_cast<std::size_t>(count_++)] = std::move(entry);
}

int CountTableEntries(const ObjectTable& table) {
    int n = 0;
    while (n < static_cast<int>(table.size()) && !table[static_cast<std::size_t>(n)].empty()) ++n;
    return n;
}
