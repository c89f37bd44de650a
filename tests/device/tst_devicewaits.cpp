// Every device window and every control of it that talks to the module, against a module that answers
// late: the wait shows (a busy cursor over the window, its send controls off), closing or hiding the
// window during the wait leaves the program running and the link free and sends nothing more, and
// while another window's exchange waits no control sends or shows anything.
#include "LinkTestBed.h"

#include "compile/ImageFile.h"
#include "compile/frmProgram.h"
#include "device/QtLinkSession.h"
#include "device/TerCommands.h"
#include "device/frmAnalogIO.h"
#include "device/frmAudio.h"
#include "device/frmBeep.h"
#include "device/frmCommunication.h"
#include "device/frmDigitalIO.h"
#include "device/frmObjCommands.h"
#include "device/frmTerminal.h"
#include "device/frmTouchScreen.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// A control that sends, its window, its handler as a click that comes in anyway calls it (none for
// the scans' Start, which starts a scan that waits for the link), and whether a press sends more than
// one command (a chain, each command waiting for the reply to the one before, or a scan's polls).
struct Sender {
    const char* window;
    const char* control;
    std::function<void(QWidget*)> handler;
    bool chain;
};

template <class W> std::function<void(QWidget*)> call(void (W::*handler)()) {
    return [handler](QWidget* w) { (static_cast<W*>(w)->*handler)(); };
}

const std::vector<Sender>& senders() {
    static const std::vector<Sender> table = {
        {"frmCommunication", "cmdRS232Test", call(&frmCommunication::cmdRS232Test_Click), true},
        {"frmTerminal", "cmdDraw", call(&frmTerminal::cmdDraw_Click), true},
        {"frmTerminal", "CmdClearScreen", call(&frmTerminal::CmdClearScreen_Click), false},
        {"frmTerminal", "cmdSetBackColor", call(&frmTerminal::cmdSetBackColor_Click), false},
        {"frmTerminal", "CmdTurnOn", call(&frmTerminal::CmdTurnOn_Click), false},
        {"frmTerminal", "CmdTurnOff", call(&frmTerminal::CmdTurnOff_Click), false},
        {"frmTerminal", "cmdShow", call(&frmTerminal::cmdShow_Click), false},
        {"frmTerminal", "cmdGetBitmap", call(&frmTerminal::cmdGetBitmap_Click), false},
        {"frmTerminal", "cmdWriteText", call(&frmTerminal::cmdWriteText_Click), true},
        {"frmTerminal", "cmdGetText", call(&frmTerminal::cmdGetText_Click), true},
        {"frmTerminal", "cmdSend", call(&frmTerminal::cmdSend_Click), false},
        {"frmObjCommands", "CmdSend", call(&frmObjCommands::CmdSend_Click), false},
        {"frmBeep", "cmdBeep", call(&frmBeep::cmdBeep_Click), false},
        {"frmBacklight", "cmdBacklight", call(&frmBacklight::cmdBacklight_Click), false},
        {"frmBacklight", "Slider1", call(&frmBacklight::Slider1_Click), false},
        {"frmPWM", "SliderPWM0", [](QWidget* w) { static_cast<frmPWM*>(w)->SliderPWM_Click(0); }, false},
        {"frmPWM", "SliderPWM1", [](QWidget* w) { static_cast<frmPWM*>(w)->SliderPWM_Click(1); }, false},
        {"frmAudio", "cmdPlay", call(&frmAudio::cmdPlay_Click), false},
        {"frmAudio", "SliderEnt", call(&frmAudio::SliderEnt_Click), false},
        {"frmAudio", "SliderExt", call(&frmAudio::SliderExt_Click), false},
        {"frmAudio", "chkMute", call(&frmAudio::chkMute_Click), false},
        {"frmTouchScreen", "cmdStart", {}, true},
        {"frmTouchScreen", "CmdCalibrate", call(&frmTouchScreen::CmdCalibrate_Click), false},
        {"frmDigitalIO", "cmdStart", {}, true},
        {"frmAnalogIO", "cmdStart", {}, true},
        {"frmProgram", "CmdStart", call(&frmProgram::CmdStart_Click), true},
    };
    return table;
}

// What the windows need to have something to send: a highlighted object for the console, an image
// file for Program, output pins for the digital panel.
struct Bed : LinkTestBed {
    Bed() : LinkTestBed(5000) {
        d.LcdWidth = 640;
        d.LcdHeight = 480;
        d.CurrentScreen = 0;
        d.CurrentWidgetKind = 1;
        d.CurrentWidget = 5;
        d.CurrentWidgetName = "TextBox5";
        d.HardwareConfig.SetDIO.fill(1);
        d.ProjectFolder = dir.path() + QLatin1Char('/');
        d.ProjectName = QStringLiteral("Demo");
        d.Build.ProgramRegionFlags = {1, 0, 0, 0, 0, 0};
        DeviceImage& im = d.Build.Image;
        for (auto* region :
             {&im.MainHeaderBlock, &im.GuiObjectBlock, &im.FontRegion, &im.BitmapRegion, &im.AudioRegion})
            region->assign(512, 0x5A);
        WriteImageFile(d);
    }

    QWidget* open(const QString& name) {
        QWidget* w = nullptr;
        if (name == QLatin1String("frmCommunication")) w = new frmCommunication(d);
        if (name == QLatin1String("frmTerminal")) w = new frmTerminal(d);
        if (name == QLatin1String("frmObjCommands")) w = new frmObjCommands(d);
        if (name == QLatin1String("frmBeep")) w = new frmBeep(d);
        if (name == QLatin1String("frmBacklight")) w = new frmBacklight(d);
        if (name == QLatin1String("frmPWM")) w = new frmPWM(d);
        if (name == QLatin1String("frmAudio")) w = new frmAudio(d);
        if (name == QLatin1String("frmTouchScreen")) w = new frmTouchScreen(d);
        if (name == QLatin1String("frmDigitalIO")) w = new frmDigitalIO(d);
        if (name == QLatin1String("frmAnalogIO")) w = new frmAnalogIO(d);
        if (name == QLatin1String("frmProgram")) w = new frmProgram(d);
        if (!w) qFatal("no window %s", qPrintable(name));
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) qFatal("window %s not shown", qPrintable(name));
        return w;
    }

    int frameCount() const { return static_cast<int>(module->frames().size()); }
};

QWidget* control(QWidget* w, const char* name) {
    auto* c = w->findChild<QWidget*>(QString::fromLatin1(name));
    if (!c) qFatal("no control %s", name);
    return c;
}

// Presses the control as the user does; a slider is clicked near its right end.
void press(QWidget* c) {
    if (auto* slider = qobject_cast<QAbstractSlider*>(c))
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 3, slider->height() / 2));
    else
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
}

// Runs `action` once, `delayMs` after the first frame has reached the module (its reply still on
// its way).
void afterFirstFrame(ModuleEmulator& module, QObject* context, int delayMs, std::function<void()> action) {
    QObject::connect(&module, &ModuleEmulator::frameReceived, context, [&module, delayMs, action] {
        if (module.frames().size() == 1) QTimer::singleShot(delayMs, action);
    });
}

bool showsBusyCursor(const QWidget* w) {
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::BusyCursor;
}

// Long enough for the busy cursor to show and for the checks to run before the reply comes.
constexpr int ReplyDelayMs = BusyCursorDelayMs + 400;
// How long to watch for a command that should not come once the link is free. A chain holds the link
// until its last command, so it has sent all it would by then; a scan sends on its timer's ticks, and
// three of the slowest show whether it goes on.
constexpr int QuietMs = 3 * frmScanPanel::PinScanMs;

} // namespace

class TestDeviceWaits : public QObject {
    Q_OBJECT
private slots:
    void closedDuringWait_data();
    void closedDuringWait();
    void waitEndsCleanly_data();
    void waitEndsCleanly();
    void refusedWhileAnotherWindowWaits();
};

void TestDeviceWaits::closedDuringWait_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("hidden");
    for (std::size_t i = 0; i < senders().size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(senders()[i].window),
                                                             QLatin1String(senders()[i].control))))
            << int(i) << false;
    // A window hidden, not deleted (as a closed one is until its deletion comes round): what a chain
    // or a scan has left to send stays unsent all the same.
    for (std::size_t i = 0; i < senders().size(); ++i)
        if (senders()[i].chain)
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2, hidden")
                               .arg(QLatin1String(senders()[i].window), QLatin1String(senders()[i].control))))
                << int(i) << true;
}

void TestDeviceWaits::closedDuringWait() {
    QFETCH(int, row);
    QFETCH(bool, hidden);
    const Sender& sender = senders()[std::size_t(row)];
    Bed bed;
    QVERIFY2(bed.module->isReady(), qPrintable(bed.module->errorString()));
    bed.module->setReplyDelay(ReplyDelayMs);
    QPointer<QWidget> w = bed.open(QString::fromLatin1(sender.window));
    // A hidden window stays until here, whatever check fails: never past the link it uses.
    const auto gone = qScopeGuard([&] { delete w; });
    QPointer<QWidget> c = control(w, sender.control);

    // While the first reply is on its way the window shows the wait; then it is closed or hidden.
    bool busyCursor = false;
    bool controlOff = false;
    bool linkBusy = false;
    bool acted = false;
    afterFirstFrame(*bed.module, this, BusyCursorDelayMs + 50, [&] {
        busyCursor = w && showsBusyCursor(w);
        controlOff = c && !c->isEnabled();
        linkBusy = IsLinkBusy(bed.d);
        if (w && hidden) w->hide();
        if (w && !hidden) w->close();
        acted = true;
    });
    press(c);
    if (hidden)
        QTRY_VERIFY_WITH_TIMEOUT(acted && !IsLinkBusy(bed.d), 10000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 10000);
    disconnect(bed.module.get(), nullptr, this, nullptr);
    QVERIFY(busyCursor);
    QVERIFY(controlOff);
    QVERIFY(linkBusy);

    // The exchange ended by its reply, nothing more went out for the closed window, and nothing was
    // reported.
    QTRY_VERIFY_WITH_TIMEOUT(!IsLinkBusy(bed.d), 10000);
    QTest::qWait(QuietMs);
    QCOMPARE(bed.frameCount(), 1);
    QCOMPARE(bed.d.Link.ReplyCode, std::int16_t(6));
    QCOMPARE(bed.ui.messages(), QStringList());
    QCOMPARE(w.isNull(), !hidden);

    // The link is free for the next exchange.
    bed.module->setReplyDelay(0);
    SendClearScreen(bed.d);
    QCOMPARE(bed.d.Link.ReplyCode, std::int16_t(6));
    QCOMPARE(bed.frameCount(), 2);
}

void TestDeviceWaits::waitEndsCleanly_data() {
    closedDuringWait_data();
}

void TestDeviceWaits::waitEndsCleanly() {
    QFETCH(int, row);
    const Sender& sender = senders()[std::size_t(row)];
    Bed bed;
    QVERIFY2(bed.module->isReady(), qPrintable(bed.module->errorString()));
    QWidget* w = bed.open(QString::fromLatin1(sender.window));
    QWidget* c = control(w, sender.control);
    QSignalSpy busy(&bed.d.Link.events, &LinkEvents::busyChanged);
    press(c);
    QTRY_VERIFY_WITH_TIMEOUT(bed.frameCount() > 0, 10000);
    auto* stop = w->findChild<QPushButton*>(QStringLiteral("cmdStop"));
    const bool scan = stop && stop->isEnabled();
    if (scan) stop->click();
    QTRY_VERIFY_WITH_TIMEOUT(!IsLinkBusy(bed.d), 10000);
    // A chain of commands (the terminal's Draw, a programming run) holds the link from its first
    // command to its last: one busy spell, no gap for another window.
    if (!scan) QCOMPARE(busy.size(), 2);
    // Once the exchanges are over the window's pointer and its control are as before.
    QVERIFY(!w->testAttribute(Qt::WA_SetCursor));
    QVERIFY(c->isEnabled());
    QCOMPARE(bed.ui.messages(), QStringList());
    delete w;
}

void TestDeviceWaits::refusedWhileAnotherWindowWaits() {
    Bed bed;
    QVERIFY2(bed.module->isReady(), qPrintable(bed.module->errorString()));
    bed.d.BacklightOn = 1;
    bed.d.BacklightLevel = 40;
    std::vector<std::unique_ptr<QWidget>> windows;
    std::map<QString, QWidget*> byName;
    for (const Sender& s : senders()) {
        const QString name = QString::fromLatin1(s.window);
        if (byName.count(name)) continue;
        windows.emplace_back(bed.open(name));
        byName[name] = windows.back().get();
    }
    auto* backlight = static_cast<frmBacklight*>(byName[QStringLiteral("frmBacklight")]);
    auto* pwm = static_cast<frmPWM*>(byName[QStringLiteral("frmPWM")]);
    auto* audio = static_cast<frmAudio*>(byName[QStringLiteral("frmAudio")]);

    // Another window's exchange waits for its reply.
    bed.module->setReplyDelay(ReplyDelayMs);
    QWidget other;
    QStringList stillOn;
    QStringList sentAnyway;
    bool checked = false;
    afterFirstFrame(*bed.module, this, 20, [&] {
        for (const Sender& s : senders()) {
            QWidget* w = byName[QString::fromLatin1(s.window)];
            const QString row =
                QStringLiteral("%1 %2").arg(QLatin1String(s.window), QLatin1String(s.control));
            if (control(w, s.control)->isEnabled()) stillOn << row;
            if (!s.handler) continue;
            // A click that comes in anyway: the user has moved the slider or ticked the box already.
            QWidget* c = control(w, s.control);
            if (auto* slider = qobject_cast<QAbstractSlider*>(c)) slider->setValue(slider->maximum());
            if (auto* box = qobject_cast<QCheckBox*>(c)) box->setChecked(!box->isChecked());
            const int before = bed.frameCount();
            s.handler(w);
            if (bed.frameCount() != before) sentAnyway << row;
        }
        checked = true;
    });
    {
        LinkSession link(bed.d, &other);
        QVERIFY(link);
        QVERIFY(link.send(SendClearScreen));
    }
    QVERIFY(checked);
    disconnect(bed.module.get(), nullptr, this, nullptr);
    QCOMPARE(stillOn, QStringList());
    QCOMPARE(sentAnyway, QStringList());
    QCOMPARE(bed.frameCount(), 1);
    QCOMPARE(bed.ui.messages(), QStringList());

    // Nothing shows a state that was not sent: the panels show what they showed, and the sliders and
    // the box are back where the last sent value has them.
    QCOMPARE(bed.d.BacklightOn, std::int16_t(1));
    QCOMPARE(backlight->cmdBacklight->text(), QStringLiteral("ON"));
    QCOMPARE(bed.d.BacklightLevel, std::int16_t(40));
    QCOMPARE(backlight->lblBrightnessLevel->text(), QStringLiteral("40"));
    QCOMPARE(backlight->Slider1->value(), 40);
    QCOMPARE(pwm->lblPWM0Value->text(), QStringLiteral("0"));
    QCOMPARE(pwm->SliderPWM0->value(), 0);
    QCOMPARE(pwm->SliderPWM1->value(), 0);
    QCOMPARE(audio->lblEntVolume->text(), QStringLiteral("50"));
    QCOMPARE(audio->SliderEnt->value(), 50);
    QCOMPARE(audio->SliderExt->value(), 50);
    QVERIFY(!audio->chkMute->isChecked());
    for (const char* status : {"lblCommStatus", "lblStatus"})
        for (const auto& [name, w] : byName)
            if (auto* label = w->findChild<QLabel*>(QString::fromLatin1(status)))
                QVERIFY2(label->text().isEmpty(), qPrintable(name));

    // With the link free again every send control is back.
    for (const Sender& s : senders())
        QVERIFY2(control(byName[QString::fromLatin1(s.window)], s.control)->isEnabled(), s.control);
}

QTEST_MAIN(TestDeviceWaits)
#include "tst_devicewaits.moc"
