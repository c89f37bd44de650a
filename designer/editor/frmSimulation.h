#pragma once
// "Simulation Screen": one form shown as the module would show it, with mouse presses on it acting as
// touches. PicScreen stands for the LCD and fills the window; a Window1 or Window2 form shows in
// PicWindow or PicChildWindow inside it, over the plain backdrop. Closing the window gives the form's
// widgets back the state they had before the simulation touched them.
#include "editor/Simulation.h"
#include "platform/Surface.h"

#include <QWidget>

struct Designer;
class QCloseEvent;
class SimulationBoxView;

class frmSimulation : public QWidget {
    Q_OBJECT
public:
    // Simulates form SimulatedScreen (Run sets it and SimulationRunning first).
    frmSimulation(Designer& d, QWidget* parent = nullptr);

    // Run while the window is open: takes SimulatedScreen again, lays the boxes out and draws anew.
    void reload();

    const Simulation& simulation() const { return sim_; }
    // The pictures of the three boxes.
    const Surface& picture(SimulationBox box) const;

    QWidget* PicScreen = nullptr;
    QWidget* PicWindow = nullptr;
    QWidget* PicChildWindow = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SimulationBoxView;
    void formLoad();
    Surface& surface(SimulationBox box);

    Designer& d_;
    Simulation sim_;
    Surface screen_{0, 0};
    Surface window1_{0, 0};
    Surface window2_{0, 0};
};

// Simulate > Run: SimulatedScreen := CurrentScreen, SimulationRunning on, then the window shown (a new
// one), or drawn again and brought to the front when it is open.
frmSimulation* RunSimulation(Designer& d, QWidget* parent = nullptr);
