#pragma once
// What a build stage reports while it runs: the progress bar's maximum and value, and the points where
// the window may process pending events so that it repaints. The Build window passes its own; the
// default does nothing, for tests, benchmarks and callers without a window.
#include <string>

class BuildProgress {
public:
    virtual ~BuildProgress() = default;
    virtual void setMaximum(int /*maximum*/) {}
    virtual void setValue(int /*value*/) {}
    virtual void processEvents() {}
    // The stage waits for the named bitmap file (Windows-1252 bytes), changed a moment ago, to keep its
    // stamp; an empty name when the wait is over.
    virtual void waitingForBitmap(const std::string& /*name*/) {}
};

// A stage's view of an optional progress: every call is a no-op when there is none.
class StageProgress {
public:
    explicit StageProgress(BuildProgress* progress) : p_(progress) {}
    void maximum(int value) const {
        if (p_) p_->setMaximum(value);
    }
    // Maximum count - 1, or 1 when there are fewer than two items.
    void maximumForCount(int count) const { maximum(count < 2 ? 1 : count - 1); }
    void value(int value) const {
        if (p_) p_->setValue(value);
    }
    void events() const {
        if (p_) p_->processEvents();
    }

private:
    BuildProgress* p_;
};
