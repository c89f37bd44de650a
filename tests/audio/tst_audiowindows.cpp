// The audio windows: the Audio Converter and Project Audio Files, driven through their controls with
// scripted dialogs.
#include "AudioFixtures.h"
#include "ProjectFixture.h"
#include "core/Project.h"
#include "resources/Audio.h"
#include "resources/AudioFile.h"
#include "resources/AudioState.h"
#include "resources/frmAudioConverter.h"
#include "resources/frmProjectAudio.h"

#include <QAudioDevice>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMediaDevices>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace AudioFixtures;
using namespace std::string_literals;

namespace {

// Finds a control by its object name anywhere below w. The name must exist with type T: on a miss
// the warning names the control and null is returned, and the helpers below use that pointer
// without a check, so the warning is the clue to look for.
template <typename T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c) qWarning("no control %s", name);
    return c;
}
QString label(QWidget* w, const char* name) {
    return child<QLabel>(w, name)->text();
}
// Asks for a plain QWidget, so one helper serves buttons, lists and combo boxes alike.
bool enabled(QWidget* w, const char* name) {
    return child<QWidget>(w, name)->isEnabled();
}
// QPushButton::click() runs the connected slots before it returns, so answers for dialogs must be
// queued before this call and results can be compared right after it. On a disabled button it does
// nothing.
void click(QWidget* w, const char* name) {
    child<QPushButton>(w, name)->click();
}
// Flattens the two-column grid to one string per row, title and value joined by a bar: a loaded
// file gives "Size|16 Bytes", an empty window "Size|". Each row needs an item in both columns.
QStringList facts(QWidget* w) {
    QStringList out;
    auto* fg = child<QTableWidget>(w, "FG");
    for (int r = 0; r < fg->rowCount(); ++r)
        out << fg->item(r, 0)->text() + QLatin1Char('|') + fg->item(r, 1)->text();
    return out;
}
QStringList entries(QWidget* w) {
    auto* list = child<QListWidget>(w, "List");
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}
// The eight description labels in a fixed order, which the expected lists in the tests follow:
// name, use count, size, format, sample rate, then the ID and the two addresses.
QStringList details(QWidget* w) {
    QStringList out;
    for (const char* name : {"lblName", "lblUsed", "lblSize", "lblFormat", "lblSampleRate", "lblID",
                             "lblStartAddress", "lblEndAddress"})
        out << label(w, name);
    return out;
}

} // namespace

// Qt Test runs the private slots as separate tests. Each builds its own Project, so no files,
// table entries or queued answers carry over. The usual pattern is to queue the answer, click the
// button, then compare the labels, the messages, the files on disk or the AudioTable. A failed
// QVERIFY or QCOMPARE leaves the test at once, so the steps after it don't run.
class TestAudioWindows : public QObject {
    Q_OBJECT
private slots:
    // ---- Audio Converter ---------------------------------------------------------------------------

    void converterReadsConvertsAndSaves() {
        Project p;
        const QString wavPath = p.path(QStringLiteral("beep.wav"));
        // The samples are picked for the step from 16 to 8 bits: both limits, values on either
        // side of a multiple of 256, and small negative ones.
        QVERIFY(writeFile(wavPath, monoWav({0, 255, 256, -1, -32768, 32767, 0x1234, -300}, 22050)));
        auto* w = ShowAudioConverter(*p.d);
        QCOMPARE(w->objectName(), QStringLiteral("frmAudioConverter"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Audio Converter"));
        QCOMPARE(ShowAudioConverter(*p.d), w); // opens once
        auto* format = child<QComboBox>(w, "ComboFormat");
        QCOMPARE(format->currentText(), QStringLiteral("0 - 8-bit Signed PCM"));
        QVERIFY(!format->isEnabled());
        QVERIFY(!enabled(w, "cmdConvert"));
        QVERIFY(!enabled(w, "cmdPlay"));
        QVERIFY(enabled(w, "cmdOpenFile"));
        // Before a file is open the grid already has its five titles, with empty values.
        QCOMPARE(facts(w), (QStringList{"File Name|", "Size|", "Duration|", "Sample Rate|", "Channels|"}));

        p.ui.queueFile(wavPath);
        click(w, "cmdOpenFile");
        QCOMPARE(p.ui.questions().back().open.filter, QStringLiteral("WAV Files (*.wav)|*.wav"));
        QVERIFY(enabled(w, "cmdConvert"));
        QVERIFY(enabled(w, "cmdPlay"));
        // Eight 16-bit samples make 16 bytes. At 22050 Hz they last well under a second, which
        // shows as 0.
        QCOMPARE(facts(w), (QStringList{"File Name|beep.wav", "Size|16 Bytes", "Duration|0 Sec",
                                        "Sample Rate|22050 Hz", "Channels|1"}));

        const QString out = p.res(QStringLiteral("beep.pxa"));
        p.ui.queueFile(out);
        click(w, "cmdConvert");
        const SaveFileRequest& asked = p.ui.questions().back().save;
        // The dialog proposes the recording's base name with "Audio_" in front. The answer queued
        // above picks beep.pxa instead, and the header check below expects that chosen name, not
        // the proposal.
        QCOMPARE(asked.fileName, QStringLiteral("Audio_beep.pxa"));
        QCOMPARE(asked.filter, QStringLiteral("Pexta Audio(*.pxa)|*.pxa"));
        QVERIFY(asked.confirmOverwrite);
        const QByteArray bytes = readFile(out);
        QCOMPARE(bytes.mid(2, 29), QByteArray("Velmor Technology Pexta Audio"));
        // The name is stored as a two-byte length, low byte first, followed by its characters: 08
        // 00, then the eight letters of beep.pxa. The length is given to QByteArray explicitly
        // because the data holds a zero byte.
        QCOMPARE(bytes.mid(38, 10), QByteArray("\x08\0beep.pxa", 10));
        // Fields behind the name move with its length, hence the + 8 for beep.pxa. The rate is
        // held as a code, 1 here, not as a number in Hz.
        QCOMPARE(bytes.mid(50 + 8, 2), QByteArray("\x01\0", 2)); // 22050 Hz
        // The samples start at 66 + 8 = 74. Each keeps its high byte: 255 (00ff) gives 00, 256
        // gives 01, -1 gives ff and -300 (fed4) gives fe. Division by 256 with truncation would
        // turn -1 into 0, so this line tells the two methods apart.
        QCOMPARE(bytes.mid(74), QByteArray::fromHex("000001ff807f12fe"));
        QVERIFY(p.ui.messages().isEmpty()); // nothing is shown after a good conversion
        QVERIFY(p.ui.unscripted().empty());

        // Cancel writes nothing; the same recording converts again under another name.
        p.ui.queueCancel();
        click(w, "cmdConvert");
        // The folder still holds just the first result, so the cancelled save left no empty or
        // temporary file behind.
        QCOMPARE(QDir(p.res({})).entryList(QDir::Files), QStringList{"beep.pxa"});
        p.ui.queueFile(p.res(QStringLiteral("again.pxa")));
        click(w, "cmdConvert");
        // The stored name follows the file chosen for this conversion: nine letters now, so the
        // length is 09. The recording didn't have to be opened again.
        QCOMPARE(readFile(p.res(QStringLiteral("again.pxa"))).mid(38, 11), QByteArray("\x09\0again.pxa", 11));
    }

    void converterRefusesBadRecordingsAndKeepsTheLastGoodOne() {
        Project p;
        const QString good = p.path(QStringLiteral("good.wav"));
        const QString stereo = p.path(QStringLiteral("stereo.wav"));
        // 22050 samples at 22050 Hz last exactly one second and take 44100 bytes, which gives
        // round figures to compare in the grid.
        QVERIFY(writeFile(good, monoWav(std::vector<std::int16_t>(22050, 5), 22050)));
        WavSpec s;
        // Two channels are what makes this recording invalid for the converter.
        s.channels = 2;
        s.data = QByteArray(8, '\0');
        QVERIFY(writeFile(stereo, wav(s)));
        auto* w = ShowAudioConverter(*p.d);

        p.ui.queueFile(stereo);
        click(w, "cmdOpenFile");
        QCOMPARE(p.ui.messages(), QStringList{"Invalid .wav file"});
        // With no good recording loaded before it, a refused file leaves both buttons off. Further
        // down the same refusal must leave them on.
        QVERIFY(!enabled(w, "cmdConvert"));
        QVERIFY(!enabled(w, "cmdPlay"));

        p.ui.queueFile(good);
        click(w, "cmdOpenFile");
        const QStringList shown = facts(w);
        QCOMPARE(shown, (QStringList{"File Name|good.wav", "Size|44100 Bytes", "Duration|1 Sec",
                                     "Sample Rate|22050 Hz", "Channels|1"}));
        p.ui.clear();
        p.ui.queueFile(stereo);
        click(w, "cmdOpenFile");
        QCOMPARE(p.ui.messages(), QStringList{"Invalid .wav file"});
        p.ui.queueFile(p.path(QStringLiteral("missing.wav")));
        click(w, "cmdOpenFile");
        QCOMPARE(p.ui.messages(), (QStringList{"Invalid .wav file", "Failed to open file"}));
        // After two failed attempts, a bad format and a missing file, the grid, the buttons and
        // the path all still describe good.wav. The window may replace its state only once a new
        // file has been read successfully.
        QCOMPARE(facts(w), shown);
        QVERIFY(enabled(w, "cmdConvert"));
        QCOMPARE(w->waveFilePath(), good);

        // Cancel in the open dialog changes nothing and says nothing.
        p.ui.clear();
        p.ui.queueCancel();
        click(w, "cmdOpenFile");
        QVERIFY(p.ui.messages().isEmpty());
        QCOMPARE(facts(w), shown);

        p.ui.queueFile(p.res(QStringLiteral("good.pxa")));
        click(w, "cmdConvert");
        // This conversion comes after the failures and the cancel, so its contents show that the
        // samples of the good recording were kept too, not just its labels.
        const QByteArray bytes = readFile(p.res(QStringLiteral("good.pxa")));
        // 66 fixed header bytes, 8 for the name good.pxa, and one byte for each sample.
        QCOMPARE(bytes.size(), 66 + 8 + 22050);
        // Pages hold 256 samples and a started page counts in full: 22050 / 256 = 86.1, so 87, or
        // hex 57. The sample count follows in four bytes, low byte first: 22050 is hex 5622.
        QCOMPARE(bytes.mid(52 + 8, 6), QByteArray("\x57\0\x22\x56\0\0", 6)); // 87 pages, 22050 samples
    }

    void converterRefusesWhatItCannotWrite() {
        Project p;
        const QString longWav = p.path(QStringLiteral("long.wav"));
        // One sample over the limit, so the boundary itself is tested.
        QVERIFY(writeFile(longWav, monoWav(std::vector<std::int16_t>(AudioFile::MaxSamples + 1, 1))));
        const QString shortWav = p.path(QStringLiteral("short.wav"));
        QVERIFY(writeFile(shortWav, monoWav({1, 2, 3})));
        auto* w = ShowAudioConverter(*p.d);

        // Over 2048 pages: refused before the save dialog, nothing written.
        p.ui.queueFile(longWav);
        click(w, "cmdOpenFile");
        // Opening the long recording succeeds; the limit is applied at conversion. 2048 pages of
        // 256 samples are 524288, one more is 524289, and at two bytes each that makes 1048578.
        QCOMPARE(facts(w).at(1), QStringLiteral("Size|1048578 Bytes"));
        p.ui.queueFile(p.res(QStringLiteral("long.pxa")));
        click(w, "cmdConvert");
        QCOMPARE(p.ui.messages().size(), 1);
        QVERIFY(p.ui.messages().front().contains(QStringLiteral("too long")));
        QCOMPARE(p.ui.pendingAnswers(), 1); // the save dialog never opened
        QVERIFY(!QFile::exists(p.res(QStringLiteral("long.pxa"))));
        // Also drops the answer that was left unused. Otherwise the next open dialog would take
        // long.pxa in place of short.wav.
        p.ui.clear();

        // A failed write shows a message and leaves the old file intact.
        p.ui.queueFile(shortWav);
        click(w, "cmdOpenFile");
        const QString old = p.res(QStringLiteral("old.pxa"));
        p.put(QStringLiteral("old.pxa"), "old bytes");
        // Taking write permission from the folder, not from the file, also blocks a writer that
        // creates a new file and renames it over the old one.
        QVERIFY(QFile::setPermissions(p.res({}), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Permissions don't bind every account or system, an administrator for instance, so a
        // trial write decides whether the locked case can be tested here. Where the lock has no
        // effect this creates an empty file named probe.
        const bool folderLocked = !QFile(p.res(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
        if (folderLocked) {
            p.ui.queueFile(old);
            click(w, "cmdConvert");
            QCOMPARE(p.ui.messages(), QStringList{"Error writing the Audio file!"});
            QCOMPARE(readFile(old), QByteArray("old bytes"));
        }
        // The folder must be writable again before the later steps, or the refusal of the foreign
        // name could be due to the lock, and the folder's contents could not be removed
        // afterwards.
        QFile::setPermissions(p.res({}),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        p.ui.clear();
        // A path through folders that don't exist fails for any account, so the message is tested
        // even where the locked folder was skipped.
        p.ui.queueFile(p.path(QStringLiteral("no/such/folder/x.pxa")));
        click(w, "cmdConvert");
        QCOMPARE(p.ui.messages(), QStringList{"Error writing the Audio file!"});

        // A name the file cannot store is refused before anything is written.
        p.ui.clear();
        const QString foreign = p.res(QStringLiteral("\u4e2d.pxa"));
        p.ui.queueFile(foreign);
        click(w, "cmdConvert");
        QCOMPARE(p.ui.messages().size(), 1);
        QVERIFY(!QFile::exists(foreign));
    }

    void playWithoutAnAudioDeviceOnlySaysSo() {
        // The message under test appears just on machines without an output device. Elsewhere the
        // click would really play the clip, so the test is skipped.
        if (!QMediaDevices::audioOutputs().isEmpty()) QSKIP("this machine has an audio device");
        Project p;
        const QString wavPath = p.path(QStringLiteral("beep.wav"));
        QVERIFY(writeFile(wavPath, monoWav({1, 2, 3})));
        auto* w = ShowAudioConverter(*p.d);
        p.ui.queueFile(wavPath);
        click(w, "cmdOpenFile");
        const QStringList shown = facts(w);
        click(w, "cmdPlay");
        QCOMPARE(p.ui.messages(), QStringList{"No audio device detected: the file cannot be played."});
        QCOMPARE(facts(w), shown);
        QVERIFY(enabled(w, "cmdPlay"));
        QVERIFY(enabled(w, "cmdConvert"));
        // Playing must leave nothing in the project's resource folder.
        QCOMPARE(QDir(p.res({})).entryList(QDir::Files), QStringList{});
    }

    // ---- Project Audio Files -----------------------------------------------------------------------

    void projectAudioShowsTheTable() {
        Project p;
        Designer& d = *p.d;
        // The arguments are table row, file name, pages and, last, the use count, which may be
        // left out. Row 1 is therefore a clip that is in use once.
        p.fakeEntry(0, "Intro.sound.pxa", 3);
        p.fakeEntry(1, "b.pxa", 2, 1);
        d.AudioTable[1].SampleRate = 2;
        d.AudioTable[1].AudioID = 4;
        d.AudioTable[1].StartPage = 10;
        d.AudioTable[1].EndPage = 11;
        p.fakeEntry(2, "odd.pxa", 1);
        // A rate code with no label text. The window must show an empty rate for it and still
        // describe the rest of the clip.
        d.AudioTable[2].SampleRate = 7;
        d.AudioTable[0].SampleRate = 1;

        auto* w = ShowProjectAudio(d);
        QCOMPARE(w->objectName(), QStringLiteral("frmProjectAudio"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Project Audio Files"));
        QCOMPARE(ShowProjectAudio(d), w);
        for (const char* name : {"cmdAdd", "cmdRemove", "cmdRemoveAll", "CmdClose", "List"})
            QVERIFY2(enabled(w, name), name);
        QCOMPARE(child<QPushButton>(w, "cmdAdd")->text(), QStringLiteral("Load Audio File..."));
        QCOMPARE(label(w, "lblMaxCount"), QStringLiteral("16"));
        QCOMPARE(label(w, "lblMaxSize"), QStringLiteral("2048"));
        QCOMPARE(label(w, "lblTotalCount"), QStringLiteral("3"));
        // The sum over the rows: 3 + 2 + 1 pages.
        QCOMPARE(label(w, "lblTotalSize"), QStringLiteral("6 Page"));
        QCOMPARE(child<QProgressBar>(w, "PBCount")->maximum(), 16);
        QCOMPARE(child<QProgressBar>(w, "PBCount")->value(), 3);
        QCOMPARE(child<QProgressBar>(w, "PBSize")->maximum(), 2048);
        QCOMPARE(child<QProgressBar>(w, "PBSize")->value(), 6);
        QCOMPARE(entries(w), (QStringList{"Intro.sound.pxa", "b.pxa", "odd.pxa"}));
        // The first clip is selected and described; it was never built.
        QCOMPARE(details(w),
                 (QStringList{"Intro", "0", "3Page", "Signed 8-bit PCM", "22.05KHZ", "", "", ""}));
        auto* list = child<QListWidget>(w, "List");
        list->setCurrentRow(1);
        QCOMPARE(details(w),
                 (QStringList{"b", "1", "2Page", "Signed 8-bit PCM", "44.1KHZ", "4", "10", "11"}));
        list->setCurrentRow(2);
        QCOMPARE(details(w), (QStringList{"odd", "0", "1Page", "Signed 8-bit PCM", "", "", "", ""}));
    }

    // One row per status code, and the row name is the code. The files named here are made in the
    // test itself; missing.pxa is left out on purpose, and A.PXA differs from the table's a.pxa in
    // case alone.
    void addReportsEveryStatus_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << "new.pxa" << 0 << "";
        QTest::newRow("1") << "bad.pxa" << 1 << "Invalid Pexta Audio File Format!";
        QTest::newRow("2") << "missing.pxa" << 2 << "The Audio File does not exist!";
        // This file isn't created either, yet the expected status is 3 and not 2: the name itself
        // can't be handled, which is reported differently from a file that is absent.
        QTest::newRow("3") << "\u4e2d.pxa" << 3 << "Error opening the Audio file!";
        QTest::newRow("4") << "new.pxa" << 4 << "The maximum number of Audio Files has been reached!";
        QTest::newRow("5") << "big.pxa" << 5 << "Not enough audio memory!";
        QTest::newRow("6") << "A.PXA" << 6 << "The Audio File is already in the list!";
    }
    void addReportsEveryStatus() {
        QFETCH(QString, file);
        QFETCH(int, status);
        QFETCH(QString, text);
        QCOMPARE(AudioStatusText(status), text);
        Project p;
        Designer& d = *p.d;
        // 300 samples need two pages. With the two of a.pxa that makes the 4 pages expected after
        // a successful add.
        p.put(QStringLiteral("new.pxa"), clip("new.pxa", 300, 2));
        p.put(QStringLiteral("bad.pxa"), "bad");
        // 2047 full pages would fit in an empty table, but with the two pages of a.pxa the total
        // is 2049, one over the limit of 2048.
        p.put(QStringLiteral("big.pxa"), clip("big.pxa", 2047 * 256));
        p.fakeEntry(0, "a.pxa", 2);
        auto* w = ShowProjectAudio(d);
        // Status 4 comes from the table filling up between two files of one choice.
        QStringList chosen{p.res(file)};
        if (status == AudioStatusCode::TableFull) {
            // Rows 0 to 14 are now taken, 15 of 16. The window therefore lets the choice start,
            // one.pxa takes the last row, and new.pxa is the file that meets the full table.
            for (int i = 1; i < 15; ++i) p.fakeEntry(i, "c" + std::to_string(i) + ".pxa", 1);
            p.put(QStringLiteral("one.pxa"), clip("one.pxa", 1));
            chosen.prepend(p.res(QStringLiteral("one.pxa")));
            // The rows were written straight to the table, so the window must be told to reload
            // before its list is taken as the starting point.
            w->RefreshAudioList();
        }
        const QStringList before = entries(w);
        p.ui.queueFiles(chosen);
        click(w, "cmdAdd");
        QCOMPARE(int(d.Audio.AudioStatus), status);
        QCOMPARE(label(w, "lblStatus"), text);
        QVERIFY(p.ui.messages().isEmpty());
        if (status == AudioStatusCode::Success) {
            QCOMPARE(entries(w), (QStringList{"a.pxa", "new.pxa"}));
            // The clip just added is also the selected one, so the details describe it and not
            // a.pxa. Rate code 2 reads 44.1KHZ.
            QCOMPARE(details(w),
                     (QStringList{"new", "0", "2Page", "Signed 8-bit PCM", "44.1KHZ", "", "", ""}));
            QCOMPARE(label(w, "lblTotalSize"), QStringLiteral("4 Page"));
            QVERIFY(d.ProjectChanged);
        } else if (status == AudioStatusCode::TableFull) {
            QCOMPARE(entries(w), before + QStringList{"one.pxa"});
            QCOMPARE(label(w, "lblTotalCount"), QStringLiteral("16"));
        } else {
            QCOMPARE(entries(w), before);
            // A refused file must not mark the project as changed.
            QVERIFY(!d.ProjectChanged);
        }
    }

    void addToAFullTableStopsBeforeReading() {
        Project p;
        Designer& d = *p.d;
        for (int i = 0; i < 16; ++i) p.fakeEntry(i, "c" + std::to_string(i) + ".pxa", 1);
        auto* w = ShowProjectAudio(d);
        // A marker that is none of the status codes. Reading a file would overwrite it, so finding
        // it unchanged at the end proves that the add stopped earlier.
        d.Audio.AudioStatus = 99;
        p.ui.queueFiles({p.res(QStringLiteral("x.pxa"))});
        click(w, "cmdAdd");
        QCOMPARE(p.ui.messages(), QStringList{"The maximum number of Audio Files has been reached!"});
        QCOMPARE(label(w, "lblStatus"),
                 QStringLiteral("The maximum number of Audio Files has been reached!"));
        QCOMPARE(int(d.Audio.AudioStatus), 99); // nothing was read
    }

    // Each chosen file is added or refused on its own; a clip renamed after it was saved is refused
    // with a message naming it, as the build could not find it by its stored name.
    void addGoesOnAfterAFailure() {
        Project p;
        Designer& d = *p.d;
        p.put(QStringLiteral("a.pxa"), clip("a.pxa", 10));
        // The name inside the clip differs from the name on disk, as after a rename outside the
        // program.
        p.put(QStringLiteral("renamed.pxa"), clip("original.pxa", 10));
        p.put(QStringLiteral("b.pxa"), clip("b.pxa", 10));
        auto* w = ShowProjectAudio(d);
        p.ui.queueFiles({p.res(QStringLiteral("a.pxa")), p.res(QStringLiteral("renamed.pxa")),
                         p.res(QStringLiteral("missing.pxa")), p.res(QStringLiteral("b.pxa"))});
        click(w, "cmdAdd");
        const OpenFileRequest& asked = p.ui.questions().front().open;
        QVERIFY(asked.multiSelect);
        QCOMPARE(asked.filter, QStringLiteral("Pexta Audio(*.pxa)|*.pxa"));
        // One message for four files: missing.pxa is refused without one, since its status goes to
        // the label, where the success of b.pxa then replaces it.
        QCOMPARE(p.ui.messages(),
                 QStringList{
                     "The file \"renamed.pxa\" must keep the name it was saved under (\"original.pxa\")."});
        QCOMPARE(entries(w), (QStringList{"a.pxa", "b.pxa"}));
        QCOMPARE(label(w, "lblStatus"), QString()); // the last name succeeded
        auto* list = child<QListWidget>(w, "List");
        // The selection moves to the last clip added.
        QCOMPARE(list->currentRow(), 1);
        list->setCurrentRow(0);
        QCOMPARE(label(w, "lblName"), QStringLiteral("a"));
        click(w, "cmdRemove");
        QCOMPARE(entries(w), QStringList{"b.pxa"});
        // Removing row 0 closes the gap: b.pxa moves up, so list rows and table rows keep the same
        // index.
        QCOMPARE(d.AudioTable[0].FileName, "b.pxa"s);

        // Refused alone: the status label says it too.
        p.ui.queueFiles({p.res(QStringLiteral("renamed.pxa"))});
        click(w, "cmdAdd");
        QCOMPARE(label(w, "lblStatus"), p.ui.messages().last());
        QCOMPARE(entries(w), QStringList{"b.pxa"});
    }

    void removeAsksForAPlacedClip() {
        Project p;
        Designer& d = *p.d;
        p.fakeEntry(0, "a.pxa", 1, 1);
        p.fakeEntry(1, "b.pxa", 1);
        auto* w = ShowProjectAudio(d);
        // The first row is selected when the window opens, so the remove button acts on a.pxa,
        // whose use count is 1.
        p.ui.queueNo();
        click(w, "cmdRemove");
        QCOMPARE(
            p.ui.messages(),
            QStringList{
                "The Audio File is already used by one or more object. Do you still like to remove it?"});
        QCOMPARE(CountAudioClips(d), 2);
        QVERIFY(!d.ProjectChanged);
        p.ui.queueYes();
        click(w, "cmdRemove");
        QCOMPARE(entries(w), QStringList{"b.pxa"});
        // The clip that moves up has Slot 0, matching its new row.
        QCOMPARE(d.AudioTable[0].Slot, std::int16_t(0));
        QCOMPARE(label(w, "lblTotalCount"), QStringLiteral("1"));
        QVERIFY(d.ProjectChanged);
        p.ui.clear();
        click(w, "cmdRemove"); // an unplaced clip goes without a question
        QVERIFY(p.ui.messages().isEmpty());
        QCOMPARE(entries(w), QStringList{});
        // QStringList(8) is a list of eight empty strings: with no clip left, each detail label is
        // blank.
        QCOMPARE(details(w), QStringList(8));
    }

    void removeAllAsksFirst() {
        Project p;
        Designer& d = *p.d;
        p.fakeEntry(0, "a.pxa", 5);
        p.fakeEntry(1, "b.pxa", 7);
        auto* w = ShowProjectAudio(d);
        p.ui.queueNo();
        click(w, "cmdRemoveAll");
        QCOMPARE(p.ui.messages(), QStringList{"Are you sure that you want to remove all Audio Files?"});
        QCOMPARE(CountAudioClips(d), 2);
        p.ui.queueYes();
        click(w, "cmdRemoveAll");
        QCOMPARE(CountAudioClips(d), 0);
        QCOMPARE(entries(w), QStringList{});
        // Both the label and the gauge must return to zero, though there is no clip left to
        // select.
        QCOMPARE(label(w, "lblTotalSize"), QStringLiteral("0 Page"));
        QCOMPARE(child<QProgressBar>(w, "PBSize")->value(), 0);
        QCOMPARE(details(w), QStringList(8));
    }

    void gaugesKeepTheirValueBeyondTheirRange() {
        Project p;
        Designer& d = *p.d;
        p.fakeEntry(0, "a.pxa", 100);
        auto* w = ShowProjectAudio(d);
        d.AudioTable[0].Pages = 3000; // a project file may hold anything
        w->RefreshAudioList();
        QCOMPARE(label(w, "lblTotalSize"), QStringLiteral("3000 Page"));
        // QProgressBar ignores a value outside its range, so after 3000 against a maximum of 2048
        // the bar stays at the 100 set when the window opened. The label has no such limit and
        // shows the real total.
        QCOMPARE(child<QProgressBar>(w, "PBSize")->value(), 100);
    }

    void whatTheWindowChangesIsWhatSaveWrites() {
        Project p;
        // A second designer on the same folder and the same scripted dialogs, in place of p.d, so
        // that a fixture-made project is saved and then compared with one read back from disk.
        auto d = ProjectFixture::makeDesigner(p.dir.path(), &p.ui);
        QDir(p.dir.path()).mkpath(QStringLiteral("res"));
        p.put(QStringLiteral("a.pxa"), clip("a.pxa", 300, 1));
        p.put(QStringLiteral("b.pxa"), clip("b.pxa", 1000, 2));
        p.put(QStringLiteral("c.pxa"), clip("c.pxa", 5));
        auto* w = ShowProjectAudio(*d);
        p.ui.queueFiles(
            {p.res(QStringLiteral("a.pxa")), p.res(QStringLiteral("b.pxa")), p.res(QStringLiteral("c.pxa"))});
        click(w, "cmdAdd");
        // Removing the first of three clips forces the other two to move up, so the saved table
        // has to reflect the shift and not the order of loading.
        child<QListWidget>(w, "List")->setCurrentRow(0);
        click(w, "cmdRemove");
        QVERIFY(d->ProjectChanged);
        w->close();

        const QString file = p.path(QStringLiteral("Demo.pjt"));
        QVERIFY(SaveProjectTo(*d, file, QStringLiteral("Demo.pjt")));
        // Compares the file byte for byte with the fixture's own packing of the same designer, so
        // a mistake made alike in saving and loading can't hide behind the round trip below.
        QCOMPARE(readFile(file), ProjectFixture::pack(*d));
        auto reopened = ProjectFixture::makeDesigner(p.dir.path(), &p.ui);
        OpenProject(*reopened, file);
        QCOMPARE(reopened->ProjectStatus, std::int16_t(0));
        QVERIFY(reopened->AudioTable == d->AudioTable);
        QCOMPARE(reopened->AudioTable[0].FileName, "b.pxa"s);
        QCOMPARE(reopened->AudioTable[0].Slot, std::int16_t(0));
        // 1000 samples are 3.9 pages, stored as 4.
        QCOMPARE(reopened->AudioTable[0].Pages, std::int16_t(4));
        QCOMPARE(reopened->AudioTable[1].FileName, "c.pxa"s);
        QCOMPARE(CountAudioClips(*reopened), 2);
        // Carries out pending deleteLater calls now, while both designers still exist. They are
        // locals and go away when the test returns, and no event loop runs in between to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestAudioWindows)
#include "tst_audiowindows.moc"
