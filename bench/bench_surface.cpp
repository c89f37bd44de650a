// Drawing costs of the picture-box surface on a canvas of 800 x 480 LCD pixels at zoom 1 and 2.

#include "platform/Surface.h"

#include <benchmark/benchmark.h>

namespace {

constexpr Surface::Color White = 0xFFFFFF;
constexpr Surface::Color Red = 0x0000FF;
constexpr Surface::Color Blue = 0xFF0000;
constexpr Surface::Color Green = 0x00FF00;

Surface canvas(const benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    Surface s(800 * zoom, 480 * zoom, White);
    s.setForeColor(Red);
    return s;
}

// 100 lines fanning out from the centre to points around the edge.
void drawFan(Surface& s) {
    const int w = s.width(), h = s.height();
    for (int k = 0; k < 25; ++k) {
        s.line(w / 2, h / 2, k * w / 25, 0);
        s.line(w / 2, h / 2, w - 1, k * h / 25);
        s.line(w / 2, h / 2, w - 1 - k * w / 25, h - 1);
        s.line(w / 2, h / 2, 0, h - 1 - k * h / 25);
    }
}

void BM_Lines(benchmark::State& state) {
    Surface s = canvas(state);
    s.setDrawStyle(static_cast<Surface::DrawStyle>(state.range(1)));
    s.setDrawWidth(static_cast<int>(state.range(2)));
    for (auto _ : state) {
        drawFan(s);
        benchmark::DoNotOptimize(s.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
// zoom, draw style (0 solid, 1 dash), draw width
BENCHMARK(BM_Lines)->Args({1, 0, 1})->Args({1, 1, 1})->Args({1, 0, 3})->Args({2, 0, 1});

// Lines whose ends lie far outside the surface: only the visible part may cost anything.
void BM_LinesFarOutside(benchmark::State& state) {
    Surface s = canvas(state);
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k) s.line(-2000000000, k * 4, 2000000000, 480 - k * 4);
        benchmark::DoNotOptimize(s.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_LinesFarOutside)->Arg(1);

// 100 nested box outlines (the selection frames and borders of a busy form).
void BM_BoxOutlines(benchmark::State& state) {
    Surface s = canvas(state);
    const int w = s.width(), h = s.height();
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k) s.box(k, k, w - 1 - k, h - 1 - k);
        benchmark::DoNotOptimize(s.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BoxOutlines)->Arg(1)->Arg(2);

// Filled boxes covering the whole surface (form backgrounds, touch zones).
void BM_FillBoxWhole(benchmark::State& state) {
    Surface s = canvas(state);
    bool flip = false;
    for (auto _ : state) {
        s.fillBox(0, 0, s.width() - 1, s.height() - 1, flip ? Blue : Green);
        flip = !flip;
        benchmark::DoNotOptimize(s.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * s.width() * s.height());
}
BENCHMARK(BM_FillBoxWhole)->Arg(1)->Arg(2);

// Border-mode flood fill of the whole surface, alternating the brush so that every pass repaints.
void BM_FloodFillWhole(benchmark::State& state) {
    Surface s = canvas(state);
    s.setFillStyle(Surface::FillStyle::Solid);
    bool flip = false;
    for (auto _ : state) {
        s.setFillColor(flip ? Blue : Green);
        flip = !flip;
        s.floodFill(s.width() / 2, s.height() / 2, Red);
        benchmark::DoNotOptimize(s.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * s.width() * s.height());
}
BENCHMARK(BM_FloodFillWhole)->Arg(1)->Arg(2);

// A filled circle as the Shape draws one: the outline, then a flood fill from the centre.
void BM_FloodFillCircle(benchmark::State& state) {
    Surface s = canvas(state);
    s.setFillStyle(Surface::FillStyle::Solid);
    const int r = s.height() / 2 - 2;
    bool flip = false;
    for (auto _ : state) {
        s.setFillStyle(Surface::FillStyle::Transparent);
        s.setForeColor(flip ? Blue : Green);
        s.circle(s.width() / 2, s.height() / 2, r);
        s.setFillStyle(Surface::FillStyle::Solid);
        s.setFillColor(flip ? Blue : Green);
        s.floodFill(s.width() / 2, s.height() / 2, flip ? Blue : Green);
        flip = !flip;
        benchmark::DoNotOptimize(s.image().constBits());
    }
}
BENCHMARK(BM_FloodFillCircle)->Arg(1)->Arg(2);

// One mouse move while dragging: restore the stored picture, draw a double outline over it.
void BM_RestoreAndOutline(benchmark::State& state) {
    Surface s = canvas(state);
    drawFan(s);
    s.store();
    int k = 0;
    for (auto _ : state) {
        s.restore();
        k = (k + 7) % 300;
        s.box(k, k, k + 200, k + 120, Blue);
        s.box(k + 1, k + 1, k + 199, k + 119, Blue);
        benchmark::DoNotOptimize(s.image().constBits());
    }
}
BENCHMARK(BM_RestoreAndOutline)->Arg(1)->Arg(2);

} // namespace

BENCHMARK_MAIN();
