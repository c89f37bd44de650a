// Building the largest project the tables allow: 512 bitmaps filling the 16MB module's 57344 bitmap
// pages, 8 fonts and 16 clips of 128 pages each, through the resource stages, the main header, the
// checksum and the image file; against the floor of reading every input file and writing an image
// file of the same size once, synced as the build's is. The goal: the build within 1.3 times its
// floor. The counter "x_floor" is the build's best time over the floor's best; "code_ms" and
// "floor_ms" are the two times themselves.
#include "compile/AudioRegion.h"
#include "compile/BitmapRegion.h"
#include "compile/FontRegion.h"
#include "compile/GuiObjectBlock.h"
#include "compile/ImageChecksum.h"
#include "compile/ImageFile.h"
#include "compile/MainHeaderBlock.h"
#include "core/Designer.h"
#include "resources/Bitmap.h"
#include "resources/BitmapState.h"
#include "resources/FontFile.h"
#include "resources/FontTable.h"

#include "FileClock.h"
#include "FloorWrite.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int BitmapCount = 512;
constexpr int BitmapWidth = 128; // 128 x 112 pixels = 112 pages; 512 of them = 57344 pages
constexpr int BitmapHeight = 112;
constexpr int FontCount = 8;
constexpr int ClipCount = 16;
constexpr int ClipSamples = 32768; // 128 pages; 16 of them = 2048 pages
constexpr std::size_t GuiBlockSize = 540672;

QByteArray audioFile(const std::string& name, int seed) {
    QByteArray out;
    const auto le = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto str = [&](const std::string& s) {
        le(std::uint32_t(s.size()), 2);
        out.append(s.data(), qsizetype(s.size()));
    };
    str("Velmor Technology Pexta Audio");
    str("V1.00");
    str(name);
    str("");
    for (int v : {0, 0, 0, 0, 1}) le(std::uint32_t(v), 2);
    le(ClipSamples / 256, 2);
    le(ClipSamples, 4);
    le(0, 4);
    le(0, 4);
    for (int i = 0; i < ClipSamples; ++i) out.append(char((i * seed) & 0xFF));
    return out;
}

struct LargestProject {
    QTemporaryDir dir;
    std::unique_ptr<Designer> d = std::make_unique<Designer>();
    QStringList inputs;
    bool ok = true;

    LargestProject() {
        QDir(dir.path()).mkdir(QStringLiteral("res"));
        d->ProjectFolder = dir.path() + QLatin1Char('/');
        d->ProjectName = QStringLiteral("Largest");
        d->LcdWidth = 800;
        d->LcdHeight = 480;
        d->BitmapCapacityPages = 57344;
        d->FontPagesAvailable = 1792;
        d->HardwareConfig.Reserved1 = 3;
        SeeFilesAsSavedLongAgo(*d);

        for (int i = 0; i < BitmapCount; ++i) {
            QImage picture(BitmapWidth, BitmapHeight, QImage::Format_RGB32);
            for (int y = 0; y < BitmapHeight; ++y)
                for (int x = 0; x < BitmapWidth; ++x) picture.setPixel(x, y, qRgb(x * 2, y * 2, i / 2));
            const QString name = QStringLiteral("bmp%1.bmp").arg(i);
            ok = ok && picture.save(res(name), "BMP");
            ok = ok && AddProjectBitmap(*d, name.toStdString()) == 0;
            SetBitmapBackStyle(*d, name.toStdString(), i % 2);
            inputs << res(name);
        }
        for (int id = 0; id < FontCount; ++id) {
            FontRecord h;
            h.Magic = FontFile::Magic;
            h.Version = FontFile::Version;
            h.FileTitle = "Font" + std::to_string(id) + ".pxf";
            h.FontID = std::int16_t(id);
            h.FirstChar = 32;
            h.LastChar = 255;
            h.Height = 16;
            h.Reserved = 1;
            h.MaxWidth = 40;
            h.MaxHeight = 50;
            std::vector<std::uint8_t> block(FontFile::GlyphBlockSize);
            for (std::size_t k = 0; k < block.size(); ++k) block[k] = std::uint8_t(k * (id + 3));
            const QString name = QString::fromStdString(h.FileTitle);
            ok = ok && FontFile::Write(res(name), h, block);
            ok = ok && LoadProjectFontFile(*d, name) == id;
            inputs << res(name);
        }
        for (int s = 0; s < ClipCount; ++s) {
            const std::string name = "clip" + std::to_string(s) + ".pxa";
            QFile f(res(QString::fromStdString(name)));
            ok = ok && f.open(QIODevice::WriteOnly) && f.write(audioFile(name, s + 1)) > 0;
            AudioRecord& a = d->AudioTable[std::size_t(s)];
            a.FileName = name;
            a.Slot = std::int16_t(s);
            a.AudioID = -1;
            a.SampleRate = 1;
            a.Pages = ClipSamples / 256;
            a.SampleCount = ClipSamples;
            inputs << f.fileName();
        }
    }

    QString res(const QString& name) const { return dir.path() + QStringLiteral("/res/") + name; }

    // The build as the Build window runs it, from files not decoded before.
    bool build() {
        Designer& x = *d;
        x.Bitmaps.Cache = BitmapFileCache{};
        CheckBitmapList(x);
        if (x.Build.BitmapCheckCode != 0 || !CompileBitmaps(x)) return false;
        CheckFontList(x);
        if (x.Build.FontCheckCode != 0 || !CompileFonts(x)) return false;
        CheckAudioList(x);
        if (x.Build.AudioCheckCode != 0 || !CompileAudioFiles(x)) return false;
        CompileMainHeaders(x);
        if (x.Build.MainHeaderCompileOk != 1) return false;
        if (!CompileGuiObjects(x).ok) return false;
        ComputeImageChecksum(x);
        WriteImageFile(x);
        return x.Build.ImageFileOk == 1;
    }

    // Reading every input file whole and writing an image file of the same size once, as carefully as
    // the build writes its image.
    bool floor() const {
        qint64 total = ImageFileHeaderSize + 8960 + qint64(GuiBlockSize) + FontCount * 57344 + 57344 * 256 +
                       ClipCount * ClipSamples;
        for (const QString& path : inputs) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) return false;
            benchmark::DoNotOptimize(f.readAll().constData());
        }
        const QByteArray image(total, '\x5A');
        return FloorWrite::replaceWhole(dir.path() + QStringLiteral("/Floor.Hex"), image);
    }
};

// The floor's best of 30 runs, as many as the open-and-save benchmark takes for its floor: a best of
// few runs is a floor set too high.
double floorSeconds(const LargestProject& p) {
    double best = 1e9;
    for (int i = 0; i < 30; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        p.floor();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

void BM_BuildLargestProject(benchmark::State& state) {
    LargestProject p;
    if (!p.ok || !p.build()) {
        state.SkipWithError("project not built");
        return;
    }
    // Best against best: on a busy machine a mean measures the other processes as much as the build.
    const double floor = floorSeconds(p);
    double best = 1e9;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!p.build()) state.SkipWithError("build failed");
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["x_floor"] = best / floor;
    state.counters["code_ms"] = best * 1000;
    state.counters["floor_ms"] = floor * 1000;
}

void BM_FloorReadInputsWriteImage(benchmark::State& state) {
    LargestProject p;
    for (auto _ : state)
        if (!p.floor()) state.SkipWithError("floor failed");
}

} // namespace

BENCHMARK(BM_BuildLargestProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FloorReadInputsWriteImage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
