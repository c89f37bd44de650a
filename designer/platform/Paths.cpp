/*
 * Builds folder and file paths and looks names up on disk, ignoring case when the exact spelling
 * is absent. findFile and findFolder both go through findEntry, which tries the exact path before
 * it lists the folder. The res lookups build on these: findResFile checks the name, finds the res
 * folder, then finds the file in it.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace Paths {
namespace {

enum class EntryKind { File, Folder };

bool isKind(const QFileInfo& info, EntryKind kind) {
    return kind == EntryKind::File ? info.isFile() : info.isDir();
}

std::optional<QString> findEntry(const QString& folder, const QString& name, EntryKind kind) {
    if (name.isEmpty()) return std::nullopt;
    const QString exact = join(folder, name);
    if (isKind(QFileInfo(exact), kind)) return exact;
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;

    // An empty folder means the current directory here, as it does for the relative path that join
    // returns.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QDir::Filters filters = (kind == EntryKind::File ? QDir::Files : QDir::Dirs) | QDir::Hidden |
                                  QDir::System | QDir::NoDotAndDotDot;
    const QStringList entries = dir.entryList(filters, QDir::Name);
    for (const QString& entry : entries) {
        // The result has the spelling on disk: a search for "logo.bmp" that meets "Logo.BMP"
        // returns the latter.
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return join(folder, entry);
    }
    return std::nullopt;
}

} // namespace

QString withTrailingSlash(const QString& folder) {
    if (folder.isEmpty()) return folder;
    // The loop below stops at one character, so "//" becomes "/" and the root is not emptied,
    // while "a//" is cut to "a" and ends as "a/".
    QString result = folder;
    while (result.size() > 1 && result.endsWith(QLatin1Char('/'))) result.chop(1);
    if (result == QLatin1String("/")) return result;
    return result + QLatin1Char('/');
}

QString join(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    QString n = name;
    while (n.startsWith(QLatin1Char('/'))) n.remove(0, 1);
    return withTrailingSlash(folder) + n;
}

QString resFolder(const QString& projectFolder) {
    return join(projectFolder, QStringLiteral("res/"));
}

std::optional<QString> findFile(const QString& folder, const QString& name) {
    return findEntry(folder, name, EntryKind::File);
}

std::optional<QString> findFolder(const QString& folder, const QString& name) {
    const auto found = findEntry(folder, name, EntryKind::Folder);
    if (!found) return std::nullopt;
    return withTrailingSlash(*found);
}

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

std::optional<QString> findResFile(const QString& projectFolder, const QString& name) {
    // Names come from project files: one that names a folder could reach outside the res folder.
    if (!isPlainFileName(name)) return std::nullopt;
    const QString res = findFolder(projectFolder, QStringLiteral("res")).value_or(resFolder(projectFolder));
    return findFile(res, name);
}

std::optional<QString> existingResFolder(const QString& projectFolder) {
    return findFolder(projectFolder, QStringLiteral("res"));
}

bool isInResFolder(const QString& projectFolder, const QString& path) {
    const auto res = existingResFolder(projectFolder);
    if (!res || path.isEmpty()) return false;
    const QFileInfo file(path);
    // Only the parent folder is resolved and compared, so a file in a sub-folder of res does not
    // count, and the file itself need not exist. canonicalFilePath is empty for a folder that does
    // not exist, which must not pass as a match.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return !folder.isEmpty() && folder == QFileInfo(*res).canonicalFilePath();
}

} // namespace Paths
