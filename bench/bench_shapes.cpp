// A form of 64 Shapes of mixed styles (all seven, solid, dashed and dotted, normal and thick pens,
// with and without borders, some selected) drawn in full at zoom 2 on an 800 x 480 form, and one
// Shape of each style drawn alone at zoom 2, to see which style costs most.

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/MainCode.h"
#include "widgets/shape/Wid_Shape.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Form 0 at 800 x 480 (zoom 2) with `count` Shapes of 80 x 48 spread over it, styles in turn.
std::unique_ptr<Designer> makeDesigner(int count) {
    auto d = std::make_unique<Designer>();
    LoadSystemObjectColors(*d);
    ResetCanvasColors(*d);
    d->WidgetDrawOrder = DefaultWidgetDrawOrder;
    d->ZoomFactor = 2;
    d->LcdWidth = 800;
    d->LcdHeight = 480;
    auto& s = d->ScreenTable[0];
    s.Name = "Screen_0";
    s.Width = 800;
    s.Height = 480;
    s.BackColor = d->ObjectColors.ActiveButtonFace;
    for (int i = 0; i < count; ++i) {
        auto& w = d->Widget(0, i);
        w.Name = "Shape_" + std::to_string(i);
        w.KindName = "Shape";
        w.Kind = Kind::Shape;
        w.Index = static_cast<std::int16_t>(i);
        w.Style = static_cast<std::int16_t>(i % 7);
        const bool circle = IsCircleShape(w.Style);
        w.Left = static_cast<std::int16_t>((i % 8) * 98 + (circle ? 44 : 6));
        w.Top = static_cast<std::int16_t>((i / 8) * 58 + (circle ? 28 : 4));
        w.Width = static_cast<std::int16_t>(circle ? 24 : 80);
        w.Height = static_cast<std::int16_t>(circle ? 24 : 48);
        w.OffsetX = ShapeCornerSize;
        w.DrawType = static_cast<std::int16_t>((i / 7) % 3);
        w.DrawWidth = static_cast<std::int16_t>((i / 3) % 2);
        w.BorderStyle = static_cast<std::int16_t>((i / 2) % 2);
        w.ForeColor = static_cast<float>(0x10000 * (i * 3) + 0x100 * (255 - i * 3) + 128);
        w.BorderColor = 0;
        w.Selected = i % 16 == 5 ? VbTrue : VbFalse;
        w.Placed = VbTrue;
    }
    SetupEditorFrame(*d);
    return d;
}

// The form alone (0) against the form of 64 Shapes.
void BM_DrawFormOfShapes(benchmark::State& state) {
    auto d = makeDesigner(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DrawScreen(*d, d->Canvas, 0, 0);
        benchmark::DoNotOptimize(d->Canvas.image().constBits());
    }
}
BENCHMARK(BM_DrawFormOfShapes)->Arg(0)->Arg(64)->Unit(benchmark::kMicrosecond);

// One Shape of the style, 80 x 48 (radius 24 for the circles), solid normal pen with a border.
void BM_DrawOneShape(benchmark::State& state) {
    auto d = makeDesigner(1);
    auto& w = d->Widget(0, 0);
    w.Style = static_cast<std::int16_t>(state.range(0));
    const bool circle = IsCircleShape(w.Style);
    w.Left = circle ? 100 : 76;
    w.Top = circle ? 100 : 76;
    w.Width = circle ? 24 : 80;
    w.Height = circle ? 24 : 48;
    w.DrawType = 0;
    w.DrawWidth = 0;
    w.BorderStyle = 1;
    w.Selected = VbFalse;
    for (auto _ : state) {
        DrawShapeWidget(*d, d->Canvas, 0, 0, Kind::Shape, 0);
        benchmark::DoNotOptimize(d->Canvas.image().constBits());
    }
}
BENCHMARK(BM_DrawOneShape)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
