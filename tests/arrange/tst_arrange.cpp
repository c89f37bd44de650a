// Nudging, aligning, centring and snapping of the highlighted widget, and the group alignments.
#include "ProjectFixture.h"
#include "core/Arrange.h"

#include <QPoint>
#include <QTest>

#include <functional>
#include <map>

namespace {

using SingleOp = void (*)(Designer&, int, int, int);

// Maps the operation names used in the data rows to the functions. They share one signature
// (designer, form, slot, step), so a test can call them alike. A function pointer carries no
// default arguments, so calls through this map pass the step even to operations that ignore it.
const std::map<QString, SingleOp>& singleOps() {
    static const std::map<QString, SingleOp> ops{
        {"right", NudgeSelectedRight},
        {"left", NudgeSelectedLeft},
        {"up", NudgeSelectedUp},
        {"down", NudgeSelectedDown},
        {"align left", AlignSelectedLeft},
        {"align top", AlignSelectedTop},
        {"align right", AlignSelectedRight},
        {"align bottom", AlignSelectedBottom},
        {"center", CenterSelected},
        {"snap", SnapSelectedToGrid},
    };
    return ops;
}

// The group operations take neither form nor slot: they find both the form and the members in the
// designer's GroupSelection.
const std::map<QString, void (*)(Designer&)>& groupOps() {
    static const std::map<QString, void (*)(Designer&)> ops{
        {"left", GroupAlignLeft},     {"right", GroupAlignRight},   {"top", GroupAlignTop},
        {"bottom", GroupAlignBottom}, {"center", GroupAlignCenter},
    };
    return ops;
}

// Form 0 of the given size, current, with one highlighted widget in slot 0.
std::unique_ptr<Designer> formWithWidget(int formWidth, int formHeight, QRect box) {
    auto d = ProjectFixture::makeDesigner();
    d->ScreenTable[0].Width = static_cast<std::int16_t>(formWidth);
    d->ScreenTable[0].Height = static_cast<std::int16_t>(formHeight);
    ProjectFixture::addWidget(*d, 0, Kind::Button);
    auto& w = d->Widget(0, 0);
    w.Left = static_cast<std::int16_t>(box.x());
    w.Top = static_cast<std::int16_t>(box.y());
    w.Width = static_cast<std::int16_t>(box.width());
    w.Height = static_cast<std::int16_t>(box.height());
    // The single-widget operations test for exactly this value, so without it none of them would
    // move the widget.
    w.Selected = VbTrue;
    return d;
}

} // namespace

// Checks positions after each operation, on a new Designer for each data row or loop pass, so no
// result depends on an earlier one. Qt Test calls a function ending in _data first and then runs
// its partner once per row; the remaining tests run once and loop over the operation maps where a
// rule holds for all operations.
class TestArrange : public QObject {
    Q_OBJECT
private slots:
    void singleWidget_data();
    void singleWidget();
    void onlyHighlightedUsedWidgetsMove();
    void nudgesTestTheCurrentForm();
    void snapWithoutAGridStep();
    void group_data();
    void group();
    void groupNeedsAnActiveGroupOnTheCurrentForm();
};

void TestArrange::singleWidget_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QSize>("form");
    QTest::addColumn<QRect>("widget"); // Left, Top, Width, Height
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("grid");
    QTest::addColumn<QPoint>("expected"); // Left, Top

    const QSize qvga(320, 240);
    // Right and down: the far edge never reaches the form's width or height.
    QTest::newRow("right, edge at SW-n-1")
        << "right" << qvga << QRect(261, 5, 50, 20) << 8 << 8 << QPoint(269, 5);
    // The new edge would be 262 + 50 + 8 = 320, equal to the width, so the widget stays; one pixel
    // less gives 319 and the move is made.
    QTest::newRow("right, edge at SW-n")
        << "right" << qvga << QRect(262, 5, 50, 20) << 8 << 8 << QPoint(262, 5);
    QTest::newRow("down, edge at SH-n-1")
        << "down" << qvga << QRect(5, 211, 50, 20) << 8 << 8 << QPoint(5, 219);
    // The same limit vertically: 212 + 20 + 8 = 240 is refused, while 211 + 20 + 8 = 239 passes.
    QTest::newRow("down, edge at SH-n")
        << "down" << qvga << QRect(5, 212, 50, 20) << 8 << 8 << QPoint(5, 212);
    // Left and up: no partial step to 0.
    QTest::newRow("left by 8 from 5") << "left" << qvga << QRect(5, 5, 50, 20) << 8 << 8 << QPoint(5, 5);
    // 8 - 8 = 0 is still allowed, whereas 5 - 8 = -3 is refused as a whole instead of being cut to
    // 0.
    QTest::newRow("left by 8 from 8") << "left" << qvga << QRect(8, 5, 50, 20) << 8 << 8 << QPoint(0, 5);
    QTest::newRow("up by 4 from 3") << "up" << qvga << QRect(5, 3, 50, 20) << 4 << 8 << QPoint(5, 3);
    QTest::newRow("up by 4 from 10") << "up" << qvga << QRect(5, 10, 50, 20) << 4 << 8 << QPoint(5, 6);
    // Aligns ignore the step and test no bounds.
    QTest::newRow("align left") << "align left" << qvga << QRect(100, 30, 50, 20) << 8 << 8 << QPoint(0, 30);
    QTest::newRow("align top") << "align top" << qvga << QRect(100, 30, 50, 20) << 8 << 8 << QPoint(100, 0);
    // 320 - 50 - 1 = 269: the alignment keeps the same free pixel that the nudges keep.
    QTest::newRow("align right leaves a pixel")
        << "align right" << qvga << QRect(0, 30, 50, 20) << 8 << 8 << QPoint(269, 30);
    QTest::newRow("align bottom leaves a pixel")
        << "align bottom" << qvga << QRect(7, 0, 50, 20) << 8 << 8 << QPoint(7, 219);
    // 320 - 400 - 1 = -81; the negative position is accepted because alignment does not clamp.
    QTest::newRow("align right, wider than the form")
        << "align right" << qvga << QRect(0, 0, 400, 20) << 8 << 8 << QPoint(-81, 0);
    // (320 - 101) / 2 and (240 - 21) / 2 are both 109.5 and become 109. Halving the sizes before
    // subtracting would give 160 - 50 = 110.
    QTest::newRow("center 101 wide") << "center" << qvga << QRect(0, 0, 101, 21) << 8 << 8
                                     << QPoint(109, 109);
    // (320 - 331) / 2 = -5.5 becomes -5, so the division cuts towards 0 rather than down to -6.
    QTest::newRow("center wider than the form")
        << "center" << qvga << QRect(0, 0, 331, 20) << 8 << 8 << QPoint(-5, 110);
    QTest::newRow("snap 15 and 23 to 8")
        << "snap" << qvga << QRect(15, 23, 50, 20) << 8 << 8 << QPoint(8, 16);
    QTest::newRow("snap 16 stays") << "snap" << qvga << QRect(16, 16, 50, 20) << 8 << 8 << QPoint(16, 16);
    // Whole grid steps are cut towards 0: -5 becomes 0 and -13 becomes -8. Rounding down would
    // give -8 and -16.
    QTest::newRow("snap negative towards 0")
        << "snap" << qvga << QRect(-5, -13, 50, 20) << 8 << 8 << QPoint(0, -8);
    // Snapping follows GridStep, here 6, and not the step argument of 8: 17 becomes 2 * 6 = 12.
    QTest::newRow("snap to 6") << "snap" << qvga << QRect(17, 12, 50, 20) << 8 << 6 << QPoint(12, 12);
}

void TestArrange::singleWidget() {
    QFETCH(QString, op);
    QFETCH(QSize, form);
    QFETCH(QRect, widget);
    QFETCH(int, step);
    QFETCH(int, grid);
    QFETCH(QPoint, expected);
    auto d = formWithWidget(form.width(), form.height(), widget);
    d->GridStep = static_cast<std::int16_t>(grid);
    // An operation name missing from the map makes at() throw, so a misspelt row cannot pass
    // unnoticed.
    singleOps().at(op)(*d, 0, 0, step);
    const auto& w = d->Widget(0, 0);
    QCOMPARE(QPoint(w.Left, w.Top), expected);
    QCOMPARE(w.Width, widget.width());
    QCOMPARE(w.Height, widget.height());
}

void TestArrange::onlyHighlightedUsedWidgetsMove() {
    // At (21, 29) a step of 8 fits in all four directions and the widget is neither aligned nor
    // centred, so an operation that ignored the highlight would show up as a changed position.
    for (const auto& [name, op] : singleOps()) {
        auto d = formWithWidget(320, 240, QRect(21, 29, 50, 20));
        d->CurrentWidget = 0; // the current widget, but not highlighted
        d->Widget(0, 0).Selected = VbFalse;
        op(*d, 0, 0, 8);
        QCOMPARE(QPoint(d->Widget(0, 0).Left, d->Widget(0, 0).Top), QPoint(21, 29));

        d->Widget(0, 0).Selected = 1; // only -1 means highlighted
        op(*d, 0, 0, 8);
        QCOMPARE(QPoint(d->Widget(0, 0).Left, d->Widget(0, 0).Top), QPoint(21, 29));

        d->Widget(0, 0).Selected = VbTrue;
        d->Widget(0, 0).Name.clear(); // a free slot
        op(*d, 0, 0, 8);
        QCOMPARE(QPoint(d->Widget(0, 0).Left, d->Widget(0, 0).Top), QPoint(21, 29));

        // Nothing is compared after these calls; they have to return without reaching past the
        // tables.
        op(*d, -1, 0, 8); // outside the tables: nothing
        op(*d, 0, 64, 8);
        op(*d, 64, 0, 8);
    }
}

void TestArrange::nudgesTestTheCurrentForm() {
    // The widget is on a wide form 1, but the shown form 0 is 320 x 240.
    auto d = formWithWidget(320, 240, QRect(0, 0, 10, 10));
    const int wide = ProjectFixture::addForm(*d, 0);
    d->ScreenTable[wide].Width = 1000;
    d->ScreenTable[wide].Height = 1000;
    // Judged by form 0, both nudges are too far: 305 + 10 + 8 = 323 and 225 + 10 + 8 = 243. On
    // form 1, of 1000 x 1000, they fit easily.
    ProjectFixture::addWidget(*d, wide, Kind::Button, {}, 305, 225);
    auto& w = d->Widget(wide, 0);
    w.Width = 10;
    w.Height = 10;
    w.Selected = VbTrue;
    NudgeSelectedRight(*d, wide, 0, 8);
    NudgeSelectedDown(*d, wide, 0, 8);
    QCOMPARE(QPoint(w.Left, w.Top), QPoint(305, 225));
    // Making the wide form current is the one change before the same two calls succeed, which
    // shows that the limit comes from CurrentScreen and not from the form argument.
    d->CurrentScreen = static_cast<std::int16_t>(wide);
    NudgeSelectedRight(*d, wide, 0, 8);
    NudgeSelectedDown(*d, wide, 0, 8);
    QCOMPARE(QPoint(w.Left, w.Top), QPoint(313, 233));
    // Aligns use the form they are given.
    AlignSelectedRight(*d, wide, 0);
    // 1000 - 10 - 1 = 989.
    QCOMPARE(w.Left, 989);
}

void TestArrange::snapWithoutAGridStep() {
    auto d = formWithWidget(320, 240, QRect(15, 15, 10, 10));
    // With a step of 0 there is nothing to divide by, so snapping has to leave the widget alone.
    d->GridStep = 0;
    SnapSelectedToGrid(*d, 0, 0);
    QCOMPARE(d->Widget(0, 0).Left, 15);
}

void TestArrange::group_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QList<QPoint>>("members");
    QTest::addColumn<QList<QPoint>>("expected");
    QTest::addColumn<QPoint>("expectedBox");
    // The form is 320 x 240; the box 100 x 60 at (50, 40).
    const QRect box(50, 40, 100, 60);
    // The box goes from 50 to 0, so members shift by -50 and 60 becomes 10. The third starts left
    // of the box and the fourth above it; both stay, although 70 - 50 = 20 would fit.
    QTest::newRow("left") << "left" << box << QList<QPoint>{{60, 50}, {50, 40}, {30, 45}, {70, 20}}
                          << QList<QPoint>{{10, 50}, {0, 40}, {30, 45}, {70, 20}} << QPoint(0, 40);
    QTest::newRow("top") << "top" << box << QList<QPoint>{{60, 50}, {50, 40}, {30, 45}, {70, 20}}
                         << QList<QPoint>{{60, 10}, {50, 0}, {30, 45}, {70, 20}} << QPoint(50, 0);
    // The box goes to 320 - 100 - 1 = 219, a shift of 169. The member at 300 would land at 469,
    // outside the form, and stays; the one at -60 is left of the box but moves to 109.
    QTest::newRow("right") << "right" << box << QList<QPoint>{{60, 50}, {50, 40}, {300, 45}, {-60, 45}}
                           << QList<QPoint>{{229, 50}, {219, 40}, {300, 45}, {109, 45}} << QPoint(219, 40);
    // 240 - 60 - 1 = 179, a shift of 139; 250 + 139 = 389 is below the form, so that member stays.
    QTest::newRow("bottom") << "bottom" << box << QList<QPoint>{{60, 50}, {50, 40}, {30, 250}}
                            << QList<QPoint>{{60, 189}, {50, 179}, {30, 250}} << QPoint(50, 179);
    // The box goes to ((320 - 100) / 2, (240 - 60) / 2) = (110, 90), a shift of (60, 50). The last
    // member would reach 200 + 50 = 250, below the form, and keeps its horizontal position too: a
    // member moves on both axes or not at all.
    QTest::newRow("center") << "center" << box
                            << QList<QPoint>{{60, 50}, {50, 40}, {0, 0}, {400, 40}, {60, 200}}
                            << QList<QPoint>{{120, 100}, {110, 90}, {60, 50}, {400, 40}, {60, 200}}
                            << QPoint(110, 90);
}

void TestArrange::group() {
    QFETCH(QString, op);
    QFETCH(QRect, box);
    QFETCH(QList<QPoint>, members);
    QFETCH(QList<QPoint>, expected);
    QFETCH(QPoint, expectedBox);
    auto d = ProjectFixture::makeDesigner();
    d->ScreenTable[0].Width = 320;
    d->ScreenTable[0].Height = 240;
    auto& g = d->GroupSelection;
    g.Active = VbTrue;
    g.Screen = 0;
    g.X = static_cast<std::int16_t>(box.x());
    g.Y = static_cast<std::int16_t>(box.y());
    g.Width = static_cast<std::int16_t>(box.width());
    g.Height = static_cast<std::int16_t>(box.height());
    for (int i = 0; i < members.size(); ++i) {
        const int slot = ProjectFixture::addWidget(*d, 0, Kind::Shape, {}, members[i].x(), members[i].y());
        g.Members[slot] = i % 2 ? -1 : 1; // the canvas's flag, whichever non-zero value it uses
    }
    // Neither a widget outside the group nor a freed member slot moves.
    const int outsider = ProjectFixture::addWidget(*d, 0, Kind::Button, {}, 77, 77);
    const int freed = ProjectFixture::addWidget(*d, 0, Kind::Button, {}, 60, 50);
    g.Members[freed] = 1;
    d->Widget(0, freed).Name.clear();

    groupOps().at(op)(*d);
    for (int i = 0; i < members.size(); ++i)
        QCOMPARE(QPoint(d->Widget(0, i).Left, d->Widget(0, i).Top), expected[i]);
    QCOMPARE(QPoint(g.X, g.Y), expectedBox);
    QCOMPARE(QSize(g.Width, g.Height), box.size());
    QCOMPARE(QPoint(d->Widget(0, outsider).Left, d->Widget(0, outsider).Top), QPoint(77, 77));
    QCOMPARE(QPoint(d->Widget(0, freed).Left, d->Widget(0, freed).Top), QPoint(60, 50));
}

void TestArrange::groupNeedsAnActiveGroupOnTheCurrentForm() {
    for (const auto& [name, op] : groupOps()) {
        auto d = ProjectFixture::makeDesigner();
        const int other = ProjectFixture::addForm(*d, 0);
        ProjectFixture::addWidget(*d, 0, Kind::Button, {}, 60, 50);
        auto& g = d->GroupSelection;
        g.Members[0] = 1;
        g.X = 50;
        g.Y = 40;
        g.Width = 100;
        g.Height = 60;
        g.Screen = 0;
        // The box and the member are already valid here, so the missing Active flag is the reason
        // for the refusal; the second call then differs in the shown form.
        op(*d); // not active
        g.Active = VbTrue;
        d->CurrentScreen = static_cast<std::int16_t>(other);
        op(*d); // made on another form than the one shown
        QCOMPARE(QPoint(d->Widget(0, 0).Left, d->Widget(0, 0).Top), QPoint(60, 50));
        QCOMPARE(QPoint(g.X, g.Y), QPoint(50, 40));
    }
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestArrange)
#include "tst_arrange.moc"
