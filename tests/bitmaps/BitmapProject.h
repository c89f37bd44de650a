#pragma once
// A project folder with a res folder and a Designer working on it, answering through ScriptedUiHooks.
#include "BmpFixtures.h"
#include "FileClock.h"
#include "ScriptedUiHooks.h"
#include "core/Designer.h"
#include "resources/BitmapState.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

// A project folder with a res folder and a Designer working on it.
struct Project {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    std::unique_ptr<Designer> d = std::make_unique<Designer>();

    explicit Project(int lcdWidth = 320, int lcdHeight = 240) {
        QDir(dir.path()).mkdir(QStringLiteral("res"));
        d->ui = &ui;
        d->ProjectFolder = dir.path() + QLatin1Char('/');
        d->LcdWidth = static_cast<std::int16_t>(lcdWidth);
        d->LcdHeight = static_cast<std::int16_t>(lcdHeight);
        d->BitmapCapacityPages = 57344;
        SeeFilesAsSavedLongAgo(*d);
    }
    ~Project() {
        // A window still open is closed while the Designer it works on exists.
        // (by name: this fixture also serves tests without the window library)
        for (QObject* registry : d->events.children()) QMetaObject::invokeMethod(registry, "closeAll");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    QString res(const QString& name) const { return dir.path() + QStringLiteral("/res/") + name; }
    void save(const QString& name, const QImage& picture) const {
        QVERIFY2(picture.save(res(name), "BMP"), qPrintable(name));
    }
    void write(const QString& name, const QByteArray& bytes) const {
        QVERIFY2(!BmpFixtures::writeFile(res(name), bytes).isEmpty(), qPrintable(name));
    }
    // A table entry whose file need not exist.
    void fakeEntry(int slot, const std::string& name, std::int32_t pages, std::int16_t placed = 0) {
        BitmapRecord& r = d->BitmapTable[std::size_t(slot)];
        r.FileName = name;
        r.Slot = std::int16_t(slot);
        r.Pages = pages;
        r.Width = 10;
        r.Height = 10;
        r.Placed = placed;
        r.BitmapID = -1;
    }
};
