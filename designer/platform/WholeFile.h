#pragma once

// The one writer of whole files: the project file, Options.inc, font and audio files, the image file,
// the C header and the exported canvas bitmap all go through it.
//
// The new content goes to a temporary file beside the target, unbuffered, and replaces the target
// only once every byte is written and synced; any failure (a full disk, a file-size limit, a
// read-only folder, a folder in place of the file) removes the temporary and leaves the old file as
// it was. A buffered QSaveFile would not do: it renames its temporary over the target even when
// flushing its last buffered block failed, leaving a cut or empty file reported as written.
//
// QSaveFile names its temporary "<name>.XXXXXX" (six random letters). Where that would pass the
// folder's limit on a name's length, the file is first written under a short staging name of its own
// (".pexta-save-" and a hash of the name) and then renamed over the target.

#include <QByteArrayView>
#include <QString>

#include <initializer_list>

namespace WholeFile {

// Writes `pieces`, one after the other, as the whole new content of the file at `path`. True only
// when the file holds exactly those bytes; on false the file at `path` is as it was before. Stale
// temporaries that an interrupted write of the same file left behind are removed first.
bool write(const QString& path, std::initializer_list<QByteArrayView> pieces);
inline bool write(const QString& path, QByteArrayView bytes) {
    return write(path, {bytes});
}

// Removes the temporaries that an interrupted write of `path` left beside it: QSaveFile's
// "<name>.XXXXXX" and the staging file of a long name with its own temporaries. Nothing else is
// touched; a name whose six letters are one plain word ("x.pjt.backup", "x.pjt.Backup",
// "x.pjt.BACKUP") is taken for a file of the user's and kept.
void removeStaleTemporaries(const QString& path);

// The name a long file name is staged under (see above), in the same folder.
QString stagingName(const QString& fileName);

// Makes a write beyond the file-size limit fail (EFBIG) instead of ending the program with SIGXFSZ,
// so that the writer can report it and keep the old file.
void IgnoreFileSizeSignal();

} // namespace WholeFile
