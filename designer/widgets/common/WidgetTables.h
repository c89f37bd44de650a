#pragma once
// The device property and command tables that the GUI Commands console lists for the highlighted
// object: entry texts and the writer that refills a table. The rows come from the kind's device
// contract (DeviceContract.h).
//
// A property entry reads "Code,Name,Type,Access" and a command entry "Code,Name,TxBytes,RxBytes",
// numbers in decimal, no blanks ("2,Left,1,0"). A table holds 65 entries and ends at its first empty
// one.
#include <array>
#include <string>
#include <string_view>

using ObjectTable = std::array<std::string, 65>;

std::string PropertyEntry(int code, std::string_view name, int type, int access);
std::string CommandEntry(int code, std::string_view name, int txBytes, int rxBytes);

// Empties a table and then fills it from entry 0; entries beyond the 65th are dropped.
class ObjectTableWriter {
public:
    explicit ObjectTableWriter(ObjectTable& table);
    void add(std::string entry);
    int count() const { return count_; }

private:
    ObjectTable& table_;
    int count_ = 0;
};

// Entries of a table up to its first empty one.
int CountTableEntries(const ObjectTable& table);
