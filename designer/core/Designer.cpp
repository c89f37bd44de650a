#include "core/Designer.h"

Designer::Designer() {
    RegisterWidgetKinds(Kinds);
}
Designer::~Designer() = default;

QString Designer::ResFolder() const {
    return ProjectFolder + QStringLiteral("res/");
}
