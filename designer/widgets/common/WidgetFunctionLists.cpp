/*
 * Each builder rewrites the one ObjectFunctionList held by the Designer, so the texts must be read
 * before a builder for another kind runs.
 */
#include "widgets/common/WidgetFunctionLists.h"

#include "core/Designer.h"

#include <initializer_list>

namespace {

// Emptying the whole list first is what ends it properly: the Slider's 2 entries written over the
// Button's 18 would otherwise run on into "2 - LoadAndShow Next Screen". Names beyond the size of
// the list are dropped.
void fill(Designer& d, std::initializer_list<const char*> names) {
    auto& list = d.ObjectFunctionList;
    for (auto& entry : list) entry.clear();
    std::size_t n = 0;
    for (const char* name : names) {
        if (n >= list.size()) break;
        list[n] = std::to_string(n) + " - " + name;
        ++n;
    }
}

} // namespace

void BuildDefaultFunctionList(Designer& d) {
    fill(d, {"None"});
}

void BuildFunctionCodeList(Designer& d) {
    fill(d, {"None", "Link To AINx"});
}

void BuildButtonFunctionList(Designer& d) {
    fill(d, {"None", "LoadAndShow Screen/Window", "LoadAndShow Next Screen", "LoadAndShow Previous Screen",
             "View Window", "Hide Window", "Increase Brightness", "Decrease Brightness", "Increase Volume",
             "Decrease Volume", "Increase PWMx Value", "Decrease PWMx Value", "Set DOx Value",
             "Set PWMx Value", "Mute", "Beep", "Sleep", "Send RS232 Packet"});
}

void BuildSliderFunctionList(Designer& d) {
    fill(d, {"None", "Link To PWMx"});
}

std::vector<std::string> FunctionListEntries(const Designer& d) {
    std::vector<std::string> out;
    for (const auto& entry : d.ObjectFunctionList) {
        if (entry.empty()) break;
        out.push_back(entry);
    }
    return out;
}
