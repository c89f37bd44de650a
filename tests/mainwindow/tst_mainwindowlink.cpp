// The main window's device commands reaching an emulated module: View and Hide, the tree click
// with "Load And Draw Form", the reply time-out of the TimeOut timer, and closing the window while
// an exchange waits.
#include "MainWindowFixture.h"
#include "ModuleEmulator.h"
#include "ProjectFixture.h"
#include "device/LinkState.h"

#include "core/TreeNodes.h"
#include "device/ObjCommands.h"
#include "device/QtLinkSession.h"
#include "device/RS232Comm.h"
#include "editor/ProjectTreeView.h"

#include <QCheckBox>
#include <QTimer>

#include <initializer_list>
#include <memory>

namespace {

// Drives a real main window against an emulated module and checks three things: the frames the
// module received, the reply code left in Link and the messages shown. Each test builds a
// LinkedWindow, which attaches the module to the fixture's Designer, then clicks a button or emits
// a tree click. An exchange is over when the click returns, but events run while it waits, so
// single-shot timers can look at the window, or act on it, in the middle of an exchange.
QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) out.append(static_cast<char>(v));
    return out;
}

// The checksum covers all the bytes given and goes last, so {16, 0, 2, 100, 0} becomes a frame of
// six bytes. It comes from the emulator's own function, so a test states only the bytes before it.
QByteArray withChecksum(std::initializer_list<int> values) {
    QByteArray out = bytesOf(values);
    out.append(static_cast<char>(ModuleEmulator::checksum(out)));
    return out;
}

// The module is a member of the derived struct, so it is destroyed before the fixture and the
// Designer it is attached to. The constructor cannot fail a test itself; tests that exchange
// frames check ready() first.
struct LinkedWindow : MainWindowFixture {
    std::unique_ptr<ModuleEmulator> module;
    explicit LinkedWindow(int timeoutMs = 3000) {
        module = std::make_unique<ModuleEmulator>(dir.path(), 7);
        module->attach(*d, timeoutMs);
    }
    bool ready() const { return module->isReady(); }
    // Emits the tree's signal directly, without a mouse event, so what the test sees comes from
    // the window's handler alone.
    void clickNode(const std::string& key) const {
        emit window->TV->itemClicked(window->TV->itemForKey(QString::fromStdString(key)), 0);
    }
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& frame : module->frames()) out.push_back(frame.command);
        return out;
    }
};

} // namespace

class TestMainWindowLink : public QObject {
    Q_OBJECT
private slots:
    void viewAndHide() {
        LinkedWindow f;
        QVERIFY2(f.ready(), qPrintable(f.module->errorString()));
        // The buttons work before "Load And Draw Form" was ever ticked.
        f.control<QToolButton>("cmdView")->click();
        QCOMPARE(f.module->frames().size(), std::size_t(1));
        // The third value equals the number of values after it, up to the checksum: 3 here for
        // 102, 0, 1, and 2 in the load and draw frames below.
        QCOMPARE(f.module->lastFrame(102).bytes, withChecksum({16, 0, 3, 102, 0, 1}));
        QCOMPARE(int(f.d->Link.ReplyCode), 6);

        const int form = ProjectFixture::addForm(*f.d);
        f.clickNode(ScreenKey(form));
        f.control<QToolButton>("cmdHide")->click();
        // View and Hide share command 102 and differ in the last value, 1 or 0. The selected
        // form's number now stands where View sent 0 before a form was clicked.
        QCOMPARE(f.module->lastFrame(102).bytes, withChecksum({16, 0, 3, 102, form, 0}));
        QVERIFY(f.ui.messages().isEmpty());
    }

    void treeClickLoadsAndDrawsTheForm() {
        LinkedWindow f;
        QVERIFY2(f.ready(), qPrintable(f.module->errorString()));
        Designer& d = *f.d;
        const int form = ProjectFixture::addForm(d);
        const int slot = ProjectFixture::addWidget(d, form, Kind::Button);

        // Box clear: nothing is sent.
        f.clickNode(ScreenKey(form));
        QVERIFY(f.module->frames().empty());

        f.control<QCheckBox>("chkShowScreen")->setChecked(true);
        f.clickNode(ScreenKey(0));
        QCOMPARE(f.commands(), (std::vector<int>{100, 101}));
        QCOMPARE(f.module->frames()[0].bytes, withChecksum({16, 0, 2, 100, 0}));
        QCOMPARE(f.module->frames()[1].bytes, withChecksum({16, 0, 2, 101, 0}));

        // The draw goes out even when the load is refused.
        f.module->clearFrames();
        // The fault is used up by one frame, the load (100), so the draw (101) is answered
        // normally.
        f.module->injectFault(ModuleEmulator::Fault::Nak, 1);
        f.clickNode(ScreenKey(form));
        QCOMPARE(f.commands(), (std::vector<int>{100, 101}));
        QCOMPARE(f.module->frames()[1].payload, bytesOf({form}));
        // The code left is that of the last exchange: the draw's 6 has replaced the result of the
        // refused load.
        QCOMPARE(int(d.Link.ReplyCode), 6);
        QCOMPARE(int(d.CurrentScreen), form); // the selection was made first

        // A widget click sends nothing.
        f.module->clearFrames();
        f.clickNode(WidgetKey(form, slot));
        QVERIFY(f.module->frames().empty());
        QVERIFY(f.ui.messages().isEmpty());
    }

    void noReplyEndsWithTheTimeOut() {
        // The short time-out keeps the test quick, as the silent exchange has to run its full
        // length.
        LinkedWindow f(150);
        QVERIFY2(f.ready(), qPrintable(f.module->errorString()));
        Designer& d = *f.d;
        f.module->injectFault(ModuleEmulator::Fault::Silence, 1);
        f.control<QToolButton>("cmdView")->click();
        QCOMPARE(int(d.Link.ReplyCode), 127);
        QCOMPARE(f.ui.messages(), QStringList{QStringLiteral(" Time Out Error ")});
        // The flag and the timer must be back at rest after a time-out; left over, they could end
        // the next exchange early.
        QCOMPARE(int(d.Link.SerialTimeoutFlag), 0);
        QVERIFY(!d.Link.TimeOut->isActive());
        // The next one is answered again.
        f.control<QToolButton>("cmdView")->click();
        QCOMPARE(int(d.Link.ReplyCode), 6);
    }

    void timerTickSetsTheFlagOnce() {
        LinkedWindow f;
        Designer& d = *f.d;
        QTimer& timer = *d.Link.TimeOut;
        QVERIFY(!timer.isActive());
        // No exchange runs here: the timer is started by hand so that its tick is the only thing
        // that can set the flag.
        d.Link.SerialTimeoutFlag = 0;
        timer.setInterval(5);
        timer.start();
        QTRY_COMPARE(int(d.Link.SerialTimeoutFlag), -1);
        QTest::qWait(20); // later ticks leave it
        QCOMPARE(int(d.Link.SerialTimeoutFlag), -1);
        QVERIFY(timer.isActive()); // the tick does not switch the timer off
        // Opening the port is what stops the timer and clears the flag, so a new exchange starts
        // from a clean state.
        OpenSerialPort(d);
        QVERIFY(!timer.isActive());
        QCOMPARE(int(d.Link.SerialTimeoutFlag), 0);
    }

    void viewAndHideWaitForTheLink() {
        LinkedWindow f;
        QVERIFY2(f.ready(), qPrintable(f.module->errorString()));
        f.module->setReplyDelay(150);
        // Both start values are the opposite of what is expected, so the test also fails if the
        // timer's look at the window did not happen during the wait.
        bool viewDuringWait = true;
        bool treeDuringWait = false;
        QTimer::singleShot(40, f.window.get(), [&] {
            viewDuringWait = f.enabled("cmdView") || f.enabled("cmdHide");
            treeDuringWait = f.enabled("TV");
        });
        f.control<QToolButton>("cmdView")->click();
        QVERIFY(!viewDuringWait);
        QVERIFY(treeDuringWait);
        QCOMPARE(int(f.d->Link.ReplyCode), 6);
        QVERIFY(f.enabled("cmdView") && f.enabled("cmdHide"));
    }

    void waitShowsOnTheWindow() {
        LinkedWindow f;
        QVERIFY2(f.ready(), qPrintable(f.module->errorString()));
        f.window->show();
        // The look comes 50 ms after the busy cursor is due, and about 350 ms before the reply.
        // Its time counts from the frame's arrival at the module, not from the click.
        f.module->setReplyDelay(BusyCursorDelayMs + 400);
        bool busyCursor = false;
        bool viewHideOff = false;
        QObject::connect(f.module.get(), &ModuleEmulator::frameReceived, f.window.get(), [&] {
            QTimer::singleShot(BusyCursorDelayMs + 50, f.window.get(), [&] {
                busyCursor =
                    f.window->testAttribute(Qt::WA_SetCursor) && f.window->cursor().shape() == Qt::BusyCursor;
                viewHideOff = !f.enabled("cmdView") && !f.enabled("cmdHide");
            });
        });
        f.control<QToolButton>("cmdView")->click();
        QVERIFY(busyCursor);
        QVERIFY(viewHideOff);
        QVERIFY(f.window->cursor().shape() != Qt::BusyCursor);
        QVERIFY(f.enabled("cmdView") && f.enabled("cmdHide"));
    }

    void treeClickWhileAnotherWindowWaits() {
        LinkedWindow f;
        QVERIFY2(f.ready(), qPrintable(f.module->errorString()));
        Designer& d = *f.d;
        const int form = ProjectFixture::addForm(d);
        f.control<QCheckBox>("chkShowScreen")->setChecked(true);
        f.module->setReplyDelay(200);
        // The form becomes the selection; nothing goes to the module while another window waits.
        QWidget other;
        QTimer::singleShot(50, f.window.get(), [&] { f.clickNode(ScreenKey(form)); });
        {
            // The inner scope ends the other window's session before the checks and the later
            // click. The click at 50 ms falls inside the 200 ms reply delay.
            LinkSession link(d, &other);
            QVERIFY(link.send(SendFormView, 0, 1));
        }
        QCOMPARE(int(d.CurrentScreen), form);
        QCOMPARE(f.commands(), std::vector<int>{102});
        QVERIFY(f.ui.messages().isEmpty());
        f.module->setReplyDelay(0);
        f.clickNode(ScreenKey(form));
        // Exactly one load and one draw follow, so the click made during the wait was dropped and
        // not kept for later.
        QCOMPARE(f.commands(), (std::vector<int>{102, 100, 101}));
    }

    void closingWhileWaiting() {
        // The long time-out leaves closing, at 50 ms, as the only thing that can end the wait; the
        // code 128 instead of 127 confirms it.
        LinkedWindow f(5000);
        QVERIFY2(f.ready(), qPrintable(f.module->errorString()));
        Designer& d = *f.d;
        f.window->show();
        f.module->injectFault(ModuleEmulator::Fault::Silence, 1);
        bool closed = false;
        QTimer::singleShot(50, f.window.get(), [&] {
            // The answer must be queued first, because close() asks its question before it
            // returns.
            f.ui.queueNo();
            closed = f.window->close();
        });
        f.control<QToolButton>("cmdView")->click();
        QVERIFY(closed);
        QCOMPARE(int(d.Link.ReplyCode), 128);
        QCOMPARE(f.ui.messages(),
                 QStringList{QStringLiteral("Do you wish to save the project before closing?")});
        QVERIFY(d.Link.ShutDown);
        // Nothing more goes out once the window is gone.
        const auto sent = f.module->frames().size();
        SendFormView(d, 0, 1);
        QCOMPARE(int(d.Link.ReplyCode), 128);
        QTest::qWait(20);
        QCOMPARE(f.module->frames().size(), sent);
    }
};

QTEST_MAIN(TestMainWindowLink)
#include "tst_mainwindowlink.moc"
