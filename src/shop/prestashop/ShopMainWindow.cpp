#include "shop/prestashop/ShopMainWindow.h"

#include <QApplication>
#include <QWidget>

namespace ShopMainWindow {

bool invoke(const char *slot)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("MainWindow"))
            return QMetaObject::invokeMethod(widget, slot);
    }
    return false;
}

} // namespace ShopMainWindow
