// LCD.inc.
#include "SettingsTarget.h"

// Hands SettingsTarget::run two callbacks: one reads the LCD list into a designer, the other
// returns the list and its count together.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return SettingsTarget::run(
        LcdFileName, data, size, [](Designer& d) { ReadLcdList(d); },
        [](const Designer& d) { return std::make_pair(d.LcdList, d.LcdListCount); }, false);
}

void pextaFuzzSeeds(const QString& folder) {
    FuzzSupport::ensureApplication();
    SettingsTarget::defaultSeed(folder, LcdFileName);
}
