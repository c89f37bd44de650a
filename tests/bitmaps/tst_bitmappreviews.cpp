// Every window that previews a bitmap (Project Bitmaps, the screen and window dialog, every widget
// dialog's bitmap panel), driven as a user drives it: each action reads the bitmap it shows once, and
// the picture box on screen is the preview drawn for the bitmap whose facts the window shows.
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/KindRegistry.h"
#include "core/QtWindowRegistry.h"
#include "platform/Surface.h"
#include "resources/Bitmap.h"
#include "resources/BitmapState.h"
#include "resources/frmProjectBitmaps.h"
#include "widgets/common/BitmapFactsView.h"
#include "widgets/common/frmDialogRegistry.h"
#include "widgets/common/frmWidgetDialog.h"
#include "widgets/screen/frmWid_Screen.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <limits>
#include <memory>

namespace {

// e0.bmp .. e15.bmp, one colour each, in table slots 0 .. 15: enough for every entry of every kind.
constexpr int Files = 16;

QString fileName(int i) {
    return QStringLiteral("e%1.bmp").arg(i);
}

QRgb colourOf(int i) {
    return qRgb(10 * i + 5, 200 - 10 * i, 40 + 5 * i);
}

// A project with the files above in its table, the widget dialogs registered, and a log of the bitmap
// files the reader is asked for.
struct Scene {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    std::unique_ptr<Designer> d;
    QHash<QByteArray, QString> names; // a file's bytes: its name
    QStringList requested;            // the files asked for since watch(), in order

    Scene() {
        d = ProjectFixture::makeDesigner(dir.path(), &ui);
        QDir().mkpath(d->ResFolder());
        SetupEditorFrame(*d);
        RegisterWidgetDialogs(d->Kinds);
        // Setting up reads each file once, as a file saved long ago is read.
        d->Bitmaps.ReadSeam.Now = [] { return std::numeric_limits<std::int64_t>::max() / 2; };
        for (int i = 0; i < Files; ++i) {
            save(fileName(i), colourOf(i));
            QCOMPARE(AddProjectBitmap(*d, fileName(i)), BitmapStatusCode::Success);
        }
    }
    ~Scene() {
        // Windows still open go while the Designer they work on exists.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    QString res(const QString& name) const { return d->ResFolder() + name; }
    void save(const QString& name, QRgb colour) {
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(res(name), "BMP"));
    }

    // From now on every file counts as changed a moment ago and the cache is empty, so that the reader
    // reads each file it is asked for (and the cache serves none of them without a reading): the log
    // holds one entry per request.
    void watch() {
        names.clear();
        for (const QString& name : QDir(d->ResFolder()).entryList(QDir::Files)) {
            QFile f(res(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            names.insert(f.readAll(), name);
        }
        d->Bitmaps.Cache = BitmapFileCache{};
        requested.clear();
        d->Bitmaps.ReadSeam.Now = [] { return std::int64_t(0); };
        d->Bitmaps.ReadSeam.Returned = [this](int attempt, QByteArray& bytes) {
            if (attempt == 1) requested << names.value(bytes, QStringLiteral("?"));
        };
    }

    // Widget 0 of form 0 of the kind, entry i of its bitmaps naming e<i>.bmp; its dialog opened for it.
    frmWidgetDialog* openWidgetDialog(int kind) {
        const int slot = ProjectFixture::addWidget(*d, 0, kind);
        WidgetRecord& w = d->Widget(0, slot);
        if (d->Kinds[kind].setDefaults) d->Kinds[kind].setDefaults(w);
        for (int i = 0; i < Files; ++i) {
            w.BitmapName.set(i, fileName(i).toStdString());
            w.BitmapSlot[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
        }
        w.Count = 2; // the Image's frames
        d->CurrentScreen = 0;
        d->CurrentWidget = static_cast<std::int16_t>(slot);
        d->CurrentWidgetKind = static_cast<std::int16_t>(kind);
        d->Kinds[kind].openDialog(*d, nullptr, DialogMode::Edit);
        return OpenWidgetDialogOf(*d, kind);
    }
};

// Clicks `getBitmap` and answers the picker with table slot `slot`; what the picker itself reads is
// left out of the log.
void pickThroughPicker(Scene& s, QPushButton* getBitmap, int slot) {
    QTimer::singleShot(0, [&s, slot] {
        auto* picker = WindowRegistry::of(*s.d).find<frmProjectBitmaps>();
        if (!picker) return;
        picker->findChild<QListWidget*>(QStringLiteral("List"))->setCurrentRow(slot);
        s.requested.clear();
        picker->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    QTest::mouseClick(getBitmap, Qt::LeftButton);
}

QListWidget* listOf(QWidget* w) {
    return w->findChild<QListWidget*>(QStringLiteral("List"));
}

void clickRow(QWidget* w, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QListWidget* list = listOf(w);
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}

void clickButton(QWidget* w, const char* name) {
    QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

// The window's preview box, the label that shows it, and the bitmap whose facts the window shows
// (empty: none).
struct PreviewParts {
    const Surface* preview = nullptr;
    const QLabel* pic = nullptr;
    QString shown;
};

PreviewParts partsOf(QWidget* window) {
    if (auto* bitmaps = qobject_cast<frmProjectBitmaps*>(window)) {
        const QListWidgetItem* current = listOf(bitmaps)->currentItem();
        const bool facts = !bitmaps->findChild<QLabel*>(QStringLiteral("lblWidth"))->text().isEmpty();
        return {&bitmaps->preview(), bitmaps->findChild<QLabel*>(QStringLiteral("Pic")),
                current && facts ? current->text() : QString()};
    }
    if (auto* facts = dynamic_cast<BitmapFactsView*>(window))
        return {&facts->preview(), facts->Pic, facts->lblBitmapName->text()};
    return {};
}

// An action in a window set up by the row: returns the window it left open.
using Act = std::function<QWidget*()>;
// Sets the scene up for the action (opening what the action needs).
using Arrange = std::function<Act(Scene&)>;

} // namespace

Q_DECLARE_METATYPE(Arrange)

class TestBitmapPreviews : public QObject {
    Q_OBJECT
private slots:
    void eachActionReadsTheShownBitmapOnce_data();
    void eachActionReadsTheShownBitmapOnce();
};

void TestBitmapPreviews::eachActionReadsTheShownBitmapOnce_data() {
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<int>("readings"); // of the bitmap shown afterwards; no other file is read

    // ---- Project Bitmaps ----
    const auto bitmaps = [](std::function<void(QWidget*)> act) {
        return Arrange([act](Scene& s) -> Act {
            QWidget* w = ShowProjectBitmaps(*s.d, nullptr);
            return [w, act] {
                act(w);
                return w;
            };
        });
    };
    QTest::newRow("Project Bitmaps: opening") << Arrange([](Scene& s) -> Act {
        return [&s] { return static_cast<QWidget*>(ShowProjectBitmaps(*s.d, nullptr)); };
    }) << 1;
    QTest::newRow("Project Bitmaps: click") << bitmaps([](QWidget* w) { clickRow(w, 2); }) << 1;
    QTest::newRow("Project Bitmaps: Ctrl+click")
        << bitmaps([](QWidget* w) { clickRow(w, 2, Qt::ControlModifier); }) << 1;
    QTest::newRow("Project Bitmaps: Shift+click")
        << bitmaps([](QWidget* w) { clickRow(w, 3, Qt::ShiftModifier); }) << 1;
    QTest::newRow("Project Bitmaps: Down key")
        << bitmaps([](QWidget* w) { QTest::keyClick(listOf(w), Qt::Key_Down); }) << 1;
    // The selection changes, the highlighted entry stays: nothing new to show.
    QTest::newRow("Project Bitmaps: Ctrl+Space")
        << bitmaps([](QWidget* w) { QTest::keyClick(listOf(w), Qt::Key_Space, Qt::ControlModifier); }) << 0;
    QTest::newRow("Project Bitmaps: entry chosen from code")
        << bitmaps([](QWidget* w) { listOf(w)->setCurrentRow(4); }) << 1;
    // The add reads the file once to check it, the preview once.
    QTest::newRow("Project Bitmaps: Add") << Arrange([](Scene& s) -> Act {
        QWidget* w = ShowProjectBitmaps(*s.d, nullptr);
        s.save(QStringLiteral("new.bmp"), qRgb(1, 2, 3));
        s.ui.queueFiles({s.res(QStringLiteral("new.bmp"))});
        return [w] {
            clickButton(w, "cmdAdd");
            return w;
        };
    }) << 2;
    QTest::newRow("Project Bitmaps: Remove") << Arrange([](Scene& s) -> Act {
        QWidget* w = ShowProjectBitmaps(*s.d, nullptr);
        clickRow(w, 3);
        return [w] {
            clickButton(w, "cmdRemove");
            return w;
        };
    }) << 1;
    QTest::newRow("Project Bitmaps: Remove All") << Arrange([](Scene& s) -> Act {
        QWidget* w = ShowProjectBitmaps(*s.d, nullptr);
        s.ui.queueYes();
        return [w] {
            clickButton(w, "cmdRemoveAll");
            return w;
        };
    }) << 0;

    // ---- the screen and window dialog ----
    const auto formWithBackground = [](Scene& s) {
        ScreenRecord& form = s.d->ScreenTable[0];
        form.Style = 1;
        form.BackgroundBitmap = fileName(1).toStdString();
        form.BackgroundBitmapValid = 1;
        s.d->CurrentScreen = 0;
        s.d->CurrentWidget = 0;
        s.d->CurrentWidgetKind = Kind::Form;
    };
    QTest::newRow("Screen dialog: opening") << Arrange([formWithBackground](Scene& s) -> Act {
        formWithBackground(s);
        return [&s] { return static_cast<QWidget*>(OpenScreenDialog(*s.d, nullptr, DialogMode::Edit)); };
    }) << 1;
    QTest::newRow("Screen dialog: Get Bitmap") << Arrange([formWithBackground](Scene& s) -> Act {
        formWithBackground(s);
        frmWid_Screen* w = OpenScreenDialog(*s.d, nullptr, DialogMode::Edit);
        return [&s, w] {
            pickThroughPicker(s, w->cmdLoad, 9);
            return w;
        };
    }) << 1;

    // ---- every widget dialog with a bitmap panel ----
    for (const int kind : Kind::Widgets) {
        Scene probe;
        frmWidgetDialog* dialog = probe.openWidgetDialog(kind);
        if (!dialog || !dialog->lblBitmapName) continue;
        const QString name = QString::fromLatin1(Kind::name(kind).data(), qsizetype(Kind::name(kind).size()));
        const auto row = [&](const char* action) -> QTestData& {
            return QTest::addRow("%s dialog: %s", qPrintable(name), action);
        };
        const auto inDialog = [kind](std::function<void(Scene&, frmWidgetDialog*)> act) {
            return Arrange([kind, act](Scene& s) -> Act {
                frmWidgetDialog* w = s.openWidgetDialog(kind);
                return [&s, w, act] {
                    act(s, w);
                    return static_cast<QWidget*>(w);
                };
            });
        };
        row("opening") << Arrange([kind](Scene& s) -> Act {
            return [&s, kind] { return static_cast<QWidget*>(s.openWidgetDialog(kind)); };
        }) << 1;
        if (dialog->cmdLoad && dialog->cmdLoad->isEnabled())
            row("Get Bitmap") << inDialog([](Scene& s, frmWidgetDialog* w) {
                pickThroughPicker(s, w->cmdLoad, 9);
            }) << 1;
        if (dialog->ComboWidBitmap && dialog->ComboWidBitmap->isEnabled() &&
            dialog->ComboWidBitmap->count() > 1) {
            row("Down key on the bitmap entries") << inDialog([](Scene&, frmWidgetDialog* w) {
                QTest::keyClick(w->ComboWidBitmap, Qt::Key_Down);
            }) << 1;
            row("bitmap entry chosen from code")
                << inDialog([](Scene&, frmWidgetDialog* w) { w->ComboWidBitmap->setCurrentIndex(1); }) << 1;
        }
        // The frame buttons of the Image dialog.
        if (dialog->findChild<QPushButton*>(QStringLiteral("CmdPluse")))
            row("next frame") << inDialog([](Scene&, frmWidgetDialog* w) { clickButton(w, "CmdPluse"); })
                              << 1;
        // The Picture Box dialog's Remove: the bitmap's facts and its picture go.
        if (dialog->findChild<QPushButton*>(QStringLiteral("CmdRemove")))
            row("Remove") << inDialog([](Scene&, frmWidgetDialog* w) { clickButton(w, "CmdRemove"); }) << 0;
    }
}

void TestBitmapPreviews::eachActionReadsTheShownBitmapOnce() {
    QFETCH(Arrange, arrange);
    QFETCH(int, readings);
    Scene s;
    const Act act = arrange(s);
    s.watch();
    QWidget* window = act();
    QVERIFY(window);
    const PreviewParts parts = partsOf(window);
    QVERIFY(parts.preview && parts.pic);

    QStringList expected;
    for (int i = 0; i < readings; ++i) expected << parts.shown;
    QCOMPARE(s.requested, expected);

    // The box shows the picture of the bitmap whose facts are shown, black without one, and the label
    // on screen shows the box as drawn.
    QRgb colour = qRgb(0, 0, 0);
    if (!parts.shown.isEmpty()) {
        QFile f(s.res(parts.shown));
        QVERIFY(f.open(QIODevice::ReadOnly));
        colour = QImage::fromData(f.readAll(), "BMP").pixel(0, 0);
    }
    QCOMPARE(QColor(parts.preview->image().pixel(64, 64)), QColor(colour));
    QCOMPARE(parts.pic->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             parts.preview->image().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestBitmapPreviews)
#include "tst_bitmappreviews.moc"
