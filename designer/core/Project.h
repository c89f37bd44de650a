#pragma once
// The project file "*.pjt": save, open, Close Project, and the name and folder of a project path.
#include <QString>
#include <QStringList>

struct Designer;

// d.ProjectStatus after SaveProject and OpenProject.
namespace ProjectResult {
inline constexpr int Ok = 0;
inline constexpr int NotAProject = 1; // not a project file, or a damaged or foreign one
inline constexpr int RunTimeError = 3;
inline constexpr int NoFileName = 4;
} // namespace ProjectResult

// Close Project: resets the designer to the untitled default project with its one form
// "Screen_0" (640 x 480), the tree, the caption, the status panels, the labels and the canvas, and
// forgets the clipboard, the group selection, a widget being placed and the current selection.
void NewProject(Designer& d);

// Writes the project to d.ProjectFilePath, replacing the file whole and atomically: a failed save
// leaves the previous file as it was. d.ProjectStatus: 0, 3 (the file could not be written) or 4
// (no path). Highlighted widgets are saved unselected (every highlight is removed first). Shows no
// message; a success clears d.ProjectChanged.
void SaveProject(Designer& d);

// Save and Save As once the path is known: saves under that path and name. On success the project
// keeps them and the caption is updated; on failure the previous path and name come back and
// " Run Time Error has occured!" is shown (nothing for a missing path). True on success.
bool SaveProjectTo(Designer& d, const QString& path, const QString& name);

// Opens a project file. The whole file is read and checked before anything changes: a damaged,
// truncated or foreign file (status 1), a file that cannot be read (3) or an empty path (4) leave
// the open project exactly as it was. On success (status 0) the project takes the file's tables,
// colours, zoom, settings and resource tables, and everything the Open command does with a good
// file is done here: the name (FileTitleOf the file name), the path and folder, the tree rebuilt,
// the fonts' glyphs read again from the res folder, ApplyLoadedProject, form 0 current with nothing
// selected, the labels, the canvas drawn; the clipboard, the group selection and a widget being
// placed are forgotten. ProjectOpen becomes true and ProjectChanged false. A refused file shows no
// message (see OpenProjectMessage); an opened one whose resource files cannot all be read shows
// UnreadableResourcesMessage once, at the end. The temporaries that an interrupted save of the
// opened file left beside it are removed.
void OpenProject(Designer& d, const QString& path);

// The resource names of the open project whose files cannot be read from its res folder (fonts,
// bitmaps, form backgrounds, audio), each once, in table order. Reloads the fonts' glyphs.
QStringList UnreadableProjectResources(Designer& d);
// The message listing such names.
QString UnreadableResourcesMessage(const QStringList& names);

// The message the Open command shows for a ProjectStatus; empty for 0 and unknown codes.
QString OpenProjectMessage(int status);

// ProjectFolder := the folder of ProjectFilePath, ending in "/"; nothing when ProjectFilePath or
// ProjectName is empty.
void ProjectFolderFromPath(Designer& d);
// The text before its first "."; the whole text when it has none.
QString FileTitleOf(const QString& text);
QString BaseNameOf(const QString& text);
