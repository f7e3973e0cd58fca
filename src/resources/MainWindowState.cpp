/*
 * Looks the main window up afresh on each call, so no pointer to it is kept.
 */
#include "resources/MainWindowState.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace MainWindowState {

QWidget *mainWindow(bool visibleOnly)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // inherits() compares names along the class chain, so a subclass of MainWindow matches
        // too.
        if (window->inherits("MainWindow") && (!visibleOnly || window->isVisible()))
            return window;
    }
    return nullptr;
}

QString currentLanguage()
{
    QWidget *window = mainWindow(true);
    return window ? window->property("currentLanguage").toString() : QString();
}

bool isPageSaved(bool *found)
{
    // A hidden window counts here; found tells a missing window from an unsaved page.
    QWidget *window = mainWindow(false);
    if (found)
        *found = window != nullptr;
    return window && window->property("pageSaved").toBool();
}

} // namespace MainWindowState
