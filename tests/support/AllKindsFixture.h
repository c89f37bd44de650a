#pragma once
// A form holding widgets of every kind the designer draws, each set up as its dialog would leave it
// (the kinds' own defaults, a size, and the bitmaps it needs), for tests that take a whole form
// through a file or a drawing, and for the drawing benchmark.
#include "core/Kinds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

struct Designer;

namespace AllKindsFixture {

// Every code that has a property dialog: the widget kinds in code order, then the form.
inline constexpr auto DialogKinds = [] {
    std::array<int, Kind::WidgetCount + 1> kinds{};
    std::ranges::copy(Kind::Widgets, kinds.begin());
    kinds.back() = Kind::Form;
    return kinds;
}();

// Writes the fixture's bitmaps into the res folder and adds them to the bitmap table. Each is filled
// with a colour of its own but for a white diagonal from its top-left corner.
void addBitmaps(Designer& d);
// The fill colour of each fixture bitmap (0x00BBGGRR).
std::vector<std::uint32_t> bitmapColours();

// The kinds that have a draw procedure registered, in kind-code order.
std::vector<int> drawnKinds(const Designer& d);

// A placed widget of `kind` at (left, top) in the first free slot of the form, within a 76 x 48 box;
// the slot, or -1 when the form is full. addBitmaps() must have run. A kind with a case of its own in
// placeKind takes the settings written there; any other kind takes its descriptor's defaults. These
// settings are what tst_kindparts and tst_kindzoom draw and what tst_imagefile's sample builds, so a
// change to them changes that sample's recorded hashes.
int placeKind(Designer& d, int form, int kind, int left, int top);

// `count` widgets on the form, the drawn kinds in turn, laid out in rows of eight 80 x 56 cells (a 640 x 480
// form holds 64).
void fillForm(Designer& d, int form, int count);
// The same with the given kinds in turn.
void fillForm(Designer& d, int form, int count, const std::vector<int>& kinds);

} // namespace AllKindsFixture
