#pragma once
// The three settings files share one oracle: the input is the file in the program folder; a refused
// file leaves what the designer held; an accepted one reads the same again (Options.inc: written back,
// it reads the same record and writes the same bytes).
#include "FuzzSupport.h"
#include "ProjectFixture.h"

#include "core/Designer.h"
#include "core/SettingsFiles.h"

#include <QDir>
#include <QFile>

namespace SettingsTarget {

template <typename Read, typename Held>
int run(const char* fileName, const std::uint8_t* data, std::size_t size, Read read, Held held,
        bool writable) {
    FuzzSupport::ensureApplication();
    const QString path = FuzzSupport::root() + QLatin1String(fileName);
    FuzzSupport::writeFile(path, FuzzSupport::bytesOf(data, size));
    auto d = ProjectFixture::makeDesigner(FuzzSupport::root());
    const auto before = held(*d);
    read(*d);
    if (d->SettingsFileStatus != SettingsStatus::Ok) {
        FUZZ_CHECK(held(*d) == before);
        return 0;
    }
    const auto accepted = held(*d);
    if (writable) {
        WriteOptionsFile(*d);
        FUZZ_CHECK(d->OptionsWriteStatus == 0);
        const QByteArray written = FuzzSupport::readFile(path);
        auto again = ProjectFixture::makeDesigner(FuzzSupport::root());
        read(*again);
        FUZZ_CHECK(again->SettingsFileStatus == SettingsStatus::Ok);
        FUZZ_CHECK(held(*again) == accepted);
        WriteOptionsFile(*again);
        FUZZ_CHECK(FuzzSupport::readFile(path) == written);
    } else {
        auto again = ProjectFixture::makeDesigner(FuzzSupport::root());
        read(*again);
        FUZZ_CHECK(again->SettingsFileStatus == SettingsStatus::Ok);
        FUZZ_CHECK(held(*again) == accepted);
    }
    return 0;
}

// The file as the build installs it, as a seed.
inline void defaultSeed(const QString& folder, const char* fileName) {
    FuzzSupport::writeSeed(
        folder, QLatin1String(fileName),
        FuzzSupport::readFile(QStringLiteral(PEXTA_FUZZ_DEFAULTS "/") + QLatin1String(fileName)));
}

} // namespace SettingsTarget
