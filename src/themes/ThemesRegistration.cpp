#include "themes/ThemesRegistration.h"

#include "project/SiteFileRegistry.h"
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
}
