#include "platform/QtUiHooks.h"

#include "platform/QtWindowHelpers.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

namespace {

int showBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, QCoreApplication::applicationName(), QString(), buttons,
                    QApplication::activeWindow());
    // A box wraps its text at half the screen's width, 500 pixels at most, but cannot break a long path
    // or file name and grows for it, up to the screen's width: a run that would not fit in a line of the
    // box (less its margins) is given places to break.
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int wraps = std::min(screen ? screen->availableGeometry().width() / 2 : 500, 500);
    box.setText(QtWindowHelpers::breakableText(text, box.fontMetrics(), wraps * 3 / 4));
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

QWidget* QtUiHooks::owner() {
    return QApplication::activeWindow();
}

void QtUiHooks::message(const QString& text) {
    showBox(QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtUiHooks::askYesNo(const QString& text) {
    return showBox(QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

void QtUiHooks::information(const QString& text) {
    showBox(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

QStringList QtUiHooks::nameFilters(const QString& filter) {
    // Qt takes a filter's patterns from the parenthesised, blank-separated list at the end of its text.
    // Keep the description when it already ends with exactly the filter's patterns, else add them.
    const QRegularExpression trailingList(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    QStringList result;
    for (const FileFilter& f : parseFileFilter(filter)) {
        if (f.patterns.isEmpty()) continue;
        const auto match = trailingList.match(f.description);
        if (match.hasMatch() && match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts) == f.patterns)
            result.append(f.description);
        else
            result.append(f.description + QStringLiteral(" (") + f.patterns.join(QLatin1Char(' ')) +
                          QLatin1Char(')'));
    }
    return result;
}

std::optional<QStringList> QtUiHooks::openFiles(const OpenFileRequest& request) {
    QFileDialog dialog(owner(), request.title.isEmpty() ? QStringLiteral("Open") : request.title,
                       request.folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (request.multiSelect)
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else
        dialog.setFileMode(request.existingOnly ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files;
}

std::optional<QString> QtUiHooks::saveFile(const SaveFileRequest& request) {
    QFileDialog dialog(owner(), request.title.isEmpty() ? QStringLiteral("Save As") : request.title,
                       request.folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files.first();
}

std::optional<QString> QtUiHooks::pickFolder(const QString& title) {
    const QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString folder = QFileDialog::getExistingDirectory(
        owner(), title, start, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

std::optional<std::uint32_t> QtUiHooks::pickColor(std::uint32_t startColor) {
    const QColor start(startColor & 0xFF, (startColor >> 8) & 0xFF, (startColor >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(start, owner());
    if (!chosen.isValid()) return std::nullopt;
    return static_cast<std::uint32_t>(chosen.red()) | static_cast<std::uint32_t>(chosen.green()) << 8 |
           static_cast<std::uint32_t>(chosen.blue()) << 16;
}

std::optional<QFont> QtUiHooks::pickFont(const QFont& startFont) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, startFont, owner());
    if (!ok) return std::nullopt;
    return chosen;
}
