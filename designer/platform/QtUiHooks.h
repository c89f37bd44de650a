#pragma once

// The designer's message boxes and common dialogs on screen. Message boxes carry the application's
// name as their title, as every box of the program has no title of its own. File and folder dialogs
// are Qt's own (not the desktop's), so that filters match names in any case, as on Windows, where
// projects come from.

#include "platform/UiHooks.h"

class QRect;
class QWidget;

class QtUiHooks : public UiHooks {
public:
    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void information(const QString& text) override;
    std::optional<QStringList> openFiles(const OpenFileRequest& request) override;
    std::optional<QString> saveFile(const SaveFileRequest& request) override;
    std::optional<QString> pickFolder(const QString& title) override;
    std::optional<std::uint32_t> pickColor(std::uint32_t startColor) override;
    std::optional<QFont> pickFont(const QFont& startFont) override;

    // How wide a message box grows at most on a screen whose whole area is `screen` and whose area left
    // free by docks and panels is `available`: half the width of the part of the screen left free, 500
    // pixels at most, the width Qt's own box wraps words at. A screen that reports no free area counts
    // whole.
    static int messageWidth(const QRect& screen, const QRect& available);
    // The Qt name filters ("Bitmap(*.bmp)") of a common-dialog filter ("Bitmap(*.bmp)|*.bmp").
    static QStringList nameFilters(const QString& filter);

private:
    static QWidget* owner();
};
