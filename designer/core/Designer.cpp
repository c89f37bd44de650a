#include "core/Designer.h"

Designer::Designer() {
    RegisterWidgetKinds(Kinds);
    // Every change to what Save writes is announced by one of these: the changed mark follows them.
    const auto mark = [this] { ProjectChanged = true; };
    QObject::connect(&events, &DesignerEvents::formChanged, &events, mark);
    QObject::connect(&events, &DesignerEvents::widgetChanged, &events, mark);
    QObject::connect(&events, &DesignerEvents::resourcesChanged, &events, mark);
    QObject::connect(&events, &DesignerEvents::projectPropertiesChanged, &events, mark);
}
Designer::~Designer() = default;

QString Designer::ResFolder() const {
    return ProjectFolder + QStringLiteral("res/");
}
