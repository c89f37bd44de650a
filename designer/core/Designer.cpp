#include "core/Designer.h"

#include "device/LinkState.h"
#include "device/RS232Comm.h"
#include "resources/AudioState.h"
#include "resources/BitmapState.h"
#include "resources/FontState.h"
#include "widgets/common/KindList.h"
#include "widgets/common/WidgetDialogState.h"

struct Designer::AreaStates {
    WidgetDialogState WidgetDialogs;
    BitmapState Bitmaps;
    FontState Fonts;
    AudioState Audio;
    DeviceLinkState Link;
};

Designer::Designer()
    : areas_(std::make_unique<AreaStates>()), WidgetDialogs(areas_->WidgetDialogs), Bitmaps(areas_->Bitmaps),
      Fonts(areas_->Fonts), Audio(areas_->Audio), Link(areas_->Link) {
    RegisterWidgetKinds(Kinds);
    // Every change to what Save writes is announced by one of these: the changed mark follows them.
    const auto mark = [this] { ProjectChanged = true; };
    QObject::connect(&events, &DesignerEvents::formChanged, &events, mark);
    QObject::connect(&events, &DesignerEvents::widgetChanged, &events, mark);
    QObject::connect(&events, &DesignerEvents::resourcesChanged, &events, mark);
    QObject::connect(&events, &DesignerEvents::projectPropertiesChanged, &events, mark);
    // The model below the link announces new port settings; the link follows at once.
    QObject::connect(&events, &DesignerEvents::serialSettingsChanged, &events,
                     [this] { OpenSerialPort(*this); });
}
Designer::~Designer() = default;

QString Designer::ResFolder() const {
    return ProjectFolder + QStringLiteral("res/");
}
