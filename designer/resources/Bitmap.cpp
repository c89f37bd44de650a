/*
 * Fills and searches d.BitmapTable and keeps the outcome of the last read in d.Bitmaps. An add
 * goes through LoadBitmapInfo, which decodes the file and leaves its size, pages and key colour in
 * LastBitmapInfo; AddProjectBitmap then copies those into a free slot. Clearing FileName is what
 * frees a slot, so the other fields of a freed slot keep old values until it is filled again.
 * Adding, removing, clearing and a changed back style emit resourcesChanged; resetting the
 * placement does not.
 */
#include "resources/Bitmap.h"

#include "core/Designer.h"
#include "platform/Ansi.h"
#include "resources/BitmapDraw.h"
#include "resources/BitmapState.h"

#include <algorithm>
#include <limits>

namespace {

bool validBitmapSlot(int slot) {
    return slot >= 0 && slot < MaxBitmaps;
}

void clearLastInfo(Designer& d) {
    d.Bitmaps.LastBitmapInfo = LastBitmapInfoRecord{};
}

} // namespace

std::int32_t BitmapPagesFor(std::int64_t width, std::int64_t height) {
    const std::int64_t bytes = width * 2 * height;
    // A zero or negative product counts as no pages. Example: 100 x 50 gives 10000 bytes, 39 full
    // pages and 16 bytes over, so 40 pages.
    if (bytes <= 0) return 0;
    const std::int64_t pages = bytes / 256 + (bytes % 256 > 0 ? 1 : 0);
    // Capped before the cast, so a huge size gives the largest 32-bit count instead of wrapping to
    // a small or negative one.
    return static_cast<std::int32_t>(std::min<std::int64_t>(pages, std::numeric_limits<std::int32_t>::max()));
}

std::int16_t LoadBitmapInfo(Designer& d, const std::string& name) {
    auto& b = d.Bitmaps;
    b.BitmapStatus = BitmapStatusCode::Success;
    // A picture larger than the LCD is refused from its header, before it is decoded.
    if (const auto declared = ProjectBitmapDeclaredSize(d, name);
        declared && (declared->Width > d.LcdWidth || declared->Height > d.LcdHeight)) {
        // Only LastBitmapInfo is cleared on this path: PixelHeader and PixelBuffer still hold the
        // previous read.
        b.BitmapStatus = BitmapStatusCode::InvalidSize;
        clearLastInfo(d);
        return b.BitmapStatus;
    }
    // A missing file or unreadable header declares no size and passes the check above, so it gets
    // its own status here.
    switch (ReadProjectBitmapPixels(d, name)) {
    case BitmapReadResult::NotFound:
        b.BitmapStatus = BitmapStatusCode::FileNotFound;
        clearLastInfo(d);
        return b.BitmapStatus;
    case BitmapReadResult::ReadFailed:
        b.BitmapStatus = BitmapStatusCode::ReadFailed;
        clearLastInfo(d);
        return b.BitmapStatus;
    case BitmapReadResult::StillChanging:
        b.BitmapStatus = BitmapStatusCode::StillChanging;
        clearLastInfo(d);
        return b.BitmapStatus;
    case BitmapReadResult::Ok:
        break;
    }
    const int w = b.PixelHeader.Width;
    const int h = b.PixelHeader.Height;
    // The declared size came from a separate opening of the file, which may have changed since, so
    // the decoded size is checked too.
    if (w > d.LcdWidth || h > d.LcdHeight || w <= 0 || h <= 0) {
        b.BitmapStatus = BitmapStatusCode::InvalidSize;
        clearLastInfo(d);
        return b.BitmapStatus;
    }
    b.LastBitmapInfo.Width = static_cast<std::int16_t>(w);
    b.LastBitmapInfo.Height = static_cast<std::int16_t>(h);
    b.LastBitmapInfo.Pages = BitmapPagesFor(w, h);
    // The key colour is taken from pixel (0, 0). A float holds whole numbers up to 16777216
    // exactly, so a 24-bit colour survives the cast.
    b.LastBitmapInfo.KeyColor = static_cast<float>(b.PixelBuffer.color(0, 0));
    return b.BitmapStatus;
}

std::int16_t AddProjectBitmap(Designer& d, const std::string& name) {
    auto& b = d.Bitmaps;
    // Tested before the file is read, so a refused duplicate leaves LastBitmapInfo as it was.
    if (BitmapExists(d, name)) {
        b.BitmapStatus = BitmapStatusCode::AlreadyExists;
        return b.BitmapStatus;
    }
    if (LoadBitmapInfo(d, name) != BitmapStatusCode::Success) return b.BitmapStatus;
    const int slot = FindFreeBitmapSlot(d);
    if (slot < 0) {
        b.BitmapStatus = BitmapStatusCode::TableFull;
        return b.BitmapStatus;
    }
    // Added as doubles because two 32-bit page counts can exceed the 32-bit range. A total equal
    // to the capacity is still accepted.
    const double pages = double(TotalBitmapPages(d)) + double(b.LastBitmapInfo.Pages);
    if (pages > double(d.BitmapCapacityPages)) {
        b.BitmapStatus = BitmapStatusCode::CapacityFull;
        return b.BitmapStatus;
    }
    BitmapRecord& r = d.BitmapTable[static_cast<std::size_t>(slot)];
    r.FileName = name;
    // Recorded only; a folder Windows-1252 cannot hold keeps just the res-relative part.
    r.FullPath = Ansi::fromUnicode(d.ResFolder()).value_or(std::string("res/")) + name;
    r.Slot = static_cast<std::int16_t>(slot);
    r.Width = b.LastBitmapInfo.Width;
    r.Height = b.LastBitmapInfo.Height;
    r.Pages = b.LastBitmapInfo.Pages;
    r.KeyColor = b.LastBitmapInfo.KeyColor;
    r.BackStyle = 0;
    // No ID until the bitmap is placed. It is written together with Placed because a reused slot
    // may hold the values of a removed bitmap.
    r.BitmapID = -1;
    r.Placed = 0;
    emit d.events.resourcesChanged();
    return b.BitmapStatus;
}

std::int16_t AddProjectBitmap(Designer& d, const QString& name) {
    const auto bytes = Ansi::fromUnicode(name);
    if (!bytes) {
        d.Bitmaps.BitmapStatus = BitmapStatusCode::ReadFailed;
        clearLastInfo(d);
        return d.Bitmaps.BitmapStatus;
    }
    return AddProjectBitmap(d, *bytes);
}

// backStyle must be 0 or 1: DrawProjectBitmap draws nothing for an existing picture with another
// value.
void SetBitmapBackStyle(Designer& d, const std::string& name, int backStyle) {
    const int slot = FindBitmapSlot(d, name);
    if (slot < 0) return;
    auto& style = d.BitmapTable[static_cast<std::size_t>(slot)].BackStyle;
    if (style == backStyle) return;
    style = static_cast<std::int16_t>(backStyle);
    emit d.events.resourcesChanged();
}

bool BitmapExists(const Designer& d, const std::string& name) {
    return FindBitmapSlot(d, name) >= 0;
}

bool BitmapIsPlaced(const Designer& d, const std::string& name) {
    const int slot = FindBitmapSlot(d, name);
    return slot >= 0 && d.BitmapTable[static_cast<std::size_t>(slot)].Placed > 0;
}

int FindFreeBitmapSlot(const Designer& d) {
    for (int i = 0; i < MaxBitmaps; ++i) {
        if (!d.BitmapTable[static_cast<std::size_t>(i)].used()) return i;
    }
    return -1;
}

int BitmapWidthBySlot(const Designer& d, int slot) {
    if (!validBitmapSlot(slot)) return -1;
    const BitmapRecord& r = d.BitmapTable[static_cast<std::size_t>(slot)];
    return r.used() ? r.Width : -1;
}

int BitmapHeightBySlot(const Designer& d, int slot) {
    if (!validBitmapSlot(slot)) return -1;
    const BitmapRecord& r = d.BitmapTable[static_cast<std::size_t>(slot)];
    return r.used() ? r.Height : -1;
}

int FindBitmapSlotById(const Designer& d, int bitmapId) {
    for (int i = 0; i < MaxBitmaps; ++i) {
        const BitmapRecord& r = d.BitmapTable[static_cast<std::size_t>(i)];
        // New records have BitmapID -1 and Placed 0; without the Placed test a search for -1 would
        // return one of them.
        if (r.used() && r.BitmapID == bitmapId && r.Placed == 1) return i;
    }
    return -1;
}

int FindBitmapSlot(const Designer& d, const std::string& name) {
    // Freed slots have an empty FileName, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < MaxBitmaps; ++i) {
        if (d.BitmapTable[static_cast<std::size_t>(i)].FileName == name) return i;
    }
    return -1;
}

int BitmapWidthByName(const Designer& d, const std::string& name) {
    const int slot = FindBitmapSlot(d, name);
    return slot < 0 ? -1 : d.BitmapTable[static_cast<std::size_t>(slot)].Width;
}

int BitmapHeightByName(const Designer& d, const std::string& name) {
    const int slot = FindBitmapSlot(d, name);
    return slot < 0 ? -1 : d.BitmapTable[static_cast<std::size_t>(slot)].Height;
}

int BitmapIdByName(const Designer& d, const std::string& name) {
    if (name.empty()) return -1;
    for (const BitmapRecord& r : d.BitmapTable) {
        // A match that is not placed does not end the search.
        if (r.FileName == name && r.Placed == 1) return r.BitmapID;
    }
    return -1;
}

int RemoveProjectBitmap(Designer& d, const std::string& name) {
    int i = FindBitmapSlot(d, name);
    if (i < 0) return -1;
    auto& table = d.BitmapTable;
    // Freed before the loop, which does not run when the last used slot is removed. Example:
    // removing A from A, B, C moves B to slot 0 and C to slot 1 and leaves slot 2 free.
    table[static_cast<std::size_t>(i)].FileName.clear();
    while (i + 1 < MaxBitmaps && table[static_cast<std::size_t>(i + 1)].used()) {
        table[static_cast<std::size_t>(i)] = table[static_cast<std::size_t>(i + 1)];
        // The copy brought the old slot number along.
        table[static_cast<std::size_t>(i)].Slot = static_cast<std::int16_t>(i);
        // Empties the source, so the last record moved does not stay in the table twice.
        table[static_cast<std::size_t>(i + 1)].FileName.clear();
        ++i;
    }
    emit d.events.resourcesChanged();
    return 0;
}

void ClearBitmapTable(Designer& d) {
    bool changed = false;
    for (auto& b : d.BitmapTable) {
        // Noted before the name is cleared; clearing an already empty table emits nothing.
        changed = changed || b.used();
        b.FileName.clear();
    }
    if (changed) emit d.events.resourcesChanged();
}

void ResetBitmapPlacement(Designer& d) {
    // BitmapID keeps its old value, but the lookups by ID and of an ID require Placed 1 and so
    // skip it.
    for (auto& b : d.BitmapTable) b.Placed = 0;
}

std::int32_t TotalBitmapPages(const Designer& d) {
    // A project file may carry any page counts: the sum is held within 32 bits instead of wrapping.
    std::int64_t total = 0;
    for (const BitmapRecord& r : d.BitmapTable) {
        // 512 counts of 32 bits cannot overflow the 64-bit total, so limiting it once at the end
        // is enough.
        if (r.used()) total += r.Pages;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

int CountBitmaps(const Designer& d) {
    return static_cast<int>(std::count_if(d.BitmapTable.begin(), d.BitmapTable.end(),
                                          [](const BitmapRecord& r) { return r.used(); }));
}

int LargestUnplacedBitmap(const Designer& d) {
    int best = -1;
    std::int32_t bestPages = 0;
    for (int i = 0; i < MaxBitmaps; ++i) {
        const BitmapRecord& r = d.BitmapTable[static_cast<std::size_t>(i)];
        // The strict comparison, starting from 0, skips empty counts and keeps the first of
        // equals: pages 3, 7, 7 in slots 0 to 2 give slot 1.
        if (r.used() && r.Placed == 0 && r.Pages > bestPages) {
            best = i;
            bestPages = r.Pages;
        }
    }
    return best;
}
