#pragma once
// The image file "<project name>.Hex" in the project folder: the device image as bytes (not a text
// format). A 34-byte little-endian header:
//    0  4  magic "7BBB"
//    4  2  format code 100
//    6  2  reserved, 0
//    8  2  reserved, 0
//   10  4  CRC-32 of the image
//   14  4  size of the MainHeaderBlock
//   18  4  size of the GuiObjectBlock
//   22  4  size of the FontRegion
//   26  4  size of the BitmapRegion
//   30  4  size of the AudioRegion (0 when the project has no clip)
// then the five regions in that order, back to back; the file is exactly 34 + the five sizes long.
// The build writes it from the region buffers and frees them; the Program window reads it back.
#include "compile/BuildProgress.h"
#include "core/BuildState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

struct Designer;

inline constexpr int ImageFileHeaderSize = 34;
inline constexpr std::int16_t ImageFileFormatCode = 100;

// ProjectFolder + the project name up to its first "." + ".Hex".
QString ImageFilePath(const Designer& d);

QByteArray EncodeImageFileHeader(const ImageFileHeaderRecord& header);
// False when the bytes are fewer than 34; reads the fields as they are, without judging them.
bool DecodeImageFileHeader(QByteArrayView bytes, ImageFileHeaderRecord& header);
// Whether a header describes an image file of `fileLength` bytes: magic "7BBB", every region size at
// least 0 and a whole number of 256-byte pages, and the length exactly 34 + the five sizes.
bool ImageFileLayoutValid(const ImageFileHeaderRecord& header, qint64 fileLength);

// Splits a whole image file into header and regions. False, with nothing changed, when the layout is not
// valid. An AudioSize of 0 leaves image.AudioRegion as it was.
bool DecodeImageFile(QByteArrayView file, ImageFileHeaderRecord& header, DeviceImage& image);

// Writes the image file atomically from d.Build.Image and d.Build.ImageChecksum, the sizes taken from the
// region buffers, then frees the buffers. d.Build.ImageFileOk becomes 1, or 0 when the file cannot be
// written (the old file stays as it was and the buffers are kept). d.Build.ImageFileHeader keeps the
// header written.
void WriteImageFile(Designer& d, BuildProgress* progress = nullptr);

// Reads an image file into d.Build.Image and d.Build.ImageFileHeader. d.Build.ImageFileOk becomes 1; it
// is 0, with nothing loaded, for an empty path, a missing or unreadable file, or a file that is not a
// valid image file (ImageFileLayoutValid). An AudioSize of 0 leaves the AudioRegion as it was.
void ReadImageFile(Designer& d, const QString& path);

// Releases the five region buffers.
void FreeImageBuffers(Designer& d);
