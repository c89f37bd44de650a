/*
 * Folds the image regions one after the other into a single running CRC and formats the result as
 * text. The order of the folds is part of the result, so moving one changes the checksum.
 */
#include "compile/ImageChecksum.h"

#include "compile/Crc32.h"
#include "core/Designer.h"

#include <cstdio>

void ComputeImageChecksum(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    const BuildState& b = d.Build;
    const DeviceImage& image = b.Image;
    pb.events();
    pb.maximum(100);
    pb.value(0);
    const Crc32 c;
    std::uint32_t crc = c.Crc32Init(Crc32::Seed);
    const auto fold = [&](const std::vector<std::uint8_t>& region, int progressValue) {
        crc = c.Crc32Update(region, crc);
        pb.events();
        pb.value(progressValue);
    };
    if (b.BitmapCheckCode == BuildCheckCode::Ok) fold(image.BitmapRegion, 20);
    if (b.FontCheckCode == BuildCheckCode::Ok) fold(image.FontRegion, 40);
    fold(image.MainHeaderBlock, 60);
    fold(image.GuiObjectBlock, 80);
    // Without audio the bar ends at 80.
    if (b.AudioCheckCode == BuildCheckCode::Ok) fold(image.AudioRegion, 100);
    // Stored only here, so a stop thrown from an event point keeps the previous checksum.
    d.Build.ImageChecksum = c.Crc32Finish(crc);
}

std::string ChecksumText(std::uint32_t checksum) {
    // Eight digits at most, plus the terminator.
    char text[9];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(checksum));
    return text;
}
