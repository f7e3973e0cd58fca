#pragma once

#include "project/WebSpace.h"
#include "project/WebSpaceSite.h"

#include <QString>

class WebProject;

// Who is signed in: the profile's name, a copy of its web space and of the site open in it. The
// program holds one, changed on the GUI thread only; the address operations cache nothing.
class Identity
{
public:
    // The program's identity.
    static Identity &instance();

    const QString &userName() const { return m_userName; }
    const WebSpace &webSpace() const { return m_webSpace; }
    // The site last selected; still the earlier one while no site is selected (index -1).
    const WebSpaceSite &currentSite() const { return m_currentSite; }
    int currentSiteIndex() const { return m_currentSiteIndex; }

    // Selects the web space's site at index; false, with the index -1 and the earlier site record
    // kept, when the web space has no such site.
    bool setCurrentSite(int index);
    // The current site's "web_project.xml" in the profile's "web_sites/".
    QString projectFilePath() const;
    // The same file of the web space's site at index; empty when there is no such site.
    QString siteProjectFilePath(int index) const;
    QString webSpaceRootUrl() const { return m_webSpace.rootInternetAddress(); }
    // The project's preview folder in preview, else the current site's address; ends with "/".
    QString currentSiteBaseUrl(const WebProject *project, bool preview) const;
    QString currentSitePageUrl(const WebProject *project, bool preview, const QString &page) const;
    // The address of the web space's start page.
    QString currentSiteUrl(const WebProject *project, bool preview) const;

    // No user, a default web space and no site.
    void reset();
    // The user and a copy of the web space; no site is selected afterwards. Always true.
    bool assign(const QString &userName, const WebSpace &webSpace);

private:
    QString projectFileOf(const WebSpaceSite &site) const;

    QString m_userName;
    WebSpace m_webSpace;
    WebSpaceSite m_currentSite;
    int m_currentSiteIndex = -1;
};
