/*
 * Sets up the Designer with its hooks, folder and settings files before building the window on it;
 * tests then reach the window's actions and controls by object name, looked up afresh on each
 * call.
 */
#pragma once
// A started main window over the shipped settings files, in a program folder of its own, with
// scripted message boxes and dialogs.
#include "FileClock.h"
#include "ScriptedUiHooks.h"

#include "app/MainWindowRows.h"
#include "core/Designer.h"
#include "editor/frmWidgetEditor.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

struct MainWindowFixture {
    // Members are destroyed in reverse order, so the window goes before the Designer it refers to,
    // and the hooks and folder outlive both.
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    std::unique_ptr<Designer> d = std::make_unique<Designer>();
    std::unique_ptr<frmWidgetEditor> window;

    MainWindowFixture() {
        d->ui = &ui;
        d->ProgramFolder = dir.path();
        SeeFilesAsSavedLongAgo(*d);
        for (const char* name : {"Options.inc", "Hardware.inc", "LCD.inc"}) {
            const QString from = QCoreApplication::applicationDirPath() + QStringLiteral("/defaults/") +
                                 QString::fromLatin1(name);
            QFile::copy(from, dir.filePath(QString::fromLatin1(name)));
        }
        window = std::make_unique<frmWidgetEditor>(*d, MainWindowRows());
    }

    // Searches children at any depth and gives null when none has both the name and type T; label
    // and trigger dereference the result unchecked.
    template <typename T> T* control(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QAction* item(const char* name) const { return control<QAction>(name); }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }
    // An action is tried first; only without one must a widget of that name exist.
    bool enabled(const char* name) const {
        if (QAction* a = item(name)) return a->isEnabled();
        return control<QWidget>(name)->isEnabled();
    }
    // Runs a menu item as a click does.
    void trigger(const char* name) const { item(name)->trigger(); }
};
