#pragma once

// Folder and file-name helpers. Folders that the designer keeps (the program folder, ProjectFolder) end
// with "/". Nothing here holds a folder of its own: the program folder is the Designer's, passed in.

#include <QString>

#include <optional>

namespace Paths {

// The folder with exactly one "/" at its end; an empty folder stays empty.
QString withTrailingSlash(const QString& folder);

// folder + "/" + name without doubling the slash; the name alone when the folder is empty.
QString join(const QString& folder, const QString& name);

// The "res" folder of a project folder: ProjectFolder + "res/".
QString resFolder(const QString& projectFolder);

// The path of the file `name` in `folder`: the exact name when it exists, otherwise the one file of
// the folder whose name matches it ignoring case (projects are made on Windows, where case does not
// count); of several such files the first in name order. Nothing when there is none. A name that holds
// a "/" is only looked up exactly.
std::optional<QString> findFile(const QString& folder, const QString& name);
// The same for a sub-folder; the result ends with "/".
std::optional<QString> findFolder(const QString& folder, const QString& name);

// True for a name of a file in a folder: not empty, not "." or "..", no "/" and no NUL.
bool isPlainFileName(const QString& name);

// A resource file of a project: `name` in the project's res folder, both found ignoring case as above.
// Nothing for a name that is not a plain file name: resources never come from outside the res folder.
std::optional<QString> findResFile(const QString& projectFolder, const QString& name);

// The project's res folder as it exists on disk (found ignoring case, ending with "/"); nothing when
// there is none. File dialogs of resources start there.
std::optional<QString> existingResFolder(const QString& projectFolder);
// True when `path` names a file directly in the project's res folder (links resolved): resources are
// read from there by name, so a file chosen anywhere else is not the one that would be read.
bool isInResFolder(const QString& projectFolder, const QString& path);

} // namespace Paths
