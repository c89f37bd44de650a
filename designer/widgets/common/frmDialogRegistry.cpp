#include "widgets/common/frmDialogRegistry.h"

#include "core/KindRegistry.h"

void RegisterWidgetDialogs(KindRegistry& registry)
{
    (void)registry; // each kind's dialog (and the screen dialog) adds its opener here
}
