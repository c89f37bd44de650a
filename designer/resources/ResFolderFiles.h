#pragma once
// The project's resource files (bitmaps, fonts, audio clips) are read from its res folder by name.
#include "platform/Paths.h"

#include <QFileInfo>
#include <QString>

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
