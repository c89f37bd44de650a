#pragma once
// Build stage: the CRC-32 of the device image. It covers the regions in the order BitmapRegion,
// FontRegion, MainHeaderBlock, GuiObjectBlock, AudioRegion (not the file's order), each resource
// region only when its check of this build returned 0, so a project without clips leaves the audio
// region out.
#include "compile/BuildProgress.h"

#include <cstdint>
#include <string>

struct Designer;

// Sets d.Build.ImageChecksum.
void ComputeImageChecksum(Designer& d, BuildProgress* progress = nullptr);

// The checksum as the designer shows and stores it: upper-case hexadecimal digits without leading
// zeros and without "0x" ("CBF43926", "F00D", "0").
std::string ChecksumText(std::uint32_t checksum);
