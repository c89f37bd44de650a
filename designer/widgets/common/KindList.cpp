// The registration list of the object kinds: one line per kind. A kind with its own folder
// registers its descriptor here; a kind not written yet stands as a PendingKind.
#include "core/KindRegistry.h"
#include "editor/Wid_Screen.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/common/PendingKinds.h"
#include "widgets/image/Wid_Image.h"
#include "widgets/picturebox/Wid_PictureBox.h"
#include "widgets/shape/Wid_Shape.h"
#include "widgets/textbox/Wid_TextBox.h"

void RegisterWidgetKinds(KindRegistry& registry) {
    registry.add(ScreenKind());
    registry.add(TextBoxKind());
    registry.add(ButtonKind());
    registry.add(PendingKind(Kind::Needle));
    registry.add(PendingKind(Kind::NumberBox));
    registry.add(PendingKind(Kind::Slider));
    registry.add(PendingKind(Kind::Chart));
    registry.add(PendingKind(Kind::BarGraph));
    registry.add(PictureBoxKind());
    registry.add(ImageKind());
    registry.add(ShapeKind());
}
