/*
 * Builds the address of an administration page and opens it. pageUrl returns an empty string as
 * soon as one ingredient is missing, and openPage answers that with the main window's host check.
 * Web addresses go through QDesktopServices, and so to whichever URL handler is installed for
 * their scheme.
 */
#include "app/WebAdmin.h"

#include "app/MainWindow.h"
#include "core/xml/MD5.h"
#include "generation/sitefiles/GlobalPhpFunctionsFile.h"
#include "project/Identity.h"
#include "project/WebProject.h"
#include "widgets/StylizedMessageBox.h"

#include <QDesktopServices>
#include <QUrl>

QString WebAdmin::pageUrl(int pageCode, const Identity &identity, const QString &extraQuery)
{
    const WebProject *project = WebProject::currentProject();
    if (!project)
        return QString();
    // The cast gives null both for a missing file and for one of another type.
    const auto *globalFile = dynamic_cast<const GlobalPhpFunctionsFile *>(
        project->siteFile(QStringLiteral("htVqGlobalFunction")));
    if (!globalFile)
        return QString();
    QString site = identity.currentSite().urlWithSlash();
    // The slash is removed because the pattern below adds its own. Chopping an empty string does
    // nothing, so a missing address is caught by the next test.
    site.chop(1);
    if (site.isEmpty())
        return QString();
    const QString page = pageCode == blogPage ? QStringLiteral("blog") : QString();
    // All three values are filled in by one call, so a "%2" inside the site address is not taken
    // for a placeholder.
    QString url = QStringLiteral("%1/vq_admin.php?page=%2&token=%3")
                      .arg(site, page, MD5::hashLatin1(globalFile->adminTokenSource()));
    if (!extraQuery.isEmpty()) {
        // "id=5" and "&id=5" therefore give the same address.
        if (!extraQuery.startsWith(QLatin1Char('&')))
            url += QLatin1Char('&');
        url += extraQuery;
    }
    return url;
}

void WebAdmin::openPage(int pageCode, const Identity &identity, const QString &extraQuery)
{
    const QString address = pageUrl(pageCode, identity, extraQuery);
    if (address.isEmpty()) {
        // Without a main window the call ends silently.
        if (MainWindow *window = MainWindow::instance())
            window->checkWebSpaceHost();
        return;
    }
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        QDesktopServices::openUrl(url);
        return;
    }
    // A site published into a folder has no server to run the pages.
    MainWindow *window = MainWindow::instance();
    StylizedMessageBox::information(
        window, window ? window->windowTitle() : QString(),
        tr("The administration pages open only from the site's web address (http or https)."),
        QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}
