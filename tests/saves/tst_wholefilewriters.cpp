// Every command that writes a whole file, under the faults of a full disk (a file-size limit halfway
// through the new file, and one byte short of it, where the last block is lost), a read-only folder, a
// folder in place of the file and a file that may be written but not replaced (so that only the final
// rename fails): the old file stays byte for byte, nothing is left beside it, the command shows its own
// failure message, the project's changed mark stays set, and with the fault gone the same command
// writes the file. Then file names too long for the usual temporary name, a read-only file under a
// short and a long name, and the temporaries an interrupted save leaves behind.
#include "AudioFixtures.h"
#include "BuildFixture.h"
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "compile/ImageFile.h"
#include "compile/frmBuild.h"
#include "compile/frmGenerateHeaderFile.h"
#include "core/AllWidgets.h"
#include "core/DrawScreen.h"
#include "core/Kinds.h"
#include "core/Project.h"
#include "core/frmOptions.h"
#include "editor/EditorCommands.h"
#include "platform/WholeFile.h"
#include "resources/frmAudioConverter.h"
#include "resources/frmFontEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using AudioFixtures::readFile;
using AudioFixtures::writeFile;

QStringList listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

template <typename T> T* child(QObject* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c) qWarning("no control %s", name);
    return c;
}

// The build fixture's project (bitmaps, fonts and clips in its res folder) with two recordings for the
// Audio Converter; the program folder is the project folder.
struct Bench {
    BuildFixture::Project p;
    Designer& d = *p.d;
    std::unique_ptr<frmFontEditor> fontEditor;

    Bench() {
        QVERIFY(writeFile(path(QStringLiteral("short.wav")), AudioFixtures::monoWav({1, 2, 3})));
        QVERIFY(writeFile(path(QStringLiteral("longer.wav")), AudioFixtures::monoWav({4, 5, 6, 7, 8, 9})));
        d.Build.GenerateHexFile = 1;
        d.Build.SaveProjectAfterBuild = 0;
        SetupEditorFrame(d);
    }
    ~Bench() {
        fontEditor.reset();
        for (QObject* registry : d.events.children()) QMetaObject::invokeMethod(registry, "closeAll");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    QString path(const QString& name) const { return p.dir.path() + QLatin1Char('/') + name; }
};

// A command that writes one whole file. `run` is the user's command; round 1 writes a file that
// differs from round 0's and is at least as long.
struct Writer {
    const char* name;
    QString (*target)(const Bench&);
    void (*run)(Bench&, int round);
    const char* failure; // what the command shows when the file cannot be written
    const char* success; // what it shows when it is written, if anything
};

const QString LongProjectName = QString(251, QLatin1Char('n')) + QStringLiteral(".pjt"); // 255 bytes

const std::array<Writer, 8> Writers{{
    {"project", [](const Bench& b) { return b.path(QStringLiteral("Demo.pjt")); },
     [](Bench& b, int round) {
         if (round == 1) ProjectFixture::addWidget(b.d, 0, Kind::TextBox);
         SaveProjectTo(b.d, b.path(QStringLiteral("Demo.pjt")), QStringLiteral("Demo.pjt"));
     },
     " Run Time Error has occured!", nullptr},
    {"project, 255-byte name", [](const Bench& b) { return b.path(LongProjectName); },
     [](Bench& b, int round) {
         if (round == 1) ProjectFixture::addWidget(b.d, 0, Kind::Button);
         SaveProjectTo(b.d, b.path(LongProjectName), LongProjectName);
     },
     " Run Time Error has occured!", nullptr},
    {"Options.inc", [](const Bench& b) { return b.path(QStringLiteral("Options.inc")); },
     [](Bench& b, int round) {
         frmOptions w(b.d);
         child<QLineEdit>(&w, "txtPortNumber")
             ->setText(round == 1 ? QStringLiteral("8") : QStringLiteral("7"));
         child<QPushButton>(&w, "cmdOK")->click();
     },
     "The options could not be saved: Options.inc could not be written.", nullptr},
    {"font file", [](const Bench& b) { return b.p.res(QStringLiteral("Conv.pxf")); },
     [](Bench& b, int round) {
         if (!b.fontEditor) {
             b.fontEditor = std::make_unique<frmFontEditor>(b.d);
             child<QPushButton>(b.fontEditor.get(), "cmdConvert")->click();
         }
         child<QComboBox>(b.fontEditor.get(), "ComboFontID")->setCurrentIndex(3 + round);
         b.p.ui.queueFile(b.p.res(QStringLiteral("Conv.pxf")));
         child<QPushButton>(b.fontEditor.get(), "CmdSaveFont")->click();
     },
     "Error saving the Font file!", nullptr},
    {"audio file", [](const Bench& b) { return b.p.res(QStringLiteral("Conv.pxa")); },
     [](Bench& b, int round) {
         frmAudioConverter* w = ShowAudioConverter(b.d);
         b.p.ui.queueFile(b.path(round == 1 ? QStringLiteral("longer.wav") : QStringLiteral("short.wav")));
         child<QPushButton>(w, "cmdOpenFile")->click();
         b.p.ui.queueFile(b.p.res(QStringLiteral("Conv.pxa")));
         child<QPushButton>(w, "cmdConvert")->click();
     },
     "Error writing the Audio file!", nullptr},
    {"image file", [](const Bench& b) { return ImageFilePath(b.d); },
     [](Bench& b, int round) {
         b.d.ScreenTable[0].BackColor = round == 1 ? 0x123456 : 0xFFFFFF;
         OpenBuild(b.d)->cmdStart->click();
     },
     " Run Time Error has occured!", nullptr},
    {"C header", [](const Bench& b) { return b.path(QStringLiteral("Demo.h")); },
     [](Bench& b, int round) {
         frmGenerateHeaderFile* w = OpenGenerateHeaderFile(b.d);
         w->HeaderFileName = b.path(QStringLiteral("Demo.h"));
         w->chkRes->setChecked(round == 1);
         w->CmdGenerate->click();
     },
     "Creating File Runtime Error", "File has been generated"},
    {"exported canvas", [](const Bench& b) { return b.path(QStringLiteral("Shot.bmp")); },
     [](Bench& b, int round) {
         b.d.ScreenTable[0].BackColor = round == 1 ? 0x123456 : 0xFFFFFF;
         DrawScreen(b.d, b.d.Canvas, 0, 0);
         b.p.ui.queueFile(b.path(QStringLiteral("Shot.bmp")));
         ExportScreenBitmap(b.d);
     },
     RunTimeErrorText, nullptr},
}};

enum class Fault { LimitHalfway, LimitShortOfTheEnd, ReadOnlyFolder, FolderInPlace, NotReplaceable };

QStringList expected(const char* message) {
    return message ? QStringList{QString::fromLatin1(message)} : QStringList{};
}

// Runs the command with the file-size limit set (SIGXFSZ ignored, so the write fails with EFBIG).
void runLimited(Bench& b, const Writer& w, qint64 limit) {
    WholeFile::IgnoreFileSizeSignal();
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    rlimit limited = before;
    limited.rlim_cur = rlim_t(limit);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    w.run(b, 1);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &before) == 0);
}

// While it lives, this thread's opens, writes and renames obey the folders' and files' modes even as
// root, which writes anywhere by its capabilities: CAP_DAC_OVERRIDE and CAP_FOWNER leave its effective
// set. access() still answers from the permitted set; runObeyingFileModes covers that too.
class FileModesObeyed {
public:
    FileModesObeyed() {
        if (syscall(SYS_capget, &header_, saved_.data()) != 0) return;
        auto lowered = saved_;
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_FOWNER));
        active_ = syscall(SYS_capset, &header_, lowered.data()) == 0;
    }
    ~FileModesObeyed() {
        if (active_) syscall(SYS_capset, &header_, saved_.data());
    }
    FileModesObeyed(const FileModesObeyed&) = delete;
    FileModesObeyed& operator=(const FileModesObeyed&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> saved_{};
    bool active_ = false;
};

// Runs the command with its target's folder read-only.
void runInReadOnlyFolder(Bench& b, const Writer& w, const QString& folder) {
    const QFileDevice::Permissions before = QFileInfo(folder).permissions();
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther));
    {
        const FileModesObeyed obeyed;
        const bool locked = !QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
        if (locked) w.run(b, 1);
        QFile::setPermissions(folder, before);
        QVERIFY2(locked, "the folder's mode is not obeyed");
    }
}

// Another user's file in that user's folder, which has the sticky bit (as /tmp has): anyone may write
// the file and add files beside it, but only its owner may replace it. A whole-file writer gets through
// every step but the last, the rename over the old file.
class GivenToAnotherUser {
public:
    GivenToAnotherUser(const QString& folder, const QString& file)
        : folder_(QFile::encodeName(folder)), file_(QFile::encodeName(file)) {
        struct stat f {};
        struct stat d {};
        if (::stat(file_.constData(), &f) != 0 || ::stat(folder_.constData(), &d) != 0) return;
        fileBefore_ = f;
        folderBefore_ = d;
        given_ = ::chown(folder_.constData(), Nobody, Nobody) == 0;
        if (!given_) return;
        ::chmod(folder_.constData(), S_ISVTX | 0777);
        ::chown(file_.constData(), Nobody, Nobody);
        ::chmod(file_.constData(), 0666);
    }
    ~GivenToAnotherUser() {
        if (!given_) return;
        ::chown(file_.constData(), fileBefore_.st_uid, fileBefore_.st_gid);
        ::chmod(file_.constData(), fileBefore_.st_mode & 07777);
        ::chown(folder_.constData(), folderBefore_.st_uid, folderBefore_.st_gid);
        ::chmod(folder_.constData(), folderBefore_.st_mode & 07777);
    }
    GivenToAnotherUser(const GivenToAnotherUser&) = delete;
    GivenToAnotherUser& operator=(const GivenToAnotherUser&) = delete;

    // False where this user may not give files away (only root may).
    bool given() const { return given_; }

private:
    static constexpr uid_t Nobody = 65534;
    QByteArray folder_;
    QByteArray file_;
    struct stat fileBefore_ {};
    struct stat folderBefore_ {};
    bool given_ = false;
};

// Runs `f` on a thread of its own that obeys the files' modes as any other user does, even as root.
// Root's access() (QFileInfo::isWritable, QSaveFile's look at an existing file) checks against its
// permitted capabilities, not its effective ones: the thread gives up CAP_DAC_OVERRIDE and CAP_FOWNER
// for good, and ends with `f`. `f` must not use the test's checks, which belong to the main thread.
void runObeyingFileModes(const std::function<void()>& f) {
    std::thread worker([&f] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> caps{};
        if (syscall(SYS_capget, &header, caps.data()) == 0) {
            const std::uint32_t kept = ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_FOWNER));
            caps[0].effective &= kept;
            caps[0].permitted &= kept;
            caps[0].inheritable &= kept;
            syscall(SYS_capset, &header, caps.data());
        }
        f();
    });
    worker.join();
}

} // namespace

class TestWholeFileWriters : public QObject {
    Q_OBJECT
private slots:
    void faultsKeepTheOldFile_data();
    void faultsKeepTheOldFile();
    void longNamesSaveAgainAndAgain_data();
    void longNamesSaveAgainAndAgain();
    void staleTemporariesGo_data();
    void staleTemporariesGo();
};

void TestWholeFileWriters::faultsKeepTheOldFile_data() {
    QTest::addColumn<int>("writer");
    QTest::addColumn<int>("faultCode");
    const std::array<std::pair<Fault, const char*>, 5> faults{{
        {Fault::LimitHalfway, "size limit halfway"},
        {Fault::LimitShortOfTheEnd, "size limit one byte short"},
        {Fault::ReadOnlyFolder, "read-only folder"},
        {Fault::FolderInPlace, "folder in place of the file"},
        {Fault::NotReplaceable, "another user's file in a sticky folder"},
    }};
    for (std::size_t i = 0; i < Writers.size(); ++i)
        for (const auto& [fault, faultName] : faults)
            QTest::addRow("%s, %s", Writers[i].name, faultName) << int(i) << int(fault);
}

void TestWholeFileWriters::faultsKeepTheOldFile() {
    QFETCH(int, writer);
    QFETCH(int, faultCode);
    const auto fault = Fault(faultCode);
    const Writer& w = Writers[std::size_t(writer)];
    Bench b;
    const QString target = w.target(b);
    const QString folder = QFileInfo(target).absolutePath();

    // The old file, written by the same command.
    w.run(b, 0);
    QCOMPARE(b.p.ui.messages(), expected(w.success));
    const QByteArray old = readFile(target);
    QVERIFY(!old.isEmpty());
    if (fault == Fault::FolderInPlace) {
        QVERIFY(QFile::remove(target));
        QVERIFY(QDir(folder).mkpath(QFileInfo(target).fileName() + QStringLiteral("/inside")));
    }
    const QStringList before = listing(folder);
    b.p.ui.clear();
    b.d.ProjectChanged = true;

    QStringList said;
    switch (fault) {
    case Fault::LimitHalfway:
        runLimited(b, w, old.size() / 2);
        said = b.p.ui.messages();
        break;
    case Fault::LimitShortOfTheEnd:
        runLimited(b, w, old.size() - 1);
        said = b.p.ui.messages();
        break;
    case Fault::ReadOnlyFolder:
        runInReadOnlyFolder(b, w, folder);
        said = b.p.ui.messages();
        break;
    case Fault::FolderInPlace:
        w.run(b, 1);
        said = b.p.ui.messages();
        break;
    case Fault::NotReplaceable: {
        const GivenToAnotherUser given(folder, target);
        if (!given.given()) QSKIP("only root gives a file to another user");
        const FileModesObeyed obeyed;
        w.run(b, 1);
        said = b.p.ui.messages();
        break;
    }
    }
    if (QTest::currentTestFailed()) return;
    QCOMPARE(said, expected(w.failure));
    QVERIFY(b.d.ProjectChanged);
    QCOMPARE(listing(folder), before); // no temporary left, nothing else written
    if (fault == Fault::FolderInPlace) {
        QVERIFY(QFileInfo(target + QStringLiteral("/inside")).isDir());
        QVERIFY(QDir(target).removeRecursively());
    } else {
        QCOMPARE(readFile(target), old);
    }

    // Without the fault the same command writes the file.
    b.p.ui.clear();
    w.run(b, 1);
    QCOMPARE(b.p.ui.messages(), expected(w.success));
    const QByteArray written = readFile(target);
    QVERIFY(written != old);
    QVERIFY(written.size() >= old.size());
}

void TestWholeFileWriters::longNamesSaveAgainAndAgain_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saves");
    QTest::addColumn<bool>("readOnly");
    const auto nameOf = [](int bytes) {
        return QString(bytes - 4, QLatin1Char('p')) + QStringLiteral(".pjt");
    };
    for (const int bytes : {248, 249, 250, 252, 255, 256})
        QTest::addRow("%d bytes", bytes) << nameOf(bytes) << (bytes <= 255) << false;
    // 125 two-byte letters: 255 bytes in 130 characters.
    QTest::newRow("255 bytes, two-byte letters")
        << QString(125, QChar(0xE9)) + QStringLiteral("x.pjt") << true << false;
    // A read-only file is refused whether its name is staged (249 bytes and more) or not.
    for (const int bytes : {8, 248, 249, 255})
        QTest::addRow("%d bytes, read-only", bytes) << nameOf(bytes) << false << true;
}

void TestWholeFileWriters::longNamesSaveAgainAndAgain() {
    QFETCH(QString, name);
    QFETCH(bool, saves);
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto d = ProjectFixture::makeDesigner(dir.path(), &ui);
    const QString path = dir.filePath(name);

    if (readOnly) {
        QVERIFY(SaveProjectTo(*d, path, name));
        const QByteArray old = readFile(path);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
        ProjectFixture::addWidget(*d, 0, Kind::TextBox);
        d->ProjectChanged = true;
        bool obeyed = false;
        bool saved = false;
        runObeyingFileModes([&] {
            obeyed = !QFileInfo(path).isWritable();
            if (obeyed) saved = SaveProjectTo(*d, path, name);
        });
        QVERIFY2(obeyed, "the file's mode is not obeyed");
        QVERIFY(!saved);
        QCOMPARE(ui.messages(), QStringList{QStringLiteral(" Run Time Error has occured!")});
        QCOMPARE(readFile(path), old);
        QVERIFY(d->ProjectChanged);
        QCOMPARE(listing(dir.path()), QStringList{name});
        return;
    }

    for (int round = 1; round <= 3; ++round) {
        ProjectFixture::addWidget(*d, 0, Kind::TextBox);
        QCOMPARE(SaveProjectTo(*d, path, name), saves);
        if (!saves) break;
        QCOMPARE(listing(dir.path()), QStringList{name});
        auto reopened = ProjectFixture::makeDesigner(dir.path());
        OpenProject(*reopened, path);
        QCOMPARE(reopened->ProjectStatus, ProjectResult::Ok);
        QCOMPARE(CountAllWidgets(*reopened), round);
    }
    if (saves) {
        QVERIFY(ui.messages().isEmpty());
    } else {
        QCOMPARE(ui.messages(), QStringList{QStringLiteral(" Run Time Error has occured!")});
        QCOMPARE(listing(dir.path()), QStringList{});
    }
}

void TestWholeFileWriters::staleTemporariesGo_data() {
    QTest::addColumn<bool>("byOpening");
    QTest::newRow("a later save of the file") << false;
    QTest::newRow("opening the project") << true;
}

void TestWholeFileWriters::staleTemporariesGo() {
    QFETCH(bool, byOpening);
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto d = ProjectFixture::makeDesigner(dir.path(), &ui);
    const QString name = QStringLiteral("Demo.pjt");
    QVERIFY(SaveProjectTo(*d, dir.filePath(LongProjectName), LongProjectName));
    QVERIFY(SaveProjectTo(*d, dir.filePath(name), name));

    // What an interrupted save leaves: QSaveFile's temporary (the name, "." and six random letters),
    // and for a name too long for that, the staging file and its own temporary.
    const QString staging = WholeFile::stagingName(LongProjectName);
    const QStringList stale{name + QStringLiteral(".aBcDeF"), name + QStringLiteral(".QWErty"), staging,
                            staging + QStringLiteral(".xYzabc")};
    // Files that only look alike, the user's words, and what belongs to other files.
    const QStringList kept{
        name + QStringLiteral(".backup"),  name + QStringLiteral(".Backup"),
        name + QStringLiteral(".BACKUP"),  name + QStringLiteral(".aBcDe"),
        name + QStringLiteral(".aBcDeF1"), name + QStringLiteral(".aBc1eF"),
        name + QStringLiteral("aBcDeF"),   QStringLiteral("Other.pjt.aBcDeF"),
        QStringLiteral("Demo.pj.aBcDeF"),  WholeFile::stagingName(QStringLiteral("Other.pjt")),
        QStringLiteral("Demo.Hex.aBcDeF")};
    for (const QString& entry : stale + kept) QVERIFY(writeFile(dir.filePath(entry), QByteArray(4096, 'x')));
    const QString folderLookingAlike = name + QStringLiteral(".dIrEct");
    QVERIFY(QDir(dir.path()).mkdir(folderLookingAlike));

    for (const QString& file : {name, LongProjectName}) {
        if (byOpening) {
            OpenProject(*d, dir.filePath(file));
            QCOMPARE(d->ProjectStatus, ProjectResult::Ok);
        } else {
            QVERIFY(SaveProjectTo(*d, dir.filePath(file), file));
        }
    }
    QStringList left = kept + QStringList{name, LongProjectName, folderLookingAlike};
    left.sort();
    QCOMPARE(listing(dir.path()), left);
    QVERIFY(ui.messages().isEmpty());
}

QTEST_MAIN(TestWholeFileWriters)
#include "tst_wholefilewriters.moc"
