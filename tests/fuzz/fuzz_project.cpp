// The project file: a refused file leaves the open project exactly as it was; an accepted one saves,
// and the saved file reopens and saves to the same bytes.
#include "FuzzSupport.h"
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "resources/BitmapState.h"

#include "core/Project.h"

#include <algorithm>

#include <QFile>

namespace {

QString inputPath() {
    return FuzzSupport::projectFolder() + QStringLiteral("Input.pjt");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::ensureApplication();
    const QString path = inputPath();
    FuzzSupport::writeFile(path, FuzzSupport::bytesOf(data, size));

    ScriptedUiHooks ui;
    auto d = ProjectFixture::makeDesigner(FuzzSupport::root(), &ui);
    ProjectFixture::fillProject(*d, 2, 3);
    const QByteArray before = ProjectFixture::pack(*d);
    const QString nameBefore = d->ProjectName;

    OpenProject(*d, path);
    if (d->ProjectStatus != ProjectResult::Ok) {
        FUZZ_CHECK(ProjectFixture::pack(*d) == before);
        FUZZ_CHECK(d->ProjectName == nameBefore);
        FUZZ_CHECK(ui.messages().isEmpty());
        return 0;
    }
    // At most one message: the resources that could not be read.
    FUZZ_CHECK(ui.messages().size() <= 1);
    // The res folder is empty: no glyph and no picture came from anywhere else.
    FUZZ_CHECK(
        std::all_of(d->FontGlyphData.begin(), d->FontGlyphData.end(), [](std::uint8_t b) { return b == 0; }));
    FUZZ_CHECK(d->Bitmaps.Cache.Entries.empty()); // only files that exist are cached

    const QString first = FuzzSupport::projectFolder() + QStringLiteral("First.pjt");
    const QString second = FuzzSupport::projectFolder() + QStringLiteral("Second.pjt");
    FUZZ_CHECK(SaveProjectTo(*d, first, QStringLiteral("First")));
    auto again = ProjectFixture::makeDesigner(FuzzSupport::root(), &ui);
    OpenProject(*again, first);
    FUZZ_CHECK(again->ProjectStatus == ProjectResult::Ok);
    FUZZ_CHECK(SaveProjectTo(*again, second, QStringLiteral("First")));
    FUZZ_CHECK(FuzzSupport::readFile(first) == FuzzSupport::readFile(second));
    return 0;
}

void pextaFuzzSeeds(const QString& folder) {
    FuzzSupport::ensureApplication();
    auto d = ProjectFixture::makeDesigner(FuzzSupport::root());
    FuzzSupport::writeSeed(folder, QStringLiteral("fresh.pjt"), ProjectFixture::pack(*d));
    ProjectFixture::fillProject(*d, 3, 5);
    FuzzSupport::writeSeed(folder, QStringLiteral("filled.pjt"), ProjectFixture::pack(*d));
    auto every = ProjectFixture::makeDesigner(FuzzSupport::root());
    ProjectFixture::fillEveryField(*every);
    FuzzSupport::writeSeed(folder, QStringLiteral("every-field.pjt"), ProjectFixture::pack(*every));
}
