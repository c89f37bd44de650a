#pragma once
// The canvas picture box `Pic` of the main window: shows a Surface 1:1 and hands its mouse events to
// the canvas editor, whose state also chooses the mouse pointer.
#include <QPointF>
#include <QWidget>

class CanvasEditing;
class QMouseEvent;
class Surface;

class CanvasView : public QWidget {
    Q_OBJECT
public:
    explicit CanvasView(const Surface& surface, QWidget* parent = nullptr);

    // The editor that receives the mouse events (null: none, the canvas only shows the surface).
    void setEditor(CanvasEditing* editor);

    // Takes the surface's size, repaints, and takes the pointer the editor wants; called when the
    // surface was drawn.
    void refresh();
    // Takes the pointer the editor wants in its present state.
    void updatePointer();
    QSize sizeHint() const override;

signals:
    void sizeChanged(); // the surface's size changed, so the view was resized

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void move(const QPointF& position, int buttons);

    const Surface& surface_;
    CanvasEditing* editor_ = nullptr;
    QPointF lastPosition_{-1, -1};
    bool clickPending_ = false; // the left button went down on the canvas and is not yet released
};
