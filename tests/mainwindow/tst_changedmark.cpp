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
#include "widgets/screen/frmWid_Screen.h"
#include "resources/Audio.h"
#include "resources/Bitmap.h"
#include "resources/FontTable.h"
#include "resources/frmProjectAudio.h"
#include "resources/frmProjectBitmaps.h"
#include "resources/frmProjectFonts.h"
#include "widgets/common/frmWidgetDialog.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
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
};

const std::array<Row, 34> Rows = {{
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
    {"tree clicks", false,
     [](Bed& b) {
         b.selectForm(b.window1);
         b.selectWidget(b.textBox);
     }},
}};

} // namespace

class tst_ChangedMark : public QObject {
    Q_OBJECT

private slots:
    void everyRecordChangeMarksTheProject_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(Rows.size()); ++i) QTest::newRow(Rows[std::size_t(i)].name) << i;
    }
    void everyRecordChangeMarksTheProject() {
        QFETCH(int, row);
        const Row& r = Rows[std::size_t(row)];
        Bed b;
        const QByteArray before = b.saved();
        QVERIFY(!b.d->ProjectChanged);
        r.run(b);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(b.saved() != before, r.changes);
        QCOMPARE(b.d->ProjectChanged, r.changes);
    }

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
