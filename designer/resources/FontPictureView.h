#pragma once
// A picture box of the font windows: shows an image one pixel per pixel at a fixed size and reports
// the mouse in image pixels.
#include <QImage>
#include <QPoint>
#include <QWidget>

class FontPictureView : public QWidget {
    Q_OBJECT
public:
    explicit FontPictureView(QWidget* parent = nullptr);

    // Shows the image; the view takes its size.
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

signals:
    void mouseMoved(QPoint pos);
    void clicked(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    bool pressed_ = false;
};
