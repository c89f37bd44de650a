#include "editor/CanvasView.h"

#include "editor/CanvasEditing.h"
#include "platform/Surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Buttons as the editor counts them: 1 left, 2 right, 4 middle (the same bits as Qt's).
int buttonBits(Qt::MouseButtons buttons) {
    return static_cast<int>(buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}

Qt::CursorShape cursorFor(CanvasMousePointer pointer) {
    switch (pointer) {
    case CanvasMousePointer::Cross:
        return Qt::CrossCursor;
    case CanvasMousePointer::SizeAll:
        return Qt::SizeAllCursor;
    case CanvasMousePointer::SizeWE:
        return Qt::SizeHorCursor;
    case CanvasMousePointer::SizeNS:
        return Qt::SizeVerCursor;
    case CanvasMousePointer::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case CanvasMousePointer::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

CanvasView::CanvasView(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setObjectName(QStringLiteral("Pic"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(sizeHint());
}

void CanvasView::setEditor(CanvasEditing* editor) {
    editor_ = editor;
    // The placing outline follows the pointer with no button held.
    setMouseTracking(editor != nullptr);
    updatePointer();
}

QSize CanvasView::sizeHint() const {
    return {surface_.width(), surface_.height()};
}

void CanvasView::refresh() {
    if (size() != sizeHint()) {
        setFixedSize(sizeHint());
        emit sizeChanged();
    }
    update();
    updatePointer();
}

void CanvasView::updatePointer() {
    if (!editor_) return;
    const Qt::CursorShape shape = cursorFor(CanvasPointerFor(editor_->designer()));
    if (cursor().shape() != shape) setCursor(shape);
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& image = surface_.image();
    if (image.isNull()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    painter.drawImage(event->rect().topLeft(), image, event->rect());
}

void CanvasView::move(const QPointF& position, int buttons) {
    lastPosition_ = position;
    editor_->MouseMove(buttons, 0, position.x(), position.y());
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    if (!editor_) return QWidget::mouseMoveEvent(event);
    move(event->position(), buttonBits(event->buttons()));
    updatePointer();
}

// The editor acts where the pointer last moved to; a press or release somewhere no move reported
// first (a touch, a pointer that has not moved since the canvas appeared) reports that move first.
void CanvasView::mousePressEvent(QMouseEvent* event) {
    if (!editor_) return QWidget::mousePressEvent(event);
    if (event->position() != lastPosition_)
        move(event->position(), buttonBits(event->buttons() & ~event->button()));
    if (event->button() == Qt::LeftButton) clickPending_ = true;
    editor_->MouseDown(buttonBits(event->button()), 0);
    updatePointer();
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    if (!editor_) return QWidget::mouseReleaseEvent(event);
    if (event->position() != lastPosition_)
        move(event->position(), buttonBits(event->buttons() | event->button()));
    editor_->MouseUp(buttonBits(event->button()), 0);
    // A click: the left button pressed and released on the canvas, after the release's own handling.
    if (event->button() == Qt::LeftButton && clickPending_) {
        clickPending_ = false;
        if (rect().contains(event->position().toPoint())) editor_->Click();
    }
    updatePointer();
}
