#pragma once
// The project's bitmap table: 512 slots filled from BMP files of the project's res folder. The used slots
// are always 0..CountBitmaps()-1 and file names are unique (compared exactly), so a bitmap's place in
// the Project Bitmaps list is its slot. Nothing here shows a message: callers turn d.Bitmaps.BitmapStatus
// into one. Names are Windows-1252 bytes, as the table stores them.
#include <QString>

#include <cstdint>
#include <string>

struct Designer;

// Flash pages of a bitmap: ceiling of width x height x 2 / 256 (two bytes a pixel on the module).
std::int32_t BitmapPagesFor(std::int64_t width, std::int64_t height);

// Reads res/<name>: fills d.Bitmaps.LastBitmapInfo and d.Bitmaps.PixelBuffer; status 0, 1, 2, 3 or 7 (the
// file kept changing while it was read), also left in d.Bitmaps.BitmapStatus.
std::int16_t LoadBitmapInfo(Designer& d, const std::string& name);
// Adds res/<name> to the first free slot; status 0..7 (BitmapStatusCode), also in BitmapStatus. A failed
// add leaves the table unchanged.
std::int16_t AddProjectBitmap(Designer& d, const std::string& name);
// The same for a name as the file dialog gives it; a name that Windows-1252 cannot hold is refused with
// status 3.
std::int16_t AddProjectBitmap(Designer& d, const QString& name);

// Back style (0 opaque, 1 transparent) of the named bitmap; nothing when the name is not in the table.
void SetBitmapBackStyle(Designer& d, const std::string& name, int backStyle);
bool BitmapExists(const Designer& d, const std::string& name);
// True when the first slot holding the name has Placed above 0 (the last build placed it).
bool BitmapIsPlaced(const Designer& d, const std::string& name);
int FindFreeBitmapSlot(const Designer& d);
// Width / Height of the slot, -1 when it is free or outside 0..511.
int BitmapWidthBySlot(const Designer& d, int slot);
int BitmapHeightBySlot(const Designer& d, int slot);
// First used slot with this BitmapID and Placed exactly 1, or -1.
int FindBitmapSlotById(const Designer& d, int bitmapId);
// Slot holding the name, -1 for none or an empty name.
int FindBitmapSlot(const Designer& d, const std::string& name);
int BitmapWidthByName(const Designer& d, const std::string& name);
int BitmapHeightByName(const Designer& d, const std::string& name);
// BitmapID of a slot holding the name whose Placed is exactly 1; -1 otherwise.
int BitmapIdByName(const Designer& d, const std::string& name);
// Removes the bitmap and moves the later ones down a slot (renumbered); 0 when found, -1 when not.
int RemoveProjectBitmap(Designer& d, const std::string& name);
// Empties the FileName of all 512 slots.
void ClearBitmapTable(Designer& d);
void ResetBitmapPlacement(Designer& d);
// Sum of Pages over the used slots (held within 32 bits).
std::int32_t TotalBitmapPages(const Designer& d);
int CountBitmaps(const Designer& d);
// Used slot with Placed 0 and the most pages (lowest slot on a tie, never 0 pages), or -1.
int LargestUnplacedBitmap(const Designer& d);
