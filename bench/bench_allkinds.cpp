// DrawScreen of a 640 x 480 form holding 64 widgets that mix every kind the designer draws (each with
// its borders, bitmaps, ticks, grid or traces as its dialog would leave it), at zoom 1 and 2.

#include "AllKindsFixture.h"
#include "ProjectFixture.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/MainCode.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<Designer> makeDesigner(const QString& folder, int zoom) {
    auto d = ProjectFixture::makeDesigner(folder);
    LoadSystemObjectColors(*d);
    ResetCanvasColors(*d);
    d->WidgetDrawOrder = DefaultWidgetDrawOrder;
    d->ZoomFactor = static_cast<std::int16_t>(zoom);
    d->Editor.ShowGrid = true;
    SetupEditorFrame(*d);
    AllKindsFixture::addBitmaps(*d);
    AllKindsFixture::fillForm(*d, 0, MaxWidgets);
    return d;
}

void BM_DrawFormOfAllKinds(benchmark::State& state) {
    QTemporaryDir dir;
    auto d = makeDesigner(dir.path(), static_cast<int>(state.range(0)));
    DrawScreen(*d, d->Canvas, 0, 0); // bitmaps decoded once into the cache
    for (auto _ : state) {
        DrawScreen(*d, d->Canvas, 0, 0);
        benchmark::DoNotOptimize(d->Canvas.image().constBits());
    }
    state.counters["kinds"] = static_cast<double>(AllKindsFixture::drawnKinds(*d).size());
    state.counters["widgets"] = MaxWidgets;
}
BENCHMARK(BM_DrawFormOfAllKinds)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
