/*
 * Finds the dialog's stacked widget by its object name and returns the object name of the page it
 * currently shows.
 */
#include "WelcomePages.h"

#include "users/UsersChoiceDlg.h"

#include <QStackedWidget>

namespace WelcomePages {

QString currentPage(const UsersChoiceDlg &dialog)
{
    return dialog.findChild<QStackedWidget *>(QStringLiteral("swStates"))
        ->currentWidget()
        ->objectName();
}

} // namespace WelcomePages
