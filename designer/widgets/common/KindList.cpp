/*
 * Hands the registry one descriptor per object kind, the screen first and then the ten widget
 * kinds. Each descriptor function is declared in a header of that kind's own folder, so adding a
 * kind takes both an include and an add line here.
 */
#include "widgets/common/KindList.h"

#include "core/KindRegistry.h"
#include "widgets/bargraph/Wid_BarGraph.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/chart/Wid_Chart.h"
#include "widgets/image/Wid_Image.h"
#include "widgets/needle/Wid_Needle.h"
#include "widgets/numberbox/Wid_NumberBox.h"
#include "widgets/picturebox/Wid_PictureBox.h"
#include "widgets/screen/Wid_Screen.h"
#include "widgets/shape/Wid_Shape.h"
#include "widgets/slider/Wid_Slider.h"
#include "widgets/textbox/Wid_TextBox.h"

void RegisterWidgetKinds(KindRegistry& registry) {
    registry.add(ScreenKind());
    registry.add(TextBoxKind());
    registry.add(ButtonKind());
    registry.add(NeedleKind());
    registry.add(NumberBoxKind());
    registry.add(SliderKind());
    registry.add(ChartKind());
    registry.add(BarGraphKind());
    registry.add(PictureBoxKind());
    registry.add(ImageKind());
    registry.add(ShapeKind());
}
