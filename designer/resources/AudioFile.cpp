#include "resources/AudioFile.h"

#include "core/ResourceRecordIo.h"
#include "platform/RecordIo.h"
#include "platform/WholeFile.h"

#include <QFile>

#include <algorithm>

namespace AudioFile {
namespace {

// Four texts of at most 65535 bytes each and 24 bytes of numbers: no header is longer.
constexpr qint64 MaxAudioHeaderSize = 4 * (2 + 65535) + 24;

// Reads and checks the header at the start of `bytes`; `fileSize` is the length of the whole file.
// On Ok, `sampleOffset` is where the samples start, and the file holds all of them.
Status decodeHeader(QByteArrayView bytes, qint64 fileSize, AudioRecord& header, qint64& sampleOffset) {
    RecordReader in(bytes);
    AudioRecord h;
    if (!ReadAudioRecord(in, h)) return Status::NotAudio;
    header = h;
    if (h.Magic != Magic || h.SampleCount <= 0) return Status::NotAudio;
    if (h.Pages != PagesFor(h.SampleCount)) return Status::NotAudio;
    sampleOffset = static_cast<qint64>(in.position());
    if (fileSize - sampleOffset < h.SampleCount) return Status::NotAudio;
    return Status::Ok;
}

} // namespace

std::int64_t PagesFor(std::int64_t sampleCount) {
    if (sampleCount <= 0) return 0;
    return (sampleCount + PageSize - 1) / PageSize;
}

QByteArray Encode(const AudioRecord& header, std::span<const std::uint8_t> samples) {
    if (header.SampleCount < 0 || static_cast<std::size_t>(header.SampleCount) != samples.size()) return {};
    RecordWriter w;
    WriteAudioRecord(w, header);
    w.bytes(samples);
    if (!w.ok()) return {};
    return w.takeData();
}

Status Decode(QByteArrayView bytes, AudioRecord& header, std::vector<std::uint8_t>& samples) {
    qint64 offset = 0;
    const Status s = decodeHeader(bytes, bytes.size(), header, offset);
    if (s != Status::Ok) return s;
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data()) + offset;
    samples.assign(first, first + header.SampleCount);
    return Status::Ok;
}

Status Read(const QString& path, AudioRecord& header, std::vector<std::uint8_t>& samples) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Status::CannotOpen;
    const QByteArray head = file.read(MaxAudioHeaderSize);
    if (file.error() != QFileDevice::NoError) return Status::CannotOpen;
    qint64 offset = 0;
    const Status s = decodeHeader(head, std::max(file.size(), qint64(head.size())), header, offset);
    if (s != Status::Ok) return s;

    std::vector<std::uint8_t> data(static_cast<std::size_t>(header.SampleCount));
    if (!file.seek(offset)) return Status::CannotOpen;
    const qint64 got = file.read(reinterpret_cast<char*>(data.data()), header.SampleCount);
    if (got < 0 || file.error() != QFileDevice::NoError) return Status::CannotOpen;
    if (got != header.SampleCount) return Status::NotAudio; // the file shrank while it was read
    samples = std::move(data);
    return Status::Ok;
}

bool Write(const QString& path, const AudioRecord& header, std::span<const std::uint8_t> samples) {
    const QByteArray bytes = Encode(header, samples);
    if (bytes.isEmpty() || path.isEmpty()) return false;
    return WholeFile::write(path, bytes);
}

} // namespace AudioFile
