#include "compile/BitmapRegion.h"

#include "compile/RegionLimits.h"
#include "core/Designer.h"
#include "platform/PixelLoops.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"

#include <QImage>

#include <algorithm>
#include <optional>

namespace {

// The build's side of a wait for a file changed a moment ago: the stage's progress says which file it
// waits for, and lets window events run (and a Stop end the build) at every look at the file.
class StageWait : public BitmapSettleWait {
public:
    explicit StageWait(BuildProgress* progress) : p_(progress) {}
    void waitingFor(const std::string& name) override {
        if (p_) p_->waitingForBitmap(name);
    }
    void looked() override {
        if (p_) p_->processEvents();
    }
    void waitOver() override {
        if (p_) p_->waitingForBitmap({});
    }

private:
    BuildProgress* p_;
};

// The bitmap's pixels for the check and the compile of a build, decoded once per file through the
// designer's cache of decoded files, and read only as a version the file has kept for the whole moment.
enum class Read { Ok, Missing, Unreadable, StillChanging };
Read readBitmap(Designer& d, const std::string& name, QImage& picture, BuildProgress* progress) {
    StageWait wait(progress);
    switch (SettledProjectBitmap(d, name, picture, wait)) {
    case BitmapReadResult::NotFound:
        return Read::Missing;
    case BitmapReadResult::ReadFailed:
        return Read::Unreadable;
    case BitmapReadResult::StillChanging:
        return Read::StillChanging;
    case BitmapReadResult::Ok:
        break;
    }
    return picture.format() == QImage::Format_RGB32 ? Read::Ok : Read::Unreadable;
}

void failBitmapCheck(Designer& d, std::int16_t code, const std::string& name = {}) {
    d.Build.BitmapCheckCode = code;
    d.Build.BitmapCheckName = name;
}

} // namespace

void CheckBitmapList(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    pb.value(0);
    ResetBitmapPlacement(d);
    const int count = CountBitmaps(d);
    const std::int32_t pages = TotalBitmapPages(d);
    d.Build.BitmapCheckCode = BuildCheckCode::Ok;
    d.Build.BitmapCheckName.clear();

    if (count > MaxBitmaps) return failBitmapCheck(d, BuildCheckCode::TooMany);
    if (count == 0) return failBitmapCheck(d, BuildCheckCode::Empty);
    if (double(pages) > double(d.BitmapCapacityPages)) return failBitmapCheck(d, BuildCheckCode::TooLarge);

    pb.maximumForCount(count);
    QImage picture;
    for (int slot = 0; slot < count; ++slot) {
        pb.events();
        BitmapRecord& r = d.BitmapTable[std::size_t(slot)];
        switch (readBitmap(d, r.FileName, picture, progress)) {
        case Read::Missing:
            return failBitmapCheck(d, BuildCheckCode::Missing, r.FileName);
        case Read::Unreadable:
            return failBitmapCheck(d, BuildCheckCode::RunTimeError, r.FileName);
        case Read::StillChanging:
            return failBitmapCheck(d, BuildCheckCode::StillChanging, r.FileName);
        case Read::Ok:
            break;
        }
        if (r.Width != picture.width() || r.Height != picture.height())
            return failBitmapCheck(d, BuildCheckCode::Mismatch, r.FileName);
        if (r.Width > d.LcdWidth || r.Height > d.LcdHeight)
            return failBitmapCheck(d, BuildCheckCode::Invalid, r.FileName);
        r.Placed = 0;
        pb.value(slot);
    }
}

bool CompileBitmaps(Designer& d, BuildProgress* progress) {
    const StageProgress pb(progress);
    pb.value(0);
    const int count = CountBitmaps(d);
    auto& region = d.Build.Image.BitmapRegion;
    region.assign(std::size_t(std::max<std::int64_t>(0, TotalBitmapPages(d)) * PageBytes), 0);
    d.Build.BitmapSequence = 0;
    d.Build.BitmapPageTotal = 0;
    pb.maximumForCount(count);
    for (int i = 0; i < count; ++i) {
        pb.events();
        // A used bitmap of no pages is never chosen; it cannot be placed, so the build fails rather
        // than leave it out.
        const int slot = LargestUnplacedBitmap(d);
        if (slot < 0 || !CompileBitmap(d, slot, progress)) return false;
        pb.value(i);
    }
    return true;
}

bool CompileBitmap(Designer& d, int slot, BuildProgress* progress) {
    if (slot < 0 || slot >= MaxBitmaps) return false;
    BitmapRecord& r = d.BitmapTable[std::size_t(slot)];
    auto& region = d.Build.Image.BitmapRegion;
    const std::int64_t start = std::int64_t(d.Build.BitmapPageTotal) * PageBytes;
    const std::int64_t bytes = std::int64_t(r.Pages) * PageBytes;
    // A bitmap added while the build runs has no room in the region allocated before it.
    if (r.Pages <= 0 || start < 0 || start + bytes > std::int64_t(region.size())) return false;
    if (!ConvertBitmapPixels(d, slot, std::span(region).subspan(std::size_t(start), std::size_t(bytes)),
                             progress))
        return false;

    r.StartPage = d.Build.BitmapPageTotal;
    r.Placed = 1;
    r.EndPage = r.StartPage + r.Pages - 1;
    r.BitmapID = d.Build.BitmapSequence;
    d.Build.BitmapPageTotal += r.Pages;
    d.Build.BitmapSequence = static_cast<std::int16_t>(d.Build.BitmapSequence + 1);
    return true;
}

bool ConvertBitmapPixels(Designer& d, int slot, std::span<std::uint8_t> out, BuildProgress* progress) {
    if (slot < 0 || slot >= MaxBitmaps) return false;
    const BitmapRecord& r = d.BitmapTable[std::size_t(slot)];
    QImage picture;
    switch (readBitmap(d, r.FileName, picture, progress)) {
    case Read::Ok:
        break;
    case Read::StillChanging:
        // Saved again since the check and still being written: the build says so, as the check does.
        failBitmapCheck(d, BuildCheckCode::StillChanging, r.FileName);
        return false;
    default:
        return false;
    }
    if (picture.width() != r.Width || picture.height() != r.Height) return false;
    // A record whose pages are fewer than its picture needs (a damaged or hand-made project file)
    // would lose the picture's last rows.
    if (std::int64_t(out.size()) < std::int64_t(r.Width) * r.Height * 2) return false;

    const int width = r.Width;
    std::uint8_t* o = out.data();
    for (int y = 0; y < r.Height; ++y, o += 2 * std::size_t(width))
        RowToRgb565(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), o, width);
    return true;
}
