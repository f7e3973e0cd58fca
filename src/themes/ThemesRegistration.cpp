#include "themes/ThemesRegistration.h"

#include "project/SiteFileRegistry.h"
#include "themes/GlobalWebUISettingsFile.h"
#include "themes/WebUIDialogCssFile.h"

void registerThemeSiteFiles()
{
    SiteFileRegistry::add<GlobalWebUISettingsFile>(GlobalWebUISettingsFile::publishedName);
    SiteFileRegistry::add<WebUIDialogCssFile>(WebUIDialogCssFile::publishedName);
}
