// The serial exchange against an emulated module: reply codes, messages, time-out, port errors,
// one exchange at a time, and closing under a wait.
#include "LinkTestBed.h"
#include "device/LinkState.h"

#include "device/ObjCommands.h"
#include "device/TerCommands.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {
const QString portText = QString::fromLatin1(PortNotAvailableText);
const QString timeOutText = QStringLiteral(" Time Out Error ");
} // namespace

class TestLink : public QObject {
    Q_OBJECT
private slots:
    void checksum();
    void bytesBetweenExchangesAreDropped();
    void setUp_data();
    void setUp();
    void setUpKeepsRateForBadIndex();
    void acknowledgedQuery();
    void missingFrameFailsTheTestByName();
    void replyFaults_data();
    void replyFaults();
    void chunkedReplyIsAssembled();
    void timeOutWaitsItsTimeAndNextExchangeStartsClean();
    void lateBytesAreDiscarded();
    void missingDevice();
    void otherPortErrorShowsItsNumber();
    void errorMessages_data();
    void errorMessages();
    void moduleGoneDuringWait();
    void moduleGoneBetweenExchanges();
    void moduleGoneUnnoticedBeforeExchange();
    void secondExchangeIsRefusedWhileOneWaits();
    void closingEndsTheWait();
    void shutDownRefusesLaterExchanges();
    void setUpUnderAWaitEndsIt();
    void impossibleLengthsAreRefused();
    void timerTickMarksTimeOutOnce();
};

void TestLink::checksum() {
    const std::vector<std::uint8_t> product{16, 0, 1, 1};
    QCOMPARE(PacketChecksum(product, 4), 18);
    QCOMPARE(PacketChecksum(product, 0), 0);
    QCOMPARE(PacketChecksum(product, -3), 0);
    QCOMPARE(PacketChecksum(product, 2), 16);
    QCOMPARE(PacketChecksum(product, 99), 18); // cut to the buffer
    const std::vector<std::uint8_t> full(513, 255);
    QCOMPARE(PacketChecksum(full, 513), (513 * 255) & 0xFF);
}

void TestLink::setUp_data() {
    QTest::addColumn<int>("previous"); // the rate in force before, -1: none
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("rate");
    QTest::newRow("0") << -1 << 0 << "9600,n,8,1" << 9600;
    QTest::newRow("1") << -1 << 1 << "19200,n,8,1" << 19200;
    QTest::newRow("2") << -1 << 2 << "38400,n,8,1" << 38400;
    QTest::newRow("3") << -1 << 3 << "57600,n,8,1" << 57600;
    QTest::newRow("4") << -1 << 4 << "115200,n,8,1" << 115200;
    // Each rate after a different one was in force.
    QTest::newRow("4 -> 0") << 4 << 0 << "9600,n,8,1" << 9600;
    QTest::newRow("0 -> 1") << 0 << 1 << "19200,n,8,1" << 19200;
    QTest::newRow("0 -> 2") << 0 << 2 << "38400,n,8,1" << 38400;
    QTest::newRow("1 -> 3") << 1 << 3 << "57600,n,8,1" << 57600;
    QTest::newRow("0 -> 4") << 0 << 4 << "115200,n,8,1" << 115200;
}

void TestLink::setUp() {
    QFETCH(int, previous);
    QFETCH(int, index);
    QFETCH(QString, settings);
    QFETCH(int, rate);
    LinkTestBed bed;
    if (previous >= 0) {
        bed.d.BaudRateIndex = static_cast<std::int16_t>(previous);
        OpenSerialPort(bed.d);
        QVERIFY(bed.d.Link.Port->baudRate() != rate);
    }
    bed.d.SerialTimeoutMs = 1234;
    bed.d.BaudRateIndex = static_cast<std::int16_t>(index);
    bed.d.Link.ReplyCode = 55;
    bed.d.Link.SerialTimeoutFlag = -1;
    OpenSerialPort(bed.d);
    QCOMPARE(bed.d.Link.SettingsText, settings);
    QCOMPARE(bed.d.Link.Port->baudRate(), rate);
    QCOMPARE(bed.d.Link.Port->dataBits(), QSerialPort::Data8);
    QCOMPARE(bed.d.Link.Port->parity(), QSerialPort::NoParity);
    QCOMPARE(bed.d.Link.Port->stopBits(), QSerialPort::OneStop);
    QVERIFY(!bed.d.Link.Port->isOpen());
    QVERIFY(!bed.d.Link.TimeOut->isActive());
    QCOMPARE(bed.d.Link.TimeOut->interval(), 1234);
    QCOMPARE(bed.d.Link.SerialTimeoutFlag, 0);
    QCOMPARE(bed.d.Link.ReplyCode, 55); // a set-up that succeeds leaves it alone
    // The rate reaches the line: an exchange at that rate works.
    QuerySystemStatus(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    QVERIFY(bed.ui.messages().isEmpty());
}

void TestLink::setUpKeepsRateForBadIndex() {
    LinkTestBed bed;
    bed.d.BaudRateIndex = 2;
    OpenSerialPort(bed.d);
    bed.d.BaudRateIndex = 5;
    OpenSerialPort(bed.d);
    QCOMPARE(bed.d.Link.SettingsText, QStringLiteral("38400,n,8,1"));
    QCOMPARE(bed.d.Link.Port->baudRate(), 38400);
    bed.d.BaudRateIndex = -1;
    OpenSerialPort(bed.d);
    QCOMPARE(bed.d.Link.Port->baudRate(), 38400);
}

void TestLink::acknowledgedQuery() {
    LinkTestBed bed;
    QVERIFY2(bed.module->isReady(), qPrintable(bed.module->errorString()));
    bed.sendRaw({16, 0, 1, 1}, 13);
    QCOMPARE(bed.module->frames().size(), 1u);
    QCOMPARE(bed.module->lastFrame(1).bytes, bytesOf({16, 0, 1, 1, 18}));
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    QCOMPARE(bed.d.Link.ReplyByteCount, 13);
    QCOMPARE(bed.replyBytes().mid(2, 10), QByteArray("PEXTA-TFT7"));
    QVERIFY(bed.d.Link.Port->isOpen()); // stays open between exchanges
    QVERIFY(!bed.d.Link.TimeOut->isActive());
    QVERIFY(bed.ui.messages().isEmpty());
}

// A frame that did not come fails the test that asked for it, naming the command, and the test goes
// on with an empty frame instead of crashing.
void TestLink::missingFrameFailsTheTestByName() {
    LinkTestBed bed;
    QVERIFY2(bed.module->isReady(), qPrintable(bed.module->errorString()));
    QCOMPARE(bed.module->missingFrame(26), QByteArray("no frame arrived: expected command 26"));
    QCOMPARE(bed.module->missingFrame(), QByteArray("no frame arrived"));
    QEXPECT_FAIL("", "nothing was sent", Continue);
    QVERIFY(bed.module->lastFrame(26).bytes.isEmpty());
    bed.sendRaw({16, 0, 1, 1}, 13);
    QCOMPARE(bed.module->missingFrame(1), QByteArray());
    QCOMPARE(bed.module->missingFrame(26), QByteArray("the last frame is command 1, expected command 26"));
    QCOMPARE(bed.module->lastFrame(1).command, std::uint8_t(1));
}

void TestLink::replyFaults_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("timeOut");
    using F = ModuleEmulator::Fault;
    // Command 30 (clear screen) answers one byte, command 1 (product number) thirteen.
    QTest::newRow("ack, 1 byte") << int(F::None) << 1 << 6 << false;
    QTest::newRow("nak, 1 byte") << int(F::Nak) << 1 << 21 << false;
    QTest::newRow("nak, 13 bytes") << int(F::Nak) << 13 << 21 << false;
    QTest::newRow("bad checksum, 13 bytes") << int(F::BadChecksum) << 13 << 255 << false;
    QTest::newRow("1-byte reply has no checksum") << int(F::BadChecksum) << 1 << 6 << false;
    QTest::newRow("silence") << int(F::Silence) << 1 << 127 << true;
    QTest::newRow("one short, 1 byte") << int(F::ShortReply) << 1 << 127 << true;
    QTest::newRow("one short, 13 bytes") << int(F::ShortReply) << 13 << 127 << true;
    QTest::newRow("one long, 1 byte") << int(F::LongReply) << 1 << 127 << true;
    QTest::newRow("one long, 13 bytes") << int(F::LongReply) << 13 << 127 << true;
    QTest::newRow("stray byte first") << int(F::StrayBytes) << 13 << 127 << true;
}

void TestLink::replyFaults() {
    QFETCH(int, fault);
    QFETCH(int, replyLength);
    QFETCH(int, code);
    QFETCH(bool, timeOut);
    LinkTestBed bed(timeOut ? 150 : 3000);
    bed.d.Link.ReplyBuffer = {1, 2, 3};
    bed.d.Link.ReplyByteCount = 3;
    bed.module->injectFault(static_cast<ModuleEmulator::Fault>(fault));
    if (replyLength == 1)
        bed.sendRaw({16, 0, 1, 30}, 1);
    else
        bed.sendRaw({16, 0, 1, 1}, 13);

    QCOMPARE(bed.d.Link.ReplyCode, code);
    QVERIFY(!bed.d.Link.TimeOut->isActive());
    QCOMPARE(bed.d.Link.SerialTimeoutFlag, 0);
    QVERIFY(bed.d.Link.Port->isOpen()); // neither a time-out nor a bad checksum closes the port
    if (timeOut) {
        QCOMPARE(bed.ui.messages(), QStringList{timeOutText});
        QCOMPARE(bed.d.Link.ReplyBuffer, (std::vector<std::uint8_t>{1, 2, 3}));
        QCOMPARE(bed.d.Link.ReplyByteCount, 3);
    } else {
        QVERIFY(bed.ui.messages().isEmpty());
        QCOMPARE(bed.replyBytes(), bed.module->lastFrame().reply); // the whole reply, as sent
        QCOMPARE(bed.d.Link.ReplyByteCount, replyLength);
    }
}

void TestLink::chunkedReplyIsAssembled() {
    LinkTestBed bed;
    bed.module->setReplyChunkSize(1);
    QueryProductNumber(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    QCOMPARE(bed.replyBytes().mid(2, 10), QByteArray("PEXTA-TFT7"));
}

void TestLink::timeOutWaitsItsTimeAndNextExchangeStartsClean() {
    LinkTestBed bed(200);
    bed.module->injectFault(ModuleEmulator::Fault::Silence);
    QElapsedTimer clock;
    clock.start();
    SendClearScreen(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 127);
    QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
    bed.d.SerialTimeoutMs = 3000;
    SendClearScreen(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    QCOMPARE(bed.ui.messages(), QStringList{timeOutText});
}

void TestLink::bytesBetweenExchangesAreDropped() {
    LinkTestBed bed;
    SendClearScreen(bed.d); // opens the port
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    // A device that keeps talking: megabytes between two exchanges. None of it is kept.
    const QByteArray noise(16 * 1024, '\xEE');
    qint64 mostHeld = 0;
    QElapsedTimer flood;
    flood.start();
    for (int i = 0; i < 256; ++i) {
        bed.module->sendUnasked(noise);
        QCoreApplication::processEvents();
        mostHeld = std::max(mostHeld, bed.d.Link.Port->bytesAvailable());
    }
    QTest::qWait(20);
    QVERIFY2(mostHeld <= ReadBufferBytes, qPrintable(QString::number(mostHeld)));
    QCOMPARE(bed.d.Link.Port->bytesAvailable(), 0);
    // The link still works, and the noise is not part of the next reply.
    QueryProductNumber(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    QCOMPARE(bed.replyBytes().mid(2, 10), QByteArray("PEXTA-TFT7"));
}

void TestLink::lateBytesAreDiscarded() {
    LinkTestBed bed(150);
    // Before the first exchange the port is still closed; the module's bytes wait on the line.
    bed.module->sendUnasked(bytesOf({6}));
    bed.module->injectFault(ModuleEmulator::Fault::Silence);
    SendClearScreen(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 127);

    // A late answer while the port is open, read into the port before the next packet goes out.
    bed.module->sendUnasked(bytesOf({6}));
    QTest::qWait(20);
    bed.module->injectFault(ModuleEmulator::Fault::Silence);
    SendClearScreen(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 127);

    // And the late bytes of a silent query do not shorten the next reply.
    bed.d.SerialTimeoutMs = 3000;
    bed.module->sendUnasked(bytesOf({6, 0, 0}));
    QueryProductNumber(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    QCOMPARE(bed.replyBytes().mid(2, 10), QByteArray("PEXTA-TFT7"));
}

void TestLink::missingDevice() {
    LinkTestBed bed;
    QFile::link(QStringLiteral("/nonexistent/pexta-device"), bed.dir.filePath(QStringLiteral("ports/COM9")));
    bed.d.ComPortNumber = 9;
    OpenSerialPort(bed.d);
    bed.d.Link.ReplyBuffer = {9};
    bed.d.Link.ReplyByteCount = 1;
    SendFormLoad(bed.d, 0);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QCOMPARE(bed.ui.messages(), QStringList{portText});
    QVERIFY(!bed.d.Link.Port->isOpen());
    QVERIFY(!bed.d.Link.TimeOut->isActive());
    QCOMPARE(bed.d.Link.ReplyBuffer, std::vector<std::uint8_t>{9});
    // The next exchange tries again, and reports again.
    SendFormLoad(bed.d, 0);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QCOMPARE(bed.ui.messages().size(), 2);
    // A port number below 1 names no device at all.
    bed.d.ComPortNumber = 0;
    OpenSerialPort(bed.d);
    SendFormLoad(bed.d, 0);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QCOMPARE(bed.ui.messages().last(), portText);
    // Back on the module's port, the link works again.
    bed.d.ComPortNumber = 7;
    OpenSerialPort(bed.d);
    SendFormLoad(bed.d, 0);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
}

void TestLink::otherPortErrorShowsItsNumber() {
    LinkTestBed bed;
    // Not a terminal: the port opens the file but cannot set the line up.
    QFile::link(QStringLiteral("/dev/null"), bed.dir.filePath(QStringLiteral("ports/COM9")));
    bed.d.ComPortNumber = 9;
    OpenSerialPort(bed.d);
    SendFormLoad(bed.d, 0);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QCOMPARE(bed.ui.messages(),
             QStringList{
                 QStringLiteral(" Communication Error %1").arg(int(QSerialPort::UnsupportedOperationError))});
    QVERIFY(!bed.d.Link.Port->isOpen());
}

void TestLink::errorMessages_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("not found") << int(QSerialPort::DeviceNotFoundError) << portText;
    QTest::newRow("permission") << int(QSerialPort::PermissionError) << portText;
    QTest::newRow("open") << int(QSerialPort::OpenError) << portText;
    QTest::newRow("write") << int(QSerialPort::WriteError)
                           << QStringLiteral(" Communication Error %1").arg(int(QSerialPort::WriteError));
    QTest::newRow("resource (device removed)") << int(QSerialPort::ResourceError) << portText;
    QTest::newRow("not open (found gone)") << int(QSerialPort::NotOpenError) << portText;
    QTest::newRow("read") << int(QSerialPort::ReadError)
                          << QStringLiteral(" Communication Error %1").arg(int(QSerialPort::ReadError));
}

void TestLink::errorMessages() {
    QFETCH(int, error);
    QFETCH(QString, message);
    QCOMPARE(SerialErrorMessage(error), message);
}

void TestLink::moduleGoneDuringWait() {
    LinkTestBed bed(5000);
    bed.module->injectFault(ModuleEmulator::Fault::Silence);
    QTimer::singleShot(30, bed.module.get(), [&] { bed.module->hangUp(); });
    QElapsedTimer clock;
    clock.start();
    SendClearScreen(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QVERIFY(clock.elapsed() < 4000); // ended by the error, not by the time-out
    QVERIFY(!bed.d.Link.Port->isOpen());
    QVERIFY(!bed.d.Link.TimeOut->isActive());
    // The device went away: the port message, as when it cannot be opened.
    QCOMPARE(bed.ui.messages(), QStringList{portText});
    // The device is gone: the next exchange cannot open it and says so, once.
    SendClearScreen(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QCOMPARE(bed.ui.messages().size(), 2);
}

void TestLink::moduleGoneBetweenExchanges() {
    LinkTestBed bed;
    SendClearScreen(bed.d);
    QVERIFY(bed.d.Link.Port->isOpen());
    bed.module->hangUp();
    // The dead line is noticed and the port closed, rather than reporting its error over and over.
    QTRY_VERIFY(!bed.d.Link.Port->isOpen());
    QVERIFY(bed.ui.messages().isEmpty());
    SendClearScreen(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QCOMPARE(bed.ui.messages(), QStringList{portText});
}

void TestLink::moduleGoneUnnoticedBeforeExchange() {
    LinkTestBed bed;
    SendClearScreen(bed.d);
    QVERIFY(bed.d.Link.Port->isOpen());
    // No event runs between the hang-up and the next exchange: the port still looks open and finds
    // the device gone only when it writes.
    bed.module->hangUp();
    SendClearScreen(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QCOMPARE(bed.ui.messages(), QStringList{portText});
    QVERIFY(!bed.d.Link.Port->isOpen());
}

void TestLink::secondExchangeIsRefusedWhileOneWaits() {
    LinkTestBed bed(2000);
    bed.module->setReplyDelay(80);
    QSignalSpy busy(&bed.d.Link.events, &LinkEvents::busyChanged);
    int nestedCode = 0;
    bool busyInside = false;
    QByteArray packetInside;
    QTimer::singleShot(20, bed.module.get(), [&] {
        busyInside = IsLinkBusy(bed.d);
        bed.d.Link.ReplyCode = 6;
        SendFormLoad(bed.d, 5);
        nestedCode = bed.d.Link.ReplyCode;
        packetInside = bed.packetBytes();
    });
    SendFormDraw(bed.d, 3);
    QVERIFY(busyInside);
    QCOMPARE(nestedCode, 128);
    QCOMPARE(packetInside, bytesOf({16, 0, 2, 101, 3, 122})); // the waiting exchange's packet
    QCOMPARE(bed.d.Link.ReplyCode, 6);                        // the waiting one ended by its reply
    QCOMPARE(bed.module->frames().size(), 1u);
    QCOMPARE(bed.module->lastFrame(101).command, 101);
    QVERIFY(bed.ui.messages().isEmpty());
    QCOMPARE(busy.size(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);
    QVERIFY(!IsLinkBusy(bed.d));
}

void TestLink::closingEndsTheWait() {
    LinkTestBed bed(5000);
    bed.module->injectFault(ModuleEmulator::Fault::Silence);
    QTimer::singleShot(30, bed.module.get(), [&] { CloseSerialPort(bed.d); });
    QElapsedTimer clock;
    clock.start();
    SendFormLoad(bed.d, 1);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QVERIFY(clock.elapsed() < 4000); // ended by the closing, not by the time-out
    QVERIFY(!bed.d.Link.Port->isOpen());
    QVERIFY(!bed.d.Link.TimeOut->isActive());
    QVERIFY(!IsLinkBusy(bed.d));
    QVERIFY(bed.ui.messages().isEmpty());
    // A window that stays open after all goes on using the link: the next exchange opens the port.
    SendFormDraw(bed.d, 1);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
    QVERIFY(bed.d.Link.Port->isOpen());
}

void TestLink::shutDownRefusesLaterExchanges() {
    LinkTestBed bed(5000);
    bed.module->injectFault(ModuleEmulator::Fault::Silence);
    // The window closes while a tree click waits for Form_Load; the click then sends Form_Draw.
    QTimer::singleShot(30, bed.module.get(), [&] {
        CloseSerialPort(bed.d);
        ShutDownLink(bed.d);
    });
    QElapsedTimer clock;
    clock.start();
    SendFormLoad(bed.d, 1);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    SendFormDraw(bed.d, 1);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QVERIFY(clock.elapsed() < 4000); // nothing waited for its time-out
    QCOMPARE(bed.module->frames().size(), 1u);
    QVERIFY(!bed.d.Link.Port->isOpen());
    QVERIFY(!bed.d.Link.TimeOut->isActive());
    QVERIFY(bed.ui.messages().isEmpty());
    // A new set-up makes the link usable again.
    OpenSerialPort(bed.d);
    SendFormDraw(bed.d, 1);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
}

void TestLink::setUpUnderAWaitEndsIt() {
    LinkTestBed bed(5000);
    bed.module->injectFault(ModuleEmulator::Fault::Silence);
    QTimer::singleShot(30, bed.module.get(), [&] { OpenSerialPort(bed.d); });
    SendFormLoad(bed.d, 1);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QVERIFY(!bed.d.Link.Port->isOpen());
    SendFormLoad(bed.d, 1);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
}

void TestLink::impossibleLengthsAreRefused() {
    LinkTestBed bed;
    const std::vector<std::uint8_t> packet{16, 0, 1, 30, 47};
    SendPacketAndWait(bed.d, packet, 6, 1); // longer than the bytes given
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    SendPacketAndWait(bed.d, packet, 0, 1);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    SendPacketAndWait(bed.d, packet, 5, 0);
    QCOMPARE(bed.d.Link.ReplyCode, 128);
    QVERIFY(bed.module->frames().empty());
    QVERIFY(bed.ui.messages().isEmpty());
    SendPacketAndWait(bed.d, packet, 5, 1);
    QCOMPARE(bed.d.Link.ReplyCode, 6);
}

void TestLink::timerTickMarksTimeOutOnce() {
    Designer d;
    d.SerialTimeoutMs = 5;
    OpenSerialPort(d);
    QCOMPARE(d.Link.TimeOut->objectName(), QStringLiteral("TimeOut"));
    d.Link.TimeOut->start();
    QTRY_COMPARE(d.Link.SerialTimeoutFlag, -1);
    d.Link.SerialTimeoutFlag = 1; // any value but 0 is left alone by later ticks
    QTest::qWait(30);
    QCOMPARE(d.Link.SerialTimeoutFlag, 1);
    OpenSerialPort(d);
    QVERIFY(!d.Link.TimeOut->isActive());
    QCOMPARE(d.Link.SerialTimeoutFlag, 0);
}

QTEST_MAIN(TestLink)
#include "tst_link.moc"
