// The project file: its exact bytes, save, open of good and bad files, Close Project, and the name
// and folder of a path.
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "core/DrawScreen.h"
#include "core/Project.h"
#include "core/ProjectRecordIo.h"
#include "core/TreeNodes.h"
#include "platform/RecordIo.h"
#include "platform/WholeFile.h"
#include "resources/FontFile.h"
#include "resources/FontTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <QBuffer>
#include <QImage>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ProjectFixture::makeDesigner;

// Gives an empty array when the file cannot be opened, so a file that is absent and one that is
// empty look the same to the caller.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Writes the low byte first. The cast to an unsigned type keeps the two's complement bits, so -1
// becomes FF FF.
QByteArray le16(int v) {
    const auto u = static_cast<std::uint16_t>(v);
    QByteArray b;
    b.append(static_cast<char>(u & 0xFF));
    b.append(static_cast<char>(u >> 8));
    return b;
}
// Takes the bits of the single as they are and writes them from the lowest byte up. 16777215.0 has
// the bits 4B7FFFFF and becomes FF FF 7F 4B.
QByteArray leFloat(float v) {
    const auto u = std::bit_cast<std::uint32_t>(v);
    QByteArray b;
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((u >> (8 * i)) & 0xFF));
    return b;
}
// A string is stored as a two-byte length followed by its bytes, with no terminator. An empty
// string therefore takes two zero bytes and V1.00 takes seven.
QByteArray str(const std::string& s) {
    return le16(static_cast<int>(s.size())) + QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

std::string ansi(const QString& s) {
    return s.toLatin1().toStdString(); // test paths are ASCII
}

// Everything of a Designer that an open must not touch when it refuses a file.
struct Snapshot {
    ScreenTableType screens{};
    // The widget table holds 4096 records, so the copy is placed on the heap and not inside the
    // snapshot, which lives on the stack of a test.
    std::shared_ptr<WidgetTableType> widgets;
    BitmapTableType bitmaps{};
    FontTableType fonts{};
    AudioTableType audio{};
    ModuleSettingsRecord settings;
    HardwareConfigRecord hardware;
    ObjectColorSet objectColors;
    CanvasColorSet canvasColors;
    std::string checksum;
    QString name, path, folder;
    bool open = false, clipboardFull = false, copyAllowed = false, selectionActive = false;
    std::int16_t currentScreen = 0, currentWidget = 0, groupActive = 0, zoom = 0;
    std::vector<std::string> nodes;
    bool changed = false;

    // Copies the values, so later changes to the Designer do not reach the snapshot. A new field
    // has to be added here and in operator== as well, or a change to it goes unnoticed.
    static Snapshot of(const Designer& d) {
        Snapshot s;
        s.screens = d.ScreenTable;
        s.widgets = std::make_shared<WidgetTableType>(d.WidgetTable);
        s.bitmaps = d.BitmapTable;
        s.fonts = d.FontTable;
        s.audio = d.AudioTable;
        s.settings = d.ModuleSettings;
        s.hardware = d.HardwareConfig;
        s.objectColors = d.ObjectColors;
        s.canvasColors = d.CanvasColors;
        s.checksum = d.Build.ImageChecksumText;
        s.name = d.ProjectName;
        s.path = d.ProjectFilePath;
        s.folder = d.ProjectFolder;
        s.open = d.Editor.ProjectOpen;
        s.clipboardFull = d.Editor.ClipboardFull;
        s.copyAllowed = d.Editor.CopyAllowed;
        s.currentScreen = d.CurrentScreen;
        s.currentWidget = d.CurrentWidget;
        s.selectionActive = d.Editor.SelectionActive;
        s.groupActive = d.GroupSelection.Active;
        s.zoom = d.ZoomFactor;
        // Tree nodes are counted from 1. Their keys are kept in tree order, so a node that was
        // added, removed or moved makes two snapshots differ.
        for (int i = 1; i <= d.Tree.count(); ++i) s.nodes.push_back(d.Tree.node(i).Key);
        s.changed = d.ProjectChanged;
        return s;
    }
    // Both snapshots must come from of(): a default one has no widget table to read from.
    bool operator==(const Snapshot& o) const {
        for (int i = 0; i < WidgetTableType::Count; ++i)
            if (!(widgets->stored(i) == o.widgets->stored(i))) return false;
        return screens == o.screens && bitmaps == o.bitmaps && fonts == o.fonts && audio == o.audio &&
               settings == o.settings && hardware == o.hardware && objectColors == o.objectColors &&
               canvasColors == o.canvasColors && checksum == o.checksum && name == o.name && path == o.path &&
               folder == o.folder && open == o.open && clipboardFull == o.clipboardFull &&
               copyAllowed == o.copyAllowed && currentScreen == o.currentScreen &&
               currentWidget == o.currentWidget && selectionActive == o.selectionActive &&
               groupActive == o.groupActive && zoom == o.zoom && nodes == o.nodes && changed == o.changed;
    }
};

// The tables, records and colours that a file carries.
void compareProjects(const Designer& a, const Designer& b) {
    // A failed check returns from this helper and marks the test as failed, but the calling test
    // goes on with its next line. Name, path and folder are left out because an open takes them
    // from the path and not from the file.
    for (int f = 0; f < MaxScreens; ++f)
        QVERIFY2(a.ScreenTable[f] == b.ScreenTable[f], qPrintable(QStringLiteral("form %1").arg(f)));
    for (int i = 0; i < WidgetTableType::Count; ++i)
        QVERIFY2(a.WidgetTable.stored(i) == b.WidgetTable.stored(i),
                 qPrintable(QStringLiteral("widget %1").arg(i)));
    QVERIFY(a.BitmapTable == b.BitmapTable);
    QVERIFY(a.FontTable == b.FontTable);
    QVERIFY(a.AudioTable == b.AudioTable);
    QVERIFY(a.ModuleSettings == b.ModuleSettings);
    QVERIFY(a.HardwareConfig == b.HardwareConfig);
    QVERIFY(a.ObjectColors == b.ObjectColors);
    QVERIFY(a.CanvasColors == b.CanvasColors);
    QCOMPARE(a.ZoomFactor, b.ZoomFactor);
    QCOMPARE(a.Build.ImageChecksumText, b.Build.ImageChecksumText);
    QCOMPARE(a.ProjectReserved1, b.ProjectReserved1);
    QVERIFY(a.ProjectReserved2 == b.ProjectReserved2);
}

// A project in use: forms, widgets, a title, a path, an open file, a clipboard and a selection.
std::unique_ptr<Designer> busyDesigner(const QString& folder, UiHooks* ui) {
    // The values are chosen to differ from those of a fresh project: current form 1 instead of 0,
    // zoom 2 instead of 1, and the flags switched on. An open that resets something too early, or
    // forgets to reset it, then becomes visible.
    auto d = makeDesigner(folder, ui);
    ProjectFixture::addForm(*d, 1);
    ProjectFixture::addWidget(*d, 0, Kind::Button);
    ProjectFixture::addWidget(*d, 1, Kind::Slider);
    d->ProjectName = QStringLiteral("Busy");
    d->ProjectFilePath = folder + QStringLiteral("/Busy.pjt");
    d->Editor.ProjectOpen = true;
    d->ProjectChanged = true;
    d->Editor.ClipboardFull = true;
    d->Editor.CopyAllowed = true;
    d->CurrentScreen = 1;
    d->CurrentWidget = 0;
    d->Editor.SelectionActive = true;
    d->ZoomFactor = 2;
    return d;
}

} // namespace

// Most checks rest on ProjectFixture::pack, which builds the bytes of a project file apart from
// the code under test. Saves are compared with its output, and files for opening are made from it,
// whole or damaged. Temporary folders keep the tests apart.
class TestProjectFile : public QObject {
    Q_OBJECT
private slots:
    void freshProjectSizeAndBytes();
    void storageOrderAndStringEncoding();
    void openHandMadeFile();
    void roundTripOfEveryField();
    void saveDeselectsAndReplacesTheWholeFile();
    void saveFailures();
    void saveFaultsKeepTheOldFile();
    void openFailuresChangeNothing_data();
    void openFailuresChangeNothing();
    void openIgnoresTrailingBytesAndFreeSlots();
    void openForgetsTheOldProject();
    void closeProject();
    void fileTitleAndFolder_data();
    void fileTitleAndFolder();
    void projectFolderFromPath();
    void openMessages();
    void openReportsUnreadableResources();
};

// Pins the file format down for a fresh project: first the total size, then the whole content
// against the packer, then single records at offsets worked out by hand.
void TestProjectFile::freshProjectSizeAndBytes() {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto d = makeDesigner(dir.path(), &ui);
    const QString path = dir.filePath(QStringLiteral("Demo.pjt"));
    QVERIFY(SaveProjectTo(*d, path, QStringLiteral("Demo.pjt")));
    QCOMPARE(d->ProjectStatus, ProjectResult::Ok);
    QCOMPARE(d->ProjectName, QStringLiteral("Demo.pjt"));
    QCOMPARE(d->ProjectFilePath, path);
    QCOMPARE(d->ProjectFolder, dir.path() + QStringLiteral("/")); // Save never moves the project folder

    const std::string folder = ansi(d->ProjectFolder);
    const QByteArray bytes = readFile(path);
    // The strings: magic, version, name, folder, the two texts of ModuleSettings, "Screen_0", "Scr0".
    const qsizetype text = 21 + 5 + 8 + static_cast<qsizetype>(folder.size()) + 10 + 6 + 8 + 4;
    // The fixed part holds the numbers and the two-byte lengths of the strings: 17550 bytes ahead
    // of the forms, 64 forms of 56 bytes and 4096 widgets of 1192 bytes, together 4903566. The
    // characters of the strings come on top.
    QCOMPARE(bytes.size(), 4903566 + text);
    QCOMPARE(ProjectFileSize::EmptyFile, 4903566);

    // The same bytes as the fixture's own packer gives.
    QCOMPARE(bytes, ProjectFixture::pack(*d, "Demo.pjt", folder));

    // Record by record from the start of the file.
    QCOMPARE(bytes.left(23), str("VelmorTechnologyPexta"));
    QCOMPARE(bytes.mid(23, 7), str("V1.00"));
    // From here on, at is the offset of the next record. The magic takes 2 + 21 bytes and the
    // version 2 + 5, which makes 30.
    qsizetype at = 30;
    QCOMPARE(bytes.mid(at, 10), str("Demo.pjt"));
    at += 10;
    QCOMPARE(bytes.mid(at, 2 + qsizetype(folder.size())), str(folder));
    at += 2 + qsizetype(folder.size());
    QCOMPARE(bytes.mid(at, 2), le16(0)); // ResourcesFolder
    at += 2;
    QCOMPARE(bytes.mid(at, 6), le16(0) + le16(1) + le16(1)); // WidgetCount, ScreenCount, Zoom
    at += 6;
    QCOMPARE(bytes.mid(at, 4), leFloat(d->CanvasColors.BackColor));
    // Steps over 17 four-byte values. The first one is checked above, the others are covered by
    // the comparison of the whole file.
    at += 17 * 4;
    QCOMPARE(bytes.mid(at, 4), le16(0) + le16(0)); // ChecksumText, Reserved1
    // The two empty strings take two bytes each, and 28 further bytes are passed over before
    // ModuleSettings.
    at += 4 + 28;
    // ModuleSettings: five numbers, then the part number.
    QCOMPARE(bytes.mid(at, 10), le16(0) + le16(6) + le16(3) + le16(640) + le16(480));
    // Five numbers of two bytes put the part number at offset 10. It takes 2 + 10 bytes, so the
    // next string starts at 22.
    QCOMPARE(bytes.mid(at + 10, 12), str("ZPX812MQ-R"));
    QCOMPARE(bytes.mid(at + 22, 8), str("VoskNT"));
    // 48 bytes are the fixed part of the record, including the lengths of its strings, and 16 are
    // the characters of the part number and of the product number.
    at += 48 + 16;
    // HardwareConfig: BaudRate 4, DeviceID 16, Reserved 3, 1, 1.
    QCOMPARE(bytes.mid(at, 10), le16(4) + le16(16) + le16(3) + le16(1) + le16(1));
    at += 170;
    // 512 empty bitmap records, 8 font records, 16 audio records.
    at += 512 * (4 + 28) + 8 * (10 + 30) + 16 * (8 + 24);
    QCOMPARE(at, 17550 + 21 + 5 + 8 + qsizetype(folder.size()) + 10 + 6);

    // Form 0, then 63 empty forms of 56 bytes.
    const auto& s0 = d->ScreenTable[0];
    // Spells out the whole record in file order. The -1 is BackgroundBitmapSlot, meaning no slot,
    // and the empty string after it is the name of the background.
    QByteArray form0 = str("Screen_0") + le16(0) + le16(11) + le16(0) + le16(0) + leFloat(s0.BackColor) +
                       str("Scr0") + le16(0) + le16(0) + le16(640) + le16(480) + le16(1) + le16(1) + le16(0) +
                       leFloat(s0.BorderColor) + le16(0) + le16(0) + le16(0) + leFloat(0) + le16(-1) +
                       str("") + le16(0) + le16(0) + le16(0) + le16(0);
    // 56 bytes are the size of an empty form record. The 12 are the characters of Screen_0 and
    // Scr0.
    QCOMPARE(form0.size(), 56 + 12);
    QCOMPARE(bytes.mid(at, form0.size()), form0);
    at += form0.size() + 63 * 56;
    // 4096 empty widget records of 1192 bytes end the file.
    QCOMPARE(at + 4096 * 1192, bytes.size());
    // An empty record is zero throughout, since an empty string is a zero length and the numbers
    // are zero.
    QCOMPARE(bytes.mid(at, 1192), QByteArray(1192, '\0'));
}

// The file stores widgets slot by slot and, within a slot, form by form: the record number is slot
// * 64 + form. The test places one widget on either side of that rule and looks for both at their
// offsets.
void TestProjectFile::storageOrderAndStringEncoding() {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto d = makeDesigner(dir.path(), &ui);
    ProjectFixture::addForm(*d, 0); // form 1
    // Widget slot 0 of form 1 is record 1 of the file, slot 1 of form 0 is record 64.
    d->Widget(1, 0) = WidgetRecord{};
    d->Widget(1, 0).Name = "A";
    d->Widget(1, 0).Index = 0;
    d->Widget(0, 1) = WidgetRecord{};
    d->Widget(0, 1).Name = "B\xFC"; // "Bü" in Windows-1252
    d->Widget(0, 1).Index = 1;
    d->Widget(0, 1).BackColor = 16777215.0f;
    d->Widget(0, 1).Value = -2;
    // The first byte is the euro sign in Windows-1252. The escape ends there because u is not a
    // hexadecimal digit.
    d->ScreenTable[0].Name = "\x80uro";

    const QString path = dir.filePath(QStringLiteral("Order.pjt"));
    QVERIFY(SaveProjectTo(*d, path, QStringLiteral("Order.pjt")));
    const QByteArray bytes = readFile(path);
    // The stored title and folder come ahead of the tables, so their lengths shift the offsets.
    // They have to be the same strings that the save wrote.
    const auto layout = ProjectFixture::layoutOf(*d, "Order.pjt", ansi(d->ProjectFolder));
    QCOMPARE(bytes.size(), layout.end);
    QCOMPARE(bytes.mid(layout.screens, 6), QByteArray("\x04\x00\x80uro", 6));

    const qsizetype w = layout.widgets;
    QCOMPARE(bytes.mid(w, 4), QByteArray(4, '\0')); // record 0: form 0 slot 0, free
    // The literal is split after the zero byte because the letter A is a hexadecimal digit and
    // would otherwise be read as part of the escape. The explicit length is needed because the
    // bytes contain zeros.
    QCOMPARE(bytes.mid(w + 1192, 5), QByteArray("\x01\x00"
                                                "A\x00\x00",
                                                5)); // record 1: form 1 slot 0
    // Record 0 takes 1192 bytes, records 1 to 63 take 63 * 1192, and the single letter in record 1
    // adds one more byte.
    const qsizetype r64 = w + 1192 + 1 + 63 * 1192;  // record 1 holds one byte of text
    QCOMPARE(bytes.mid(r64, 6), QByteArray("\x02\x00"
                                           "B\xFC\x00\x00",
                                           6));
    // Kind and Index follow the two strings; BackColor follows 16 numbers; Value is a 32-bit number.
    QCOMPARE(bytes.mid(r64 + 6 + 2, 2), le16(1));
    QCOMPARE(bytes.mid(r64 + 6 + 32, 4), QByteArray("\xff\xff\x7f\x4b", 4)); // 16777215.0 as a single
    // The sum puts Value 82 bytes after the start of the record. As a 32-bit number, -2 is FE FF
    // FF FF.
    const qsizetype valueAt = r64 + 6 + 54 + 2 + 6 + 2 + 12;
    QCOMPARE(bytes.mid(valueAt, 4), QByteArray("\xfe\xff\xff\xff", 4));
}

// Opens a file that SaveProjectTo did not write, over a project that is in use, and checks that
// the tables come from the file, the names from the path and the tree from the opened records.
void TestProjectFile::openHandMadeFile() {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto source = makeDesigner(dir.path(), &ui);
    ProjectFixture::fillEveryField(*source);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString path = dir.filePath(QStringLiteral("sub/Hand.Made.pjt"));
    // The stored title and folder are deliberately unrelated to the path, so that taking them from
    // the file would show up.
    QVERIFY(ProjectFixture::writeBytes(path, ProjectFixture::pack(*source, "Other name", "C:\\Elsewhere\\")));

    auto d = busyDesigner(dir.path(), &ui);
    OpenProject(*d, path);
    QCOMPARE(d->ProjectStatus, ProjectResult::Ok);
    // Its resource files are not there: one message says so.
    QCOMPARE(ui.messages().size(), 1);
    // With an empty list the message consists of its introduction alone, which makes it usable as
    // a prefix whatever names follow.
    QVERIFY(ui.messages()[0].startsWith(UnreadableResourcesMessage({})));
    compareProjects(*source, *d);
    // The name and folder come from the path, not from the file.
    QCOMPARE(d->ProjectName, QStringLiteral("Hand"));
    QCOMPARE(d->ProjectFilePath, path);
    QCOMPARE(d->ProjectFolder, dir.path() + QStringLiteral("/sub/"));
    QVERIFY(d->Editor.ProjectOpen);
    QVERIFY(!d->ProjectChanged);

    // The tree holds the opened forms and widgets, none of the old ones, and no marks.
    std::vector<std::string> expected{"Project"};
    for (int f = 0; f < MaxScreens; ++f) {
        if (!source->ScreenTable[f].used()) continue;
        expected.push_back(ScreenKey(f));
        for (int w = 0; w < MaxWidgets; ++w)
            if (source->Widget(f, w).used()) expected.push_back(WidgetKey(f, w));
    }
    std::vector<std::string> keys;
    for (int i = 1; i <= d->Tree.count(); ++i) {
        keys.push_back(d->Tree.node(i).Key);
        QCOMPARE(d->Tree.node(i).BackColor, TreeColor::White);
    }
    // Both lists are sorted because the order of the nodes is not the point here. A node that is
    // absent, left over or present twice still makes them differ.
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(keys, expected);
    // The tree keeps the byte of the file, D6 in Windows-1252, while the label below holds the
    // same letter as Unicode.
    QCOMPARE(d->Tree.find("Scr0")->Text, std::string("Main \xD6"));

    QCOMPARE(d->CurrentScreen, 0);
    QCOMPARE(d->Main.lblScreenName, QStringLiteral("Main Ö"));
    QVERIFY(d->Main.lblWidName.isEmpty());
    QVERIFY(d->Main.lblObjHeight.isEmpty());
}

// Saves a project with every field filled, opens it in a second Designer and saves it again. Both
// the tables and the bytes have to survive.
void TestProjectFile::roundTripOfEveryField() {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto a = makeDesigner(dir.path(), &ui);
    ProjectFixture::fillEveryField(*a);
    const QString path = dir.filePath(QStringLiteral("RoundTrip.pjt"));
    QVERIFY(SaveProjectTo(*a, path, QStringLiteral("RoundTrip.pjt")));
    // The saved bytes are checked against the packer first. A mistake made alike in writing and in
    // reading would cancel out in the round trip and stay hidden.
    QCOMPARE(readFile(path), ProjectFixture::pack(*a, "RoundTrip.pjt", ansi(a->ProjectFolder)));

    auto b = makeDesigner(dir.path(), &ui);
    OpenProject(*b, path);
    QCOMPARE(b->ProjectStatus, ProjectResult::Ok);
    compareProjects(*a, *b);

    // Saved again unchanged, the file is the same but for the name.
    const QString again = dir.filePath(QStringLiteral("Again.pjt"));
    b->ProjectFolder = a->ProjectFolder;
    // The title stored in the file is the third argument and not the name in the path. Passing the
    // first title again lets the two files match byte for byte, although the open had shortened
    // the name to the part before the dot.
    QVERIFY(SaveProjectTo(*b, again, QStringLiteral("RoundTrip.pjt")));
    QCOMPARE(readFile(again), readFile(path));
}

// Saves a large project, then a fresh one over the same path. The first save must also drop the
// highlights, in the records as well as in the editor state.
void TestProjectFile::saveDeselectsAndReplacesTheWholeFile() {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto d = makeDesigner(dir.path(), &ui);
    ProjectFixture::fillProject(*d, 10, 20);
    d->Widget(3, 4).Selected = VbTrue;
    d->Widget(0, 0).Selected = VbTrue;
    d->Editor.SelectionActive = true;
    d->ProjectChanged = true;
    const QString path = dir.filePath(QStringLiteral("Big.pjt"));
    // SaveProject takes its target from ProjectFilePath, whereas SaveProjectTo is told the path
    // and takes it over when it succeeds.
    d->ProjectFilePath = path;
    SaveProject(*d);
    QCOMPARE(d->ProjectStatus, ProjectResult::Ok);
    QVERIFY(!d->ProjectChanged);
    QCOMPARE(d->Widget(3, 4).Selected, VbFalse);
    QVERIFY(!d->Editor.SelectionActive);
    const qsizetype bigSize = readFile(path).size();

    auto small = makeDesigner(dir.path(), &ui);
    QVERIFY(SaveProjectTo(*small, path, QStringLiteral("Big.pjt")));
    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.size() < bigSize); // no tail of the old file is left behind
    QCOMPARE(bytes, ProjectFixture::pack(*small));

    auto back = makeDesigner(dir.path(), &ui);
    OpenProject(*back, path);
    QCOMPARE(back->ProjectStatus, ProjectResult::Ok);
    // Opening the file again confirms that no widget of the large project has survived in it.
    QCOMPARE(CountAllWidgets(*back), 0);
}

// Goes through saves that cannot succeed: no path, a record that does not fit the format, and two
// targets that cannot be written. After a failed save the old file, the title and the changed mark
// have to be as before.
void TestProjectFile::saveFailures() {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto d = makeDesigner(dir.path(), &ui);

    // No path: nothing written.
    SaveProject(*d);
    // This case reports itself through the status alone. The list of messages further down holds
    // just the one from the failed write.
    QCOMPARE(d->ProjectStatus, ProjectResult::NoFileName);

    // A good file first, then a project that cannot be written: a text too long for its length.
    const QString path = dir.filePath(QStringLiteral("Keep.pjt"));
    QVERIFY(SaveProjectTo(*d, path, QStringLiteral("Keep.pjt")));
    const QByteArray good = readFile(path);
    ProjectFixture::addWidget(*d, 0, Kind::TextBox);
    // Lengths are stored in two bytes, so 65535 is the largest possible one and 70000 characters
    // cannot be written.
    d->Widget(0, 0).Text = std::string(70000, 'x');
    d->ProjectChanged = true;
    QVERIFY(!SaveProjectTo(*d, dir.filePath(QStringLiteral("Other.pjt")), QStringLiteral("Other.pjt")));
    QCOMPARE(d->ProjectStatus, ProjectResult::RunTimeError);
    QCOMPARE(ui.messages(), QStringList{QStringLiteral(" Run Time Error has occured!")});
    QCOMPARE(d->ProjectFilePath, path); // the project keeps its title
    QCOMPARE(d->ProjectName, QStringLiteral("Keep.pjt"));
    QVERIFY(d->ProjectChanged);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Other.pjt"))));
    // The path is still Keep.pjt, so this save aims at the good file. It has to fail without
    // touching it.
    SaveProject(*d);
    QCOMPARE(d->ProjectStatus, ProjectResult::RunTimeError);
    QCOMPARE(readFile(path), good);
    // The listing also shows that no half-written or temporary file stays behind in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Keep.pjt")});

    // A folder that does not exist, and a path that is a folder.
    d->Widget(0, 0).Text = "short";
    ui.clear();
    QVERIFY(!SaveProjectTo(*d, dir.filePath(QStringLiteral("missing/x.pjt")), QStringLiteral("x.pjt")));
    QCOMPARE(d->ProjectStatus, ProjectResult::RunTimeError);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.pjt")));
    QVERIFY(!SaveProjectTo(*d, dir.filePath(QStringLiteral("folder.pjt")), QStringLiteral("folder.pjt")));
    QCOMPARE(ui.messages().size(), 2);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder.pjt"))).isDir());
}

namespace {

// Runs `body` in a child process and gives its exit code, or 1000 + the signal that ended it.
template <typename Body> int inChild(Body body) {
    // The child works on its own copy of the memory, so what the body does to the Designer does
    // not reach the parent. It ends with _exit, which skips destructors and exit handlers.
    // Otherwise the child could run cleanup that belongs to the parent.
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    // A failed fork or wait gives -1. Exit codes go up to 255, so adding 1000 to a signal number
    // keeps the two results apart.
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    if (WIFSIGNALED(status)) return 1000 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A project whose file is a few hundred kilobytes larger than the fresh one.
void growProject(Designer& d) {
    ProjectFixture::fillProject(d, 3, 5);
    // Ten texts of 30000 characters add 300000 bytes. Each is short enough for the two-byte
    // length. It makes no difference whether the slots are in use, because the file stores all
    // records.
    for (int w = 0; w < 10; ++w) d.Widget(0, w).Text = std::string(30000, 'y');
}

} // namespace

// Saves a larger project over an existing file under three faults: a write that fails, a process
// killed while writing, and a folder without write permission. After each one the old file must
// still be there with its old content.
void TestProjectFile::saveFaultsKeepTheOldFile() {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto d = makeDesigner(dir.path(), &ui);
    // A folder of its own keeps the listing down to what the saves create, and lets the test take
    // away its write permission without touching the temporary folder itself.
    const QString folder = dir.filePath(QStringLiteral("p"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("p")));
    const QString path = folder + QStringLiteral("/Keep.pjt");
    QVERIFY(SaveProjectTo(*d, path, QStringLiteral("Keep.pjt")));
    const QByteArray old = readFile(path);
    growProject(*d);
    const auto oldFileOnly = [&] {
        return readFile(path) == old &&
               QDir(folder).entryList(QDir::Files) == QStringList{QStringLiteral("Keep.pjt")};
    };
    const QString runTimeError = QStringLiteral(" Run Time Error has occured!");

    // A file-size limit (a full file system): the write fails and is reported, the designer lives on.
    WholeFile::IgnoreFileSizeSignal();
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    rlimit limited = before;
    // The new file is over 300000 bytes larger than the old one, so a limit 4096 bytes above the
    // old size is certain to be hit. Just the soft limit is lowered, because a process may raise
    // that one again.
    limited.rlim_cur = static_cast<rlim_t>(old.size() + 4096);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    ui.clear();
    const bool saved = SaveProjectTo(*d, path, QStringLiteral("Keep.pjt"));
    // The limit is restored before the result is checked. A failing check leaves the function at
    // once, and the tests after this one would then run with the limit still on.
    QVERIFY(setrlimit(RLIMIT_FSIZE, &before) == 0);
    QVERIFY(!saved);
    QCOMPARE(d->ProjectStatus, ProjectResult::RunTimeError);
    QCOMPARE(ui.messages(), QStringList{runTimeError});
    QVERIFY(oldFileOnly());

    // Killed in the middle of the write (here by the size limit's own signal): the old file is whole.
    const int killed = inChild([&] {
        // The child inherits the ignored signal, so the default action is put back. Hitting the
        // limit then kills the process on the spot, with no chance to tidy up.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit half = before;
        // 100000 bytes above the old size lies inside the added 300000, so the signal arrives
        // while the new content is being written.
        half.rlim_cur = static_cast<rlim_t>(old.size() + 100000);
        setrlimit(RLIMIT_FSIZE, &half);
        SaveProject(*d);
        return 0;
    });
    // The child has to end by the signal. An exit code of 0 would mean that the save had finished
    // and the test had proved nothing.
    QCOMPARE(killed, 1000 + SIGXFSZ);
    QCOMPARE(readFile(path), old);

    // A read-only folder (as an ordinary user: root writes anywhere).
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther));
    const int readOnly = inChild([&] {
        // Permissions do not hold back root, so a child running as root first becomes an
        // unprivileged user. The group goes first, because the right to change it is lost together
        // with the user id. Code 99 reports that this failed.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 99;
        ScriptedUiHooks childUi;
        // Fresh hooks collect just the messages of this save. The pointer is replaced in the
        // child's memory, so the parent's Designer keeps its own hooks.
        d->ui = &childUi;
        const bool ok = SaveProjectTo(*d, path, QStringLiteral("Keep.pjt"));
        // Packs two results into one exit code: the status times 10, plus 1 when exactly the
        // expected message was shown. A status of 3 with that message gives 31, without it 30.
        // Code 98 stands for a save that succeeded.
        return ok ? 98 : d->ProjectStatus * 10 + int(childUi.messages() == QStringList{runTimeError});
    });
    // Write permission comes back before any check can leave the function, so that the temporary
    // folder can still be removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(readOnly, ProjectResult::RunTimeError * 10 + 1);
    QVERIFY(oldFileOnly());

    // With every fault gone the same save succeeds.
    QVERIFY(SaveProjectTo(*d, path, QStringLiteral("Keep.pjt")));
    QVERIFY(readFile(path).size() > old.size());
}

void TestProjectFile::openFailuresChangeNothing_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("status");
    // The row name doubles as the switch that selects the damage in the test function, so the two
    // spellings have to agree. A name without a matching branch leaves the file good, and the row
    // then fails on its status.
    for (const char* name : {"lower-case magic",
                             "foreign file",
                             "empty file",
                             "version V1.01",
                             "magic only",
                             "cut in project record",
                             "cut in form records",
                             "cut in last widget",
                             "cut in empty bitmap names",
                             "string past the end",
                             "zoom 0",
                             "zoom 9",
                             "LCD 1024 x 768",
                             "form type 3",
                             "widget kind 11",
                             "widget kind -1",
                             "widget index not its slot",
                             "no form 0",
                             "form colour 1.6e25",
                             "widget colour NaN",
                             "canvas colour infinity",
                             "object colour -3e9",
                             "hardware key colour 2^32",
                             "free bitmap slot key colour NaN",
                             "free widget slot extra colour -infinity"})
        QTest::newRow(name) << QString::fromLatin1(name) << ProjectResult::NotAProject;
    // The last three rows concern the path and not the content, and they expect other status
    // values: a file that cannot be read is a run-time error, and an empty path is a missing name.
    QTest::newRow("missing file") << QStringLiteral("missing file") << ProjectResult::RunTimeError;
    QTest::newRow("a folder") << QStringLiteral("a folder") << ProjectResult::RunTimeError;
    QTest::newRow("empty path") << QStringLiteral("empty path") << ProjectResult::NoFileName;
}

// Builds a good project, damages it in the way the row names, and opens it over a project in use.
// The open has to report the right status and leave that project exactly as it was, so checking
// must be complete before anything is replaced.
void TestProjectFile::openFailuresChangeNothing() {
    QFETCH(QString, damage);
    QFETCH(int, status);
    QTemporaryDir dir;
    ScriptedUiHooks ui;

    // The file: a good project, damaged as the row says.
    auto source = makeDesigner(dir.path(), &ui);
    ProjectFixture::fillProject(*source, 3, 5);
    if (damage == "zoom 0") source->ZoomFactor = 0;
    if (damage == "zoom 9") source->ZoomFactor = 9;
    if (damage == "LCD 1024 x 768") {
        source->ModuleSettings.LcdWidth = 1024;
        source->ModuleSettings.LcdHeight = 768;
    }
    if (damage == "form type 3") source->ScreenTable[2].Type = 3;
    // This widget is in use, and so are the others with a damaged Kind or Index. In free slots
    // these two fields are not checked.
    if (damage == "widget kind 11") source->Widget(1, 2).Kind = 11;
    if (damage == "widget kind -1") source->Widget(1, 2).Kind = -1;
    if (damage == "widget index not its slot") source->Widget(2, 3).Index = 4;
    if (damage == "no form 0") source->ScreenTable[0].Name.clear();
    // Colours outside 32 bits or not numbers at all, anywhere, free slots included.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    if (damage == "form colour 1.6e25") source->ScreenTable[1].BackColor = 1.6e25f;
    if (damage == "widget colour NaN") source->Widget(1, 2).ForeColor = nan;
    if (damage == "canvas colour infinity") source->CanvasColors.Grid = inf;
    // Below -2147483648, the lowest signed 32-bit number.
    if (damage == "object colour -3e9") source->ObjectColors.WindowBackground = -3e9f;
    // 2^32 is one more than the largest unsigned 32-bit number, and a single can hold it exactly.
    if (damage == "hardware key colour 2^32") source->HardwareConfig.KeyColor4 = 4294967296.0f;
    // Colours are checked in free slots too, in contrast to Kind and Index, which may hold any
    // value there.
    if (damage == "free bitmap slot key colour NaN") source->BitmapTable[500].KeyColor = nan;
    if (damage == "free widget slot extra colour -infinity") source->Widget(60, 60).ExtraColorE = -inf;
    // The damage above was done to the records before packing. The damage below is done to the
    // finished bytes.
    QByteArray bytes = ProjectFixture::pack(*source);
    const qsizetype screensAt =
        damage.startsWith("cut in")
            ? ProjectFixture::layoutOf(*source, ansi(source->ProjectName), ansi(source->ProjectFolder))
                  .screens
            : 0;
    // Starts behind the two-byte length. The replacement has the same 21 characters, so nothing
    // but the case of the letters differs.
    if (damage == "lower-case magic") bytes.replace(2, 21, "velmortechnologypexta");
    if (damage == "foreign file") {
        static constexpr char foreign[] = "PK\x03\x04 not a project at all";
        // The size is given so that the terminating zero of the literal stays out of the file.
        bytes = QByteArray(foreign, sizeof foreign - 1);
    }
    if (damage == "empty file") bytes.clear();
    // The magic ends at 23 and the version's length takes two bytes, so its text starts at 25.
    if (damage == "version V1.01") bytes.replace(25, 5, "V1.01");
    if (damage == "magic only") bytes.truncate(23);
    if (damage == "cut in project record") bytes.truncate(screensAt - 100);
    if (damage == "cut in form records") bytes.truncate(screensAt + 60);
    // One byte short is the smallest possible cut, and it falls at the very end, when all other
    // records have been read.
    if (damage == "cut in last widget") bytes.chop(1);
    // The last widget's names end in a run of empty ones before its last 70 bytes: cut inside a length.
    if (damage == "cut in empty bitmap names") bytes.chop(70 + 101);
    if (damage == "string past the end") {
        // The last widget record's last bitmap name claims more bytes than the file has.
        const qsizetype lastName = bytes.size() - 70 - 2;
        // FF 7F is a length of 32767, while just 70 bytes follow it.
        bytes[lastName] = '\xff';
        bytes[lastName + 1] = '\x7f';
    }
    QString path = dir.filePath(QStringLiteral("Damaged.pjt"));
    // The missing file, the folder and the empty path write nothing to disk. The other rows write
    // their damaged bytes to the path.
    if (damage == "missing file")
        path = dir.filePath(QStringLiteral("Nothing.pjt"));
    else if (damage == "a folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Damaged.pjt")));
    else if (damage == "empty path")
        path.clear();
    else
        QVERIFY(ProjectFixture::writeBytes(path, bytes));

    // The project open now, which must survive.
    auto d = busyDesigner(dir.path(), &ui);
    const auto before = Snapshot::of(*d);
    OpenProject(*d, path);
    QCOMPARE(d->ProjectStatus, status);
    QVERIFY(Snapshot::of(*d) == before);
    QVERIFY(ui.messages().isEmpty()); // the Open command shows the message
    // The status must have a text, since the open itself stays silent.
    QVERIFY(!OpenProjectMessage(status).isEmpty());
}

void TestProjectFile::openIgnoresTrailingBytesAndFreeSlots() {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto source = makeDesigner(dir.path(), &ui);
    ProjectFixture::addWidget(*source, 0, Kind::Image);
    // Free slots are not checked: whatever they hold is kept as it is.
    source->Widget(5, 9).Kind = 99;
    source->Widget(5, 9).Index = -7;
    source->ScreenTable[7].Type = 42;
    CountScreenWidgets(*source, 0); // as the gauges of the opened project store it
    const QString path = dir.filePath(QStringLiteral("Tail.pjt"));
    // The extra bytes lie behind the last widget record. The size of a file may exceed what the
    // records need, but it may not fall short of it.
    QVERIFY(ProjectFixture::writeBytes(path, ProjectFixture::pack(*source) + QByteArray("trailing junk")));
    auto d = makeDesigner(dir.path(), &ui);
    OpenProject(*d, path);
    QCOMPARE(d->ProjectStatus, ProjectResult::Ok);
    // The comparison includes free records, so the odd Kind, Index and Type must have been read
    // back unchanged.
    compareProjects(*source, *d);
    QCOMPARE(d->Widget(5, 9).Kind, 99);
}

void TestProjectFile::openForgetsTheOldProject() {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto source = makeDesigner(dir.path(), &ui);
    ProjectFixture::addWidget(*source, 0, Kind::Button);
    const QString path = dir.filePath(QStringLiteral("New.pjt"));
    QVERIFY(ProjectFixture::write(path, *source));

    auto d = busyDesigner(dir.path(), &ui);
    // Puts the editor in the middle of several actions at once: a copied slider, a group, a widget
    // being placed and a shape being dragged. All of them refer to records that the open replaces.
    d->CopySourceScreen = 1;
    d->CopySourceWidget = 0;
    d->CopySourceKind = Kind::Slider;
    d->GroupSelection.Active = VbTrue;
    d->GroupSelection.Members[0] = 1;
    d->Editor.PlacingWidget = true;
    d->PlacingWidgetIndex = 3;
    d->Editor.ShapeDragActive = true;
    d->Editor.MouseEditMode = EditMode::AdjustWidth;
    d->Main.DeleteAllEnabled = true;
    OpenProject(*d, path);
    QCOMPARE(d->ProjectStatus, ProjectResult::Ok);
    QVERIFY(!d->Editor.ClipboardFull);
    QVERIFY(!d->Editor.CopyAllowed);
    QCOMPARE(d->CopySourceKind, 0);
    QCOMPARE(d->GroupSelection.Active, VbFalse);
    QCOMPARE(d->GroupSelection.Members[0], 0);
    QVERIFY(!d->Editor.PlacingWidget);
    QVERIFY(!d->Editor.ShapeDragActive);
    QVERIFY(!d->Editor.SelectionActive);
    QCOMPARE(d->Editor.MouseEditMode, EditMode::None);
    QCOMPARE(d->CurrentScreen, 0);
    QVERIFY(!d->Main.DeleteAllEnabled);
    QVERIFY(!d->Tree.contains("Scr1")); // the old Window1 form's node
    QVERIFY(d->Tree.contains("Scr0Wid0"));
    QCOMPARE(d->Main.lblWidUsage, QStringLiteral("1")); // the gauges count the opened form 0
}

// Closes a project in which nearly everything differs from the defaults and checks three groups:
// what is reset, what is taken from the saved options, and what is left alone.
void TestProjectFile::closeProject() {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto d = busyDesigner(dir.path(), &ui);
    // Filled fields make left-overs visible: a field that NewProject does not reset still shows
    // its old value.
    ProjectFixture::fillEveryField(*d);
    // The values are the resolution type, the COM port, the baud rate index and the device id, as
    // the checks below show. The last three are applied, while the resolution type stays at its
    // default 3.
    d->OptionsRecord = {4, 9, 2, 77}; // resolution type 4 of Options.inc is not applied by Close
    d->HardwareConfig.Version = 12;
    d->HardwareConfig.LoadScreen = 1;
    d->HardwareConfig.TouchTypeCopy = 1;
    d->ResolutionType = 4;
    d->LcdWidth = 800;
    d->Editor.SimulationRunning = true;
    d->Build.GenerateHexFile = 0;
    d->Build.SaveProjectAfterBuild = 1;
    d->Build.ProgramRegionFlags[ProgramRegion::All] = 0;
    d->DrawMode = 1;
    d->Editor.ShowGrid = true;
    d->GridStep = 12;
    d->SerialTimeoutMs = 500;
    d->GroupSelection.Active = VbTrue;
    d->Editor.PlacingWidget = true;
    d->Main.DeleteAllEnabled = true;
    d->Main.lblWidName = QStringLiteral("Button_0");

    NewProject(*d);

    // Tables: form 0 only, as start-up writes it; no trace of the old records.
    QCOMPARE(CountScreens(*d), 1);
    QCOMPARE(CountAllWidgets(*d), 0);
    const auto& s = d->ScreenTable[0];
    QCOMPARE(s.Name, std::string("Screen_0"));
    QCOMPARE(s.Key, std::string("Scr0"));
    QCOMPARE(s.Width, 640);
    QCOMPARE(s.Height, 480);
    QCOMPARE(s.ObjectCode, 11);
    QCOMPARE(s.uiMode, 1);
    QCOMPARE(s.uiUpdateRate, 1);
    QCOMPARE(s.BackgroundBitmapSlot, -1);
    QVERIFY(s.BackgroundBitmap.empty());
    // Compared with a whole empty record, not just by name. Deleting a widget merely empties its
    // name, and Close has to do more than that.
    QVERIFY(d->Widget(1, 0) == WidgetRecord{});
    QVERIFY(d->ScreenTable[1] == ScreenRecord{});
    for (const auto& b : d->BitmapTable) QVERIFY(b == BitmapRecord{});
    for (const auto& f : d->FontTable) QVERIFY(f == FontRecord{});
    for (const auto& a : d->AudioTable) QVERIFY(a == AudioRecord{});

    // Working settings.
    QCOMPARE(d->ProjectName, QStringLiteral("Untiteld"));
    QVERIFY(d->ProjectFilePath.isEmpty());
    // The folder stays where it was, although the path and the name are given up.
    QCOMPARE(d->ProjectFolder, dir.path() + QStringLiteral("/"));
    QVERIFY(!d->Editor.ProjectOpen);
    QVERIFY(!d->ProjectChanged);
    QCOMPARE(d->ComPortNumber, 9);
    QCOMPARE(d->BaudRateIndex, 2);
    QCOMPARE(d->DeviceId, 77);
    QCOMPARE(d->ResolutionType, 3);
    QCOMPARE(d->LcdWidth, 640);
    QCOMPARE(d->LcdHeight, 480);
    QCOMPARE(d->ZoomFactor, 1);
    QCOMPARE(d->ColorDepthBits, 16);
    QVERIFY(!d->Editor.SimulationRunning);
    QCOMPARE(d->BacklightOn, 1);
    QCOMPARE(d->BacklightLevel, 128);
    QCOMPARE(d->Build.ProgramRegionFlags[ProgramRegion::All], 1);
    QCOMPARE(d->Build.CompileOption, 0);
    QCOMPARE(d->Build.SaveProjectAfterBuild, 0);
    QCOMPARE(d->Build.GenerateHexFile, 1);
    QVERIFY(d->ProjectReserved1.empty());

    // Module settings and hardware configuration: defaults, serial values of Options.inc, and the
    // fields Close Project does not write keep the old project's values.
    const auto& m = d->ModuleSettings;
    QCOMPARE(m.ResolutionType, 3);
    QCOMPARE(m.LcdWidth, 640);
    QCOMPARE(m.LcdIndex, 6);
    QCOMPARE(m.HardwareIndex, 0);
    QCOMPARE(m.ComPort, 9);
    QCOMPARE(m.BaudIndex, 2);
    QCOMPARE(m.DeviceId, 77);
    QCOMPARE(m.PartNumber, std::string("ZPX812MQ-R"));
    QCOMPARE(m.ProductNumber, std::string("VoskNT"));
    const auto& h = d->HardwareConfig;
    QCOMPARE(h.TouchTypeCopy, 0);
    QCOMPARE(h.BaudRate, 2);
    QCOMPARE(h.DeviceID, 77);
    QCOMPARE(h.HBP, 114);
    // These two are the values set above. Close leaves them standing while it resets TouchTypeCopy
    // next to them.
    QCOMPARE(h.Version, 12);
    QCOMPARE(h.LoadScreen, 1);

    // Editor state: nothing of the old project is left to paste, drop or align.
    QCOMPARE(d->CurrentScreen, 0);
    QVERIFY(!d->Editor.SelectionActive);
    QVERIFY(!d->Editor.ClipboardFull);
    QVERIFY(!d->Editor.CopyAllowed);
    QCOMPARE(d->GroupSelection.Active, VbFalse);
    QVERIFY(!d->Editor.PlacingWidget);
    QCOMPARE(d->Editor.MouseEditMode, EditMode::None);
    // ... and the draw options, the grid and the time-out are not touched.
    QCOMPARE(d->DrawMode, 1);
    QVERIFY(d->Editor.ShowGrid);
    QCOMPARE(d->GridStep, 12);
    QCOMPARE(d->SerialTimeoutMs, 500);

    // Window texts and the tree.
    QVERIFY(!d->Main.DeleteAllEnabled);
    QCOMPARE(d->Main.lblScreenName, QStringLiteral("Screen_0"));
    QVERIFY(d->Main.lblWidName.isEmpty());
    QCOMPARE(d->Main.lblWidUsage, QStringLiteral("0"));
    QCOMPARE(d->Main.lblScrUsage, QStringLiteral("1"));
    QCOMPARE(d->Main.PBScrUsage, 1);
    // The root and form 0 are all that is left. Nodes are counted from 1.
    QCOMPARE(d->Tree.count(), 2);
    QCOMPARE(d->Tree.node(1).Key, std::string("Project"));
    QCOMPARE(d->Tree.node(2).Key, std::string("Scr0"));
    QCOMPARE(d->Tree.node(2).ParentKey, std::string("Project"));

    // The next Save needs a file name.
    SaveProject(*d);
    QCOMPARE(d->ProjectStatus, ProjectResult::NoFileName);
    QVERIFY(ui.messages().isEmpty());
}

void TestProjectFile::fileTitleAndFolder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("extension") << "Demo.pjt"
                               << "Demo";
    // The text is cut at the first dot and not at the last, so my.project.pjt gives my. A text
    // that starts with a dot gives an empty title.
    QTest::newRow("two dots") << "my.project.pjt"
                              << "my";
    QTest::newRow("only an extension") << ".pjt"
                                       << "";
    QTest::newRow("no dot") << "abc"
                            << "abc";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("trailing dot") << "abc."
                                  << "abc";
}

void TestProjectFile::fileTitleAndFolder() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QCOMPARE(FileTitleOf(text), title);
    // Both functions are held to the same rows, so they have to agree on texts with several dots
    // or none.
    QCOMPARE(BaseNameOf(text), title);
}

// The folder is everything up to and including the last slash of the path. It is replaced only
// when both the name and the path are set, and otherwise keeps its old value.
void TestProjectFile::projectFolderFromPath() {
    Designer d;
    d.ProjectFolder = QStringLiteral("/old/");
    d.ProjectFilePath = QStringLiteral("/a/b/c.d.pjt");
    d.ProjectName.clear();
    ProjectFolderFromPath(d);
    QCOMPARE(d.ProjectFolder, QStringLiteral("/old/")); // no name: unchanged
    d.ProjectName = QStringLiteral("c");
    ProjectFolderFromPath(d);
    QCOMPARE(d.ProjectFolder, QStringLiteral("/a/b/"));
    d.ProjectFilePath.clear();
    d.ProjectFolder = QStringLiteral("/old/");
    ProjectFolderFromPath(d);
    QCOMPARE(d.ProjectFolder, QStringLiteral("/old/"));

    // A file called ".pjt" opens with an empty name, and still in its own folder.
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    auto source = makeDesigner(dir.path(), &ui);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x")));
    const QString path = dir.filePath(QStringLiteral("x/.pjt"));
    QVERIFY(ProjectFixture::write(path, *source));
    auto o = makeDesigner(dir.path(), &ui);
    // The title of this file is empty, and with an empty name ProjectFolderFromPath leaves the
    // folder alone. The open has to set the right folder in this case as well.
    OpenProject(*o, path);
    QCOMPARE(o->ProjectStatus, ProjectResult::Ok);
    QVERIFY(o->ProjectName.isEmpty());
    QCOMPARE(o->ProjectFolder, dir.path() + QStringLiteral("/x/"));
}

void TestProjectFile::openMessages() {
    // The codes are written as numbers, so a change in the values of ProjectResult is noticed
    // here. The texts are compared to the letter, including their outer spaces.
    QCOMPARE(OpenProjectMessage(1),
             QStringLiteral(" The selected project file is invalid Pexta project. If the "
                            "project is made by Lumetrix then you need to open it with "
                            "Lumetrix "));
    QCOMPARE(OpenProjectMessage(3), QStringLiteral(" Run Time Error has occured"));
    QCOMPARE(OpenProjectMessage(4), QStringLiteral(" Invalid Project Path. "));
    QVERIFY(OpenProjectMessage(0).isEmpty());
    QVERIFY(OpenProjectMessage(2).isEmpty());
}

// Opens one project twice: first with readable resource files, then with some that are damaged,
// absent or outside the res folder. The project opens both times, and the second time one message
// lists the names that could not be read.
void TestProjectFile::openReportsUnreadableResources() {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    // The folder lies two levels down so that ../../ from its res folder leads to a, which is
    // still inside the temporary folder.
    const QString projectFolder = dir.filePath(QStringLiteral("a/b"));
    QVERIFY(QDir().mkpath(projectFolder + QStringLiteral("/res")));
    const auto resFile = [&](const QString& name) { return projectFolder + QStringLiteral("/res/") + name; };

    // Good files: a font, a bitmap and a background.
    FontRecord font;
    font.Magic = std::string(FontFile::Magic);
    font.Version = std::string(FontFile::Version);
    font.FileTitle = "Good.pxf";
    font.FontID = 0;
    font.Height = 8;
    std::vector<std::uint8_t> glyphs(FontFile::GlyphBlockSize, 0);
    // The character table starts at 32, so A has index 33. Byte 0 of its block marks the character
    // as present, and byte 1 holds the 5 that is read back later.
    glyphs[FontFile::BlockIndex('A' - 32, 0)] = 1; // 'A' present
    glyphs[FontFile::BlockIndex('A' - 32, 1)] = 5;
    QVERIFY(FontFile::Write(resFile(QStringLiteral("Good.pxf")), font, glyphs));
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    QVERIFY(picture.save(resFile(QStringLiteral("good.bmp")), "BMP"));
    QVERIFY(picture.scaled(640, 480).save(resFile(QStringLiteral("back.bmp")), "BMP"));

    auto source = makeDesigner(dir.path(), &ui);
    source->FontTable[0] = font;
    source->BitmapTable[0].FileName = "good.bmp";
    source->ScreenTable[0].Style = 1;
    source->ScreenTable[0].BackgroundBitmapValid = 1;
    source->ScreenTable[0].BackgroundBitmap = "back.bmp";
    const QString path = projectFolder + QStringLiteral("/P.pjt");
    QVERIFY(ProjectFixture::write(path, *source));

    // All readable: nothing to say.
    auto d = makeDesigner(dir.path(), &ui);
    OpenProject(*d, path);
    QCOMPARE(d->ProjectStatus, ProjectResult::Ok);
    QVERIFY(ui.messages().isEmpty());
    // Shows that the glyphs really were loaded, which gives the check for 0 after the second open
    // its meaning.
    QCOMPARE(FontGlyphByte(*d, 0, 'A', 1), 5);

    // Names that leave the res folder, a missing file and a damaged one. The files outside are good
    // ones: they must not be read.
    QVERIFY(QFile::copy(resFile(QStringLiteral("Good.pxf")), dir.filePath(QStringLiteral("a/outside.pxf"))));
    QVERIFY(QFile::copy(resFile(QStringLiteral("back.bmp")), dir.filePath(QStringLiteral("a/outside.bmp"))));
    font.FileTitle = "../../outside.pxf";
    source->FontTable[0] = font;
    source->BitmapTable[1].FileName = "missing.bmp";
    source->BitmapTable[2].FileName = "damaged.bmp";
    const QByteArray good = readFile(resFile(QStringLiteral("good.bmp")));
    // The header stays whole and still promises the full picture, but the last five bytes of the
    // pixels are gone.
    QVERIFY(ProjectFixture::writeBytes(resFile(QStringLiteral("damaged.bmp")), good.left(good.size() - 5)));
    source->ScreenTable[0].BackgroundBitmap = "../../outside.bmp";
    source->AudioTable[0].FileName = "gone.wav";
    QVERIFY(ProjectFixture::write(path, *source));

    ui.clear();
    // The same Designer is used again, so it still holds the glyphs of the first open. They must
    // be gone as well when the new font cannot be read.
    OpenProject(*d, path);
    QCOMPARE(d->ProjectStatus, ProjectResult::Ok); // opened as before
    // The names appear as the project stores them, in the order fonts, bitmaps, background, audio.
    QCOMPARE(ui.messages(), QStringList{UnreadableResourcesMessage(
                                {QStringLiteral("../../outside.pxf"), QStringLiteral("missing.bmp"),
                                 QStringLiteral("damaged.bmp"), QStringLiteral("../../outside.bmp"),
                                 QStringLiteral("gone.wav")})});
    QCOMPARE(FontGlyphByte(*d, 0, 'A', 1), 0); // no glyphs from outside the project
    // The record keeps its name although the file was not read, so the project data stays
    // complete.
    QCOMPARE(d->FontTable[0].FileTitle, "../../outside.pxf");
    // The background is not drawn from outside either: the canvas is the plain back colour.
    QCOMPARE(d->Canvas.point(5, 5), CanvasColor(d->CanvasColors.BackColor));

    // The names follow the introduction one to a line, without a line break after the last.
    QCOMPARE(
        UnreadableResourcesMessage({QStringLiteral("x.bmp"), QStringLiteral("y.pxf")}),
        QStringLiteral(" These resources of the project could not be read (missing or damaged files in its "
                       "res folder); they are not shown: \nx.bmp\ny.pxf"));
}

// A core application is enough here too, since QImage works without a window system.
QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
