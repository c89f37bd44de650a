#pragma once
// The project's resource files (bitmaps, fonts, audio clips) are read from its res folder by name.
#include "platform/Paths.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

struct Designer;

// The folder a resource file dialog starts in: the project's res folder, or the dialog's own when
// there is none.
inline QString ResFileDialogFolder(const QString& projectFolder) {
    return Paths::existingResFolder(projectFolder).value_or(QString());
}

// The refusal of a file chosen outside the res folder; empty when the file is in it.
inline QString NotInResFolderMessage(const QString& projectFolder, const QString& path) {
    if (Paths::isInResFolder(projectFolder, path)) return {};
    return QStringLiteral("The file \"%1\" must be in the project's res folder (%2).")
        .arg(QFileInfo(path).fileName(), Paths::resFolder(projectFolder));
}

// A font or audio file enters the project's table under the name stored inside it, and every later
// read (opening the project, the build) looks the file up in res by that name. True when that name
// finds the very file added as `addedName` (the lookup ignores case, as every lookup in res does); an
// empty stored name counts as the added one.
bool StoredNameFindsFile(const QString& projectFolder, const std::string& storedName,
                         const QString& addedName);
// The refusal of a file whose stored name finds another file or none (renamed after it was saved,
// or stored with a folder).
QString StoredNameMessage(const QString& addedName, const std::string& storedName);

// A refusal that names a file: `status` shows it (a window's status label), then a message box says it
// whole.
void ReportFileRefusal(Designer& d, const QString& refusal,
                       const std::function<void(const QString&)>& status);

// Add of a resource window: an open-files dialog with `filter`, several files at once, starting in
// the res folder. Gives the picked file names (the files are read from res by name), at most `limit`
// of them; nothing when the user cancelled, or when the files lie outside res: one dialog picks files
// of one folder, so the first file decides. A refusal goes to `refused`, then to a message box.
std::optional<QStringList> PickResFiles(Designer& d, const QString& filter, int limit,
                                        const std::function<void(const QString&)>& refused);
