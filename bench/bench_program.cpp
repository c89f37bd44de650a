// Programming a full device image through the Program window against the emulated module, the port
// set up at 115200 bit/s: the designer's time per page beside the time one page frame takes on the
// wire at that rate. The pseudo-terminal has no baud pacing, so the measured time is the designer's
// own work per page (frame building, the exchange, labels and progress bar) plus the emulator's,
// which runs in the same thread. Wall time counts waits for the processor on a loaded machine; CPU
// time is what the process itself spent.
#include "ModuleEmulator.h"
#include "ScriptedUiHooks.h"

#include "compile/ImageFile.h"
#include "compile/frmProgram.h"
#include "core/Designer.h"
#include "device/RS232Comm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// A page frame: device ID, length (2), command, page number (2), 256 data bytes, checksum.
constexpr int PageFrameBytes = 263;
constexpr double WireMsPerPage = PageFrameBytes * 10.0 / 115200.0 * 1000.0; // 8N1: 10 bits a byte

std::vector<std::uint8_t> pattern(std::size_t pages, int seed) {
    std::vector<std::uint8_t> v(pages * 256);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = std::uint8_t(i * 31 + std::size_t(seed));
    return v;
}

struct Rig {
    Rig() {
        d.ui = &ui;
        d.ProgramFolder = dir.path();
        d.ProjectFolder = dir.path() + QLatin1Char('/');
        d.ProjectName = QStringLiteral("Demo");
        module = std::make_unique<ModuleEmulator>(dir.path(), 7);
        module->attach(d, 5000); // baud index 4: 115200 bit/s
        // A full image: the main header block, the GUI object block of 64 forms, eight fonts, a large
        // bitmap region and audio.
        DeviceImage& im = d.Build.Image;
        im.MainHeaderBlock = pattern(35, 1);
        im.GuiObjectBlock = pattern(2112, 2);
        im.FontRegion = pattern(8 * 224, 3);
        im.BitmapRegion = pattern(4096, 4);
        im.AudioRegion = pattern(256, 5);
        pages = 35 + 2112 + 8 * 224 + 4096 + 256;
        WriteImageFile(d);
        d.Build.ProgramRegionFlags = {1, 1, 1, 1, 1, 1};
    }
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    Designer d;
    std::unique_ptr<ModuleEmulator> module;
    int pages = 0;
};

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_ProgramFullImage(benchmark::State& state) {
    Rig rig;
    frmProgram* w = OpenProgram(rig.d);
    double wallSeconds = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        rig.module->clearFrames();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processCpuSeconds();
        w->CmdStart->click();
        cpuSeconds += processCpuSeconds() - cpuStart;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (w->lblStatus->text() != QStringLiteral("Program Succeeded")) state.SkipWithError("run failed");
    }
    const double pagesRun = double(rig.pages) * double(state.iterations());
    const double wallMsPerPage = wallSeconds * 1000.0 / pagesRun;
    const double cpuMsPerPage = cpuSeconds * 1000.0 / pagesRun;
    state.counters["pages"] = rig.pages;
    state.counters["wall_us_per_page"] = wallMsPerPage * 1000.0;
    state.counters["cpu_us_per_page"] = cpuMsPerPage * 1000.0;
    state.counters["wire_ms_per_page"] = WireMsPerPage;
    state.counters["wall_pct_of_wire"] = wallMsPerPage / WireMsPerPage * 100.0;
    state.counters["cpu_pct_of_wire"] = cpuMsPerPage / WireMsPerPage * 100.0;
    w->close();
}
BENCHMARK(BM_ProgramFullImage)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
