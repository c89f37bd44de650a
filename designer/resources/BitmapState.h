#pragma once
// Working state of the bitmap table: status codes, the last file's facts, the picker hand-shake.
struct BitmapState {};
