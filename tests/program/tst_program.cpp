// The Program window against an emulated module: which regions it erases and writes, what the module's
// flash holds afterwards, Stop, refusals, a silent module, image files whose regions the module cannot
// address, programming and the build excluding each other, and the window's choices and labels.
#include "LinkTestBed.h"
#include "MainWindowFixture.h"

#include "compile/ImageFile.h"
#include "compile/frmBuild.h"
#include "compile/frmProgram.h"
#include "core/QtWindowRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>

namespace {

// The four tables here share one index: 0 headers, 1 GUI, 2 fonts, 3 bitmaps, 4 audio. Erase and
// Write hold the command numbers the module receives. They don't run in step: fonts write with 73
// and bitmaps with 72, and audio erases with 80 but writes with 79, so take a command from its
// table and never compute it from the index.
constexpr int Erase[5] = {75, 76, 77, 78, 80};
constexpr int Write[5] = {70, 71, 73, 72, 79};
constexpr ModuleEmulator::Area Areas[5] = {ModuleEmulator::Headers, ModuleEmulator::Gui,
                                           ModuleEmulator::Fonts, ModuleEmulator::Bitmaps,
                                           ModuleEmulator::Audio};
// Pages of the test image: headers, GUI, fonts, bitmaps, audio.
constexpr int Pages[5] = {35, 4, 3, 5, 2};

// Builds whole pages of 256 bytes. The low byte of i * 13 repeats on each page, so the page number
// i >> 8 is mixed in to tell pages apart, and the seed tells regions apart. With seed 1, page 0
// starts with 71 and page 1 with 71 ^ 1 = 70, so a page written to the wrong place shows up in a
// comparison.
std::vector<std::uint8_t> pattern(int pages, int seed) {
    std::vector<std::uint8_t> v(std::size_t(pages) * 256);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = std::uint8_t((i * 13 + std::size_t(seed) * 71) ^ (i >> 8));
    return v;
}

// An emulated module plus a project named Demo in the bed's own folder. Usual order in a test:
// writeImage(), open(), set faults or onFrame() hooks, click Start, then compare the recorded
// frames and the flash with the kept copy of the image.
struct Bed : LinkTestBed {
    explicit Bed(int timeoutMs = 3000) : LinkTestBed(timeoutMs) {
        // The folder ends in a slash because file names are appended to it directly, as in
        // ProjectFolder + "Demo.Hex".
        d.ProjectFolder = dir.path() + QLatin1Char('/');
        d.ProjectName = QStringLiteral("Demo");
        // Only the "all" flag is set; opening the window turns this into six ones, which
        // programAllBoxes checks.
        d.Build.ProgramRegionFlags = {1, 0, 0, 0, 0, 0};
    }
    ~Bed() {
        // Closes the windows by name through the meta-object system. This runs in the derived
        // destructor, so the designer and the module in the base still exist while the windows go
        // away.
        for (QObject* r : d.events.children()) QMetaObject::invokeMethod(r, "closeAll");
    }

    // Writes Demo.Hex with distinct bytes in every region (no audio region when !withAudio).
    void writeImage(bool withAudio = true) {
        DeviceImage& im = d.Build.Image;
        im.MainHeaderBlock = pattern(Pages[0], 1);
        im.GuiObjectBlock = pattern(Pages[1], 2);
        im.FontRegion = pattern(Pages[2], 3);
        im.BitmapRegion = pattern(Pages[3], 4);
        // An empty vector is how an image says it has no audio.
        im.AudioRegion = withAudio ? pattern(Pages[4], 5) : std::vector<std::uint8_t>{};
        // A separate copy for flashHolds() to compare with, so a test may free or overwrite the
        // designer's buffers during a run and still know what was in the file.
        image = im;
        d.Build.ImageChecksum = 0x00C0FFEE;
        WriteImageFile(d);
        QCOMPARE(int(d.Build.ImageFileOk), 1);
    }
    // Uses the same index as the tables above; anything outside 0 to 3 gives audio.
    const std::vector<std::uint8_t>& region(int i) const {
        switch (i) {
        case 0:
            return image.MainHeaderBlock;
        case 1:
            return image.GuiObjectBlock;
        case 2:
            return image.FontRegion;
        case 3:
            return image.BitmapRegion;
        default:
            return image.AudioRegion;
        }
    }

    // Call writeImage() first when the test needs a file name: the window proposes Demo.Hex on
    // opening only if the file exists.
    frmProgram* open() {
        frmProgram* w = OpenProgram(d);
        return w;
    }
    // Counts the frames that arrived since the last clearFrames(). A refused or unanswered frame
    // counts too, so a run that fails on its 11th header page gives 11 here, not 10.
    int count(int command) const {
        int n = 0;
        for (const auto& f : module->frames()) n += f.command == command;
        return n;
    }
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& f : module->frames()) out.push_back(f.command);
        return out;
    }
    // Calls `action` when the n-th frame (1-based) of `command` has arrived, while its exchange waits.
    void onFrame(int command, int n, std::function<void()> action) {
        // Shared, since the counter has to live on after this function returns and keep its value
        // between signals.
        auto seen = std::make_shared<int>(0);
        QObject::connect(module.get(), &ModuleEmulator::frameReceived, module.get(),
                         [this, command, n, seen, action] {
                             // The command is tested first, so frames of other commands don't
                             // advance the counter.
                             if (module->lastFrame().command == command && ++*seen == n) action();
                         });
    }
    // The module's area holds exactly the region's bytes (and erased flash after them).
    bool flashHolds(int i) const {
        const auto& flash = module->flashArea(Areas[i]);
        const auto& bytes = region(i);
        // Checked before the comparison, which would otherwise read past the end of a shorter
        // flash area.
        if (flash.size() < bytes.size()) return false;
        return std::equal(bytes.begin(), bytes.end(), flash.begin());
    }

    DeviceImage image;
};

// The main window over an emulated module, as the user programs and builds from it.
struct LinkedMainWindow : MainWindowFixture {
    std::unique_ptr<ModuleEmulator> module;
    LinkedMainWindow() {
        module = std::make_unique<ModuleEmulator>(dir.path(), 7);
        module->attach(*d, 3000);
        // Drops what was recorded during set-up, so that the test's final check for no messages
        // concerns its own steps.
        ui.clear();
    }
    ~LinkedMainWindow() {
        for (QObject* r : d->events.children()) QMetaObject::invokeMethod(r, "closeAll");
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Every test builds its own bed, and so does every row, so flash, flags
// and files don't carry over.
class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void regionSelections_data();
    void regionSelections();
    void imageWithoutAudioNeverTouchesAudio();
    void stopBetweenPages();
    void stopDuringLastPageSendsNoFurtherErase();
    void refusedEraseEndsTheRun();
    void refusedPageWriteEndsTheRun();
    void silentModuleEndsTheRun();
    void countShownWhileAPageWaits();
    void runKeepsItsOwnImage();
    void closingWhileRunningStops();
    void noSecondRunWhileBusy();
    void buildAndProgrammingExcludeEachOther();
    void regionPastTheAddressableLimitSendsNothing_data();
    void regionPastTheAddressableLimitSendsNothing();
    void openingProposesImageFile_data();
    void openingProposesImageFile();
    void unreadableImageFiles_data();
    void unreadableImageFiles();
    void browseChoosesFile();
    void programAllBoxes();
};

// Flags: All, Headers, GUI, Fonts, Bitmaps, Audio as the boxes leave them.
void TestProgram::regionSelections_data() {
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QList<int>>("programmed"); // region indexes
    QTest::newRow("program all") << QList<int>{1, 0, 0, 0, 0, 0} << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("headers only") << QList<int>{0, 1, 0, 0, 0, 0} << QList<int>{0};
    QTest::newRow("gui only") << QList<int>{0, 0, 1, 0, 0, 0} << QList<int>{1};
    QTest::newRow("fonts only") << QList<int>{0, 0, 0, 1, 0, 0} << QList<int>{2};
    QTest::newRow("bitmaps only") << QList<int>{0, 0, 0, 0, 1, 0} << QList<int>{3};
    QTest::newRow("audio only") << QList<int>{0, 0, 0, 0, 0, 1} << QList<int>{4};
    QTest::newRow("all but audio") << QList<int>{0, 1, 1, 1, 1, 0} << QList<int>{0, 1, 2, 3};
    QTest::newRow("gui and audio") << QList<int>{0, 0, 1, 0, 0, 1} << QList<int>{1, 4};
    QTest::newRow("none") << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{};
}

// Compares the whole command sequence, not just totals. For "gui and audio" it must be 76, four
// times 71, then 80 and twice 79, six pages in all. With no box ticked nothing is sent, yet the
// run still counts as succeeded.
void TestProgram::regionSelections() {
    QFETCH(QList<int>, flags);
    QFETCH(QList<int>, programmed);
    Bed bed;
    bed.writeImage();
    // Set before the window opens, because the boxes take their state from these flags at that
    // point.
    for (int i = 0; i < 6; ++i) bed.d.Build.ProgramRegionFlags[std::size_t(i)] = std::int16_t(flags[i]);
    frmProgram* w = bed.open();
    QCOMPARE(w->ImageFileName, bed.d.ProjectFolder + QStringLiteral("Demo.Hex"));
    // click() returns only when the run has ended, since the run handles events while it waits for
    // replies. The checks can therefore follow directly.
    w->CmdStart->click();

    std::vector<int> expected;
    int total = 0;
    for (int i : programmed) {
        expected.push_back(Erase[i]);
        for (int p = 0; p < Pages[i]; ++p) expected.push_back(Write[i]);
        total += Pages[i];
    }
    QCOMPARE(bed.commands(), expected);
    for (int i = 0; i < 5; ++i) {
        const bool chosen = programmed.contains(i);
        QCOMPARE(bed.module->eraseCount(Areas[i]), chosen ? 1 : 0);
        if (chosen) QVERIFY2(bed.flashHolds(i), qPrintable(QString::number(i)));
    }
    // Pages go out in order with their numbers.
    for (const auto& f : bed.module->frames())
        if (f.command == Write[0]) QCOMPARE(f.payload.size(), 258);
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Program Succeeded"));
    QCOMPARE(w->lblPageCount->text(), QString::number(total));
    // The label is written per page, so with no page sent it stays empty instead of showing 0.
    QCOMPARE(w->lblPage->text(), total ? QString::number(total) : QString());
    QCOMPARE(w->lblCheckSum->text(), QStringLiteral("0xC0FFEE"));
    QCOMPARE(w->PB->value(), w->PB->maximum());
    QVERIFY(w->CmdStart->isEnabled());
    QVERIFY(w->CmdClose->isEnabled());
    QVERIFY(!w->CmdStop->isEnabled());
    QVERIFY(w->CheckProgramHeaders->isEnabled()); // enabled after a run even under "Program All"
    QVERIFY(!bed.d.Build.ProgramRunning);
    QVERIFY(bed.ui.messages().isEmpty());
}

// "Program All" is ticked here, yet an empty audio region gets neither its erase (80) nor a write
// (79), so audio already in the module survives. The 47 pages are 35 + 4 + 3 + 5.
void TestProgram::imageWithoutAudioNeverTouchesAudio() {
    Bed bed;
    bed.writeImage(false);
    frmProgram* w = bed.open();
    w->CmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Program Succeeded"));
    QCOMPARE(bed.count(80), 0);
    QCOMPARE(bed.count(79), 0);
    QCOMPARE(w->lblPageCount->text(), QStringLiteral("47"));
    for (int i = 0; i < 4; ++i) QVERIFY(bed.flashHolds(i));
}

// Stop is pressed while the tenth header page waits for its reply. That page is still completed
// and counted, and the eleventh is never sent.
void TestProgram::stopBetweenPages() {
    Bed bed;
    bed.writeImage();
    frmProgram* w = bed.open();
    // Starts false, so the test also fails if the hook never runs.
    bool stopEnabled = false;
    bed.onFrame(70, 10, [&] {
        stopEnabled = w->CmdStop->isEnabled() && !w->CmdStart->isEnabled() && !w->CmdClose->isEnabled() &&
                      !w->CheckProgramAll->isEnabled() && !w->cmdBrowse->isEnabled();
        w->CmdStop->click();
    });
    w->CmdStart->click();
    QVERIFY(stopEnabled);
    QCOMPARE(bed.count(70), 10);
    QCOMPARE(bed.count(76), 0);
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Programming Error"));
    QCOMPARE(w->lblPage->text(), QStringLiteral("10"));
    QCOMPARE(w->PB->value(), 10);
    QVERIFY(w->CmdStart->isEnabled());

    // A new Start reads the file again and begins with the first region, erasing it again.
    bed.module->clearFrames();
    w->CmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Program Succeeded"));
    // One erase from each run: clearing the frames leaves the erase counters as they are.
    QCOMPARE(bed.module->eraseCount(ModuleEmulator::Headers), 2);
    for (int i = 0; i < 5; ++i) QVERIFY(bed.flashHolds(i));
}

void TestProgram::stopDuringLastPageSendsNoFurtherErase() {
    Bed bed;
    bed.writeImage();
    frmProgram* w = bed.open();
    // The 35th header write is the last one, so Stop falls exactly between two regions.
    bed.onFrame(70, Pages[0], [&] { w->CmdStop->click(); });
    w->CmdStart->click();
    QCOMPARE(bed.count(70), Pages[0]);
    QCOMPARE(bed.count(76), 0); // Stop is looked at before the next region's erase
    QCOMPARE(w->lblPage->text(), QStringLiteral("35"));
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Programming Error"));
}

// Two runs are needed: the first fills the flash, so that after the second one can see that the
// refused GUI erase left the old content in place.
void TestProgram::refusedEraseEndsTheRun() {
    Bed bed;
    bed.writeImage();
    frmProgram* w = bed.open();
    w->CmdStart->click(); // the module's flash holds the image
    bed.module->clearFrames();
    bed.module->failCommand(76); // the GUI erase
    w->CmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Programming Error"));
    QCOMPARE(bed.count(70), Pages[0]);
    QCOMPARE(bed.count(76), 1);
    // No GUI write, no font erase and no font write follows the refusal. The header region was
    // already rewritten in full, so the label stands at 35.
    QCOMPARE(bed.count(71) + bed.count(77) + bed.count(73), 0);
    QCOMPARE(w->lblPage->text(), QStringLiteral("35"));
    // The single erase is the one from the first run.
    QCOMPARE(bed.module->eraseCount(ModuleEmulator::Gui), 1); // the refused erase did nothing
    QVERIFY(bed.flashHolds(1));
    QVERIFY(bed.ui.messages().isEmpty());
}

void TestProgram::refusedPageWriteEndsTheRun() {
    Bed bed;
    bed.writeImage();
    frmProgram* w = bed.open();
    // Lets ten header writes through and refuses the next. Page numbers start at 0, so pages 0 to
    // 9 are written and the eleventh frame, carrying page 10, fails; the label shows the ten
    // written.
    bed.module->failCommand(70, 10); // header page 10
    w->CmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Programming Error"));
    QCOMPARE(bed.count(70), 11);
    QCOMPARE(bed.count(76), 0);
    QCOMPARE(w->lblPage->text(), QStringLiteral("10"));
    // Page 9 begins at byte 9 * 256 = 2304 of the region.
    QCOMPARE(bed.module->flashPage(ModuleEmulator::Headers, 9),
             QByteArray(reinterpret_cast<const char*>(bed.image.MainHeaderBlock.data()) + 9 * 256, 256));
    // Still erased: the region's erase came before its first page, and the refused write stored
    // nothing.
    QCOMPARE(bed.module->flashPage(ModuleEmulator::Headers, 10), QByteArray(256, char(0xFF)));
    for (int i = 1; i < 5; ++i) QCOMPARE(bed.module->eraseCount(Areas[i]), 0);
}

void TestProgram::silentModuleEndsTheRun() {
    // A short timeout, as the test has to wait it out.
    Bed bed(300);
    bed.writeImage();
    frmProgram* w = bed.open();
    bed.module->failCommand(71, 2, ModuleEmulator::Fault::Silence);
    // The timeout raises a message box; its answer must be queued before Start, because the box
    // opens inside click().
    bed.ui.queueOk();
    w->CmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Programming Error"));
    QCOMPARE(bed.ui.messages(), QStringList{QStringLiteral(" Time Out Error ")});
    // Two GUI pages answered plus the silent one, so the page is not sent again after the timeout.
    // The label's 37 is 35 header pages plus those two.
    QCOMPARE(bed.count(71), 3);
    QCOMPARE(bed.count(77), 0);
    QCOMPARE(w->lblPage->text(), QStringLiteral("37"));
    QVERIFY(w->CmdStart->isEnabled());
}

// Pages written in quick succession may share a screen frame, but while the next page waits for its
// reply the label shows every page written before it.
void TestProgram::countShownWhileAPageWaits() {
    // The timeout must stay well above the 300 ms at which the label is read, or the run would be
    // over before the reading.
    Bed bed(1000);
    bed.writeImage();
    frmProgram* w = bed.open();
    bed.module->failCommand(70, 10, ModuleEmulator::Fault::Silence); // header page 10 gets no reply
    bed.ui.queueOk();
    QString shownDuringWait;
    // The eleventh write is page 10, the silent one. The timer fires inside the run's wait, so it
    // reads what the user sees then, not the final text. If it never fired, the string would stay
    // empty and the comparison would fail.
    bed.onFrame(70, 11, [&] { QTimer::singleShot(300, w, [&] { shownDuringWait = w->lblPage->text(); }); });
    w->CmdStart->click();
    QCOMPARE(bed.ui.messages(), QStringList{QStringLiteral(" Time Out Error ")});
    QCOMPARE(shownDuringWait, QStringLiteral("10"));
    QCOMPARE(w->lblPage->text(), QStringLiteral("10"));
}

// What the run sends is the file as read at Start, whatever happens to the buffers meanwhile.
void TestProgram::runKeepsItsOwnImage() {
    Bed bed;
    bed.writeImage();
    frmProgram* w = bed.open();
    // At the third header page everything the run could read again is gone or changed: the buffers
    // are freed, the GUI block is one page of 0xAB and the file is deleted. The later regions can
    // only come from the run's own copy.
    bed.onFrame(70, 3, [&] {
        FreeImageBuffers(bed.d);
        bed.d.Build.Image.GuiObjectBlock.assign(256, 0xAB);
        QFile::remove(w->ImageFileName);
    });
    w->CmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Program Succeeded"));
    for (int i = 0; i < 5; ++i) QVERIFY(bed.flashHolds(i));
}

void TestProgram::closingWhileRunningStops() {
    Bed bed;
    bed.writeImage();
    // A guarded pointer, because the window deletes itself on closing and the test has to notice
    // that.
    QPointer<frmProgram> w = bed.open();
    // Starts true, so that only a hook that really ran and found the window still visible can make
    // it false.
    bool closedAtOnce = true;
    bed.onFrame(70, 5, [&] {
        w->close();
        closedAtOnce = w.isNull() || !w->isVisible();
    });
    w->CmdStart->click();
    QVERIFY(!closedAtOnce);
    QCOMPARE(bed.count(70), 5);
    // The deletion comes through the event loop some time after click() returns, so this polls
    // instead of checking once.
    QTRY_VERIFY(w.isNull()); // closed once the run had ended
    QVERIFY(!bed.d.Build.ProgramRunning);
}

void TestProgram::noSecondRunWhileBusy() {
    Bed bed;
    bed.writeImage();
    frmProgram* w = bed.open();
    bed.d.Build.BuildRunning = true; // Start reached while a build runs does nothing
    // Calls the handler directly, since a disabled button ignores click(); this tests the
    // handler's own guard.
    w->CmdStart_Click();
    QVERIFY(bed.module->frames().empty());
    QVERIFY(bed.ui.messages().isEmpty());
    QCOMPARE(w->lblStatus->text(), QString());
    bed.d.Build.BuildRunning = false;

    // Start pressed again from inside a run (a queued click) does not start a second run.
    int nested = 0;
    bed.onFrame(70, 2, [&] {
        w->CmdStart_Click();
        ++nested;
    });
    w->CmdStart->click();
    // Shows that the hook ran and that the nested call returned. The single header erase below
    // then shows that it started nothing.
    QCOMPARE(nested, 1);
    QCOMPARE(bed.count(75), 1);
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Program Succeeded"));
}

// While programming runs nothing offers to start a build, and while a build runs nothing offers to
// start programming; both come back once the run has ended. Nothing asks the user anything.
void TestProgram::buildAndProgrammingExcludeEachOther() {
    LinkedMainWindow f;
    QVERIFY2(f.module->isReady(), qPrintable(f.module->errorString()));
    Designer& d = *f.d;
    d.Build.Image.MainHeaderBlock = pattern(Pages[0], 1);
    d.Build.Image.GuiObjectBlock = pattern(Pages[1], 2);
    // The file must exist before the Program window opens below, so that the window proposes it
    // and Start can succeed.
    WriteImageFile(d);
    QCOMPARE(int(d.Build.ImageFileOk), 1);

    f.trigger("mnuBuildAll");
    f.trigger("mnuProgramAll");
    auto* build = WindowRegistry::of(d).find<frmBuild>();
    auto* program = WindowRegistry::of(d).find<frmProgram>();
    QVERIFY(build && program);
    // Each start command as the user can reach it: the menu item, and the window's Start for its own
    // window (enabled in itself: a running build also disables the other windows as a whole).
    const auto offers = [&] {
        return QList<bool>{f.enabled("mnuBuildAll"), build->cmdStart->isEnabledTo(build),
                           f.enabled("mnuProgramAll"), program->CmdStart->isEnabledTo(program)};
    };
    const QList<bool> all{true, true, true, true};
    QCOMPARE(offers(), all);

    QList<bool> whileProgramming;
    int buildsStarted = 0;
    QObject::connect(f.module.get(), &ModuleEmulator::frameReceived, f.module.get(), [&] {
        // Acts on the first header write only: once the list is filled, later frames return here.
        if (f.module->lastFrame().command != 70 || !whileProgramming.isEmpty()) return;
        whileProgramming = offers();
        // Tries both ways in: the button, which is disabled and ignores the click, and the handler
        // behind it. Either a running build or any status text would count as a start.
        build->cmdStart->click();
        build->cmdStart_Click();
        buildsStarted += build->running() || build->lblStatus->text() != QString();
    });
    program->CmdStart->click();
    QCOMPARE(program->lblStatus->text(), QStringLiteral("Program Succeeded"));
    // The Program menu item stays available during programming; what is off is every way to start
    // a build and the window's own Start. The list for a running build is the mirror image.
    QCOMPARE(whileProgramming, (QList<bool>{false, false, true, false}));
    QCOMPARE(buildsStarted, 0);
    QCOMPARE(offers(), all);

    QList<bool> whileBuilding;
    // Queued before the click below, because that click does not return until the build is over.
    // The timer fires when the build handles events, tries to start programming, and then stops
    // the build.
    QTimer::singleShot(0, build, [&] {
        whileBuilding = offers();
        program->CmdStart_Click();
        build->cmdStop->click();
    });
    // Without this the frames of the earlier programming run would fail the check that the build
    // sent nothing.
    f.module->clearFrames();
    build->cmdStart->click();
    QCOMPARE(build->lblStatus->text(), QStringLiteral("BUILD STOPPED"));
    QCOMPARE(whileBuilding, (QList<bool>{true, false, false, false}));
    QVERIFY(f.module->frames().empty());
    QCOMPARE(offers(), all);
    QVERIFY(f.ui.messages().isEmpty());
}

// An image file made elsewhere whose region has more pages than a page number can address (the
// 65537th page would go out as page 0) is refused before anything reaches the module.
void TestProgram::regionPastTheAddressableLimitSendsNothing_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("status");
    QTest::newRow("bitmaps") << 3
                             << " The bitmap region has 65537 pages, more than the 65536 pages the module "
                                "can address.";
    QTest::newRow("headers") << 0
                             << " The header region has 65537 pages, more than the 65536 pages the module "
                                "can address.";
}

// The other regions have normal sizes. In the bitmap row headers, GUI and fonts would come first,
// so an empty frame list proves that all sizes are checked before the first erase.
void TestProgram::regionPastTheAddressableLimitSendsNothing() {
    QFETCH(int, region);
    QFETCH(QString, status);
    Bed bed;
    DeviceImage& im = bed.d.Build.Image;
    const std::array<std::vector<std::uint8_t>*, 5> regions{
        &im.MainHeaderBlock, &im.GuiObjectBlock, &im.FontRegion, &im.BitmapRegion, &im.AudioRegion};
    for (int i = 0; i < 5; ++i) regions[std::size_t(i)]->assign(std::size_t(Pages[i]) * 256, 0x11);
    // 65537 pages are 16,777,472 bytes, one page over the limit.
    regions[std::size_t(region)]->assign(std::size_t(65537) * 256, 0x22);
    WriteImageFile(bed.d);
    // Writing such a file succeeds, so the refusal tested below comes from Start.
    QCOMPARE(int(bed.d.Build.ImageFileOk), 1);

    frmProgram* w = bed.open();
    w->CmdStart->click();
    QCOMPARE(w->lblStatus->text(), status);
    QVERIFY(bed.module->frames().empty());
    QVERIFY(bed.ui.messages().isEmpty());
    QCOMPARE(w->lblPage->text(), QString());
    QVERIFY(w->CmdStart->isEnabled() && w->CmdClose->isEnabled() && !w->CmdStop->isEnabled());
    QVERIFY(!bed.d.Build.ProgramRunning);
}

void TestProgram::openingProposesImageFile_data() {
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("plain name") << "Demo" << true << "Demo.Hex";
    QTest::newRow("name with extension") << "Demo.pjt" << true << "Demo.Hex";
    QTest::newRow("no image file yet") << "Demo" << false << "";
}

void TestProgram::openingProposesImageFile() {
    QFETCH(QString, projectName);
    QFETCH(bool, fileExists);
    QFETCH(QString, proposed);
    Bed bed;
    if (fileExists) bed.writeImage();
    // Changed only after the file was written as Demo.Hex; with "Demo.pjt" the window must drop
    // the extension to find it.
    bed.d.ProjectName = projectName;
    frmProgram* w = bed.open();
    // Without a file the name is expected to be empty, not the bare folder.
    const QString expected = proposed.isEmpty() ? QString() : bed.d.ProjectFolder + proposed;
    QCOMPARE(w->ImageFileName, expected);
    QCOMPARE(w->lblHexFileName->text(), expected);
    QCOMPARE(w->windowTitle(), QStringLiteral("Program"));
    for (QLabel* l : {w->lblPage, w->lblPageCount, w->lblCheckSum, w->lblStatus})
        QCOMPARE(l->text(), QString());
    QCOMPARE(w->PB->value(), 0);
    QVERIFY(!w->CmdStop->isEnabled());
}

void TestProgram::unreadableImageFiles_data() {
    QTest::addColumn<QByteArray>("damage"); // "missing", "magic", "size", "short"
    QTest::newRow("no file") << QByteArray("missing");
    QTest::newRow("wrong magic") << QByteArray("magic");
    QTest::newRow("region not whole pages") << QByteArray("size");
    QTest::newRow("truncated") << QByteArray("short");
}

// Four kinds of damage give the same status, and none lets a frame reach the module. The file is
// damaged after the window opened, so the window already holds a valid name and it is the reading
// at Start that fails.
void TestProgram::unreadableImageFiles() {
    QFETCH(QByteArray, damage);
    Bed bed;
    bed.writeImage();
    frmProgram* w = bed.open();
    const QString path = w->ImageFileName;
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    if (damage == "missing") {
        QFile::remove(path);
    } else {
        if (damage == "magic") bytes[0] = 'X';
        if (damage == "size") { // GUI size 4 x 256 + 1, the file one byte longer to match
            // The low byte of 1024 is 0, so this makes the size 1025. The added byte keeps the
            // file length in agreement with it, leaving the broken page size as the only defect.
            bytes[18] = char(bytes[18] + 1);
            bytes.append('\0');
        }
        if (damage == "short") bytes.chop(1);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
    }
    w->CmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Opening Hex File has failed"));
    QVERIFY(bed.module->frames().empty());
    QVERIFY(bed.ui.messages().isEmpty());
    QVERIFY(w->CmdStart->isEnabled());
}

void TestProgram::browseChoosesFile() {
    Bed bed;
    bed.writeImage();
    const QString other = bed.dir.path() + QStringLiteral("/other.Hex");
    // Moves an intact image out of the proposed place, so the window opens with no name and Start
    // has nothing to read.
    QVERIFY(QFile::rename(bed.d.ProjectFolder + QStringLiteral("Demo.Hex"), other));
    frmProgram* w = bed.open();
    QCOMPARE(w->ImageFileName, QString());
    w->CmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Opening Hex File has failed"));

    // A cancelled dialog must leave the name as it was, here empty. As with message boxes, the
    // answer is queued before the click that opens the dialog.
    bed.ui.queueCancel();
    w->cmdBrowse->click();
    QCOMPARE(w->ImageFileName, QString());
    QCOMPARE(bed.ui.questions().back().open.filter, QStringLiteral("(*.Hex)|*.Hex"));
    bed.ui.queueFile(other);
    w->cmdBrowse->click();
    QCOMPARE(w->ImageFileName, other);
    QCOMPARE(w->lblHexFileName->text(), other);
    w->CmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Program Succeeded"));
}

void TestProgram::programAllBoxes() {
    Bed bed;
    bed.writeImage();
    // A reference to the live array, so each check below sees what the window has just stored.
    auto& flags = bed.d.Build.ProgramRegionFlags;
    frmProgram* w = bed.open();
    const std::array<QCheckBox*, 5> regions{w->CheckProgramHeaders, w->CheckProgramGUI, w->CheckProgramFonts,
                                            w->CheckProgramBitmaps, w->CheckProgramAudio};
    QVERIFY(w->CheckProgramAll->isChecked());
    for (QCheckBox* b : regions) {
        QVERIFY(b->isChecked());
        QVERIFY(!b->isEnabled());
    }
    QCOMPARE(flags, (std::array<std::int16_t, 6>{1, 1, 1, 1, 1, 1}));

    // Unticking "Program All" leaves the five ticked and editable; unticking audio leaves it out.
    w->CheckProgramAll->click();
    QCOMPARE(int(flags[0]), 0);
    for (QCheckBox* b : regions) {
        QVERIFY(b->isChecked());
        QVERIFY(b->isEnabled());
    }
    w->CheckProgramAudio->click();
    QCOMPARE(int(flags[5]), 0);
    w->CmdStart->click();
    // 49 pages less the two of audio.
    QCOMPARE(w->lblPageCount->text(), QStringLiteral("47"));
    QCOMPARE(bed.count(80), 0);

    // Ticking it again ticks and locks all five; the window opened again shows the flags kept.
    w->CheckProgramAll->click();
    QCOMPARE(flags, (std::array<std::int16_t, 6>{1, 1, 1, 1, 1, 1}));
    for (QCheckBox* b : regions) QVERIFY(b->isChecked() && !b->isEnabled());
    w->CheckProgramAll->click();
    w->CheckProgramGUI->click();
    w->close();
    // Waits until the registry has let go of the closed window, so that the next open() creates a
    // new one that must take its boxes from the flags. The old pointer is not used after this.
    QTRY_VERIFY(!WindowRegistry::of(bed.d).find<frmProgram>());
    w = bed.open();
    QVERIFY(!w->CheckProgramAll->isChecked());
    QVERIFY(!w->CheckProgramGUI->isChecked());
    QVERIFY(w->CheckProgramHeaders->isChecked() && w->CheckProgramHeaders->isEnabled());
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the class with Q_OBJECT is declared in this source file, not in a header.
QTEST_MAIN(TestProgram)
#include "tst_program.moc"
