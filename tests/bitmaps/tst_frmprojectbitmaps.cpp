// The Project Bitmaps window in manage and pick mode, driven by clicks.
#include "BitmapProject.h"
#include "BmpFixtures.h"
#include "UnshowableBitmap.h"
#include "core/QtWindowRegistry.h"
#include "platform/Ansi.h"
#include "resources/Bitmap.h"
#include "resources/BitmapState.h"
#include "resources/frmProjectBitmaps.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

using namespace BmpFixtures;

namespace {

// Yields null when no such window is registered, since qobject_cast passes null through. The tests
// below lean on that to check that closing a window also takes it out of the registry.
frmProjectBitmaps* openWindow(const Project& p) {
    return qobject_cast<frmProjectBitmaps*>(WindowRegistry::of(*p.d).find<frmProjectBitmaps>());
}

// Looks the child up by type and object name. A missing control ends the whole run through qFatal,
// so callers can use the result without a null check.
template <typename T> T* control(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) qFatal("no control %s", name);
    return c;
}

QString text(QWidget* w, const char* name) {
    return control<QLabel>(w, name)->text();
}

void click(QWidget* w, const char* button) {
    QTest::mouseClick(control<QPushButton>(w, button), Qt::LeftButton);
}

// The click goes to the viewport, because that is the widget of an item view that receives mouse
// events and visualItemRect gives viewport coordinates. Scrolling comes first: a row outside the
// visible part would have its centre outside the viewport and the click would miss it.
void clickRow(QWidget* w, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    auto* list = control<QListWidget>(w, "List");
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

QStringList listTexts(QWidget* w) {
    auto* list = control<QListWidget>(w, "List");
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// Copies just the first PickedBitmapCount entries. Places behind the count are not part of the
// pick; after a pick of three, for example, the fourth place holds -1.
std::vector<int> pickedList(const Project& p) {
    std::vector<int> v;
    for (int i = 0; i < p.d->Bitmaps.PickedBitmapCount; ++i)
        v.push_back(p.d->Bitmaps.PickedBitmapList[std::size_t(i)]);
    return v;
}

// Runs `script` on the picker once it is open; the script's failures are reported after the pick.
struct PickScript {
    // Empty means the script met no problem. Scripts store text here instead of using QVERIFY,
    // because that macro would return from the lambda alone and skip the click that closes the
    // picker, leaving the caller waiting.
    QString failure;
    // Call this before PickBitmap or PickBitmaps, which block until the picker closes. The zero
    // timer fires once the event loop inside that wait runs, so the script acts on the open
    // window. Each script must end by closing the picker, or the pick does not return. This
    // object, the project and whatever the script captures by reference must outlive the pick.
    void run(Project& p, std::function<void(frmProjectBitmaps*)> script) {
        QTimer::singleShot(0, [this, &p, script] {
            frmProjectBitmaps* w = openWindow(p);
            if (!w || !w->pickMode()) {
                failure = QStringLiteral("no picker open");
                return;
            }
            script(w);
        });
    }
};

// A project with `n` small bitmaps b0.bmp .. b<n-1>.bmp (b<i> is i+1 pixels wide) in its table.
void addBitmaps(Project& p, int n) {
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("b%1.bmp").arg(i);
        p.save(name, solid(i + 1, 4, qRgb(10 * i, 20, 30)));
        // QCOMPARE returns from this helper only. After a failure the test is marked as failed,
        // but its body goes on with fewer entries in the table.
        QCOMPARE(AddProjectBitmap(*p.d, name), BitmapStatusCode::Success);
    }
}

} // namespace

// Qt Test calls each private slot as a test and pairs a slot ending in _data with the test of the
// same name, running that test once per row. Each test builds its own Project, so table contents
// and queued dialog answers do not carry over from one to the next.
class TestProjectBitmapsWindow : public QObject {
    Q_OBJECT
private slots:
    void manageModeControls();
    void detailsOfTheCurrentEntry();
    void previewOfABitmapThatCannotBeShownIsEmpty_data();
    void previewOfABitmapThatCannotBeShownIsEmpty();
    void loadStatuses_data();
    void loadStatuses();
    void loadGoesOnAfterAMissingFile();
    void tableFullStopsTheSelection();
    void capacityFullStopsTheSelection();
    void atMost512NamesPerLoad();
    void removeAsksOnlyForPlacedBitmaps();
    void removeAll();
    void updateBackStyle();
    void gauges();
    void manageWindowIsSingle();
    void pickModeControls();
    void pickWithoutClickingTakesTheFirst();
    void pickKeepsClickOrder();
    void pickRangeAddsUnclickedInListOrder();
    void cancelAndCloseBoxPickNothing();
    void secondCallerOnlyRaises();
    void manageWindowIsNotShared();
    void ownerGoingAwayEndsTheWait();
};

void TestProjectBitmapsWindow::manageModeControls() {
    Project p;
    addBitmaps(p, 3);
    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);
    QCOMPARE(w->windowTitle(), QStringLiteral("Project Bitmaps"));
    QVERIFY(!w->pickMode());
    // -1 stands for open and 0 for closed. The flag is set for the manage window as well as for
    // the picker, so it does not tell the two modes apart; pickMode() does.
    QCOMPARE(p.d->Bitmaps.BitmapPickerOpen, -1);
    QCOMPARE(control<QPushButton>(w, "CmdClose")->text(), QStringLiteral("Close"));
    QVERIFY(control<QPushButton>(w, "cmdAdd")->isEnabled());
    QVERIFY(control<QPushButton>(w, "cmdRemove")->isEnabled());
    QVERIFY(control<QPushButton>(w, "cmdRemoveAll")->isEnabled());
    QVERIFY(!control<QPushButton>(w, "cmdCancel")->isVisible());
    QVERIFY(!control<QLabel>(w, "lblHoldCtrlKey")->isVisible());
    // The extra parentheses around the list are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would otherwise split the macro's arguments.
    QCOMPARE(listTexts(w), (QStringList{"b0.bmp", "b1.bmp", "b2.bmp"}));
    QCOMPARE(text(w, "lblMaxCount"), QStringLiteral("512"));
    QCOMPARE(text(w, "lblMaxSize"), QStringLiteral("57344"));
    QCOMPARE(text(w, "lblTotalCount"), QStringLiteral("3"));
    QCOMPARE(text(w, "lblTotalSize"), QStringLiteral("3 Page"));
    click(w, "CmdClose");
    QCOMPARE(p.d->Bitmaps.BitmapPickerOpen, 0);
    QVERIFY(!openWindow(p));
}

void TestProjectBitmapsWindow::detailsOfTheCurrentEntry() {
    Project p;
    QImage picture = solid(30, 20, qRgb(0, 0, 0));
    // One corner pixel differs from an otherwise black picture. The transparent colour 12, 34, 56
    // expected below can therefore come only from the top-left pixel.
    picture.setPixel(0, 0, qRgb(12, 34, 56));
    p.save(QStringLiteral("one.bmp"), picture);
    p.save(QStringLiteral("two.bmp"), solid(3, 3, qRgb(255, 0, 0)));
    QCOMPARE(AddProjectBitmap(*p.d, std::string("one.bmp")), BitmapStatusCode::Success);
    QCOMPARE(AddProjectBitmap(*p.d, std::string("two.bmp")), BitmapStatusCode::Success);
    // The second entry is made to look placed by writing its record directly, before the window
    // loads. The first stays unplaced, so the test sees both forms: ID and addresses left blank
    // for row 0, filled in for row 1.
    BitmapRecord& two = p.d->BitmapTable[1];
    two.Placed = 1;
    two.BitmapID = 4;
    two.StartPage = 100;
    two.EndPage = 100;
    two.BackStyle = 1;

    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);
    QCOMPARE(text(w, "lblIndex"), QStringLiteral("0"));
    QCOMPARE(text(w, "lblUsed"), QStringLiteral("0"));
    QCOMPARE(text(w, "lblWidth"), QStringLiteral("30"));
    QCOMPARE(text(w, "lblHeight"), QStringLiteral("20"));
    QCOMPARE(text(w, "lblSize"), QStringLiteral("5 Page"));
    QCOMPARE(text(w, "lblBackStyle"), QStringLiteral("Opaque"));
    QCOMPARE(text(w, "lblTransColorR"), QStringLiteral("12"));
    QCOMPARE(text(w, "lblTransColorG"), QStringLiteral("34"));
    QCOMPARE(text(w, "lblTransColorB"), QStringLiteral("56"));
    QCOMPARE(text(w, "lblID"), QString());
    QCOMPARE(text(w, "lblStartAddress"), QString());
    QCOMPARE(control<QComboBox>(w, "ComboBackStyle")->currentIndex(), 0);
    // Preview values hold blue in the high byte and red in the low one: red 12 is 0x0C, green 34
    // is 0x22 and blue 56 is 0x38, giving 0x38220C. In the same order the pure red of two.bmp
    // reads 0x0000FF.
    QCOMPARE(w->preview().point(0, 0), 0x38220Cu); // the top-left pixel, stretched
    QCOMPARE(w->preview().point(127, 127), 0u);

    clickRow(w, 1);
    QCOMPARE(text(w, "lblIndex"), QStringLiteral("1"));
    QCOMPARE(text(w, "lblUsed"), QStringLiteral("1"));
    QCOMPARE(text(w, "lblBackStyle"), QStringLiteral("Transparent"));
    QCOMPARE(control<QComboBox>(w, "ComboBackStyle")->currentIndex(), 1);
    QCOMPARE(text(w, "lblID"), QStringLiteral("4"));
    QCOMPARE(text(w, "lblStartAddress"), QStringLiteral("100"));
    QCOMPARE(text(w, "lblEndAddress"), QStringLiteral("100"));
    QCOMPARE(w->preview().point(64, 64), 0x0000FFu);
}

// Gives one row for each way a file can fail to show, so the test below runs three times with the
// same expectations.
void TestProjectBitmapsWindow::previewOfABitmapThatCannotBeShownIsEmpty_data() {
    QTest::addColumn<Unshowable>("how");
    for (const Unshowable how : {Unshowable::Missing, Unshowable::NotABitmap, Unshowable::StillChanging})
        QTest::newRow(UnshowableName(how)) << how;
}

void TestProjectBitmapsWindow::previewOfABitmapThatCannotBeShownIsEmpty() {
    // One bitmap shown, then another whose file cannot be: the box is cleared to its background beside
    // the other's facts, never left showing the first one's picture.
    QFETCH(Unshowable, how);
    Project p;
    p.save(QStringLiteral("one.bmp"), solid(30, 20, qRgb(0, 0, 255)));
    p.save(QStringLiteral("two.bmp"), solid(3, 3, qRgb(255, 0, 0)));
    QCOMPARE(AddProjectBitmap(*p.d, std::string("one.bmp")), BitmapStatusCode::Success);
    QCOMPARE(AddProjectBitmap(*p.d, std::string("two.bmp")), BitmapStatusCode::Success);
    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);
    // one.bmp is pure blue, which reads 0xFF0000 in this byte order. Checking it first proves that
    // the box held a picture, so the later emptiness is the result of a clear and not of a preview
    // that was blank from the start.
    QCOMPARE(w->preview().point(64, 64), 0xFF0000u);

    // The file is spoiled only after it was added and the window opened. The entry therefore keeps
    // its recorded width of 3, which must still be shown beside the empty picture.
    MakeUnshowable(*p.d, QStringLiteral("two.bmp"), how);
    clickRow(w, 1);
    QCOMPARE(text(w, "lblWidth"), QStringLiteral("3"));
    // An empty string means that the whole preview is background; otherwise the text serves as the
    // failure message. The label's own pixmap is checked separately, since that is what the user
    // sees.
    const QString shown = FirstPixelOtherThan(w->preview(), 0);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    QCOMPARE(control<QLabel>(w, "Pic")->pixmap().toImage().pixel(64, 64), qRgb(0, 0, 0));

    // Puts the read seam back to its defaults before the first bitmap is read again. Its picture
    // must then return, which shows that the clearing applied to the one entry and did not disable
    // the preview.
    p.d->Bitmaps.ReadSeam = BitmapReadSeam{};
    clickRow(w, 0);
    QCOMPARE(w->preview().point(64, 64), 0xFF0000u);
}

void TestProjectBitmapsWindow::loadStatuses_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("added");
    QTest::newRow("added") << "new.bmp"
                           << "" << true;
    QTest::newRow("too large") << "large.bmp"
                               << "Invalid Bitmap width and/or height!" << false;
    // "outside" is a marker, not the expected text. The real message contains the project's
    // folder, which is known only at run time, so the test builds it and replaces the marker.
    QTest::newRow("chosen outside res") << "elsewhere.bmp"
                                        << "outside" << false;
    QTest::newRow("gone from res") << "gone.bmp"
                                   << "The Bitmap File does not exist!" << false;
    QTest::newRow("unreadable") << "bad.bmp"
                                << "Error opening the bitmap file!" << false;
    QTest::newRow("still being written") << "busy.bmp"
                                         << "The bitmap file [busy.bmp] is still being written." << false;
    QTest::newRow("already there") << "old.bmp"
                                   << "The bitmap file is already exist!" << false;
    // This file does exist in res and is a valid bitmap. It is refused for its name alone, as
    // U+4E2D has no Windows-1252 code, and the status is the same as for an unreadable file.
    QTest::newRow("not Windows-1252") << "\u4e2d.bmp"
                                      << "Error opening the bitmap file!" << false;
}

void TestProjectBitmapsWindow::loadStatuses() {
    QFETCH(QString, file);
    QFETCH(QString, status);
    QFETCH(bool, added);
    Project p;
    p.save(QStringLiteral("old.bmp"), solid(2, 2, qRgb(1, 1, 1)));
    QCOMPARE(AddProjectBitmap(*p.d, std::string("old.bmp")), BitmapStatusCode::Success);
    p.save(QStringLiteral("new.bmp"), solid(2, 2, qRgb(1, 1, 1)));
    p.save(QStringLiteral("\u4e2d.bmp"), solid(2, 2, qRgb(1, 1, 1)));
    p.save(QStringLiteral("large.bmp"), solid(321, 2, qRgb(1, 1, 1)));
    p.write(QStringLiteral("bad.bmp"), QByteArray("BM not really"));
    if (file == QLatin1String("busy.bmp")) {
        // Emptied just now by a program that has yet to write it, as the real clock tells.
        p.write(QStringLiteral("busy.bmp"), QByteArray());
        p.d->Bitmaps.ReadSeam.Now = {};
    }
    QVERIFY(solid(2, 2, qRgb(1, 1, 1)).save(p.dir.path() + QStringLiteral("/elsewhere.bmp"), "BMP"));

    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);
    // Plants an old text so that the "added" row, which expects an empty status, proves that a
    // successful load clears the label. Without it, a label that was simply left alone would pass
    // too.
    control<QLabel>(w, "lblStatus")->setText(QStringLiteral("earlier"));
    // Files are read from res by name: one chosen anywhere else is refused.
    const bool outside = status == QLatin1String("outside");
    const QString chosen = outside ? p.dir.path() + QLatin1Char('/') + file : p.res(file);
    if (outside)
        status = QStringLiteral("The file \"%1\" must be in the project's res folder (%2).")
                     .arg(file, p.d->ResFolder());
    p.ui.queueFiles({chosen});
    // Answers are queued in the order they are needed: first the file dialog, then the OK for the
    // message box. Only a file from outside res gets a box, hence two questions there and one in
    // the other rows, whose status goes to the label alone.
    if (outside) p.ui.queueOk();
    click(w, "cmdAdd");
    QCOMPARE(p.ui.questions().size(), std::size_t(outside ? 2 : 1));
    QCOMPARE(p.ui.messages(), outside ? QStringList{status} : QStringList{});
    const OpenFileRequest& asked = p.ui.questions()[0].open;
    QCOMPARE(asked.filter, QStringLiteral("Bitmap(*.bmp)|*.bmp"));
    QVERIFY(asked.multiSelect);
    QVERIFY(asked.fileName.isEmpty());
    QCOMPARE(text(w, "lblStatus"), status);
    QCOMPARE(CountBitmaps(*p.d), added ? 2 : 1);
    QCOMPARE(listTexts(w).size(), added ? 2 : 1);
    if (added) {
        QCOMPARE(control<QListWidget>(w, "List")->currentRow(), 1); // the new entry is current
        QCOMPARE(text(w, "lblIndex"), QStringLiteral("1"));
        QCOMPARE(text(w, "lblTotalCount"), QStringLiteral("2"));
        QVERIFY(p.d->ProjectChanged);
    }
}

void TestProjectBitmapsWindow::loadGoesOnAfterAMissingFile() {
    Project p;
    p.save(QStringLiteral("a.bmp"), solid(2, 2, qRgb(1, 1, 1)));
    p.save(QStringLiteral("c.bmp"), solid(2, 2, qRgb(1, 1, 1)));
    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);
    // The failing file sits in the middle, so c.bmp shows that loading continues and that a later
    // success wipes the earlier error text. The missing file raises no message box either, as the
    // check on messages at the end confirms.
    p.ui.queueFiles({p.res("a.bmp"), QStringLiteral("/x/missing.bmp"), p.res("c.bmp")});
    click(w, "cmdAdd");
    QCOMPARE(listTexts(w), (QStringList{"a.bmp", "c.bmp"}));
    QCOMPARE(text(w, "lblStatus"), QString()); // emptied by the last success

    // Cancelling the file dialog is silent and changes nothing.
    p.ui.queueCancel();
    click(w, "cmdAdd");
    QCOMPARE(CountBitmaps(*p.d), 2);
    QVERIFY(p.ui.messages().isEmpty());
}

void TestProjectBitmapsWindow::tableFullStopsTheSelection() {
    Project p;
    // Fills 510 of the 512 places directly in the table, leaving room for two. n0.bmp goes to
    // index 510 and n1.bmp to 511; n2.bmp is the first one refused.
    for (int i = 0; i < 510; ++i) p.fakeEntry(i, "f" + std::to_string(i), 1);
    QStringList chosen;
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("n%1.bmp").arg(i);
        p.save(name, solid(2, 2, qRgb(1, 1, 1)));
        chosen << p.res(name);
    }
    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);
    p.ui.queueFiles(chosen);
    // One OK is enough although three files are left over: the refusal of n2.bmp ends the
    // selection, so n3.bmp and n4.bmp bring up no further boxes.
    p.ui.queueOk();
    click(w, "cmdAdd");
    QCOMPARE(CountBitmaps(*p.d), 512);
    QCOMPARE(p.d->BitmapTable[511].FileName, std::string("n1.bmp"));
    QCOMPARE(p.ui.messages(), QStringList{"The maximum number of bitmaps has been reached!"});
    QCOMPARE(text(w, "lblStatus"), QStringLiteral("The maximum number of bitmaps has been reached!"));
    QCOMPARE(p.d->Bitmaps.BitmapAddStopped, -1);
    QCOMPARE(control<QProgressBar>(w, "PBCount")->value(), 100);

    // The next Load tries its files again.
    p.ui.clear();
    // mid(2) leaves n2.bmp to n4.bmp, the files that did not fit. The message must appear again,
    // which shows that the stop recorded by the last load does not silence the next one. The
    // recorder was cleared first so that only the new message counts.
    p.ui.queueFiles(chosen.mid(2));
    p.ui.queueOk();
    click(w, "cmdAdd");
    QCOMPARE(p.ui.messages(), QStringList{"The maximum number of bitmaps has been reached!"});
}

void TestProjectBitmapsWindow::capacityFullStopsTheSelection() {
    Project p;
    p.fakeEntry(0, "base.bmp", 95);
    p.d->BitmapCapacityPages = 100;
    QStringList chosen;
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("c%1.bmp").arg(i);
        p.save(name, solid(16, 16, qRgb(1, 1, 1))); // 2 pages each
        chosen << p.res(name);
    }
    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);
    // With 95 of 100 pages taken, the first two files bring the total to 97 and then 99. The third
    // is refused and the fourth is not reported separately, so there is one message, and the size
    // gauge reads 99 of 100.
    p.ui.queueFiles(chosen);
    p.ui.queueOk();
    click(w, "cmdAdd");
    QCOMPARE(CountBitmaps(*p.d), 3); // 95 + 2 + 2; the third would make 101
    QCOMPARE(p.ui.messages(), QStringList{"The maximum size of bitmaps has been reached!"});
    QCOMPARE(text(w, "lblStatus"), QStringLiteral("The maximum size of bitmaps has been reached!"));
    QCOMPARE(text(w, "lblTotalSize"), QStringLiteral("99 Page"));
    QCOMPARE(control<QProgressBar>(w, "PBSize")->value(), 99);
}

void TestProjectBitmapsWindow::atMost512NamesPerLoad() {
    Project p;
    QStringList chosen;
    // The 512 missing names come first, which makes late.bmp the 513th. It is a good file, so had
    // it been reached the count would be 1 and the status empty. The count of 0 and the remaining
    // error text show that it was cut off.
    for (int i = 0; i < 512; ++i) chosen << p.res(QStringLiteral("missing%1.bmp").arg(i));
    p.save(QStringLiteral("late.bmp"), solid(2, 2, qRgb(1, 1, 1)));
    chosen << p.res(QStringLiteral("late.bmp"));
    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);
    p.ui.queueFiles(chosen);
    click(w, "cmdAdd");
    QCOMPARE(CountBitmaps(*p.d), 0);
    QCOMPARE(text(w, "lblStatus"), QStringLiteral("The Bitmap File does not exist!"));
}

void TestProjectBitmapsWindow::removeAsksOnlyForPlacedBitmaps() {
    Project p;
    addBitmaps(p, 4);
    p.d->BitmapTable[1].Placed = 1;
    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);

    clickRow(w, 1);
    p.ui.queueNo();
    click(w, "cmdRemove");
    QCOMPARE(
        p.ui.messages(),
        QStringList{"The bitmap is already used by one or more object. Do you still like to remove it?"});
    QCOMPARE(CountBitmaps(*p.d), 4);

    p.ui.clear();
    p.ui.queueYes();
    click(w, "cmdRemove");
    QCOMPARE(listTexts(w), (QStringList{"b0.bmp", "b2.bmp", "b3.bmp"}));
    // Removing an entry closes the gap: b2.bmp moves from index 2 to index 1 and its Slot is
    // renumbered to match. The list then goes back to its first row.
    QCOMPARE(p.d->BitmapTable[1].Slot, 1);
    QCOMPARE(control<QListWidget>(w, "List")->currentRow(), 0);

    // Unplaced: removed without a question; only the current entry, however many are selected.
    p.ui.clear();
    clickRow(w, 1);
    // The Ctrl click leaves rows 1 and 2 both selected but makes row 2, b3.bmp, the current one.
    // Only b3.bmp goes; b2.bmp stays although it is selected.
    clickRow(w, 2, Qt::ControlModifier);
    click(w, "cmdRemove");
    QVERIFY(p.ui.questions().empty());
    QCOMPARE(listTexts(w), (QStringList{"b0.bmp", "b2.bmp"}));
}

void TestProjectBitmapsWindow::removeAll() {
    Project p;
    addBitmaps(p, 3);
    p.d->BitmapTable[0].Placed = 1;
    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);
    p.ui.queueNo();
    click(w, "cmdRemoveAll");
    QCOMPARE(p.ui.messages(), QStringList{"Are you sure that you want to remove all bitmaps?"});
    QCOMPARE(CountBitmaps(*p.d), 3);
    // A single Yes empties the table, including the entry marked as placed. After this the details
    // must be blank as well, since there is no current entry left to describe.
    p.ui.queueYes();
    click(w, "cmdRemoveAll");
    QCOMPARE(CountBitmaps(*p.d), 0);
    QVERIFY(listTexts(w).isEmpty());
    QCOMPARE(text(w, "lblTotalCount"), QStringLiteral("0"));
    QCOMPARE(text(w, "lblWidth"), QString());
    QCOMPARE(w->preview().point(10, 10), 0u); // preview cleared
    QCOMPARE(control<QProgressBar>(w, "PBCount")->value(), 0);
}

void TestProjectBitmapsWindow::updateBackStyle() {
    Project p;
    addBitmaps(p, 2);
    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);
    clickRow(w, 1);
    auto* combo = control<QComboBox>(w, "ComboBackStyle");
    QCOMPARE(combo->itemText(0), QStringLiteral("0 - Opaque"));
    QCOMPARE(combo->itemText(1), QStringLiteral("1 - Transparent"));
    combo->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only when the user makes a choice,
    // so the test emits it by hand. cmdUpdate then writes to the current entry, row 1, and leaves
    // entry 0 opaque.
    emit combo->activated(1);
    click(w, "cmdUpdate");
    QCOMPARE(p.d->BitmapTable[1].BackStyle, 1);
    QCOMPARE(p.d->BitmapTable[0].BackStyle, 0);
    QCOMPARE(text(w, "lblBackStyle"), QStringLiteral("Transparent"));
}

void TestProjectBitmapsWindow::gauges() {
    Project p;
    for (int i = 0; i < 256; ++i) p.fakeEntry(i, "f" + std::to_string(i), 1);
    p.d->BitmapCapacityPages = 1024;
    frmProjectBitmaps* w = ShowProjectBitmaps(*p.d, nullptr);
    auto* count = control<QProgressBar>(w, "PBCount");
    auto* size = control<QProgressBar>(w, "PBSize");
    // 256 of 512 entries is 50 percent, and 256 one-page entries in a capacity of 1024 pages is 25
    // percent.
    QCOMPARE(count->value(), 50);
    QCOMPARE(size->value(), 25);
    QVERIFY(count->styleSheet().contains(QStringLiteral("black")));
    QCOMPARE(count->orientation(), Qt::Vertical);
    // The window has to be closed before the table is changed by hand. While it is open,
    // ShowProjectBitmaps returns that same window, so the new figures would not be tested on a
    // fresh load.
    click(w, "CmdClose");

    // 512 bitmaps fill the count gauge; a total exactly at capacity fills the size gauge.
    for (int i = 256; i < 512; ++i) p.fakeEntry(i, "f" + std::to_string(i), 3);
    // The first 256 entries take one page each and the other 256 take three, so the total is 1024
    // pages and equals the capacity exactly.
    p.d->BitmapCapacityPages = 256 + 256 * 3;
    w = ShowProjectBitmaps(*p.d, nullptr);
    QCOMPARE(control<QProgressBar>(w, "PBCount")->value(), 100);
    QCOMPARE(control<QProgressBar>(w, "PBSize")->value(), 100);
    click(w, "CmdClose");

    // A total beyond capacity (an old project) leaves the size gauge as it was.
    p.d->BitmapCapacityPages = 100;
    w = ShowProjectBitmaps(*p.d, nullptr);
    // The total is still 1024 pages against a capacity of 100. The window is new and its gauge has
    // not been set yet, so "as it was" means 0 here, not 100.
    QCOMPARE(control<QProgressBar>(w, "PBSize")->value(), 0);
    QCOMPARE(text(w, "lblMaxSize"), QStringLiteral("100"));
}

void TestProjectBitmapsWindow::manageWindowIsSingle() {
    Project p;
    frmProjectBitmaps* first = ShowProjectBitmaps(*p.d, nullptr);
    // While the window is open, a second request hands back the same one. Once it is closed the
    // registry no longer finds it, and the next request registers a window again.
    QCOMPARE(ShowProjectBitmaps(*p.d, nullptr), first);
    first->close();
    QVERIFY(!openWindow(p));
    frmProjectBitmaps* second = ShowProjectBitmaps(*p.d, nullptr);
    QVERIFY(second != nullptr);
    QCOMPARE(openWindow(p), second);
}

void TestProjectBitmapsWindow::pickModeControls() {
    Project p;
    addBitmaps(p, 2);
    PickScript script;
    bool checked = false;
    script.run(p, [&](frmProjectBitmaps* w) {
        // The conditions are gathered into one flag and verified after the pick, so that a wrong
        // control cannot keep the script from reaching the Cancel click that ends the wait.
        checked = control<QPushButton>(w, "CmdClose")->text() == QLatin1String("Add Bitmaps To Object") &&
                  control<QPushButton>(w, "cmdCancel")->isVisible() &&
                  control<QLabel>(w, "lblHoldCtrlKey")->isVisible() &&
                  control<QLabel>(w, "lblHoldCtrlKey")->text() ==
                      QLatin1String("Hold \"Ctrl\" key down to select multiple Bitmaps") &&
                  !control<QPushButton>(w, "cmdAdd")->isEnabled() &&
                  !control<QPushButton>(w, "cmdRemove")->isEnabled() &&
                  !control<QPushButton>(w, "cmdRemoveAll")->isEnabled() &&
                  control<QListWidget>(w, "List")->selectionMode() == QAbstractItemView::ExtendedSelection &&
                  p.d->Bitmaps.BitmapPickerOpen == -1 && BitmapPickerBusy(*p.d);
        click(w, "cmdCancel");
    });
    PickBitmap(*p.d, nullptr);
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QVERIFY(checked);
    QVERIFY(!BitmapPickerBusy(*p.d));
    QCOMPARE(p.d->Bitmaps.BitmapPickerOpen, 0);
}

void TestProjectBitmapsWindow::pickWithoutClickingTakesTheFirst() {
    Project p;
    addBitmaps(p, 3);
    p.d->Bitmaps.PickedBitmapCount = 9; // kept from an earlier pick until this one hands back
    PickScript script;
    script.run(p, [&](frmProjectBitmaps* w) {
        // Opening the picker resets the slot and the list to -1 but leaves the old count alone
        // until the result is handed back. The odd value 9 makes an early reset visible.
        if (p.d->Bitmaps.PickedBitmapCount != 9 || p.d->Bitmaps.PickedBitmapSlot != -1 ||
            p.d->Bitmaps.PickedBitmapList[0] != -1)
            script.failure = QStringLiteral("load did not reset the slot and the list only");
        click(w, "CmdClose");
    });
    QCOMPARE(PickBitmap(*p.d, nullptr), 0);
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QCOMPARE(pickedList(p), std::vector<int>{0});
    QCOMPARE(p.d->Bitmaps.BitmapPickerOpen, 0);
    QVERIFY(!openWindow(p));
}

void TestProjectBitmapsWindow::pickKeepsClickOrder() {
    Project p;
    addBitmaps(p, 6);
    PickScript script;
    script.run(p, [&](frmProjectBitmaps* w) {
        // The list grows to 3, 1, 5, 0 in click order. The second click on row 1 deselects it and
        // takes it out without disturbing the others, which leaves 3, 5, 0.
        clickRow(w, 3);
        clickRow(w, 1, Qt::ControlModifier);
        clickRow(w, 5, Qt::ControlModifier);
        clickRow(w, 0, Qt::ControlModifier);
        clickRow(w, 1, Qt::ControlModifier); // deselected: leaves the list
        click(w, "CmdClose");
    });
    const std::vector<int> picked = PickBitmaps(*p.d, nullptr);
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QCOMPARE(picked, (std::vector<int>{3, 5, 0}));
    QCOMPARE(pickedList(p), (std::vector<int>{3, 5, 0}));
    QCOMPARE(p.d->Bitmaps.PickedBitmapList[3], -1);
    // The highlighted entry was deselected: the last one clicked that is still selected.
    QCOMPARE(p.d->Bitmaps.PickedBitmapSlot, 0);

    // A second pick on the same project must start from an empty list, so nothing of 3, 5, 0 may
    // remain. PickBitmap returns a single slot, here the last one clicked, while the full pick
    // stays readable in the project's state.
    script.run(p, [&](frmProjectBitmaps* w) {
        clickRow(w, 2);
        clickRow(w, 4, Qt::ControlModifier);
        click(w, "CmdClose");
    });
    QCOMPARE(PickBitmap(*p.d, nullptr), 4);
    QCOMPARE(pickedList(p), (std::vector<int>{2, 4}));
}

void TestProjectBitmapsWindow::pickRangeAddsUnclickedInListOrder() {
    Project p;
    addBitmaps(p, 6);
    PickScript script;
    script.run(p, [&](frmProjectBitmaps* w) {
        clickRow(w, 4);
        // The Shift click selects rows 1 to 4, with row 4 as the anchor. The clicked rows come
        // first in click order, 4 then 1; rows 2 and 3, selected only by the range, follow in list
        // order. The slot is 1, the row clicked last.
        clickRow(w, 1, Qt::ShiftModifier);
        click(w, "CmdClose");
    });
    const std::vector<int> picked = PickBitmaps(*p.d, nullptr);
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QCOMPARE(picked, (std::vector<int>{4, 1, 2, 3}));
    QCOMPARE(p.d->Bitmaps.PickedBitmapCount, 4);
    QCOMPARE(p.d->Bitmaps.PickedBitmapSlot, 1);
}

void TestProjectBitmapsWindow::cancelAndCloseBoxPickNothing() {
    Project p;
    addBitmaps(p, 4);
    PickScript script;
    script.run(p, [&](frmProjectBitmaps* w) {
        clickRow(w, 2);
        clickRow(w, 3, Qt::ControlModifier);
        click(w, "cmdCancel");
    });
    QCOMPARE(PickBitmap(*p.d, nullptr), -1);
    QCOMPARE(p.d->Bitmaps.PickedBitmapSlot, -1);
    QCOMPARE(p.d->Bitmaps.PickedBitmapCount, 0);
    QCOMPARE(p.d->Bitmaps.BitmapPickerOpen, 0);

    script.run(p, [&](frmProjectBitmaps* w) {
        clickRow(w, 1);
        // Closing the window counts as a cancel: the selected row 1 is dropped, and slot and count
        // end as they do after cmdCancel.
        w->close(); // the window's close box
    });
    QVERIFY(PickBitmaps(*p.d, nullptr).empty());
    QCOMPARE(p.d->Bitmaps.PickedBitmapSlot, -1);
    QCOMPARE(p.d->Bitmaps.PickedBitmapCount, 0);
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
}

void TestProjectBitmapsWindow::secondCallerOnlyRaises() {
    Project p;
    addBitmaps(p, 3);
    QWidget first, second;
    // 99 is neither a slot in this table nor the -1 of a refused pick, so the later comparison
    // proves that the nested call really ran and gave an answer.
    int secondResult = 99;
    frmProjectBitmaps* during = nullptr;
    PickScript script;
    script.run(p, [&](frmProjectBitmaps* w) {
        clickRow(w, 2);
        // This call runs inside the first caller's wait. It has to return without waiting itself,
        // or the script would not get to the click that closes the picker. The first caller must
        // still receive its own pick, slot 2.
        secondResult = PickBitmap(*p.d, &second); // returns at once
        during = openWindow(p);
        if (ShowProjectBitmaps(*p.d, nullptr) != w || !w->pickMode())
            script.failure = QStringLiteral("the menu did not just raise the picker");
        click(w, "CmdClose");
    });
    QCOMPARE(PickBitmap(*p.d, &first), 2);
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QCOMPARE(secondResult, -1);
    QVERIFY(during != nullptr);
    QCOMPARE(p.d->Bitmaps.PickedBitmapSlot, 2);
}

void TestProjectBitmapsWindow::manageWindowIsNotShared() {
    Project p;
    addBitmaps(p, 3);
    // QPointer turns null when the window is destroyed, so it can be compared and tested later
    // without the risk of a dangling pointer.
    QPointer<frmProjectBitmaps> manage = ShowProjectBitmaps(*p.d, nullptr);
    PickScript script;
    script.run(p, [&](frmProjectBitmaps* w) {
        if (w == manage.data()) script.failure = QStringLiteral("the manage window was used as the picker");
        clickRow(w, 1);
        click(w, "CmdClose");
    });
    QCOMPARE(PickBitmap(*p.d, nullptr), 1);
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    // Deferred deletions normally wait for an event loop, and the test is not running one at this
    // point, so they are delivered by hand. The manage window must then be gone: a picker replaces
    // it instead of standing beside it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(manage.isNull());
}

void TestProjectBitmapsWindow::ownerGoingAwayEndsTheWait() {
    Project p;
    addBitmaps(p, 3);
    // Created on the heap because the script deletes it in the middle of the pick. The pointer is
    // dangling once PickBitmap returns and must not be used again.
    auto* owner = new QWidget;
    QPointer<frmProjectBitmaps> picker;
    PickScript script;
    script.run(p, [&](frmProjectBitmaps* w) {
        picker = w;
        clickRow(w, 2);
        delete owner;
    });
    // Row 2 was selected when the owner went away, yet the result is -1: losing the owner counts
    // as picking nothing. The checks that follow make sure that no window, open flag or busy state
    // is left to block the next pick.
    QCOMPARE(PickBitmap(*p.d, owner), -1);
    QVERIFY2(script.failure.isEmpty(), qPrintable(script.failure));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(picker.isNull());
    QVERIFY(!openWindow(p));
    QCOMPARE(p.d->Bitmaps.BitmapPickerOpen, 0);
    QCOMPARE(p.d->Bitmaps.PickedBitmapCount, 0);
    QVERIFY(!BitmapPickerBusy(*p.d));
}

// Supplies main(), which creates the application object and runs the slots. The moc file is
// included after it because the Q_OBJECT class is declared in a source file, so its meta-object
// code has to be compiled together with the class.
QTEST_MAIN(TestProjectBitmapsWindow)
#include "tst_frmprojectbitmaps.moc"
