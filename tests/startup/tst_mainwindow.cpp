// The main window at start-up and when it closes, the project tree view, and the New Project,
// About, splash and progress windows.
#include "StartupFixture.h"

#include "app/MainWindowRows.h"
#include "core/ColorHelpers.h"
#include "core/DrawScreen.h"
#include "core/MainCode.h"
#include "core/TreeNodes.h"
#include "core/frmAbout.h"
#include "core/frmNewProject.h"
#include "core/frmProgress.h"
#include "core/frmSplash.h"
#include "editor/CanvasView.h"
#include "editor/ProjectTreeView.h"
#include "editor/frmWidgetEditor.h"

#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const QString SaveQuestion = QStringLiteral("Do you wish to save the project before closing?");

// Splits a Windows colour, whose lowest byte is red, then green, then blue. 65535 is 0x00FFFF and
// gives red 255, green 255, blue 0, which is yellow. Pixels grabbed from a widget are compared
// through this, since they come back as QColor.
QColor colorOf(float windowsColour) {
    const auto c = static_cast<std::uint32_t>(RoundColor(windowsColour));
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// A started main window over the shipped settings files.
struct WindowFixture : StartupFixture {
    // Being a member of the derived struct, the window is destroyed before the base fixture's
    // Designer, to which it was given a reference.
    std::unique_ptr<frmWidgetEditor> window;
    // The files go in before the window is made, because constructing it runs the start-up that
    // reads them. With shipped false the folder stays without them and start-up reports each one.
    explicit WindowFixture(bool shipped = true) {
        if (shipped) installAllShipped();
        window = std::make_unique<frmWidgetEditor>(*d, MainWindowRows());
    }
    // Searches by object name and type together, at any depth below the window. A name or type
    // that does not match gives null, and the callers use the result directly, so a control
    // renamed in the window must be renamed in the tests as well.
    template <typename T> T* control(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }
};

} // namespace

// Qt Test runs each private slot as a test of its own, and each one builds its own fixture, so no
// state passes from one to the next. Q_OBJECT in a .cpp file is why the .moc file is included at
// the end.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // ---- loading ----------------------------------------------------------------------------------

    void loadShowsTheDefaultProject() {
        WindowFixture f;
        frmWidgetEditor& w = *f.window;
        Designer& d = *f.d;
        QVERIFY(f.ui.questions().empty());
        QCOMPARE(
            w.windowTitle(),
            QStringLiteral("Pexta V1.13 [Untiteld] - [Com Port=7,Baud Rate=115200 bit/sec,Device ID=16]"));
        QCOMPARE(w.objectName(), QStringLiteral("frmWidgetEditor"));

        // Status bar panels 1..4.
        QCOMPARE(f.label("SBPanel1"), QStringLiteral("VoskNT"));
        QCOMPARE(f.label("SBPanel2"), QStringLiteral("ZPX812MQ-R"));
        QCOMPARE(f.label("SBPanel3"), QStringLiteral("H=640"));
        QCOMPARE(f.label("SBPanel4"), QStringLiteral("V=480"));

        // The labels of the highlighted object: the form's name, nothing else.
        QCOMPARE(f.label("lblScreenName"), QStringLiteral("Screen_0"));
        for (const char* name :
             {"lblWidName", "lblWidID", "lblWidCode", "lblWidX", "lblWidY", "lblObjWidth", "lblObjHeight"})
            QVERIFY2(f.label(name).isEmpty(), name);

        // Draw options, selection state and the object edit controls.
        QCOMPARE(f.control<QComboBox>("ComboGrid")->currentText(), QStringLiteral("8 Pixels"));
        QCOMPARE(f.control<QComboBox>("ComboPixelToMove")->currentText(), QStringLiteral("1 Pixel"));
        QCOMPARE(f.control<QComboBox>("ComboDrawMode")->currentText(), QStringLiteral("Objects"));
        QVERIFY(!d.Editor.ShowGrid);
        // The grid step already agrees with the combo's "8 Pixels" although the grid is not shown:
        // the step and its visibility are separate settings.
        QCOMPARE(int(d.GridStep), 8);
        QCOMPARE(int(d.DrawMode), 0);
        QCOMPARE(int(w.MoveStep), 1);
        QVERIFY(!d.Editor.SelectionActive);
        QCOMPARE(d.Editor.MouseEditMode, EditMode::None);
        QVERIFY(!d.Main.DeleteAllEnabled);
        // With no selection there is nothing to move, so all eight direction buttons start
        // disabled.
        for (const char* name : {"cmdMoveUp", "cmdMoveDown", "cmdMoveLeft", "cmdMoveRight", "CmdMoveUpLeft",
                                 "CmdMoveUpRight", "CmdMoveDownLeft", "CmdMoveDownRight"})
            QVERIFY2(!f.control<QToolButton>(name)->isEnabled(), name);

        // Gauges: green on black, out of 64; one form in use.
        auto* forms = f.control<QProgressBar>("PBScrUsage");
        QCOMPARE(forms->maximum(), 64);
        QCOMPARE(f.control<QProgressBar>("PBWidUsage")->maximum(), 64);
        QCOMPARE(forms->value(), 1);
        QCOMPARE(f.label("lblScrUsage"), QStringLiteral("1"));

        // The canvas: form 0 drawn at 640 x 480 in its background colour, shown 1:1.
        QCOMPARE(w.Pic->objectName(), QStringLiteral("Pic"));
        QCOMPARE(w.Pic->size(), QSize(640, 480));
        QCOMPARE(d.Canvas.point(0, 0), CanvasColor(d.ObjectColors.ActiveButtonFace));
        // Points count from 0, so (639, 479) is the last one of a 640 x 480 canvas. Together with
        // (0, 0) it shows that the fill reaches both ends.
        QCOMPARE(d.Canvas.point(639, 479), CanvasColor(d.ObjectColors.ActiveButtonFace));
        // The canvas was checked in memory above; grabbing the widget runs its painting too, so
        // this also covers the way from the canvas to the view.
        const QImage shown = w.Pic->grab().toImage();
        QCOMPARE(shown.pixelColor(320, 240), colorOf(d.ObjectColors.ActiveButtonFace));

        // The tree mirrors the model: the root with form 0 under it, marked cyan.
        QCOMPARE(w.TV->objectName(), QStringLiteral("TV"));
        QCOMPARE(w.TV->topLevelItemCount(), 1);
        QTreeWidgetItem* root = w.TV->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("Project"));
        QCOMPARE(root->data(0, ProjectTreeView::TagRole).toString(), QStringLiteral("Pro"));
        QCOMPARE(root->data(0, ProjectTreeView::ImageRole).toInt(), 14);
        QCOMPARE(root->foreground(0).color(), QColor(0, 0, 255));
        QCOMPARE(root->childCount(), 1);
        QTreeWidgetItem* form = root->child(0);
        QCOMPARE(form->text(0), QStringLiteral("Screen_0"));
        // The key identifies the node and the text is what the user reads. The tag tells the sort
        // of node: "Pro" for the root, "Scr" for a form, "Wid" for a widget.
        QCOMPARE(form->data(0, ProjectTreeView::KeyRole).toString(), QStringLiteral("Scr0"));
        QCOMPARE(form->data(0, ProjectTreeView::TagRole).toString(), QStringLiteral("Scr"));
        QCOMPARE(form->data(0, ProjectTreeView::ImageRole).toInt(), 11);
        QCOMPARE(form->background(0).color(), QColor(0, 255, 255));
        QVERIFY(!form->icon(0).isNull());
    }

    // Each missing file gets one message, in the order Options, Hardware, LCD, and start-up still
    // finishes. Port, baud rate, device ID and size then come from the built-in defaults, while
    // the two lists stay empty.
    void loadWithoutSettingsFiles() {
        WindowFixture f(false);
        QCOMPARE(f.ui.messages(),
                 (QStringList{
                     QStringLiteral(
                         "The Options.inc file is not found in the application path or it is invalid file"),
                     QStringLiteral(
                         "The Hardware.inc file is not found in the application path or it is invalid file"),
                     QStringLiteral(
                         "The LCD.inc file is not found in the application path or it is invalid file")}));
        QCOMPARE(
            f.window->windowTitle(),
            QStringLiteral("Pexta V1.13 [Untiteld] - [Com Port=7,Baud Rate=115200 bit/sec,Device ID=16]"));
        QCOMPARE(f.window->Pic->size(), QSize(640, 480));
        QCOMPARE(int(f.d->HardwareListCount), 0);
        QCOMPARE(int(f.d->LcdListCount), 0);
    }

    // The plain fixture is used here because the picture must lie in the folder before the window
    // is built; WindowFixture would already have made its window.
    void frameImage() {
        StartupFixture f;
        f.installAllShipped();
        // Found whatever the case of its name; drawn centred around the canvas.
        QImage frame(900, 600, QImage::Format_RGB32);
        frame.fill(QColor(200, 30, 40));
        QVERIFY(frame.save(f.path(QStringLiteral("frameimage.BMP")), "BMP"));
        frmWidgetEditor w(*f.d, MainWindowRows());
        // The path must carry the name as it stands on the disk, not the spelling used for the
        // search, or a case-sensitive file system would not open it.
        QCOMPARE(QFileInfo(f.d->Main.FrameImagePath).fileName(), QStringLiteral("frameimage.BMP"));
        auto* display = w.findChild<QWidget*>(QStringLiteral("FrameDisplay"));
        QVERIFY(display);
        // The picture is larger than the canvas, so some of it stays visible on every side: at
        // exactly 900 x 600 the margins are 130 pixels left and right and 60 above and below.
        QVERIFY(display->width() >= 900 && display->height() >= 600);
        QCOMPARE(w.Pic->parentWidget(), display);
        // The canvas is centred in the frame area; the frame picture shows around it.
        const QPoint at = w.Pic->pos();
        QCOMPARE(at.x(), (display->width() - 640) / 2);
        QCOMPARE(at.y(), (display->height() - 480) / 2);
        const QImage shown = display->grab().toImage();
        // Ten pixels outside the canvas corner lies the red frame, ten pixels inside it the form's
        // background. A canvas drawn off its place would fail one of the two.
        QCOMPARE(shown.pixelColor(at.x() - 10, at.y() - 10), QColor(200, 30, 40));
        QCOMPARE(shown.pixelColor(at.x() + 10, at.y() + 10), colorOf(f.d->ObjectColors.ActiveButtonFace));
    }

    void canvasFollowsTheModel() {
        WindowFixture f;
        Designer& d = *f.d;
        // A new size (Project Properties, an opened project) reaches the view with the next set-up.
        d.LcdWidth = 320;
        d.LcdHeight = 240;
        // 320 x 240 at zoom 2 fills 640 x 480 pixels, the same size the window started with. The
        // colour is therefore what tells the new set-up from the old one.
        d.ZoomFactor = 2;
        d.ScreenTable[0].Width = 320;
        d.ScreenTable[0].Height = 240;
        d.ScreenTable[0].BackColor = 0x00FF00;
        // The frame is set up first, so that the form is drawn on a canvas that already has the
        // new size and zoom.
        SetupEditorFrame(d);
        DrawScreen(d, d.Canvas, 0, 0);
        QCOMPARE(f.window->Pic->size(), QSize(640, 480));
        // Pixel (600, 400) is point (300, 200) of the form at zoom 2, and would lie outside an
        // unzoomed 320 x 240 picture. Pure green has the same value in either byte order, so
        // colorOf is not needed.
        QCOMPARE(f.window->Pic->grab().toImage().pixelColor(600, 400), QColor(0, 255, 0));
    }

    // ---- closing ----------------------------------------------------------------------------------

    void closeWithNo() {
        WindowFixture f;
        f.window->show();
        QSignalSpy unloaded(f.window.get(), &frmWidgetEditor::unloaded);
        // The answer is queued beforehand because close() asks its question and returns only when
        // everything is settled; the test gets no turn in between.
        f.ui.queueNo();
        QVERIFY(f.window->close());
        QCOMPARE(unloaded.count(), 1);
        QCOMPARE(f.ui.messages(), QStringList{SaveQuestion});
        QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("*.pjt")}, QDir::Files).size(), 0);
    }

    // Answers are used up in the order they were queued: Yes goes to the save question, Cancel to
    // the file picker that follows. Cancelling the picker also cancels the closing, so no work is
    // lost, and the project stays untitled.
    void closeWithYesThenCancel() {
        WindowFixture f;
        f.window->show();
        QSignalSpy unloaded(f.window.get(), &frmWidgetEditor::unloaded);
        f.ui.queueYes();
        f.ui.queueCancel();
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());
        QCOMPARE(unloaded.count(), 0);
        const auto& q = f.ui.questions();
        // QCOMPARE wants the same type on both sides, hence the size_t.
        QCOMPARE(q.size(), std::size_t(2));
        QCOMPARE(q[1].kind, ScriptedUiHooks::Kind::SaveFile);
        // The picker is offered the project's name without an extension; the default suffix
        // supplies it.
        QCOMPARE(q[1].save.fileName, QStringLiteral("Untiteld"));
        QCOMPARE(q[1].save.filter, QStringLiteral("Project Files(*.pjt)|*.pjt"));
        QVERIFY(q[1].save.confirmOverwrite);
        QCOMPARE(q[1].save.defaultSuffix, QStringLiteral("pjt"));
        QCOMPARE(f.d->ProjectName, QStringLiteral("Untiteld"));
        QVERIFY(f.d->ProjectFilePath.isEmpty());
    }

    void closeWithYesAndAFailingSave() {
        WindowFixture f;
        f.window->show();
        QSignalSpy unloaded(f.window.get(), &frmWidgetEditor::unloaded);
        f.ui.queueYes();
        // The parent folders do not exist, so the file cannot be created and the save fails after
        // the user has already chosen a name.
        f.ui.queueFile(f.dir.filePath(QStringLiteral("no/such/folder/Demo.pjt")));
        QVERIFY(!f.window->close());
        QCOMPARE(unloaded.count(), 0);
        QCOMPARE(f.ui.messages().last(), QStringLiteral(" Run Time Error has occured!"));
        // The project keeps its name and stays untitled: the next save asks again.
        QCOMPARE(f.d->ProjectName, QStringLiteral("Untiteld"));
        QVERIFY(f.d->ProjectFilePath.isEmpty());
        // A save that breaks off must take its progress window down as well, since the user has no
        // way to close that one.
        QVERIFY(!f.window->findChild<frmProgress*>());
    }

    // Either outcome of the save is accepted, but everything must agree with it. ProjectStatus 0
    // goes with a closed window, the new name and path, and a file on the disk; any other value
    // goes with an open window and the error message.
    void closeWithYesAndASave() {
        WindowFixture f;
        f.window->show();
        QSignalSpy unloaded(f.window.get(), &frmWidgetEditor::unloaded);
        const QString path = f.dir.filePath(QStringLiteral("Demo.pjt"));
        f.ui.queueYes();
        f.ui.queueFile(path);
        const bool closed = f.window->close();
        QVERIFY(!f.window->findChild<frmProgress*>());
        if (f.d->ProjectStatus == 0) {
            QVERIFY(closed);
            QCOMPARE(unloaded.count(), 1);
            // After a save the project name is the file's name with its extension, unlike the bare
            // "Untiteld" before it.
            QCOMPARE(f.d->ProjectName, QStringLiteral("Demo.pjt"));
            QCOMPARE(f.d->ProjectFilePath, path);
            QCOMPARE(f.d->ProjectFolder, f.dir.path() + QLatin1Char('/')); // not changed by the save
            QVERIFY(QFileInfo::exists(path));
            QCOMPARE(f.ui.messages(), QStringList{SaveQuestion});
        } else {
            // The save could not be done: reported, and the window stays.
            QVERIFY(!closed);
            QCOMPARE(unloaded.count(), 0);
            QCOMPARE(f.ui.messages().last(), QStringLiteral(" Run Time Error has occured!"));
        }
    }

    // A project that already has a path is saved there, so Yes must not lead to a file picker.
    // Whether the window closed is left open here; only the questions asked and the unchanged path
    // count.
    void closeWithAFileSavesWithoutAsking() {
        WindowFixture f;
        f.window->show();
        f.d->ProjectFilePath = f.dir.filePath(QStringLiteral("Known.pjt"));
        f.ui.queueYes();
        f.window->close();
        for (const auto& q : f.ui.questions()) QVERIFY(q.kind != ScriptedUiHooks::Kind::SaveFile);
        QCOMPARE(f.d->ProjectFilePath, f.dir.filePath(QStringLiteral("Known.pjt")));
    }

    // ---- the project tree view ----------------------------------------------------------------------

    void treeViewMirrorsTheTree() {
        auto d = std::make_unique<Designer>();
        // The view is made while the tree is still empty, so every node checked below reached it
        // through a change of the tree. The Designer is declared first and so outlives the view
        // that shows its tree.
        ProjectTreeView view(d->Tree);
        AddProjectRootNode(d->Tree);
        // The record is filled before the node is added, because AddScreenNode gets only the
        // form's number and has to look up name, type and key itself. Form 4 gets the key "Scr4".
        const auto useForm = [&](int form, const char* name, int type) {
            auto& s = d->ScreenTable[form];
            s.Name = name;
            s.Type = static_cast<std::int16_t>(type);
            s.Key = ScreenKey(form);
            AddScreenNode(*d, d->Tree, form);
        };
        // Works as useForm does, for a widget. The key joins form and slot, so form 0, slot 2
        // gives "Scr0Wid2". The form's node must already be there to serve as parent.
        const auto useWidget = [&](int form, int slot, const char* name, int kind) {
            auto& w = d->Widget(form, slot);
            w.Name = name;
            w.Kind = static_cast<std::int16_t>(kind);
            w.Index = static_cast<std::int16_t>(slot);
            w.TreeKey = WidgetKey(form, slot);
            AddWidgetNode(*d, d->Tree, form, slot);
        };
        useForm(0, "Screen_0", Layer::Screen);
        useForm(4, "Window2_4", Layer::Window2);
        useWidget(0, 2, "Button_2", Kind::Button);
        useWidget(4, 0, "Needle_0", Kind::Needle);

        QTreeWidgetItem* button = view.itemForKey(QStringLiteral("Scr0Wid2"));
        QVERIFY(button);
        QCOMPARE(button->parent(), view.itemForKey(QStringLiteral("Scr0")));
        QCOMPARE(button->data(0, ProjectTreeView::ImageRole).toInt(), 2);
        QCOMPARE(button->data(0, ProjectTreeView::TagRole).toString(), QStringLiteral("Wid"));
        QCOMPARE(button->foreground(0).color(), QColor(Qt::black));
        QCOMPARE(button->background(0).color(), QColor(Qt::white));
        QVERIFY(button->parent()->isExpanded()); // made visible
        // The picture follows the record's type or kind: 13 for a Window2 form here, against 11
        // for the Screen form at start-up, and 10 for a needle.
        QCOMPARE(view.itemForKey(QStringLiteral("Scr4"))->data(0, ProjectTreeView::ImageRole).toInt(), 13);
        QCOMPARE(view.itemForKey(QStringLiteral("Scr4Wid0"))->data(0, ProjectTreeView::ImageRole).toInt(),
                 10);

        // Marks follow the model.
        MarkWidgetNode(d->Tree, "Scr0Wid2");
        QCOMPARE(button->background(0).color(), QColor(255, 255, 0));
        // Clears the marks of the whole tree, so the form that was never marked must come out
        // white too.
        ClearNodeMarks(d->Tree);
        QCOMPARE(button->background(0).color(), QColor(Qt::white));
        QCOMPARE(view.itemForKey(QStringLiteral("Scr4"))->background(0).color(), QColor(Qt::white));

        // Renaming; removing a form takes its widget nodes along.
        d->Widget(0, 2).Name = "Start";
        // The new name is already in the widget's record; the call only brings the node's text
        // into line with it. The key stays the same, so the item pointer taken earlier remains
        // usable.
        RenameWidgetNode(*d, d->Tree, 0, 2);
        QCOMPARE(button->text(0), QStringLiteral("Start"));
        RemoveScreenNode(*d, d->Tree, 4);
        QVERIFY(!view.itemForKey(QStringLiteral("Scr4")));
        QVERIFY(!view.itemForKey(QStringLiteral("Scr4Wid0")));
        QCOMPARE(view.topLevelItem(0)->childCount(), 1);

        // A view made later shows what the tree already holds; clicks hand over key and tag.
        ProjectTreeView late(d->Tree);
        QVERIFY(late.itemForKey(QStringLiteral("Scr0Wid2")));
        QSignalSpy clicked(&late, &ProjectTreeView::nodeClicked);
        // The signal is emitted by hand, which tests the translation to key and tag without
        // depending on where the item lies on the screen.
        emit late.itemClicked(late.itemForKey(QStringLiteral("Scr0Wid2")), 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked[0][0].toString(), QStringLiteral("Scr0Wid2"));
        QCOMPARE(clicked[0][1].toString(), QStringLiteral("Wid"));
        d->Tree.clear();
        // The late view must also follow changes made after it was built, not just copy the tree
        // once.
        QCOMPARE(late.topLevelItemCount(), 0);
    }

    // Pictures are numbered from 1, as the nodes' image numbers are. 0 and the number after the
    // last one must give an empty icon instead of a wrong picture.
    void treeImageList() {
        QVERIFY(ProjectTreeView::imageListIcon(0).isNull());
        QVERIFY(ProjectTreeView::imageListIcon(ProjectTreeView::ImageCount + 1).isNull());
        // Holds the raw pixels of each picture. Equal pictures fall together in a set, so its size
        // reaches ImageCount only if no two are alike.
        QSet<QByteArray> pictures;
        for (int i = 1; i <= ProjectTreeView::ImageCount; ++i) {
            const QIcon icon = ProjectTreeView::imageListIcon(i);
            QVERIFY2(!icon.isNull(),
                     qPrintable(QStringLiteral("tree picture %1 is missing: add a 16 x 16 picture to "
                                               "editor/TreePictures.qrc as %2 (the alias %3)")
                                    .arg(i)
                                    .arg(ProjectTreeView::imageListPath(i),
                                         ProjectTreeView::imageListPath(i).section(QLatin1Char('/'), -1))));
            const QImage image = icon.pixmap(16, 16).toImage();
            // This QByteArray constructor copies the pixels, so the entry stays valid after the
            // image is gone at the end of the pass.
            pictures.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        QCOMPARE(pictures.size(), ProjectTreeView::ImageCount); // a different picture each
    }

    // ---- New Project ------------------------------------------------------------------------------

    void newProjectLoad() {
        StartupFixture f;
        // InitDefaults has not run here, so the name and folder that the window reads while being
        // built are set by hand first.
        f.d->ProjectName = QStringLiteral("Untiteld");
        f.d->ProjectFolder = f.dir.path() + QLatin1Char('/');
        frmNewProject w(*f.d);
        QCOMPARE(w.windowTitle(), QStringLiteral("New Project"));
        QCOMPARE(w.txtProName->text(), QStringLiteral("Untiteld"));
        // The box shows the folder without its final "/", while the model keeps it with one; OK
        // has to put it back. The resources folder is proposed as "res" below the project folder.
        QCOMPARE(w.txtProDir->text(), f.dir.path());
        QCOMPARE(w.txtResDir->text(), f.dir.path() + QStringLiteral("/res"));
        // Neither folder can be typed in; they change through the Browse buttons alone.
        QVERIFY(!w.txtProDir->isEnabled());
        QVERIFY(!w.txtResDir->isEnabled());

        // OK at once keeps the name and the folder, with exactly one final "/".
        f.d->ProjectFilePath = QStringLiteral("/old/Old.pjt");
        w.show();
        w.cmdOK->click();
        QVERIFY(f.ui.questions().empty());
        QVERIFY(!w.isVisible());
        QCOMPARE(f.d->ProjectName, QStringLiteral("Untiteld"));
        QCOMPARE(f.d->ProjectFolder, f.dir.path() + QLatin1Char('/'));
        QVERIFY(f.d->ProjectFilePath.isEmpty()); // the next Save asks for a file of its own
    }

    // OK checks the name, then the project folder, then the resources folder, and stores the name
    // and the folder as it goes. A refusal therefore leaves the earlier values stored and the
    // window open for another try.
    void newProjectChecks() {
        StartupFixture f;
        f.d->ProjectName = QStringLiteral("Old");
        f.d->ProjectFolder = f.dir.path() + QLatin1Char('/');
        frmNewProject w(*f.d);
        w.show();

        w.txtProName->clear();
        w.cmdOK->click();
        QCOMPARE(f.ui.messages().last(), QStringLiteral("Please enter project name"));
        QVERIFY(w.isVisible());

        // Cancelling the folder picker empties the box; OK stores the name, then refuses.
        w.txtProName->setText(QStringLiteral("Demo"));
        f.ui.queueCancel();
        w.cmdBrowsePD->click();
        QCOMPARE(f.ui.questions().back().kind, ScriptedUiHooks::Kind::Folder);
        QCOMPARE(f.ui.questions().back().text, QStringLiteral("Select a folder"));
        QVERIFY(w.txtProDir->text().isEmpty());
        w.cmdOK->click();
        QCOMPARE(f.ui.messages().last(), QStringLiteral("Please enter project directory"));
        QCOMPARE(f.d->ProjectName, QStringLiteral("Demo"));
        // The folder was refused, so the model still holds the old one although the name beside it
        // is already new.
        QCOMPARE(f.d->ProjectFolder, f.dir.path() + QLatin1Char('/'));
        QVERIFY(w.isVisible());

        // A chosen folder; then an empty resources folder refuses after the folder was stored.
        f.ui.queueFolder(QStringLiteral("/data/projects/"));
        w.cmdBrowsePD->click();
        QCOMPARE(w.txtProDir->text(), QStringLiteral("/data/projects/"));
        f.ui.queueCancel();
        w.cmdBrowseRD->click();
        w.cmdOK->click();
        QCOMPARE(f.ui.messages().last(), QStringLiteral("Please enter resources directory"));
        // The picked folder already ends in "/", and storing it must not add a second one.
        QCOMPARE(f.d->ProjectFolder, QStringLiteral("/data/projects/"));
        QVERIFY(w.isVisible());

        // A name that a project file cannot hold is refused before anything is stored.
        w.txtProName->setText(QStringLiteral("Pro\u4E00"));
        w.cmdOK->click();
        // The resources box is still empty at this point, and that refusal comes after the name is
        // stored. "Demo" being unchanged shows that the name's characters are checked before that.
        QCOMPARE(f.d->ProjectName, QStringLiteral("Demo"));

        w.cmdCancel->click();
        QVERIFY(!w.isVisible());
    }

    // ---- About, progress, splash ------------------------------------------------------------------

    void aboutBox() {
        frmAbout w;
        QCOMPARE(w.windowTitle(), QStringLiteral("About"));
        QCOMPARE(w.lblVersion->text(), QStringLiteral("Version V1.13"));
        QStringList texts;
        // The texts are gathered from all labels, so the test does not depend on which label
        // carries which sentence.
        for (auto* l : w.findChildren<QLabel*>()) texts << l->text();
        QVERIFY(texts.contains(QStringLiteral("Pexta")));
        QVERIFY(texts.contains(
            QStringLiteral("Pexta is a Visual Graphical User Interface (GUI) Builder For Color Displays.")));
        QVERIFY(texts.contains(QStringLiteral("The Next Generation Of Intelligent Embedded GUI")));
        w.show();
        w.cmdOK->click();
        QVERIFY(!w.isVisible());
    }

    void progressWindow() {
        frmProgress w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Progress"));
        QCOMPARE(w.lblMessage->text(), QStringLiteral("Please Wait.."));
        // The missing button is only half of the protection: a close request can also come from
        // the keyboard or the window system, so the window has to refuse it as well.
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        w.show();
        QVERIFY(!w.close()); // the user cannot close it
        QVERIFY(w.isVisible());
    }

    void splash() {
        auto d = std::make_unique<Designer>();
        frmSplash w(*d);
        QCOMPARE(w.lblVersion->text(), QStringLiteral("Version V1.13"));
        QCOMPARE(w.lblProductName->text(), QStringLiteral("Pexta"));
        QCOMPARE(w.TimerSplash->interval(), 5000);
        QVERIFY(w.TimerSplash->isActive());
        QCOMPARE(int(d->SplashTimeUp), 0);

        // The first tick ends the wait and stops the timer: a second tick never comes.
        QSignalSpy timeUp(&w, &frmSplash::timeUp);
        // Changing the interval of a running timer starts it anew, so the tick comes after about 5
        // ms instead of 5 seconds. The spy is already in place by then and cannot miss it.
        w.TimerSplash->setInterval(5);
        QTRY_COMPARE(int(d->SplashTimeUp), -1);
        QVERIFY(!w.TimerSplash->isActive());
        // 30 ms is room for about six more ticks at 5 ms, so a timer that went on running would
        // show in the count.
        QTest::qWait(30);
        QCOMPARE(timeUp.count(), 1);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
