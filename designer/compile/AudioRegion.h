#pragma once
// Build stage: the audio clips. CheckAudioList makes sure every clip's file is in the res folder and is
// an audio file holding its samples; CompileAudioFiles then places the clips in the AudioRegion, most
// pages first (lowest table slot on ties), each from a page boundary: exactly the file's SampleCount
// sample bytes, cut at the clip's Pages x 256, then zeros. The records get their build results:
// Placed 1, AudioID (0, 1, 2, ... in placement order), StartPage and EndPage. A project without clips
// reports code 8 and builds without an audio region.
#include "compile/BuildProgress.h"

struct Designer;

// Clears Placed of all 16 records, then sets d.Build.AudioCheckCode (BuildCheckCode: 0, 1 not a valid
// audio file, 2 file missing, 3 read error, 4 more than 16 clips, 5 more than 2048 pages, 8 no clip)
// and AudioCheckName (the failing clip's file name). Stops at the first failure in slot order.
void CheckAudioList(Designer& d, BuildProgress* progress = nullptr);

// Allocates d.Build.Image.AudioRegion (TotalAudioPages x 256 zero bytes) and places every clip. False
// when a clip can no longer be read as it was checked (a run-time error of the build).
bool CompileAudioFiles(Designer& d, BuildProgress* progress = nullptr);

// Places one clip at page AudioPageTotal of the region and records its place and number.
bool CompileAudioFile(Designer& d, int slot);
