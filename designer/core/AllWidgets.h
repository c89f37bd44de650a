#pragma once
// The project's forms and widgets: two fixed tables of plain records and their small operations.
#include "core/Kinds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct Designer;
class ProjectTree;

// One form: a screen, or a window on the Window1 or Window2 layer. Field order is the file order.
struct ScreenRecord {
    std::string Name; // empty = free slot
    std::int16_t ID = 0;
    std::int16_t ObjectCode = 0;
    std::int16_t WidgetCount = 0;
    std::int16_t Style = 0; // 0 Solid Color, 1 Bitmap
    float BackColor = 0;
    std::string Key;              // "Scr" + slot
    std::int16_t BorderStyle = 0; // 0 None, 1 Flat Thin, 2 Flat Thick
    std::int16_t Type = 0;        // layer: 0 Screen, 1 Window1, 2 Window2
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int16_t uiUpdateRate = 0;
    std::int16_t uiMode = 0;
    std::int16_t Reserved1 = 0;
    float BorderColor = 0;
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t BackStyle = 0; // 0 Opaque, 1 Transparent
    float TransparentColor = 0;
    std::int16_t BackgroundBitmapSlot = 0;
    std::string BackgroundBitmap;
    std::int16_t Reserved2 = 0;
    std::int16_t OffsetX = 0;
    std::int16_t OffsetY = 0;
    std::int16_t BackgroundBitmapValid = 0;

    bool used() const { return !Name.empty(); }
    bool operator==(const ScreenRecord&) const = default;
};

// The 256 bitmap names of a widget. Most widgets use none and a few use up to 48, so only the
// names up to the highest one written are held; every other entry reads as empty.
class BitmapNameArray {
public:
    static constexpr int Size = 256;
    const std::string& operator[](int i) const;
    void set(int i, std::string name);
    void clear() { names_.clear(); }
    bool operator==(const BitmapNameArray& other) const;
    // The names up to the last one set; every name after them is empty.
    std::span<const std::string> stored() const { return names_; }

private:
    std::vector<std::string> names_;
};

// One widget. Field order is the file order; several fields have a meaning of their own per kind.
struct WidgetRecord {
    std::string Name; // empty = free slot
    std::string KindName;
    std::int16_t Kind = 0;
    std::int16_t Index = 0;
    std::int16_t Top = 0;
    std::int16_t Left = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int16_t OffsetX = 0;
    std::int16_t OffsetY = 0;
    std::int16_t TouchZoneOffset = 0;
    std::int16_t Style = 0;
    std::int16_t Type = 0;
    std::int16_t SpecialEvent = 0;
    std::int16_t BackStyle = 0;
    std::int16_t ChartSpare = 0;
    std::int16_t Count = 0;
    std::int16_t Orientation = 0;
    float BackColor = 0;
    float ForeColor = 0;
    std::int16_t DrawWidth = 0;
    std::int16_t DrawType = 0;
    std::int16_t Alignment = 0;
    std::int16_t Reserved1 = 0;
    std::int16_t RangeB = 0;
    std::int16_t Range = 0;
    std::int16_t Font = 0;
    std::string Text;
    std::int16_t ObjectID = 0;
    std::int16_t BeepDuration = 0;
    std::int16_t TouchZone = 0;
    std::string TreeKey;
    std::int16_t Selected = 0;
    std::int16_t Placed = 0;
    std::int16_t AddedSpare = 0;
    std::int16_t ParamA = 0;
    std::int16_t ParamB = 0;
    std::int16_t ParamC = 0;
    std::int32_t Value = 0;
    std::int16_t PreviousState = 0;
    std::int16_t BitmapIndex = 0;
    std::array<std::uint8_t, 4> Reserved2{};
    std::int16_t BorderStyle = 0;
    float BorderColor = 0;
    std::array<std::int16_t, 256> BitmapSlot{};
    BitmapNameArray BitmapName;
    std::int16_t SoundEvent = 0;
    std::int16_t NotifyHostEvent = 0;
    std::int16_t ToggleEvent = 0;
    std::int16_t SketchEvent = 0;
    std::int16_t MoveEvent = 0;
    std::int16_t FunctionCode = 0;
    std::array<std::int16_t, 17> FunctionByte{};
    float ExtraColorA = 0;
    float ExtraColorB = 0;
    float ExtraColorC = 0;
    float ExtraColorD = 0;
    float ExtraColorE = 0;
    std::int16_t ParamX = 0;
    std::int16_t ParamY = 0;

    bool used() const { return !Name.empty(); }
    bool operator==(const WidgetRecord&) const = default;
};

using ScreenTableType = std::array<ScreenRecord, MaxScreens>;

// WidgetTable(form, widget). In storage the form index varies fastest: element (f, w) is record
// f + 64 w, which is also the order of the project file.
class WidgetTableType {
public:
    static constexpr int Count = MaxScreens * MaxWidgets;
    WidgetRecord& operator()(int form, int widget) { return records_[storageIndex(form, widget)]; }
    const WidgetRecord& operator()(int form, int widget) const {
        return records_[storageIndex(form, widget)];
    }
    // Record in storage (file) order.
    WidgetRecord& stored(int i) { return records_[i]; }
    const WidgetRecord& stored(int i) const { return records_[i]; }
    static constexpr int storageIndex(int form, int widget) { return form + MaxScreens * widget; }

private:
    // On the heap: the table is several megabytes and a Designer may live on the stack.
    std::vector<WidgetRecord> records_ = std::vector<WidgetRecord>(Count);
};

// Rubber-band and group selection on the canvas.
struct GroupSelectionState {
    std::int16_t Active = 0;
    std::int16_t RubberBand = 0;
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int16_t Screen = 0;
    std::array<std::int16_t, MaxWidgets> Members{}; // 1 for the widgets a rubber band took into the group
};

// Table operations. Form and slot arguments outside the tables find nothing and change nothing.
int FindFreeWidgetSlot(const Designer& d, int form);
int FindFreeScreenSlot(const Designer& d);
std::int16_t WidgetNameExists(const Designer& d, const std::string& name, int form);
std::int16_t ScreenNameExists(const Designer& d, const std::string& name);
void ClearProjectTables(Designer& d);
void DeleteAllScreens(Designer& d, ProjectTree& tree);
void DeselectScreenWidgets(Designer& d);
void DeselectAllWidgets(Designer& d);
void SelectScreenWidgets(Designer& d);
int CountAllWidgets(const Designer& d);
int CountScreens(const Designer& d);
inline int CountUsedScreens(const Designer& d) {
    return CountScreens(d);
}
int CountScreenWidgets(Designer& d, int form);

// A number held to low..high (by default the range of a 16-bit record field), as a record field.
inline std::int16_t ClampToInt16(std::int64_t value, std::int64_t low = -32768, std::int64_t high = 32767) {
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

// Keys of the project tree.
std::string ScreenKey(int form);
std::string WidgetKey(int form, int widget);
// Object ID of a widget slot on a form of the given layer.
int ObjectIdFor(int slot, int layer);
