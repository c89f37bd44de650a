#pragma once
// The settings, colour, resource and console windows by their names, opened as the program opens them: the
// resource windows through their openers (one window each), the others made and shown.
#include "core/frmHardwareConfig.h"
#include "core/frmOptions.h"
#include "core/frmProjectProperties.h"
#include "device/frmObjCommands.h"
#include "editor/frmColorSets.h"
#include "editor/frmEditPalette.h"
#include "resources/frmFontEditor.h"
#include "resources/frmProjectAudio.h"
#include "resources/frmProjectBitmaps.h"
#include "resources/frmProjectFonts.h"

#include <QString>
#include <QWidget>

inline QWidget* openWindowByName(const QString& name, Designer& d) {
    if (name == QLatin1String("frmProjectBitmaps")) return ShowProjectBitmaps(d, nullptr);
    if (name == QLatin1String("frmProjectFonts")) return OpenProjectFonts(d);
    if (name == QLatin1String("frmProjectAudio")) return ShowProjectAudio(d);
    if (name == QLatin1String("frmFontEditor")) return OpenFontEditor(d);
    if (name == QLatin1String("frmObjCommands")) return OpenObjCommands(d);
    QWidget* w = nullptr;
    if (name == QLatin1String("frmOptions"))
        w = new frmOptions(d);
    else if (name == QLatin1String("frmProjectProperties"))
        w = new frmProjectProperties(d);
    else if (name == QLatin1String("frmHardwareConfig"))
        w = new frmHardwareConfig(d);
    else if (name == QLatin1String("frmObjectColors"))
        w = new frmObjectColors(d);
    else if (name == QLatin1String("frmEditPalette"))
        w = new frmEditPalette(d);
    if (w) w->show();
    return w;
}
