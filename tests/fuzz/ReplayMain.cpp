// Feeds files to a fuzz target's entry function, without libFuzzer: the regression inputs in CI, and
// the seed inputs (--seeds <folder> writes them; --with-seeds also replays them). A file named *.qz
// is fed as qUncompress of its bytes.
//   replay_<name> [--with-seeds] [--seeds <folder>] <file or folder>...
#include "FuzzSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

QStringList filesOf(const QString& path) {
    if (QFileInfo(path).isFile()) return {path};
    QStringList files;
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
}

int replay(const QString& path) {
    QByteArray bytes = FuzzSupport::readFile(path);
    // Large inputs (a project file is 5 MB of mostly zeros) are kept compressed.
    if (path.endsWith(QLatin1String(".qz"))) bytes = qUncompress(bytes);
    std::fprintf(stderr, "replay %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
    return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    FuzzSupport::ensureApplication();
    QStringList inputs;
    QTemporaryDir seeds;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--seeds") && i + 1 < argc) {
            pextaFuzzSeeds(QString::fromLocal8Bit(argv[++i]));
        } else if (arg == QLatin1String("--with-seeds")) {
            pextaFuzzSeeds(seeds.path());
            inputs << seeds.path();
        } else {
            inputs << arg;
        }
    }
    int count = 0;
    for (const QString& input : inputs) {
        for (const QString& file : filesOf(input)) {
            replay(file);
            ++count;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", count);
    return 0;
}
