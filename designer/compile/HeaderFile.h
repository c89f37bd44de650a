#pragma once
// The C header of a project's numbers for the firmware of the host microcontroller: one #define per
// form (its form number) and per widget (its object ID), named FORM and FORM_WIDGET in upper case,
// and on request one per font (font ID), bitmap and audio clip (the numbers of the last build, -1 for
// one no build has numbered). Windows-1252 text, every line ended by CR LF, written atomically. The
// date and time lines have fixed formats (yyyy-MM-dd, HH:mm:ss) whatever the system's settings.
#include <QDateTime>
#include <QString>

#include <optional>
#include <string>

struct Designer;

// ProjectFolder + the project name up to its first "." + ".h"; empty when the project has no folder.
QString HeaderFilePath(const Designer& d);

// The file's bytes. Nothing when the project name holds a character that Windows-1252 cannot hold.
std::optional<std::string> HeaderFileText(const Designer& d, bool includeResources, const QDateTime& now);

// Writes the header file at `path`, replacing a file that is there. False when it cannot be written
// (an old file then stays as it was).
bool WriteHeaderFile(const Designer& d, const QString& path, bool includeResources, const QDateTime& now);

// A name as the header writes it: Windows-1252 bytes, each letter in upper case where Windows-1252
// holds the upper-case letter ("é" becomes "É", "ß" stays).
std::string HeaderUpperCase(const std::string& text);
