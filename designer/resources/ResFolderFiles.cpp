/*
 * Ties the files a user picks to the project's res folder, where resources are looked up by bare
 * name. It checks that a stored name leads back to the added file, words and reports refusals, and
 * runs the file dialog.
 */
#include "resources/ResFolderFiles.h"

#include "core/Designer.h"
#include "platform/Ansi.h"
#include "platform/UiHooks.h"

bool StoredNameFindsFile(const QString& projectFolder, const std::string& storedName,
                         const QString& addedName) {
    if (storedName.empty()) return true;
    const auto added = Paths::findResFile(projectFolder, addedName);
    const auto stored = Paths::findResFile(projectFolder, Ansi::toUnicode(storedName));
    // Both lookups must succeed before the paths are compared. Canonical paths resolve symbolic
    // links, so two routes to one file count as equal.
    return added && stored && QFileInfo(*added).canonicalFilePath() == QFileInfo(*stored).canonicalFilePath();
}

QString StoredNameMessage(const QString& addedName, const std::string& storedName) {
    return QStringLiteral("The file \"%1\" must keep the name it was saved under (\"%2\").")
        .arg(addedName, Ansi::toUnicode(storedName));
}

void ReportFileRefusal(Designer& d, const QString& refusal,
                       const std::function<void(const QString&)>& status) {
    status(refusal);
    ShowMessage(d.ui, refusal);
}

std::optional<QStringList> PickResFiles(Designer& d, const QString& filter, int limit,
                                        const std::function<void(const QString&)>& refused) {
    OpenFileRequest request;
    request.filter = filter;
    request.multiSelect = true;
    request.folder = ResFileDialogFolder(d.ProjectFolder);
    const auto chosen = d.ui->openFiles(request);
    if (!chosen) return std::nullopt;
    // An empty selection has no first file to check and yields an empty list, not nullopt.
    if (!chosen->isEmpty()) {
        const QString refusal = NotInResFolderMessage(d.ProjectFolder, chosen->first());
        if (!refusal.isEmpty()) {
            ReportFileRefusal(d, refusal, refused);
            return std::nullopt;
        }
    }
    QStringList names;
    for (const QString& path : *chosen) {
        // Files beyond the limit are dropped without a message.
        if (names.size() == limit) break;
        names.append(QFileInfo(path).fileName());
    }
    return names;
}
