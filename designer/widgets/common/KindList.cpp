#include "core/KindRegistry.h"

void RegisterWidgetKinds(KindRegistry& registry) {
    (void)registry; // each widget kind adds its entry here
}
