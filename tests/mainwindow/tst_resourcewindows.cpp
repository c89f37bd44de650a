// The windows that show the project's resources follow the model while they stay open: after Close
// Project they show the empty tables, after Open the tables of the project opened, and a table
// changed by another command, or placed by a build, shows at once.
#include "AudioFixtures.h"
#include "FontFixtures.h"
#include "MainWindowFixture.h"
#include "ProjectFixture.h"
#include "compile/BuildRun.h"
#include "core/QtWindowRegistry.h"
#include "resources/Audio.h"
#include "resources/Bitmap.h"
#include "resources/FontConverter.h"
#include "resources/FontPictureView.h"
#include "resources/FontState.h"
#include "resources/FontTable.h"
#include "resources/frmInsertCharacter.h"
#include "resources/frmProjectAudio.h"
#include "resources/frmProjectBitmaps.h"
#include "resources/frmProjectFonts.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

enum class Window { Bitmaps, Fonts, Audio, InsertCharacter };
enum class Replaced { ByClose, ByOpen };

constexpr int FontSlot = 1;

// A project's resources in `res`, one of each kind, named after the project, and entered in its tables;
// the font converted from `face`.
void addResources(Designer& d, const QString& project, const std::string& face) {
    const QString res = d.ResFolder();
    QDir().mkpath(res);
    QImage bitmap(8, 4, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    QVERIFY(bitmap.save(res + project + QStringLiteral(".bmp"), "BMP"));
    QCOMPARE(AddProjectBitmap(d, project + QStringLiteral(".bmp")), 0);

    SyntheticFont font(FontSlot, 0, 4, "Font" + project.toStdString() + ".pxf");
    font.header.FaceName = face;
    font.writeTo(res);
    QCOMPARE(LoadProjectFontFile(d, QString::fromStdString(font.header.FileTitle)), FontSlot);

    const QString clip = project + QStringLiteral(".pxa");
    QVERIFY(AudioFixtures::writeFile(res + clip, AudioFixtures::clip(clip.toLatin1(), 300)));
    QCOMPARE(AddProjectAudio(d, clip), 0);
}

QStringList entries(const QWidget* window) {
    QStringList out;
    const auto* list = window->findChild<QListWidget*>(QStringLiteral("List"));
    for (int i = 0; list && i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// The character map as it is drawn in a face, or without a font.
QImage characterMap(const QString& face) {
    QImage map;
    const QFont font = CharacterMap::MapFont(face, false, false, false, false);
    CharacterMap::Draw(map, face.isEmpty() ? nullptr : &font, -1);
    return map;
}

} // namespace

class TestResourceWindows : public QObject {
    Q_OBJECT
private slots:
    void followTheProject_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<Replaced>("replaced");
        const std::pair<const char*, Window> windows[] = {{"Project Bitmaps", Window::Bitmaps},
                                                          {"Project Fonts", Window::Fonts},
                                                          {"Project Audio", Window::Audio},
                                                          {"Insert Character", Window::InsertCharacter}};
        for (const auto& [name, window] : windows) {
            QTest::addRow("%s, Close Project", name) << window << Replaced::ByClose;
            QTest::addRow("%s, Open", name) << window << Replaced::ByOpen;
        }
    }
    void followTheProject() {
        QFETCH(Window, window);
        QFETCH(Replaced, replaced);
        MainWindowFixture f;
        Designer& d = *f.d;
        addResources(d, QStringLiteral("A"), "DejaVu Sans");

        // Project B: a file of its own in another folder, with its own res folder.
        const QString folderB = f.dir.filePath(QStringLiteral("b"));
        const QString fileB = folderB + QStringLiteral("/B.pjt");
        {
            auto source = ProjectFixture::makeDesigner(f.dir.path());
            source->ProjectFolder = folderB + QLatin1Char('/');
            addResources(*source, QStringLiteral("B"), "Liberation Serif");
            QVERIFY(ProjectFixture::write(fileB, *source));
        }

        QWidget* w = nullptr;
        switch (window) {
        case Window::Bitmaps:
            w = ShowProjectBitmaps(d, f.window.get());
            break;
        case Window::Fonts:
            w = OpenProjectFonts(d, f.window.get());
            break;
        case Window::Audio:
            w = ShowProjectAudio(d, f.window.get());
            break;
        case Window::InsertCharacter:
            d.Fonts.InsertCharFontSlot = FontSlot;
            w = OpenInsertCharacter(d, f.window.get());
            break;
        }
        QVERIFY(w);
        // What the window shows: the list's entries, or the character map's face.
        const auto pic = [&] { return w->findChild<FontPictureView*>(QStringLiteral("Pic")); };
        const auto shown = [&](const QString& project, const QString& face) {
            if (window != Window::InsertCharacter) {
                const QString name = window == Window::Bitmaps ? project + QStringLiteral(".bmp")
                                     : window == Window::Fonts ? QStringLiteral("Font") + project + ".pxf"
                                                               : project + QStringLiteral(".pxa");
                QCOMPARE(entries(w), project.isEmpty() ? QStringList{} : QStringList{name});
                return;
            }
            QCOMPARE(pic()->isEnabled(), !face.isEmpty());
            QCOMPARE(pic()->image(), characterMap(face));
        };
        shown(QStringLiteral("A"), QStringLiteral("DejaVu Sans"));

        if (replaced == Replaced::ByClose) {
            f.ui.queueNo(); // not saved
            f.trigger("mnuCloseProject");
            shown({}, {});
            const auto* totalCount = w->findChild<QLabel*>(QStringLiteral("lblTotalCount"));
            if (totalCount) QCOMPARE(totalCount->text(), QStringLiteral("0"));
        } else {
            f.ui.queueNo();
            f.ui.queueFile(fileB);
            f.trigger("mnuOpenProject");
            QCOMPARE(d.ProjectFilePath, fileB);
            shown(QStringLiteral("B"), QStringLiteral("Liberation Serif"));
        }
        QVERIFY(f.ui.unscripted().empty());
        QVERIFY(w->isVisible());
    }

    // A table changed while the window is open shows at once; the window's own commands keep their
    // behaviour (the added clip stays selected).
    void followChangesOfOtherCommands() {
        MainWindowFixture f;
        Designer& d = *f.d;
        addResources(d, QStringLiteral("A"), "DejaVu Sans");
        auto* audio = ShowProjectAudio(d, f.window.get());
        QCOMPARE(entries(audio), QStringList{"A.pxa"});
        QVERIFY(AudioFixtures::writeFile(d.ResFolder() + QStringLiteral("C.pxa"),
                                         AudioFixtures::clip("C.pxa", 10)));
        QCOMPARE(AddProjectAudio(d, QStringLiteral("C.pxa")), 0);
        QCOMPARE(entries(audio), (QStringList{"A.pxa", "C.pxa"}));
        QCOMPARE(audio->findChild<QLabel*>(QStringLiteral("lblTotalCount"))->text(), QStringLiteral("2"));

        QVERIFY(AudioFixtures::writeFile(d.ResFolder() + QStringLiteral("D.pxa"),
                                         AudioFixtures::clip("D.pxa", 10)));
        f.ui.queueFiles({d.ResFolder() + QStringLiteral("D.pxa")});
        audio->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
        QCOMPARE(entries(audio), (QStringList{"A.pxa", "C.pxa", "D.pxa"}));
        QCOMPARE(audio->findChild<QListWidget*>(QStringLiteral("List"))->currentRow(), 2);
    }

    // A build places the clips: an open Project Audio shows the clip's ID and pages once it ends.
    void followABuild() {
        MainWindowFixture f;
        Designer& d = *f.d;
        addResources(d, QStringLiteral("A"), "DejaVu Sans");
        auto* audio = ShowProjectAudio(d, f.window.get());
        audio->findChild<QListWidget*>(QStringLiteral("List"))->setCurrentRow(0);
        const auto shown = [audio](const char* name) {
            return audio->findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(shown("lblID"), QString());
        BuildRunObserver quiet;
        QCOMPARE(RunBuild(d, quiet), BuildOutcome::Succeeded);
        const AudioRecord& placed = d.AudioTable[0];
        QVERIFY(placed.AudioID != -1);
        QCOMPARE(shown("lblID"), QString::number(placed.AudioID));
        QCOMPARE(shown("lblStartAddress"), QString::number(placed.StartPage));
        QCOMPARE(shown("lblEndAddress"), QString::number(placed.EndPage));
    }
};

QTEST_MAIN(TestResourceWindows)
#include "tst_resourcewindows.moc"
