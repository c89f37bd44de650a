#include "core/SettingsFiles.h"

#include "core/Designer.h"
#include "platform/Paths.h"
#include "platform/VbNumber.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <string>
#include <string_view>

namespace {

// Settings files are a few kilobytes; a far larger file is not one of ours and is not loaded.
constexpr qint64 MaxSettingsFileBytes = 16 * 1024 * 1024;

// The lines of an ANSI text file. A line ends at CR LF, CR or LF (files edited on either system
// read the same); the text after the last line end, if any, is a last line.
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes)
        : text_(bytes.constData(), static_cast<std::size_t>(bytes.size())) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    // The next line without its line end, or nothing past the end of the file.
    std::optional<std::string> next() {
        if (atEnd()) return std::nullopt;
        const std::size_t end = text_.find_first_of("\r\n", pos_);
        if (end == std::string_view::npos) {
            std::string line(text_.substr(pos_));
            pos_ = text_.size();
            return line;
        }
        std::string line(text_.substr(pos_, end - pos_));
        pos_ = end + 1;
        if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return line;
    }

    // Drops n lines; false when the file ends first.
    bool skip(int n) {
        for (int i = 0; i < n; ++i)
            if (!next()) return false;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The number at the start of a line as a 16-bit integer (0 for a line that does not begin with a
// number), rounded half to even; nothing when it does not fit.
std::optional<std::int16_t> lineNumber(const std::string& line) {
    const auto value = VbNumber::val(line);
    if (!value) return std::nullopt;
    return VbNumber::toInt16(*value);
}

enum class Opened { Ok, Missing, Failed };

Opened readSettingsFile(const Designer& d, const char* name, QByteArray& bytes) {
    const QString path = Paths::join(d.ProgramFolder, QString::fromLatin1(name));
    const QFileInfo info(path);
    if (!info.exists()) return Opened::Missing;
    if (!info.isFile() || info.size() > MaxSettingsFileBytes) return Opened::Failed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Opened::Failed;
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return Opened::Failed;
    return Opened::Ok;
}

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// Hardware.inc and LCD.inc share one layout: free lines, the magic line, the count line, then the
// entries, each a separator line and its data lines. The catalogue ends early without error when
// the file ends before an entry; it fails when it ends inside one.
template <typename Entry, typename Fill>
int readCatalogue(const Designer& d, const char* name, int freeLines, const char* magic, int dataLines,
                  std::vector<Entry>& entries, Fill fill) {
    QByteArray bytes;
    switch (readSettingsFile(d, name, bytes)) {
    case Opened::Missing:
        return SettingsStatus::Missing;
    case Opened::Failed:
        return SettingsStatus::ReadError;
    case Opened::Ok:
        break;
    }
    LineReader in(bytes);
    if (!in.skip(freeLines)) return SettingsStatus::ReadError;
    const auto magicLine = in.next();
    const auto countLine = in.next();
    if (!magicLine || !countLine) return SettingsStatus::ReadError;
    if (*magicLine != magic || countLine->empty()) return SettingsStatus::Invalid;
    const auto count = lineNumber(*countLine);
    if (!count) return SettingsStatus::ReadError;
    if (*count < 1) return SettingsStatus::Invalid;

    entries.assign(static_cast<std::size_t>(*count), Entry{});
    std::vector<std::string> data(static_cast<std::size_t>(dataLines));
    for (auto& entry : entries) {
        if (in.atEnd()) break;
        in.next(); // separator
        for (auto& line : data) {
            auto next = in.next();
            if (!next) return SettingsStatus::ReadError;
            line = std::move(*next);
        }
        fill(entry, data);
    }
    return SettingsStatus::Ok;
}

} // namespace

void ReadOptionsFile(Designer& d) {
    d.SettingsFileStatus = SettingsStatus::Ok;
    QByteArray bytes;
    switch (readSettingsFile(d, OptionsFileName, bytes)) {
    case Opened::Missing:
        d.SettingsFileStatus = SettingsStatus::Missing;
        return;
    case Opened::Failed:
        d.SettingsFileStatus = SettingsStatus::ReadError;
        return;
    case Opened::Ok:
        break;
    }
    LineReader in(bytes);
    if (!in.skip(2)) {
        d.SettingsFileStatus = SettingsStatus::ReadError;
        return;
    }
    const auto magicLine = in.next();
    if (!magicLine) {
        d.SettingsFileStatus = SettingsStatus::ReadError;
        return;
    }
    if (*magicLine != OptionsMagic) {
        d.SettingsFileStatus = SettingsStatus::Invalid;
        return;
    }
    std::int16_t values[4] = {};
    for (auto& value : values) {
        const auto line = in.next();
        const auto number = line ? lineNumber(*line) : std::nullopt;
        if (!number) {
            d.SettingsFileStatus = SettingsStatus::ReadError;
            return;
        }
        value = *number;
    }
    const OptionsRecordType read{values[0], values[1], values[2], values[3]};
    if (!inRange(read.ResolutionType, 0, 4) || !inRange(read.ComPort, 1, 255) ||
        !inRange(read.BaudIndex, 0, 4) || !inRange(read.DeviceId, 1, 255)) {
        d.SettingsFileStatus = SettingsStatus::Invalid;
        return;
    }
    d.OptionsRecord = read;
}

void WriteOptionsFile(Designer& d) {
    d.OptionsWriteStatus = 0;
    const auto& o = d.OptionsRecord;
    QByteArray text;
    const auto addLine = [&text](const QByteArray& line) { text += line + "\r\n"; };
    addLine("Please Do Not Edit This File");
    addLine(QByteArray(64, '*'));
    addLine(OptionsMagic);
    addLine(QByteArray::number(o.ResolutionType));
    addLine(QByteArray::number(o.ComPort));
    addLine(QByteArray::number(o.BaudIndex));
    addLine(QByteArray::number(o.DeviceId));

    if (!WholeFile::write(Paths::join(d.ProgramFolder, QString::fromLatin1(OptionsFileName)), text))
        d.OptionsWriteStatus = 3;
}

void ReadHardwareList(Designer& d) {
    std::vector<HardwareListEntry> list;
    const int status = readCatalogue(d, HardwareFileName, 7, HardwareMagic, 5, list,
                                     [](HardwareListEntry& e, std::vector<std::string>& line) {
                                         e.EntryLabel = std::move(line[0]);
                                         e.ProductNumber = std::move(line[1]);
                                         e.MainController = std::move(line[2]);
                                         e.GraphicController = std::move(line[3]);
                                         e.FlashMemory = std::move(line[4]);
                                     });
    d.SettingsFileStatus = static_cast<std::int16_t>(status);
    if (status != SettingsStatus::Ok) return;
    d.HardwareListCount = static_cast<std::int16_t>(list.size());
    d.HardwareList = std::move(list);
}

void ReadLcdList(Designer& d) {
    std::vector<LcdListEntry> list;
    const int status = readCatalogue(d, LcdFileName, 24, LcdMagic, 22, list,
                                     [](LcdListEntry& e, std::vector<std::string>& line) {
                                         e.EntryLabel = std::move(line[0]);
                                         e.PartNumber = std::move(line[1]);
                                         e.Manufacturer = std::move(line[2]);
                                         e.TouchScreenType = std::move(line[3]);
                                         e.TouchScreenController = std::move(line[4]);
                                         e.BackLightType = std::move(line[5]);
                                         // The file gives the size before the two resolutions.
                                         e.Size = std::move(line[6]);
                                         e.HorizontalResolution = std::move(line[7]);
                                         e.VerticalResolution = std::move(line[8]);
                                         for (int i = 0; i < 13; ++i) e.Timing[i] = std::move(line[9 + i]);
                                     });
    d.SettingsFileStatus = static_cast<std::int16_t>(status);
    if (status != SettingsStatus::Ok) return;
    d.LcdListCount = static_cast<std::int16_t>(list.size());
    d.LcdList = std::move(list);
}
