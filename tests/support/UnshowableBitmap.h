#pragma once
// A project bitmap whose file cannot be shown, for the tests of what a preview shows then.
#include <QMetaType>
#include <QString>

#include <cstdint>

struct Designer;
class Surface;

enum class Unshowable {
    Missing,       // the file is gone
    NotABitmap,    // the file holds bytes that are no BMP
    StillChanging, // every reading comes back short, as while another program writes the file
};
Q_DECLARE_METATYPE(Unshowable)

// The row name of each way, for data tables.
const char* UnshowableName(Unshowable how);

// Makes res/<name> of the Designer's project one that cannot be shown in the way given (the last
// through the bitmap reader's seam, with the decoded-file cache emptied so that the file is read).
void MakeUnshowable(Designer& d, const QString& name, Unshowable how);

// Where a preview first shows another colour than `colour`, as "x,y is <colour>"; empty when it shows
// only that colour.
QString FirstPixelOtherThan(const Surface& preview, std::uint32_t colour);
