#pragma once

#include "help/HelpPaths.h"

#include <QString>

#include <functional>

class QObject;

// Opens the help: a topic in a modal window of its own for the dialogs' help buttons, and the
// one shared help window of the main window, which follows the interface language.
class HelpSystem
{
public:
    // Where the collection lies, asked at every help request (the program's start-up gives it;
    // without one the help is not available).
    static void setPathsSource(std::function<HelpPaths()> source);
    // Lets the lower areas' dialogs open their topics through the help-topic hook.
    static void registerTopicOpener();

    static QString filterName(const QString &language);
    static bool showTopic(const QString &topic);
    static void setMainWindow(QObject *mainWindow);
    static void showHelpWindow();
    // The shared help window in its full view, on the manual's contents.
    static void showContents();
    static bool openTopicInHelpWindow(const QString &topic);
    static QString helpLanguage();
    static void setLanguage(const QString &language);
    static void closeHelpWindow();
    static void destroyHelpWindow();
};
