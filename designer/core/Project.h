#pragma once
// The project file "*.pjt": save, open, Close Project, and the name and folder of a project path.
#include <QString>

struct Designer;

namespace ProjectResult {
inline constexpr int Ok = 0;
inline constexpr int NotAProject = 1;
inline constexpr int RunTimeError = 3;
inline constexpr int NoFileName = 4;
} // namespace ProjectResult

void NewProject(Designer& d); // Close Project
void SaveProject(Designer& d);
void OpenProject(Designer& d, const QString& path);
void ProjectFolderFromPath(Designer& d);
QString FileTitleOf(const QString& text);
QString BaseNameOf(const QString& text);
