#pragma once
// The canvas picture box `Pic` of the main window: shows a Surface 1:1.
#include <QWidget>

class Surface;

class CanvasView : public QWidget {
    Q_OBJECT
public:
    explicit CanvasView(const Surface& surface, QWidget* parent = nullptr);

    // Takes the surface's size and repaints; called when the surface was drawn.
    void refresh();
    QSize sizeHint() const override;

signals:
    void sizeChanged(); // the surface's size changed, so the view was resized

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Surface& surface_;
};
