/*
 * Turns a project's bitmap file into one that cannot be shown, by deleting it, by overwriting it
 * with text, or by making its reads come back short. A caller then draws a preview and has it
 * scanned row by row for the first pixel that differs from an expected colour; an empty result
 * means a uniform picture.
 */
#include "UnshowableBitmap.h"

#include "core/Designer.h"
#include "platform/Surface.h"
#include "resources/BitmapState.h"

#include <QFile>
#include <QTest>

const char* UnshowableName(Unshowable how) {
    switch (how) {
    case Unshowable::Missing:
        return "file missing";
    case Unshowable::NotABitmap:
        return "not a bitmap";
    case Unshowable::StillChanging:
        return "still changing";
    }
    return "";
}

void MakeUnshowable(Designer& d, const QString& name, Unshowable how) {
    const QString path = d.ResFolder() + name;
    switch (how) {
    case Unshowable::Missing:
        QVERIFY(QFile::remove(path));
        break;
    case Unshowable::NotABitmap: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text opens with the BMP signature BM, so a check of the first two bytes alone would
        // take it for a bitmap.
        QVERIFY(file.write("BM, but no bitmap") > 0);
        break;
    }
    case Unshowable::StillChanging:
        d.Bitmaps.Cache = BitmapFileCache{};
        d.Bitmaps.ReadSeam.ReadPiece = 64;
        d.Bitmaps.ReadSeam.ShortReads = 1000000;
        break;
    }
}

QString FirstPixelOtherThan(const Surface& preview, std::uint32_t colour) {
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            if (preview.point(x, y) != colour)
                return QStringLiteral("%1,%2 is %3")
                    .arg(x)
                    .arg(y)
                    .arg(preview.point(x, y), 6, 16, QLatin1Char('0'));
    return {};
}
