#include "editor/Wid_Screen.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/KindRegistry.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdlib>
#include <string>

namespace {

// Background pictures are never anywhere near this big; a larger file is refused unread.
constexpr qint64 MaxBackgroundFileBytes = 256 * 1024 * 1024;

// An uncompressed BMP must hold the rows its header declares: Qt loads a truncated one as garbage
// rows without complaint.
bool holdsDeclaredPixels(const QByteArray& bytes) {
    if (bytes.size() < 30 || bytes[0] != 'B' || bytes[1] != 'M') return true; // not a BMP: Qt decides
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 offset = qFromLittleEndian<quint32>(p + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(p + 14);
    qint64 width = 0, height = 0, bitCount = 0, compression = 0;
    if (headerSize == 12) { // OS/2 core header
        width = qFromLittleEndian<quint16>(p + 18);
        height = qFromLittleEndian<quint16>(p + 20);
        bitCount = qFromLittleEndian<quint16>(p + 24);
    } else {
        if (bytes.size() < 34) return false;
        width = qFromLittleEndian<qint32>(p + 18);
        height = std::abs(qFromLittleEndian<qint32>(p + 22));
        bitCount = qFromLittleEndian<quint16>(p + 28);
        compression = qFromLittleEndian<quint32>(p + 30);
    }
    if (compression != 0 && compression != 3) return true; // run-length data has no fixed size
    const qint64 rowBytes = ((width * bitCount + 31) / 32) * 4;
    return qint64(offset) + rowBytes * height <= bytes.size();
}

// The picture of a background file, or a null image when the file cannot be read as one.
QImage loadBackground(const QString& path) {
    QFile file(path);
    if (file.size() > MaxBackgroundFileBytes || !file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (!holdsDeclaredPixels(bytes)) return {};
    return QImage::fromData(bytes);
}

// The form's background bitmap as the canvas picture; false when it has none that can be shown.
bool showBackgroundBitmap(Designer& d, Surface& canvas, const ScreenRecord& s) {
    if (s.BackgroundBitmapValid != 1 || s.BackgroundBitmap.empty()) return false;
    const auto path = Paths::findResFile(d.ProjectFolder, Ansi::toUnicode(s.BackgroundBitmap));
    if (!path) return false;
    const QImage picture = loadBackground(*path);
    if (picture.isNull()) return false;
    canvas.setPicture(picture);
    return true;
}

// Table entries: the fields joined by commas, numbers in decimal without blanks.
std::string propertyEntry(int code, const char* name, int type, int access) {
    return std::to_string(code) + ',' + name + ',' + std::to_string(type) + ',' + std::to_string(access);
}
std::string commandEntry(int code, const char* name, int bytesSent, int bytesReceived) {
    return std::to_string(code) + ',' + name + ',' + std::to_string(bytesSent) + ',' +
           std::to_string(bytesReceived);
}

// Property types (field widths) and access of the entries.
constexpr int ByteField = 0, WordField = 1;
constexpr int ReadOnly = 0, ReadWrite = 2;

struct ScreenPropertyRow {
    int code;
    const char* name;
    int type;
    int access;
};
struct ScreenCommandRow {
    int code;
    const char* name;
    int sent;
    int received;
};

// Codes are byte offsets in the form's header of the device image; the rows stand in the module's
// own order, not in code order.
constexpr ScreenPropertyRow ScreenProperties[] = {
    {2, "Left", WordField, ReadOnly},
    {4, "Top", WordField, ReadOnly},
    {6, "Width", WordField, ReadOnly},
    {8, "Height", WordField, ReadOnly},
    {11, "Style", ByteField, ReadWrite},
    {10, "Type", ByteField, ReadOnly},
    {12, "BackStyle", ByteField, ReadWrite},
    {13, "BorderStyle", ByteField, ReadWrite},
    {14, "uiMode", ByteField, ReadWrite},
    {15, "uiUpdateRate", WordField, ReadWrite},
    {24, "OffsetX", ByteField, ReadOnly},
    {25, "OffsetY", ByteField, ReadOnly},
    {16, "BGBitmapID", WordField, ReadWrite},
    {18, "BackColor", WordField, ReadWrite},
    {22, "TransparentColor", WordField, ReadWrite},
    {20, "BorderColor", WordField, ReadWrite},
};

// clang-format off
constexpr ScreenCommandRow ScreenCommands[] = {
    {100, "Form_Load", 2, 0},
    {101, "Form_Draw", 2, 0},
    {102, "Form_View", 3, 0},
    {103, "Form_Move", 6, 0},
    {114, "Form_Redraw", 2, 0},
    {108, "Form_Enable", 3, 0},
    {111, "Form_Status", 2, 1},
    {104, "Form_ActiveScrID", 1, 1},
    {105, "Form_ActiveWin1ID", 1, 1},
    {106, "Form_ActiveWin2ID", 1, 1},
    {107, "Enable_Ui", 2, 0},
    {109, "Get_UiMessage", 1, 6},
    {117, "Get_UiMessageAdv", 1, 13},
    {116, "Get_UiMessageMax", 1, 11},
    {110, "Get_UiStatus", 1, 1},
    {112, "Get_ObjectProperty", 4, 4},
    {113, "Set_ObjectProperty", 5, 0},
    {115, "Redraw_Object", 3, 0},
};
// clang-format on

void plainCanvas(Designer& d, Surface& canvas) {
    canvas.clearPicture();
    canvas.setBackColor(CanvasColor(d.CanvasColors.BackColor));
}

} // namespace

void DrawScreenBackground(Designer& d, Surface& canvas, int form, int mode) {
    if (!validForm(form)) return;
    const ScreenRecord& s = d.ScreenTable[form];
    if (!s.used()) return;

    const int screens = CountUsedScreens(d);
    d.Main.PBScrUsage = screens;
    d.Main.lblScrUsage = QString::number(screens);
    emit d.events.mainWindowChanged();
    d.CanvasLimitX = static_cast<float>(s.Width - 1);
    d.CanvasLimitY = static_cast<float>(s.Height - 1);

    if (mode == 1) {
        plainCanvas(d, canvas);
        return;
    }
    if (mode != 0) return;

    const int z = d.ZoomFactor;
    const int x2 = z * (s.Width - 1);
    const int y2 = z * (s.Height - 1);
    PlainPenScope pen(canvas);

    switch (s.Type) {
    case Layer::Screen:
    case Layer::Window1:
    case Layer::Window2:
        if (s.Style != 0) {
            if (!showBackgroundBitmap(d, canvas, s)) plainCanvas(d, canvas);
        } else if (s.Type == Layer::Screen) {
            canvas.clearPicture();
            canvas.setBackColor(CanvasColor(s.BackColor));
        } else {
            plainCanvas(d, canvas);
            canvas.fillBox(0, 0, x2, y2, CanvasColor(s.BackColor));
        }
        break;
    default:
        break;
    }

    const auto border = CanvasColor(s.BorderColor);
    if (s.BorderStyle == 1) {
        canvas.box(0, 0, x2, y2, border);
    } else if (s.BorderStyle == 2) {
        for (int i = 0; i < 3; ++i) canvas.box(i, i, x2 - i, y2 - i, border);
    }
}

void BuildScreenPropertyTable(Designer& d) {
    d.ObjectPropertyTable.fill(std::string());
    std::size_t i = 0;
    for (const auto& row : ScreenProperties)
        d.ObjectPropertyTable[i++] = propertyEntry(row.code, row.name, row.type, row.access);
}

void BuildScreenCommandTable(Designer& d) {
    d.ObjectCommandTable.fill(std::string());
    std::size_t i = 0;
    for (const auto& row : ScreenCommands)
        d.ObjectCommandTable[i++] = commandEntry(row.code, row.name, row.sent, row.received);
}

void RegisterScreenKind(KindRegistry& registry) {
    KindEntry entry = registry[Kind::Form];
    entry.buildPropertyTable = BuildScreenPropertyTable;
    entry.buildCommandTable = BuildScreenCommandTable;
    registry.set(Kind::Form, entry);
}
