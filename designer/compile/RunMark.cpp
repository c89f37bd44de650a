/*
 * Keeps runs apart through two flags, which a scoped object sets and clears.
 */
#include "compile/RunMark.h"

#include "core/Designer.h"

bool RunUnderWay(const Designer& d) {
    return d.Build.BuildRunning || d.Build.ProgramRunning;
}

AnnouncedRun::AnnouncedRun(Designer& d, bool& mark) : d_(d) {
    mark_.emplace(mark);
    emit d_.events.runChanged();
}

AnnouncedRun::~AnnouncedRun() {
    // Cleared before the signal, so listeners find the run over.
    mark_.reset();
    emit d_.events.runChanged();
}
