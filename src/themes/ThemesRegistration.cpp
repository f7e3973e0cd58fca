/*
 * Connects the site's look to the rest of the program by registering two site files and installing
 * callbacks. Each callback looks up the settings file of the project it is given, so nothing is
 * tied to one open site.
 */
#include "themes/ThemesRegistration.h"

#include "project/BlogMailHooks.h"
#include "project/SiteFileRegistry.h"
#include "project/WebProject.h"
#include "project/shop/PSStyleSynchronizedContainer.h"
#include "themes/GlobalWebUISettingsFile.h"
#include "themes/WebUIDialogCssFile.h"

void registerThemeSiteFiles()
{
    SiteFileRegistry::add<GlobalWebUISettingsFile>(GlobalWebUISettingsFile::publishedName);
    SiteFileRegistry::add<WebUIDialogCssFile>(WebUIDialogCssFile::publishedName);
    PSStyleSynchronizedContainer::setOverlayColorSource([](const WebProject *project) {
        const GlobalWebUISettingsFile *settings = GlobalWebUISettingsFile::of(project);
        return settings ? settings->colorSet().resolved(WebUIColorSet::OverlayPopup) : QColor();
    });
    BlogMailHooks &blogMail = BlogMailHooks::instance();
    blogMail.hasMail = [](const WebProject &project) -> std::optional<bool> {
        const GlobalWebUISettingsFile *settings = GlobalWebUISettingsFile::of(&project);
        // No value means that the project has no settings file, which differs from a stored false.
        if (!settings)
            return std::nullopt;
        return settings->blogSettings().hasMail();
    };
    blogMail.setHasMail = [](WebProject &project, bool on) {
        GlobalWebUISettingsFile *settings = GlobalWebUISettingsFile::of(&project);
        if (!settings)
            return false;
        settings->blogSettings().setHasMail(on);
        // The flag is part of the published script, so the script needs a new stamp;
        // blogSettings() alone does not give one.
        settings->setModified();
        // Like the other settings of the site's look, the choice is written at once.
        project.save();
        return true;
    };
}
