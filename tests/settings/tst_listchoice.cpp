// A choice made with the keyboard is a choice: in every list of the settings, colour, resource and
// console windows an entry reached with the keys is the one the window shows and commits, as a click would.
#include "StartupFixture.h"
#include "WindowByName.h"
#include "core/MainCode.h"
#include "editor/ColorTool.h"
#include "resources/frmFontEditor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

template <typename T> T* child(QWidget* w, const QString& name) {
    auto* c = w ? w->findChild<T*>(name) : nullptr;
    if (!c) qFatal("no control %s", qPrintable(name));
    return c;
}

// A started designer with the shipped settings files and two entries in each resource table (the
// files need not exist: the windows show the tables' facts).
struct Fixture : StartupFixture {
    Fixture() {
        installAllShipped();
        InitDefaults(*d);
        ui.clear();
        d->CurrentWidgetKind = 11; // the form is the chosen object, as in the editor after start-up
        for (int slot = 0; slot < 2; ++slot) {
            const std::string n = std::to_string(slot);
            BitmapRecord& b = d->BitmapTable[std::size_t(slot)];
            b.FileName = "Picture" + n + ".bmp";
            b.Slot = std::int16_t(slot);
            b.Width = b.Height = 10;
            b.Pages = 1;
            b.BitmapID = -1;
            FontRecord& f = d->FontTable[std::size_t(slot)];
            f.FileTitle = "Font" + n + ".pxf";
            f.FaceName = "Face" + n;
            f.FontID = std::int16_t(slot);
            AudioRecord& a = d->AudioTable[std::size_t(slot)];
            a.FileName = "Clip" + n + ".pxa";
            a.Slot = std::int16_t(slot);
            a.AudioID = -1;
        }
    }
    ~Fixture() {
        // Windows of the registry close while the Designer they work on exists.
        for (QObject* registry : d->events.children()) QMetaObject::invokeMethod(registry, "closeAll");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QString gridValue(QWidget* w, const char* grid, int row) {
    return child<QTableWidget>(w, QString::fromLatin1(grid))->item(row, 1)->text();
}

QString label(QWidget* w, const char* name) {
    return child<QLabel>(w, QString::fromLatin1(name))->text();
}

void click(QWidget* w, const char* button) {
    child<QPushButton>(w, QString::fromLatin1(button))->click();
}

// The code of a "Code,Name,n,n" entry of the console's tables, as the console shows it.
QString entryCode(const std::string& entry) {
    return QString::number(QString::fromStdString(entry).section(QLatin1Char(','), 0, 0).trimmed().toInt());
}

// Pressed on a drop-down list: End, or Home when the last entry is shown.
constexpr Qt::Key OtherEnd = Qt::Key_unknown;

// One list: the window, the list's name, the key pressed on it, and what the window must then show
// and commit (checked with QCOMPARE; the window may be gone after it).
struct ChoiceCase {
    QByteArray tag;
    QByteArray window;
    QByteArray list;
    Qt::Key key;
    std::function<void(Fixture&, QWidget*)> check;
};

// A list of the Hardware Configuration window: the entry chosen by the key is committed by OK and
// shown again when the window opens next.
ChoiceCase hardwareList(const QByteArray& list) {
    return {list, "frmHardwareConfig", list, OtherEnd, [list](Fixture& f, QWidget* w) {
                const QString name = QString::fromLatin1(list);
                const int chosen = child<QComboBox>(w, name)->currentIndex();
                click(w, "cmdApply");
                QVERIFY(f.ui.messages().isEmpty());
                std::unique_ptr<QWidget> again(openWindowByName(QStringLiteral("frmHardwareConfig"), *f.d));
                QCOMPARE(child<QComboBox>(again.get(), name)->currentIndex(), chosen);
            }};
}

const std::vector<ChoiceCase>& cases() {
    static const std::vector<ChoiceCase> all = [] {
        std::vector<ChoiceCase> c = {
            {"Project Properties hardware", "frmProjectProperties", "List", Qt::Key_Down,
             [](Fixture& f, QWidget* w) {
                 QCOMPARE(gridValue(w, "FG", 0), QStringLiteral("VoskNT-XL"));
                 click(w, "cmdOK");
                 QCOMPARE(int(f.d->ModuleSettings.HardwareIndex), 1);
                 QCOMPARE(f.d->ModuleSettings.ProductNumber, std::string("VoskNT-XL"));
                 QCOMPARE(int(f.d->ModuleSettings.FlashIndex), 1);
             }},
            {"Project Properties LCD", "frmProjectProperties", "ListLCD", Qt::Key_Down,
             [](Fixture& f, QWidget* w) {
                 const std::string part = f.d->LcdList[7].PartNumber;
                 QCOMPARE(gridValue(w, "FGLCD", 0), QString::fromStdString(part));
                 click(w, "cmdOK");
                 QCOMPARE(int(f.d->ModuleSettings.LcdIndex), 7);
                 QCOMPARE(f.d->ModuleSettings.PartNumber, part);
             }},
            {"Project Properties baud rate", "frmProjectProperties", "ComboBR", Qt::Key_Up,
             [](Fixture& f, QWidget* w) {
                 click(w, "cmdOK");
                 QCOMPARE(int(f.d->ModuleSettings.BaudIndex), 3);
             }},
            {"Options baud rate", "frmOptions", "ComboBaudRate", Qt::Key_Up,
             [](Fixture& f, QWidget* w) {
                 click(w, "cmdOK");
                 QCOMPARE(int(f.d->OptionsRecord.BaudIndex), 3);
             }},
            {"Object Colors", "frmObjectColors", "List", Qt::Key_Down,
             [](Fixture& f, QWidget* w) {
                 const ObjectColorSet before = f.d->ObjectColors;
                 f.ui.queueColor(0x123456);
                 click(w, "cmdColor");
                 ObjectColorSet expected = before;
                 expected.Darkest3D = float(0x123456);
                 QCOMPARE(f.d->ObjectColors, expected);
                 QCOMPARE(label(w, "lblBlue"), QStringLiteral("18"));
             }},
            {"Color Tool basic colours", "frmEditPalette", "ComboBasicColors", Qt::Key_End,
             [](Fixture&, QWidget* w) {
                 QCOMPARE(label(w, "lblColorValueDec"), QString::number(BasicColorValue(7)));
             }},
            {"Color Tool system colours", "frmEditPalette", "ComboSystemColors", Qt::Key_End,
             [](Fixture&, QWidget* w) {
                 QCOMPARE(label(w, "lblColorValueDec"), QString::number(SystemColorValue(19)));
             }},
            {"Project Bitmaps", "frmProjectBitmaps", "List", Qt::Key_Down,
             [](Fixture&, QWidget* w) { QCOMPARE(label(w, "lblIndex"), QStringLiteral("1")); }},
            {"Project Bitmaps back style", "frmProjectBitmaps", "ComboBackStyle", Qt::Key_Down,
             [](Fixture& f, QWidget* w) {
                 click(w, "cmdUpdate");
                 QCOMPARE(int(f.d->BitmapTable[0].BackStyle), 1);
             }},
            {"Project Fonts", "frmProjectFonts", "List", Qt::Key_Down,
             [](Fixture&, QWidget* w) { QCOMPARE(label(w, "lblName"), QStringLiteral("Face1")); }},
            {"Project Audio", "frmProjectAudio", "List", Qt::Key_Down,
             [](Fixture&, QWidget* w) { QCOMPARE(label(w, "lblName"), QStringLiteral("Clip1")); }},
            {"GUI Commands properties", "frmObjCommands", "ListObjectProperties", Qt::Key_Down,
             [](Fixture& f, QWidget* w) {
                 QCOMPARE(label(w, "lblObjProCode"), entryCode(f.d->ObjectPropertyTable[1]));
             }},
            {"GUI Commands commands", "frmObjCommands", "ListObjectCommands", Qt::Key_Down,
             [](Fixture& f, QWidget* w) {
                 QCOMPARE(label(w, "lblObjCmdCode"), entryCode(f.d->ObjectCommandTable[1]));
             }},
            {"Font Converter colour depth", "frmFontEditor", "ComboColorDepth", Qt::Key_Down,
             [](Fixture&, QWidget* w) { QCOMPARE(gridValue(w, "FG", 8), QStringLiteral("24")); }},
            {"Font Converter font ID", "frmFontEditor", "ComboFontID", Qt::Key_End,
             [](Fixture&, QWidget* w) {
                 QCOMPARE(int(qobject_cast<frmFontEditor*>(w)->converter().FontID), 7);
             }},
        };
        // Every list of Hardware Configuration that can be chosen from.
        for (const char* list : {"ComboUIUpdateRate", "ComboBaudRate", "ComboPDP", "ComboDEP", "ComboHP",
                                 "ComboVP", "ComboADCVref", "ComboADCLPF", "ComboABM", "ComboAB1", "ComboAB2",
                                 "ComboAB3", "ComboAB4", "ComboLayerMode"})
            c.push_back(hardwareList(list));
        for (int line = 0; line < 8; ++line) {
            c.push_back(hardwareList("ComboSetDIO" + QByteArray::number(line)));
            c.push_back(hardwareList("ComboValDIO" + QByteArray::number(line)));
        }
        return c;
    }();
    return all;
}

} // namespace

class TestListChoice : public QObject {
    Q_OBJECT

private slots:
    void keyboardChoice_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < cases().size(); ++i) QTest::newRow(cases()[i].tag.constData()) << int(i);
    }
    void keyboardChoice() {
        QFETCH(int, index);
        const ChoiceCase& c = cases()[std::size_t(index)];
        Fixture f;
        QPointer<QWidget> w = openWindowByName(QString::fromLatin1(c.window), *f.d);
        QVERIFY(w);
        QWidget* list = w->findChild<QWidget*>(QString::fromLatin1(c.list));
        QVERIFY2(list, c.list.constData());
        QVERIFY(list->isEnabled());
        auto* combo = qobject_cast<QComboBox*>(list);
        auto* view = qobject_cast<QAbstractItemView*>(list);
        const auto current = [&] { return combo ? combo->currentIndex() : view->currentIndex().row(); };
        const int before = current();
        Qt::Key key = c.key;
        if (key == OtherEnd) key = combo && before == combo->count() - 1 ? Qt::Key_Home : Qt::Key_End;
        QTest::keyClick(list, key);
        const int after = current();
        QVERIFY2(after != before, "the key moved to another entry");
        if (view) {
            // What the list highlights is the entry reached.
            const QModelIndexList selected = view->selectionModel()->selectedRows();
            QCOMPARE(selected.size(), 1);
            QCOMPARE(selected.first().row(), after);
        }
        c.check(f, w);
        delete w.data();
    }
};

QTEST_MAIN(TestListChoice)
#include "tst_listchoice.moc"
