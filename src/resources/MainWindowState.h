#pragma once

#include <QString>

class QWidget;

// What the resource views read of the program's main window, which lies in a higher area: it
// is found among the top-level widgets by its class name and read through its properties.
namespace MainWindowState {

// The first top-level widget of class MainWindow, or null; visibleOnly skips hidden ones.
QWidget *mainWindow(bool visibleOnly);
// The language edited in the visible main window; empty without one.
QString currentLanguage();
// Whether the page open in the editor has no unsaved change; found is false without a window.
bool isPageSaved(bool *found);

} // namespace MainWindowState
