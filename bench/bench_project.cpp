// Save and open of a full project (64 forms of 64 widgets, each with a name, a text and three bitmap
// names), next to writing and reading the same bytes raw and to packing and unpacking them in memory.
// The raw writes replace the file as carefully as a save does (a temporary, synced, renamed over it).
#include "FloorWrite.h"
#include "ProjectFixture.h"
#include "core/Project.h"
#include "core/ProjectRecordIo.h"
#include "editor/ProjectTreeView.h"
#include "platform/RecordIo.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

struct FullProject {
    QTemporaryDir dir;
    std::unique_ptr<Designer> d;
    QString path;
    QByteArray bytes;

    FullProject() {
        d = ProjectFixture::makeDesigner(dir.path());
        ProjectFixture::fillProject(*d, 64, 64);
        path = dir.filePath(QStringLiteral("Full.pjt"));
        d->ProjectFilePath = path;
        d->ProjectName = QStringLiteral("Full.pjt");
        SaveProject(*d);
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    }
};

void setBytes(benchmark::State& state, const FullProject& p) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * p.bytes.size());
    state.counters["file_bytes"] = static_cast<double>(p.bytes.size());
}

void BM_SaveProject(benchmark::State& state) {
    FullProject p;
    for (auto _ : state) {
        SaveProject(*p.d);
        if (p.d->ProjectStatus != 0) state.SkipWithError("save failed");
    }
    setBytes(state, p);
}

void BM_WriteRawBytes(benchmark::State& state) {
    FullProject p;
    const QString path = p.dir.filePath(QStringLiteral("Raw.bin"));
    for (auto _ : state) {
        if (!FloorWrite::replaceWhole(path, p.bytes)) state.SkipWithError("write failed");
    }
    setBytes(state, p);
}

void BM_OpenProject(benchmark::State& state) {
    FullProject p;
    auto target = ProjectFixture::makeDesigner(p.dir.path());
    for (auto _ : state) {
        OpenProject(*target, p.path);
        if (target->ProjectStatus != 0) state.SkipWithError("open failed");
    }
    setBytes(state, p);
}

void BM_ReadRawBytes(benchmark::State& state) {
    FullProject p;
    for (auto _ : state) {
        QFile f(p.path);
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("read failed");
        QByteArray data = f.readAll();
        benchmark::DoNotOptimize(data.data());
    }
    setBytes(state, p);
}

// Open as the designer does it, with the main window's tree view following the tree: the view is
// rebuilt once per open. The view is on screen at the size it has in the main window, and the events
// that follow an open (its layout and one repaint) are handled inside the measured time.
void BM_OpenProjectWithTreeView(benchmark::State& state) {
    FullProject p;
    auto target = ProjectFixture::makeDesigner(p.dir.path());
    ProjectTreeView view(target->Tree);
    view.resize(210, 600);
    view.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        OpenProject(*target, p.path);
        QCoreApplication::processEvents();
        if (target->ProjectStatus != 0 || view.topLevelItemCount() != 1) state.SkipWithError("open failed");
    }
    setBytes(state, p);
}

// Reading the project file's bytes raw and writing them to another file.
bool rawReadAndWrite(const FullProject& p, const QString& path) {
    QFile in(p.path);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = in.readAll();
    return FloorWrite::replaceWhole(path, data);
}

// The goal of the file commands: open plus save within 1.5 times reading plus writing the bytes raw,
// synced as the designer's writer syncs them. Both pairs run here, one after the other, so the ratio
// comes from one run: the counter "x_floor" is the best open and save over the best raw read and
// write (on a busy machine a mean measures the other processes as much as the code); "code_ms" and
// "floor_ms" are the two times.
void BM_OpenAndSave(benchmark::State& state) {
    FullProject p;
    auto target = ProjectFixture::makeDesigner(p.dir.path());
    const QString savePath = p.dir.filePath(QStringLiteral("Saved.pjt"));
    const QString rawPath = p.dir.filePath(QStringLiteral("Raw.bin"));
    const auto seconds = [](auto&& run) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    double floor = 1e9;
    for (int i = 0; i < 30; ++i) floor = std::min(floor, seconds([&] { rawReadAndWrite(p, rawPath); }));
    double best = 1e9;
    for (auto _ : state) {
        best = std::min(best, seconds([&] {
                            OpenProject(*target, p.path);
                            target->ProjectFilePath = savePath;
                            SaveProject(*target);
                        }));
        if (target->ProjectStatus != 0) state.SkipWithError("open or save failed");
    }
    state.counters["x_floor"] = best / floor;
    state.counters["code_ms"] = best * 1000;
    state.counters["floor_ms"] = floor * 1000;
    setBytes(state, p);
}

void BM_RawReadAndWrite(benchmark::State& state) {
    FullProject p;
    const QString path = p.dir.filePath(QStringLiteral("Raw.bin"));
    for (auto _ : state)
        if (!rawReadAndWrite(p, path)) state.SkipWithError("read or write failed");
    setBytes(state, p);
}

// The serialisers alone, without the file.
void BM_PackInMemory(benchmark::State& state) {
    FullProject p;
    ProjectRecord record;
    record.Magic = ProjectMagic;
    record.Version = ProjectVersion;
    record.Settings = p.d->ModuleSettings;
    for (auto _ : state) {
        RecordWriter out;
        WriteProjectFile(out, record, p.d->ScreenTable, p.d->WidgetTable);
        benchmark::DoNotOptimize(out.data().data());
    }
    setBytes(state, p);
}

void BM_UnpackInMemory(benchmark::State& state) {
    FullProject p;
    for (auto _ : state) {
        auto contents = std::make_unique<ProjectFileContents>();
        if (ReadProjectFile(p.bytes, *contents) != ProjectFileCheck::Ok) state.SkipWithError("bad file");
        benchmark::DoNotOptimize(contents.get());
    }
    setBytes(state, p);
}

} // namespace

BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRawBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRawBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProjectWithTreeView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadAndWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackInMemory)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The tree view is a widget.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
