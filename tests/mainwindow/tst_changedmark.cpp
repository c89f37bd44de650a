// The changed mark through every command that writes a record, run as the user runs it (menus,
// toolbars, move buttons, dialogs, resource windows, canvas drops and drags): after each, the mark is
// set exactly when what Save writes differs. Commands that change nothing leave it clear. And a
// project that replaces another never draws with the other's glyphs.
#include "../audio/AudioFixtures.h"
#include "../fonts/FontFixtures.h"
#include "MainWindowFixture.h"
#include "ProjectFixture.h"

#include "core/DrawScreen.h"
#include "core/Project.h"
#include "core/QtWindowRegistry.h"
#include "core/TreeNodes.h"
#include "editor/CanvasEditing.h"
#include "editor/EditorCommands.h"
#include "editor/frmColorSets.h"
#include "resources/Audio.h"
#include "resources/Bitmap.h"
#include "resources/FontTable.h"
#include "resources/frmProjectAudio.h"
#include "resources/frmProjectBitmaps.h"
#include "resources/frmProjectFonts.h"
#include "widgets/common/frmWidgetDialog.h"
#include "widgets/screen/frmWid_Screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <array>

namespace {

using Answer = ScriptedUiHooks::Answer;

struct Bed : MainWindowFixture {
    CanvasEditing canvas{*d};
    int textBox = -1;
    int button = -1;
    int window1 = -1;

    Bed() {
        QDir(dir.path()).mkdir(QStringLiteral("res"));
        textBox = ProjectFixture::addWidget(*d, 0, Kind::TextBox, {}, 13, 13);
        button = ProjectFixture::addWidget(*d, 0, Kind::Button, {}, 100, 100);
        window1 = ProjectFixture::addForm(*d, 1);
        // One resource of each table, and one more file of each in the res folder.
        SyntheticFont(2, 0, 4, "F2.pxf").writeTo(res());
        SyntheticFont(5, 0, 4, "F5.pxf").writeTo(res());
        for (const char* name : {"A.bmp", "B.bmp"}) {
            QImage picture(8, 6, QImage::Format_RGB32);
            picture.fill(Qt::red);
            picture.save(res() + QLatin1Char('/') + QLatin1String(name), "BMP");
        }
        AudioFixtures::writeFile(res() + QStringLiteral("/A.pxa"), AudioFixtures::clip("A.pxa", 300));
        AudioFixtures::writeFile(res() + QStringLiteral("/B.pxa"), AudioFixtures::clip("B.pxa", 300));
        LoadProjectFontFile(*d, QStringLiteral("F2.pxf"));
        AddProjectBitmap(*d, QStringLiteral("A.bmp"));
        AddProjectAudio(*d, QStringLiteral("A.pxa"));
        DrawScreen(*d, d->Canvas, 0, d->DrawMode);
        d->ProjectChanged = false;
    }
    ~Bed() {
        for (QObject* r : d->events.children()) QMetaObject::invokeMethod(r, "closeAll");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString res() const { return dir.path() + QStringLiteral("/res"); }

    // What Save would write: the records with every highlight removed.
    QByteArray saved() const {
        auto& table = d->WidgetTable;
        std::vector<std::int16_t> selected(WidgetTableType::Count);
        for (int i = 0; i < WidgetTableType::Count; ++i) {
            selected[i] = table.stored(i).Selected;
            table.stored(i).Selected = 0;
        }
        const QByteArray bytes = ProjectFixture::pack(*d);
        for (int i = 0; i < WidgetTableType::Count; ++i) table.stored(i).Selected = selected[i];
        return bytes;
    }

    void selectWidget(int slot) { TreeNodeClick(*d, d->Widget(0, slot).TreeKey, "Wid"); }
    void selectForm(int form) { TreeNodeClick(*d, d->ScreenTable[form].Key, "Scr"); }
    void yes() { ui.queue(Answer::yes()); }
    void click(QWidget* w, const char* name) {
        auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(b, name);
        b->click();
    }
    template <class W> W* open(const char* menuItem) {
        trigger(menuItem);
        return WindowRegistry::of(*d).find<W>();
    }
    // A window the menu item shows, by its class name.
    QWidget* openWindow(const char* menuItem, const char* windowName) {
        trigger(menuItem);
        return WindowRegistry::of(*d).find<QWidget>(QString::fromLatin1(windowName));
    }
    QWidget* kindDialog(int kind) {
        return WindowRegistry::of(*d).find<QWidget>(WindowRegistry::kindKey(kind));
    }
    // The mouse on the canvas, in LCD pixels.
    void drag(int x0, int y0, int x1, int y1) {
        canvas.MouseMove(0, 0, x0, y0);
        canvas.MouseDown(MouseButtons::Left, 0);
        canvas.MouseMove(MouseButtons::Left, 0, x1, y1);
        canvas.MouseUp(MouseButtons::Left, 0);
        canvas.Click();
    }
    // Opens the widget's dialog for editing and presses Edit, with whatever the dialog shows.
    void editWidget(int kind, int slot) {
        selectWidget(slot);
        trigger("mnuEditObject");
        QWidget* w = kindDialog(kind);
        QVERIFY(w);
        click(w, "cmdEdit");
        QVERIFY2(ui.messages().isEmpty(), qPrintable(ui.messages().join(QLatin1Char('|'))));
    }
    void closeKindDialog(int kind) {
        if (QWidget* w = kindDialog(kind)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A widget of the kind at (200, 200) with the kind's defaults and every bitmap entry on A.bmp,
    // taken through its dialog's Edit once, so that it holds what the dialog writes.
    int edited = -1;
    void writtenByItsDialog(int kind) {
        edited = ProjectFixture::addWidget(*d, 0, kind, {}, 200, 200);
        WidgetRecord& w = d->Widget(0, edited);
        if (d->Kinds[kind].setDefaults) d->Kinds[kind].setDefaults(w);
        for (int i = 0; i < 16; ++i) w.BitmapName.set(i, "A.bmp");
        if (kind == Kind::Image) w.Count = 1; // one frame
        editWidget(kind, edited);
        closeKindDialog(kind);
    }
    // A widget record as its dialog's Add leaves it, waiting on the canvas to be dropped.
    int placing(int kind) {
        const int slot = ProjectFixture::addWidget(*d, 0, kind, {}, 0, 0);
        d->Widget(0, slot).Placed = 0;
        d->ProjectChanged = false;
        BeginPlacingWidget(*d, slot, kind);
        return slot;
    }
};

using Command = void (*)(Bed&);
struct Row {
    const char* name;
    bool changes; // whether the command changes what Save writes
    Command run;
    Command prepare = nullptr; // runs before the project is taken as unchanged
};

template <int kind> void prepareWritten(Bed& b) {
    b.writtenByItsDialog(kind);
}
template <int kind> void editOfNothing(Bed& b) {
    b.editWidget(kind, b.edited);
}
template <int kind> constexpr Row editOfNothingRow(const char* name) {
    return {name, false, editOfNothing<kind>, prepareWritten<kind>};
}

// Project Properties opened and closed with OK, nothing touched.
void propertiesOk(Bed& b) {
    QWidget* w = b.openWindow("mnuProjectProperties", "frmProjectProperties");
    QVERIFY(w);
    b.click(w, "cmdOK");
}

const std::array<Row, 47> Rows = {{
    // ---- Edit menu ----
    {"Edit > Paste", true,
     [](Bed& b) {
         b.selectWidget(b.textBox);
         b.trigger("mnuCopy");
         b.trigger("mnuPaste");
     }},
    {"Edit > Duplicate Object", true,
     [](Bed& b) {
         b.selectForm(b.window1);
         b.trigger("mnuDuplicateObject");
     }},
    {"Edit > Delete a widget", true,
     [](Bed& b) {
         b.selectWidget(b.button);
         b.yes();
         b.trigger("mnuDelete");
     }},
    {"Edit > Delete a form", true,
     [](Bed& b) {
         b.selectForm(b.window1);
         b.yes();
         b.trigger("mnuDelete");
     }},
    {"Edit > Delete All", true,
     [](Bed& b) {
         b.trigger("mnuEditAHighlightAll");
         b.yes();
         b.trigger("mnuEditDelete");
     }},
    {"Edit > Delete answered No", false,
     [](Bed& b) {
         b.selectWidget(b.button);
         b.trigger("mnuDelete");
     }},
    {"Edit > Copy, Highlight All, UnHighlight All", false,
     [](Bed& b) {
         b.selectWidget(b.textBox);
         b.trigger("mnuCopy");
         b.trigger("mnuEditAHighlightAll");
         b.trigger("mnuUnHighlightAll");
     }},
    // ---- move buttons and alignment toolbar ----
    {"move button", true,
     [](Bed& b) {
         b.selectWidget(b.textBox);
         b.click(b.window.get(), "cmdMoveRight");
     }},
    {"SnapToGrid", true,
     [](Bed& b) {
         b.selectWidget(b.textBox);
         b.trigger("ToolbarAligment_6");
     }},
    {"Align Left of a group", true,
     [](Bed& b) {
         b.trigger("ToolbarAligment_11"); // Select
         b.drag(5, 5, 200, 200);
         b.trigger("ToolbarAligment_1");
     }},
    // ---- canvas ----
    {"canvas: drop a new widget", true,
     [](Bed& b) {
         b.placing(Kind::TextBox);
         b.drag(50, 60, 50, 60);
     }},
    {"canvas: drag out a Shape", true,
     [](Bed& b) {
         b.placing(Kind::Shape);
         b.drag(50, 60, 90, 100);
     }},
    {"canvas: Move drag", true,
     [](Bed& b) {
         b.drag(14, 14, 14, 14);
         b.trigger("ToolbarAligment_7");
         b.drag(14, 14, 40, 50);
     }},
    {"canvas: Adjust Both drag", true,
     [](Bed& b) {
         b.drag(14, 14, 14, 14);
         b.trigger("ToolbarAligment_10");
         b.drag(14, 14, 80, 70);
     }},
    {"canvas: click on a widget", false, [](Bed& b) { b.drag(14, 14, 14, 14); }},
    // ---- form and widget dialogs ----
    {"Add Screen dialog: Add", true,
     [](Bed& b) {
         b.trigger("mnuAddScreen");
         b.click(OpenedScreenDialog(*b.d), "cmdAdd");
     }},
    {"screen dialog: Edit", true,
     [](Bed& b) {
         b.selectForm(b.window1);
         b.trigger("mnuEditObject");
         QWidget* w = OpenedScreenDialog(*b.d);
         w->findChild<QLineEdit*>(QStringLiteral("txtWidth"))->setText(QStringLiteral("150"));
         b.click(w, "cmdEdit");
     }},
    {"screen dialog: Edit of nothing", false,
     [](Bed& b) {
         b.selectForm(b.window1);
         b.trigger("mnuEditObject");
         b.click(OpenedScreenDialog(*b.d), "cmdEdit");
     }},
    {"object toolbar: TextBox dialog Add", true,
     [](Bed& b) {
         b.trigger("Toolbar2_3");
         b.click(b.kindDialog(Kind::TextBox), "cmdAdd");
     }},
    editOfNothingRow<Kind::TextBox>("TextBox dialog: Edit of nothing"),
    editOfNothingRow<Kind::Button>("Button dialog: Edit of nothing"),
    editOfNothingRow<Kind::Needle>("Needle dialog: Edit of nothing"),
    editOfNothingRow<Kind::NumberBox>("NumberBox dialog: Edit of nothing"),
    editOfNothingRow<Kind::Slider>("Slider dialog: Edit of nothing"),
    editOfNothingRow<Kind::Chart>("Chart dialog: Edit of nothing"),
    editOfNothingRow<Kind::BarGraph>("BarGraph dialog: Edit of nothing"),
    editOfNothingRow<Kind::PictureBox>("PictureBox dialog: Edit of nothing"),
    editOfNothingRow<Kind::Image>("Image dialog: Edit of nothing"),
    editOfNothingRow<Kind::Shape>("Shape dialog: Edit of nothing"),
    {"TextBox dialog: Edit", true,
     [](Bed& b) {
         b.selectWidget(b.textBox);
         b.trigger("mnuEditObject");
         QWidget* w = b.kindDialog(Kind::TextBox);
         w->findChild<QLineEdit*>(QStringLiteral("txtWidName"))->setText(QStringLiteral("Renamed"));
         b.click(w, "cmdEdit");
     }},
    // ---- resource windows ----
    {"Project Fonts: Load", true,
     [](Bed& b) {
         auto* w = b.open<frmProjectFonts>("mnuProjectFonts");
         b.ui.queue(Answer::chooseFiles({b.res() + QStringLiteral("/F5.pxf")}));
         b.click(w, "cmdAdd");
     }},
    {"Project Fonts: Remove", true,
     [](Bed& b) {
         auto* w = b.open<frmProjectFonts>("mnuProjectFonts");
         w->findChild<QListWidget*>(QStringLiteral("List"))->setCurrentRow(0);
         b.click(w, "cmdRemove");
     }},
    {"Project Fonts: Remove All", true,
     [](Bed& b) {
         auto* w = b.open<frmProjectFonts>("mnuProjectFonts");
         b.yes();
         b.click(w, "cmdRemoveAll");
     }},
    {"Project Bitmaps: Add", true,
     [](Bed& b) {
         auto* w = b.open<frmProjectBitmaps>("mnuProjectBitmaps");
         b.ui.queue(Answer::chooseFiles({b.res() + QStringLiteral("/B.bmp")}));
         b.click(w, "cmdAdd");
     }},
    {"Project Bitmaps: Remove", true,
     [](Bed& b) {
         auto* w = b.open<frmProjectBitmaps>("mnuProjectBitmaps");
         w->findChild<QListWidget*>(QStringLiteral("List"))->setCurrentRow(0);
         b.click(w, "cmdRemove");
     }},
    {"Project Bitmaps: Remove All", true,
     [](Bed& b) {
         auto* w = b.open<frmProjectBitmaps>("mnuProjectBitmaps");
         b.yes();
         b.click(w, "cmdRemoveAll");
     }},
    {"Project Audio: Add", true,
     [](Bed& b) {
         auto* w = b.open<frmProjectAudio>("mnuProjectAudio");
         b.ui.queue(Answer::chooseFiles({b.res() + QStringLiteral("/B.pxa")}));
         b.click(w, "cmdAdd");
     }},
    {"Project Audio: Remove", true,
     [](Bed& b) {
         auto* w = b.open<frmProjectAudio>("mnuProjectAudio");
         w->findChild<QListWidget*>(QStringLiteral("List"))->setCurrentRow(0);
         b.click(w, "cmdRemove");
     }},
    {"Project Audio: Remove All", true,
     [](Bed& b) {
         auto* w = b.open<frmProjectAudio>("mnuProjectAudio");
         b.yes();
         b.click(w, "cmdRemoveAll");
     }},
    {"Project Fonts: Remove All answered No", false,
     [](Bed& b) { b.click(b.open<frmProjectFonts>("mnuProjectFonts"), "cmdRemoveAll"); }},
    // ---- colours ----
    {"Layout Colors: a colour", true,
     [](Bed& b) {
         auto* w = b.open<frmEditDisplayWindow>("mnuEditDisplay");
         b.ui.queue(Answer::chooseColor(0x123456));
         b.click(w, "cmdBackground");
     }},
    {"Layout Colors: the same colour", false,
     [](Bed& b) {
         auto* w = b.open<frmEditDisplayWindow>("mnuEditDisplay");
         b.ui.queue(Answer::chooseColor(static_cast<std::uint32_t>(b.d->CanvasColors.BackColor)));
         b.click(w, "cmdBackground");
     }},
    {"Object Colors: a colour", true,
     [](Bed& b) {
         auto* w = b.open<frmObjectColors>("mnuObjectColors");
         w->findChild<QListWidget*>(QStringLiteral("List"))->setCurrentRow(1);
         b.ui.queue(Answer::chooseColor(0x654321));
         b.click(w, "cmdColor");
     }},
    // ---- project properties ----
    {"Project Properties: OK of nothing", false, propertiesOk},
    {"Project Properties: OK that only puts the flash size right", true, propertiesOk,
     [](Bed& b) {
         QVERIFY(b.d->ModuleSettings.FlashIndex == 0);
         b.d->ModuleSettings.FlashIndex = 1;
     }},
    {"Project Properties: OK that only takes the LCD's touch type", true, propertiesOk,
     [](Bed& b) { b.d->ModuleSettings.TouchType = b.d->HardwareConfig.TouchTypeCopy = 4; }},
    {"tree clicks", false,
     [](Bed& b) {
         b.selectForm(b.window1);
         b.selectWidget(b.textBox);
     }},
}};

// The windows that edit the project's settings, each control of which is found by its type.
struct SettingsWindow {
    const char* caption;
    const char* menuItem;
    const char* window;
    const char* okButton;
    QStringList choosersOnly; // controls that only choose what another control edits
};

const std::array<SettingsWindow, 4> SettingsWindows = {{
    {"Layout Colors", "mnuEditDisplay", "frmEditDisplayWindow", "cmdExit", {}},
    {"Object Colors", "mnuObjectColors", "frmObjectColors", "cmdOK", {QStringLiteral("List")}},
    {"Project Properties", "mnuProjectProperties", "frmProjectProperties", "cmdOK", {}},
    {"Hardware Configuration", "mnuHardware", "frmHardwareConfig", "cmdApply", {}},
}};

// The enabled controls of a window that a user changes: lists that offer a choice, text boxes, check
// boxes, the colour buttons (they have no caption) and Default.
QList<QWidget*> userControls(const QWidget* w) {
    QList<QWidget*> out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")) || !c->isEnabled())
            continue;
        if (auto* b = qobject_cast<QPushButton*>(c)) {
            if (b->text().isEmpty() || b->text() == QLatin1String("Default")) out << c;
        } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
            if (combo->count() > 1) out << c;
        } else if (qobject_cast<QListWidget*>(c) || qobject_cast<QLineEdit*>(c) ||
                   qobject_cast<QCheckBox*>(c) || qobject_cast<QPlainTextEdit*>(c)) {
            out << c;
        }
    }
    return out;
}

// Changes a control as a user does: the next list entry, another valid number, the other tick, a
// colour other than the present one.
void changeAsAUser(Bed& b, QWidget* c) {
    if (auto* combo = qobject_cast<QComboBox*>(c)) {
        const int next = (combo->currentIndex() + 1) % combo->count();
        combo->setCurrentIndex(next);
        emit combo->activated(next);
    } else if (auto* list = qobject_cast<QListWidget*>(c)) {
        QVERIFY2(list->count() > 1, qPrintable(c->objectName()));
        list->setCurrentRow((list->currentRow() + 1) % list->count());
    } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
        edit->setText(edit->text() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(c)) {
        text->setPlainText(text->toPlainText() + QLatin1Char('x'));
    } else if (auto* check = qobject_cast<QCheckBox*>(c)) {
        check->click();
    } else if (auto* button = qobject_cast<QPushButton*>(c)) {
        b.ui.queue(Answer::chooseColor(0x123456));
        button->click();
    }
}

// The property dialog of a widget kind, or of the form (Kind::Form), opened for editing the Bed's
// widget of that kind, or Window1.
QWidget* openForEditing(Bed& b, int kind) {
    if (kind == Kind::Form) {
        b.selectForm(b.window1);
        b.trigger("mnuEditObject");
        return OpenedScreenDialog(*b.d);
    }
    b.selectWidget(b.edited);
    b.trigger("mnuEditObject");
    return b.kindDialog(kind);
}

QString dialogName(int kind) {
    if (kind == Kind::Form) return QStringLiteral("Screen");
    const auto name = Kind::name(kind);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

class tst_ChangedMark : public QObject {
    Q_OBJECT

    static void dialogControlRows(std::initializer_list<int> kinds) {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("control");
        for (const int kind : kinds) {
            Bed b;
            if (kind != Kind::Form) b.writtenByItsDialog(kind);
            QWidget* w = openForEditing(b, kind);
            QVERIFY(w);
            for (const QWidget* c : userControls(w))
                QTest::addRow("%s dialog: %s", qPrintable(dialogName(kind)), qPrintable(c->objectName()))
                    << kind << c->objectName();
        }
    }
    static void dialogControlMarksWhatItChanges() {
        QFETCH(int, kind);
        QFETCH(QString, control);
        Bed b;
        if (kind != Kind::Form) b.writtenByItsDialog(kind);
        if (QTest::currentTestFailed()) return;
        AddProjectBitmap(*b.d, QStringLiteral("B.bmp")); // a second bitmap to choose
        b.d->ProjectChanged = false;
        const QByteArray before = b.saved();
        QWidget* w = openForEditing(b, kind);
        QVERIFY(w);
        QWidget* c = w->findChild<QWidget*>(control);
        QVERIFY(c);
        changeAsAUser(b, c);
        if (QTest::currentTestFailed()) return;
        b.click(w, "cmdEdit");
        QCOMPARE(b.d->ProjectChanged, b.saved() != before);
    }

private slots:
    void everyRecordChangeMarksTheProject_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(Rows.size()); ++i) QTest::newRow(Rows[std::size_t(i)].name) << i;
    }
    void everyRecordChangeMarksTheProject() {
        QFETCH(int, row);
        const Row& r = Rows[std::size_t(row)];
        Bed b;
        if (r.prepare) {
            r.prepare(b);
            if (QTest::currentTestFailed()) return;
            b.d->ProjectChanged = false;
        }
        const QByteArray before = b.saved();
        QVERIFY(!b.d->ProjectChanged);
        r.run(b);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(b.saved() != before, r.changes);
        QCOMPARE(b.d->ProjectChanged, r.changes);
    }

    // Every control of the settings windows, found by its type: changed as a user changes it and
    // committed with OK, it changes what Save writes and marks the project changed. The colours start
    // away from their defaults, so that Default changes them too.
    void everySettingsControlMarksTheProject_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("control");
        Bed b;
        for (int i = 0; i < int(SettingsWindows.size()); ++i) {
            const SettingsWindow& s = SettingsWindows[std::size_t(i)];
            QWidget* w = b.openWindow(s.menuItem, s.window);
            QVERIFY2(w, s.menuItem);
            for (const QWidget* c : userControls(w))
                QTest::addRow("%s: %s", s.caption, qPrintable(c->objectName())) << i << c->objectName();
            w->close();
        }
    }
    void everySettingsControlMarksTheProject() {
        QFETCH(int, window);
        QFETCH(QString, control);
        const SettingsWindow& s = SettingsWindows[std::size_t(window)];
        Bed b;
        b.d->CanvasColors.Grid = 0x010203;
        b.d->ObjectColors.Highlight = 0x010203;
        b.d->ProjectChanged = false;
        const QByteArray before = b.saved();
        QWidget* w = b.openWindow(s.menuItem, s.window);
        QVERIFY(w);
        QWidget* c = w->findChild<QWidget*>(control);
        QVERIFY(c);
        changeAsAUser(b, c);
        if (QTest::currentTestFailed()) return;
        b.click(w, s.okButton);
        const bool changes = !s.choosersOnly.contains(control);
        QCOMPARE(b.saved() != before, changes);
        QCOMPARE(b.d->ProjectChanged, changes);
    }

    // Every control of every property dialog, found by its type: changed as a user changes it and
    // committed with Edit, the project is marked changed exactly when what Save writes differs.
    // The rows are in four tables, one per family of dialogs, so that no test function runs long enough
    // to be taken for a hang.
    void everyTextDialogControl_data() { dialogControlRows({Kind::TextBox, Kind::Button, Kind::NumberBox}); }
    void everyTextDialogControl() { dialogControlMarksWhatItChanges(); }
    void everyGaugeDialogControl_data() {
        dialogControlRows({Kind::Needle, Kind::Slider, Kind::BarGraph, Kind::Chart});
    }
    void everyGaugeDialogControl() { dialogControlMarksWhatItChanges(); }
    void everyPictureDialogControl_data() { dialogControlRows({Kind::PictureBox, Kind::Image, Kind::Shape}); }
    void everyPictureDialogControl() { dialogControlMarksWhatItChanges(); }
    void everyFormDialogControl_data() { dialogControlRows({Kind::Form}); }
    void everyFormDialogControl() { dialogControlMarksWhatItChanges(); }

    // Save and Open clear the mark; Open and Close Project announce the new project.
    void saveOpenAndCloseClearTheMark() {
        Bed b;
        QSignalSpy replaced(&b.d->events, &DesignerEvents::projectReplaced);
        b.selectWidget(b.textBox);
        b.click(b.window.get(), "cmdMoveRight");
        QVERIFY(b.d->ProjectChanged);
        const QString path = b.dir.filePath(QStringLiteral("P.pjt"));
        QVERIFY(SaveProjectTo(*b.d, path, QStringLiteral("P")));
        QVERIFY(!b.d->ProjectChanged);
        b.click(b.window.get(), "cmdMoveRight");
        OpenProject(*b.d, path);
        QCOMPARE(b.d->ProjectStatus, std::int16_t(0));
        QVERIFY(!b.d->ProjectChanged);
        QCOMPARE(replaced.count(), 1);
        b.selectWidget(b.textBox);
        b.click(b.window.get(), "cmdMoveRight");
        NewProject(*b.d);
        QVERIFY(!b.d->ProjectChanged);
        QCOMPARE(replaced.count(), 2);
    }

    // A text box in font slot 2 of a project whose slot 2 has no file draws and measures as in a
    // slot never loaded, after Close Project and after Open alike.
    void aFontSlotWithoutAFileDrawsAsNoFont_data() {
        QTest::addColumn<bool>("byOpen");
        QTest::newRow("Close Project") << false;
        QTest::newRow("Open of a project without the font") << true;
    }
    void aFontSlotWithoutAFileDrawsAsNoFont() {
        QFETCH(bool, byOpen);
        Bed b;
        Designer& d = *b.d;
        // The same text box in a project of its own without fonts, saved before the fonts come.
        const QString other = b.dir.filePath(QStringLiteral("NoFonts.pjt"));
        if (byOpen) {
            auto plain = ProjectFixture::makeDesigner(b.dir.path());
            QVERIFY(ProjectFixture::write(other, *plain));
        }
        // Glyphs that draw: 'A' a 3 x 4 block in slot 2.
        SyntheticFont font(2, 0, 4, "F2.pxf");
        font.setGlyph('A', {"###", "###", "###", "###"});
        font.writeTo(b.res());
        RemoveProjectFont(d, "F2.pxf");
        QCOMPARE(LoadProjectFontFile(d, QStringLiteral("F2.pxf")), 2);
        QCOMPARE(MeasureFontTextWidth(d, 2, "AA"), 7);

        if (byOpen)
            OpenProject(d, other);
        else
            NewProject(d);
        QVERIFY(!d.FontTable[2].used());
        // As a slot never loaded: no glyph pixels, one pixel between characters, no height.
        QCOMPARE(MeasureFontTextWidth(d, 2, "AA"), 1);
        QCOMPARE(MeasureFontTextHeight(d, 2, "AA"), 0);
        Surface box(20, 10, 0xFFFFFF);
        DrawFontText(d, box, 2, "AA", 0, 0, 19, 9, 0);
        QCOMPARE(box.image(), Surface(20, 10, 0xFFFFFF).image());
    }
};

QTEST_MAIN(tst_ChangedMark)
#include "tst_changedmark.moc"
