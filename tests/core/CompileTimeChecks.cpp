// Checks of what the compiler can answer, tried when this file compiles: a wrong answer stops the
// build. Kind::namesEachWidgetOnce, on which the paint order and the touch list rely to stop the build
// when they leave a kind out; and the tree's picture numbers of the kinds' toolbar buttons.
#include "core/Kinds.h"
#include "core/TreeNodes.h"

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

// The first ten buttons keep their pictures; the next ones take the numbers after the project's.
static_assert([] {
    for (int button = 1; button <= TreeImage::KindsBeforeForms; ++button)
        if (TreeImage::forToolbarButton(button) != button) return false;
    return true;
}());
static_assert(TreeImage::forToolbarButton(11) == 15 && TreeImage::forToolbarButton(12) == 16);
static_assert(TreeImage::forToolbarButton(0) == 0 && TreeImage::forToolbarButton(-1) == 0);

// Each of `buttons` buttons has a picture of its own within the first `count`, and none is a form's or
// the project's.
constexpr bool buttonsHaveTheirOwnPictures(int buttons, int count) {
    std::array<bool, 64> taken{};
    taken[TreeImage::Screen] = taken[TreeImage::Window1] = taken[TreeImage::Window2] = true;
    taken[TreeImage::Project] = true;
    for (int button = 1; button <= buttons; ++button) {
        const int picture = TreeImage::forToolbarButton(button);
        if (picture < 1 || picture > count || taken[std::size_t(picture)]) return false;
        taken[std::size_t(picture)] = true;
    }
    return true;
}
static_assert(buttonsHaveTheirOwnPictures(Kind::WidgetCount, TreeImage::Count));
static_assert(buttonsHaveTheirOwnPictures(12, 16) && !buttonsHaveTheirOwnPictures(12, 15));

} // namespace
