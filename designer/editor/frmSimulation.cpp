/*
 * Shows the simulated form in nested picture boxes and turns mouse events on them into calls on
 * sim_. A box view holds no picture of its own: the window owns the surfaces, sim_ draws into
 * them, and the view repaints from its one. The constructor and reload both go through formLoad,
 * so a second run is laid out just as a new window is. RunSimulation sets the Designer's fields
 * first, then reloads the open window or makes one.
 */
#include "editor/frmSimulation.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/QtWindowRegistry.h"
#include "platform/QtWindowHelpers.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

// One picture box of the simulation: shows its surface 1:1 and hands its mouse events, in its own
// pixels, to the simulation. A box keeps the mouse from press to release, so moves and the release
// come to the box that was pressed.
class SimulationBoxView : public QWidget {
public:
    SimulationBoxView(frmSimulation& owner, SimulationBox box, const char* name, QWidget* parent)
        : QWidget(parent), owner_(owner), box_(box) {
        setObjectName(QString::fromLatin1(name));
        // Qt no longer clears the widget before painting, so paintEvent has to fill the whole
        // exposed area itself, also where the surface image does not reach.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Surface::toQRgb(surface().backColor()));
        painter.drawImage(QPoint(0, 0), surface().image());
    }
    void mousePressEvent(QMouseEvent* event) override {
        owner_.sim_.mouseDown(box_, surface(), event->position().x(), event->position().y());
        update();
    }
    // Mouse tracking is left off, so moves arrive only while a button is held.
    void mouseMoveEvent(QMouseEvent* event) override {
        owner_.sim_.mouseMove(surface(), event->position().x(), event->position().y());
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        owner_.sim_.mouseUp(surface());
        update();
    }

private:
    Surface& surface() { return owner_.surface(box_); }

    frmSimulation& owner_;
    SimulationBox box_;
};

frmSimulation::frmSimulation(Designer& d, QWidget* parent) : QWidget(parent), d_(d), sim_(d) {
    setObjectName(QStringLiteral("frmSimulation"));
    setWindowTitle(QStringLiteral("Simulation Screen"));
    // Fixed border, a close box and no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    PicScreen = new SimulationBoxView(*this, SimulationBox::Screen, "PicScreen", this);
    PicWindow = new SimulationBoxView(*this, SimulationBox::Window1, "PicWindow", PicScreen);
    PicChildWindow = new SimulationBoxView(*this, SimulationBox::Window2, "PicChildWindow", PicScreen);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes its size from PicScreen: formLoad fixes that box to the LCD size and the
    // window follows, also on a reload with another size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(PicScreen);

    formLoad();
    QtWindowHelpers::centreOnScreen(this);
}

Surface& frmSimulation::surface(SimulationBox box) {
    switch (box) {
    case SimulationBox::Window1:
        return window1_;
    case SimulationBox::Window2:
        return window2_;
    default:
        return screen_;
    }
}

const Surface& frmSimulation::picture(SimulationBox box) const {
    return const_cast<frmSimulation*>(this)->surface(box);
}

void frmSimulation::formLoad() {
    const QSize lcd = sim_.screenSize();
    const QRect window = sim_.windowRect();
    const auto back = CanvasColor(d_.CanvasColors.BackColor);
    // The surfaces of hidden boxes are cleared too, so that nothing of an earlier form stays
    // behind in a box that this one does not use.
    for (Surface* s : {&screen_, &window1_, &window2_}) {
        s->clearPicture();
        s->setBackColor(back);
    }
    screen_.resize(lcd.width(), lcd.height());
    PicScreen->setFixedSize(lcd);
    PicWindow->hide();
    PicChildWindow->hide();

    const SimulationBox target = sim_.target();
    if (target == SimulationBox::Window1 || target == SimulationBox::Window2) {
        QWidget* view = target == SimulationBox::Window1 ? PicWindow : PicChildWindow;
        // Surface and view get the same size, so the 1:1 picture fills the box. This comes before
        // drawForm, which needs the surface at its final size.
        surface(target).resize(window.width(), window.height());
        view->setGeometry(window);
        view->show();
    }
    sim_.drawForm(surface(target));
    PicScreen->update();
    PicWindow->update();
    PicChildWindow->update();
}

void frmSimulation::reload() {
    sim_.restart();
    formLoad();
}

void frmSimulation::closeEvent(QCloseEvent* event) {
    sim_.close();
    event->accept();
}

frmSimulation* RunSimulation(Designer& d, QWidget* parent) {
    // Set before the window is looked up, because reload and the constructor both start from these
    // fields.
    d.SimulatedScreen = d.CurrentScreen;
    d.Editor.SimulationRunning = true;
    auto& registry = WindowRegistry::of(d);
    if (auto* open = registry.find<frmSimulation>()) {
        open->reload();
        WindowRegistry::bringToFront(open);
        return open;
    }
    // The simulated state belongs to the open project: the window closes before another project comes.
    return registry.showOrRaise<frmSimulation>(
        QStringLiteral("frmSimulation"),
        [&] {
            auto* w = new frmSimulation(d, parent);
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        },
        WindowGroup::ProjectDialogs);
}
