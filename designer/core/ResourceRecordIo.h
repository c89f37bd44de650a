#pragma once
// Packed forms of the resource records, shared by the project file and the font and audio files.
#include "core/ResourceRecords.h"

class RecordWriter;
class RecordReader;

// Two strings, then 28 bytes of numbers.
void WriteBitmapRecord(RecordWriter& out, const BitmapRecord& r);
bool ReadBitmapRecord(RecordReader& in, BitmapRecord& r);
// Five strings, then fifteen 16-bit numbers (30 bytes).
void WriteFontRecord(RecordWriter& out, const FontRecord& r);
bool ReadFontRecord(RecordReader& in, FontRecord& r);
// Four strings, then six 16-bit and three 32-bit numbers (24 bytes).
void WriteAudioRecord(RecordWriter& out, const AudioRecord& r);
bool ReadAudioRecord(RecordReader& in, AudioRecord& r);
