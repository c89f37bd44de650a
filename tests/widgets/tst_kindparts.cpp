// Every widget kind of Kind::Widgets has each part the program asks of a kind: its descriptor under its
// own code, its names, its object toolbar button with picture and tip, a tree picture of its own, a draw
// procedure that draws it (as the all-kinds form of AllKindsFixture holds it), its defaults, a dialog opener
// that opens its dialog, and a device contract whose slot begins with the kind code and object ID and lists
// its touch block. The rows come from the kind list, so a kind added there is checked without a row of its
// own. (Its places in the paint order and the touch list, and its names, are checked when the program
// compiles.)
#include "AllKindsFixture.h"
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/TreeNodes.h"
#include "editor/ProjectTreeView.h"
#include "editor/ToolbarCommands.h"
#include "widgets/common/frmDialogRegistry.h"
#include "widgets/common/frmWidgetDialog.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;

class tst_KindParts : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    Designer& d() { return *d_; }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(KindPictures); }

    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        SetupEditorFrame(d());
        RegisterWidgetDialogs(d().Kinds);
    }

    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void everyPart_data() {
        QTest::addColumn<int>("kind");
        for (const int kind : Kind::Widgets) QTest::addRow("code %d", kind) << kind;
    }
    void everyPart() {
        QFETCH(int, kind);
        const KindDescriptor& k = d().Kinds[kind];
        QCOMPARE(k.code, kind);

        // Names.
        QVERIFY(!k.kindName.empty() && !k.namePrefix.empty());
        QCOMPARE(KindText(k.kindName), KindText(Kind::name(kind)));
        QCOMPARE(KindText(k.namePrefix), KindText(Kind::namePrefix(kind)));

        // The object toolbar's button, and the tree's picture.
        QVERIFY(k.toolbarButton >= 1 && k.toolbarButton <= ObjectToolbarButtons);
        QCOMPARE(ObjectToolbarKind(d(), k.toolbarButton), kind);
        QVERIFY(k.toolbarTip && *k.toolbarTip);
        QVERIFY(k.toolbarPicture);
        QVERIFY2(
            QPixmap(QString::fromLatin1(k.toolbarPicture)).size() == QSize(24, 24),
            qPrintable(QStringLiteral("no 24 x 24 toolbar picture %1: add it to widgets/KindPictures.qrc")
                           .arg(QString::fromLatin1(k.toolbarPicture))));
        const int treePicture = TreeImage::forKind(d(), kind);
        QVERIFY(treePicture >= 1 && treePicture <= ProjectTreeView::ImageCount);
        const QSet<int> notKinds{TreeImage::Screen, TreeImage::Window1, TreeImage::Window2,
                                 TreeImage::Project};
        QVERIFY2(!notKinds.contains(treePicture), "a form's or the project's picture");
        QVERIFY2(
            !ProjectTreeView::imageListIcon(treePicture).isNull(),
            qPrintable(QStringLiteral("tree picture %1 is missing: add a 16 x 16 picture to "
                                      "editor/TreePictures.qrc as %2 (the alias %3)")
                           .arg(treePicture)
                           .arg(ProjectTreeView::imageListPath(treePicture),
                                ProjectTreeView::imageListPath(treePicture).section(QLatin1Char('/'), -1))));

        // Defaults, and a draw procedure that draws the widget as the all-kinds form holds it.
        QVERIFY(k.setDefaults);
        QVERIFY(k.draw);
        AllKindsFixture::addBitmaps(d());
        const int slot = AllKindsFixture::placeKind(d(), 0, kind, 20, 20);
        QVERIFY(slot >= 0);
        DrawScreenBackground(d(), d().Canvas, 0, 0);
        const QImage empty = d().Canvas.image();
        k.draw(d(), d().Canvas, 0, slot, kind, 0);
        QVERIFY2(d().Canvas.image() != empty,
                 qPrintable(QStringLiteral("kind %1 draws nothing as AllKindsFixture::placeKind places it: "
                                           "either its draw procedure draws nothing there, or the kind "
                                           "needs settings that its defaults lack (a size, bitmaps): "
                                           "give them to it in its case in placeKind")
                                .arg(kind)));

        // The dialog opener opens this kind's dialog.
        QVERIFY(k.openDialog);
        k.openDialog(d(), nullptr, DialogMode::Add);
        QPointer<frmWidgetDialog> dialog = OpenWidgetDialogOf(d(), kind);
        QVERIFY(dialog);
        QCOMPARE(dialog->kind(), kind);

        // The device contract: the slot's head and the touch block that the build and the console read.
        QVERIFY(k.contract);
        const DeviceContract& c = *k.contract;
        QVERIFY(c.header.empty());
        QVERIFY(c.slot.size() > 2);
        QCOMPARE(c.slot[0].offset, 0);
        QVERIFY(c.slot[0].source.number == &WidgetRecord::Kind);
        QCOMPARE(c.slot[1].offset, 1);
        QVERIFY(c.slot[1].source.number == &WidgetRecord::ObjectID);
        QVERIFY2(InByteOrder(c.slot, 128), "fields in byte order within the slot");
        QVERIFY(k.touch.TouchZone > 0);
        QCOMPARE(PropertyCodeOf(c, "TouchZone"), k.touch.TouchZone);
        QCOMPARE(PropertyCodeOf(c, "SoundEvent"), k.touch.SoundEvent);
        QCOMPARE(PropertyCodeOf(c, "NotifyHostEvent"), k.touch.NotifyHostEvent);
        QCOMPARE(PropertyCodeOf(c, "FunctionCode"), k.touch.FunctionCode);
    }

    // What tells the kinds apart is each kind's own.
    void partsAreTheKindsOwn() {
        QSet<QString> names, prefixes, pictures;
        QSet<int> treePictures;
        for (const int kind : Kind::Widgets) {
            const KindDescriptor& k = d().Kinds[kind];
            names.insert(KindText(k.kindName));
            prefixes.insert(KindText(k.namePrefix));
            pictures.insert(QString::fromLatin1(k.toolbarPicture ? k.toolbarPicture : ""));
            treePictures.insert(TreeImage::forKind(d(), kind));
        }
        QCOMPARE(names.size(), Kind::WidgetCount);
        QCOMPARE(prefixes.size(), Kind::WidgetCount);
        QCOMPARE(pictures.size(), Kind::WidgetCount);
        QCOMPARE(treePictures.size(), Kind::WidgetCount);
    }
};

QTEST_MAIN(tst_KindParts)
#include "tst_kindparts.moc"
