#include "platform/WholeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace {

// What QSaveFile adds to a name for its temporary: "." and six letters.
constexpr qsizetype TemporarySuffixLength = 7;

long nameLimit(const QString& folder) {
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : 255;
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Six letters as QSaveFile draws them at random. Without `anyCase` the three casings of a plain word
// ("backup", "Backup", "BACKUP") are left out: such a name is more likely the user's own file.
bool isTemporarySuffix(QStringView letters, bool anyCase) {
    if (letters.size() != TemporarySuffixLength - 1) return false;
    qsizetype upper = 0;
    for (const QChar c : letters) {
        if (!isAsciiLetter(c)) return false;
        if (c.isUpper()) ++upper;
    }
    if (anyCase) return true;
    const bool capitalised = upper == 1 && letters.front().isUpper();
    return upper != 0 && upper != letters.size() && !capitalised;
}

// True when `entry` is `name` + "." + six letters.
bool isTemporaryOf(const QString& entry, const QString& name, bool anyCase) {
    return entry.size() == name.size() + TemporarySuffixLength && entry.startsWith(name) &&
           entry.at(name.size()) == u'.' &&
           isTemporarySuffix(QStringView(entry).sliced(name.size() + 1), anyCase);
}

bool synced(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL; // EINVAL: a file that cannot be synced, nothing lost
}

// Writes the pieces through QSaveFile, unbuffered so that every failed write shows in write()'s
// result, and synced here because commit() ignores a failed sync (where some file systems report a
// write they lost). Any failure cancels the temporary.
bool commitPieces(const QString& target, std::initializer_list<QByteArrayView> pieces) {
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    bool ok = true;
    for (const QByteArrayView piece : pieces) {
        if (!piece.isEmpty() && file.write(piece.data(), piece.size()) != piece.size()) {
            ok = false;
            break;
        }
    }
    ok = ok && file.flush() && file.error() == QFileDevice::NoError && synced(file.handle());
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

namespace WholeFile {

QString stagingName(const QString& fileName) {
    const QByteArray hash = QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral(".pexta-save-") + QString::fromLatin1(hash.left(16));
}

void removeStaleTemporaries(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty()) return;
    const QString staging = stagingName(name);
    QDir folder = info.absoluteDir();
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        if (entry == staging || isTemporaryOf(entry, staging, true) || isTemporaryOf(entry, name, false))
            folder.remove(entry);
    }
}

bool write(const QString& path, std::initializer_list<QByteArrayView> pieces) {
    if (path.isEmpty()) return false;
    removeStaleTemporaries(path);
    QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (QFile::encodeName(info.fileName()).size() + TemporarySuffixLength <= nameLimit(folder))
        return commitPieces(path, pieces);

    // A name too long for QSaveFile's temporary: staged under a short name, then renamed over it.
    // A file that may not be written is refused, as QSaveFile refuses it.
    if (info.exists() && !info.isWritable()) return false;
    const QString staging = QDir(folder).filePath(stagingName(info.fileName()));
    if (!commitPieces(staging, pieces)) return false;
    // A link stays a link, as QSaveFile keeps it: its target is replaced.
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
    if (info.exists()) QFile::setPermissions(staging, info.permissions());
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(staging).toStdString(), QFile::encodeName(target).toStdString(),
                            failed);
    if (!failed) return true;
    QFile::remove(staging);
    return false;
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace WholeFile
