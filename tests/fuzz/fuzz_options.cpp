// Options.inc.
#include "SettingsTarget.h"

// Passes the input to SettingsTarget::run with ReadOptionsFile as the reader and the designer's
// whole options record as the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return SettingsTarget::run(
        OptionsFileName, data, size, [](Designer& d) { ReadOptionsFile(d); },
        [](const Designer& d) { return d.OptionsRecord; }, true);
}

void pextaFuzzSeeds(const QString& folder) {
    FuzzSupport::ensureApplication();
    SettingsTarget::defaultSeed(folder, OptionsFileName);
    // What the designer writes for other values.
    auto d = ProjectFixture::makeDesigner(FuzzSupport::root());
    d->OptionsRecord = OptionsRecordType{4, 255, 0, 1};
    // This leaves the file in the root folder, from where the seed's bytes are then read, so it
    // has to come first.
    WriteOptionsFile(*d);
    FuzzSupport::writeSeed(folder, QStringLiteral("written.inc"),
                           FuzzSupport::readFile(FuzzSupport::root() + QLatin1String(OptionsFileName)));
}
