// The Options, Project Properties and Hardware Configuration windows against the records and
// Options.inc: what OK, Cancel and the close box change, and every range message.
#include "StartupFixture.h"
#include "WindowByName.h"
#include "compile/MainHeaderBlock.h"
#include "core/MainCode.h"
#include "core/SettingsFiles.h"
#include "core/SettingsForms.h"
#include "core/frmHardwareConfig.h"
#include "core/frmOptions.h"
#include "core/frmProjectProperties.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// A file that cannot be opened reads as an empty array, the same result as an empty file.
// Comparing two reads therefore proves something only where the file is known to exist.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Finds a text box by its object name, so the windows must give each box the name used here. A
// wrong name ends the whole test program through qFatal instead of failing one test, which spares
// the callers a null check.
QLineEdit* box(QWidget* w, const char* name) {
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!e) qFatal("no box %s", name);
    return e;
}

// The same lookup for other control types. Both the type and the object name must match: asking
// for a QLabel under the name of a QComboBox finds nothing and ends the program.
template <typename T> T* child(QWidget* w, const char* name) {
    auto* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) qFatal("no control %s", name);
    return c;
}

// A window on the heap, as the program opens it; deleted at the end of the scope when its close did
// not already delete it.
template <typename W> struct Opened {
    // The guarded pointer turns null when the window deletes itself on closing. The destructor
    // then deletes a null pointer, which does nothing, so the window is not destroyed twice.
    QPointer<W> w;
    explicit Opened(Designer& d) : w(new W(d)) { w->show(); }
    ~Opened() { delete w.data(); }
    W* operator->() const { return w.data(); }
    W* get() const { return w.data(); }
    // False both for a deleted window and for one that is merely hidden, so callers need not know
    // which of the two a close did.
    bool open() const { return w && w->isVisible(); }
};

} // namespace

// The tests drive real windows through their controls and then read back three things: the
// designer's records, Options.inc on disk and the messages collected by the fixture's scripted
// user interface. A test with a matching _data function runs once per row, and each run builds its
// own fixture, so no state passes from one row to the next.
class TestSettingsForms : public QObject {
    Q_OBJECT

    // A started designer with the shipped settings files.
    static void start(StartupFixture& f) {
        // The files must be in place before InitDefaults starts the designer. Messages are cleared
        // last, so that a later check for an empty list or for exactly one message sees only what
        // the window under test reported.
        f.installAllShipped();
        InitDefaults(*f.d);
        f.ui.clear();
    }

private slots:
    // ---- Options ----------------------------------------------------------------------------------

    void optionsOk_data() {
        // An empty message marks a row that OK must accept; storedPort is then the port expected
        // both in the record and in the file.
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("storedPort");
        QTest::newRow("accepted 255 and 1") << "255"
                                            << "1"
                                            << "" << 255;
        QTest::newRow("port 0") << "0"
                                << "16"
                                << "Com Port must be a number from 1 to 255." << 7;
        QTest::newRow("port 256") << "256"
                                  << "16"
                                  << "Com Port must be a number from 1 to 255." << 7;
        QTest::newRow("port empty") << ""
                                    << "16"
                                    << "Com Port must be a number from 1 to 255." << 7;
        QTest::newRow("port letters") << "ab"
                                      << "16"
                                      << "Com Port must be a number from 1 to 255." << 7;
        // Fractions are rounded half to even, so 1.5 and 2.5 both give 2. The next row, 0.4,
        // becomes 0 and is refused as below the range.
        QTest::newRow("1.5 rounds to 2") << "1.5"
                                         << "16"
                                         << "" << 2;
        QTest::newRow("2.5 rounds to 2") << "2.5"
                                         << "16"
                                         << "" << 2;
        QTest::newRow("0.4 rounds to 0") << "0.4"
                                         << "16"
                                         << "Com Port must be a number from 1 to 255." << 7;
        // The port of 12 is valid here, yet the record must keep 7: a refused device ID also holds
        // back the port, so OK stores both or neither.
        QTest::newRow("device letters") << "12"
                                        << "xy"
                                        << "DeviceID must be a number from 1 to 255." << 7;
        QTest::newRow("device 256") << "12"
                                    << "256"
                                    << "DeviceID must be a number from 1 to 255." << 7;
    }
    void optionsOk() {
        QFETCH(QString, port);
        QFETCH(QString, device);
        QFETCH(QString, message);
        QFETCH(int, storedPort);
        StartupFixture f;
        // The arguments are resolution type, port, baud index and device ID. The file starts with
        // resolution type 4 while the window shows its locked 640 X 480, type 3, so the test can
        // see OK write the 3.
        f.write(QStringLiteral("Options.inc"), optionsFile("4", "7", "4", "16"));
        f.installShipped(QStringLiteral("Hardware.inc"));
        f.installShipped(QStringLiteral("LCD.inc"));
        InitDefaults(*f.d);
        f.ui.clear();
        // The whole file is kept as bytes, so a refused OK that rewrote even a line ending would
        // be noticed.
        const QByteArray before = readFile(f.path(QStringLiteral("Options.inc")));
        const std::int16_t runningPort = f.d->ComPortNumber;

        // The window may delete itself when OK closes it. The guarded pointer makes the checks
        // below and the final delete valid in either case.
        QPointer<frmOptions> w = new frmOptions(*f.d);
        w->show();
        QCOMPARE(w->ComboResolution->currentText(), QStringLiteral("640 X 480"));
        QVERIFY(!w->ComboResolution->isEnabled());
        QCOMPARE(w->txtPortNumber->text(), QStringLiteral("7"));
        QCOMPARE(w->ComboBaudRate->currentText(), QStringLiteral("115.2 kb/sec"));
        w->txtPortNumber->setText(port);
        w->txtDeviceID->setText(device);
        w->cmdOK->click();
        // Lets events posted by the click run before the window's state is checked. An accepted OK
        // may leave the window deleted or only hidden, and both count as closed.
        QCoreApplication::processEvents();

        if (message.isEmpty()) {
            QVERIFY(f.ui.messages().isEmpty());
            QVERIFY(w.isNull() || !w->isVisible());
            QCOMPARE(int(f.d->OptionsRecord.ComPort), storedPort);
            QCOMPARE(int(f.d->OptionsRecord.ResolutionType), 3); // the locked resolution
            // The port is written as the rounded number, not as typed: the row with 1.5 must leave
            // a line with 2. The device ID is expected just as it was entered, and the baud index
            // stays 4.
            const QByteArray expected =
                optionsFile("3", QByteArray::number(storedPort), "4", device.toLatin1());
            QCOMPARE(readFile(f.path(QStringLiteral("Options.inc"))), expected);
        } else {
            QCOMPARE(f.ui.messages(), QStringList{message});
            QVERIFY(w && w->isVisible());
            QCOMPARE(int(f.d->OptionsRecord.ComPort), 7); // nothing committed
            QCOMPARE(readFile(f.path(QStringLiteral("Options.inc"))), before);
        }
        QCOMPARE(f.d->ComPortNumber, runningPort); // the running designer keeps its port
        delete w;
    }

    void optionsCancelAndBaud() {
        StartupFixture f;
        start(f);
        const QByteArray before = readFile(f.path(QStringLiteral("Options.inc")));
        const OptionsRecordType record = f.d->OptionsRecord;
        {
            // The inner scope destroys the first window before the record and file are compared,
            // so anything written during its destruction would be caught too.
            Opened<frmOptions> w(*f.d);
            w->txtPortNumber->setText(QStringLiteral("9"));
            w->cmdCancel->click();
        }
        QCOMPARE(f.d->OptionsRecord, record);
        QCOMPARE(readFile(f.path(QStringLiteral("Options.inc"))), before);

        Opened<frmOptions> w(*f.d);
        w->ComboBaudRate->setCurrentIndex(0);
        // Setting the index from code does not make Qt emit activated, which it sends only for a
        // choice by the user. The test emits it by hand so that a handler on that signal runs as
        // it would for a real choice.
        emit w->ComboBaudRate->activated(0);
        w->cmdOK->click();
        QCOMPARE(int(f.d->OptionsRecord.BaudIndex), 0);
        // The baud index is on the line before the device ID, and lines end in CR LF. Matching 0
        // together with the 16 after it avoids finding a 0 elsewhere in the file.
        QVERIFY(readFile(f.path(QStringLiteral("Options.inc"))).contains("\r\n0\r\n16\r\n"));
    }

    void optionsWriteFailureKeepsOldFileAndRecord() {
        StartupFixture f;
        start(f);
        // A folder where the file should be: the write fails.
        QVERIFY(QFile::remove(f.path(QStringLiteral("Options.inc"))));
        // A folder of the same name makes opening the file for writing fail whatever the user's
        // file permissions are, and it lies in the fixture's own directory.
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("Options.inc")));
        const OptionsRecordType record = f.d->OptionsRecord;
        QPointer<frmOptions> w = new frmOptions(*f.d);
        w->show();
        w->txtPortNumber->setText(QStringLiteral("12"));
        w->cmdOK->click();
        QCOMPARE(f.ui.messages().size(), 1);
        // The wording of the message is left open, but it must name the file. The record must also
        // be unchanged, so a failed write may not leave memory holding the new port while nothing
        // was saved, and the window stays open for another try.
        QVERIFY(f.ui.messages().first().contains(QStringLiteral("Options.inc")));
        QCOMPARE(f.d->OptionsRecord, record);
        QVERIFY(w && w->isVisible());
        delete w;
    }

    // ---- Typing limits -------------------------------------------------------------------------------

    // Every text box of the three windows: what a user who types ten digits is left with, what a paste
    // of ten digits leaves, and a longer text set from code that typing cannot lengthen.
    void typingLimits_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("limit"); // -1: none
        // The row's name is built from the window and the control, so a failure in the log tells
        // which box broke its limit.
        const auto row = [](const char* window, const char* control, int limit) {
            QTest::addRow("%s %s", window, control)
                << QString::fromLatin1(window) << QString::fromLatin1(control) << limit;
        };
        row("frmOptions", "txtPortNumber", 3);
        row("frmOptions", "txtDeviceID", 3);
        row("frmProjectProperties", "txtComPort", 3);
        row("frmProjectProperties", "txtDeviceID", 3);
        row("frmHardwareConfig", "txtScreenID", 2);
        row("frmHardwareConfig", "txtDeviceID", 3);
        row("frmHardwareConfig", "txtVersion", 3);
        row("frmHardwareConfig", "txtID0", 4);
        row("frmHardwareConfig", "txtID1", 4);
        row("frmHardwareConfig", "txtTouchThres", 3);
        row("frmHardwareConfig", "txtTouchSens", 2);
        // The timing boxes and the pen up delay take text of any length. The range check on OK is
        // what rejects a value that is too large for them.
        for (const char* timing : {"txtHPW", "txtHBP", "txtHFP", "txtHPSP", "txtVPW", "txtVBP", "txtVFP",
                                   "txtVPSP", "txtPenUpDelay"})
            row("frmHardwareConfig", timing, -1);
    }
    void typingLimits() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, limit);
        StartupFixture f;
        start(f);
        // The unique_ptr owns the window and destroys it at the end of the run. That works because
        // nothing in this test presses OK or closes the window, which could delete it first.
        std::unique_ptr<QWidget> w(openWindowByName(window, *f.d));
        QLineEdit* e = box(w.get(), control.toLatin1().constData());
        const QString digits = QStringLiteral("1234567890");
        // What typing should leave: with a limit of 3 the ten digits stop at 123, and without a
        // limit all ten remain.
        const QString kept = limit < 0 ? digits : digits.left(limit);

        // Typed over the whole text the window showed.
        e->selectAll();
        // Real key events are needed here, since setText does not go through the limit on typing.
        // The selection made before lets the first digit replace the old text, which would
        // otherwise use up part of the limit.
        QTest::keyClicks(e, digits);
        QCOMPARE(e->text(), kept);
        // Typed at the start of a full box.
        e->home(false);
        QTest::keyClicks(e, QStringLiteral("9"));
        // A full box ignores the new digit and does not push out the last one: 123 stays 123,
        // while a box without a limit becomes 91234567890.
        QCOMPARE(e->text(), limit < 0 ? QStringLiteral("9") + kept : kept);

        // Pasted into the empty box: a paste that does not fit is refused whole.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QCOMPARE(e->text(), QString());
        QGuiApplication::clipboard()->setText(digits);
        e->paste();
        // With a limit of 3 the paste must leave nothing, not 123. QLineEdit's own maximum length
        // would cut both the paste and a text set from code, so replacing the limit with
        // setMaxLength would fail here and in the checks below.
        QCOMPARE(e->text(), limit < 0 ? digits : QString());

        // Set from code: never cut; editing can shorten it but not lengthen it.
        e->setText(digits);
        QCOMPARE(e->text(), digits);
        QTest::keyClicks(e, QStringLiteral("1"));
        QCOMPARE(e->text(), limit < 0 ? digits + QStringLiteral("1") : digits);
        e->setText(digits);
        QTest::keyClick(e, Qt::Key_Backspace);
        // Backspace has to work even though the text is far above the limit. Nine digits are still
        // more than any limit in the table, so the 0 typed next is refused; a box without a limit
        // takes it and shows all ten digits again.
        QCOMPARE(e->text(), digits.left(9));
        QTest::keyClicks(e, QStringLiteral("0"));
        QCOMPARE(e->text(), limit < 0 ? digits : digits.left(9));
    }

    // ---- Project Properties -------------------------------------------------------------------------

    void projectPropertiesLoadShowsTheModule() {
        StartupFixture f;
        start(f);
        Opened<frmProjectProperties> w(*f.d);
        QCOMPARE(w->SSTab1->currentIndex(), 0);
        QCOMPARE(w->List->count(), int(f.d->HardwareList.size()));
        QCOMPARE(w->ListLCD->count(), int(f.d->LcdList.size()));
        QCOMPARE(w->List->currentRow(), int(f.d->ModuleSettings.HardwareIndex));
        QCOMPARE(w->FG->item(0, 0)->text(), QStringLiteral("Product #"));
        QCOMPARE(w->FGLCD->item(6, 0)->text(), QStringLiteral("Horizontal Resoultion"));
        QVERIFY(!w->txtScreenFBS->isEnabled());
        QCOMPARE(w->ComboColorDepth->currentText(), QStringLiteral("16 bpp"));
        // At 16 bits per pixel a 640 x 480 screen needs 640 * 480 * 2 / 1024 = 600 KB. With 350
        // and 74 for the two windows the three buffers add up to 1024 KB.
        QCOMPARE(w->txtScreenFBS->text(), QStringLiteral("600"));
        QCOMPARE(w->txtWindow1FBS->text(), QStringLiteral("350"));
        QCOMPARE(w->txtWindow2FBS->text(), QStringLiteral("74"));
    }

    void projectPropertiesOkAt800x480() {
        StartupFixture f;
        start(f);
        f.d->ProjectChanged = false;
        // The LCD entry of 800 x 480.
        int lcd = -1;
        // Only the start of each resolution text is compared, so a unit after the number does not
        // matter. If several entries match, the last one is used; the check after the loop stops
        // the test when none does.
        for (int i = 0; i < int(f.d->LcdList.size()); ++i)
            if (f.d->LcdList[i].HorizontalResolution.rfind("800", 0) == 0 &&
                f.d->LcdList[i].VerticalResolution.rfind("480", 0) == 0)
                lcd = i;
        QVERIFY(lcd >= 0);
        Opened<frmProjectProperties> w(*f.d);
        w->ListLCD->setCurrentRow(lcd);
        // The row change alone updates the box, before OK is pressed: 800 * 480 * 2 / 1024 = 750
        // KB. Window 1 gives up the difference and drops from 350 to 200, so the sum with 74 is
        // still 1024 KB.
        QCOMPARE(w->txtScreenFBS->text(), QStringLiteral("750"));
        w->txtComPort->setText(QStringLiteral("3"));
        w->cmdOK->click();
        const auto& m = f.d->ModuleSettings;
        QCOMPARE(int(m.ResolutionType), 4);
        QCOMPARE(int(m.LcdWidth), 800);
        QCOMPARE(m.ScreenFrameBufferKB, 750.0f);
        QCOMPARE(m.Window1FrameBufferKB, 200.0f);
        QCOMPARE(m.Window2FrameBufferKB, 74.0f);
        QCOMPARE(int(m.ComPort), 3);
        // Unlike the Options window, this one changes the port of the running designer along with
        // the record.
        QCOMPARE(int(f.d->ComPortNumber), 3);
        QCOMPARE(int(m.LcdIndex), lcd);
        QCOMPARE(f.d->Canvas.width(), 800 * f.d->ZoomFactor);
        // The LCD's timing went into the hardware configuration.
        const auto& e = f.d->LcdList[lcd];
        // Two fields stand in for the mapping from the entry's timing texts to the configuration:
        // index 3 goes to HPW and index 12 to VP, each through TimingValue.
        QCOMPARE(int(f.d->HardwareConfig.HPW), int(TimingValue(e.Timing[3])));
        QCOMPARE(int(f.d->HardwareConfig.VP), int(TimingValue(e.Timing[12])));
        QVERIFY(f.d->ProjectChanged);
    }

    // Each row has one bad value beside a good one, so the message shows which box was refused. As
    // in Options, 0.4 counts as 0 and is out of range.
    void projectPropertiesRefusals_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("message");
        QTest::newRow("port letters") << "abc"
                                      << "16"
                                      << "Comm Port must be a number from 1 to 255";
        QTest::newRow("port 300") << "300"
                                  << "16"
                                  << "Comm Port must be a number from 1 to 255";
        QTest::newRow("port 0.4 rounds to 0") << "0.4"
                                              << "16"
                                              << "Comm Port must be a number from 1 to 255";
        QTest::newRow("port empty") << ""
                                    << "16"
                                    << "Comm Port must be a number from 1 to 255";
        QTest::newRow("device 0") << "7"
                                  << "0"
                                  << "Comm Device ID must be a number from 1 to 255";
        QTest::newRow("device letters") << "7"
                                        << "x"
                                        << "Comm Device ID must be a number from 1 to 255";
    }
    void projectPropertiesRefusals() {
        QFETCH(QString, port);
        QFETCH(QString, device);
        QFETCH(QString, message);
        StartupFixture f;
        start(f);
        const ModuleSettingsRecord before = f.d->ModuleSettings;
        // An accepted OK writes the LCD timing into the hardware configuration as well, so a
        // refused one has to leave both records untouched.
        const HardwareConfigRecord config = f.d->HardwareConfig;
        QPointer<frmProjectProperties> w = new frmProjectProperties(*f.d);
        w->show();
        w->txtComPort->setText(port);
        w->txtDeviceID->setText(device);
        w->cmdOK->click();
        QCOMPARE(f.ui.messages(), QStringList{message});
        QVERIFY(w && w->isVisible());
        QCOMPARE(f.d->ModuleSettings, before);
        QCOMPARE(f.d->HardwareConfig, config);
        delete w;
    }

    void projectPropertiesCancelRestoresFrameBuffers() {
        StartupFixture f;
        start(f);
        const float screen = f.d->ScreenFrameBufferKB;
        const ModuleSettingsRecord before = f.d->ModuleSettings;
        auto* w = new frmProjectProperties(*f.d);
        w->show();
        // Picking another panel makes the window work out new frame buffers. The designer's own
        // ScreenFrameBufferKB is compared apart from ModuleSettings, because it is a separate
        // value that closing must leave as it was.
        w->ListLCD->setCurrentRow(w->ListLCD->count() - 1);
        w->close(); // the close box acts as Cancel
        QCOMPARE(f.d->ScreenFrameBufferKB, screen);
        QCOMPARE(f.d->ModuleSettings, before);
    }

    void projectPropertiesChoices() {
        StartupFixture f;
        start(f);
        // The choice functions work on a pending copy and need no window, so their rules are
        // tested by calling them directly.
        ProjectPropertiesPending p = LoadProjectPropertiesPending(*f.d);
        // A hardware choice after an LCD choice puts the touch type back to 1.
        p.TouchType = 3;
        ChooseHardwareEntry(*f.d, p, 0);
        QCOMPARE(int(p.TouchType), 1);
        QCOMPARE(int(p.FlashIndex), 0);
        ChooseHardwareEntry(*f.d, p, 1);
        QCOMPARE(int(p.FlashIndex), 1);
        // An LCD with "-" resolutions keeps the resolution type; an entry out of the list does nothing.
        f.d->LcdList.push_back(f.d->LcdList[0]);
        f.d->LcdList.back().HorizontalResolution = "-";
        f.d->LcdList.back().TouchScreenType = "Unknown";
        p.ResolutionType = 2;
        p.TouchType = 1;
        // The last valid index selects the altered copy. Its dash and its unknown touch text must
        // both leave the pending values alone: resolution type 2 and touch type 1.
        ChooseLcdEntry(*f.d, p, int(f.d->LcdList.size()) - 1);
        QCOMPARE(int(p.ResolutionType), 2);
        QCOMPARE(int(p.TouchType), 1);
        const auto copy = p.PartNumber;
        // An index equal to the list's size is one past the end. An unchanged part number shows
        // that the call returned without taking an entry.
        ChooseLcdEntry(*f.d, p, int(f.d->LcdList.size()));
        QCOMPARE(p.PartNumber, copy);
    }

    // The touch type of the LCD entry, compared exactly, goes through Project Properties' OK into the
    // configuration byte of the image; a text it does not know keeps the hardware choice's 1.
    void touchTypeOfTheLcdReachesTheImage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("byte");
        QTest::newRow("None") << "None" << 0;
        QTest::newRow("4-Wire Resistive") << "4-Wire Resistive" << 1;
        QTest::newRow("5-Wire Resistive") << "5-Wire Resistive" << 2;
        QTest::newRow("Capacitive") << "Capacitive" << 3;
        QTest::newRow("Projected Capacitive") << "Projected Capacitive" << 4;
        // The comparison respects case and blanks: this text and the one with a trailing blank are
        // both unknown, so they end at 1 and not at the 3 of the exact text.
        QTest::newRow("capacitive in lower case") << "capacitive" << 1;
        QTest::newRow("Capacitive with a trailing blank") << "Capacitive " << 1;
    }
    void touchTypeOfTheLcdReachesTheImage() {
        QFETCH(QString, text);
        QFETCH(int, byte);
        StartupFixture f;
        start(f);
        QVERIFY(f.d->LcdList.size() > 1);
        // Every entry gets the text under test, so it does not matter which row the window opens
        // on or which one is picked below.
        for (LcdListEntry& e : f.d->LcdList) e.TouchScreenType = text.toStdString();
        // No row expects 7, so a value that passes the check must have been written by OK and
        // cannot be left over.
        f.d->ModuleSettings.TouchType = 7;
        Opened<frmProjectProperties> w(*f.d);
        // The row has to change, because a list sends no change signal when its current row is set
        // again. The remainder wraps the last row round to 0, and the check above for more than
        // one entry makes sure that the new row is a different one.
        w->ListLCD->setCurrentRow((w->ListLCD->currentRow() + 1) % w->ListLCD->count());
        w->cmdOK->click();
        QCOMPARE(int(f.d->ModuleSettings.TouchType), byte);
        QCOMPARE(int(f.d->HardwareConfig.TouchTypeCopy), byte);
        // Follows the value from the record into its copy in the hardware configuration and on
        // into the compiled header, where it is the byte at offset 52.
        CompileMainHeaders(*f.d);
        QCOMPARE(int(f.d->Build.MainHeaderCompileOk), 1);
        QCOMPARE(int(f.d->Build.Image.MainHeaderBlock.at(52)), byte);
    }

    // Every shipped LCD panel, chosen in Project Properties, gives LCD timing that Hardware
    // Configuration's OK accepts as it stands.
    void everyShippedLcdPassesHardwareOk() {
        StartupFixture f;
        start(f);
        QVERIFY(!f.d->LcdList.empty());
        // All panels are applied in turn to the same designer, so each starts from the settings
        // left by the one before. The index check proves that this panel was really stored before
        // its timing is tested.
        for (int entry = 0; entry < int(f.d->LcdList.size()); ++entry) {
            Opened<frmProjectProperties> props(*f.d);
            props->ListLCD->setCurrentRow(entry);
            props->cmdOK->click();
            QCOMPARE(int(f.d->ModuleSettings.LcdIndex), entry);
            QPointer<frmHardwareConfig> w = new frmHardwareConfig(*f.d);
            w->show();
            w->cmdApply->click();
            QCoreApplication::processEvents();
            // The entry number is put before the messages so that a failure names the panel at
            // fault.
            QVERIFY2(f.ui.messages().isEmpty(), qPrintable(QString::number(entry) + QLatin1Char(' ') +
                                                           f.ui.messages().join(QLatin1Char('|'))));
            delete w;
        }
    }

    void projectPropertiesWithoutLcdEntrySkipsTiming() {
        StartupFixture f;
        start(f);
        // The size of the list is the first index without an entry, so the window opens with no
        // row selected. HPW is set to 11 as a marker that any copying of timing would overwrite.
        f.d->ModuleSettings.LcdIndex = static_cast<std::int16_t>(f.d->LcdList.size()); // no such entry
        f.d->HardwareConfig.HPW = 11;
        Opened<frmProjectProperties> w(*f.d);
        QCOMPARE(w->ListLCD->currentRow(), -1);
        w->cmdOK->click();
        QCOMPARE(int(f.d->HardwareConfig.HPW), 11);
    }

    void timingValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // The texts come from the LCD list and may carry a unit, so only the leading number
        // counts. Results are held within 16 bits, 70000 giving 32767 and not a wrapped value, and
        // a text without a number gives 0.
        QTest::newRow("plain") << "41" << 41;
        QTest::newRow("leading number") << "2 pixel" << 2;
        QTest::newRow("half to even") << "2.5" << 2;
        QTest::newRow("too large") << "70000" << 32767;
        QTest::newRow("too small") << "-70000" << -32768;
        QTest::newRow("no number") << "x" << 0;
    }
    void timingValues() {
        QFETCH(QString, text);
        QTEST(int(TimingValue(text.toStdString())), "value");
    }

    // ---- Hardware Configuration ---------------------------------------------------------------------

    void hardwareMessages_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* tag, const char* control, const char* text, const char* message) {
            QTest::newRow(tag) << QString::fromLatin1(control) << QString::fromLatin1(text)
                               << QString::fromLatin1(message);
        };
        row("HPW 0", "txtHPW", "0", "Invalid value for HPW");
        // The lower limit is tested on the rounded number: 0.4 becomes 0 and is refused, just like
        // a typed 0.
        row("HPW 0.4 rounds to 0", "txtHPW", "0.4", "Invalid value for HPW");
        row("HPW 64", "txtHPW", "64", "");
        row("HPW 65", "txtHPW", "65", "Invalid value for HPW");
        // An upper limit holds for the number as typed: one that rounds down to the limit is above it.
        row("HPW 63.6 rounds to 64", "txtHPW", "63.6", "");
        row("HPW 64.4 is above 64", "txtHPW", "64.4", "Invalid value for HPW");
        row("VPW 8", "txtVPW", "8", "");
        row("VPW 8.4", "txtVPW", "8.4", "Invalid value for VPW");
        row("VPW 9", "txtVPW", "9", "Invalid value for VPW");
        row("HFP 255", "txtHFP", "255", "");
        row("HFP 255.4", "txtHFP", "255.4", "Invalid value for HFP");
        row("HFP 256", "txtHFP", "256", "Invalid value for HFP");
        row("HBP -1", "txtHBP", "-1", "Invalid value for HBP");
        row("VFP empty", "txtVFP", "", "Invalid value for VFP");
        row("VBP letters", "txtVBP", "z", "Invalid value for VBP");
        row("HPSP 0", "txtHPSP", "0", "Invalid value for HPSP");
        row("HPSP 255", "txtHPSP", "255", "");
        row("HPSP 255.4", "txtHPSP", "255.4", "Invalid value for HPSP");
        row("VPSP 256", "txtVPSP", "256", "Invalid value for VPSP");
        row("Screen ID empty", "txtScreenID", "", "Invalid value for Screen ID");
        row("Screen ID 64", "txtScreenID", "64", "");
        row("Screen ID 64.4", "txtScreenID", "64.4", "Invalid value for Screen ID");
        row("Screen ID 65", "txtScreenID", "65", "Invalid value for Screen ID");
        row("Device ID 0", "txtDeviceID", "0", "Invalid value for Device ID");
        row("Device ID 255", "txtDeviceID", "255", "");
        row("Device ID 255.4", "txtDeviceID", "255.4", "Invalid value for Device ID");
        // Five digits are more than this box lets a user type, but text set from code is not cut,
        // so the range check can be tested up to its real limit.
        row("Version 65535", "txtVersion", "65535", "");
        row("Version 65535.4", "txtVersion", "65535.4", "Invalid value for Version Number");
        row("Version 65536", "txtVersion", "65536", "Invalid value for Version Number");
        // Some messages end in a blank. They are compared whole, so the blank is part of the
        // expected text.
        row("ID0 -1", "txtID0", "-1", "Invalid value for ID Number 0 ");
        row("ID1 70000", "txtID1", "70000", "Invalid value for ID Number 1 ");
        row("Touch Threshold 256", "txtTouchThres", "256", "Invalid value for Touch Threshold ");
        row("Touch Sensitivity 10", "txtTouchSens", "10", "");
        row("Touch Sensitivity 10.4", "txtTouchSens", "10.4", "Invalid value for Touch Sensitivity ");
        row("Touch Sensitivity 11", "txtTouchSens", "11", "Invalid value for Touch Sensitivity ");
        row("Pen Up Delay 255", "txtPenUpDelay", "255", "");
        row("Pen Up Delay 255.4", "txtPenUpDelay", "255.4", "Invalid value for Touch Screen Pen Up Delay ");
        row("Pen Up Delay 300", "txtPenUpDelay", "300", "Invalid value for Touch Screen Pen Up Delay ");
    }
    void hardwareMessages() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, message);
        StartupFixture f;
        start(f);
        const HardwareConfigRecord before = f.d->HardwareConfig;
        QPointer<frmHardwareConfig> w = new frmHardwareConfig(*f.d);
        w->show();
        box(w, control.toLatin1().constData())->setText(text);
        w->cmdApply->click();
        QCoreApplication::processEvents();
        if (message.isEmpty()) {
            QVERIFY(f.ui.messages().isEmpty());
            QVERIFY(w.isNull() || !w->isVisible());
        } else {
            QCOMPARE(f.ui.messages(), QStringList{message});
            QVERIFY(w && w->isVisible());
            // One bad box must hold back the entire record, including the boxes that passed their
            // checks.
            QCOMPARE(f.d->HardwareConfig, before);
        }
        delete w;
    }

    void hardwareFirstFailingBoxWins() {
        StartupFixture f;
        start(f);
        Opened<frmHardwareConfig> w(*f.d);
        // VPW is filled in before HPW, yet HPW is the one reported. The window checks in its own
        // fixed order, whatever the order of editing, and stops after the first message.
        box(w.get(), "txtVPW")->setText(QStringLiteral("9"));
        box(w.get(), "txtHPW")->setText(QStringLiteral("0"));
        w->cmdApply->click();
        QCOMPARE(f.ui.messages(), QStringList{QStringLiteral("Invalid value for HPW")});
    }

    void hardwareOkStoresTheWorkingCopy() {
        StartupFixture f;
        start(f);
        // Both fields start with values other than 0, so the zeros checked at the end must have
        // been written by OK.
        f.d->HardwareConfig.PowerSaveMode = 3;
        f.d->HardwareConfig.ADCRes = 1;
        f.d->ProjectChanged = false;
        Opened<frmHardwareConfig> w(*f.d);
        child<QCheckBox>(w.get(), "CheckLoadScreen")->setChecked(true);
        box(w.get(), "txtScreenID")->setText(QStringLiteral("12"));
        box(w.get(), "txtVersion")->setText(QStringLiteral("65535"));
        box(w.get(), "txtHPW")->setText(QStringLiteral("40.5"));
        child<QComboBox>(w.get(), "ComboLayerMode")->setCurrentIndex(2);
        child<QComboBox>(w.get(), "ComboSetDIO5")->setCurrentIndex(1);
        // The answer is queued before the click because the button asks for a colour at once. The
        // low byte is red and the high byte blue: 0x123456 shows red 0x56 = 86 and blue 0x12 = 18.
        f.ui.queueColor(0x123456);
        child<QPushButton>(w.get(), "cmdKeyColor3")->click();
        QCOMPARE(child<QLabel>(w.get(), "lblKeyColor3R")->text(), QStringLiteral("86"));
        QCOMPARE(child<QLabel>(w.get(), "lblKeyColor3B")->text(), QStringLiteral("18"));
        w->cmdApply->click();
        const auto& h = f.d->HardwareConfig;
        QCOMPARE(int(h.LoadScreen), 1);
        QCOMPARE(int(h.ScreenID), 12);
        // The version is kept in a signed 16-bit field, where 65535 is stored as -1. It has to be
        // read back as unsigned to get the typed number.
        QCOMPARE(int(static_cast<std::uint16_t>(h.Version)), 65535);
        // 40.5 lies halfway and goes to the even neighbour, 40.
        QCOMPARE(int(h.HPW), 40);
        QCOMPARE(int(h.LayerMode), 2);
        QCOMPARE(int(h.SetDIO[5]), 1);
        // The colour is stored as a float. 0x123456 is below 2 to the 24th, so the float holds it
        // exactly and an equality check is valid.
        QCOMPARE(h.KeyColor3, float(0x123456));
        QCOMPARE(int(h.PowerSaveMode), 0);
        QCOMPARE(int(h.ADCRes), 0);
        QCOMPARE(int(h.LcdCode), 0); // 640 x 480
        QCOMPARE(int(h.TouchTypeCopy), int(f.d->ModuleSettings.TouchType));
        QVERIFY(f.d->ProjectChanged);
    }

    void hardwareLcdCode_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("code");
        QTest::newRow("320x240") << 320 << 240 << 6;
        QTest::newRow("480x272") << 480 << 272 << 4;
        QTest::newRow("800x480") << 800 << 480 << 0;
        // There is no code for this size, so OK leaves the 9 that the test put in beforehand. None
        // of the known sizes gives 9, which keeps the two cases apart.
        QTest::newRow("1024x600 keeps") << 1024 << 600 << 9;
    }
    void hardwareLcdCode() {
        QFETCH(int, width);
        QFETCH(int, height);
        StartupFixture f;
        start(f);
        // The size is set straight on the designer, without going through an LCD choice, and
        // before the window opens.
        f.d->LcdWidth = static_cast<std::int16_t>(width);
        f.d->LcdHeight = static_cast<std::int16_t>(height);
        f.d->HardwareConfig.LcdCode = 9;
        Opened<frmHardwareConfig> w(*f.d);
        w->cmdApply->click();
        QTEST(int(f.d->HardwareConfig.LcdCode), "code");
    }

    void hardwareCancelKeepsEverything() {
        StartupFixture f;
        start(f);
        const HardwareConfigRecord before = f.d->HardwareConfig;
        {
            Opened<frmHardwareConfig> w(*f.d);
            f.ui.queueColor(0xFF);
            child<QPushButton>(w.get(), "cmdKeyColor1")->click();
            box(w.get(), "txtHPW")->setText(QStringLiteral("3"));
            w->CmdClose->click();
        }
        QCOMPARE(f.d->HardwareConfig, before);
        // A second window must show the stored colour, not the one picked in the cancelled window.
        // This would fail if the abandoned working copy were used again on opening.
        Opened<frmHardwareConfig> again(*f.d);
        QCOMPARE(child<QLabel>(again.get(), "lblKeyColor1R")->text(),
                 QString::number(static_cast<int>(before.KeyColor1) & 255));
        // A cancelled colour dialog changes nothing either.
        f.ui.queueCancel();
        child<QPushButton>(again.get(), "cmdBGColor")->click();
        // HardwareConfigEdit is the working copy that the open window edits. It is compared here,
        // since the record itself would stay the same until OK in any case.
        QCOMPARE(f.d->HardwareConfigEdit.BackGroundColor, before.BackGroundColor);
    }

    void hardwareTabsAndFixedLists() {
        StartupFixture f;
        start(f);
        Opened<frmHardwareConfig> w(*f.d);
        QCOMPARE(w->SSTab->count(), 8);
        // Tabs are numbered from 0, so these are the fifth and the seventh of the eight.
        QVERIFY(!w->SSTab->isTabEnabled(4)); // Audio
        QVERIFY(!w->SSTab->isTabEnabled(6)); // Video In/Out
        QVERIFY(!child<QComboBox>(w.get(), "ComboADCRes")->isEnabled());
        QVERIFY(!child<QComboBox>(w.get(), "ComboTPType")->isEnabled());
        QCOMPARE(box(w.get(), "txtWidth")->text(), QString::number(f.d->LcdWidth));
    }

    void hardwareVersionShownWholeDespiteItsLimit() {
        StartupFixture f;
        start(f);
        // As a signed 16-bit value 40000 is stored as 40000 - 65536 = -25536. The window has to
        // show it as unsigned and in full, although a user could type only three digits, and an OK
        // without edits must write the same number back.
        f.d->HardwareConfig.Version = static_cast<std::int16_t>(static_cast<std::uint16_t>(40000));
        Opened<frmHardwareConfig> w(*f.d);
        QCOMPARE(box(w.get(), "txtVersion")->text(), QStringLiteral("40000"));
        w->cmdApply->click();
        QCOMPARE(int(static_cast<std::uint16_t>(f.d->HardwareConfig.Version)), 40000);
    }

    // ---- Both windows open ----------------------------------------------------------------------------

    // Unsaved edits in an open Hardware Configuration window: typed boxes, a picked colour, a list
    // choice.
    static void editHardware(frmHardwareConfig* hw, ScriptedUiHooks& ui) {
        for (const auto& [name, text] :
             {std::pair{"txtTouchThres", "100"}, {"txtHPW", "40"}, {"txtVBP", "50"}}) {
            QLineEdit* e = box(hw, name);
            e->selectAll();
            QTest::keyClicks(e, QString::fromLatin1(text));
        }
        ui.queueColor(0x123456);
        child<QPushButton>(hw, "cmdKeyColor2")->click();
        // The Home key picks the first item the way a user would, so the signals of a user's
        // choice are sent, which setCurrentIndex alone would not do.
        QTest::keyClick(child<QComboBox>(hw, "ComboLayerMode"), Qt::Key_Home);
    }
    // The edits made above (with the back porch shown as given) still shown, then committed by OK.
    static void checkHardwareEdits(frmHardwareConfig* hw, Designer& d, int vbp) {
        QCOMPARE(box(hw, "txtTouchThres")->text(), QStringLiteral("100"));
        QCOMPARE(box(hw, "txtHPW")->text(), QStringLiteral("40"));
        QCOMPARE(box(hw, "txtVBP")->text(), QString::number(vbp));
        QCOMPARE(child<QLabel>(hw, "lblKeyColor2R")->text(), QStringLiteral("86"));
        QCOMPARE(child<QComboBox>(hw, "ComboLayerMode")->currentIndex(), 0);
        hw->cmdApply->click();
        const auto& h = d.HardwareConfig;
        QCOMPARE(int(h.TouchThres), 100);
        QCOMPARE(int(h.HPW), 40);
        QCOMPARE(int(h.VBP), vbp);
        QCOMPARE(h.KeyColor2, float(0x123456));
        QCOMPARE(int(h.LayerMode), 0);
    }

    void hardwareKeepsEditsWhenTheModuleStays_data() {
        QTest::addColumn<QString>("port");
        QTest::newRow("nothing changed") << QString();
        QTest::newRow("another com port") << QStringLiteral("9");
    }
    void hardwareKeepsEditsWhenTheModuleStays() {
        QFETCH(QString, port);
        StartupFixture f;
        start(f);
        Opened<frmHardwareConfig> hw(*f.d);
        // The edits come first, so they are already unsaved when Project Properties opens and its
        // OK reaches the other window.
        editHardware(hw.get(), f.ui);
        {
            Opened<frmProjectProperties> pp(*f.d);
            if (!port.isEmpty()) pp->txtComPort->setText(port);
            pp->cmdOK->click();
            // Makes sure that OK was accepted. A refused OK would change nothing and the edits
            // would survive without proving anything.
            QVERIFY(!pp.open());
        }
        checkHardwareEdits(hw.get(), *f.d, 50);
        QVERIFY(f.ui.messages().isEmpty());
    }

    void hardwareFollowsTheModuleFieldsOfANewModule() {
        StartupFixture f;
        start(f);
        // The 640 x 240 LCD: its timing differs from the start-up LCD's in PDP, VBP and VFP only.
        const int lcd = 3;
        const LcdListEntry& e = f.d->LcdList[lcd];
        // Ties the fixed index to the panel it is meant to be, so a reordered list fails here and
        // not in some later timing check.
        QCOMPARE(e.PartNumber, std::string("ZPX570HV-R"));
        Opened<frmHardwareConfig> hw(*f.d);
        editHardware(hw.get(), f.ui);
        {
            Opened<frmProjectProperties> pp(*f.d);
            // Key presses move the selection one row at a time, as a user would, so the rows
            // between are chosen on the way. Three steps up must end on row 3.
            QTest::keyClick(pp->ListLCD, Qt::Key_Up);
            QTest::keyClick(pp->ListLCD, Qt::Key_Up);
            QTest::keyClick(pp->ListLCD, Qt::Key_Up);
            QCOMPARE(pp->ListLCD->currentRow(), lcd);
            pp->cmdOK->click();
            QVERIFY(!pp.open());
        }
        // What shows the module follows it.
        QCOMPARE(box(hw.get(), "txtPartNumber")->text(), QStringLiteral("ZPX570HV-R"));
        QCOMPARE(box(hw.get(), "txtWidth")->text(), QStringLiteral("640"));
        QCOMPARE(box(hw.get(), "txtHeight")->text(), QStringLiteral("240"));
        QCOMPARE(child<QComboBox>(hw.get(), "ComboTPType")->currentIndex(), 1);
        // So does the timing the new LCD changed (the back porch, the front porch, the pixel data
        // polarity); a typed timing it did not change (the pulse width) stays, as does every other edit.
        QCOMPARE(box(hw.get(), "txtVFP")->text(), QString::number(TimingValue(e.Timing[10])));
        QCOMPARE(child<QComboBox>(hw.get(), "ComboPDP")->currentIndex(), 1);
        // The back porch typed as 50 is replaced by the new panel's value from index 9, while the
        // pulse width typed as 40 must survive. OK then stores this mixture of new timing and kept
        // edits.
        checkHardwareEdits(hw.get(), *f.d, TimingValue(e.Timing[9]));
        QVERIFY(f.ui.messages().isEmpty());
        QCOMPARE(int(f.d->HardwareConfig.PDP), 1);
        QCOMPARE(int(f.d->HardwareConfig.LcdCode), 0); // 640 x 240
    }
};

// Supplies main with a QApplication, which the windows need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSettingsForms)
#include "tst_settingsforms.moc"
