#pragma once
// The build of the open project: the resource checks and regions, the main header block, the GUI
// object block, the checksum, the image file and, when asked, saving the project, in that order. The
// first stage that fails ends the build with its message; nothing is undone. A successful build sets
// ImageChecksumText before the project is saved, so the saved file carries this build's checksum.
//
// An image with a region of more pages than the module can address is refused before the checksum,
// so no image file is written for it.
//
// The stages let window events run inside their loops, and while the bitmap stages wait for a file
// being written (the status says which); a Stop is honoured there and between stages until the checksum
// is computed. Writing the image file and saving the project are never cut short.
#include "compile/BuildProgress.h"

#include <string>

struct Designer;

namespace BuildStatusText {
inline constexpr char CheckingBitmaps[] = "Checking Bitmap List...";
inline constexpr char CompilingBitmaps[] = "Compiling Bitmaps...";
inline constexpr char CheckingFonts[] = "Checking Font List...";
inline constexpr char CompilingFonts[] = "Compiling Fonts...";
inline constexpr char CheckingAudio[] = "Checking Audio List...";
inline constexpr char CompilingAudio[] = "Compiling Audio Files...";
inline constexpr char CompilingMainHeaders[] = "Compiling Main Headers...";
inline constexpr char CompilingGuiObjects[] = "Compiling GUI Objects...";
inline constexpr char Checksum[] = "Calculating CheckSum...";
inline constexpr char WritingHexFile[] = "Writing Hex File...";
inline constexpr char SavingProject[] = "Saving Project...";
inline constexpr char Succeeded[] = "BUILD SUCCEEDED";
inline constexpr char Failed[] = "BUILD FAILED";
inline constexpr char Stopped[] = "BUILD STOPPED";
} // namespace BuildStatusText

enum class BuildOutcome {
    Busy,    // a build or a programming run is under way: nothing was done
    Failed,  // a stage failed; its message went to failed()
    Stopped, // Stop ended the build before the checksum
    Succeeded,
};

// What the build shows while it works, and how it learns of a Stop. The Build window implements it.
class BuildRunObserver : public BuildProgress {
public:
    // The stage under way, or how the build ended (Windows-1252 bytes: a status may name a file).
    virtual void status(const std::string& /*text*/) {}
    // The message of the failing stage (Windows-1252 bytes).
    virtual void failed(const std::string& /*message*/) {}
    virtual bool stopRequested() const { return false; }
};

// Runs the build with the options in d.Build. Refuses (Busy) while a run is under way (RunUnderWay),
// and marks BuildRunning while it works, announcing its start and end.
BuildOutcome RunBuild(Designer& d, BuildRunObserver& observer);
