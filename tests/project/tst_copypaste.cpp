// Paste of forms and widgets, the Copy / Paste / Duplicate flags, Delete All, the usage gauges and
// the decimal digits of a number.
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "core/CopyPaste.h"
#include "core/TreeNodes.h"

#include <QTest>

#include <limits>

namespace {

using ProjectFixture::addForm;
using ProjectFixture::addWidget;

// The Designer receives the address of the hooks, so ui has to outlive it. The tests declare ui
// before the Designer for this reason: locals are destroyed in reverse order. The empty first
// argument means that no project folder is given.
std::unique_ptr<Designer> designer(ScriptedUiHooks& ui) {
    return ProjectFixture::makeDesigner({}, &ui);
}

// The copy source as Copy leaves it, with an object highlighted.
void copySource(Designer& d, int form, int widgetOrForm, int kind) {
    // Sets by hand the fields that a paste reads, so a test can name a source without going
    // through CopySelectedObject. For a form the third argument is the form's own number, because
    // a form source is looked up by CopySourceWidget.
    d.Editor.CopyAllowed = true;
    d.CopySourceScreen = static_cast<std::int16_t>(form);
    d.CopySourceWidget = static_cast<std::int16_t>(widgetOrForm);
    d.CopySourceKind = static_cast<std::int16_t>(kind);
}

std::vector<std::string> childKeys(const Designer& d, const std::string& key) {
    return d.Tree.children(key);
}

} // namespace

// Each slot builds its own Designer, so no state passes from one test to the next. The functions
// ending in _data supply rows that the slot of the same name reads with QFETCH. The column names
// and types have to agree in both places.
class TestCopyPaste : public QObject {
    Q_OBJECT
private slots:
    void formCopy_data();
    void formCopy();
    void formCopyNameInUse();
    void widgetCopy_data();
    void widgetCopy();
    void limitsShowTheirMessageAndChangeNothing();
    void nothingToPaste();
    void sourceIsReadWhenPasting();
    void copyPasteDuplicateCommands();
    void deleteScreenWidgets();
    void usageBarsShowTheCurrentForm();
    void splitDecimalDigits_data();
    void splitDecimalDigits();
};

void TestCopyPaste::formCopy_data() {
    // The layer is the form's Type. Layer 0 gives the copy the prefix Screen, layers 1 and 2 both
    // give Window. The number in the name is the slot the copy lands in, here 5.
    QTest::addColumn<int>("layer");
    QTest::addColumn<QString>("expectedName");
    // The source is form 2; slots 1, 3 and 4 are used by other forms, so the copy goes to slot 5.
    QTest::newRow("screen") << 0 << "Screen_5";
    QTest::newRow("Window1") << 1 << "Window_5";
    QTest::newRow("Window2") << 2 << "Window_5";
}

// Fills a source form with used and free widget slots, pastes it, then checks the new form record,
// its widgets, the tree and the labels of the main window against the source.
void TestCopyPaste::formCopy() {
    QFETCH(int, layer);
    QFETCH(QString, expectedName);
    ScriptedUiHooks ui;
    auto d = designer(ui);
    // The Designer starts with form 0 in place, so these four calls take slots 1 to 4 and slot 5
    // is the first free one. That is also why the form gauge must read 6 after the paste.
    addForm(*d, 0);                        // 1
    const int source = addForm(*d, layer); // 2
    addForm(*d, 0);                        // 3
    addForm(*d, 0);                        // 4
    QCOMPARE(source, 2);
    auto& src = d->ScreenTable[source];
    src.BackColor = 1234;
    src.BorderStyle = 2;
    src.BackgroundBitmap = "back.bmp";
    // Fills slots 0 to 7 with three kinds in turn and with different Left values, 0 to 35, so that
    // a record copied into the wrong slot would not compare equal.
    for (int slot = 0; slot < 8; ++slot) addWidget(*d, source, Kind::Button + slot % 3, {}, 5 * slot, 7);
    // A slot counts as free once its name is empty, whatever else the record still holds. Slots 0,
    // 3 and 7 stay in use, which leaves gaps that the copy must reproduce and not close up.
    for (int slot : {1, 2, 4, 5, 6}) d->Widget(source, slot).Name.clear();
    // Selected and Placed get values that differ from those of the neighbouring slots. A form copy
    // has to carry them over as they are, unlike the paste of a single widget, which sets both
    // itself.
    d->Widget(source, 3).Selected = VbTrue;
    d->Widget(source, 7).Placed = VbFalse;
    // A form deleted from slot 5 left widget names behind; none of them may come back.
    d->Widget(5, 5).Name = "Stale";
    d->Widget(5, 0).Name = "Stale0";

    copySource(*d, source, source, Kind::Form);
    PasteScreenOrWidget(*d);
    QVERIFY(ui.messages().isEmpty());

    const auto& s = d->ScreenTable[5];
    QCOMPARE(QString::fromStdString(s.Name), expectedName);
    QCOMPARE(s.ID, 5);
    QCOMPARE(s.Key, std::string("Scr5"));
    QCOMPARE(s.Type, layer);
    QCOMPARE(s.BackColor, 1234.0f);
    QCOMPARE(s.BorderStyle, 2);
    QCOMPARE(s.BackgroundBitmap, std::string("back.bmp"));
    QCOMPARE(s.Width, src.Width);
    QCOMPARE(s.WidgetCount, 3); // stored by the gauges' count
    // The source must still have its name: the form record is copied, not moved.
    QCOMPARE(src.Name.empty(), false);

    // Slots 0, 3 and 7 copied whole but for the tree key; every other slot free.
    for (int w = 0; w < MaxWidgets; ++w) {
        const auto& to = d->Widget(5, w);
        if (w == 0 || w == 3 || w == 7) {
            // Widgets keep their slot number on the new form, so Index and ObjectID can stay equal
            // to the source. Only the tree key contains the form number and has to change, for
            // example to Scr5Wid3.
            WidgetRecord expected = d->Widget(source, w);
            expected.TreeKey = WidgetKey(5, w);
            QVERIFY2(to == expected, qPrintable(QStringLiteral("slot %1").arg(w)));
        } else {
            QVERIFY2(!to.used(), qPrintable(QStringLiteral("slot %1").arg(w)));
        }
    }
    QCOMPARE(d->Widget(5, 3).Selected, VbTrue);
    QCOMPARE(d->Widget(5, 7).Placed, VbFalse);
    QCOMPARE(d->Widget(5, 3).ObjectID, ObjectIdFor(3, layer));

    // Tree: the form under the root, its widgets under it.
    QCOMPARE(d->Tree.find("Scr5")->ParentKey, std::string("Project"));
    QCOMPARE(d->Tree.find("Scr5")->Text, s.Name);
    QCOMPARE(childKeys(*d, "Scr5"), (std::vector<std::string>{"Scr5Wid0", "Scr5Wid3", "Scr5Wid7"}));

    // The copy is the current selection.
    QCOMPARE(d->CurrentScreen, 5);
    // With a form selected, CurrentWidget repeats the form number. This matches the way a form is
    // stored as a copy source.
    QCOMPARE(d->CurrentWidget, 5);
    QCOMPARE(d->CurrentWidgetKind, Kind::Form);
    QVERIFY(d->Editor.SelectionActive);
    QCOMPARE(d->Main.lblScreenName, expectedName);
    QCOMPARE(d->Main.lblWidName, expectedName);
    QCOMPARE(d->Main.lblWidID, QStringLiteral("5"));
    QCOMPARE(d->Main.lblWidCode, QStringLiteral("11"));
    QCOMPARE(d->Main.lblWidX, QStringLiteral("0"));
    QCOMPARE(d->Main.lblWidY, QStringLiteral("0"));
    QVERIFY(!d->Main.StraightMoveButtonsEnabled);
    QCOMPARE(d->Main.lblWidUsage, QStringLiteral("3"));
    QCOMPARE(d->Main.lblScrUsage, QStringLiteral("6"));
}

// The first free slot is 3, so the paste tries Screen_3, finds it on form 1, tries Screen_3_1,
// finds it on form 2, and settles on Screen_3_2.
void TestCopyPaste::formCopyNameInUse() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    addForm(*d, 0, "Screen_3");   // slot 1, named as the copy in slot 3 would be
    addForm(*d, 0, "Screen_3_1"); // slot 2
    copySource(*d, 0, 0, Kind::Form);
    PasteScreenOrWidget(*d);
    QCOMPARE(d->ScreenTable[3].Name, std::string("Screen_3_2"));
    QCOMPARE(d->Main.lblScreenName, QStringLiteral("Screen_3_2"));
}

void TestCopyPaste::widgetCopy_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("targetLayer");
    QTest::addColumn<QStringList>("namesOnTarget"); // used on the target form before the paste
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<int>("expectedSlot");
    QTest::addColumn<int>("expectedId");
    // The target form already holds two widgets in slots 0 and 1.
    QTest::newRow("button onto a screen")
        << int(Kind::Button) << 0 << QStringList{"A", "B"} << "Button_2" << 2 << 2;
    QTest::newRow("slider onto Window1")
        << int(Kind::Slider) << 1 << QStringList{"A", "B"} << "Slider_2" << 2 << 66;
    // The base of the name need not be the name of the constant: a Chart is called Graph_2.
    QTest::newRow("chart onto Window2")
        << int(Kind::Chart) << 2 << QStringList{"A", "B"} << "Graph_2" << 2 << 130;
    QTest::newRow("name in use") << int(Kind::Button) << 0 << QStringList{"Button_2", "B"} << "Button_2_1"
                                 << 2 << 2;
    // Suffixes are tried in turn: TextBox_2 and TextBox_2_1 are taken, so TextBox_2_2 is the first
    // free name.
    QTest::newRow("two suffixes in use")
        << int(Kind::TextBox) << 0 << QStringList{"TextBox_2", "TextBox_2_1"} << "TextBox_2_2" << 2 << 2;
}

// Pastes one widget from form 0 onto another form. The copy takes over the content of the source,
// but gets a new name, slot, id, tree key and position, and becomes the one highlighted widget of
// the target form.
void TestCopyPaste::widgetCopy() {
    QFETCH(int, kind);
    QFETCH(int, targetLayer);
    QFETCH(QStringList, namesOnTarget);
    QFETCH(QString, expectedName);
    QFETCH(int, expectedSlot);
    QFETCH(int, expectedId);
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int target = addForm(*d, targetLayer);
    for (const QString& n : namesOnTarget) addWidget(*d, target, Kind::Image, n.toStdString());
    d->Widget(target, 0).Selected = VbTrue;
    d->Widget(target, 1).Selected = VbTrue;
    // The source: on form 0, highlighted, placed, away from the corner.
    addWidget(*d, 0, Kind::Image);
    // The source sits in slot 1 of form 0 at 100, 50. The target position 0, 0 and the target slot
    // 2 both differ from it, so neither can come out right by a plain copy of the record.
    const int src = addWidget(*d, 0, kind, {}, 100, 50);
    auto& source = d->Widget(0, src);
    source.Text = "copied text";
    source.BitmapName.set(2, "b.bmp");
    source.Selected = VbTrue;
    d->Widget(0, 0).Selected = VbTrue; // on the source form: not the target, so it stays highlighted

    copySource(*d, 0, src, kind);
    // The target of a paste is the current form, whereas the source form comes from
    // CopySourceScreen. Setting them apart shows that the two are not mixed up.
    d->CurrentScreen = static_cast<std::int16_t>(target);
    PasteScreenOrWidget(*d);
    QVERIFY(ui.messages().isEmpty());

    const auto& w = d->Widget(target, expectedSlot);
    QCOMPARE(QString::fromStdString(w.Name), expectedName);
    QCOMPARE(w.Index, expectedSlot);
    QCOMPARE(w.ObjectID, expectedId);
    QCOMPARE(w.TreeKey, WidgetKey(target, expectedSlot));
    QCOMPARE(w.Left, 0);
    QCOMPARE(w.Top, 0);
    QCOMPARE(w.Selected, VbTrue);
    QCOMPARE(w.Placed, VbTrue);
    QCOMPARE(w.Kind, kind);
    QCOMPARE(w.Text, std::string("copied text"));
    QCOMPARE(w.BitmapName[2], std::string("b.bmp"));
    QCOMPARE(w.Width, source.Width);
    // Highlighted alone on its form.
    QCOMPARE(d->Widget(target, 0).Selected, VbFalse);
    QCOMPARE(d->Widget(target, 1).Selected, VbFalse);
    QCOMPARE(d->Widget(0, 0).Selected, VbTrue);
    // The source is left as it was.
    QCOMPARE(source.Left, 100);

    QCOMPARE(d->CurrentWidget, expectedSlot);
    QCOMPARE(d->CurrentWidgetKind, kind);
    QVERIFY(d->Editor.SelectionActive);
    QCOMPARE(d->Main.lblWidName, expectedName);
    QCOMPARE(d->Main.lblWidID, QString::number(expectedId));
    QCOMPARE(d->Main.lblWidCode, QString::number(kind));
    QCOMPARE(d->Main.lblWidX, QStringLiteral("0"));
    QCOMPARE(d->Tree.find(w.TreeKey)->ParentKey, ScreenKey(target));
    QCOMPARE(d->Tree.find(w.TreeKey)->Text, w.Name);
    QCOMPARE(d->Main.lblWidUsage, QString::number(namesOnTarget.size() + 1));
}

// Fills first the form table and then the widgets of form 0, and checks that a paste into a full
// table gives its message and leaves the project alone.
void TestCopyPaste::limitsShowTheirMessageAndChangeNothing() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    // addForm returns a negative number when no slot is left, and this ends the loop.
    while (addForm(*d, 0) >= 0) {
    }
    addWidget(*d, 0, Kind::Button);
    // The packed bytes cover whatever a project file stores. The tree is not part of the file, so
    // its node count is compared separately.
    const QByteArray before = ProjectFixture::pack(*d);
    const int nodes = d->Tree.count();
    copySource(*d, 0, 0, Kind::Form);
    ui.queueOk();
    PasteScreenOrWidget(*d);
    QCOMPARE(ui.messages(), QStringList{QStringLiteral("The maximum number of screen has been reached")});
    QCOMPARE(ProjectFixture::pack(*d), before);
    QCOMPARE(d->Tree.count(), nodes);
    QCOMPARE(d->CurrentScreen, 0);

    ui.clear();
    // Starts at 1 because the button added above already holds slot 0.
    for (int i = 1; i < MaxWidgets; ++i) addWidget(*d, 0, Kind::Shape);
    const QByteArray full = ProjectFixture::pack(*d);
    // Slot 3 is a valid source of the right kind, so the lack of a free slot is the one thing that
    // can stop this paste.
    copySource(*d, 0, 3, Kind::Shape);
    PasteScreenOrWidget(*d);
    QCOMPARE(ui.messages(), QStringList{QStringLiteral("The maximum number of widget has been reached")});
    QCOMPARE(ProjectFixture::pack(*d), full);
}

// Runs five refused pastes one after the other and checks once at the end. A refusal is silent: no
// message, no changed byte, no selection and no new node.
void TestCopyPaste::nothingToPaste() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    addWidget(*d, 0, Kind::Button);
    const int form = addForm(*d, 1);
    const QByteArray before = ProjectFixture::pack(*d);

    // Copy not allowed.
    copySource(*d, 0, 0, Kind::Button);
    // copySource switches CopyAllowed on, so it has to be cleared after that call and not before
    // it.
    d->Editor.CopyAllowed = false;
    PasteScreenOrWidget(*d);
    // The copied widget was deleted since.
    copySource(*d, 0, 1, Kind::Button);
    PasteScreenOrWidget(*d);
    // The copied form was deleted since.
    copySource(*d, 0, 9, Kind::Form);
    PasteScreenOrWidget(*d);
    // A source outside the tables.
    copySource(*d, 70, 0, Kind::Button);
    PasteScreenOrWidget(*d);
    copySource(*d, 0, -1, Kind::Form);
    PasteScreenOrWidget(*d);

    QCOMPARE(ProjectFixture::pack(*d), before);
    QVERIFY(ui.messages().isEmpty());
    QVERIFY(!d->Editor.SelectionActive);
    QVERIFY(!d->Tree.contains(WidgetKey(0, 1)));
    QVERIFY(d->Tree.contains(ScreenKey(form)));
}

// Copy remembers where the object is, not what it holds. A paste therefore takes the record as it
// stands at that moment, including changes made after Copy.
void TestCopyPaste::sourceIsReadWhenPasting() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    addWidget(*d, 0, Kind::TextBox);
    d->CurrentWidget = 0;
    d->CurrentWidgetKind = Kind::TextBox;
    d->Editor.CopyAllowed = true;
    QVERIFY(CopySelectedObject(*d));
    d->Widget(0, 0).Text = "changed after Copy";
    QVERIFY(PasteCopiedObject(*d));
    QCOMPARE(d->Widget(0, 1).Text, std::string("changed after Copy"));

    // The slot was given to another kind since Copy: the current kind is the pasted record's.
    d->Editor.CopyAllowed = true;
    d->CurrentWidget = 0;
    QVERIFY(CopySelectedObject(*d));
    // The record carries its kind as a number and as a name, and both are changed together. The
    // copy lands in slot 2 and is named after the new kind.
    d->Widget(0, 0).Kind = Kind::Needle;
    d->Widget(0, 0).KindName = "Needle";
    QVERIFY(PasteCopiedObject(*d));
    QCOMPARE(d->Widget(0, 2).Name, std::string("Needle_2"));
    QCOMPARE(d->CurrentWidgetKind, Kind::Needle);
}

void TestCopyPaste::copyPasteDuplicateCommands() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    addWidget(*d, 0, Kind::Button);
    // Puts the Designer in the state of a highlighted button on form 0. The Copy and Duplicate
    // commands clear or depend on these fields, so the steps below call it again before they
    // start.
    auto select = [&](int slot) {
        d->CurrentScreen = 0;
        d->CurrentWidget = static_cast<std::int16_t>(slot);
        d->CurrentWidgetKind = Kind::Button;
        d->Editor.SelectionActive = true;
        d->Editor.CopyAllowed = true;
    };

    // Nothing highlighted: Copy and Duplicate do nothing.
    QVERIFY(!CopySelectedObject(*d));
    QVERIFY(!DuplicateSelectedObject(*d));
    QVERIFY(!PasteCopiedObject(*d));
    QCOMPARE(CountScreenWidgets(*d, 0), 1);

    // Copy, Paste, Paste: one copy.
    select(0);
    QVERIFY(CopySelectedObject(*d));
    QVERIFY(d->Editor.ClipboardFull);
    QCOMPARE(d->CopySourceKind, Kind::Button);
    QVERIFY(PasteCopiedObject(*d));
    QVERIFY(!d->Editor.ClipboardFull);
    QVERIFY(!d->Editor.CopyAllowed);
    QVERIFY(!PasteCopiedObject(*d));
    QCOMPARE(CountScreenWidgets(*d, 0), 2);

    // Copy, Duplicate, Paste: the duplicate clears CopyAllowed, so the Paste only ends the clipboard.
    select(0);
    QVERIFY(CopySelectedObject(*d));
    QVERIFY(DuplicateSelectedObject(*d));
    QCOMPARE(CountScreenWidgets(*d, 0), 3);
    QVERIFY(d->Editor.ClipboardFull);
    QVERIFY(!DuplicateSelectedObject(*d)); // twice without selecting again
    // This Paste returns true although it adds nothing: the count stays at 3 and ClipboardFull is
    // cleared.
    QVERIFY(PasteCopiedObject(*d));
    QCOMPARE(CountScreenWidgets(*d, 0), 3);
    QVERIFY(!d->Editor.ClipboardFull);

    // Highlighting another object between Copy and Paste pastes the copied one.
    select(0);
    QVERIFY(CopySelectedObject(*d));
    // Marks slot 1 so that the two candidates can be told apart. The copy in slot 3 must have an
    // empty text, which shows that it came from slot 0.
    d->Widget(0, 1).Text = "other";
    select(1);
    QVERIFY(PasteCopiedObject(*d));
    QVERIFY(d->Widget(0, 3).Text.empty());

    // Nothing works while a group selection is on.
    select(0);
    d->GroupSelection.Active = VbTrue;
    QVERIFY(!CopySelectedObject(*d));
    QVERIFY(!DuplicateSelectedObject(*d));
    // The clipboard is marked full by hand so that the group selection is what refuses the paste,
    // not an empty clipboard.
    d->Editor.ClipboardFull = true;
    QVERIFY(!PasteCopiedObject(*d));
    QCOMPARE(CountScreenWidgets(*d, 0), 4);
}

void TestCopyPaste::deleteScreenWidgets() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int other = addForm(*d, 0);
    for (int i = 0; i < 4; ++i) addWidget(*d, 0, Kind::Button, {}, 10 * i, 5);
    addWidget(*d, other, Kind::Slider);
    // Slot 1 loses its node and its name, so deletion has to step over a free slot and still reach
    // slots 2 and 3.
    RemoveWidgetNode(*d, d->Tree, 0, 1); // a gap
    d->Widget(0, 1).Name.clear();

    DeleteScreenWidgets(*d, 0);
    for (int w = 0; w < 4; ++w) {
        QVERIFY(!d->Widget(0, w).used());
        QVERIFY(!d->Tree.contains(WidgetKey(0, w)));
    }
    QCOMPARE(d->Widget(0, 3).Left, 30); // only the name is emptied
    QVERIFY(d->Widget(other, 0).used());
    QVERIFY(d->Tree.contains(WidgetKey(other, 0)));
    QVERIFY(d->Tree.contains("Scr0"));

    // A form without widgets, and forms outside the table, change nothing.
    const QByteArray before = ProjectFixture::pack(*d);
    DeleteScreenWidgets(*d, 0);
    DeleteScreenWidgets(*d, -1);
    DeleteScreenWidgets(*d, 64);
    QCOMPARE(ProjectFixture::pack(*d), before);
}

// Form 0 has no widgets and form 1 has two, so a gauge that followed the argument would read 0.
// The form gauge reads 2 for forms 0 and 1.
void TestCopyPaste::usageBarsShowTheCurrentForm() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int other = addForm(*d, 2);
    addWidget(*d, other, Kind::Button);
    addWidget(*d, other, Kind::Button);
    d->CurrentScreen = static_cast<std::int16_t>(other);
    UpdateUsageBars(*d, 0); // the argument does not count
    QCOMPARE(d->Main.PBWidUsage, 2);
    QCOMPARE(d->Main.lblWidUsage, QStringLiteral("2"));
    QCOMPARE(d->Main.PBScrUsage, 2);
    QCOMPARE(d->Main.lblScrUsage, QStringLiteral("2"));
    QCOMPARE(d->ScreenTable[other].WidgetCount, 2);
}

void TestCopyPaste::splitDecimalDigits_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("digits"); // units first
    QTest::newRow("0") << qint64(0) << "00000000";
    QTest::newRow("1234") << qint64(1234) << "43210000";
    // Eight digits are kept, lowest first: 123456789 gives 9, 8, 7, 6, 5, 4, 3, 2 and the leading
    // 1 is dropped.
    QTest::newRow("nine digits lose the highest") << qint64(123456789) << "98765432";
    QTest::newRow("negative") << qint64(-1234) << "43210000";
    QTest::newRow("most negative 32-bit") << qint64(std::numeric_limits<std::int32_t>::min()) << "84638474";
    // The magnitude of this value does not fit in a signed 64-bit number, so the sign cannot be
    // removed by a plain negation. The last eight digits are 54775808, which read backwards give
    // 80857745.
    QTest::newRow("most negative 64-bit") << qint64(std::numeric_limits<std::int64_t>::min()) << "80857745";
    QTest::newRow("largest 64-bit") << qint64(std::numeric_limits<std::int64_t>::max()) << "70857745";
}

void TestCopyPaste::splitDecimalDigits() {
    QFETCH(qint64, value);
    QFETCH(QString, digits);
    Designer d;
    // Prefilled with 9 so that an element left unwritten shows up, above all in the row for 0,
    // where eight zeros are expected.
    d.DecimalDigits.fill(9);
    SplitDecimalDigits(d, value);
    QString got;
    for (auto digit : d.DecimalDigits) got += QString::number(digit);
    QCOMPARE(got, digits);
}

// Starts a core application without a window system, so the test runs on a machine with no
// display. The moc file is included below because the Q_OBJECT class is declared in this source
// file.
QTEST_GUILESS_MAIN(TestCopyPaste)
#include "tst_copypaste.moc"
