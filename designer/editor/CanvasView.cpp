#include "editor/CanvasView.h"

#include "platform/Surface.h"

#include <QPaintEvent>
#include <QPainter>

CanvasView::CanvasView(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setObjectName(QStringLiteral("Pic"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(sizeHint());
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
