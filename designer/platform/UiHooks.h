#pragma once

// Every message box and common dialog of the designer goes through one UiHooks object, owned by the
// Designer. The program installs QtUiHooks (real boxes and dialogs); tests install ScriptedUiHooks,
// which answers from a script and records what was asked.

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// A file-type filter in the common dialog's own form: pairs of a description and its patterns joined by
// "|", patterns separated by ";", as in "Bitmap(*.bmp)|*.bmp" or "Images|*.bmp;*.dib|All|*.*".
struct FileFilter {
    QString description{};
    QStringList patterns{};
};
std::vector<FileFilter> parseFileFilter(const QString& filter);

struct OpenFileRequest {
    QString title{};    // empty: the dialog's own title
    QString filter{};   // as FileFilter describes; empty: every file
    QString folder{};   // empty: the dialog's default folder
    QString fileName{}; // proposed name, usually empty
    bool multiSelect = false;
    bool existingOnly = true; // false: a new name may be typed (a file to be written later)
};

struct SaveFileRequest {
    QString title{};
    QString filter{};
    QString folder{};
    QString fileName{};      // proposed name
    QString defaultSuffix{}; // appended to a name typed without one; empty: the name is used as typed
    bool confirmOverwrite = true;
};

class UiHooks {
public:
    virtual ~UiHooks() = default;

    // An OK message box without a title of its own.
    virtual void message(const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // An OK message box with the information icon.
    virtual void information(const QString& text) = 0;

    // The chosen files as full paths (one unless multiSelect), or nothing on Cancel.
    virtual std::optional<QStringList> openFiles(const OpenFileRequest& request) = 0;
    // The chosen full path, or nothing on Cancel.
    virtual std::optional<QString> saveFile(const SaveFileRequest& request) = 0;
    // The chosen folder's full path, or nothing on Cancel.
    virtual std::optional<QString> pickFolder(const QString& title) = 0;
    // The chosen colour (0x00BBGGRR, red in the low byte), starting from the given one; nothing on Cancel.
    virtual std::optional<std::uint32_t> pickColor(std::uint32_t startColor) = 0;
    // The chosen font (face, point size, bold, italic, underline, strikeout), starting from the given one;
    // nothing on Cancel.
    virtual std::optional<QFont> pickFont(const QFont& startFont) = 0;
};

// An OK message box through `ui`; nothing without hooks (a Designer that shows no windows).
inline void ShowMessage(UiHooks* ui, const QString& text) {
    if (ui) ui->message(text);
}
