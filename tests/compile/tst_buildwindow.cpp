// The Build and Build Options windows over the fixture project: a whole build through the window
// (image file, checksum text, project saved when asked), the stages in order, failures with their
// messages (bitmap records short of their pictures among them), a bitmap region past the pages the
// module can address, Stop and closing during a build, and the other windows locked while it runs.
#include "BuildFixture.h"
#include "FileClock.h"
#include "compile/BuildRun.h"
#include "compile/ImageChecksum.h"
#include "compile/ImageFile.h"
#include "compile/frmBuild.h"
#include "compile/frmBuildOptions.h"
#include "core/Kinds.h"
#include "core/Project.h"
#include "core/QtWindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

using namespace BuildFixture;

namespace {

// Runs whole builds of the fixture project and checks what they report, what they leave on disk
// and what they leave in the Designer. A build runs synchronously, either through RunBuild with a
// Recorder as observer or through a click on Start in the Build window, so the lines after the
// call see its end state. To act in the middle of a build, tests hook in beforehand: a zero timer,
// the Recorder's callbacks, or the bitmap read seam with its simulated clock. Each test makes its
// own Project, so no state passes from one to the next.
QString hexPath(const Designer& d) {
    return d.ProjectFolder + QStringLiteral("Demo.Hex");
}

void closeAll(Designer& d) {
    // The method is called by name, and the result is ignored, so a child without an invokable
    // closeAll is passed over.
    for (QObject* r : d.events.children()) QMetaObject::invokeMethod(r, "closeAll");
}

// Records what a build shows.
struct Recorder : BuildRunObserver {
    void setMaximum(int m) override { maximum = m; }
    void setValue(int v) override {
        // Only a change counts as a move: the reports 0, 1, 1, 2 give 2 moves, because value
        // starts at 0.
        if (v != value) ++moves;
        value = v;
    }
    void processEvents() override {
        ++eventPoints;
        // The callback runs inside the build, so it can set stop or click a window's button while
        // the build is still on the stack.
        if (onEvents) onEvents();
    }
    void status(const std::string& text) override {
        statuses << QString::fromStdString(text);
        // The text is appended before the callback runs, so a callback that looks at statuses
        // already finds the new one there.
        if (onStatus) onStatus(statuses.last());
    }
    void failed(const std::string& message) override { messages << QString::fromStdString(message); }
    // The build asks for this flag; it takes effect at the next moment the build asks, not when a
    // callback sets it.
    bool stopRequested() const override { return stop; }
    QStringList statuses;
    QStringList messages;
    int maximum = 0;
    int value = 0;
    int moves = 0;
    int eventPoints = 0;
    bool stop = false;
    std::function<void()> onEvents;
    std::function<void(const QString&)> onStatus;
};

// icon.bmp while another program saves it. Saved, it is dated ahead of the file clock (which the fixture
// sets an hour on, so that the other files were saved long ago), as a file saved a moment ago looks to
// the build. The build's pauses take no time; `paused` runs after each of them.
struct IconBeingWritten {
    QString path;
    std::int64_t elapsed = 0;
    int saves = 0;
    std::function<void()> paused;

    // The seam's lambdas hold this object's address: it must not be copied or moved, and it must
    // outlive the last build run on the Designer. Tests therefore declare it after the Project and
    // in the same scope as the build.
    IconBeingWritten(Designer& d, const QString& iconPath) : path(iconPath) {
        BitmapReadSeam& seam = d.Bitmaps.ReadSeam;
        // The build reads its time from here, and only Sleep advances it, so a wait of many
        // seconds passes almost at once and in the same way on every run.
        seam.Steady = [this] { return elapsed; };
        seam.Sleep = [this](std::int64_t nanoseconds) {
            // Time moves on before `paused` runs, so the callback sees the time at the end of the
            // pause.
            elapsed += nanoseconds;
            if (slow) QTest::qSleep(20); // long enough for the window's events to run at the next look
            if (paused) paused();
        };
    }
    // Off by default, which keeps the waits free of real time; tests set it when a Stop has to be
    // noticed during a wait.
    bool slow = false;
    // Written again: its stamp moves.
    void save() {
        // The access time is left alone. Two hours ahead lies past the file clock, which is one
        // hour on, and the growing count keeps stamps apart within one second: the first three
        // saves are dated 7200, 7201 and 7202 seconds ahead.
        const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 2 * 3600 + saves++, 0}};
        // On failure QCOMPARE marks the test failed but returns only from this helper, so the
        // calling test goes on.
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    // Saved now and again every second of the build's clock: it never settles.
    void keepWriting() {
        // The first save happens at once, so the file already looks fresh before the first pause.
        save();
        // The lambda is mutable because it carries its own deadline, in nanoseconds, from one
        // pause to the next. This assignment replaces whatever callback `paused` held.
        paused = [this, next = elapsed + 1000000000]() mutable {
            if (elapsed < next) return;
            save();
            // The deadline moves by a fixed second, not from the current time. A single pause from
            // 0 to 2.5 seconds saves once and sets the deadline to 2 seconds, so the following
            // pause saves again.
            next += 1000000000;
        };
    }
};

const QString WaitingForIcon = QStringLiteral("Waiting for [icon.bmp] to be written...");
const QString IconStillBeingWritten =
    QStringLiteral(" The bitmap [icon.bmp] is still being written: build again when it is saved.");

// Runs `action` once, at the first moment events are processed during the build started next.
void duringBuild(std::function<void()> action) {
    // The timer fires as soon as events are processed, so call this directly before Start: an
    // event loop run in between, such as a QTRY_VERIFY, would run the action too early. The
    // actions capture locals by reference, which works because the build ends before the test
    // returns.
    QTimer::singleShot(0, std::move(action));
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data is not a test itself; it fills the rows for the slot of the same name without the ending.
class TestBuildWindow : public QObject {
    Q_OBJECT
private slots:
    void stagesInOrder();
    void buildThroughTheWindow();
    void failures_data();
    void failures();
    void fontsMissingLeavesNoImageFile();
    void projectWithoutAudio();
    void savedProjectCarriesNewChecksum();
    void untitledProjectCannotBeSaved();
    void withoutHexFile();
    void stopEndsTheBuild();
    void closingDuringBuildStops();
    void otherWindowsLockedWhileBuilding();
    void noBuildWhileProgramming();
    void bitmapBeingWritten_data();
    void bitmapBeingWritten();
    void windowShowsTheWaitAndStops_data();
    void windowShowsTheWaitAndStops();
    void bitmapRegionPastTheAddressableLimit_data();
    void bitmapRegionPastTheAddressableLimit();
    void buildOptionsWindow();
};

void TestBuildWindow::stagesInOrder() {
    Project p;
    Recorder r;
    QCOMPARE(RunBuild(*p.d, r), BuildOutcome::Succeeded);
    // The whole list is compared, so an extra, repeated or missing status fails as well as a wrong
    // order.
    QCOMPARE(r.statuses,
             (QStringList{"Checking Bitmap List...", "Compiling Bitmaps...", "Checking Font List...",
                          "Compiling Fonts...", "Checking Audio List...", "Compiling Audio Files...",
                          "Compiling Main Headers...", "Compiling GUI Objects...", "Calculating CheckSum...",
                          "Writing Hex File...", "BUILD SUCCEEDED"}));
    QVERIFY(r.messages.isEmpty());
    // Lower bounds only: the number of progress steps and event points may change with the stages
    // without breaking this test.
    QVERIFY(r.moves > 5);
    QVERIFY(r.eventPoints > 10);
    QVERIFY(!p.d->Build.BuildRunning);
}

void TestBuildWindow::buildThroughTheWindow() {
    Project p;
    Designer& d = *p.d;
    frmBuild* w = OpenBuild(d);
    QCOMPARE(w->windowTitle(), QStringLiteral("Build"));
    QCOMPARE(w->Label1->text(), QStringLiteral("CheckSum = "));
    QCOMPARE(w->lblStatus->text(), QString());
    QCOMPARE(w->lblCheckSum->text(), QString());
    QVERIFY(!w->cmdStop->isEnabled());

    // click() returns when the build is over. On a disabled button it does nothing, so the status
    // checked next also proves that Start was enabled.
    w->cmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("BUILD SUCCEEDED"));
    QVERIFY(p.ui.messages().isEmpty());
    QFile f(hexPath(d));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray file = f.readAll();
    ImageFileHeaderRecord h;
    QVERIFY(DecodeImageFileHeader(file, h));
    QVERIFY(ImageFileLayoutValid(h, file.size()));
    QCOMPARE(h.Checksum, d.Build.ImageChecksum);
    QCOMPARE(h.HeaderSize, 8960);
    QCOMPARE(h.GuiSize, 540672);
    // The terms are pages of 256 bytes: 118 + 1 + 2 + 2 = 123 pages, or 31488 bytes. A change to
    // the fixture's pictures changes this sum and the 123 in fontsMissingLeavesNoImageFile.
    QCOMPARE(h.BitmapSize, (118 + 1 + 2 + 2) * 256);
    QCOMPARE(h.FontSize, 2 * 224 * 256);
    QCOMPARE(h.AudioSize, 5 * 256);
    QCOMPARE(d.Build.ImageChecksumText, ChecksumText(d.Build.ImageChecksum));
    QCOMPARE(w->lblCheckSum->text(),
             QStringLiteral("0x") + QString::fromStdString(d.Build.ImageChecksumText));
    QVERIFY(d.Build.Image.BitmapRegion.empty()); // the writer released the buffers
    QVERIFY(w->cmdStart->isEnabled() && w->cmdClose->isEnabled() && !w->cmdStop->isEnabled());

    // The window opened again shows the checksum of the last build; Start builds again from the start.
    w->cmdClose->click();
    // The closed window may be deleted only when events run, so this processes them until the
    // registry no longer finds it. Until OpenBuild assigns w again, the pointer must not be used.
    QTRY_VERIFY(!WindowRegistry::of(d).find<frmBuild>());
    w = OpenBuild(d);
    // The new window has run no build itself, so this text can come only from the Designer.
    QCOMPARE(w->lblCheckSum->text(),
             QStringLiteral("0x") + QString::fromStdString(d.Build.ImageChecksumText));
    QCOMPARE(w->lblStatus->text(), QString());
    w->cmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("BUILD SUCCEEDED"));
    closeAll(d);
}

// The damage text is the key failures() acts on, so both must be changed together. Rows of the
// form "name pages count" are taken apart there, and need no branch of their own.
void TestBuildWindow::failures_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("no bitmaps") << "no bitmaps"
                                << " The bitmaps list is empty.";
    QTest::newRow("bitmap file gone") << "bitmap file gone"
                                      << " The bitmap [icon.bmp] does not exist in the res directory.";
    QTest::newRow("font file not a font") << "bad font"
                                          << " The font [Shaded.pxf] is not a valid font file.";
    QTest::newRow("audio file gone") << "audio file gone"
                                     << " The Audio File [voice.pxa] does not exist in the res directory.";
    QTest::newRow("module field out of range") << "device id"
                                               << " Run Time Error has occured!";
    QTest::newRow("widget field out of range") << "widget field"
                                               << " Run Time Error has occured!";
    // Records a damaged or hand-made project file may hold: pages too few for the picture.
    QTest::newRow("bitmap record a page short") << "photo pages 117"
                                                << " Run Time Error has occured!";
    QTest::newRow("bitmap record of no pages") << "small pages 0"
                                               << " Run Time Error has occured!";
    QTest::newRow("bitmap record of negative pages") << "icon pages -2"
                                                     << " Run Time Error has occured!";
}

void TestBuildWindow::failures() {
    QFETCH(QString, damage);
    QFETCH(QString, message);
    Project p;
    Designer& d = *p.d;
    if (damage == "no bitmaps")
        for (auto& b : d.BitmapTable) b = BitmapRecord{};
    if (damage == "bitmap file gone") QVERIFY(QFile::remove(p.res(QStringLiteral("icon.bmp"))));
    // The file still exists, so the build fails on its content and not on its absence.
    if (damage == "bad font") p.writeFile(QStringLiteral("Shaded.pxf"), QByteArray(300, 'x'));
    if (damage == "audio file gone") QVERIFY(QFile::remove(p.res(QStringLiteral("voice.pxa"))));
    if (damage == "device id") d.HardwareConfig.DeviceID = 300;
    if (damage == "widget field") {
        const int slot = ProjectFixture::addWidget(d, 0, Kind::Button, "Button_1");
        // A Button's slot holds this field in one byte, 0 to 255, so 300 stops the GUI object
        // compile.
        d.Widget(0, slot).TouchZoneOffset = 300;
    }
    // "small pages 0" splits into "small", "pages" and "0": the record of small.bmp gets 0 pages
    // while its picture stays unchanged on disk. The spaces in the test keep the other damage
    // texts out.
    if (damage.contains(" pages ")) {
        const QStringList words = damage.split(QLatin1Char(' '));
        const int slot = FindBitmapSlot(d, words[0].toStdString() + ".bmp");
        QVERIFY(slot >= 0);
        d.BitmapTable[std::size_t(slot)].Pages = words[2].toInt();
    }
    // A known text set before the build shows below that a failed build leaves the last checksum
    // in place, both in the Designer and in the window.
    d.Build.ImageChecksumText = "1234ABCD";

    frmBuild* w = OpenBuild(d);
    // The answer to the message box must be queued first, because the click does not return before
    // the message has been answered.
    p.ui.queueOk();
    w->cmdStart->click();
    QCOMPARE(p.ui.messages(), QStringList{message});
    QCOMPARE(w->lblStatus->text(), QStringLiteral("BUILD FAILED"));
    QCOMPARE(w->lblCheckSum->text(), QStringLiteral("0x1234ABCD"));
    QCOMPARE(d.Build.ImageChecksumText, std::string("1234ABCD"));
    QVERIFY(!QFile::exists(hexPath(d)));
    // A failure has to give the buttons back; otherwise the user could neither build again nor
    // close the window.
    QVERIFY(w->cmdStart->isEnabled() && w->cmdClose->isEnabled() && !w->cmdStop->isEnabled());
    QVERIFY(!d.Build.BuildRunning);
    closeAll(d);
}

void TestBuildWindow::fontsMissingLeavesNoImageFile() {
    Project p;
    Designer& d = *p.d;
    for (auto& f : d.FontTable) f = FontRecord{};
    Recorder r;
    QCOMPARE(RunBuild(d, r), BuildOutcome::Failed);
    QCOMPARE(r.messages, QStringList{" The fonts list is empty."});
    QCOMPARE(r.statuses.last(), QStringLiteral("BUILD FAILED"));
    // The build ends at the first failing stage, so the stage after the fonts does not begin.
    QVERIFY(!r.statuses.contains("Checking Audio List..."));
    QCOMPARE(d.Build.Image.BitmapRegion.size(), std::size_t(123 * 256)); // compiled, kept in memory
    QVERIFY(!QFile::exists(hexPath(d)));
}

void TestBuildWindow::projectWithoutAudio() {
    Project p;
    Designer& d = *p.d;
    // Unlike empty bitmap and font lists, an empty audio list is no failure: the compile of the
    // audio files is left out and the build goes on.
    for (auto& a : d.AudioTable) a = AudioRecord{};
    Recorder r;
    QCOMPARE(RunBuild(d, r), BuildOutcome::Succeeded);
    QVERIFY(!r.statuses.contains("Compiling Audio Files..."));
    // Reading the file back replaces the header in memory, so the size checked below comes from
    // the disk.
    ReadImageFile(d, hexPath(d));
    QCOMPARE(int(d.Build.ImageFileOk), 1);
    QCOMPARE(d.Build.ImageFileHeader.AudioSize, 0);
}

// The project saved after a build holds this build's checksum text.
void TestBuildWindow::savedProjectCarriesNewChecksum() {
    Project p;
    Designer& d = *p.d;
    // Saving needs a path; untitledProjectCannotBeSaved shows the same build without one.
    d.ProjectFilePath = p.dir.path() + QStringLiteral("/Demo.pjt");
    d.Build.ImageChecksumText = "OLD";
    d.Build.SaveProjectAfterBuild = 1;
    frmBuild* w = OpenBuild(d);
    w->cmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("BUILD SUCCEEDED"));
    QVERIFY(QFile::exists(hexPath(d)));

    // A second Designer loads the file, so the comparisons test what was saved and not what the
    // first one still holds in memory. It shares the Project's UI hooks.
    auto reopened = ProjectFixture::makeDesigner(p.dir.path(), &p.ui);
    OpenProject(*reopened, d.ProjectFilePath);
    QCOMPARE(int(reopened->ProjectStatus), 0);
    QCOMPARE(reopened->Build.ImageChecksumText, d.Build.ImageChecksumText);
    // Without this, the comparison above would also pass if both had kept "OLD".
    QVERIFY(d.Build.ImageChecksumText != "OLD");
    // The placement results of the build are saved with it.
    QCOMPARE(reopened->BitmapTable[1].BitmapID, d.BitmapTable[1].BitmapID);
    QCOMPARE(int(reopened->BitmapTable[1].Placed), 1);
    closeAll(d);
}

void TestBuildWindow::untitledProjectCannotBeSaved() {
    Project p;
    Designer& d = *p.d;
    d.ProjectFilePath.clear();
    d.Build.ImageChecksumText = "OLD";
    d.Build.SaveProjectAfterBuild = 1;
    Recorder r;
    QCOMPARE(RunBuild(d, r), BuildOutcome::Failed);
    QCOMPARE(r.messages, QStringList{" Run Time Error has occured!"});
    QCOMPARE(r.statuses.mid(r.statuses.size() - 3),
             (QStringList{"Writing Hex File...", "Saving Project...", "BUILD FAILED"}));
    QVERIFY(QFile::exists(hexPath(d))); // written before the save failed
    // The image file is already new at this point, but the checksum text still ends as the old
    // one, because the build as a whole failed.
    QCOMPARE(d.Build.ImageChecksumText, std::string("OLD"));
}

void TestBuildWindow::withoutHexFile() {
    Project p;
    Designer& d = *p.d;
    d.Build.GenerateHexFile = 0;
    Recorder r;
    QCOMPARE(RunBuild(d, r), BuildOutcome::Succeeded);
    QVERIFY(!r.statuses.contains("Writing Hex File..."));
    QVERIFY(!QFile::exists(hexPath(d)));
    // The checksum is computed and its text updated even though no file is written.
    QCOMPARE(d.Build.ImageChecksumText, ChecksumText(d.Build.ImageChecksum));
    QVERIFY(!d.Build.Image.BitmapRegion.empty()); // the buffers stay for a later write
}

void TestBuildWindow::stopEndsTheBuild() {
    Project p;
    Designer& d = *p.d;
    d.Build.ImageChecksumText = "OLD";
    frmBuild* w = OpenBuild(d);
    bool stopWasEnabled = false;
    duringBuild([&] {
        // The buttons are sampled before Stop is clicked, so this records their state in a build
        // that is still running. It stays false if the action does not run.
        stopWasEnabled = w->cmdStop->isEnabled() && !w->cmdStart->isEnabled() && !w->cmdClose->isEnabled();
        w->cmdStop->click();
    });
    w->cmdStart->click();
    QVERIFY(stopWasEnabled);
    QCOMPARE(w->lblStatus->text(), QStringLiteral("BUILD STOPPED"));
    QVERIFY(p.ui.messages().isEmpty());
    QVERIFY(!QFile::exists(hexPath(d)));
    QCOMPARE(d.Build.ImageChecksumText, std::string("OLD"));
    QCOMPARE(w->lblCheckSum->text(), QStringLiteral("0xOLD"));
    QVERIFY(w->cmdStart->isEnabled() && w->cmdClose->isEnabled() && !w->cmdStop->isEnabled());
    QVERIFY(!d.Build.BuildRunning);

    // A Stop between stages is honoured too, and a new Start runs the whole build.
    Recorder r;
    // Evaluated at each event point: the third status is "Checking Font List...", so the stop is
    // asked for once the bitmaps are compiled and the font check has been announced.
    r.onEvents = [&] { r.stop = r.statuses.size() >= 3; };
    QCOMPARE(RunBuild(d, r), BuildOutcome::Stopped);
    QVERIFY(!r.statuses.contains("Calculating CheckSum..."));
    // Two stopped builds came before this, so success here shows that neither left a running flag
    // or a stop request behind.
    w->cmdStart->click();
    QCOMPARE(w->lblStatus->text(), QStringLiteral("BUILD SUCCEEDED"));
    closeAll(d);
}

void TestBuildWindow::closingDuringBuildStops() {
    Project p;
    Designer& d = *p.d;
    // QPointer turns null when the window is deleted, so the checks below do not touch a dead
    // object.
    QPointer<frmBuild> w = OpenBuild(d);
    bool stillOpen = false;
    duringBuild([&] {
        w->close();
        // The window must outlive close() while its build is on the stack; it stays visible and
        // goes once the build has ended.
        stillOpen = w && w->isVisible();
    });
    w->cmdStart->click();
    QVERIFY(stillOpen);
    // Deletion may need the event loop after the click has returned, hence the wait.
    QTRY_VERIFY(w.isNull());
    QVERIFY(!QFile::exists(hexPath(d)));
    QVERIFY(!d.Build.BuildRunning);
}

void TestBuildWindow::otherWindowsLockedWhileBuilding() {
    Project p;
    Designer& d = *p.d;
    QWidget editor; // stands for the main window: the Build window is its child
    editor.setObjectName(QStringLiteral("editor"));
    editor.show();
    QWidget other;
    other.show();
    frmBuild* w = OpenBuild(d, &editor);
    // Each flag starts opposite to the value expected during the build, and progressSeen at -1, so
    // the test fails if the action does not run.
    bool editorEnabled = true, otherEnabled = true, buildEnabled = false;
    int progressSeen = -1;
    duringBuild([&] {
        editorEnabled = editor.isEnabled();
        otherEnabled = other.isEnabled();
        // The Build window is a child of the disabled editor, yet it must stay enabled, or Stop
        // could not be clicked.
        buildEnabled = w->isEnabled() && w->cmdStop->isEnabled();
        progressSeen = w->PB->value();
    });
    w->cmdStart->click();
    QVERIFY(!editorEnabled);
    QVERIFY(!otherEnabled);
    QVERIFY(buildEnabled);
    QVERIFY(progressSeen >= 0);
    // The lock must be lifted again when the build ends.
    QVERIFY(editor.isEnabled());
    QVERIFY(other.isEnabled());
    QCOMPARE(w->lblStatus->text(), QStringLiteral("BUILD SUCCEEDED"));
    closeAll(d);
}

void TestBuildWindow::noBuildWhileProgramming() {
    Project p;
    Designer& d = *p.d;
    d.Build.ProgramRunning = true; // programming under way when the window opens
    Recorder r;
    QCOMPARE(RunBuild(d, r), BuildOutcome::Busy);
    QVERIFY(r.statuses.isEmpty());
    frmBuild* w = OpenBuild(d);
    QVERIFY(!w->cmdStart->isEnabled());
    // The slot is called directly because click() would do nothing on the disabled button; this
    // tests the slot's own guard.
    w->cmdStart_Click();
    QVERIFY(p.ui.messages().isEmpty());
    QCOMPARE(w->lblStatus->text(), QString());
    QVERIFY(!QFile::exists(hexPath(d)));
    d.Build.ProgramRunning = false;
    // Setting the flag tells the window nothing; the signal makes it look again and enable Start.
    emit d.events.runChanged();
    QVERIFY(w->cmdStart->isEnabled());

    // Start again from inside a running build does not start a second one.
    int nested = 0;
    duringBuild([&] {
        w->cmdStart_Click();
        ++nested;
    });
    w->cmdStart->click();
    // Proves that the inner call was made and returned while the outer build went on to succeed.
    QCOMPARE(nested, 1);
    QCOMPARE(w->lblStatus->text(), QStringLiteral("BUILD SUCCEEDED"));
    closeAll(d);
}

// A 32MB module has room for 122880 bitmap pages, but a page write names its page by 16 bits: a
// bitmap region past 65536 pages would overwrite its own first pages. Full-screen pictures of 3000
// pages each: 21 fit, 22 do not.
void TestBuildWindow::bitmapBeingWritten_data() {
    QTest::addColumn<QString>("writing"); // how icon.bmp is written while the build runs
    QTest::addColumn<BuildOutcome>("outcome");
    QTest::addColumn<QStringList>("statuses"); // the first ones, up to the status the build ended with
    QTest::addColumn<QString>("message");
    const QString checking = QStringLiteral("Checking Bitmap List...");
    const QString compiling = QStringLiteral("Compiling Bitmaps...");
    // After a wait the build shows its stage's status again, so "Checking Bitmap List..." stands
    // on both sides of the waiting text.
    QTest::newRow("saved a moment ago: waits for it, then builds")
        << "saved" << BuildOutcome::Succeeded
        << QStringList{checking, WaitingForIcon, checking, compiling, "Checking Font List..."} << QString();
    QTest::newRow("still being written: the check stops the build, naming it")
        << "writing" << BuildOutcome::Failed
        << QStringList{checking, WaitingForIcon, checking, "BUILD FAILED"} << IconStillBeingWritten;
    // Here the check has already passed, because the writing starts only when the compile is
    // announced.
    QTest::newRow("written again after the check: the compile stops the build, naming it")
        << "writing after the check" << BuildOutcome::Failed
        << QStringList{checking, compiling, WaitingForIcon, compiling, "BUILD FAILED"}
        << IconStillBeingWritten;
    QTest::newRow("Stop while it waits")
        << "writing, stopped" << BuildOutcome::Stopped
        << QStringList{checking, WaitingForIcon, "BUILD STOPPED"} << QString();
}

void TestBuildWindow::bitmapBeingWritten() {
    QFETCH(QString, writing);
    QFETCH(BuildOutcome, outcome);
    QFETCH(QStringList, statuses);
    QFETCH(QString, message);
    Project p;
    Designer& d = *p.d;
    Recorder r;
    IconBeingWritten icon(d, p.res(QStringLiteral("icon.bmp")));
    if (writing == QLatin1String("saved")) {
        // Saved just once: simulated time passes during the wait until the file counts as settled,
        // and the build goes on.
        icon.save();
    } else if (writing == QLatin1String("writing after the check")) {
        r.onStatus = [&](const QString& status) {
            // The status appears again after the wait, so this runs twice in that row; the second
            // call saves once more and starts a new one-second schedule.
            if (status == QLatin1String("Compiling Bitmaps...")) icon.keepWriting();
        };
    } else {
        icon.keepWriting();
    }
    if (writing.endsWith(QLatin1String("stopped"))) {
        // Stop once the wait shows; the window's events run at the next look a moment later.
        r.onStatus = [&](const QString& status) {
            // Once set, the stop stays set, whatever status follows.
            r.stop = r.stop || status == WaitingForIcon;
            icon.slow = r.stop;
        };
    }
    QCOMPARE(RunBuild(d, r), outcome);
    // A successful build reports more stages than the row lists, so only the beginning is
    // compared. For the other outcomes the next line checks that the build ended with the row's
    // last status.
    QCOMPARE(r.statuses.mid(0, statuses.size()), statuses);
    if (outcome != BuildOutcome::Succeeded) QCOMPARE(r.statuses.last(), statuses.last());
    // No message means an empty list, not a list holding one empty string.
    QCOMPARE(r.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(!d.Build.BuildRunning);
}

void TestBuildWindow::windowShowsTheWaitAndStops_data() {
    QTest::addColumn<bool>("stop");
    QTest::newRow("the wait shows, then the build succeeds") << false;
    QTest::newRow("Stop during the wait") << true;
}

void TestBuildWindow::windowShowsTheWaitAndStops() {
    QFETCH(bool, stop);
    Project p;
    Designer& d = *p.d;
    frmBuild* w = OpenBuild(d);
    IconBeingWritten icon(d, p.res(QStringLiteral("icon.bmp")));
    icon.save();
    QString shown;
    bool shownWhole = false;
    // This runs within the build's wait, when the label already shows the waiting text. Only the
    // first text seen is kept, so later ones do not replace it.
    icon.paused = [&] {
        if (shown.isEmpty()) {
            shown = w->lblStatus->text();
            // A status too wide for the window is cut in the middle, where the name stands.
            shownWhole =
                w->lblStatus->fontMetrics().horizontalAdvance(shown) <= w->lblStatus->contentsRect().width();
        }
        // `slow` also marks that Stop has been clicked, so it is clicked once; from then on the
        // pauses take real time and the window's events get their turn.
        if (stop && !icon.slow) {
            w->cmdStop->click();
            icon.slow = true;
        }
    };
    w->cmdStart->click();
    QCOMPARE(shown, WaitingForIcon);
    QVERIFY2(shownWhole, "the window cuts the status that names the file it waits for");
    QCOMPARE(w->lblStatus->text(),
             stop ? QStringLiteral("BUILD STOPPED") : QStringLiteral("BUILD SUCCEEDED"));
    QVERIFY(p.ui.messages().isEmpty());
    QCOMPARE(QFile::exists(hexPath(d)), !stop);
    closeAll(d);
}

void TestBuildWindow::bitmapRegionPastTheAddressableLimit_data() {
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("message"); // empty: the build succeeds
    // 22 pictures of 3000 pages make 66000, which is 464 over the limit; 21 make 63000 and fit.
    QTest::newRow("65536 pages exceeded") << 22
                                          << " The bitmap region has 66000 pages, more than the 65536 pages "
                                             "the module can address.";
    QTest::newRow("within the limit") << 21 << QString();
}

void TestBuildWindow::bitmapRegionPastTheAddressableLimit() {
    QFETCH(int, pictures);
    QFETCH(QString, message);
    Project p;
    Designer& d = *p.d;
    d.LcdWidth = 800;
    d.LcdHeight = 480;
    // Room for 122880 pages keeps the capacity from being the reason for failure: 66000 pages fit
    // in it, so only the addressable limit can stop the build.
    d.BitmapCapacityPages = 122880;
    // The fixture's own bitmaps would add to the sum; without them the total is exactly 3000 pages
    // a picture.
    for (auto& b : d.BitmapTable) b = BitmapRecord{};
    QImage screen(800, 480, QImage::Format_RGB32);
    screen.fill(qRgb(40, 80, 120));
    QVERIFY(screen.save(p.res(QStringLiteral("screen0.bmp")), "BMP"));
    for (int i = 0; i < pictures; ++i) {
        const std::string name = "screen" + std::to_string(i) + ".bmp";
        // Picture 0 is the saved original. QFile::copy fails when the target exists, so it must
        // not be copied onto itself.
        if (i > 0)
            QVERIFY(QFile::copy(p.res(QStringLiteral("screen0.bmp")), p.res(QString::fromStdString(name))));
        QCOMPARE(int(AddProjectBitmap(d, name)), 0);
    }
    QCOMPARE(TotalBitmapPages(d), pictures * 3000);

    // An image file of an earlier build stays as it was.
    const QByteArray earlier("an earlier image");
    {
        // The inner block closes the file before the build starts, so the earlier bytes are on
        // disk by then.
        QFile f(hexPath(d));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    d.Build.ImageChecksumText = "OLD";
    Recorder r;
    const BuildOutcome outcome = RunBuild(d, r);
    QFile f(hexPath(d));
    QVERIFY(f.open(QIODevice::ReadOnly));
    if (message.isEmpty()) {
        QCOMPARE(outcome, BuildOutcome::Succeeded);
        ImageFileHeaderRecord h;
        // Only the header is read. In the row over the limit nothing has been read from f yet, so
        // readAll below starts at the first byte.
        QVERIFY(DecodeImageFileHeader(f.read(ImageFileHeaderSize), h));
        QCOMPARE(h.BitmapSize, pictures * 3000 * 256);
        return;
    }
    QCOMPARE(outcome, BuildOutcome::Failed);
    QCOMPARE(r.messages, QStringList{message});
    // The limit is reported after the GUI objects are compiled and before the checksum and the
    // image file, which is why the earlier file survives.
    QCOMPARE(r.statuses.mid(r.statuses.size() - 2),
             (QStringList{"Compiling GUI Objects...", "BUILD FAILED"}));
    QCOMPARE(f.readAll(), earlier);
    QCOMPARE(d.Build.ImageChecksumText, std::string("OLD"));
}

void TestBuildWindow::buildOptionsWindow() {
    Project p;
    Designer& d = *p.d;
    NewProject(d); // start-up values of the options
    QCOMPARE(int(d.Build.GenerateHexFile), 1);
    frmBuildOptions* w = OpenBuildOptions(d);
    QCOMPARE(w->windowTitle(), QStringLiteral("Build Options"));
    QCOMPARE(w->ComboCompileOption->count(), 2);
    QCOMPARE(w->ComboCompileOption->itemText(1), QStringLiteral("1 - GUI Objects Only"));
    QCOMPARE(w->ComboCompileOption->currentText(), QStringLiteral("0 - All"));
    // The compile option and the hex file box show their values but cannot be changed here; only
    // the save box can.
    QVERIFY(!w->ComboCompileOption->isEnabled());
    QVERIFY(w->CheckGenerateHexFile->isChecked());
    QVERIFY(!w->CheckGenerateHexFile->isEnabled());
    QVERIFY(!w->CheckSaveProject->isChecked());

    w->CheckSaveProject->click();
    // Checked before OK is clicked: the box writes its value to the Designer at once, and OK only
    // closes the window.
    QCOMPARE(int(d.Build.SaveProjectAfterBuild), 1);
    w->CmdOK->click();
    QTRY_VERIFY(!WindowRegistry::of(d).find<frmBuildOptions>());
    w = OpenBuildOptions(d);
    // The reopened window takes its state from the Designer, so the choice outlives the window.
    QVERIFY(w->CheckSaveProject->isChecked());
    w->CheckSaveProject->click();
    QCOMPARE(int(d.Build.SaveProjectAfterBuild), 0);

    // The window closes with the project; Close Project brings the defaults back.
    w->CheckSaveProject->click();
    // The window is closed through its group here, not by a button, and w is not used afterwards.
    QVERIFY(WindowRegistry::of(d).closeGroup(WindowGroup::ProjectDialogs));
    NewProject(d);
    QCOMPARE(int(d.Build.SaveProjectAfterBuild), 0);
    closeAll(d);
}

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestBuildWindow)
#include "tst_buildwindow.moc"
