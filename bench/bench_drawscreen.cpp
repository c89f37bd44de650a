// DrawScreen of an 800 x 480 form with the grid on, at zoom 1 and 2: the full drawing that follows
// every change of a form, and the selection path that repaints one widget over the stored picture.
// The widgets are drawn by a simple kind registered for the benchmark: a filled box with a bevel.
// Then the same form holding 64 real Buttons ("Standard" and "Simple", released and pressed, with
// labels), and the "Clear" Button's blend and take-back of an 80 x 40 box.

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/MainCode.h"
#include "resources/FontFile.h"
#include "resources/FontTable.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/common/KindList.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void DrawBenchBox(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    const WidgetRecord& w = d.Widget(form, slot);
    if (!w.used() || w.Kind != kind || w.Placed != VbTrue || mode != 0) return;
    const int z = d.ZoomFactor;
    canvas.fillBox(w.Left * z, w.Top * z, (w.Left + w.Width) * z - 1, (w.Top + w.Height) * z - 1,
                   CanvasColor(w.BackColor));
    DrawBevelFrame(d, canvas, w.Left, w.Top, w.Width, w.Height, z);
}

// Form 0 at 800 x 480 with `widgets` widgets of 80 x 40 spread over it, kinds in turn.
std::unique_ptr<Designer> makeDesigner(int zoom, int widgets) {
    auto d = std::make_unique<Designer>();
    LoadSystemObjectColors(*d);
    ResetCanvasColors(*d);
    d->WidgetDrawOrder = DefaultWidgetDrawOrder;
    d->ZoomFactor = static_cast<std::int16_t>(zoom);
    d->LcdWidth = 800;
    d->LcdHeight = 480;
    d->Editor.ShowGrid = true;
    d->GridStep = 8;
    auto& s = d->ScreenTable[0];
    s.Name = "Screen_0";
    s.Width = 800;
    s.Height = 480;
    s.BackColor = d->ObjectColors.ActiveButtonFace;
    s.BorderStyle = 2;
    s.BorderColor = d->ObjectColors.ActiveWindowFrame;
    for (const int kind : Kind::Widgets) {
        KindDescriptor k = d->Kinds[kind];
        k.draw = DrawBenchBox;
        d->Kinds.set(kind, k);
    }
    for (int i = 0; i < widgets; ++i) {
        auto& w = d->Widget(0, i);
        w.Name = std::string(1, 'W').append(std::to_string(i));
        w.Kind = static_cast<std::int16_t>(Kind::Widgets[i % Kind::WidgetCount]);
        w.Index = static_cast<std::int16_t>(i);
        w.Left = static_cast<std::int16_t>((i % 8) * 96 + 8);
        w.Top = static_cast<std::int16_t>((i / 8) * 56 + 8);
        w.Width = 80;
        w.Height = 40;
        w.BackColor = static_cast<float>(0x10000 * (i * 3) + 0x100 * (255 - i * 3) + 128);
        w.Placed = VbTrue;
    }
    SetupEditorFrame(*d);
    return d;
}

void BM_DrawScreenFull(benchmark::State& state) {
    auto d = makeDesigner(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        DrawScreen(*d, d->Canvas, 0, 0);
        benchmark::DoNotOptimize(d->Canvas.image().constBits());
    }
}
// zoom, widgets
BENCHMARK(BM_DrawScreenFull)
    ->Args({1, 0})
    ->Args({1, 64})
    ->Args({2, 0})
    ->Args({2, 64})
    ->Unit(benchmark::kMicrosecond);

void BM_DrawScreenSelected(benchmark::State& state) {
    auto d = makeDesigner(static_cast<int>(state.range(0)), 64);
    DrawScreen(*d, d->Canvas, 0, 0);
    d->Editor.SelectionActive = true;
    d->CurrentWidget = 10;
    d->CurrentWidgetKind = d->Widget(0, 10).Kind;
    for (auto _ : state) {
        d->Editor.DrawSelectedOnly = true;
        DrawScreen(*d, d->Canvas, 0, 0);
        benchmark::DoNotOptimize(d->Canvas.image().constBits());
    }
}
BENCHMARK(BM_DrawScreenSelected)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Font slot 0 with every character a 6 x 8 block of ink, as a label font.
void installBlockFont(Designer& d) {
    FontRecord& f = d.FontTable[0];
    f.FileTitle = "Blocks.pxf";
    f.FaceName = "Blocks";
    f.Height = 8;
    for (int c = 0; c < FontFile::CharCount; ++c) {
        auto at = [&](int byte) -> std::uint8_t& { return d.FontGlyphData[FontGlyphIndex(0, c, byte)]; };
        at(0) = 1;
        at(1) = static_cast<std::uint8_t>(c + 32);
        at(2) = 6;
        at(3) = 8;
        for (int j = 5; j < FontFile::RecordSize; ++j) at(j) = 0xFF;
        for (int r = 0; r < 8; ++r) at(5 + r) = 0x03; // ink where a bit is clear: the six left columns
    }
}

// The form of makeDesigner holding 64 Buttons drawn by the Button's own draw procedure.
std::unique_ptr<Designer> makeButtonForm(int zoom) {
    auto d = makeDesigner(zoom, 64);
    RegisterWidgetKinds(d->Kinds);
    installBlockFont(*d);
    for (int i = 0; i < 64; ++i) {
        auto& w = d->Widget(0, i);
        w.Kind = Kind::Button;
        w.KindName = "Button";
        w.Style = static_cast<std::int16_t>(i % 2 ? ButtonStyle::Simple : ButtonStyle::Standard);
        w.Value = (i / 2) % 2;
        w.Text = "OK " + std::to_string(i);
        w.Font = 0;
        w.OffsetX = w.OffsetY = 3;
        w.BorderStyle = 1;
        w.ForeColor = 0;
        w.ExtraColorA = static_cast<float>(0xE0E0E0);
        w.ExtraColorB = static_cast<float>(0xFFFF00);
        w.ExtraColorC = static_cast<float>(0xFFFFFF);
    }
    return d;
}

void BM_DrawScreenButtons(benchmark::State& state) {
    auto d = makeButtonForm(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DrawScreen(*d, d->Canvas, 0, 0);
        benchmark::DoNotOptimize(d->Canvas.image().constBits());
    }
    state.SetLabel("64 Buttons");
}
// zoom
BENCHMARK(BM_DrawScreenButtons)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ClearButtonPressAndRelease(benchmark::State& state) {
    Surface canvas(800, 480, 0x808080);
    for (auto _ : state) {
        BlendButtonRect(canvas, 100, 100, 80, 40, 1, 1, static_cast<float>(0x0000FF));
        BlendButtonRect(canvas, 100, 100, 80, 40, 0, 1, static_cast<float>(0x0000FF));
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    state.SetLabel("80 x 40 pixels");
}
BENCHMARK(BM_ClearButtonPressAndRelease)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
