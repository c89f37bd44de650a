// One mouse move on the canvas while a widget is dragged on an 800 x 480 form at zoom 2 (a 1600 x 960
// canvas): the stored picture comes back and the outline is drawn over it. The form holds 63 widgets,
// drawn by a simple kind registered for the benchmark; they cost nothing here, since a move never
// repaints them. Also the same move while a new widget is placed and while a rubber band is drawn.
#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/MainCode.h"
#include "editor/CanvasEditing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The kinds of the form's widgets, taken in turn: every widget kind but Shape.
constexpr auto FormKinds = [] {
    std::array<int, Kind::WidgetCount - 1> kinds{};
    std::ranges::copy_if(Kind::Widgets, kinds.begin(), [](int kind) { return kind != Kind::Shape; });
    return kinds;
}();

void DrawBenchBox(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    const WidgetRecord& w = d.Widget(form, slot);
    if (!w.used() || w.Kind != kind || w.Placed != VbTrue || mode != 0) return;
    const int z = d.ZoomFactor;
    canvas.fillBox(w.Left * z, w.Top * z, (w.Left + w.Width) * z - 1, (w.Top + w.Height) * z - 1,
                   CanvasColor(w.BackColor));
    DrawBevelFrame(d, canvas, w.Left, w.Top, w.Width, w.Height, z);
}

std::unique_ptr<Designer> makeDesigner() {
    auto d = std::make_unique<Designer>();
    LoadSystemObjectColors(*d);
    ResetCanvasColors(*d);
    d->WidgetDrawOrder = DefaultWidgetDrawOrder;
    d->ZoomFactor = 2;
    d->LcdWidth = 800;
    d->LcdHeight = 480;
    d->Editor.ShowGrid = true;
    auto& s = d->ScreenTable[0];
    s.Name = "Screen_0";
    s.Key = ScreenKey(0);
    s.Width = 800;
    s.Height = 480;
    s.BackColor = d->ObjectColors.ActiveButtonFace;
    for (const int kind : Kind::Widgets) {
        KindDescriptor k = d->Kinds[kind];
        k.draw = DrawBenchBox;
        d->Kinds.set(kind, k);
    }
    for (int i = 0; i < 63; ++i) {
        auto& w = d->Widget(0, i);
        w.Name = std::string(1, 'W').append(std::to_string(i));
        w.Kind = static_cast<std::int16_t>(FormKinds[std::size_t(i) % FormKinds.size()]);
        w.Index = static_cast<std::int16_t>(i);
        w.Left = static_cast<std::int16_t>((i % 8) * 96 + 8);
        w.Top = static_cast<std::int16_t>((i / 8) * 56 + 8);
        w.Width = 80;
        w.Height = 40;
        w.BackColor = static_cast<float>(0x10000 * (i * 3) + 0x100 * (255 - i * 3) + 128);
        w.Placed = VbTrue;
    }
    SetupEditorFrame(*d);
    DrawScreen(*d, d->Canvas, 0, 0);
    return d;
}

// Alternating pointer positions (canvas pixels), so that every move draws somewhere new.
void moveLoop(benchmark::State& state, Designer& d, CanvasEditing& edit) {
    int i = 0;
    for (auto _ : state) {
        const double x = 200 + (i & 63) * 4;
        const double y = 150 + (i & 31) * 6;
        edit.MouseMove(MouseButtons::Left, 0, x, y);
        benchmark::DoNotOptimize(d.Canvas.image().constBits());
        ++i;
    }
}

void BM_MoveModeDrag(benchmark::State& state) {
    auto d = makeDesigner();
    CanvasEditing edit(*d);
    // Select widget 10 by a press on it, then Move mode and a press to start the drag.
    const auto& w = d->Widget(0, 10);
    edit.MouseMove(0, 0, (w.Left + 5) * 2, (w.Top + 5) * 2);
    edit.MouseDown(MouseButtons::Left, 0);
    edit.MouseUp(MouseButtons::Left, 0);
    d->Editor.MouseEditMode = EditMode::Move;
    edit.MouseDown(MouseButtons::Left, 0);
    moveLoop(state, *d, edit);
}
BENCHMARK(BM_MoveModeDrag)->Unit(benchmark::kMicrosecond);

void BM_AdjustBothDrag(benchmark::State& state) {
    auto d = makeDesigner();
    CanvasEditing edit(*d);
    edit.MouseMove(0, 0, 20, 20);
    edit.MouseDown(MouseButtons::Left, 0);
    edit.MouseUp(MouseButtons::Left, 0);
    d->Editor.MouseEditMode = EditMode::AdjustBoth;
    edit.MouseDown(MouseButtons::Left, 0);
    moveLoop(state, *d, edit);
}
BENCHMARK(BM_AdjustBothDrag)->Unit(benchmark::kMicrosecond);

void BM_PlacingOutline(benchmark::State& state) {
    auto d = makeDesigner();
    CanvasEditing edit(*d);
    auto& w = d->Widget(0, 63);
    w = d->Widget(0, 0);
    w.Name = "Placing";
    w.Index = 63;
    w.Placed = VbFalse;
    BeginPlacingWidget(*d, 63, w.Kind);
    moveLoop(state, *d, edit);
}
BENCHMARK(BM_PlacingOutline)->Unit(benchmark::kMicrosecond);

void BM_RubberBand(benchmark::State& state) {
    auto d = makeDesigner();
    CanvasEditing edit(*d);
    d->GroupSelection.Active = VbTrue;
    edit.MouseMove(0, 0, 10, 10);
    edit.MouseDown(MouseButtons::Left, 0);
    moveLoop(state, *d, edit);
}
BENCHMARK(BM_RubberBand)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
