// Drawing project bitmaps the way a form does: forty 128 x 128 bitmaps of the res folder onto an
// 800 x 480 canvas, opaque and transparent, from the decoded-file cache and from the files themselves.
#include "core/Designer.h"
#include "platform/Surface.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "resources/BitmapState.h"

#include "FileClock.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int Count = 40;
// 40 pictures of 128 x 128 make 655,360 source pixels for each form drawn.
constexpr int Side = 128;

// The folder is declared before the Designer, so it is destroyed after it and the files outlast
// the Designer that refers to them.
struct Form {
    QTemporaryDir dir;
    std::unique_ptr<Designer> d = std::make_unique<Designer>();
    Surface canvas{800, 480, 0x808080};

    explicit Form(int backStyle) {
        // QImage::save creates no folders, so res must exist before the first picture is saved.
        QDir(dir.path()).mkdir(QStringLiteral("res"));
        d->ProjectFolder = dir.path() + QLatin1Char('/');
        d->LcdWidth = 800;
        d->LcdHeight = 480;
        d->BitmapCapacityPages = 57344;
        SeeFilesAsSavedLongAgo(*d);
        for (int i = 0; i < Count; ++i) {
            QImage picture(Side, Side, QImage::Format_RGB32);
            // The i * 6 in the blue channel makes each file's content different; at i = 39 it
            // reaches 234, still within a byte.
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x)
                    picture.setPixel(x, y,
                                     (x + y) % 7 == 0 ? qRgb(255, 255, 255) : qRgb(x * 2, y * 2, i * 6));
            picture.setPixel(0, 0, qRgb(255, 255, 255));
            const QString name = QStringLiteral("bmp%1.bmp").arg(i);
            picture.save(dir.path() + QStringLiteral("/res/") + name, "BMP");
            AddProjectBitmap(*d, name.toStdString());
            SetBitmapBackStyle(*d, name.toStdString(), backStyle);
        }
    }

    void draw() {
        for (int i = 0; i < Count; ++i) {
            const std::string name = "bmp" + std::to_string(i) + ".bmp";
            // Eight to a row, in steps smaller than a bitmap, so neighbours overlap. Number 39
            // lands at 700, 384 and would end at 828, 512, past the canvas edges.
            DrawProjectBitmap(*d, canvas, name, (i % 8) * 100, (i / 8) * 96, 1, 0, 0);
        }
    }
};

void drawForm(benchmark::State& state, int backStyle, bool cached) {
    Form form(backStyle);
    // Checked before timing; SkipWithError does not leave the function, so the return is needed.
    if (CountBitmaps(*form.d) != Count) {
        state.SkipWithError("bitmaps not added");
        return;
    }
    for (auto _ : state) {
        // Emptied inside the timed loop, so every form decodes its files again. The system may
        // still serve their bytes from memory.
        if (!cached) form.d->Bitmaps.Cache = BitmapFileCache{};
        form.draw();
        benchmark::DoNotOptimize(form.canvas.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * Count);
    // Counts source pixels, including those overlapped or beyond the canvas.
    state.counters["pixels/s"] =
        benchmark::Counter(double(state.iterations()) * Count * Side * Side, benchmark::Counter::kIsRate);
}

void BM_FormOf40Opaque_Cached(benchmark::State& state) {
    drawForm(state, 0, true);
}
void BM_FormOf40Transparent_Cached(benchmark::State& state) {
    drawForm(state, 1, true);
}
void BM_FormOf40Opaque_FromFiles(benchmark::State& state) {
    drawForm(state, 0, false);
}
void BM_FormOf40Transparent_FromFiles(benchmark::State& state) {
    drawForm(state, 1, false);
}

// A PictureBox draws with limits: the folded path.
void BM_FormOf40Folded_Cached(benchmark::State& state) {
    Form form(1);
    for (auto _ : state) {
        for (int i = 0; i < Count; ++i) {
            const std::string name = "bmp" + std::to_string(i) + ".bmp";
            const int x = (i % 8) * 100, y = (i / 8) * 96;
            // The limits are canvas positions, not sizes: bitmap 9 at 100, 96 gets 190, 186. Being
            // 90 wide and high, each area stays inside its 100 x 96 cell.
            DrawProjectBitmap(*form.d, form.canvas, name, x, y, 1, x + 90, y + 90);
        }
        benchmark::DoNotOptimize(form.canvas.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

// Times are per form of 40 bitmaps; the items rate is per bitmap.
BENCHMARK(BM_FormOf40Opaque_Cached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormOf40Transparent_Cached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormOf40Folded_Cached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormOf40Opaque_FromFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormOf40Transparent_FromFiles)->Unit(benchmark::kMicrosecond);

} // namespace

// The stock main suffices, as QImage needs no QGuiApplication.
BENCHMARK_MAIN();
