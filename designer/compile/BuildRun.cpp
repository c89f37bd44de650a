#include "compile/BuildRun.h"

#include "compile/AudioRegion.h"
#include "compile/BitmapRegion.h"
#include "compile/BuildMessages.h"
#include "compile/FontRegion.h"
#include "compile/GuiObjectBlock.h"
#include "compile/ImageChecksum.h"
#include "compile/ImageFile.h"
#include "compile/MainHeaderBlock.h"
#include "compile/RegionLimits.h"
#include "compile/RunMark.h"
#include "core/Designer.h"
#include "core/Project.h"

#include <QElapsedTimer>

#include <exception>

namespace {

// Thrown out of a stage's event point when the user stopped the build.
struct BuildStopped {};

// The progress the stages see: bar values go to the window, event points reach it at most every
// few milliseconds (the font copy has one per byte), and while stopping is allowed a Stop ends the
// stage at its next event point.
class StageGate : public BuildProgress {
public:
    explicit StageGate(BuildRunObserver& observer) : o_(observer) { clock_.start(); }
    void setMaximum(int maximum) override { o_.setMaximum(maximum); }
    void setValue(int value) override { o_.setValue(value); }
    void processEvents() override {
        if (clock_.elapsed() < 15) return;
        events();
    }
    // A wait for a bitmap file shows in the status until it is over; then the stage's own status again.
    void waitingForBitmap(const std::string& name) override {
        o_.status(name.empty() ? stageStatus : BitmapWaitStatus(name));
    }
    std::string stageStatus;
    // Lets pending events run now, then honours a Stop while that is allowed.
    void events() {
        clock_.restart();
        o_.processEvents();
        if (stoppable && o_.stopRequested()) throw BuildStopped{};
    }
    bool stoppable = true;

private:
    BuildRunObserver& o_;
    QElapsedTimer clock_;
};

// One run of the pipeline; false from a step means the build failed and was reported.
class Pipeline {
public:
    Pipeline(Designer& d, BuildRunObserver& o) : d_(d), o_(o), gate_(o) {}

    BuildOutcome run() {
        try {
            return steps() ? BuildOutcome::Succeeded : BuildOutcome::Failed;
        } catch (const BuildStopped&) {
            o_.status(BuildStatusText::Stopped);
            return BuildOutcome::Stopped;
        } catch (const std::exception&) {
            return fail(std::string(RunTimeErrorMessage)), BuildOutcome::Failed;
        }
    }

private:
    bool fail(const std::string& message) {
        o_.failed(message);
        o_.status(BuildStatusText::Failed);
        return false;
    }
    void stage(const char* text) {
        gate_.stageStatus = text;
        o_.status(text);
        gate_.events();
    }

    bool compileStages() {
        BuildState& b = d_.Build;
        stage(BuildStatusText::CheckingBitmaps);
        CheckBitmapList(d_, &gate_);
        if (b.BitmapCheckCode != BuildCheckCode::Ok)
            return fail(BitmapCheckMessage(b.BitmapCheckCode, b.BitmapCheckName));
        stage(BuildStatusText::CompilingBitmaps);
        if (!CompileBitmaps(d_, &gate_))
            return fail(BitmapCompileMessage(b.BitmapCheckCode, b.BitmapCheckName));

        stage(BuildStatusText::CheckingFonts);
        CheckFontList(d_, &gate_);
        if (b.FontCheckCode != BuildCheckCode::Ok)
            return fail(FontCheckMessage(b.FontCheckCode, b.FontCheckName));
        stage(BuildStatusText::CompilingFonts);
        if (!CompileFonts(d_, &gate_)) return fail(std::string(RunTimeErrorMessage));

        stage(BuildStatusText::CheckingAudio);
        CheckAudioList(d_, &gate_);
        if (b.AudioCheckCode == BuildCheckCode::Ok) {
            stage(BuildStatusText::CompilingAudio);
            if (!CompileAudioFiles(d_, &gate_)) return fail(std::string(RunTimeErrorMessage));
        } else if (b.AudioCheckCode != BuildCheckCode::Empty) {
            return fail(AudioCheckMessage(b.AudioCheckCode, b.AudioCheckName));
        }

        stage(BuildStatusText::CompilingMainHeaders);
        CompileMainHeaders(d_, &gate_);
        if (b.MainHeaderCompileOk != 1) return fail(std::string(RunTimeErrorMessage));

        stage(BuildStatusText::CompilingGuiObjects);
        CompileGuiObjects(d_, &gate_);
        if (b.GuiCompileOk != 1) return fail(std::string(RunTimeErrorMessage));
        return true;
    }

    bool steps() {
        BuildState& b = d_.Build;
        if (b.CompileOption == 0 && !compileStages()) return false;
        if (const auto tooLarge = UnaddressableRegionMessage(RegionPagesOf(b.Image))) return fail(*tooLarge);

        stage(BuildStatusText::Checksum);
        ComputeImageChecksum(d_, &gate_);
        gate_.events(); // the last point where Stop ends the build
        gate_.stoppable = false;

        if (b.GenerateHexFile == 1) {
            stage(BuildStatusText::WritingHexFile);
            WriteImageFile(d_, &gate_);
            if (b.ImageFileOk != 1) return fail(std::string(RunTimeErrorMessage));
        }
        // The checksum text is the project's before it is saved, so the file carries it; a failed
        // save leaves the text of the build before, as every failed build does.
        const std::string previous = b.ImageChecksumText;
        b.ImageChecksumText = ChecksumText(b.ImageChecksum);
        if (b.SaveProjectAfterBuild == 1) {
            stage(BuildStatusText::SavingProject);
            SaveProject(d_);
            if (d_.ProjectStatus != 0) {
                b.ImageChecksumText = previous;
                return fail(std::string(RunTimeErrorMessage));
            }
        }
        o_.status(BuildStatusText::Succeeded);
        return true;
    }

    Designer& d_;
    BuildRunObserver& o_;
    StageGate gate_;
};

} // namespace

BuildOutcome RunBuild(Designer& d, BuildRunObserver& observer) {
    if (RunUnderWay(d)) return BuildOutcome::Busy;
    const AnnouncedRun running(d, d.Build.BuildRunning);
    return Pipeline(d, observer).run();
}
