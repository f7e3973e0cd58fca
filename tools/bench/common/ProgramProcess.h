#pragma once

#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "app/StartupPreparation.h"
#include "core/util/HeapPolicy.h"
#include "project/ApplicationSettings.h"
#include "registration/ProgramFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProcessEnvironment>
#include <QString>

#include <cstdio>

// A benchmark's child process started as the program starts, for the benchmarks that drive its
// main window; and the home such a process runs in, so that its settings are the benchmark's.
namespace ProgramProcess {

// Before the application object is made: the heap and the names the program's settings take.
inline void prepare()
{
    HeapPolicy::keepFreedMemory();
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
}

// After it: the program's data folder and the settings; false, said on stdout, without the data.
inline bool enter()
{
    if (!enterProgramFolder()) {
        std::printf("no program data (datas/) above %s\n",
                    qUtf8Printable(QCoreApplication::applicationDirPath()));
        std::fflush(stdout);
        return false;
    }
    ApplicationSettings::instance()->load();
    return true;
}

// The program's services registered, as its start does once the user is known.
inline void registerServices()
{
    initializeApplication();
    registerProgramClasses();
}

// Shows the window without the welcome dialog nor the update check its start queues: only the
// site the benchmark names is opened.
inline void show(MainWindow &window)
{
    QCoreApplication::removePostedEvents(&window, QEvent::MetaCall);
    window.show();
}

// The environment of a child process whose home and settings folders are below home.
inline QProcessEnvironment environmentWithHome(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    return environment;
}

} // namespace ProgramProcess
