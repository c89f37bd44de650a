// Audio files: the decoder, and adding one from the res folder to the project's audio table. A refused
// file leaves the samples and the table as they were; an accepted one encodes back to the bytes it was
// read from, and enters the table with the pages its samples need.
#include "FuzzSupport.h"
#include "ProjectFixture.h"

#include "core/Designer.h"
#include "resources/Audio.h"
#include "resources/AudioFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::ensureApplication();
    const QByteArray bytes = FuzzSupport::bytesOf(data, size);

    AudioRecord header;
    std::vector<std::uint8_t> samples(3, 7);
    if (AudioFile::Decode(bytes, header, samples) != AudioFile::Status::Ok) {
        FUZZ_CHECK(samples == std::vector<std::uint8_t>(3, 7));
    } else {
        FUZZ_CHECK(header.SampleCount > 0 && samples.size() == std::size_t(header.SampleCount));
        FUZZ_CHECK(header.Pages == AudioFile::PagesFor(header.SampleCount));
        const QByteArray encoded = AudioFile::Encode(header, samples);
        FUZZ_CHECK(!encoded.isEmpty() && bytes.startsWith(encoded));
    }

    FuzzSupport::clearResFolder();
    FuzzSupport::writeFile(FuzzSupport::resFolder() + QStringLiteral("in.pxa"), bytes);
    auto d = ProjectFixture::makeDesigner(FuzzSupport::root());
    d->ProjectFolder = FuzzSupport::projectFolder();
    const auto tableBefore = d->AudioTable;
    const std::int16_t status = AddProjectAudio(*d, std::string("in.pxa"));
    if (status != 0) {
        FUZZ_CHECK(d->AudioTable == tableBefore);
        return 0;
    }
    FUZZ_CHECK(CountAudioClips(*d) == 1);
    FUZZ_CHECK(TotalAudioPages(*d) == AudioFile::PagesFor(header.SampleCount));
    FUZZ_CHECK(RemoveProjectAudio(*d, d->AudioTable[0].FileName) >= 0 && CountAudioClips(*d) == 0);
    return 0;
}

void pextaFuzzSeeds(const QString& folder) {
    FuzzSupport::ensureApplication();
    for (const int count : {1, 256, 700}) {
        AudioRecord h;
        h.Magic = std::string(AudioFile::Magic);
        h.Version = std::string(AudioFile::Version);
        h.FileName = "in.pxa";
        h.FullPath = "C:\\Sounds\\in.pxa";
        h.SampleRate = std::int16_t(count % 3);
        h.SampleCount = count;
        h.Pages = std::int16_t(AudioFile::PagesFor(count));
        std::vector<std::uint8_t> samples(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) samples[std::size_t(i)] = std::uint8_t(i * 37);
        FuzzSupport::writeSeed(folder, QStringLiteral("clip%1.pxa").arg(count),
                               AudioFile::Encode(h, samples));
    }
}
