/*
 * Connects each kind number with the function that opens its property dialog. The openers are set
 * on descriptors that the registry already holds, and the other parts of a descriptor are handed
 * back unchanged.
 */
#include "widgets/common/frmDialogRegistry.h"

#include "widgets/bargraph/frmWid_BarGraph.h"
#include "widgets/button/frmWid_Button.h"
#include "widgets/chart/frmWid_Chart.h"
#include "widgets/image/frmWid_Image.h"
#include "widgets/needle/frmWid_Needle.h"
#include "widgets/numberbox/frmWid_NumberBox.h"
#include "widgets/picturebox/frmWid_PictureBox.h"
#include "widgets/screen/frmWid_Screen.h"
#include "widgets/shape/frmWid_Shape.h"
#include "widgets/slider/frmWid_Slider.h"
#include "widgets/textbox/frmWid_TextBox.h"

namespace {

// Sets a kind's dialog opener; the rest of its descriptor stays.
void setDialog(KindRegistry& registry, int kind, OpenDialogProc open) {
    // set() takes a whole descriptor, so the change is made on a copy of the present one; a fresh
    // descriptor would hand over blank values for all the other parts.
    KindDescriptor entry = registry[kind];
    entry.openDialog = open;
    registry.set(kind, entry);
}

} // namespace

void RegisterWidgetDialogs(KindRegistry& registry) {
    // A new kind needs a row here, or its openDialog stays as it was.
    setDialog(registry, Kind::Form, OpenScreenDialogIn);
    setDialog(registry, Kind::TextBox, OpenTextBoxDialog);
    setDialog(registry, Kind::Button, OpenButtonDialog);
    setDialog(registry, Kind::PictureBox, OpenPictureBoxDialog);
    setDialog(registry, Kind::Image, OpenImageDialog);
    setDialog(registry, Kind::Shape, OpenShapeDialog);
    setDialog(registry, Kind::Slider, OpenSliderDialog);
    setDialog(registry, Kind::Needle, OpenNeedleDialog);
    setDialog(registry, Kind::Chart, OpenChartDialog);
    setDialog(registry, Kind::BarGraph, OpenBarGraphDialog);
    setDialog(registry, Kind::NumberBox, OpenNumberBoxDialog);
}
