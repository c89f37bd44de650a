/*
 * Turns bitmap, font and audio records into a plain run of strings and numbers, and back. The
 * calls pass no field names or tags, so their order and widths are the format itself. Each writer
 * and its reader must therefore name the same fields in the same order with the same widths, and a
 * change to one needs the same change in the other.
 */
#include "core/ResourceRecordIo.h"

#include "platform/RecordIo.h"

// Readers fill a copy and hand it over only when the whole record was read, so a short record
// leaves the target as it was.

void WriteBitmapRecord(RecordWriter& out, const BitmapRecord& r) {
    out.string(r.FileName);
    out.string(r.FullPath);
    // Six 16-bit numbers, three 32-bit numbers and one float follow the strings: 12 + 12 + 4 = 28
    // bytes.
    out.int16(r.Slot);
    out.int16(r.Placed);
    out.int16(r.BackStyle);
    out.int16(r.Width);
    out.int16(r.Height);
    out.int32(r.Pages);
    out.float32(r.KeyColor);
    out.int16(r.BitmapID);
    out.int32(r.StartPage);
    out.int32(r.EndPage);
}

bool ReadBitmapRecord(RecordReader& in, BitmapRecord& r) {
    BitmapRecord t;
    in.string(t.FileName);
    in.string(t.FullPath);
    in.int16(t.Slot);
    in.int16(t.Placed);
    in.int16(t.BackStyle);
    in.int16(t.Width);
    in.int16(t.Height);
    in.int32(t.Pages);
    in.float32(t.KeyColor);
    in.int16(t.BitmapID);
    in.int32(t.StartPage);
    in.int32(t.EndPage);
    // Asked once, after the last field, so a failure in an earlier read is also caught before r
    // changes.
    if (!in.ok()) return false;
    r = std::move(t);
    return true;
}

void WriteFontRecord(RecordWriter& out, const FontRecord& r) {
    out.string(r.Magic);
    out.string(r.Version);
    out.string(r.FullPath);
    out.string(r.FileTitle);
    out.string(r.FaceName);
    // The list order is the stored order. Reserved is written too, which keeps MaxWidth and
    // MaxHeight in their places.
    for (std::int16_t v :
         {r.Size, r.Bold, r.Italic, r.Underline, r.Strikeout, r.Placed, r.FontID, r.ColorDepth, r.Orientation,
          r.FirstChar, r.LastChar, r.Height, r.Reserved, r.MaxWidth, r.MaxHeight})
        out.int16(v);
}

bool ReadFontRecord(RecordReader& in, FontRecord& r) {
    FontRecord t;
    in.string(t.Magic);
    in.string(t.Version);
    in.string(t.FullPath);
    in.string(t.FileTitle);
    in.string(t.FaceName);
    // Pointers let the loop fill the fields of t; their order must match the list in
    // WriteFontRecord.
    for (std::int16_t* v :
         {&t.Size, &t.Bold, &t.Italic, &t.Underline, &t.Strikeout, &t.Placed, &t.FontID, &t.ColorDepth,
          &t.Orientation, &t.FirstChar, &t.LastChar, &t.Height, &t.Reserved, &t.MaxWidth, &t.MaxHeight})
        in.int16(*v);
    if (!in.ok()) return false;
    r = std::move(t);
    return true;
}

void WriteAudioRecord(RecordWriter& out, const AudioRecord& r) {
    out.string(r.Magic);
    out.string(r.Version);
    out.string(r.FileName);
    out.string(r.FullPath);
    // Pages is 16 bits wide here, but 32 bits in a bitmap record.
    for (std::int16_t v : {r.Slot, r.Placed, r.AudioID, r.Format, r.SampleRate, r.Pages}) out.int16(v);
    out.int32(r.SampleCount);
    out.int32(r.StartPage);
    out.int32(r.EndPage);
}

bool ReadAudioRecord(RecordReader& in, AudioRecord& r) {
    AudioRecord t;
    in.string(t.Magic);
    in.string(t.Version);
    in.string(t.FileName);
    in.string(t.FullPath);
    for (std::int16_t* v : {&t.Slot, &t.Placed, &t.AudioID, &t.Format, &t.SampleRate, &t.Pages}) in.int16(*v);
    in.int32(t.SampleCount);
    in.int32(t.StartPage);
    in.int32(t.EndPage);
    if (!in.ok()) return false;
    r = std::move(t);
    return true;
}
