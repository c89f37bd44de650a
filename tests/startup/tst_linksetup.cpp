// The commands that set ComPortNumber and BaudRateIndex set the serial port up again with them:
// start-up, New/Close Project, a loaded project and Project Properties' OK.
#include "StartupFixture.h"

#include "core/MainCode.h"
#include "core/Project.h"
#include "core/SettingsForms.h"
#include "device/LinkState.h"
#include "device/RS232Comm.h"

#include <QTest>

#include <functional>

namespace {

using Command = std::function<void(Designer&)>;

} // namespace

// Lets the std::function travel through QVariant, which the test table's columns and QFETCH need.
// It has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Command)

class TestLinkSetup : public QObject {
    Q_OBJECT
private slots:
    // In each row port is compared twice, with the model's number and with the link's, and
    // settings is the text the link must show once the command has run.
    void portFollowsTheSettings_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("settings");

        QTest::newRow("start-up") << false << Command([](Designer& d) { InitDefaults(d); }) << 7
                                  << QStringLiteral("115200,n,8,1");
        // The record is changed after InitDefaults, so NewProject must read port 4 and baud index
        // 1 (19200) from it instead of keeping the start-up values.
        QTest::newRow("new project") << true << Command([](Designer& d) {
            d.OptionsRecord.ComPort = 4;
            d.OptionsRecord.BaudIndex = 1;
            NewProject(d);
        }) << 4 << QStringLiteral("19200,n,8,1");
        QTest::newRow("loaded project") << true << Command([](Designer& d) {
            d.ModuleSettings.ComPort = 7;
            d.ModuleSettings.BaudIndex = 2;
            ApplyLoadedProject(d);
        }) << 7 << QStringLiteral("38400,n,8,1");
        // A QCOMPARE that fails in here leaves just the lambda; the comparisons in the test body
        // still run.
        QTest::newRow("project properties") << true << Command([](Designer& d) {
            ProjectPropertiesPending p = LoadProjectPropertiesPending(d);
            p.BaudIndex = 0;
            QCOMPARE(CommitProjectProperties(d, p, u"9", u"1"), QString());
        }) << 9 << QStringLiteral("9600,n,8,1");
    }

    void portFollowsTheSettings() {
        QFETCH(bool, started);
        QFETCH(Command, command);
        QFETCH(int, port);
        QFETCH(QString, settings);
        StartupFixture f;
        f.installAllShipped();
        if (started) InitDefaults(*f.d);
        // A set-up the command must replace.
        f.d->ComPortNumber = 200;
        f.d->BaudRateIndex = 3;
        // Opens the port with index 3, 57600, which none of the rows expects, so a link left as it
        // was cannot pass.
        OpenSerialPort(*f.d);
        QCOMPARE(f.d->Link.SettingsText, QStringLiteral("57600,n,8,1"));

        command(*f.d);
        QCOMPARE(f.d->ComPortNumber, port);
        QCOMPARE(f.d->Link.PortNumber, port);
        QCOMPARE(f.d->Link.SettingsText, settings);
    }
};

QTEST_MAIN(TestLinkSetup)
#include "tst_linksetup.moc"
