// The font windows: Project Fonts, Insert Character and the Font Converter, driven through their
// controls with scripted dialogs.
#include "FontFixtures.h"
#include "ScriptedUiHooks.h"
#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "resources/FontConverter.h"
#include "resources/FontPictureView.h"
#include "resources/FontState.h"
#include "resources/FontTable.h"
#include "resources/frmFontEditor.h"
#include "resources/frmInsertCharacter.h"
#include "resources/frmProjectFonts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A project with a res folder and scripted dialogs.
struct Project {
    // Members are destroyed in reverse order of declaration, so hooks, declared first, outlives
    // the Designer whose ui pointer refers to it.
    ScriptedUiHooks hooks;
    std::unique_ptr<Designer> designer = std::make_unique<Designer>(); // too large for the stack
    // Bound from designer during member initialisation, so it has to stay declared after it.
    Designer& d = *designer;
    QString res;

    // Starts from an empty folder, so files left by an earlier run with the same path cannot
    // influence the result. ProjectFolder must end in a slash, because res is formed by plain
    // concatenation.
    explicit Project(const QString& folder) {
        QDir(folder).removeRecursively();
        d.ui = &hooks;
        d.ProjectFolder = folder + QLatin1Char('/');
        // This limit comes back in the tests as the text of lblMaxSize and the maximum of PBSize.
        d.FontPagesAvailable = 1792;
        d.LcdWidth = 640;
        d.LcdHeight = 480;
        res = d.ProjectFolder + QStringLiteral("res");
        QDir().mkpath(res);
    }
};

// Builds a font of height 6 whose codes 32 to 255 all hold the same solid block, 12 pixels wide
// and 6 rows high. That makes 224 glyphs, which the size checks below rely on: each such font adds
// 224 pages.
SyntheticFont font(int id, const std::string& title, int colorDepth = 0) {
    SyntheticFont f(id, colorDepth, 6, title);
    QStringList block(6, QString(12, QLatin1Char('#')));
    for (int code = 32; code < 256; ++code) f.setGlyph(code, block);
    return f;
}

// Fills a table slot with a header only: no file is written and no glyph data is loaded. The slot
// number doubles as the font ID, so a file with the same ID collides with it.
void install(Designer& d, int slot, const std::string& title) {
    d.FontTable[slot] = font(slot, title).header;
}

// Finds a control by object name. A wrong name gives a null pointer, which the callers use without
// a check, so the warning is what tells which control was missing.
template <typename T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c) qWarning("no control %s", name);
    return c;
}

QString text(QWidget* w, const char* name) {
    return child<QLabel>(w, name)->text();
}

QStringList entries(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Counts the pixels that differ from pure white. The mask drops the alpha byte that QImage::pixel
// returns in the top 8 bits, so only the colour is compared.
int nonWhite(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
}

// Deletes a window that closing scheduled for deletion.
void settle() {
    // processEvents alone does not deliver deferred deletions posted at the same event loop level,
    // so they are sent explicitly first. The null receiver means every object with such an event
    // pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Gives a click position 5 pixels inside the cell of a character, with 16 cells to a row. Code 65
// is column 1 of row 4, and 0xE9 (233) is column 9 of row 14.
QPoint cell(int code) {
    return {(code % 16) * CharacterMap::CellWidth + 5, (code / 16) * CharacterMap::CellHeight + 5};
}

} // namespace

// Each private slot is one test that builds its own Project, so no table, window or scripted
// answer carries over from one test to the next.
class TestFontWindows : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;

    // Named after the running test function, which keeps the project folders of different tests
    // apart inside the one temporary directory.
    QString folder() const { return tmp_.path() + QLatin1Char('/') + QTest::currentTestFunction(); }

private slots:
    // ---- Project Fonts --------------------------------------------------------------------------

    void projectFontsLoadsAndCounts() {
        Project p(folder());
        font(0, "F0.pxf").writeTo(p.res);
        font(1, "F1.pxf").writeTo(p.res);
        // A colour depth value of 1 is displayed as 2 BPP, and 0 as 1 BPP.
        font(5, "F5.pxf", 1).writeTo(p.res);
        auto* w = OpenProjectFonts(p.d);
        QCOMPARE(w->windowTitle(), QStringLiteral("Project Fonts"));
        QCOMPARE(text(w, "lblMaxCount"), QStringLiteral("8"));
        QCOMPARE(text(w, "lblMaxSize"), QStringLiteral("1792"));
        QCOMPARE(text(w, "lblTotalCount"), QStringLiteral("0"));

        // The chosen folder plays no part: names are read from the res folder.
        p.hooks.queueFiles({p.res + "/F0.pxf", p.res + "/F1.pxf", QStringLiteral("/elsewhere/F5.pxf")});
        // The scripted answer has to be queued before the click, because the click runs the whole
        // dialog and the loading before it returns.
        child<QPushButton>(w, "cmdAdd")->click();
        QCOMPARE(p.hooks.questions().size(), std::size_t(1));
        QCOMPARE(p.hooks.questions()[0].open.filter, QStringLiteral("Pexta Font(*.pxf)|*.pxf"));
        QVERIFY(p.hooks.questions()[0].open.multiSelect);

        auto* list = child<QListWidget>(w, "List");
        QCOMPARE(entries(list), (QStringList{"F0.pxf", "F1.pxf", "F5.pxf"}));
        // The font loaded last becomes the selected one, so the detail labels below describe ID 5
        // in row 2.
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(text(w, "lblTotalCount"), QStringLiteral("3"));
        // Three fonts of 224 pages each give 672. The 2 BPP font counts the same as the others
        // here.
        QCOMPARE(text(w, "lblTotalSize"), QStringLiteral("672 Page"));
        QCOMPARE(child<QProgressBar>(w, "PBCount")->value(), 3);
        QCOMPARE(child<QProgressBar>(w, "PBCount")->maximum(), 8);
        QCOMPARE(child<QProgressBar>(w, "PBSize")->value(), 672);
        QCOMPARE(child<QProgressBar>(w, "PBSize")->maximum(), 1792);
        QCOMPARE(text(w, "lblID"), QStringLiteral("5"));
        QCOMPARE(text(w, "lblColorDepth"), QStringLiteral(" 2 BPP"));
        QCOMPARE(text(w, "lblStatus"), QString());

        // Clicking an entry shows its font.
        list->setCurrentRow(0);
        QCOMPARE(text(w, "lblID"), QStringLiteral("0"));
        QCOMPARE(text(w, "lblName"), QStringLiteral("Arial"));
        QCOMPARE(text(w, "lblHeight"), QStringLiteral("6"));
        QCOMPARE(text(w, "lblColorDepth"), QStringLiteral(" 1 BPP"));
        QCOMPARE(text(w, "lblFirstChar"), QStringLiteral("32"));
        QCOMPARE(text(w, "lblLastChar"), QStringLiteral("255"));
        QCOMPARE(text(w, "lblStartAddress"), QString());
        QCOMPARE(OpenProjectFonts(p.d), w); // open once
        // The window works on p.d, so it is deleted before p leaves scope.
        delete w;
    }

    // Each row is one way for a file to be refused, with the text expected in lblStatus. The row
    // names also end up in the folder names.
    void projectFontsStatusTexts_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<QString>("status");
        // ID 2 is free in the test's table and the bytes are complete, so the rows derived from
        // this font fail only because of the change made to them.
        const QByteArray good = font(2, "G.pxf").bytes();
        QByteArray bad = good;
        // Damages the third byte while keeping the length, so the file is refused for its format
        // and not for being cut short.
        bad[2] = 'X';
        QTest::newRow("1") << bad << "Invalid Pexta Font File Format!";
        QTest::newRow("2") << QByteArray() << "The Font File does not exist!";
        QTest::newRow("3") << good.left(good.size() / 2) << "Error opening the Font file!";
        // The test puts Four.pxf into slot 4 beforehand, so this otherwise good font clashes by
        // its ID.
        QTest::newRow("6") << font(4, "G.pxf").bytes()
                           << "A font with the same ID number is already in the list!";
        // The table has slots 0 to 7, so ID 9 has no place in it.
        QTest::newRow("7") << font(9, "G.pxf").bytes() << "Invalid Font ID Number!";
    }
    void projectFontsStatusTexts() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, status);
        // All rows run under the same function name, so the row's tag is added to give each its
        // own folder.
        Project p(folder() + QTest::currentDataTag());
        install(p.d, 4, "Four.pxf");
        if (!bytes.isEmpty()) {
            // The file object ends with this block, which closes it and flushes the bytes before
            // the window reads the file.
            QFile f(p.res + "/G.pxf");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // A failing QCOMPARE returns from the function at once. The smart pointer still deletes
        // the window then, and does so before p, which was declared earlier.
        std::unique_ptr<frmProjectFonts> w(new frmProjectFonts(p.d));
        p.hooks.queueFiles({p.res + "/G.pxf"});
        child<QPushButton>(w.get(), "cmdAdd")->click();
        QCOMPARE(text(w.get(), "lblStatus"), status);
        // A refused file leaves the list and the table as they were, with only the font installed
        // beforehand.
        QCOMPARE(entries(child<QListWidget>(w.get(), "List")), QStringList{"Four.pxf"});
        QCOMPARE(CountProjectFonts(p.d), 1);
        // These failures are reported in the status label alone and open no message box.
        QVERIFY(p.hooks.messages().isEmpty());
    }

    // One refused file must not stop the rest of the choice. Only slot 7 is free: Two.pxf collides
    // with slot 2, Seven.pxf still loads, and Three.pxf collides with slot 3.
    void projectFontsTriesEveryChosenFile() {
        Project p(folder());
        for (int slot = 0; slot < 7; ++slot) install(p.d, slot, "Old" + std::to_string(slot) + ".pxf");
        font(2, "Two.pxf").writeTo(p.res);
        font(7, "Seven.pxf").writeTo(p.res);
        font(3, "Three.pxf").writeTo(p.res);
        std::unique_ptr<frmProjectFonts> w(new frmProjectFonts(p.d));
        p.hooks.queueFiles({p.res + "/Two.pxf", p.res + "/Seven.pxf", p.res + "/Three.pxf"});
        child<QPushButton>(w.get(), "cmdAdd")->click();
        QCOMPARE(CountProjectFonts(p.d), 8);
        QCOMPARE(p.d.FontTable[7].FileTitle, std::string("Seven.pxf"));
        // The status belongs to the last file tried, Three.pxf. The table is already full by then,
        // yet the text is the one for a duplicate ID, not the one for the maximum number of fonts.
        QCOMPARE(text(w.get(), "lblStatus"),
                 QStringLiteral("A font with the same ID number is already in the list!"));
        QCOMPARE(child<QListWidget>(w.get(), "List")->count(), 8);
    }

    void projectFontsFullTable() {
        Project p(folder());
        for (int slot = 0; slot < 8; ++slot) install(p.d, slot, "F" + std::to_string(slot) + ".pxf");
        // ID 0 is also taken, but with a full table the maximum is reported rather than the
        // duplicate, and slot 0 keeps its font.
        font(0, "New.pxf").writeTo(p.res);
        std::unique_ptr<frmProjectFonts> w(new frmProjectFonts(p.d));
        // Answers are queued in the order the questions come: first the file dialog, then the
        // message box that refuses the choice.
        p.hooks.queueFiles({p.res + "/New.pxf"});
        p.hooks.queueOk();
        child<QPushButton>(w.get(), "cmdAdd")->click();
        QCOMPARE(p.hooks.questions().size(), std::size_t(2)); // the file dialog comes first
        QCOMPARE(p.hooks.messages(), QStringList{"The maximum number of fonts has been reached!"});
        QCOMPARE(text(w.get(), "lblStatus"), QStringLiteral("The maximum number of fonts has been reached!"));
        QCOMPARE(p.d.FontTable[0].FileTitle, std::string("F0.pxf"));
        // Cancelling the file dialog says nothing.
        p.hooks.clear();
        // The records were cleared just before, so the empty message list below speaks only for
        // this cancelled attempt.
        p.hooks.queueCancel();
        child<QPushButton>(w.get(), "cmdAdd")->click();
        QVERIFY(p.hooks.messages().isEmpty());
    }

    void projectFontsDetailsAndPreview() {
        Project p(folder());
        SyntheticFont f(3, 1, 20, "Wide.pxf");
        // Flags in the header use -1 for true; the label turns it into Yes.
        f.header.Bold = -1;
        f.header.Placed = 1;
        QStringList rows(20, QString(20, QLatin1Char('#')));
        // Row 1 uses the dark shade and the other rows are solid, so one glyph shows both how
        // shades map to colours and that rows are drawn in order.
        rows[1] = QString(20, QLatin1Char('d'));
        for (int code = 32; code < 256; ++code) f.setGlyph(code, rows);
        f.writeTo(p.res);
        std::unique_ptr<frmProjectFonts> w(new frmProjectFonts(p.d));
        p.hooks.queueFiles({p.res + "/Wide.pxf"});
        child<QPushButton>(w.get(), "cmdAdd")->click();
        QCOMPARE(text(w.get(), "lblBold"), QStringLiteral("Yes"));
        QCOMPARE(text(w.get(), "lblItalic"), QStringLiteral("No"));
        QCOMPARE(text(w.get(), "lblColorDepth"), QStringLiteral(" 2 BPP"));
        QCOMPARE(text(w.get(), "lblUsed"), QStringLiteral("1"));
        QCOMPARE(text(w.get(), "lblSize"), QStringLiteral("16"));
        // "aAbBcCdD" in 20-pixel glyphs: 6 glyphs and a part of the seventh fit in 128 columns.
        const Surface& pic = w->preview();
        QCOMPARE(pic.width(), 128);
        QCOMPARE(pic.height(), 128);
        QCOMPARE(pic.point(0, 0), Surface::Color(0));
        QCOMPARE(pic.point(20, 0), Surface::Color(0xFFFFFF)); // the gap
        // Each glyph takes 20 columns plus a gap of 1, so the seventh starts at 6 * 21 = 126 and
        // columns 126 and 127 still show its left edge.
        QCOMPARE(pic.point(127, 0), Surface::Color(0));
        QCOMPARE(pic.point(0, 1), Surface::Color(0x3F3F3F)); // dark shade on white
        // Row 20 is the first one below glyphs that are 20 rows high, so it keeps the background.
        QCOMPARE(pic.point(0, 20), Surface::Color(0xFFFFFF));
        QCOMPARE(child<FontPictureView>(w.get(), "Pic")->image(), pic.image());
    }

    void projectFontsRemove() {
        Project p(folder());
        install(p.d, 0, "A.pxf");
        // Slot 1 stays empty on purpose: B.pxf is in list row 1 but in table slot 2, so row and
        // slot numbers differ.
        install(p.d, 2, "B.pxf");
        // A nonzero Placed makes the window ask before it removes the font.
        p.d.FontTable[0].Placed = 1;
        std::unique_ptr<frmProjectFonts> w(new frmProjectFonts(p.d));
        auto* list = child<QListWidget>(w.get(), "List");
        QCOMPARE(list->currentRow(), 0);
        p.hooks.queueNo();
        child<QPushButton>(w.get(), "cmdRemove")->click();
        QCOMPARE(
            p.hooks.messages(),
            QStringList{"The Font is already used by one or more object. Do you still like to remove it?"});
        QCOMPARE(entries(list), (QStringList{"A.pxf", "B.pxf"}));
        p.hooks.queueYes();
        // No entry is chosen again after this removal, so the selection has to move on to B.pxf by
        // itself for the next click to work.
        child<QPushButton>(w.get(), "cmdRemove")->click();
        QCOMPARE(entries(list), QStringList{"B.pxf"});
        QCOMPARE(text(w.get(), "lblTotalCount"), QStringLiteral("1"));
        // An unused font goes without a question.
        p.hooks.clear();
        // B.pxf now sits in row 0 while its slot is still 2, so this removal works only if the row
        // is translated to the right slot.
        child<QPushButton>(w.get(), "cmdRemove")->click();
        QVERIFY(p.hooks.questions().empty());
        QCOMPARE(list->count(), 0);
        QCOMPARE(text(w.get(), "lblName"), QString());
        QCOMPARE(text(w.get(), "lblTotalSize"), QStringLiteral("0 Page"));
        QCOMPARE(child<QProgressBar>(w.get(), "PBCount")->value(), 0);
    }

    void projectFontsRemoveAll() {
        Project p(folder());
        // One.pxf goes through the Add button because the preview needs glyph data, whereas
        // Four.pxf is only a header in the table.
        font(1, "One.pxf").writeTo(p.res);
        install(p.d, 4, "Four.pxf");
        std::unique_ptr<frmProjectFonts> w(new frmProjectFonts(p.d));
        p.hooks.queueFiles({p.res + "/One.pxf"});
        child<QPushButton>(w.get(), "cmdAdd")->click();
        // Makes sure there is something to erase; without it the blank preview checked at the end
        // would prove nothing.
        QVERIFY(nonWhite(w->preview().image()) > 0);
        p.hooks.queueNo();
        child<QPushButton>(w.get(), "cmdRemoveAll")->click();
        QCOMPARE(p.hooks.messages().last(),
                 QStringLiteral("Are you sure that you want to remove all Fonts?"));
        // Answering No leaves both fonts in place.
        QCOMPARE(child<QListWidget>(w.get(), "List")->count(), 2);
        p.hooks.queueYes();
        child<QPushButton>(w.get(), "cmdRemoveAll")->click();
        QCOMPARE(child<QListWidget>(w.get(), "List")->count(), 0);
        QCOMPARE(CountProjectFonts(p.d), 0);
        QCOMPARE(text(w.get(), "lblTotalCount"), QStringLiteral("0"));
        QCOMPARE(nonWhite(w->preview().image()), 0);
    }

    // A font file renamed after it was saved is refused with a message naming it; the next file of the
    // same choice still loads, under its stored title.
    void projectFontsRefusesARenamedFile() {
        Project p(folder());
        // The second argument sets the name on disk, while the title stored inside the file
        // remains Font1_Arial.pxf. The two disagree as they would after a rename.
        font(1, "Font1_Arial.pxf").writeTo(p.res, QStringLiteral("Renamed.pxf"));
        font(2, "Font2_Arial.pxf").writeTo(p.res);
        std::unique_ptr<frmProjectFonts> w(new frmProjectFonts(p.d));
        p.hooks.queueFiles({p.res + "/Renamed.pxf", p.res + "/Font2_Arial.pxf"});
        child<QPushButton>(w.get(), "cmdAdd")->click();
        const QString refusal = QStringLiteral(
            "The file \"Renamed.pxf\" must keep the name it was saved under (\"Font1_Arial.pxf\").");
        QCOMPARE(p.hooks.messages(), QStringList{refusal});
        QCOMPARE(entries(child<QListWidget>(w.get(), "List")), QStringList{"Font2_Arial.pxf"});
        QCOMPARE(text(w.get(), "lblID"), QStringLiteral("2"));
        QCOMPARE(text(w.get(), "lblStatus"), QString()); // the last file loaded
        QCOMPARE(CountProjectFonts(p.d), 1);
    }

    // ---- Insert Character ----------------------------------------------------------------------

    void insertCharacterWithoutFont() {
        Project p(folder());
        // The slot and target are set before the window is built; slot 3 is empty in this table,
        // but its number still appears in the title.
        p.d.Fonts.InsertCharFontSlot = 3;
        p.d.Fonts.InsertCharTarget = 1;
        std::unique_ptr<frmInsertCharacter> w(new frmInsertCharacter(p.d));
        QCOMPARE(w->windowTitle(), QStringLiteral("Insert Character[Font3 character set]"));
        auto* pic = child<FontPictureView>(w.get(), "Pic");
        QVERIFY(!pic->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), "cmdInsert")->isEnabled());
        QImage bare;
        // The expected picture comes from the drawing routine itself, called without a font, so
        // the comparison does not depend on cell sizes or colours.
        CharacterMap::Draw(bare, nullptr, -1);
        QCOMPARE(pic->image(), bare); // grey rows and grid lines only
        // Codes 0 to 31 fill the first two rows of 16 cells. The point at y = 5 lies in those grey
        // rows, and the one at y = 50 lies below them.
        QCOMPARE(bare.pixel(5, 5), qRgb(127, 127, 127));
        QCOMPARE(bare.pixel(5, 50), qRgb(255, 255, 255));
    }

    void insertCharacterAppends() {
        Project p(folder());
        install(p.d, 0, "A.pxf");
        QPlainTextEdit box;
        // The existing text shows that characters are added at the end and do not replace the
        // contents.
        box.setPlainText(QStringLiteral("x"));
        // Created after the initial text is set, so that change is not counted.
        QSignalSpy changed(&box, &QPlainTextEdit::textChanged);
        // The box is registered under a target number, and InsertCharTarget then selects which
        // registered box the map writes to. Both must be in place before the map opens.
        RegisterInsertCharTarget(p.d, InsertTarget::TextBox, &box);
        p.d.Fonts.InsertCharTarget = InsertTarget::TextBox;
        p.d.Fonts.InsertCharFontSlot = 0;
        auto* w = OpenInsertCharacter(p.d);
        QCOMPARE(w->windowTitle(), QStringLiteral("Insert Character[Font0 character set]"));
        auto* pic = child<FontPictureView>(w, "Pic");
        QVERIFY(pic->isEnabled());

        QTest::mouseClick(pic, Qt::LeftButton, {}, cell(65));
        QCOMPARE(p.d.Fonts.InsertCharChoice, std::string("A"));
        QCOMPARE(child<QLabel>(w, "Panel1")->text(), QStringLiteral("A"));
        QCOMPARE(child<QLabel>(w, "Panel2")->text(), QStringLiteral("65"));
        auto* insert = child<QPushButton>(w, "cmdInsert");
        insert->click();
        insert->click();
        QCOMPARE(box.toPlainText(), QStringLiteral("xAA"));
        // Two clicks on Insert give two change signals, so each inserted character changes the
        // text exactly once.
        QCOMPARE(changed.count(), 2);

        // The grey codes 0..31 and points outside the cells choose nothing.
        QTest::mouseClick(pic, Qt::LeftButton, {}, cell(17));
        QCOMPARE(p.d.Fonts.InsertCharChoice, std::string("A"));

        // A character above 127 arrives as its Windows-1252 character.
        QTest::mouseClick(pic, Qt::LeftButton, {}, cell(0xE9));
        QCOMPARE(child<QLabel>(w, "Panel2")->text(), QStringLiteral("233"));
        insert->click();
        QCOMPARE(box.toPlainText(), QStringLiteral("xAA\u00e9"));
        // Code 0xE9 is the same character in Latin-1 and Windows-1252, so it cannot tell them
        // apart. Code 0x80 can: it is the euro sign, U+20AC, in Windows-1252 but a control
        // character in Latin-1.
        QTest::mouseClick(pic, Qt::LeftButton, {}, cell(0x80));
        insert->click();
        QCOMPARE(box.toPlainText(), QStringLiteral("xAA\u00e9\u20ac"));

        // Opening again raises the same map with its target.
        p.d.Fonts.InsertCharTarget = InsertTarget::Button;
        QCOMPARE(OpenInsertCharacter(p.d), w);
        // The window keeps the target it was opened with; changing InsertCharTarget while it is
        // open does not redirect it.
        QCOMPARE(w->target(), int(InsertTarget::TextBox));
        w->close();
        settle();
        // Closing resets the choice to a string of one NUL character, which is not the same as an
        // empty string.
        QCOMPARE(p.d.Fonts.InsertCharChoice, std::string(1, '\0'));
    }

    void insertCharacterNeedsChoice() {
        Project p(folder());
        install(p.d, 2, "A.pxf");
        p.d.Fonts.InsertCharFontSlot = 2;
        QPlainTextEdit box;
        RegisterInsertCharTarget(p.d, InsertTarget::Terminal, &box);
        p.d.Fonts.InsertCharTarget = InsertTarget::Terminal;
        // QPointer turns null when the window is deleted, which is how the test sees that closing
        // really destroyed it.
        QPointer<frmInsertCharacter> w = OpenInsertCharacter(p.d);
        p.hooks.queueOk();
        child<QPushButton>(w, "cmdInsert")->click();
        QCOMPARE(p.hooks.messages(), QStringList{"Please, select a character"});
        // A character is chosen just before closing so that the reopened map would show it if the
        // choice survived.
        QTest::mouseClick(child<FontPictureView>(w, "Pic"), Qt::LeftButton, {}, cell('B'));
        child<QPushButton>(w, "cmdClose")->click();
        settle();
        QVERIFY(w.isNull());
        // Reopened, the map starts without a choice.
        w = OpenInsertCharacter(p.d);
        p.hooks.queueOk();
        child<QPushButton>(w, "cmdInsert")->click();
        // The records are not cleared in between, so the second message brings the count to 2.
        QCOMPARE(p.hooks.messages().size(), 2);
        QCOMPARE(box.toPlainText(), QString());
        delete w;
    }

    void insertCharacterTargetGone() {
        Project p(folder());
        install(p.d, 0, "A.pxf");
        // Allocated on the heap so that it can be deleted while the map is still open.
        auto* box = new QPlainTextEdit;
        RegisterInsertCharTarget(p.d, InsertTarget::Button, box);
        p.d.Fonts.InsertCharTarget = InsertTarget::Button;
        std::unique_ptr<frmInsertCharacter> w(new frmInsertCharacter(p.d));
        QTest::mouseClick(child<FontPictureView>(w.get(), "Pic"), Qt::LeftButton, {}, cell('Z'));
        delete box; // the dialog that opened the map was closed
        child<QPushButton>(w.get(), "cmdInsert")->click();
        // Inserting into a destroyed box is silently skipped: no crash and no message, although a
        // character was chosen.
        QVERIFY(p.hooks.questions().empty());

        // A target value outside 0..2 inserts nowhere.
        QLineEdit line;
        RegisterInsertCharTarget(p.d, InsertTarget::TextBox, &line);
        // A live box is registered, but under another target number, so nothing may reach it
        // through target 5.
        p.d.Fonts.InsertCharTarget = 5;
        std::unique_ptr<frmInsertCharacter> w2(new frmInsertCharacter(p.d));
        QTest::mouseClick(child<FontPictureView>(w2.get(), "Pic"), Qt::LeftButton, {}, cell('Z'));
        child<QPushButton>(w2.get(), "cmdInsert")->click();
        QCOMPARE(line.text(), QString());
        // Called directly, the same line edit accepts the text. It therefore stayed empty above
        // because of the target number, not because of its type.
        QVERIFY(AppendToTextBox(&line, QStringLiteral("Z")));
        QCOMPARE(line.text(), QStringLiteral("Z"));
    }

    // ---- Font Converter ------------------------------------------------------------------------

    void converterOpens() {
        Project p(folder());
        std::unique_ptr<frmFontEditor> w(new frmFontEditor(p.d));
        QCOMPARE(w->windowTitle(), QStringLiteral("Font Converter V1.00"));
        // Save stays disabled until a conversion has finished.
        QVERIFY(!child<QPushButton>(w.get(), "CmdSaveFont")->isEnabled());
        QVERIFY(!child<QComboBox>(w.get(), "ComboOrientation")->isEnabled());
        QCOMPARE(child<QComboBox>(w.get(), "ComboColorDepth")->itemText(1), QStringLiteral("1 - 2 BPP"));
        QCOMPARE(child<QComboBox>(w.get(), "ComboOrientation")->itemText(1), QStringLiteral("1 - 270 deg"));
        QCOMPARE(child<QComboBox>(w.get(), "ComboFontID")->itemText(7), QStringLiteral("7 - ID7"));
        // Column 0 of this table holds the captions and column 1 the values. The tests below
        // address rows by number, for example 0 for the face, 5 for the character code and 8 and 9
        // for the limits.
        auto* fg = child<QTableWidget>(w.get(), "FG");
        QCOMPARE(fg->rowCount(), 10);
        QCOMPARE(fg->item(6, 0)->text(), QStringLiteral("Font Height"));
        QCOMPARE(fg->item(0, 1)->text(), QStringLiteral("Arial"));
        QCOMPARE(fg->item(5, 1)->text(), QStringLiteral("65"));
        QCOMPARE(fg->item(8, 1)->text(), QStringLiteral("40"));
        QCOMPARE(child<QLineEdit>(w.get(), "txtSpaceCHRWidth")->text(),
                 QString::number(w->converter().SpaceWidth));
        QVERIFY(nonWhite(child<FontPictureView>(w.get(), "PicChr")->image()) > 0);

        // Colour depth 2 BPP sets its limits without rendering again.
        const int code = w->converter().CharCode;
        // Changing the depth lowers row 8 from 40 to 24 and sets row 9 to 40, while the current
        // character stays the same.
        child<QComboBox>(w.get(), "ComboColorDepth")->setCurrentIndex(1);
        QCOMPARE(fg->item(8, 1)->text(), QStringLiteral("24"));
        QCOMPARE(fg->item(9, 1)->text(), QStringLiteral("40"));
        QCOMPARE(w->converter().CharCode, code);

        // A click on the table renders that character.
        QTest::mouseClick(child<FontPictureView>(w.get(), "PicList"), Qt::LeftButton, {}, cell('B'));
        QCOMPARE(w->converter().CharCode, std::int16_t('B'));
        QCOMPARE(fg->item(5, 1)->text(), QStringLiteral("66"));
        // Code 3 lies in the range below 32, so the click is ignored and B stays current.
        QTest::mouseClick(child<FontPictureView>(w.get(), "PicList"), Qt::LeftButton, {}, cell(3));
        QCOMPARE(w->converter().CharCode, std::int16_t('B'));
    }

    void converterConvertsAndSaves() {
        Project p(folder());
        std::unique_ptr<frmFontEditor> w(new frmFontEditor(p.d));
        auto* save = child<QPushButton>(w.get(), "CmdSaveFont");
        // Both flags start with the values that make the test fail, so it cannot pass if the timer
        // never fires during the conversion.
        bool saveEnabledWhileConverting = true;
        bool sawConversion = false;
        // A zero timer fires as soon as events are processed. The conversion processes events
        // while it runs, so the lambda looks at the window in the middle of the work, inside the
        // click below.
        QTimer::singleShot(0, w.get(), [&] {
            sawConversion = w->converting();
            saveEnabledWhileConverting = save->isEnabled();
        });
        child<QPushButton>(w.get(), "cmdConvert")->click();
        QVERIFY(sawConversion);
        QVERIFY(!saveEnabledWhileConverting);
        QVERIFY(save->isEnabled());
        QCOMPARE(child<QStatusBar>(w.get(), "SB")->currentMessage(), QStringLiteral("Converting complete"));
        // The range runs from code 32 to code 255, and 255 - 32 = 223 is where the bar ends.
        QCOMPARE(child<QProgressBar>(w.get(), "PB")->value(), 223);
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // Settings changed after the conversion: the font ID reaches the file, the depth does not.
        child<QComboBox>(w.get(), "ComboFontID")->setCurrentIndex(4);
        // Changed only after converting, so the file must still carry depth 0, checked below,
        // while the new ID 4 must appear in it.
        child<QComboBox>(w.get(), "ComboColorDepth")->setCurrentIndex(1);
        // Given without an extension; the file is expected on disk as MyFont.pxf.
        p.hooks.queueFile(p.res + "/MyFont");
        save->click();
        // A reference into the recorded questions, read before the failing save further down adds
        // more of them.
        const auto& q = p.hooks.questions().back();
        QCOMPARE(q.kind, ScriptedUiHooks::Kind::SaveFile);
        QCOMPARE(q.save.fileName, QStringLiteral("Font4_Arial"));
        QCOMPARE(q.save.filter, QStringLiteral("Pexta Font(*.pxf)|*.pxf"));
        QCOMPARE(q.save.defaultSuffix, QStringLiteral("pxf"));
        QVERIFY(q.save.confirmOverwrite);
        QVERIFY(QFile::exists(p.res + "/MyFont.pxf"));

        // Loads by bare name from the res folder and returns the slot, which equals the ID chosen
        // after the conversion.
        QCOMPARE(LoadProjectFontFile(p.d, QStringLiteral("MyFont.pxf")), 4);
        const FontRecord& f = p.d.FontTable[4];
        // The title stored in the file is the name it was saved under, not the suggested
        // Font4_Arial.
        QCOMPARE(f.FileTitle, std::string("MyFont.pxf"));
        QCOMPARE(f.ColorDepth, std::int16_t(0));
        QCOMPARE(f.MaxWidth, std::int16_t(40));
        QCOMPARE(int(f.Height), int(w->converter().Converted.Height));
        // The first two bytes of each glyph are 1 and its own character code, so a glyph stored
        // under the wrong code shows up here, for example 66 where 65 belongs.
        for (int code = 32; code < 256; ++code) {
            QCOMPARE(int(FontGlyphByte(p.d, 4, code, 0)), 1);
            QCOMPARE(int(FontGlyphByte(p.d, 4, code, 1)), code);
        }
        QVERIFY(p.hooks.messages().isEmpty());

        // A save that fails says so.
        p.hooks.queueFile(folder() + QStringLiteral("/no/such/folder/F.pxf"));
        p.hooks.queueOk();
        save->click();
        QCOMPARE(p.hooks.messages(), QStringList{"Error saving the Font file!"});
    }

    void converterClosedWhileConverting() {
        Project p(folder());
        QPointer<frmFontEditor> w = OpenFontEditor(p.d);
        QCOMPARE(OpenFontEditor(p.d), w.data());
        // Closes the window from inside its own conversion, while the click below is still running
        // and using it.
        QTimer::singleShot(0, w.data(), [&] { w->close(); });
        child<QPushButton>(w, "cmdConvert")->click();
        settle();
        QVERIFY(w.isNull());
        QVERIFY(!WindowRegistry::of(p.d).find<frmFontEditor>());
        // The override cursor belongs to the whole application, so a wait cursor left behind would
        // outlast this window.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void converterOpensFiles() {
        Project p(folder());
        std::unique_ptr<frmFontEditor> w(new frmFontEditor(p.d));
        // Not a font file.
        QFile junk(p.res + "/junk.pxf");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("just some text");
        // Closed here so that the text is on disk before the converter opens the file.
        junk.close();
        p.hooks.queueFile(junk.fileName());
        p.hooks.queueOk();
        child<QPushButton>(w.get(), "CmdOpenFont")->click();
        QCOMPARE(p.hooks.messages(), QStringList{" The file you have selected is not a supported font file"});
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // A refused file leaves the converter's settings untouched.
        QCOMPARE(w->converter().FaceName, QStringLiteral("Arial"));

        SyntheticFont f(6, 1, 10, "Font6_DejaVu Sans.pxf");
        // The face differs from the Arial the converter starts with, so finding it in the table
        // proves that the file's header was taken over.
        f.header.FaceName = "DejaVu Sans";
        f.header.Italic = -1;
        const QString path = f.writeTo(p.res);
        p.hooks.queueFile(path);
        child<QPushButton>(w.get(), "CmdOpenFont")->click();
        QCOMPARE(p.hooks.questions().back().open.filter, QStringLiteral("Pexta Font(*.pxf)|*.pxf"));
        QCOMPARE(child<QComboBox>(w.get(), "ComboFontID")->currentIndex(), 6);
        QCOMPARE(child<QComboBox>(w.get(), "ComboColorDepth")->currentIndex(), 1);
        QCOMPARE(child<QTableWidget>(w.get(), "FG")->item(0, 1)->text(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(child<QTableWidget>(w.get(), "FG")->item(1, 1)->text(), QStringLiteral("Italic"));
        QCOMPARE(child<QTableWidget>(w.get(), "FG")->item(8, 1)->text(), QStringLiteral("24"));
        // The glyph data must arrive byte for byte as the fixture holds it.
        QVERIFY(w->converter().GlyphStore == f.block);
        QVERIFY(!child<QPushButton>(w.get(), "CmdSaveFont")->isEnabled()); // Open does not enable Save
        // Still only the message about the junk file, so opening the good one raised none.
        QCOMPARE(p.hooks.messages().size(), 1);
    }

    void converterImportsSystemFont() {
        Project p(folder());
        std::unique_ptr<frmFontEditor> w(new frmFontEditor(p.d));
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(20);
        chosen.setBold(true);
        p.hooks.queueFont(chosen);
        child<QPushButton>(w.get(), "cmdLoadSysFont")->click();
        // The font dialog starts from the converter's current settings, Arial at 16 points, and
        // not from the font it is about to return.
        QCOMPARE(p.hooks.questions()[0].startFont.family(), QStringLiteral("Arial"));
        QCOMPARE(p.hooks.questions()[0].startFont.pointSize(), 16);
        auto* fg = child<QTableWidget>(w.get(), "FG");
        QCOMPARE(fg->item(0, 1)->text(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(fg->item(1, 1)->text(), QStringLiteral("Bold"));
        QCOMPARE(fg->item(3, 1)->text(), QStringLiteral("20"));
        // Choosing another font keeps the current character, code 65.
        QCOMPARE(fg->item(5, 1)->text(), QStringLiteral("65"));
        // Cancel keeps the settings.
        p.hooks.queueCancel();
        child<QPushButton>(w.get(), "cmdLoadSysFont")->click();
        QCOMPARE(fg->item(0, 1)->text(), QStringLiteral("DejaVu Sans"));
        // The proposed name joins the font ID and the face name and has no extension.
        QCOMPARE(w->converter().ProposedFileName(), QStringLiteral("Font0_DejaVu Sans"));
    }
};

// Creates the QApplication the widgets need and runs the private slots as tests; a slot whose name
// ends in _data supplies the rows for the test of the same name.
QTEST_MAIN(TestFontWindows)
#include "tst_fontwindows.moc"
