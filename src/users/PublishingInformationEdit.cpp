/*
 * Runs the settings dialog on a copy of the profile's connection settings and carries an accepted
 * result onward. Three values matter: working goes into the dialog, reference keeps the state
 * before it, and result is what the user accepted. The profile is updated and saved first; then
 * reference and result are compared to decide what an open project must mark as modified. Without
 * an open project the work ends with the profile.
 */
#include "PublishingInformationEdit.h"

#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/SitemapContainer.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "widgets/StylizedMessageBox.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The generated files that read the database and mail settings.
const QString commonFunctionsFile = QStringLiteral("vqCommonFunction.php");
const QString globalFunctionsFile = QStringLiteral("htVqGlobalFunction.php");
// The shop configuration, which holds the public address and the shop's own address.
const QString shopConfigurationFile = QStringLiteral("_.config.php");

// Either address alone is enough, since both are held by the shop configuration.
bool shopAddressChanged(const CustomConnexionSettings &before, const CustomConnexionSettings &after)
{
    return before.internetAddress(-1, true) != after.internetAddress(-1, true)
           || before.prestaShopInstallSettings().shopLink.getUrl()
                  != after.prestaShopInstallSettings().shopLink.getUrl();
}

} // namespace

bool PublishingInformationEdit::editPublishingInformation(UserSettings &user, QWidget *parent,
                                                          const QString &tabName)
{
    CustomConnexionSettings working = user.customConnexionSettings();
    working.setHostCode(CustomConnexionSettings::customHostCode());
    // Taken after the host code is set, so that this assignment does not show up as a difference
    // in the comparisons below.
    const CustomConnexionSettings reference = working;

    UIWebSiteProperties dialog(parent, user.name(), working);
    dialog.setWindowTitle(
        QCoreApplication::translate("MainWindowClass", "Modify publishing information"));
    dialog.setInitialPage(tabName);
    // Only the local copy has been handed out so far, so a cancelled dialog leaves the profile as
    // it was.
    if (dialog.exec() == QDialog::Rejected)
        return false;

    const CustomConnexionSettings result = *dialog.settings();
    user.setCustomConnexionSettings(result);
    // Null when no site is open.
    WebProject *project = WebProject::openedProject();
    if (project && project->sitemap() && !reference.hasSamePublicAddress(result))
        project->sitemap()->setModified();

    QString error;
    // A failed save is reported but does not end the method: an open project is still marked, and
    // the caller still gets true.
    if (!user.save(&error)) {
        // The profile keeps the new values in memory and is written again at closing.
        StylizedMessageBox::information(
            parent, dialog.windowTitle(), tr("The publishing information could not be saved."),
            QDir::toNativeSeparators(ApplicationSettings::userXmlPath(user.name()))
                + QStringLiteral(": ") + error,
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    }
    if (!project)
        return true;

    if (!reference.hasSameDatabaseAndMailSettings(result)) {
        project->setSiteFileModified(commonFunctionsFile);
        project->setSiteFileModified(globalFunctionsFile);
    }
    // Without an installed shop there is no configuration file to renew.
    if (shopAddressChanged(reference, result) && project->hasPrestaShopInstall())
        project->setSiteFileModified(shopConfigurationFile);
    // Reached even when no file was marked.
    project->save();
    return true;
}
