#pragma once
// Packed forms of the project file's records, field by field, and the whole "*.pjt" file: the
// ProjectRecord, then the 64 ScreenRecords, then the 4096 WidgetRecords in storage order (form
// index fastest). Numbers are little-endian, singles IEEE-754, strings a 16-bit length followed by
// Windows-1252 bytes; nothing is padded.
#include "core/AllWidgets.h"
#include "core/Colors.h"
#include "core/ModuleSettings.h"
#include "core/ResourceRecords.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class RecordWriter;
class RecordReader;

inline constexpr const char* ProjectMagic = "VelmorTechnologyPexta";
inline constexpr const char* ProjectVersion = "V1.00";

// The project's header record: what Save fills from the live variables and Open reads into before
// anything of the open project changes.
struct ProjectRecord {
    std::string Magic;
    std::string Version;
    std::string ProjectName;
    std::string ProjectFolder;
    std::string ResourcesFolder;
    std::int16_t WidgetCount = 0;
    std::int16_t ScreenCount = 0;
    std::int16_t Zoom = 0;
    CanvasColorSet CanvasColors;
    ObjectColorSet ObjectColors;
    std::string ChecksumText;
    std::string Reserved1;
    std::array<std::uint8_t, 28> Reserved2{};
    ModuleSettingsRecord Settings;
    HardwareConfigRecord Hardware;
    BitmapTableType Bitmaps{};
    FontTableType Fonts{};
    AudioTableType Audio{};
};

// Exact sizes of the numbers of each record (strings add 2 bytes each plus their text).
namespace ProjectFileSize {
inline constexpr int ScreenRecordFixed = 56;   // with its three empty strings
inline constexpr int WidgetRecordFixed = 1192; // with its 260 empty strings
inline constexpr int ProjectRecordFixed = 17550;
inline constexpr int EmptyFile = ProjectRecordFixed + 64 * ScreenRecordFixed + 4096 * WidgetRecordFixed;
} // namespace ProjectFileSize

void WriteModuleSettings(RecordWriter& out, const ModuleSettingsRecord& r);
void WriteHardwareConfig(RecordWriter& out, const HardwareConfigRecord& r);
void WriteScreenRecord(RecordWriter& out, const ScreenRecord& r);
void WriteWidgetRecord(RecordWriter& out, const WidgetRecord& r);
void WriteProjectRecord(RecordWriter& out, const ProjectRecord& r);

// The readers read in place and return false when the data ends inside the record; the record then
// holds what was read so far. Read into a fresh record.
bool ReadModuleSettings(RecordReader& in, ModuleSettingsRecord& r);
bool ReadHardwareConfig(RecordReader& in, HardwareConfigRecord& r);
bool ReadScreenRecord(RecordReader& in, ScreenRecord& r);
bool ReadWidgetRecord(RecordReader& in, WidgetRecord& r);
bool ReadProjectRecord(RecordReader& in, ProjectRecord& r);

// The whole file. ok() of the writer is false when a string is too long for its 16-bit length.
void WriteProjectFile(RecordWriter& out, const ProjectRecord& record, const ScreenTableType& screens,
                      const WidgetTableType& widgets);

// What a project file holds, read whole before any of it reaches the Designer.
struct ProjectFileContents {
    ProjectRecord Record;
    ScreenTableType Screens{};
    WidgetTableType Widgets{};
};

// Why a file is not a project this designer can open.
enum class ProjectFileCheck {
    Ok,
    NotAProject,        // the magic differs
    UnknownVersion,     // not "V1.00"
    Truncated,          // the data ends inside a record
    ZoomOutOfRange,     // ZoomFactor outside 1..8
    UnknownLcdSize,     // not one of the five module resolutions
    FormTypeOutOfRange, // a used form whose Type is not 0..2
    NoForm0,            // form 0 is always present
    WidgetKindOutOfRange,
    WidgetIndexWrong, // a used widget whose Index is not its slot
    ColorOutOfRange,  // a colour of any record that is not finite or not within 32 bits
};

// Reads and checks a whole file; `out` is complete only when the result is Ok. Bytes after the last
// widget record are ignored.
ProjectFileCheck ReadProjectFile(QByteArrayView data, ProjectFileContents& out);
// Reads the magic and the version only (the first 30 bytes of a project file).
ProjectFileCheck CheckProjectFileHeader(QByteArrayView data);
