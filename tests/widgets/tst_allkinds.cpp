// A form holding widgets of every widget kind, taken through the project file: every
// record comes back as it was and the form draws the same, at zoom 1 and 2, in both draw modes; and
// every kind shows on it.
#include "AllKindsFixture.h"
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/Project.h"

#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;

class tst_AllKinds : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    ScriptedUiHooks ui_;

private slots:
    void saveAndOpen_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom 1") << 1;
        QTest::newRow("zoom 2") << 2;
    }
    void saveAndOpen() {
        QFETCH(int, zoom);
        auto d = makeDesigner(dir_.path(), &ui_);
        d->ZoomFactor = static_cast<std::int16_t>(zoom);
        SetupEditorFrame(*d);
        AllKindsFixture::addBitmaps(*d);
        // Every widget kind is on the form and painted: one without a draw procedure, or left out of
        // the paint order, is missing, not skipped.
        const std::vector<int> kinds = AllKindsFixture::drawnKinds(*d);
        QCOMPARE(kinds, std::vector<int>(Kind::Widgets.begin(), Kind::Widgets.end()));
        QVERIFY2(Kind::namesEachWidgetOnce(d->WidgetDrawOrder), "the paint order leaves a kind out");
        AllKindsFixture::fillForm(*d, 0, 2 * int(kinds.size()));
        d->Widget(0, 3).Selected = VbTrue;
        const std::vector<WidgetRecord> before = [&] {
            std::vector<WidgetRecord> out;
            for (int slot = 0; slot < MaxWidgets; ++slot) out.push_back(d->Widget(0, slot));
            return out;
        }();
        DrawScreen(*d, d->Canvas, 0, 0);
        const QImage objects = d->Canvas.image();
        DrawScreen(*d, d->Canvas, 0, 1);
        const QImage touch = d->Canvas.image();
        QVERIFY(objects != touch);

        const QString path = dir_.path() + QStringLiteral("/allkinds.pjt");
        QVERIFY(SaveProjectTo(*d, path, QStringLiteral("allkinds")));

        auto opened = makeDesigner(dir_.path(), &ui_);
        opened->ZoomFactor = 5;
        OpenProject(*opened, path);
        QCOMPARE(opened->ProjectStatus, 0);
        QCOMPARE(int(opened->ZoomFactor), zoom);
        SetupEditorFrame(*opened);
        for (int slot = 0; slot < MaxWidgets; ++slot) {
            const WidgetRecord& r = opened->Widget(0, slot);
            // Selection is an editor state that the file does not keep.
            WidgetRecord expected = before[std::size_t(slot)];
            expected.Selected = r.Selected;
            QVERIFY2(r == expected, qPrintable(QStringLiteral("slot %1").arg(slot)));
        }
        opened->Widget(0, 3).Selected = VbTrue;
        DrawScreen(*opened, opened->Canvas, 0, 0);
        QCOMPARE(opened->Canvas.image(), objects);
        DrawScreen(*opened, opened->Canvas, 0, 1);
        QCOMPARE(opened->Canvas.image(), touch);

        // Every kind shows: the form painted without one kind's widgets (its place in the paint order
        // given to no kind) differs from the whole form.
        for (std::size_t place = 0; place < opened->WidgetDrawOrder.size(); ++place) {
            const std::int16_t kind = opened->WidgetDrawOrder[place];
            opened->WidgetDrawOrder[place] = 0;
            DrawScreen(*opened, opened->Canvas, 0, 0);
            opened->WidgetDrawOrder[place] = kind;
            QVERIFY2(opened->Canvas.image() != objects,
                     qPrintable(QStringLiteral("kind %1 shows nothing on the form: its draw procedure draws "
                                               "nothing, or only where other widgets cover it, or the "
                                               "kind needs settings that its defaults lack: give them to "
                                               "it in its case in AllKindsFixture::placeKind")
                                    .arg(kind)));
        }
    }
};

QTEST_MAIN(tst_AllKinds)
#include "tst_allkinds.moc"
