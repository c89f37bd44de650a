#include "platform/QtUiHooks.h"

#include "platform/QtMessageText.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Qt's own box wraps words where it would grow wider than this.
constexpr int WidestMessage = 500;

// A message box whose text is plain text, exactly as given (a name may hold "<", ">" or "&"), wrapped
// as a box wraps words even where it names a long path or file name: Qt's own label can break such a
// name only by growing the box to the screen's width. The label's place is taken by a MessageText,
// which breaks long names without putting anything into what is selected and copied.
class PlainMessageBox : public QMessageBox {
public:
    PlainMessageBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, QCoreApplication::applicationName(), QString(), buttons, parent) {
        setTextFormat(Qt::PlainText);
        setText(text); // what text() gives
        auto* grid = qobject_cast<QGridLayout*>(layout());
        QLabel* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const int at = grid && label ? grid->indexOf(label) : -1;
        if (at < 0) return; // Qt's label then shows the text, as plain text
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        text_ = new MessageText(text, this);
        text_->setObjectName(QStringLiteral("lblMessage"));
        grid->removeWidget(label);
        label->hide();
        grid->addWidget(text_, row, column, rows, columns);
    }

protected:
    // Ctrl+C from a button copies as from the text; Qt's box copies its own summary on some platforms.
    void keyPressEvent(QKeyEvent* event) override {
        if (text_ && event == QKeySequence::Copy) {
            text_->copyMessage();
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void showEvent(QShowEvent* event) override {
        fitText();
        QMessageBox::showEvent(event); // sizes the box to its layout's least width
    }

private:
    // The text keeps its own width while the box that holds it fits within messageWidth, and wraps at the
    // width that makes the box that wide.
    void fitText() {
        if (!text_) return;
        const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
        const int wraps = shownOn ? QtUiHooks::messageWidth(shownOn->geometry(), shownOn->availableGeometry())
                                  : WidestMessage;
        const int natural = text_->naturalWidth();
        text_->setWrapWidth(natural);
        const int whole = leastWidth();
        if (whole > wraps) text_->setWrapWidth(wraps - (whole - natural));
    }
    int leastWidth() {
        layout()->invalidate();
        layout()->activate();
        return layout()->totalMinimumSize().width();
    }

    MessageText* text_ = nullptr;
};

int showBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton) {
    PlainMessageBox box(icon, text, buttons, QApplication::activeWindow());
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

int QtUiHooks::messageWidth(const QRect& screen, const QRect& available) {
    const QRect free = screen & available;
    return std::min((free.isEmpty() ? screen : free).width() / 2, WidestMessage);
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
