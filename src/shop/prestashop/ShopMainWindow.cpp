/*
 * Finds the main window among the top-level widgets and calls its slots through the meta-object
 * system, so no header of that window is needed.
 */
#include "shop/prestashop/ShopMainWindow.h"

#include <QApplication>
#include <QWidget>

namespace {

QWidget *shopMainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("MainWindow"))
            return widget;
    }
    return nullptr;
}

} // namespace

namespace ShopMainWindow {

bool invoke(const char *slot)
{
    QWidget *window = shopMainWindow();
    // Also false when the window has no invokable method of that name.
    return window && QMetaObject::invokeMethod(window, slot);
}

bool invoke(const char *slot, int argument)
{
    QWidget *window = shopMainWindow();
    return window && QMetaObject::invokeMethod(window, slot, Q_ARG(int, argument));
}

} // namespace ShopMainWindow
