// Every object kind's descriptor, one run over all of them: its names, toolbar place and picture, its
// drawing, defaults and dialog, and its device contract: the console's tables of the size the module's
// tables have, beginning with the head and ending with the touch and function block at the
// descriptor's codes, and the build's slot layout in byte order within the record.
#include "ProjectFixture.h"
#include "WidgetFixtures.h"
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/frmDialogRegistry.h"

#include <QIcon>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>

class TestKinds : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(KindPictures); }

    void descriptorIsComplete_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("properties");
        QTest::addColumn<int>("commands");
        struct Row {
            int kind;
            const char* kindName;
            int button;
            const char* tip;
            int properties;
            int commands;
        };
        static constexpr Row rows[] = {
            {Kind::TextBox, "TextBox", 3, "TextBox", 30, 8},
            {Kind::Button, "Button", 2, "Button", 39, 6},
            {Kind::Needle, "Needle", 10, "Needle", 29, 5},
            {Kind::NumberBox, "NumberBox", 4, "Number Box", 40, 5},
            {Kind::Slider, "Slider", 5, "Slider", 38, 5},
            {Kind::Chart, "Graph", 9, "Chart", 38, 8},
            {Kind::BarGraph, "BarGraph", 1, "BarGraph", 35, 5},
            {Kind::PictureBox, "PictureBox", 6, "Picture Box", 30, 15},
            {Kind::Image, "Image", 7, "Image", 24, 7},
            {Kind::Shape, "Shape", 8, "Shape", 26, 4},
        };
        // A row for every widget kind: one missing here fails instead of going unchecked.
        for (const int kind : Kind::Widgets) {
            const Row* r =
                std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return r.kind == kind; });
            if (r == std::end(rows))
                QTest::addRow("code %d", kind) << kind << false << QString() << 0 << QString() << 0 << 0;
            else
                QTest::newRow(r->kindName)
                    << kind << true << r->kindName << r->button << r->tip << r->properties << r->commands;
        }
    }
    void descriptorIsComplete() {
        QFETCH(int, kind);
        QFETCH(bool, listed);
        QFETCH(QString, kindName);
        QFETCH(int, button);
        QFETCH(QString, tip);
        QFETCH(int, properties);
        QFETCH(int, commands);
        QVERIFY2(listed, qPrintable(QStringLiteral("kind %1 has no row: give it its names, toolbar place and "
                                                   "table sizes in descriptorIsComplete_data")
                                        .arg(kind)));
        auto d = ProjectFixture::makeDesigner();
        RegisterWidgetDialogs(d->Kinds);
        const KindDescriptor& k = d->Kinds[kind];

        // Names, toolbar and pictures.
        QCOMPARE(k.code, kind);
        QCOMPARE(KindText(k.kindName), kindName);
        QCOMPARE(KindText(k.namePrefix), kindName + "_");
        QCOMPARE(k.toolbarButton, button);
        QCOMPARE(d->Kinds.kindOfToolbarButton(button), kind);
        QCOMPARE(QString::fromLatin1(k.toolbarTip), tip);
        QVERIFY(k.toolbarPicture);
        QCOMPARE(QPixmap(QString::fromLatin1(k.toolbarPicture)).size(), QSize(24, 24));

        // What the editor and the dialogs call.
        QVERIFY(k.draw);
        QVERIFY(k.setDefaults);
        QVERIFY(k.openDialog);

        // The console's tables.
        QVERIFY(k.contract);
        const DeviceContract& c = *k.contract;
        // The row's sizes count the console's entries: every listed field of the contract but the kind
        // code and the object ID, FunctionBytes as its eight bytes, and the kind's GUI commands.
        QVERIFY2(int(c.properties.size()) == properties,
                 qPrintable(QStringLiteral("the console lists %1 properties of kind %2, its row says %3")
                                .arg(c.properties.size())
                                .arg(kind)
                                .arg(properties)));
        QVERIFY2(int(c.commands.size()) == commands,
                 qPrintable(QStringLiteral("the console lists %1 commands of kind %2, its row says %3")
                                .arg(c.commands.size())
                                .arg(kind)
                                .arg(commands)));
        for (const CommandRow& r : c.commands) QVERIFY(r.command);
        QStringList entries;
        QSet<int> codes;
        for (const PropertyRow& r : c.properties) {
            entries << QString::fromStdString(PropertyEntryOf(r));
            QVERIFY2(!codes.contains(r.code), qPrintable(entries.last()));
            codes.insert(r.code);
            QVERIFY2(r.code >= 2 && r.code < 128, qPrintable(entries.last()));
            QVERIFY2(r.field, qPrintable(entries.last()));
        }
        // The console lists the slot's head first and the touch block last, whatever their offsets.
        QVERIFY2(entries.mid(0, 4) == (QStringList{"2,Left,1,0", "4,Top,1,0", "6,Width,1,0", "8,Height,1,0"}),
                 "the console lists the slot's head first: put SlotHead first in the kind's JoinFields");
        QVERIFY2(entries.last() == QStringLiteral("%1,FunctionByte7,0,2").arg(k.touch.FunctionCode + 8),
                 qPrintable(QStringLiteral("the console lists the touch block last, but its last entry is "
                                           "\"%1\": put TouchBlockFields(...) last in the kind's JoinFields")
                                .arg(entries.last())));
        QCOMPARE(PropertyCodeOf(c, "TouchZone"), k.touch.TouchZone);
        QCOMPARE(PropertyCodeOf(c, "TouchZoneOffset"), k.touch.TouchZoneOffset);
        QCOMPARE(PropertyCodeOf(c, "SoundEvent"), k.touch.SoundEvent);
        QCOMPARE(PropertyCodeOf(c, "NotifyHostEvent"), k.touch.NotifyHostEvent);
        QCOMPARE(PropertyCodeOf(c, "BeepDuration"), k.touch.BeepDuration);
        QCOMPARE(PropertyCodeOf(c, "FunctionCode"), k.touch.FunctionCode);

        // The build's slot: the kind code and object ID first, every listed code a field of it.
        QVERIFY(c.header.empty());
        QVERIFY(c.slot.size() > 6);
        QVERIFY(InByteOrder(c.slot, 128));
        QCOMPARE(c.slot[0].offset, 0);
        QVERIFY(c.slot[0].source.number == &WidgetRecord::Kind);
        QCOMPARE(c.slot[1].offset, 1);
        QVERIFY(c.slot[1].source.number == &WidgetRecord::ObjectID);
        for (const PropertyRow& r : c.properties) {
            const auto holds = [&](const SlotField<WidgetRecord>& f) {
                return r.code >= f.offset && r.code < f.offset + f.size;
            };
            QVERIFY2(std::any_of(c.slot.begin(), c.slot.end(), holds), r.name.data());
        }
        for (const PropertyRow& r : c.unlisted) QVERIFY2(!codes.contains(r.code), r.name.data());
    }

    void formHasItsContractAndDialog() {
        auto d = ProjectFixture::makeDesigner();
        RegisterWidgetDialogs(d->Kinds);
        const KindDescriptor& form = d->Kinds[Kind::Form];
        QCOMPARE(form.code, Kind::Form);
        QVERIFY(form.contract && form.openDialog);
        QCOMPARE(form.toolbarButton, 0);
        // The form's header: 16 properties, 18 commands, fields in byte order before the touch list.
        QCOMPARE(int(form.contract->properties.size()), 16);
        QCOMPARE(int(form.contract->commands.size()), 18);
        QVERIFY(form.contract->slot.empty());
        QVERIFY(InByteOrder(form.contract->header, 64));
        QVERIFY(form.contract->header[0].source.number == &ScreenRecord::ObjectCode);
    }
};

QTEST_MAIN(TestKinds)
#include "tst_kinds.moc"
