// The GUI Commands window: what it shows on opening, its lists and labels, Send and the reply
// displays, one window at a time, and Send locked while an exchange runs.
#include "LinkTestBed.h"
#include "device/LinkState.h"

#include "device/frmObjCommands.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Drives a real frmObjCommands window against the emulated module in LinkTestBed and reads its
// controls back by object name. A test first writes a selection into the Designer with highlight,
// then builds the window, which takes its object, lists and data line from that selection. Sends
// go out over the bed's link, so the frames the module records can be compared with what the
// window displays. A selection made later does not reach a window already open.
template <class T> T* child(QWidget* w, const char* name) {
    auto* c = w->findChild<T*>(QString::fromLatin1(name));
    // Stops the whole test program with the control's name, so a renamed control or one of another
    // type does not surface later as a null pointer. QVERIFY cannot stand here: on failure it does
    // a plain return, and this function has a result.
    if (!c) qFatal("no control %s", name);
    return c;
}

QString text(QWidget* w, const char* name) {
    return child<QLabel>(w, name)->text();
}

// Selects an object by kind and slot on screen 2, whose Type is set to layer. The type shifts the
// object ID shown: slot 5 appears as 133, that is 128 + 5, with layer 2, and as plain 5 with layer
// 0.
void highlight(Designer& d, int kind, int slot, int layer) {
    d.LcdWidth = 320;
    d.LcdHeight = 240;
    d.CurrentScreen = 2;
    d.ScreenTable[2].Type = static_cast<std::int16_t>(layer);
    d.CurrentWidgetKind = static_cast<std::int16_t>(kind);
    d.CurrentWidget = static_cast<std::int16_t>(slot);
    d.CurrentWidgetName = "TextBox6";
}

} // namespace

class TestObjCommandsWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheHighlightedObject();
    void listsDriveTheDataLine();
    void sendShowsTheOutcome();
    void invalidDataShowsTheMessage();
    void oneWindowAtATime();
    void sendLockedWhileBusy();
};

void TestObjCommandsWindow::opensOnTheHighlightedObject() {
    LinkTestBed bed;
    highlight(bed.d, 1, 5, 2);
    frmObjCommands w(bed.d);
    QCOMPARE(w.objectName(), QStringLiteral("frmObjCommands"));
    QCOMPARE(w.windowTitle(), QStringLiteral("GUI Commands"));
    QCOMPARE(text(&w, "lblHLObjName"), QStringLiteral("TextBox6"));
    QCOMPARE(text(&w, "lblHLObjCode"), QStringLiteral("1"));
    QCOMPARE(text(&w, "lblHLObjID"), QStringLiteral("133"));
    auto* props = child<QListWidget>(&w, "ListObjectProperties");
    QCOMPARE(props->item(0)->text(), QStringLiteral("Left"));
    QCOMPARE(props->currentRow(), 0);
    QCOMPARE(text(&w, "lblObjProCode"), QStringLiteral("2"));
    QCOMPARE(text(&w, "lblObjProType"), QStringLiteral("Word"));
    QCOMPARE(text(&w, "lblObjProAccess"), QStringLiteral("R Only"));
    auto* cmds = child<QListWidget>(&w, "ListObjectCommands");
    QCOMPARE(cmds->item(0)->text(), QStringLiteral("Get_ObjectProperty"));
    QCOMPARE(text(&w, "lblObjCmdCode"), QStringLiteral("112"));
    QCOMPARE(text(&w, "lblObjCmdTxNOB"), QStringLiteral("4"));
    QCOMPARE(text(&w, "lblObjCmdRxNOB"), QStringLiteral("4"));
    QCOMPARE(text(&w, "lblCmdInfo"), QStringLiteral("ObjCode, ObjID, ObjProCode"));
    QCOMPARE(child<QLineEdit>(&w, "txtCmdDataField")->text(), QStringLiteral("1,133,2"));
    QCOMPARE(text(&w, "lblCommStatus"), QString());
    QCOMPARE(child<QComboBox>(&w, "ComboFormat")->currentText(), QStringLiteral("Decimal"));
    QVERIFY(child<QPlainTextEdit>(&w, "txtData")->toPlainText().isEmpty());

    // Nothing highlighted yet: empty lists, nothing chosen.
    highlight(bed.d, 0, 0, 0);
    frmObjCommands empty(bed.d);
    QCOMPARE(child<QListWidget>(&empty, "ListObjectCommands")->count(), 0);
    QCOMPARE(text(&empty, "lblObjCmdCode"), QString());
}

void TestObjCommandsWindow::listsDriveTheDataLine() {
    LinkTestBed bed;
    highlight(bed.d, 1, 5, 0);
    frmObjCommands w(bed.d);
    auto* cmds = child<QListWidget>(&w, "ListObjectCommands");
    auto* data = child<QLineEdit>(&w, "txtCmdDataField");
    // value(0) gives a null pointer when no item has the name; the row is then -1, setCurrentRow
    // clears the choice and the next comparison fails.
    const auto rowOf = [](QListWidget* list, const QString& name) {
        return list->row(list->findItems(name, Qt::MatchExactly).value(0));
    };
    // setCurrentRow emits the list's change signal just as a user's choice does, so the window
    // refreshes by itself. The property is still Left, code 2, which gives 1,5,2 and then the two
    // further fields 1,0.
    cmds->setCurrentRow(rowOf(cmds, QStringLiteral("Set_ObjectProperty")));
    QCOMPARE(data->text(), QStringLiteral("1,5,2,1,0"));
    auto* props = child<QListWidget>(&w, "ListObjectProperties");
    props->setCurrentRow(rowOf(props, QStringLiteral("Alignment")));
    QCOMPARE(data->text(), QStringLiteral("1,5,11,1,0"));
    QCOMPARE(text(&w, "lblObjProType"), QStringLiteral("Byte"));
    QCOMPARE(text(&w, "lblObjProAccess"), QStringLiteral("R And W"));
    cmds->setCurrentRow(rowOf(cmds, QStringLiteral("TextBox_Text")));
    QCOMPARE(text(&w, "lblCmdInfo"), QStringLiteral("ObjID, Text"));
    QCOMPARE(data->text(), QStringLiteral("5,AbCdE"));
}

void TestObjCommandsWindow::sendShowsTheOutcome() {
    LinkTestBed bed;
    highlight(bed.d, 1, 5, 0);
    bed.module->setReplyData(112, bytesOf({0, 120, 0, 0}));
    frmObjCommands w(bed.d);
    QTest::mouseClick(child<QPushButton>(&w, "CmdSend"), Qt::LeftButton);
    QCOMPARE(bed.module->lastFrame(112).payload, bytesOf({1, 5, 2}));
    QCOMPARE(text(&w, "lblCommStatus"), QStringLiteral("ACK"));
    QCOMPARE(text(&w, "lblCmdResponse"), QStringLiteral("0,120,0,0"));
    const QString shown = child<QPlainTextEdit>(&w, "txtData")->toPlainText();
    // 16 is the device ID and 0,4 the byte count, high byte first, covering 112 and the three data
    // bytes. What follows the last comma is not compared.
    QVERIFY2(shown.startsWith(QStringLiteral("Data sent: 16,0,4,112,1,5,2,")), qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral("Data received: 6,")));

    bed.module->injectFault(ModuleEmulator::Fault::Nak);
    // Index 1 switches the display to hexadecimal: 16 turns into 10 and 112 into 70, while the
    // data line stays the same.
    child<QComboBox>(&w, "ComboFormat")->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>(&w, "CmdSend"), Qt::LeftButton);
    QCOMPARE(text(&w, "lblCommStatus"), QStringLiteral("NAK"));
    // A refusal brings no data, so the label still holds the answer of the exchange before.
    QCOMPARE(text(&w, "lblCmdResponse"), QStringLiteral("0,120,0,0"));
    QVERIFY(child<QPlainTextEdit>(&w, "txtData")
                ->toPlainText()
                .startsWith(QStringLiteral("Data sent: 10,0,4,70,")));
}

void TestObjCommandsWindow::invalidDataShowsTheMessage() {
    LinkTestBed bed;
    highlight(bed.d, 11, 2, 0);
    frmObjCommands w(bed.d);
    QCOMPARE(child<QLineEdit>(&w, "txtCmdDataField")->text(), QStringLiteral("2"));
    child<QLineEdit>(&w, "txtCmdDataField")->setText(QStringLiteral("64"));
    QTest::mouseClick(child<QPushButton>(&w, "CmdSend"), Qt::LeftButton);
    QCOMPARE(bed.ui.messages(), QStringList{"Invalid Command Data Field"});
    // The check comes before the link is used: no frame reaches the module and the status stays
    // blank.
    QVERIFY(bed.module->frames().empty());
    QCOMPARE(text(&w, "lblCommStatus"), QString());
    // A character the module's code page cannot carry is refused the same way.
    child<QLineEdit>(&w, "txtCmdDataField")->setText(QStringLiteral("\u4e00"));
    QTest::mouseClick(child<QPushButton>(&w, "CmdSend"), Qt::LeftButton);
    QCOMPARE(bed.ui.messages().size(), 2);
    QVERIFY(bed.module->frames().empty());
}

void TestObjCommandsWindow::oneWindowAtATime() {
    LinkTestBed bed;
    highlight(bed.d, 1, 5, 0);
    frmObjCommands* first = OpenObjCommands(bed.d);
    // A new selection in the editor does not change the open console.
    highlight(bed.d, 11, 2, 0);
    QCOMPARE(OpenObjCommands(bed.d), first);
    QCOMPARE(text(first, "lblHLObjCode"), QStringLiteral("1"));
    child<QPushButton>(first, "CmdClose")->click();
    QTRY_VERIFY(!first->isVisible());
    // The closed window no longer counts as open, so this call builds one from the current
    // selection and shows 11. The label is compared and not the pointer, because a new window may
    // get the address of a freed one.
    frmObjCommands* second = OpenObjCommands(bed.d);
    QCOMPARE(text(second, "lblHLObjCode"), QStringLiteral("11"));
    second->close();
}

void TestObjCommandsWindow::sendLockedWhileBusy() {
    LinkTestBed bed;
    highlight(bed.d, 1, 5, 0);
    frmObjCommands w(bed.d);
    auto* send = child<QPushButton>(&w, "CmdSend");
    // No exchange runs here; the test plays the link's part. The flag is set before the signal, so
    // a slot that reads Busy when called sees the new state.
    bed.d.Link.Busy = true;
    emit bed.d.Link.events.busyChanged(true);
    QVERIFY(!send->isEnabled());
    bed.d.Link.Busy = false;
    emit bed.d.Link.events.busyChanged(false);
    QVERIFY(send->isEnabled());
}

QTEST_MAIN(TestObjCommandsWindow)
#include "tst_objcommandswindow.moc"
