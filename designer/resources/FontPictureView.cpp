#include "resources/FontPictureView.h"

#include <QMouseEvent>
#include <QPainter>

FontPictureView::FontPictureView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FontPictureView::setImage(const QImage& image) {
    image_ = image;
    if (size() != image_.size()) setFixedSize(image_.size());
    update();
}

void FontPictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, image_);
}

void FontPictureView::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint());
}

void FontPictureView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    emit mouseMoved(event->position().toPoint());
}

// A click is a press and a release of the left button on the picture.
void FontPictureView::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (event->button() == Qt::LeftButton && wasPressed && rect().contains(event->position().toPoint()))
        emit clicked(event->position().toPoint());
}
