// Start-up defaults, the settings files, the caption and status panels, frame-buffer sizes and
// making an opened project's settings the working ones.
#include "StartupFixture.h"

#include "core/ColorHelpers.h"
#include "core/MainCode.h"
#include "core/SettingsFiles.h"
#include "core/TreeNodes.h"
#include "platform/SystemColors.h"

#include "platform/VbNumber.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

const QString OptionsMessage =
    QStringLiteral("The Options.inc file is not found in the application path or it is invalid file");
const QString HardwareMessage =
    QStringLiteral("The Hardware.inc file is not found in the application path or it is invalid file");
const QString LcdMessage =
    QStringLiteral("The LCD.inc file is not found in the application path or it is invalid file");

// A Hardware.inc with the given count line and entries (each 5 data lines after a separator).
QByteArray hardwareFile(const QByteArray& count, const QList<QList<QByteArray>>& entries) {
    QList<QByteArray> l;
    for (int i = 0; i < 7; ++i) l << "free " + QByteArray::number(i + 1);
    l << "Velmor Technology Pexta Hardware List" << count;
    for (const auto& e : entries) {
        l << "----";
        l += e;
    }
    return StartupFixture::lines(l);
}

QList<QByteArray> hardwareEntry(const QByteArray& product, const QByteArray& flash) {
    return {"label " + product, product, "main", "graphic", flash};
}

QByteArray lcdHeader(const QByteArray& count) {
    QList<QByteArray> l;
    for (int i = 0; i < 24; ++i) l << "free";
    l << "Velmor Technology Pexta LCD List" << count;
    return StartupFixture::lines(l);
}

// An options record no file can hold, to see whether a reader changed it.
const OptionsRecordType Untouched{0, 300, 9, 0};

} // namespace

Q_DECLARE_METATYPE(OptionsRecordType)

char* toString(const OptionsRecordType& o) {
    return QTest::toString(QStringLiteral("{%1, %2, %3, %4}")
                               .arg(o.ResolutionType)
                               .arg(o.ComPort)
                               .arg(o.BaudIndex)
                               .arg(o.DeviceId));
}

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // ---- start-up with the settings files ---------------------------------------------------------

    void settingsFileMessages_data() {
        QTest::addColumn<QByteArray>("options"); // empty: missing, "bad": wrong magic, else the file
        QTest::addColumn<bool>("hardware");      // shipped file present
        QTest::addColumn<bool>("lcd");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        const QByteArray bad = "bad";
        QTest::newRow("none") << QByteArray() << false << false
                              << QStringList{OptionsMessage, HardwareMessage, LcdMessage} << 7 << 4 << 16
                              << 640 << 480;
        QTest::newRow("all good") << optionsFile("3", "7", "4", "16") << true << true << QStringList{} << 7
                                  << 4 << 16 << 640 << 480;
        QTest::newRow("options invalid")
            << bad << true << true << QStringList{OptionsMessage} << 7 << 4 << 16 << 640 << 480;
        QTest::newRow("hardware missing") << optionsFile("3", "7", "4", "16") << false << true
                                          << QStringList{HardwareMessage} << 7 << 4 << 16 << 640 << 480;
        QTest::newRow("lcd missing") << optionsFile("3", "7", "4", "16") << true << false
                                     << QStringList{LcdMessage} << 7 << 4 << 16 << 640 << 480;
        QTest::newRow("options own values")
            << optionsFile("4", "3", "2", "20") << false << false << QStringList{HardwareMessage, LcdMessage}
            << 3 << 2 << 20 << 800 << 480;
        QTest::newRow("options out of range") << optionsFile("9", "3", "2", "20") << true << true
                                              << QStringList{OptionsMessage} << 7 << 4 << 16 << 640 << 480;
    }

    void settingsFileMessages() {
        QFETCH(QByteArray, options);
        QFETCH(bool, hardware);
        QFETCH(bool, lcd);
        QFETCH(QStringList, messages);
        StartupFixture f;
        if (options == "bad")
            f.write(QStringLiteral("Options.inc"),
                    optionsFile("3", "7", "4", "16").replace("Options", "Options "));
        else if (!options.isEmpty())
            f.write(QStringLiteral("Options.inc"), options);
        if (hardware) f.installShipped(QStringLiteral("Hardware.inc"));
        if (lcd) f.installShipped(QStringLiteral("LCD.inc"));

        InitDefaults(*f.d);

        QCOMPARE(f.ui.messages(), messages);
        QCOMPARE(f.ui.questions().size(), static_cast<std::size_t>(messages.size()));
        const Designer& d = *f.d;
        QTEST(int(d.ComPortNumber), "port");
        QTEST(int(d.BaudRateIndex), "baud");
        QTEST(int(d.DeviceId), "id");
        QTEST(int(d.LcdWidth), "width");
        QTEST(int(d.LcdHeight), "height");
        QCOMPARE(int(d.ScreenTable[0].Width), int(d.LcdWidth));
        QCOMPARE(int(d.ScreenTable[0].Height), int(d.LcdHeight));
        QCOMPARE(d.HardwareListCount > 0, hardware);
        QCOMPARE(d.LcdListCount > 0, lcd);
        QCOMPARE(int(d.HardwareList.size()), int(d.HardwareListCount));
        QCOMPARE(int(d.LcdList.size()), int(d.LcdListCount));
    }

    void defaultProject() {
        StartupFixture f;
        f.installAllShipped();
        Designer& d = *f.d;
        InitDefaults(d);

        QVERIFY(f.ui.questions().empty());
        QCOMPARE(d.ProjectName, QStringLiteral("Untiteld"));
        QCOMPARE(d.ProjectFolder, f.dir.path() + QLatin1Char('/'));
        QCOMPARE(d.ResFolder(), f.dir.path() + QStringLiteral("/res/"));
        QCOMPARE(
            d.Main.Caption,
            QStringLiteral("Pexta V1.13 [Untiteld] - [Com Port=7,Baud Rate=115200 bit/sec,Device ID=16]"));
        QCOMPARE(d.Main.StatusPanels[0], QStringLiteral("VoskNT"));
        QCOMPARE(d.Main.StatusPanels[1], QStringLiteral("ZPX812MQ-R"));
        QCOMPARE(d.Main.StatusPanels[2], QStringLiteral("H=640"));
        QCOMPARE(d.Main.StatusPanels[3], QStringLiteral("V=480"));

        const ScreenRecord& s = d.ScreenTable[0];
        QCOMPARE(s.Name, std::string("Screen_0"));
        QCOMPARE(s.Key, std::string("Scr0"));
        QCOMPARE(int(s.ObjectCode), 11);
        QCOMPARE(int(s.uiMode), 1);
        QCOMPARE(int(s.uiUpdateRate), 1);
        QCOMPARE(int(s.BackgroundBitmapSlot), -1);
        QCOMPARE(s.BackColor, d.ObjectColors.ActiveButtonFace);
        QCOMPARE(s.BorderColor, d.ObjectColors.ActiveWindowFrame);
        QVERIFY(!d.ScreenTable[1].used());

        // The tree: the root, then form 0 under it, marked.
        QCOMPARE(d.Tree.count(), 2);
        const TreeNode& root = d.Tree.node(1);
        QCOMPARE(root.Key, std::string("Project"));
        QCOMPARE(root.Tag, std::string("Pro"));
        QCOMPARE(root.Image, 14);
        QCOMPARE(root.ForeColor, TreeColor::Blue);
        const TreeNode& form = d.Tree.node(2);
        QCOMPARE(form.Key, std::string("Scr0"));
        QCOMPARE(form.ParentKey, std::string("Project"));
        QCOMPARE(form.Text, std::string("Screen_0"));
        QCOMPARE(form.Image, 11);
        QCOMPARE(form.BackColor, TreeColor::Cyan);

        // Working settings and the records filled from them.
        QCOMPARE(d.SerialTimeoutMs, 65535);
        QCOMPARE(int(d.ZoomFactor), 1);
        QCOMPARE(int(d.ColorDepthBits), 16);
        QCOMPARE(int(d.BacklightOn), 1);
        QCOMPARE(int(d.BacklightLevel), 128);
        // The paint order, by name: a new kind has its place written here too.
        const std::vector<int> paintOrder(d.WidgetDrawOrder.begin(), d.WidgetDrawOrder.end());
        QCOMPARE(paintOrder,
                 (std::vector<int>{Kind::Shape, Kind::PictureBox, Kind::Image, Kind::Button, Kind::BarGraph,
                                   Kind::TextBox, Kind::NumberBox, Kind::Slider, Kind::Needle, Kind::Chart}));
        QCOMPARE(int(d.Build.CompileOption), 0);
        QCOMPARE(int(d.Build.SaveProjectAfterBuild), 0);
        QCOMPARE(int(d.Build.GenerateHexFile), 1);
        QCOMPARE(int(d.Build.ProgramRegionFlags[ProgramRegion::All]), 1);
        QCOMPARE(d.ScreenFrameBufferKB, 600.0f);
        QCOMPARE(d.Window1FrameBufferKB, 350.0f);
        QCOMPARE(d.Window2FrameBufferKB, 74.0f);
        QCOMPARE(d.BitmapCapacityPages, 57344.0f);
        QCOMPARE(d.FontPagesAvailable, 1792.0f);
        QCOMPARE(int(d.ModuleSettings.LcdIndex), 6);
        QCOMPARE(d.ModuleSettings.ScreenFrameBufferKB, 600.0f);
        QCOMPARE(int(d.ModuleSettings.ComPort), 7);
        QCOMPARE(int(d.HardwareConfig.TouchTypeCopy), 1);
        QCOMPARE(int(d.HardwareConfig.HBP), 114);
        QCOMPARE(d.OptionsRecord, (OptionsRecordType{3, 7, 4, 16}));

        // Colours.
        QCOMPARE(d.ObjectColors.ActiveButtonFace, float(SystemColors::byIndex(SystemColors::ButtonFace)));
        QCOMPARE(d.ObjectColors.Darkest3D, float(SystemColors::byIndex(SystemColors::DarkShadow3D)));
        QCOMPARE(d.ObjectColors.ActiveWindowFrame, float(SystemColors::byIndex(SystemColors::ActiveCaption)));
        QCOMPARE(d.ObjectColors.DisableWindowFrame,
                 float(SystemColors::byIndex(SystemColors::InactiveBorder)));
        QCOMPARE(d.CanvasColors, (CanvasColorSet{0, 65535, 255, 16776960, 16777215}));
    }

    void resolutionFromOptions() {
        StartupFixture f;
        f.write(QStringLiteral("Options.inc"), optionsFile("4", "7", "4", "16"));
        InitDefaults(*f.d);
        QCOMPARE(int(f.d->ScreenTable[0].Width), 800);
        QCOMPARE(int(f.d->ScreenTable[0].Height), 480);
        QCOMPARE(f.d->ScreenFrameBufferKB, 750.0f);
        QCOMPARE(f.d->Window1FrameBufferKB, 200.0f);
        QCOMPARE(f.d->Window2FrameBufferKB, 74.0f);
        QCOMPARE(f.d->Main.StatusPanels[2], QStringLiteral("H=800"));
    }

    // ---- caption, frame buffers, flash ------------------------------------------------------------

    void caption_data() {
        QTest::addColumn<int>("baud");
        QTest::addColumn<QString>("caption");
        const QString c = QStringLiteral("Pexta V1.13 [Demo.pjt] - [Com Port=12,Baud Rate=%1,Device ID=255]");
        QTest::newRow("0") << 0 << c.arg(QStringLiteral("9600 bit/sec"));
        QTest::newRow("1") << 1 << c.arg(QStringLiteral("19200 bit/sec"));
        QTest::newRow("2") << 2 << c.arg(QStringLiteral("38400 bit/sec"));
        QTest::newRow("3") << 3 << c.arg(QStringLiteral("57600 bit/sec"));
        QTest::newRow("4") << 4 << c.arg(QStringLiteral("115200 bit/sec"));
        QTest::newRow("5") << 5 << c.arg(QString());
        QTest::newRow("-1") << -1 << c.arg(QString());
    }

    void caption() {
        QFETCH(int, baud);
        auto d = std::make_unique<Designer>();
        d->ProjectName = QStringLiteral("Demo.pjt");
        d->ComPortNumber = 12;
        d->BaudRateIndex = static_cast<std::int16_t>(baud);
        d->DeviceId = 255;
        QSignalSpy changed(&d->events, &DesignerEvents::mainWindowChanged);
        UpdateMainCaption(*d);
        QTEST(d->Main.Caption, "caption");
        QCOMPARE(changed.count(), 1);
    }

    void frameBufferSizes_data() {
        QTest::addColumn<int>("controller");
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("screen"); // -1: unchanged
        QTest::addColumn<float>("window1");
        QTest::addColumn<float>("window2");
        QTest::newRow("0/0") << 0 << 0 << 150.f << 150.f << 150.f;
        QTest::newRow("0/1") << 0 << 1 << 255.f << 255.f << 255.f;
        QTest::newRow("0/2") << 0 << 2 << 300.f << 300.f << 300.f;
        QTest::newRow("0/3") << 0 << 3 << 600.f << 350.f << 74.f;
        QTest::newRow("0/4") << 0 << 4 << 750.f << 200.f << 74.f;
        QTest::newRow("1/3") << 1 << 3 << 600.f << 600.f << 600.f;
        QTest::newRow("1/4") << 1 << 4 << 750.f << 750.f << 750.f;
        QTest::newRow("2/3") << 2 << 3 << -1.f << -1.f << -1.f;
        QTest::newRow("0/9") << 0 << 9 << -1.f << -1.f << -1.f;
        QTest::newRow("0/-1") << 0 << -1 << -1.f << -1.f << -1.f;
    }

    void frameBufferSizes() {
        QFETCH(int, controller);
        QFETCH(int, type);
        QFETCH(float, screen);
        QFETCH(float, window1);
        QFETCH(float, window2);
        auto d = std::make_unique<Designer>();
        d->ColorDepthBits = 16;
        d->ScreenFrameBufferKB = d->Window1FrameBufferKB = d->Window2FrameBufferKB = 1.5f;
        ComputeFrameBufferSizes(*d, controller, type);
        const auto expect = [](float v) { return v < 0 ? 1.5f : v; };
        QCOMPARE(d->ScreenFrameBufferKB, expect(screen));
        QCOMPARE(d->Window1FrameBufferKB, expect(window1));
        QCOMPARE(d->Window2FrameBufferKB, expect(window2));
    }

    void flashConstants() {
        auto d = std::make_unique<Designer>();
        SetFlashConstants(*d, 1);
        QCOMPARE(d->BitmapCapacityPages, 122880.f);
        QCOMPARE(d->FontPagesAvailable, 1792.f);
        d->FontPagesAvailable = 5;
        SetFlashConstants(*d, 2);
        QCOMPARE(d->BitmapCapacityPages, 122880.f);
        QCOMPARE(d->FontPagesAvailable, 5.f);
        SetFlashConstants(*d, 0);
        QCOMPARE(d->BitmapCapacityPages, 57344.f);
        QCOMPARE(d->FontPagesAvailable, 1792.f);
    }

    void applyLoadedProject() {
        StartupFixture f;
        f.installAllShipped();
        Designer& d = *f.d;
        InitDefaults(d);
        d.ProjectName = QStringLiteral("Demo");
        auto& m = d.ModuleSettings;
        m.HardwareIndex = 1;
        m.ResolutionType = 1;
        m.LcdWidth = 480;
        m.LcdHeight = 272;
        m.ComPort = 3;
        m.BaudIndex = 2;
        m.DeviceId = 9;
        m.FlashIndex = 1;
        m.ProductNumber = "VoskNT-XL";
        m.PartNumber = "ZPX430WQ-R";
        m.ScreenFrameBufferKB = m.Window1FrameBufferKB = m.Window2FrameBufferKB = 1; // as the file held them
        d.ZoomFactor = 2;

        ApplyLoadedProject(d);

        QCOMPARE(int(d.ComPortNumber), 3);
        QCOMPARE(int(d.BaudRateIndex), 2);
        QCOMPARE(int(d.DeviceId), 9);
        QCOMPARE(int(d.ResolutionType), 1);
        QCOMPARE(d.ScreenFrameBufferKB, 255.f); // recomputed, not taken from the file
        QCOMPARE(d.Window1FrameBufferKB, 255.f);
        QCOMPARE(m.ScreenFrameBufferKB, 1.f);
        QCOMPARE(d.BitmapCapacityPages, 122880.f);
        QCOMPARE(d.Canvas.width(), 960);
        QCOMPARE(d.Canvas.height(), 544);
        QCOMPARE(d.CanvasLimitX, 479.f);
        QCOMPARE(d.Main.Caption,
                 QStringLiteral("Pexta V1.13 [Demo] - [Com Port=3,Baud Rate=38400 bit/sec,Device ID=9]"));
        QCOMPARE(d.Main.StatusPanels[0], QStringLiteral("VoskNT-XL"));
        QCOMPARE(d.Main.StatusPanels[1], QStringLiteral("ZPX430WQ-R"));
        QCOMPARE(d.Main.StatusPanels[3], QStringLiteral("V=272"));
    }

    // ---- Options.inc ------------------------------------------------------------------------------

    void readOptions_data() {
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<int>("status");
        QTest::addColumn<OptionsRecordType>("record");

        QTest::newRow("good") << optionsFile("3", "7", "4", "16") << 0 << OptionsRecordType{3, 7, 4, 16};
        QTest::newRow("other values")
            << optionsFile("0", "255", "0", "1") << 0 << OptionsRecordType{0, 255, 0, 1};
        QTest::newRow("missing") << QByteArray() << 2 << Untouched;
        QTest::newRow("magic with a trailing blank")
            << optionsFile("3", "7", "4", "16").replace("Options\r", "Options \r") << 1 << Untouched;
        QTest::newRow("magic in other case")
            << optionsFile("3", "7", "4", "16").replace("Pexta", "PEXTA") << 1 << Untouched;
        QTest::newRow("five lines")
            << optionsFile("2", "8", "4", "16").left(optionsFile("2", "8", "4", "16").size() - 7) << 3
            << Untouched;
        QTest::newRow("empty file") << QByteArray("") << 3 << Untouched;
        QTest::newRow("half to even")
            << optionsFile("3", "2.5", "3.5", "16") << 0 << OptionsRecordType{3, 2, 4, 16};
        QTest::newRow("leading blanks, trailing text")
            << optionsFile(" 1", "12 ports", "1", "200") << 0 << OptionsRecordType{1, 12, 1, 200};
        QTest::newRow("letters are 0, out of range") << optionsFile("3", "abc", "4", "16") << 1 << Untouched;
        QTest::newRow("resolution 9") << optionsFile("9", "7", "4", "16") << 1 << Untouched;
        QTest::newRow("resolution -1") << optionsFile("-1", "7", "4", "16") << 1 << Untouched;
        QTest::newRow("port 256") << optionsFile("3", "256", "4", "16") << 1 << Untouched;
        QTest::newRow("baud 5") << optionsFile("3", "7", "5", "16") << 1 << Untouched;
        QTest::newRow("device 0") << optionsFile("3", "7", "4", "0") << 1 << Untouched;
        QTest::newRow("number beyond 16 bits") << optionsFile("3", "40000", "4", "16") << 3 << Untouched;
        QTest::newRow("LF line ends")
            << optionsFile("1", "5", "3", "17").replace("\r\n", "\n") << 0 << OptionsRecordType{1, 5, 3, 17};
        QTest::newRow("no line end at the end")
            << optionsFile("1", "5", "3", "17").chopped(2) << 0 << OptionsRecordType{1, 5, 3, 17};
        QTest::newRow("lines after the seventh") << optionsFile("1", "5", "3", "17") + "junk\r\n"
                                                 << 0 << OptionsRecordType{1, 5, 3, 17};
    }

    void readOptions() {
        QFETCH(QByteArray, file);
        StartupFixture f;
        if (!file.isNull()) f.write(QStringLiteral("Options.inc"), file);
        f.d->OptionsRecord = Untouched;
        ReadOptionsFile(*f.d);
        QTEST(int(f.d->SettingsFileStatus), "status");
        QTEST(f.d->OptionsRecord, "record");
    }

    void optionsFileIsAFolder() {
        StartupFixture f;
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("Options.inc")));
        f.d->OptionsRecord = Untouched;
        ReadOptionsFile(*f.d);
        QCOMPARE(int(f.d->SettingsFileStatus), 3);
        QCOMPARE(f.d->OptionsRecord, Untouched);
    }

    void writeOptions() {
        StartupFixture f;
        f.write(QStringLiteral("Options.inc"), "old contents");
        f.d->OptionsRecord = {3, 7, 4, 16};
        WriteOptionsFile(*f.d);
        QCOMPARE(int(f.d->OptionsWriteStatus), 0);
        QFile written(f.path(QStringLiteral("Options.inc")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("Please Do Not Edit This File\r\n") + QByteArray(64, '*') +
                                        "\r\nVelmor Technology Pexta Options\r\n3\r\n7\r\n4\r\n16\r\n");

        // What is written reads back.
        f.d->OptionsRecord = {1, 200, 0, 33};
        WriteOptionsFile(*f.d);
        f.d->OptionsRecord = Untouched;
        ReadOptionsFile(*f.d);
        QCOMPARE(int(f.d->SettingsFileStatus), 0);
        QCOMPARE(f.d->OptionsRecord, (OptionsRecordType{1, 200, 0, 33}));

        f.d->OptionsRecord = {-1, 7, 4, 16};
        WriteOptionsFile(*f.d);
        written.seek(0);
        written.close();
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("Options\r\n-1\r\n7\r\n"));
    }

    void writeOptionsFails() {
        StartupFixture f;
        f.d->ProgramFolder = f.dir.filePath(QStringLiteral("no/such/folder"));
        WriteOptionsFile(*f.d);
        QCOMPARE(int(f.d->OptionsWriteStatus), 3);
        QVERIFY(f.ui.questions().empty());
    }

    // ---- Hardware.inc and LCD.inc -----------------------------------------------------------------

    void readHardware_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("count"); // after a failure: the list as it was (1 entry "before")

        const auto a = hardwareEntry("A", "16MB");
        const auto b = hardwareEntry("B", "32MB");
        QTest::newRow("two") << hardwareFile("2", {a, b}) << 0 << 2;
        QTest::newRow("count 0") << hardwareFile("0", {a}) << 1 << 1;
        QTest::newRow("count of letters") << hardwareFile("many", {a}) << 1 << 1;
        QTest::newRow("count empty") << hardwareFile("", {a}) << 1 << 1;
        QTest::newRow("count beyond 16 bits") << hardwareFile("70000", {a}) << 3 << 1;
        QTest::newRow("wrong magic") << hardwareFile("1", {a}).replace("Hardware List", "hardware list") << 1
                                     << 1;
        QTest::newRow("announces 3, holds 2") << hardwareFile("3", {a, b}) << 0 << 3;
        QTest::newRow("ends inside an entry") << hardwareFile("2", {a, b}).chopped(12) << 3 << 1;
        QTest::newRow("ends in the header") << StartupFixture::lines({"1", "2", "3"}) << 3 << 1;
        QTest::newRow("no count line") << hardwareFile("1", {}).chopped(3) << 3 << 1;
    }

    void readHardware() {
        QFETCH(QByteArray, file);
        QFETCH(int, count);
        StartupFixture f;
        f.write(QStringLiteral("Hardware.inc"), file);
        HardwareListEntry before;
        before.ProductNumber = "before";
        f.d->HardwareList = {before};
        f.d->HardwareListCount = 1;
        ReadHardwareList(*f.d);
        QTEST(int(f.d->SettingsFileStatus), "status");
        QCOMPARE(int(f.d->HardwareListCount), count);
        QCOMPARE(int(f.d->HardwareList.size()), count);
        if (f.d->SettingsFileStatus != 0) {
            QCOMPARE(f.d->HardwareList[0].ProductNumber, std::string("before"));
            return;
        }
        const auto& e = f.d->HardwareList;
        QCOMPARE(e[0].EntryLabel, std::string("label A"));
        QCOMPARE(e[0].ProductNumber, std::string("A"));
        QCOMPARE(e[0].MainController, std::string("main"));
        QCOMPARE(e[0].GraphicController, std::string("graphic"));
        QCOMPARE(e[1].FlashMemory, std::string("32MB"));
        if (count == 3) QCOMPARE(e[2], HardwareListEntry{}); // announced, not in the file: empty
    }

    void readHardwareMissing() {
        StartupFixture f;
        ReadHardwareList(*f.d);
        QCOMPARE(int(f.d->SettingsFileStatus), 2);
        ReadLcdList(*f.d);
        QCOMPARE(int(f.d->SettingsFileStatus), 2);
    }

    void readLcd() {
        StartupFixture f;
        // Exactly the 26 header lines, count 1: the file ends before the first entry.
        f.write(QStringLiteral("LCD.inc"), lcdHeader("1"));
        ReadLcdList(*f.d);
        QCOMPARE(int(f.d->SettingsFileStatus), 0);
        QCOMPARE(int(f.d->LcdListCount), 1);
        QCOMPARE(f.d->LcdList.at(0), LcdListEntry{});

        // One entry: the fields in file order, the size read before the resolutions.
        QList<QByteArray> entry{"----", "label", "part",   "maker", "Capacitive",
                                "ctl",  "CCFL",  "7 inch", "800",   "-"};
        for (int i = 0; i < 13; ++i) entry << QByteArray::number(100 + i);
        f.write(QStringLiteral("LCD.inc"), lcdHeader("1") + StartupFixture::lines(entry));
        ReadLcdList(*f.d);
        QCOMPARE(int(f.d->SettingsFileStatus), 0);
        const LcdListEntry& e = f.d->LcdList.at(0);
        QCOMPARE(e.EntryLabel, std::string("label"));
        QCOMPARE(e.PartNumber, std::string("part"));
        QCOMPARE(e.Manufacturer, std::string("maker"));
        QCOMPARE(e.TouchScreenType, std::string("Capacitive"));
        QCOMPARE(e.TouchScreenController, std::string("ctl"));
        QCOMPARE(e.BackLightType, std::string("CCFL"));
        QCOMPARE(e.Size, std::string("7 inch"));
        QCOMPARE(e.HorizontalResolution, std::string("800"));
        QCOMPARE(e.VerticalResolution, std::string("-"));
        QCOMPARE(e.Timing[0], std::string("100"));
        QCOMPARE(e.Timing[12], std::string("112"));

        // An entry cut off: a read error, the list as it was.
        f.write(QStringLiteral("LCD.inc"),
                lcdHeader("2") + StartupFixture::lines(entry) + StartupFixture::lines(entry.mid(0, 10)));
        ReadLcdList(*f.d);
        QCOMPARE(int(f.d->SettingsFileStatus), 3);
        QCOMPARE(int(f.d->LcdListCount), 1);
        QCOMPARE(f.d->LcdList.at(0).PartNumber, std::string("part"));
    }

    // The files the program ships are good and hold the catalogue start-up relies on.
    void shippedSettingsFiles() {
        StartupFixture f;
        f.installAllShipped();
        Designer& d = *f.d;
        ReadOptionsFile(d);
        QCOMPARE(int(d.SettingsFileStatus), 0);
        QCOMPARE(d.OptionsRecord, (OptionsRecordType{3, 7, 4, 16}));

        ReadHardwareList(d);
        QCOMPARE(int(d.SettingsFileStatus), 0);
        QVERIFY(d.HardwareListCount >= 2);
        QCOMPARE(d.HardwareList[0].ProductNumber, std::string("VoskNT"));
        QCOMPARE(d.HardwareList[0].FlashMemory, std::string("16MB"));
        bool has32 = false;
        for (const auto& e : d.HardwareList) {
            QVERIFY(!e.ProductNumber.empty());
            QVERIFY(e.FlashMemory == "16MB" || e.FlashMemory == "32MB");
            has32 = has32 || e.FlashMemory == "32MB";
        }
        QVERIFY(has32);

        ReadLcdList(d);
        QCOMPARE(int(d.SettingsFileStatus), 0);
        QVERIFY(d.LcdListCount >= 7);
        const LcdListEntry& start = d.LcdList[6];
        QCOMPARE(start.PartNumber, std::string("ZPX812MQ-R"));
        QCOMPARE(start.HorizontalResolution, std::string("640"));
        QCOMPARE(start.VerticalResolution, std::string("480"));
        QCOMPARE(start.TouchScreenType, std::string("4-Wire Resistive")); // TouchType 1, as start-up sets
        // Its timing is the start-up hardware configuration's.
        FillDefaultHardwareConfig(d, 1);
        auto timing = d.HardwareConfig.timingBlock();
        for (int i = 0; i < 13; ++i) QCOMPARE(start.Timing[i], std::to_string(*timing[i]));

        QSet<QString> resolutions;
        for (const auto& e : d.LcdList) {
            QVERIFY(!e.PartNumber.empty());
            for (const auto& t : e.Timing) QVERIFY(VbNumber::isNumeric(t));
            const QString r = QString::fromStdString(e.HorizontalResolution + "x" + e.VerticalResolution);
            resolutions.insert(r);
            int w = 0, h = 0;
            for (int type = 0; type < 5; ++type) {
                ResolutionSize(type, w, h);
                if (r == QStringLiteral("%1x%2").arg(w).arg(h))
                    QCOMPARE(std::stoi(e.Timing[0]), int(LcdCodeForSize(w, h)));
            }
        }
        for (const char* r : {"320x240", "480x272", "640x240", "640x480", "800x480"})
            QVERIFY2(resolutions.contains(QString::fromLatin1(r)), r);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
