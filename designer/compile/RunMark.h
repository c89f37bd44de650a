#pragma once
// A build and a programming run exclude each other: neither starts while either runs. A run marks
// itself for its length and announces its start and its end (DesignerEvents::runChanged), so that
// every command that would start a run is off while one works and on again after it.
#include "core/BuildState.h"

#include <optional>

struct Designer;

// True while a build or a programming run is under way.
bool RunUnderWay(const Designer& d);

// Sets the mark (d.Build.BuildRunning or d.Build.ProgramRunning) for its lifetime, announcing the
// change when it is set and again once it is cleared, however the run ends.
class AnnouncedRun {
public:
    AnnouncedRun(Designer& d, bool& mark);
    ~AnnouncedRun();
    AnnouncedRun(const AnnouncedRun&) = delete;
    AnnouncedRun& operator=(const AnnouncedRun&) = delete;

private:
    Designer& d_;
    std::optional<RunningMark> mark_;
};
