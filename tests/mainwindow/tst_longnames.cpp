// Long file names: a project saved under a 250-character name, its resources and a WAV named after it.
// Every window that shows the project's name, a path or a resource's file name keeps the width it has
// for "Demo.pjt", and the whole name stays within reach: in the tool tip of a label or cell that shows
// it cut, in a box that scrolls, or in a message box that breaks it over lines instead of widening.
// For "Demo.pjt" every control shows its text whole, as it always did.
// Names that look like markup ("a<b>bold", "a&amp;b", "<img src=...>") are shown as they are typed, in
// every label, tool tip, cell, list and message of the same windows.
#include "AudioFixtures.h"
#include "FontFixtures.h"
#include "MainWindowFixture.h"
#include "ProjectFixture.h"
#include "compile/BuildRun.h"
#include "core/KindRegistry.h"
#include "platform/QtMessageText.h"
#include "platform/QtUiHooks.h"
#include "resources/Audio.h"
#include "resources/Bitmap.h"
#include "resources/FontTable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <vector>

namespace {

const QString ShortStem = QStringLiteral("Demo");

// 246 characters and ".pjt": 250, with nothing a line could break at.
QString longStem() {
    QString stem = ShortStem;
    while (stem.size() < 246) stem += QStringLiteral("LongProjectName");
    stem.truncate(246);
    return stem;
}

// What a message box showed.
struct ShownBox {
    QString text;      // the text it was given
    QString shownText; // the text it shows, as it reads (its places to break are invisible)
    QString copied;    // what selecting all of it and copying gives
    int width = 0;
};

// Scripted file dialogs, real message boxes: each box is measured once it is up, then answered (OK or No).
class RealBoxes : public ScriptedUiHooks {
public:
    std::vector<ShownBox> boxes;

    void message(const QString& text) override {
        show(text, [&] { real_.message(text); });
    }
    bool askYesNo(const QString& text) override {
        bool yes = true;
        show(text, [&] { yes = real_.askYesNo(text); });
        return yes;
    }
    void information(const QString& text) override {
        show(text, [&] { real_.information(text); });
    }

private:
    void show(const QString& text, const std::function<void()>& box) {
        QTimer timer; // runs in the box's own event loop
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, &timer, text] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown) return;
            timer.stop();
            ShownBox seen{text, {}, {}, shown->width()};
            if (auto* message = shown->findChild<MessageText*>()) {
                seen.shownText = message->document()->toPlainText().remove(QChar(0x200B));
                QApplication::clipboard()->clear();
                QTest::keySequence(message, QKeySequence::SelectAll);
                QTest::keySequence(message, QKeySequence::Copy);
                seen.copied = QApplication::clipboard()->text();
            }
            boxes.push_back(seen);
            QAbstractButton* answer = shown->button(QMessageBox::No);
            if (!answer) answer = shown->button(QMessageBox::Ok);
            answer->click();
        });
        timer.start();
        box();
    }

    QtUiHooks real_;
};

// The width of the box that shows `text` through the program's hooks.
int boxWidth(const QString& text) {
    RealBoxes hooks;
    hooks.message(text);
    return hooks.boxes.empty() ? 0 : hooks.boxes.front().width;
}

// A main window over a project `stem`.pjt in a folder of the same name, opened through File > Open
// Project: one bitmap, font and audio file named after it in its res folder (form 0 shows the bitmap,
// a TextBox on it the font), a WAV named after it beside the project. A `face` given names the
// font's face and form 0, and the folder path ends with it (it may hold "/", a file name cannot).
struct LongNameFixture : MainWindowFixture {
    RealBoxes boxes;
    QString stem;
    QString face;
    QString folder;
    QString project;

    explicit LongNameFixture(const QString& name, const QString& faceName = {})
        : stem(name), face(faceName.isEmpty() ? name : faceName) {
        d->ui = &boxes;
        folder = dir.filePath(faceName.isEmpty() ? stem : face + QLatin1Char('/') + stem);
        project = folder + QLatin1Char('/') + stem + QStringLiteral(".pjt");
        auto source = ProjectFixture::makeDesigner(dir.path());
        source->ProjectFolder = folder + QLatin1Char('/');
        const QString res = source->ResFolder();
        QDir().mkpath(res);
        QImage bitmap(8, 4, QImage::Format_RGB32);
        bitmap.fill(Qt::red);
        QVERIFY(bitmap.save(res + stem + QStringLiteral(".bmp"), "BMP"));
        QCOMPARE(AddProjectBitmap(*source, stem + QStringLiteral(".bmp")), 0);
        SyntheticFont font(1, 0, 4, (stem + QStringLiteral(".pxf")).toStdString());
        font.header.FaceName = face.toStdString(); // the name the font file gives its face
        font.writeTo(res);
        QCOMPARE(LoadProjectFontFile(*source, stem + QStringLiteral(".pxf")), 1);
        const QString clip = stem + QStringLiteral(".pxa");
        QVERIFY(AudioFixtures::writeFile(res + clip, AudioFixtures::clip(clip.toLatin1(), 300)));
        QCOMPARE(AddProjectAudio(*source, clip), 0);
        ScreenRecord& form = source->ScreenTable[0];
        form.BackgroundBitmap = (stem + QStringLiteral(".bmp")).toStdString();
        form.BackgroundBitmapSlot = 0;
        if (!faceName.isEmpty()) form.Name = face.toStdString();
        const int textBox = ProjectFixture::addWidget(*source, 0, Kind::TextBox);
        QCOMPARE(textBox, 0);
        source->WidgetTable(0, 0).Font = 1; // the font's slot
        QVERIFY(
            AudioFixtures::writeFile(wave(), AudioFixtures::monoWav(std::vector<std::int16_t>(800, 100))));
        QVERIFY(ProjectFixture::write(project, *source));

        window->show();
        openProject();
    }

    QString res() const { return folder + QStringLiteral("/res/"); }
    QString wave() const { return folder + QLatin1Char('/') + stem + QStringLiteral(".wav"); }

    void openProject() {
        boxes.queueFile(project);
        trigger("mnuOpenProject");
        QCOMPARE(d->ProjectFilePath, project);
    }

    // Opens what the menu item opens, and gives the window.
    QWidget* open(const char* menuItem) {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        trigger(menuItem);
        return newWindow(before);
    }
    static QWidget* newWindow(const QList<QWidget*>& before) {
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible()) return w;
        return nullptr;
    }
    void click(QWidget* window, const char* button) {
        window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QCoreApplication::processEvents();
    }

    ~LongNameFixture() {
        for (QObject* r : d->events.children()) QMetaObject::invokeMethod(r, "closeAll");
    }
};

enum class Scenario {
    GenerateHeaderFile,
    Build,
    Program,
    ProjectProperties,
    NewProject,
    NewProjectBrowse,
    ProjectBitmaps,
    ProjectFonts,
    ProjectAudio,
    FontConverter,
    AudioConverter,
    FormProperties,
    TextBoxProperties,
    MainWindow,
    OpenProjectQuestion,
    BuildMissingBitmap,
    BitmapOutsideRes,
    UnreadableResources,
};

// Does what the user does in the scenario; gives the window it shows, if any (a message box is seen by
// the hooks).
QWidget* act(LongNameFixture& f, Scenario scenario) {
    switch (scenario) {
    case Scenario::GenerateHeaderFile:
        return f.open("mnuGenerateHeaderFile");
    case Scenario::Build:
        return f.open("mnuBuildAll");
    case Scenario::Program: {
        BuildRunObserver quiet; // the image file the window proposes
        if (RunBuild(*f.d, quiet) != BuildOutcome::Succeeded) return nullptr;
        return f.open("mnuProgramAll");
    }
    case Scenario::ProjectProperties:
        return f.open("mnuProjectProperties");
    case Scenario::NewProject:
        return f.open("mnuNewProject");
    case Scenario::NewProjectBrowse: {
        // The window opens on a short folder; the project's is chosen with Browse after it is up.
        f.d->ProjectFolder = f.dir.path() + QLatin1Char('/');
        QWidget* w = f.open("mnuNewProject");
        f.boxes.queueFolder(f.folder);
        f.click(w, "cmdBrowsePD");
        return w;
    }
    case Scenario::ProjectBitmaps:
        return f.open("mnuProjectBitmaps");
    case Scenario::ProjectFonts:
        return f.open("mnuProjectFonts");
    case Scenario::ProjectAudio:
        return f.open("mnuProjectAudio");
    case Scenario::FontConverter: {
        QWidget* w = f.open("mnuFontEditor");
        f.boxes.queueFile(f.res() + f.stem + QStringLiteral(".pxf"));
        f.click(w, "CmdOpenFont");
        return w;
    }
    case Scenario::AudioConverter: {
        QWidget* w = f.open("mnuAudioConverter");
        f.boxes.queueFile(f.wave());
        f.click(w, "cmdOpenFile");
        return w;
    }
    case Scenario::FormProperties: {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        f.d->Kinds[Kind::Form].openDialog(*f.d, f.window.get(), DialogMode::Edit);
        return LongNameFixture::newWindow(before);
    }
    case Scenario::TextBoxProperties: {
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        f.d->CurrentWidget = 0;
        f.d->Kinds[Kind::TextBox].openDialog(*f.d, f.window.get(), DialogMode::Edit);
        return LongNameFixture::newWindow(before);
    }
    case Scenario::MainWindow:
        return f.window.get();
    case Scenario::OpenProjectQuestion:
        f.d->ProjectChanged = true;
        f.boxes.queueCancel();
        f.trigger("mnuOpenProject");
        return nullptr;
    case Scenario::BuildMissingBitmap: {
        QFile::remove(f.res() + f.stem + QStringLiteral(".bmp"));
        QWidget* w = f.open("mnuBuildAll");
        f.click(w, "cmdStart");
        return w;
    }
    case Scenario::BitmapOutsideRes: {
        // Refused in a box and in the window's status line.
        QWidget* w = f.open("mnuProjectBitmaps");
        f.boxes.queueFiles({f.folder + QLatin1Char('/') + f.stem + QStringLiteral(".bmp")});
        f.click(w, "cmdAdd");
        return w;
    }
    case Scenario::UnreadableResources:
        QFile::remove(f.res() + f.stem + QStringLiteral(".pxa"));
        f.openProject();
        return nullptr;
    }
    return nullptr;
}

// The whole text of a control, and how the control puts it within reach.
struct Shown {
    QString where;
    QString text;
    bool whole = false;   // the control has room for all of it
    bool tip = false;     // its tool tip holds it, within the screen
    bool scrolls = false; // the user scrolls to the rest
    QString shown;        // the text as the control shows it (markup read as markup)
    QString shownTip;     // its tool tip as the tip shows it, when it has one
};

// A text as a label or a tool tip shows it: text that looks like markup read as markup, unless the
// control is told it is plain; without the zero-width places to break that a tool tip is given.
QString asShown(const QString& text, Qt::TextFormat format = Qt::AutoText) {
    QString shown = text;
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        shown = document.toPlainText();
    }
    return shown.remove(QChar(0x200B));
}

// The control's tool tip holds the text, and shows it on the screen: a tip wider than the screen
// wraps, but a long name in it must break for that.
bool tipHolds(QWidget* control, const QString& tip, const QString& text) {
    if (asShown(tip) != text) return false;
    QToolTip::showText(control->mapToGlobal(QPoint(0, 0)), tip, control);
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) shown = w;
    const bool onScreen = shown && shown->width() <= control->screen()->availableGeometry().width();
    QToolTip::hideText();
    return onScreen;
}

bool fits(const QFontMetrics& fm, const QString& text, int width) {
    return fm.horizontalAdvance(text) <= width;
}

// Every label, box and cell of the window, with what it shows.
QList<Shown> shownTexts(QWidget* window) {
    QList<Shown> out;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(window) || l->text().isEmpty() || l->wordWrap()) continue;
        const int room = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
        out.append({l->objectName(), l->text(), fits(l->fontMetrics(), l->text(), room),
                    tipHolds(l, l->toolTip(), l->text()), false, asShown(l->text(), l->textFormat()),
                    asShown(l->toolTip())});
    }
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(window) || e->text().isEmpty()) continue;
        // An enabled box scrolls; a disabled one cannot.
        out.append({e->objectName(), e->text(), fits(e->fontMetrics(), e->text(), e->width() - 8),
                    tipHolds(e, e->toolTip(), e->text()), e->isEnabled(), e->text(), asShown(e->toolTip())});
    }
    for (QTableWidget* t : window->findChildren<QTableWidget*>()) {
        if (!t->isVisibleTo(window)) continue;
        for (int row = 0; row < t->rowCount(); ++row)
            for (int column = 0; column < t->columnCount(); ++column) {
                const QTableWidgetItem* item = t->item(row, column);
                if (!item || item->text().isEmpty()) continue;
                out.append({QStringLiteral("%1[%2,%3]").arg(t->objectName()).arg(row).arg(column),
                            item->text(), fits(t->fontMetrics(), item->text(), t->columnWidth(column) - 8),
                            tipHolds(t, item->toolTip(), item->text()), false, item->text(),
                            asShown(item->toolTip())});
            }
    }
    // Lists and trees scroll sideways to a long entry.
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QTableWidget*>(v) || !v->isVisibleTo(window) || !v->model()) continue;
        const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < v->model()->rowCount(parent); ++row) {
                const QModelIndex index = v->model()->index(row, 0, parent);
                const QString text = index.data().toString();
                out.append({v->objectName(), text, true, false, true, text,
                            asShown(index.data(Qt::ToolTipRole).toString())});
                walk(index);
            }
        };
        walk({});
    }
    return out;
}

// A window's width as the user sees it once it is laid out and painted.
int widthOf(QWidget* window) {
    QCoreApplication::processEvents();
    window->grab();
    return std::max(window->width(), window->minimumSizeHint().width());
}

struct Seen {
    int width = 0; // of the window
    QList<Shown> texts;
    std::vector<ShownBox> boxes;
    QString failure;
};

Seen see(Scenario scenario, const QString& stem, const QString& face = {}) {
    Seen seen;
    LongNameFixture f(stem, face);
    if (QTest::currentTestFailed()) return seen;
    QWidget* window = act(f, scenario);
    if (window) {
        seen.width = widthOf(window);
        seen.texts = shownTexts(window);
    }
    seen.boxes = f.boxes.boxes;
    if (!window && seen.boxes.empty()) seen.failure = QStringLiteral("nothing was shown");
    return seen;
}

// The same text with the name given as words of the same length: how wide a box is for a long text.
QString inWords(QString text, const QString& stem) {
    QString words;
    while (words.size() < stem.size()) words += QStringLiteral("Demo long project name ");
    words.truncate(stem.size());
    return text.replace(stem, words);
}

struct ScenarioRow {
    const char* tag;
    Scenario scenario;
    bool showsName; // a control of the window, or a message, shows the name
};
const ScenarioRow Scenarios[] = {
    {"Generate Header File", Scenario::GenerateHeaderFile, true},
    {"Build", Scenario::Build, false},
    {"Program", Scenario::Program, true},
    {"Project Properties", Scenario::ProjectProperties, false},
    {"New Project", Scenario::NewProject, true},
    {"New Project, folder chosen with Browse", Scenario::NewProjectBrowse, true},
    {"Project Bitmaps", Scenario::ProjectBitmaps, true},
    {"Project Fonts", Scenario::ProjectFonts, true},
    {"Project Audio", Scenario::ProjectAudio, true},
    {"Font Converter, font opened", Scenario::FontConverter, true},
    {"Audio Converter, WAV opened", Scenario::AudioConverter, true},
    {"form properties, background bitmap", Scenario::FormProperties, true},
    {"TextBox properties, font", Scenario::TextBoxProperties, true},
    {"main window", Scenario::MainWindow, false},
    {"message: save before Open Project", Scenario::OpenProjectQuestion, true},
    {"message: build, bitmap missing", Scenario::BuildMissingBitmap, true},
    {"message: bitmap outside res", Scenario::BitmapOutsideRes, true},
    {"message: unreadable resources", Scenario::UnreadableResources, true},
};

// The font's face and form 0 are named with markup that no file name can hold (it has a "/").
const QString MarkupFace = QStringLiteral("<b>x</b>");

} // namespace

class TestLongNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Pexta")); }

    void longNameKeepsTheWidth_data() {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<bool>("showsName"); // a control of the window shows the name
        for (const ScenarioRow& row : Scenarios) QTest::newRow(row.tag) << row.scenario << row.showsName;
    }
    void longNameKeepsTheWidth() {
        QFETCH(Scenario, scenario);
        QFETCH(bool, showsName);

        const Seen demo = see(scenario, ShortStem);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(demo.failure.isEmpty(), qPrintable(demo.failure));
        // A short name shows as it always did: whole, in every control and box, and no tool tip repeats it.
        for (const Shown& s : demo.texts)
            QVERIFY2(!s.text.contains(ShortStem) || (s.whole && !s.tip),
                     qPrintable(QStringLiteral("%1 cuts \"%2\"").arg(s.where, s.text)));
        for (const ShownBox& box : demo.boxes) QCOMPARE(box.shownText, box.text);

        const QString stem = longStem();
        const Seen seen = see(scenario, stem);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(seen.failure.isEmpty(), qPrintable(seen.failure));
        QVERIFY2(seen.width <= demo.width,
                 qPrintable(QStringLiteral("%1 > %2").arg(seen.width).arg(demo.width)));
        int showing = 0;
        for (const Shown& s : seen.texts) {
            if (!s.text.contains(stem)) continue;
            ++showing;
            QVERIFY2(s.whole || s.tip || s.scrolls,
                     qPrintable(QStringLiteral("%1 hides \"%2\"").arg(s.where, s.text)));
        }
        for (const ShownBox& box : seen.boxes) {
            // A box is no wider than for a text of words as long, and shows the name whole, broken over
            // lines.
            const int words = boxWidth(inWords(box.text, stem));
            QVERIFY2(box.width <= words, qPrintable(QStringLiteral("box %1 > %2").arg(box.width).arg(words)));
            QCOMPARE(box.shownText, box.text);
            QCOMPARE(box.copied, box.text);
            if (box.text.contains(stem)) ++showing;
        }
        if (showsName) QVERIFY2(showing > 0, "the name is shown nowhere");
    }

    // A name that looks like markup is shown as it is typed: no label, tool tip, cell, list row or
    // message takes it for markup (a bold word, an entity, a picture loaded from disk).
    void markupNamesShowAsText_data() {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("showsName");
        // The long one is shown cut, whole in its tool tip.
        const QString names[] = {QStringLiteral("a<b>bold"), QStringLiteral("a&amp;b"),
                                 QStringLiteral("<img src=\"x.png\">"),
                                 QStringLiteral("<i>") + longStem().left(240)};
        for (const QString& name : names)
            for (const ScenarioRow& row : Scenarios)
                QTest::addRow("%s, %s", row.tag, qPrintable(name.left(24)))
                    << row.scenario << name << row.showsName;
    }
    void markupNamesShowAsText() {
        QFETCH(Scenario, scenario);
        QFETCH(QString, name);
        QFETCH(bool, showsName);
        const Seen seen = see(scenario, name, MarkupFace);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(seen.failure.isEmpty(), qPrintable(seen.failure));
        // A project is titled by its file's name up to the first ".".
        const QString title = name.section(QLatin1Char('.'), 0, 0);
        const auto names = [&](const QString& text) {
            return text.contains(name) || text.contains(title) || text.contains(MarkupFace);
        };
        int showing = 0;
        for (const Shown& s : seen.texts) {
            const bool named = names(s.text);
            if (named) ++showing;
            QVERIFY2(s.shown == s.text,
                     qPrintable(QStringLiteral("%1 shows \"%2\" as \"%3\"").arg(s.where, s.text, s.shown)));
            if (named && !s.shownTip.isEmpty())
                QVERIFY2(
                    s.shownTip == s.text,
                    qPrintable(
                        QStringLiteral("%1's tip shows \"%2\" as \"%3\"").arg(s.where, s.text, s.shownTip)));
        }
        for (const ShownBox& box : seen.boxes) {
            QCOMPARE(box.shownText, box.text);
            QCOMPARE(box.copied, box.text);
            if (names(box.text)) ++showing;
        }
        if (showsName) QVERIFY2(showing > 0, "the name is shown nowhere");
    }
};

QTEST_MAIN(TestLongNames)
#include "tst_longnames.moc"
