#include "widgets/common/frmDialogRegistry.h"

#include "core/KindRegistry.h"
#include "editor/frmWid_Screen.h"

void RegisterWidgetDialogs(KindRegistry& registry)
{
    RegisterScreenDialog(registry);
}
