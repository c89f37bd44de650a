#pragma once
// The project's resource files (bitmaps, fonts, audio clips) are read from its res folder by name.
#include "platform/Paths.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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

// Add of a resource window: an open-files dialog with `filter`, several files at once, starting in
// the res folder. Gives the picked file names (the files are read from res by name), at most `limit`
// of them; nothing when the user cancelled, or when the files lie outside res: one dialog picks files
// of one folder, so the first file decides. A refusal goes to `refused`, then to a message box.
std::optional<QStringList> PickResFiles(Designer& d, const QString& filter, int limit,
                                        const std::function<void(const QString&)>& refused);
