/*
 * Ties each site-wide container type to the name it is registered under, so that the registry can
 * deal with the types without this module's callers naming them.
 */
#include "generation/sitefiles/SiteFilesRegistration.h"

#include "generation/sitefiles/CommonMessagesFile.h"
#include "generation/sitefiles/CommonPhpFunctionsFile.h"
#include "generation/sitefiles/GlobalPhpFunctionsFile.h"
#include "generation/sitefiles/HtAccessFile.h"
#include "generation/sitefiles/HtPasswordFile.h"
#include "generation/sitefiles/RobotsTxtContainer.h"
#include "project/SiteFileRegistry.h"

void registerGenerationSiteFiles()
{
    SiteFileRegistry::add<HtAccessFile>(HtAccessFile::publishedName);
    SiteFileRegistry::add<HtPasswordFile>(HtPasswordFile::publishedName);
    // This one is registered under its baseName, where the others use their publishedName.
    SiteFileRegistry::add<CommonMessagesFile>(CommonMessagesFile::baseName);
    SiteFileRegistry::add<RobotsTxtContainer>(RobotsTxtContainer::publishedName);
    SiteFileRegistry::add<GlobalPhpFunctionsFile>(GlobalPhpFunctionsFile::publishedName);
    SiteFileRegistry::add<CommonPhpFunctionsFile>(CommonPhpFunctionsFile::publishedName);
}
