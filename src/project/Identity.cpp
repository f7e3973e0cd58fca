/*
 * Derives project file paths and web addresses from the stored user name, web space and current
 * site at each call. setCurrentSite() looks the site up in the web space that assign() stored, so
 * assign() has to come first.
 */
#include "project/Identity.h"

#include "project/ApplicationSettings.h"
#include "project/WebProject.h"

Identity &Identity::instance()
{
    static Identity identity;
    return identity;
}

bool Identity::setCurrentSite(int index)
{
    m_currentSiteIndex = index;
    if (!m_webSpace.site(index, m_currentSite)) {
        m_currentSiteIndex = -1;
        return false;
    }
    return true;
}

QString Identity::projectFilePath() const
{
    return projectFileOf(m_currentSite);
}

QString Identity::siteProjectFilePath(int index) const
{
    WebSpaceSite site;
    return m_webSpace.site(index, site) ? projectFileOf(site) : QString();
}

QString Identity::projectFileOf(const WebSpaceSite &site) const
{
    // No separator is added after the user folder, so this relies on userFolderPath() ending with
    // one. A local folder "shop" gives "web_sites/shop/web_project.xml" below it.
    return ApplicationSettings::userFolderPath(m_userName) + QStringLiteral("web_sites/")
           + site.localFolder() + QStringLiteral("/web_project.xml");
}

QString Identity::currentSiteBaseUrl(const WebProject *project, bool preview) const
{
    if (!preview)
        return m_currentSite.urlWithSlash();
    // Without an open site there is no preview folder to point at.
    return project ? project->projectContext().previewPath() : QString();
}

QString Identity::currentSitePageUrl(const WebProject *project, bool preview,
                                     const QString &page) const
{
    // In preview without a project the base is empty, and the result is the bare page name.
    return currentSiteBaseUrl(project, preview) + page;
}

QString Identity::currentSiteUrl(const WebProject *project, bool preview) const
{
    return currentSitePageUrl(project, preview, m_webSpace.startPage());
}

void Identity::reset()
{
    // m_currentSite keeps its record here, so currentSiteIndex() is what tells whether a site is
    // selected.
    m_webSpace = WebSpace();
    m_userName.clear();
    m_currentSiteIndex = -1;
}

bool Identity::assign(const QString &userName, const WebSpace &webSpace)
{
    m_userName = userName;
    m_webSpace = webSpace;
    m_currentSiteIndex = -1;
    return true;
}
