// The designer's entry: the splash window for five seconds, then the main window, whose load sets
// everything up; the program ends when the main window closes.
#include "app/MainWindowRows.h"
#include "core/Designer.h"
#include "core/frmSplash.h"
#include "editor/frmWidgetEditor.h"
#include "platform/QtUiHooks.h"
#include "platform/WholeFile.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPointer>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A save that crosses a file-size limit must fail and be reported, not end the designer.
    WholeFile::IgnoreFileSizeSignal();
    QCoreApplication::setApplicationName(QStringLiteral("Pexta"));
    // The program ends only when the main window closes, never because the splash went away.
    QApplication::setQuitOnLastWindowClosed(false);

    QtUiHooks hooks;
    auto d = std::make_unique<Designer>();
    d->ui = &hooks;
    d->ProgramFolder = QDir::cleanPath(QCoreApplication::applicationDirPath());

    // The splash stays until its timer has run out, however fast the rest of start-up is.
    QPointer<frmSplash> splash = new frmSplash(*d);
    splash->show();
    {
        QEventLoop wait;
        QObject::connect(splash, &frmSplash::timeUp, &wait, &QEventLoop::quit);
        if (d->SplashTimeUp != VbTrue) wait.exec();
    }

    // Loading the main window runs InitDefaults: the settings-file messages come over the splash.
    auto window = std::make_unique<frmWidgetEditor>(*d, MainWindowRows());
    QObject::connect(window.get(), &frmWidgetEditor::unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window->show();
    delete splash;

    const int result = app.exec();
    window.reset();
    return result;
}
