// Every object kind's descriptor is complete: its names, toolbar place, picture and touch block, and
// for a kind that opens a dialog also its drawing, defaults and device contract.
#include "ProjectFixture.h"
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/frmDialogRegistry.h"

#include <QIcon>
#include <QPixmap>
#include <QTest>

#include <memory>

class TestKinds : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(KindPictures); }

    void descriptorIsComplete_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("tip");
        QTest::newRow("TextBox") << 1 << "TextBox" << 3 << "TextBox";
        QTest::newRow("Button") << 2 << "Button" << 2 << "Button";
        QTest::newRow("Needle") << 3 << "Needle" << 10 << "Needle";
        QTest::newRow("NumberBox") << 4 << "NumberBox" << 4 << "Number Box";
        QTest::newRow("Slider") << 5 << "Slider" << 5 << "Slider";
        QTest::newRow("Chart") << 6 << "Graph" << 9 << "Chart";
        QTest::newRow("BarGraph") << 7 << "BarGraph" << 1 << "BarGraph";
        QTest::newRow("PictureBox") << 8 << "PictureBox" << 6 << "Picture Box";
        QTest::newRow("Image") << 9 << "Image" << 7 << "Image";
        QTest::newRow("Shape") << 10 << "Shape" << 8 << "Shape";
    }
    void descriptorIsComplete() {
        QFETCH(int, kind);
        QFETCH(QString, kindName);
        QFETCH(int, button);
        QFETCH(QString, tip);
        auto d = ProjectFixture::makeDesigner();
        RegisterWidgetDialogs(d->Kinds);
        const KindDescriptor& k = d->Kinds[kind];
        QCOMPARE(k.code, kind);
        QCOMPARE(QString::fromLatin1(k.kindName.data(), qsizetype(k.kindName.size())), kindName);
        QCOMPARE(QString::fromLatin1(k.namePrefix.data(), qsizetype(k.namePrefix.size())), kindName + "_");
        QCOMPARE(k.toolbarButton, button);
        QCOMPARE(d->Kinds.kindOfToolbarButton(button), kind);
        QCOMPARE(QString::fromLatin1(k.toolbarTip), tip);
        QVERIFY(k.toolbarPicture);
        QCOMPARE(QPixmap(QString::fromLatin1(k.toolbarPicture)).size(), QSize(24, 24));
        QVERIFY(k.touch.TouchZone > 8 && k.touch.FunctionCode > 8);
        if (k.openDialog) {
            QVERIFY(k.draw);
            QVERIFY(k.setDefaults);
            QVERIFY(k.contract);
            QVERIFY(!k.contract->properties.empty());
            QVERIFY(!k.contract->commands.empty());
            for (const CommandRow& c : k.contract->commands) QVERIFY(c.command);
        }
    }

    void formHasItsContractAndDialog() {
        auto d = ProjectFixture::makeDesigner();
        RegisterWidgetDialogs(d->Kinds);
        const KindDescriptor& form = d->Kinds[Kind::Form];
        QCOMPARE(form.code, Kind::Form);
        QVERIFY(form.contract && form.openDialog);
        QCOMPARE(form.toolbarButton, 0);
    }
};

QTEST_MAIN(TestKinds)
#include "tst_kinds.moc"
