// The serial link against the emulated module on a pseudo-terminal: round trip of a one-byte
// reply, page-write rate, and the designer's CPU time while it waits for a slow reply.
#include "ModuleEmulator.h"
#include "ScriptedUiHooks.h"
#include "device/LinkState.h"

#include "core/Designer.h"
#include "device/FlashCommands.h"
#include "device/RS232Comm.h"
#include "device/TerCommands.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Members are destroyed in reverse order, so the emulator goes first, then the designer, then the
// hooks it points to through d.ui, and last the temporary folder. Reordering them would break
// that.
struct Rig {
    explicit Rig(int timeoutMs) {
        d.ui = &ui;
        d.ProgramFolder = dir.path();
        module = std::make_unique<ModuleEmulator>(dir.path(), 7);
        module->attach(d, timeoutMs);
    }
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    Designer d;
    std::unique_ptr<ModuleEmulator> module;
};

// Counts the processor time of the whole process, all threads together. Time spent asleep adds
// nothing, which lets a caller tell idle waiting from polling.
double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_RoundTripOneByteReply(benchmark::State& state) {
    Rig rig(2000);
    SendClearScreen(rig.d); // opens the port
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SendClearScreen(rig.d);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        // Reply code 6 is ASCII ACK. The check follows the second clock reading, so it is not part
        // of the sample.
        if (rig.d.Link.ReplyCode != 6) state.SkipWithError("no ACK");
    }
    std::sort(micros.begin(), micros.end());
    // With an even count this takes the upper of the two middle samples: four samples give index
    // 2.
    state.counters["median_us"] = micros.empty() ? 0.0 : micros[micros.size() / 2];
}
BENCHMARK(BM_RoundTripOneByteReply)->Unit(benchmark::kMicrosecond);

void BM_PageWrites(benchmark::State& state) {
    Rig rig(2000);
    const std::vector<std::uint8_t> region(256 * 64, 0x5A);
    std::int32_t page = 0;
    for (auto _ : state) {
        WriteBitmapPage(rig.d, region, page);
        // The region holds 64 pages of 256 bytes, so the page number runs from 0 to 63 and wraps
        // before it could point past the end.
        page = (page + 1) % 64;
        if (rig.d.Link.ReplyCode != 6) state.SkipWithError("no ACK");
    }
    state.counters["pages_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(state.iterations() * 263);
}
BENCHMARK(BM_PageWrites)->Unit(benchmark::kMicrosecond);

void BM_WaitForSlowReply(benchmark::State& state) {
    Rig rig(5000);
    SendClearScreen(rig.d);
    // Set only after the first command, so opening the port is not delayed.
    rig.module->setReplyDelay(2000);
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        SendClearScreen(rig.d);
        const double cpu = processCpuSeconds() - cpuBefore;
        if (rig.d.Link.ReplyCode != 6) state.SkipWithError("no ACK");
        state.counters["process_cpu_ms"] = cpu * 1000.0;
    }
}
// One pass means one wait, and real time is reported because CPU time would hide the waiting.
BENCHMARK(BM_WaitForSlowReply)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
