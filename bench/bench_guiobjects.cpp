// The GUI object stage on the largest project: 64 forms of 64 widgets of every kind, 512 placed
// bitmaps, every widget naming bitmaps from the end of the table (the slowest names to look up), the
// Images with 48 frames each. Beside it two floors: the memory floor, a zeroed block of the same size
// with 128 bytes written into every slot of the 4096 widgets, and the I/O floor, the block replaced
// once in a file as carefully as the image file writer replaces its file. All report their time per
// slot.
#include "FloorWrite.h"
#include "ProjectFixture.h"
#include "compile/GuiObjectBlock.h"
#include "core/Designer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<Designer> largestProject() {
    auto d = ProjectFixture::makeDesigner();
    for (int i = 0; i < 512; ++i) {
        BitmapRecord& b = d->BitmapTable[std::size_t(i)];
        b.FileName = "bitmap" + std::to_string(i) + ".bmp";
        b.Placed = 1;
        b.BitmapID = std::int16_t(i);
    }
    while (ProjectFixture::addForm(*d, 0) >= 0) {
    }
    for (int f = 0; f < MaxScreens; ++f)
        for (int w = 0; w < MaxWidgets; ++w) {
            const int kind = Kind::Widgets[(f + w) % Kind::WidgetCount];
            const int slot = ProjectFixture::addWidget(*d, f, kind);
            WidgetRecord& r = d->Widget(f, slot);
            r.Text = std::string(40, 'T');
            r.Count = kind == Kind::Image ? 48 : 3;
            for (int e = 0; e < 48; ++e) r.BitmapName.set(e, "bitmap" + std::to_string(511 - e) + ".bmp");
        }
    return d;
}

constexpr int Slots = MaxScreens * MaxWidgets;

void perSlot(benchmark::State& state) {
    state.counters["per_slot"] = benchmark::Counter(
        double(Slots), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CompileGuiObjectsLargestProject(benchmark::State& state) {
    const auto d = largestProject();
    for (auto _ : state) {
        const GuiCompileResult r = CompileGuiObjects(*d);
        if (!r.ok) state.SkipWithError("compile failed");
        benchmark::DoNotOptimize(d->Build.Image.GuiObjectBlock.data());
    }
    perSlot(state);
}

void BM_GuiObjectBlockFloor(benchmark::State& state) {
    const std::vector<std::uint8_t> slot(WidgetSlotSize, 0x5A);
    for (auto _ : state) {
        std::vector<std::uint8_t> block(GuiObjectBlockSize, 0);
        for (int f = 0; f < MaxScreens; ++f)
            for (int w = 0; w < MaxWidgets; ++w)
                std::copy(slot.begin(), slot.end(), block.begin() + std::ptrdiff_t(WidgetSlotOffset(f, w)));
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
    perSlot(state);
}

void BM_GuiObjectBlockWriteFloor(benchmark::State& state) {
    const QTemporaryDir dir;
    const QByteArray block(qsizetype(GuiObjectBlockSize), '\x5A');
    for (auto _ : state) {
        if (!FloorWrite::replaceWhole(dir.path() + QStringLiteral("/Block.Hex"), block))
            state.SkipWithError("write failed");
    }
    perSlot(state);
}

} // namespace

BENCHMARK(BM_CompileGuiObjectsLargestProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GuiObjectBlockFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GuiObjectBlockWriteFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
