#include "core/KindRegistry.h"
#include "editor/Wid_Screen.h"

void RegisterWidgetKinds(KindRegistry& registry) {
    RegisterScreenKind(registry);
}
