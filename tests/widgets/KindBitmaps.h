#pragma once
// Project bitmaps for the widget tests: a BMP of one colour written into the res folder and added to
// the bitmap table, and removing one again.
#include "core/Designer.h"
#include "platform/Surface.h"
#include "resources/Bitmap.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <string>

namespace KindBitmaps {

// res/<name>, width x height of `color` (0x00BBGGRR), in the next bitmap slot; the slot, or -1.
inline int addBitmap(Designer& d, const std::string& name, int width, int height, Surface::Color color) {
    QDir().mkpath(d.ResFolder());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Surface::toQRgb(color));
    if (!image.save(d.ResFolder() + QString::fromStdString(name), "BMP")) return -1;
    if (AddProjectBitmap(d, name) != 0) return -1;
    return FindBitmapSlot(d, name);
}

} // namespace KindBitmaps
