#pragma once

#include <QString>

class WebSpace;
class WebSpaceSite;

// Where the files of one site go on one web space, and where the state of what a publication
// left there is kept: what the publisher writes, and what the web space browser must forget when
// the user removes a published file. A view of the web space and site it is given, which must
// outlive it.
class PublicationTarget
{
public:
    static inline const QString shopConfigName = QStringLiteral("_.config.php");

    PublicationTarget(const WebSpace &webSpace, const WebSpaceSite &site, bool preview = false);

    // The backend kind the site is published with: 0 for a local folder, else the web space's.
    int kind() const;
    bool isRemote() const;
    // The name of an element on the web space: "_.htaccess" and names beginning with "_.ht" or
    // ending with "_.config.php" lose their "_" on a remote web space; a preview and a local
    // folder keep every name.
    QString remoteFileName(const QString &name) const;
    // The folder of the site on the web space (or in the local publication folder), ending with
    // "/" when the site has a folder of its own; empty for a kind without backend.
    QString remoteRoot() const;
    // Where an element goes: the remote root and its remote name, or for the shop's
    // configuration the "vq" folder of the shop installed in shopFolder. Empty for a shop folder
    // that would lead out of the web space.
    QString remotePath(const QString &name, const QString &shopFolder) const;
    // The state file of this web space and site in a project's "$synchro/" folder.
    QString statusFilePath(const QString &synchroFolder) const;

private:
    const WebSpace &m_webSpace;
    const WebSpaceSite &m_site;
    bool m_preview;
};
