// Hardware.inc.
#include "SettingsTarget.h"

// Hands SettingsTarget::run two callbacks: one reads the hardware list into a designer, the other
// returns the list and its count as one value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return SettingsTarget::run(
        HardwareFileName, data, size, [](Designer& d) { ReadHardwareList(d); },
        [](const Designer& d) { return std::make_pair(d.HardwareList, d.HardwareListCount); }, false);
}

void pextaFuzzSeeds(const QString& folder) {
    FuzzSupport::ensureApplication();
    SettingsTarget::defaultSeed(folder, HardwareFileName);
}
