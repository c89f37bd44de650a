// The Color Tool's arithmetic and window, and the Layout Colors and Standard Object Colors windows.
#include "ScriptedUiHooks.h"
#include "core/Designer.h"
#include "core/MainCode.h"
#include "editor/ColorTool.h"
#include "editor/frmColorSets.h"
#include "editor/frmEditPalette.h"
#include "platform/SystemColors.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

// Checks the colour code at two levels: the arithmetic and list lookups by direct calls, and the
// three windows by driving their widgets and reading back labels and Designer fields. The
// table-driven slots take their rows from the slot of the same name ending in _data. The window
// tests each build a fresh Fixture, whose scripted hooks answer the colour dialog, so an answer
// has to be queued before the click that asks for it. Colours are single numbers with red in the
// low byte, then green, then blue.
class TestColorTools : public QObject {
    Q_OBJECT

    struct Fixture {
        // Declared before the Designer, so it is destroyed after it; the Designer holds only a
        // plain pointer to these hooks.
        ScriptedUiHooks ui;
        std::unique_ptr<Designer> d = std::make_unique<Designer>();
        Fixture() {
            d->ui = &ui;
            // Gives the object colours a known start, which objectColors later expects the Default
            // button to bring back.
            LoadSystemObjectColors(*d);
            ResetCanvasColors(*d);
        }
    };

private slots:
    // One row per colour: the three 8-bit inputs, the combined value and its hex text, then the
    // 5-6-5 parts, their packed value and hex text, and the swatch. Hex texts carry no leading
    // zeros, so green packs to "7E0".
    void conversions_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QList<int>>("parts565");
        QTest::addColumn<int>("value565");
        QTest::addColumn<QString>("hex565");
        QTest::addColumn<int>("swatch");
        QTest::newRow("black") << 0 << 0 << 0 << 0 << "0" << QList<int>{0, 0, 0} << 0 << "0" << 0;
        QTest::newRow("red") << 255 << 0 << 0 << 255 << "FF" << QList<int>{31, 0, 0} << 63488 << "F800"
                             << 0xF8;
        QTest::newRow("green") << 0 << 255 << 0 << 65280 << "FF00" << QList<int>{0, 63, 0} << 2016 << "7E0"
                               << 0xFC00;
        QTest::newRow("blue") << 0 << 0 << 255 << 16711680 << "FF0000" << QList<int>{0, 0, 31} << 31 << "1F"
                              << 0xF80000;
        QTest::newRow("white") << 255 << 255 << 255 << 16777215 << "FFFFFF" << QList<int>{31, 63, 31} << 65535
                               << "FFFF" << 0xF8FCF8;
        // Red 200 / 8 = 25, green 100 / 4 = 25 and blue 50 / 8 = 6, remainders dropped. Packed, 25
        // * 2048 + 25 * 32 + 6 = 52006. The swatch scales the parts back up, so blue returns as 6
        // * 8 = 48 and not 50.
        QTest::newRow("200,100,50") << 200 << 100 << 50 << 3302600 << "3264C8" << QList<int>{25, 25, 6}
                                    << 52006 << "CB26" << (200 + 100 * 256 + 48 * 65536);
        // The largest inputs that still reduce to zero: red and blue lose their low three bits,
        // green its low two. The full colour stays nonzero while the 16-bit value and the swatch
        // are black.
        QTest::newRow("7,3,7 vanish")
            << 7 << 3 << 7 << (7 + 3 * 256 + 7 * 65536) << "70307" << QList<int>{0, 0, 0} << 0 << "0" << 0;
    }
    void conversions() {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(QList<int>, parts565);
        const ToolColorValues v = ComputeToolColor(r, g, b);
        QTEST(int(v.ToolColor), "colour");
        QTEST(v.ToolColorHex, "hex");
        QCOMPARE((QList<int>{int(v.Red5), int(v.Green6), int(v.Blue5)}), parts565);
        QTEST(int(v.Value565), "value565");
        QTEST(v.Value565Hex, "hex565");
        QTEST(int(v.Swatch16), "swatch");
    }

    // The two lists give a colour for each of their entries and none past either end.
    void listColors_data() {
        QTest::addColumn<bool>("system");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("colour");
        // Expected system colours come from the same table by Windows index, so these rows check
        // the mapping from list entry to index and not particular shades. The two numberings
        // differ: entry 12 is index 13.
        const auto sys = [](int index) { return int(SystemColors::byIndex(index)); };
        QTest::newRow("Black") << false << 0 << 0;
        QTest::newRow("White, the last basic colour") << false << 7 << 16777215;
        QTest::newRow("one past the basic colours") << false << 8 << 0;
        QTest::newRow("before the basic colours") << false << -1 << 0;
        QTest::newRow("Scroll bars") << true << 0 << sys(SystemColors::ScrollBar);
        QTest::newRow("Highlight, Windows index 13") << true << 12 << sys(SystemColors::Highlight);
        QTest::newRow("Button Text") << true << 17 << sys(SystemColors::ButtonText);
        QTest::newRow("ToolTips Text") << true << 18 << sys(SystemColors::InfoText);
        QTest::newRow("ToolTips background, the last system colour")
            << true << 19 << sys(SystemColors::InfoBackground);
        QTest::newRow("one past the system colours") << true << 20 << 0;
        QTest::newRow("before the system colours") << true << -1 << 0;
    }
    void listColors() {
        QFETCH(bool, system);
        QFETCH(int, entry);
        // The list sizes are tied to the boundary rows: 8 and 20 are the first entries past the
        // end, and these, like -1, must give 0.
        QCOMPARE(system ? SystemColorNames().size() : BasicColorNames().size(), system ? 20 : 8);
        QTEST(int(system ? SystemColorValue(entry) : BasicColorValue(entry)), "colour");
    }

    void toolWindowFollowsBarsAndLists() {
        Fixture f;
        QPointer<frmEditPalette> w = new frmEditPalette(*f.d);
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Color Tool"));
        QCOMPARE(w->lblColorValueDec->text(), QStringLiteral("0"));
        QCOMPARE(w->lblColorValHex_16->text(), QStringLiteral("0"));
        // With tracking off, dragging a bar reports its value only on release; setValue below
        // still reports at once.
        QVERIFY(!w->HScrollRed->hasTracking());

        w->HScrollRed->setValue(200);
        w->HScrollGreen->setValue(100);
        w->HScrollBlue->setValue(50);
        QCOMPARE(w->lblColorValueDec->text(), QStringLiteral("3302600"));
        QCOMPARE(w->lblColorValueHex->text(), QStringLiteral("3264C8"));
        QCOMPARE(w->lbl16Red->text(), QStringLiteral("25"));
        QCOMPARE(w->lblColorValHex_16->text(), QStringLiteral("CB26"));

        // "Yellow" sets the bars as moving them by hand would.
        w->ComboBasicColors->setCurrentIndex(3);
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so the test emits it itself.
        emit w->ComboBasicColors->activated(3);
        QCOMPARE(w->HScrollRed->value(), 255);
        QCOMPARE(w->HScrollGreen->value(), 255);
        QCOMPARE(w->HScrollBlue->value(), 0);
        QCOMPARE(w->lblColorValueDec->text(), QStringLiteral("65535"));
        QCOMPARE(w->lblBlue->text(), QStringLiteral("0"));
        // Yellow in 5-6-5 is 31 * 2048 + 63 * 32 + 0 = 65504.
        QCOMPARE(w->lblColorValDec_16->text(), QStringLiteral("65504"));

        // A system colour shows the fixed table's value; the tool-tip entries show indexes 23 and 24.
        QCOMPARE(w->ComboSystemColors->count(), 20);
        QCOMPARE(w->ComboSystemColors->itemText(12), QStringLiteral("Highlight"));
        // The combo's current index is not moved here, so entry 18 reaches the window only as the
        // signal's argument.
        emit w->ComboSystemColors->activated(18);
        QCOMPARE(w->lblColorValueDec->text(), QString::number(SystemColorValue(18)));
        // If both tool-tip entries had the same colour, the check above could not tell them apart.
        QVERIFY(SystemColorValue(18) != SystemColorValue(19));
        w->cmdOk->click();
        QCoreApplication::processEvents();
        // The QPointer turns null if closing has already destroyed the window, and deleting null
        // does nothing.
        delete w;
    }

    void layoutColors() {
        Fixture f;
        // A grid colour unlike the default, so that the Default button has something to restore.
        f.d->CanvasColors.Grid = 12345;
        // Cleared so that the flag checked after the click can only come from the chosen colour.
        f.d->ProjectChanged = false;
        QPointer<frmEditDisplayWindow> w = new frmEditDisplayWindow(*f.d);
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Layout Colors"));
        // A chosen colour is written at once and marks the project changed.
        f.ui.queueColor(0x00FF00);
        w->cmdPlace->click();
        // Exact comparison of floats works here: a float holds every whole number up to 16777216,
        // one more than the largest 24-bit colour.
        QCOMPARE(f.d->CanvasColors.Place, float(0x00FF00));
        // The dialog was opened on the colour Place had before the click, 16776960, which is green
        // and blue at full.
        QCOMPARE(f.ui.questions().back().startColor, 16776960u);
        QVERIFY(f.d->ProjectChanged);
        // Cancel changes nothing.
        f.ui.queueCancel();
        w->cmdHighlight->click();
        QCOMPARE(f.d->CanvasColors.Highlight, 65535.0f);
        // Default puts all five back, the grid white.
        w->cmdDefault->click();
        QCOMPARE(f.d->CanvasColors.Grid, 16777215.0f);
        QCOMPARE(f.d->CanvasColors.Place, 16776960.0f);
        QVERIFY(w->CmdGrid->styleSheet().contains(QStringLiteral("#ffffff")));
        delete w;
    }

    void objectColors_data() {
        QTest::addColumn<int>("row");
        // List rows do not follow the order of the set's fields: row 0 changes field 2 and row 7
        // field 4, while rows 10 and 11 match.
        QTest::addColumn<int>("member"); // index into the set below
        QTest::newRow("3D Dark") << 0 << 2;
        QTest::newRow("Highlight") << 7 << 4;
        QTest::newRow("Disable Window Frame") << 10 << 10;
        QTest::newRow("Window Background") << 11 << 11;
    }
    void objectColors() {
        QFETCH(int, row);
        QFETCH(int, member);
        Fixture f;
        // Gives pointers into the set passed in, so a field can be written by number; they are
        // valid only while that set lives.
        const auto members = [](ObjectColorSet& s) {
            return std::array<float*, 12>{&s.Light3D,           &s.Lightest3D,         &s.Dark3D,
                                          &s.Darkest3D,         &s.Highlight,          &s.HighlightText,
                                          &s.ActiveButtonFace,  &s.DisableButtonFace,  &s.DisableText,
                                          &s.ActiveWindowFrame, &s.DisableWindowFrame, &s.WindowBackground};
        };
        const ObjectColorSet before = f.d->ObjectColors;
        QPointer<frmObjectColors> w = new frmObjectColors(*f.d);
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Standard Object Colors"));
        QCOMPARE(w->List->currentRow(), 0);
        w->List->setCurrentRow(row);
        f.ui.queueColor(16711680); // pure blue
        w->cmdColor->click();
        QCOMPARE(w->lblRed->text(), QStringLiteral("0"));
        QCOMPARE(w->lblBlue->text(), QStringLiteral("255"));
        ObjectColorSet expected = before;
        *members(expected)[member] = 16711680.0f;
        // Comparing the whole set also proves that the other eleven colours were left alone.
        QCOMPARE(f.d->ObjectColors, expected);
        QVERIFY(f.d->ProjectChanged);

        // Default reloads the system colours and selects "3D Dark".
        w->cmdDefault->click();
        QCOMPARE(f.d->ObjectColors, before);
        QCOMPARE(w->List->currentRow(), 0);
        // The working colour must follow the reselected row, not keep the blue chosen before.
        QCOMPARE(w->WorkingColor, before.Dark3D);
        delete w;
    }
};

// Supplies main, which runs the private slots. The moc output is included after the class because
// a Q_OBJECT class defined in a .cpp needs its definition in view.
QTEST_MAIN(TestColorTools)
#include "tst_colortools.moc"
