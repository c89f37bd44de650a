#include "core/KindRegistry.h"
#include "editor/Wid_Screen.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/image/Wid_Image.h"
#include "widgets/picturebox/Wid_PictureBox.h"
#include "widgets/shape/Wid_Shape.h"
#include "widgets/textbox/Wid_TextBox.h"

namespace {

// Sets the model side of a kind's entry; the dialog opener that the window side registers stays.
void setKind(KindRegistry& registry, int kind, DrawProc draw, TableBuilder properties,
             TableBuilder commands) {
    KindEntry entry = registry[kind];
    entry.draw = draw;
    entry.buildPropertyTable = properties;
    entry.buildCommandTable = commands;
    registry.set(kind, entry);
}

} // namespace

void RegisterWidgetKinds(KindRegistry& registry) {
    RegisterScreenKind(registry);
    setKind(registry, Kind::TextBox, DrawTextBox, BuildTextBoxPropertyTable, BuildTextBoxCommandTable);
    setKind(registry, Kind::Button, DrawButton, BuildButtonPropertyTable, BuildButtonCommandTable);
    setKind(registry, Kind::PictureBox, DrawPictureBoxWidget, BuildPictureBoxPropertyTable,
            BuildPictureBoxCommandTable);
    setKind(registry, Kind::Image, DrawImageWidget, BuildImagePropertyTable, BuildImageCommandTable);
    setKind(registry, Kind::Shape, DrawShapeWidget, BuildShapePropertyTable, BuildShapeCommandTable);
}
