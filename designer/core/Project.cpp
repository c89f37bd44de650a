#include "core/Project.h"

#include "core/Designer.h"

// Filled in with the project file.
void NewProject(Designer&) {}
void SaveProject(Designer& d) {
    d.ProjectStatus = 3;
}
void OpenProject(Designer& d, const QString&) {
    d.ProjectStatus = 3;
}
void ProjectFolderFromPath(Designer&) {}
QString FileTitleOf(const QString& text) {
    return text.section(QLatin1Char('.'), 0, 0);
}
QString BaseNameOf(const QString& text) {
    return FileTitleOf(text);
}
