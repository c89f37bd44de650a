/*
 * Checks how folder and file names are joined, how files are found whatever the case of their
 * names, and how a COM number becomes a device path. The lookup tests build real files, folders
 * and links in a temporary directory of their own, which is removed when the test ends, then
 * compare the full path handed back. They expect the spelling found on disk, not the one asked
 * for.
 */
#include "tst_platform.h"

#include "platform/Paths.h"
#include "platform/SerialPortName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates an empty file, or truncates an existing one; the destructor closes it. A failed check
// returns from this helper only, so the calling test runs on, already marked as failed.
void touch(const QString& path) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
}

} // namespace

void TestPlatform::pathJoin_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QString>("res");

    QTest::newRow("folder with slash") << "/p/"
                                       << "a.bmp"
                                       << "/p/a.bmp"
                                       << "/p/res/";
    QTest::newRow("folder without slash") << "/p"
                                          << "a.bmp"
                                          << "/p/a.bmp"
                                          << "/p/res/";
    QTest::newRow("doubled slashes") << "/p//"
                                     << "/a.bmp"
                                     << "/p/a.bmp"
                                     << "/p/res/";
    QTest::newRow("root") << "/"
                          << "a"
                          << "/a"
                          << "/res/";
    // An empty folder must stay empty: adding a slash would turn the relative "a" into "/a" at the
    // root.
    QTest::newRow("no folder") << ""
                               << "a"
                               << "a"
                               << "res/";
}

void TestPlatform::pathJoin() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, joined);
    QFETCH(QString, res);
    QCOMPARE(Paths::join(folder, name), joined);
    QCOMPARE(Paths::resFolder(folder), res);
}

void TestPlatform::findFileIgnoresCase() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + "/";
    touch(folder + "Logo.BMP");
    // This pair and the b.bmp pair differ only in case, so the test needs a case-sensitive file
    // system; elsewhere each pair would be a single file.
    touch(folder + "exact.bmp");
    touch(folder + "EXACT.bmp");
    // The lookup of "b.Bmp" matches neither spelling exactly; "B" (0x42) sorts before "b" (0x62),
    // so B.BMP is expected.
    touch(folder + "b.bmp");
    touch(folder + "B.BMP");
    QVERIFY(QDir(folder).mkdir("Font0.pxf"));

    QCOMPARE(Paths::findFile(folder, "Logo.BMP"), std::optional<QString>(folder + "Logo.BMP"));
    QCOMPARE(Paths::findFile(folder, "logo.bmp"), std::optional<QString>(folder + "Logo.BMP"));
    QCOMPARE(Paths::findFile(dir.path(), "LOGO.bmp"), std::optional<QString>(folder + "Logo.BMP"));
    // The exact name wins over another spelling.
    QCOMPARE(Paths::findFile(folder, "EXACT.bmp"), std::optional<QString>(folder + "EXACT.bmp"));
    QCOMPARE(Paths::findFile(folder, "exact.bmp"), std::optional<QString>(folder + "exact.bmp"));
    // Several other spellings: the first in name order, every time.
    QCOMPARE(Paths::findFile(folder, "b.Bmp"), std::optional<QString>(folder + "B.BMP"));

    QCOMPARE(Paths::findFile(folder, "missing.bmp"), std::nullopt);
    QCOMPARE(Paths::findFile(folder, ""), std::nullopt);
    QCOMPARE(Paths::findFile(folder, "font0.pxf"), std::nullopt); // a folder is not a file
    // "." exists in the folder but is a folder itself, so it must not come back as a file.
    QCOMPARE(Paths::findFile(folder, "."), std::nullopt);
    QCOMPARE(Paths::findFile(folder + "nowhere/", "logo.bmp"), std::nullopt);
    // The same entry that findFile refuses is found as a folder, and the result ends with a slash,
    // ready for a name to be appended.
    QCOMPARE(Paths::findFolder(folder, "FONT0.PXF"), std::optional<QString>(folder + "Font0.pxf/"));
}

void TestPlatform::findResFileInWindowsProject() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString project = dir.path() + "/";
    QVERIFY(QDir(project).mkdir("Res"));
    touch(project + "Res/Button_Up.bmp");
    // Neither the folder nor the file is spelled as on disk: "Res" has to be found for the res
    // folder before Button_Up.bmp can be found in it.
    QCOMPARE(Paths::findResFile(project, "button_up.bmp"),
             std::optional<QString>(project + "Res/Button_Up.bmp"));
    QCOMPARE(Paths::findResFile(project, "nothing.bmp"), std::nullopt);
    // A name with a folder part is taken only as written.
    QCOMPARE(Paths::findFile(project, "res/Button_Up.bmp"), std::nullopt);
    QCOMPARE(Paths::findFile(project, "Res/Button_Up.bmp"),
             std::optional<QString>(project + "Res/Button_Up.bmp"));
}

void TestPlatform::serialPortName() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.path() + "/";

    // The leading :: is needed because this slot has the same name and would hide the free
    // function. Without a ports folder, COM ports count from 1 and ttyS devices from 0, so 7 gives
    // ttyS6.
    QCOMPARE(::serialPortName(program, 7), QStringLiteral("/dev/ttyS6"));
    QCOMPARE(::serialPortName(program, 1), QStringLiteral("/dev/ttyS0"));
    // Numbers below 1 have no device and give an empty name.
    QCOMPARE(::serialPortName(program, 0), QString());
    QCOMPARE(::serialPortName(program, -3), QString());

    QVERIFY(QDir(program).mkdir("ports"));
    QVERIFY(QFile::link("/dev/null", program + "ports/COM7"));
    // The target is never created, so this link dangles. QFile::exists follows links and reports
    // false for it, so that check alone would miss COM9.
    QVERIFY(QFile::link(program + "ports/gone", program + "ports/COM9"));
    QCOMPARE(::serialPortName(program, 7), program + "ports/COM7");
    QCOMPARE(::serialPortName(dir.path(), 7), program + "ports/COM7");
    // A link whose device has gone still names the port the user set up.
    QCOMPARE(::serialPortName(program, 9), program + "ports/COM9");
    // The ports folder exists but has no COM8, so the fallback is decided for each port, not once
    // for the folder.
    QCOMPARE(::serialPortName(program, 8), QStringLiteral("/dev/ttyS7"));
    QCOMPARE(::serialPortName(program, 70), QStringLiteral("/dev/ttyS69"));
}
