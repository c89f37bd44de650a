// Font costs: converting the 224 characters of a 24-point system font, and drawing a 63-character
// text 1,000 times in a converted 1-bit and 2-bit font.

#include "core/Designer.h"
#include "platform/Surface.h"
#include "resources/FontConverter.h"
#include "resources/FontFile.h"
#include "resources/FontTable.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void convert24Point(benchmark::State& state) {
    for (auto _ : state) {
        FontConverter conv;
        conv.FontSize = 24;
        conv.SetColorDepth(static_cast<int>(state.range(0)));
        conv.Convert();
        benchmark::DoNotOptimize(conv.GlyphStore.data());
    }
    state.SetLabel(state.range(0) == 0 ? "1 bpp" : "2 bpp");
    state.SetItemsProcessed(state.iterations() * 224);
}
BENCHMARK(convert24Point)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A Designer whose slot 0 holds Arial 16 converted at the given depth.
void installConverted(Designer& d, int depth) {
    FontConverter conv;
    conv.SetColorDepth(depth);
    conv.Convert();
    FontRecord& f = d.FontTable[0];
    f.FileTitle = "Font0_Arial.pxf";
    f.FontID = 0;
    f.ColorDepth = static_cast<std::int16_t>(depth);
    f.Height = static_cast<std::int16_t>(conv.GlyphHeight);
    for (int c = 0; c < FontFile::CharCount; ++c)
        for (int j = 0; j < FontFile::RecordSize; ++j)
            d.FontGlyphData[FontGlyphIndex(0, c, j)] = conv.GlyphStore[FontFile::BlockIndex(c, j)];
}

void draw63Characters1000Times(benchmark::State& state) {
    const auto designer = std::make_unique<Designer>(); // too large for the stack
    Designer& d = *designer;
    d.LcdWidth = 800;
    d.LcdHeight = 480;
    installConverted(d, static_cast<int>(state.range(0)));
    const std::string text = "The quick brown fox jumps over the lazy dog 0123456789 ABCDEFGH";
    const std::string_view t = text; // 63 characters
    Surface canvas(800, 480, 0xFFFFFF);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) DrawFontText(d, canvas, 0, t, 4, i % 400, 799, 479, 0x0000FF);
        benchmark::ClobberMemory();
    }
    state.SetLabel(state.range(0) == 0 ? "1 bpp, per 1000 texts" : "2 bpp, per 1000 texts");
    state.SetItemsProcessed(state.iterations() * 1000 * 63);
}
BENCHMARK(draw63Characters1000Times)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void measure63Characters(benchmark::State& state) {
    const auto designer = std::make_unique<Designer>(); // too large for the stack
    Designer& d = *designer;
    installConverted(d, 0);
    const std::string text(63, 'W');
    for (auto _ : state) benchmark::DoNotOptimize(MeasureFontTextWidth(d, 0, text));
}
BENCHMARK(measure63Characters);

} // namespace

int main(int argc, char** argv) {
    // Rendering system fonts needs the GUI application's font database.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
