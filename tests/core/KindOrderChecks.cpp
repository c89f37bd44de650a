// Kind::namesEachWidgetOnce, tried when this file compiles: the paint order and the touch list rely on
// it to stop the build when they leave a kind out, so a wrong answer here stops the build too.
#include "core/Kinds.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// N widget kinds as T (the paint order holds std::int16_t, the touch list int), in code order from
// Kind::Widgets[from] on, round to the start.
template <class T, std::size_t N> constexpr std::array<T, N> widgetsFrom(std::size_t from) {
    std::array<T, N> list{};
    for (std::size_t i = 0; i < N; ++i) list[i] = T(Kind::Widgets[(from + i) % Kind::Widgets.size()]);
    return list;
}

// Every widget kind in an order of its own (TextBox last), then TextBox's place given to `code`.
constexpr bool namesEachOnceEndingIn(int code) {
    auto list = widgetsFrom<std::int16_t, Kind::WidgetCount>(1);
    list.back() = std::int16_t(code);
    return Kind::namesEachWidgetOnce(list);
}

// The full list, in code order and in others.
static_assert(Kind::namesEachWidgetOnce(Kind::Widgets));
static_assert(Kind::namesEachWidgetOnce(widgetsFrom<int, Kind::WidgetCount>(3)));
static_assert(namesEachOnceEndingIn(Kind::TextBox));

// A list a kind short, and one that names a kind again at its end.
static_assert(!Kind::namesEachWidgetOnce(widgetsFrom<int, Kind::WidgetCount - 1>(0)));
static_assert(!Kind::namesEachWidgetOnce(widgetsFrom<std::int16_t, Kind::WidgetCount - 1>(2)));
static_assert(!Kind::namesEachWidgetOnce(widgetsFrom<int, Kind::WidgetCount + 1>(0)));

// Every place taken, one of them by what is not a widget kind, or a kind named twice.
static_assert(!namesEachOnceEndingIn(Kind::Button));
static_assert(!namesEachOnceEndingIn(Kind::Form));
static_assert(!namesEachOnceEndingIn(0));
static_assert(!namesEachOnceEndingIn(Kind::CodeCount));
static_assert(!namesEachOnceEndingIn(-1));

} // namespace
