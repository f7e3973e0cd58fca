#pragma once

#include "project/WebSpace.h"
#include "project/WebSpaceSite.h"

#include <QString>

class WebProject;

// The stored state of what the publications of the open site left on a web space, as the web
// space browser changes the web space: a published file the user removes there is forgotten, so
// that the next publication sends it again rather than call the site already published.
class PublishedFilesState
{
public:
    PublishedFilesState(const WebSpace &webSpace, const WebSpaceSite &site, WebProject *project);

    // Forgets the published files that a removed remote file, or folder (a path ending with
    // "/"), held. The number forgotten; -1 when the state could not be written.
    int forgetRemoved(const QString &remotePath) const;

private:
    WebSpace m_webSpace;
    WebSpaceSite m_site;
    QString m_statusFile;
    QString m_shopFolder;
};
