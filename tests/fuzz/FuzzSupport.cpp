/*
 * Builds the files that fuzz inputs are tried against and carries bytes between memory and disk.
 * The path functions all go through one lazily built scratch folder, so the first call for a path
 * also creates its contents. Later inputs in the same process see whatever earlier ones left
 * there, which is why a target empties the res folder before writing its own input.
 */
#include "FuzzSupport.h"

#include "../fonts/FontFixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {
namespace {

struct Scratch {
    QTemporaryDir dir;
    Scratch() {
        // Creates project and res in one call; this comes first because saving a picture below
        // does not create missing folders.
        QDir(dir.path()).mkpath(QStringLiteral("project/res"));
        // The settings files as the build installs them next to the executable.
        const QString from = QStringLiteral(PEXTA_FUZZ_DEFAULTS);
        for (const char* name : {"Options.inc", "Hardware.inc", "LCD.inc"})
            QFile::copy(from + QLatin1Char('/') + QLatin1String(name), dir.filePath(QLatin1String(name)));
        // Good resources outside the res folder, which no name in a project may reach.
        SyntheticFont font(0, 0, 4, "outside.pxf");
        font.setGlyph('H', {QStringLiteral("#.#"), QStringLiteral("###"), QStringLiteral("#.#")});
        writeFile(dir.filePath(QStringLiteral("outside.pxf")), font.bytes());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(qRgb(200, 10, 10));
        picture.save(dir.filePath(QStringLiteral("outside.bmp")), "BMP");
        picture.save(dir.filePath(QStringLiteral("project/outside.bmp")), "BMP");
    }
};

Scratch& scratch() {
    // Built on first use and destroyed at normal exit, when QTemporaryDir deletes the folder.
    static Scratch s;
    return s;
}

} // namespace

void ensureApplication() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps referring to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "pexta-fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: libFuzzer ends the process with exit(), after which no Qt object may go.
    new QGuiApplication(argc, argv);
}

QString root() {
    return scratch().dir.path() + QLatin1Char('/');
}

QString projectFolder() {
    return root() + QStringLiteral("project/");
}

QString resFolder() {
    return projectFolder() + QStringLiteral("res/");
}

QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write also counts as failure, so 3 of 5 bytes written gives false.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // An unreadable file and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void clearResFolder() {
    QDir res(resFolder());
    // Hidden is needed to list dot files too; subfolders stay.
    for (const QString& name : res.entryList(QDir::Files | QDir::Hidden)) res.remove(name);
}

void writeSeed(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    writeFile(folder + QLatin1Char('/') + name, bytes);
}

void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "oracle failed: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace FuzzSupport
