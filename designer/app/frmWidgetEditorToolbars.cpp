// The main window's object, alignment and edit toolbars: their buttons with pictures and tool tips,
// the clicks handed to the toolbar commands, and when each button is on.
#include "app/MainWindowRows.h"

#include "core/Designer.h"
#include "editor/CanvasEditing.h"
#include "editor/ToolbarCommands.h"
#include "editor/frmWidgetEditor.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <functional>

// The kind pictures live in this static library's resources.
static void initKindPictures() {
    // Resources in a static library are not registered by themselves, because the linker may drop
    // the object that would do it. The macro must not be used inside a namespace, which is why
    // this function stands outside the one below.
    Q_INIT_RESOURCE(KindPictures);
}

namespace {

// The drawing code uses fixed coordinates within a 24 by 24 square, so changing this alone would
// crop the pictures or leave a margin, not scale them.
constexpr int IconSide = 24;
const QColor Ink(40, 40, 40);
const QColor Accent(0, 90, 200);
const QColor Fill(250, 250, 250);

QIcon paintedIcon(const std::function<void(QPainter&)>& paint) {
    QPixmap pm(IconSide, IconSide);
    // A new pixmap has undefined content, so it must be cleared before anything is painted on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 1.4));
    p.setBrush(Qt::NoBrush);
    paint(p);
    return QIcon(pm);
}

void arrowHead(QPainter& p, QPointF tip, double angleDegrees) {
    p.save();
    // Moving the origin to the tip before rotating makes the head turn about its tip. Unrotated it
    // points right, with its base 5 units to the left.
    p.translate(tip);
    p.rotate(angleDegrees);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-5, -3.5), QPointF(-5, 3.5)}));
    p.restore();
}

// A line with an arrow head at one or both ends.
void arrow(QPainter& p, QPointF from, QPointF to, bool both) {
    p.drawLine(from, to);
    const QLineF l(from, to);
    // QLineF measures angles counter-clockwise and QPainter rotates clockwise, hence the minus
    // sign. A line from (12, 12) up to (12, 2) has angle 90, and rotating by -90 turns the head
    // upwards.
    arrowHead(p, to, -l.angle());
    if (both) arrowHead(p, from, -l.angle() + 180);
}

// ---- alignment toolbar ----

QIcon alignmentIcon(int button) {
    using namespace AlignmentButton;
    return paintedIcon([button](QPainter& p) {
        // Saves and restores the painter, so lines drawn after the bars still use the ink pen.
        const auto bars = [&p](std::initializer_list<QRectF> rects) {
            p.save();
            p.setBrush(Accent);
            p.setPen(Qt::NoPen);
            for (const QRectF& r : rects) p.drawRect(r);
            p.restore();
        };
        switch (button) {
        case AlignLeft:
            p.drawLine(QPointF(3, 2), QPointF(3, 22));
            bars({QRectF(5, 5, 14, 5), QRectF(5, 14, 9, 5)});
            break;
        case AlignRight:
            p.drawLine(QPointF(21, 2), QPointF(21, 22));
            // The bars differ in width but share a right edge: 5 + 14 and 10 + 9 both give 19.
            bars({QRectF(5, 5, 14, 5), QRectF(10, 14, 9, 5)});
            break;
        case AlignTop:
            p.drawLine(QPointF(2, 3), QPointF(22, 3));
            bars({QRectF(5, 5, 5, 14), QRectF(14, 5, 5, 9)});
            break;
        case AlignBottom:
            p.drawLine(QPointF(2, 21), QPointF(22, 21));
            bars({QRectF(5, 5, 5, 14), QRectF(14, 10, 5, 9)});
            break;
        case AlignCenter:
            p.drawRect(QRectF(2.5, 2.5, 19, 19));
            p.setPen(QPen(Ink, 0.8, Qt::DotLine));
            p.drawLine(QPointF(12, 3), QPointF(12, 21));
            p.drawLine(QPointF(3, 12), QPointF(21, 12));
            bars({QRectF(8, 9, 8, 6)});
            break;
        case SnapToGrid:
            p.setPen(QPen(Ink, 1.6));
            // Both loops run over 4, 8, 12, 16 and 20, giving 25 dots. The square drawn next has
            // its corners at 8 and 16, so they fall on dots.
            for (int y = 4; y <= 20; y += 4)
                for (int x = 4; x <= 20; x += 4) p.drawPoint(QPointF(x, y));
            p.setPen(QPen(Accent, 1.6));
            p.drawRect(QRectF(8, 8, 8, 8));
            break;
        case Move:
            arrow(p, QPointF(12, 12), QPointF(12, 2), false);
            arrow(p, QPointF(12, 12), QPointF(12, 22), false);
            arrow(p, QPointF(12, 12), QPointF(2, 12), false);
            arrow(p, QPointF(12, 12), QPointF(22, 12), false);
            break;
        case AdjustWidth:
            p.drawLine(QPointF(2, 5), QPointF(2, 19));
            p.drawLine(QPointF(22, 5), QPointF(22, 19));
            arrow(p, QPointF(4, 12), QPointF(20, 12), true);
            break;
        case AdjustHeight:
            p.drawLine(QPointF(5, 2), QPointF(19, 2));
            p.drawLine(QPointF(5, 22), QPointF(19, 22));
            arrow(p, QPointF(12, 4), QPointF(12, 20), true);
            break;
        case AdjustBoth:
            arrow(p, QPointF(4, 4), QPointF(20, 20), true);
            break;
        case Select:
        // Both buttons share the dashed frame, and Deselect adds a red cross over it.
        case Deselect:
            p.setPen(QPen(Ink, 1.2, Qt::DashLine));
            p.drawRect(QRectF(3.5, 3.5, 17, 17));
            if (button == Deselect) {
                p.setPen(QPen(QColor(200, 30, 30), 2));
                p.drawLine(QPointF(7, 7), QPointF(17, 17));
                p.drawLine(QPointF(17, 7), QPointF(7, 17));
            }
            break;
        // An unknown button number leaves the icon fully transparent.
        default:
            break;
        }
    });
}

// ---- edit toolbar ----

QIcon editIcon(int button) {
    return paintedIcon([button](QPainter& p) {
        // Button 1 gets the sheet with a pen; any other number gets the frame with a diagonal
        // line.
        if (button == 1) {
            p.setBrush(Fill);
            p.drawRect(QRectF(3.5, 2.5, 14, 19));
            for (int y = 7; y <= 15; y += 4) p.drawLine(QPointF(6, y), QPointF(15, y));
            p.setPen(QPen(Accent, 2.4));
            p.drawLine(QPointF(11, 20), QPointF(21, 10));
        } else {
            p.setPen(QPen(QColor(230, 180, 0), 2));
            p.drawRect(QRectF(4, 4, 16, 16));
            p.setPen(QPen(Ink, 1.8));
            p.drawLine(QPointF(3, 21), QPointF(21, 3));
        }
    });
}

// The toolbar picture of a kind, from the kind pictures resource.
QIcon kindPicture(const KindDescriptor& kind) {
    // Registration must come before the icon is made, as the picture's path points into these
    // resources. A kind without a picture gets an empty icon.
    initKindPictures();
    return kind.toolbarPicture ? QIcon(QString::fromLatin1(kind.toolbarPicture)) : QIcon();
}

// ---- object toolbar: one button per kind, in the kinds' toolbar order ----

const KindDescriptor& objectButtonKind(const Designer& d, int button) {
    // Tip and picture both find their kind here, so they cannot disagree about which kind a button
    // stands for.
    return d.Kinds[ObjectToolbarKind(d, button)];
}
const char* objectTip(const Designer& d, int button) {
    const char* tip = objectButtonKind(d, button).toolbarTip;
    // A kind without a tip yields an empty string, so the caller never receives null.
    return tip ? tip : "";
}
QIcon objectPicture(const Designer& d, int button) {
    return kindPicture(objectButtonKind(d, button));
}
void objectClick(frmWidgetEditor& w, int button) {
    ObjectToolbarClick(w.designer(), button, &w);
}
bool objectToolbarOn(const Designer& d) {
    return CanvasControlsFor(d).objectToolbar;
}

// ---- alignment toolbar ----

const char* alignmentTip(const Designer&, int button) {
    // Buttons count from 1 and the tips from 0, so button 1 reads entry 0. A button number of 0
    // would read before the array.
    return AlignmentToolbarTips[button - 1];
}
QIcon alignmentPicture(const Designer&, int button) {
    return alignmentIcon(button);
}
void alignmentClick(frmWidgetEditor& w, int button) {
    AlignmentToolbarClick(w.designer(), button);
}
bool alignmentToolbarOn(const Designer& d) {
    return d.Main.AlignmentToolbarEnabled;
}

// ---- edit toolbar ----

const char* editTip(const Designer&, int button) {
    return EditToolbarTips[button - 1];
}
QIcon editPicture(const Designer&, int button) {
    return editIcon(button);
}
void editClick(frmWidgetEditor& w, int button) {
    EditToolbarClick(w.designer(), button, &w);
}
// The button number is ignored, so the edit buttons go on and off together.
bool editButtonOn(const Designer& d, int) {
    return d.Main.EditButtonsEnabled;
}

// Rows are filled by position: name, button count, tip, picture, click, the rule for one button,
// then the rule for the whole toolbar. Only the alignment toolbar goes on to give the two
// functions for showing a mode and a pressed state. The edit toolbar stops after its button rule,
// and the fields left out keep their defaults.
const auto ToolbarTable = std::to_array<ToolbarRow>({
    {"Toolbar2", ObjectToolbarButtons, objectTip, objectPicture, objectClick, ObjectToolbarButtonEnabled,
     objectToolbarOn},
    {"ToolbarAligment", AlignmentToolbarButtons, alignmentTip, alignmentPicture, alignmentClick,
     AlignmentButtonEnabled, alignmentToolbarOn, AlignmentButtonShowsMode, AlignmentButtonPressed},
    {"ToolbarEdit", EditToolbarButtons, editTip, editPicture, editClick, editButtonOn},
});

} // namespace

std::span<const ToolbarRow> MainToolbarRows() {
    return ToolbarTable;
}
