/*
 * Works out the name and path of a site's files on its web space, and which local state file
 * records them. The answers rest on kind(), where a local publication overrides the web space's
 * backend type; remotePath() then builds on remoteRoot() and remoteFileName(). Nothing is cached,
 * so a change to the referenced web space or site shows in the next call.
 */
#include "publishing/PublicationTarget.h"

#include "core/util/FileSystemUtil.h"
#include "project/CustomConnexionSettings.h"
#include "project/WebSpace.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

PublicationTarget::PublicationTarget(const WebSpace &webSpace, const WebSpaceSite &site,
                                     bool preview)
    : m_webSpace(webSpace)
    , m_site(site)
    , m_preview(preview)
{}

int PublicationTarget::kind() const
{
    // Told by the web space: a backend need not know its own kind.
    return m_webSpace.isLocalPublication() ? int(CustomConnexionSettings::LocalVfs)
                                           : m_webSpace.vfsType();
}

bool PublicationTarget::isRemote() const
{
    // The range test relies on the enum keeping the remote kinds together between these two
    // values; a kind outside it gets no renaming and an empty root.
    const int publication = kind();
    return publication >= CustomConnexionSettings::NoBackendVfs
           && publication <= CustomConnexionSettings::CurlVfs;
}

QString PublicationTarget::remoteFileName(const QString &name) const
{
    if (m_preview)
        return name;
    const bool remote = isRemote();
    QString result = name;
    // This name is matched anywhere in the path, so "blog/_.htaccess" becomes "blog/.htaccess";
    // the next test looks only at the start, turning "_.htpasswd" into ".htpasswd".
    if (name.contains(QLatin1String("_.htaccess"))) {
        if (remote)
            result.replace(QLatin1String("_.htaccess"), QLatin1String(".htaccess"));
    } else if (name.startsWith(QLatin1String("_.ht"))) {
        if (remote)
            result.replace(QLatin1String("_.ht"), QLatin1String(".ht"));
    } else if (QFileInfo(name).fileName() == shopConfigName) {
        if (remote)
            result.replace(shopConfigName, QLatin1String(".config.php"));
    }
    return result;
}

QString PublicationTarget::remoteRoot() const
{
    QString root;
    if (kind() == CustomConnexionSettings::LocalVfs)
        root = m_webSpace.localPath();
    else if (isRemote())
        root = m_webSpace.publicationPath();
    else
        return QString();
    // A root without its separator would put the site's files beside the folder.
    return FileSystemUtil::withTrailingSlash(root) + m_site.folder();
}

QString PublicationTarget::remotePath(const QString &name, const QString &shopFolder) const
{
    const QString path = remoteRoot() + remoteFileName(name);
    // Only the configuration at the top of the site moves to the shop; one in a sub-folder keeps
    // its place.
    if (name != shopConfigName)
        return path;
    // This must come before cleanPath(), which would resolve a ".." and hide it.
    if (shopFolder.startsWith(QLatin1Char('/'))
        || shopFolder.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    // A remote shop is found from the publication path, without the site's folder: "/www" and
    // "shop" give "/www/shop/vq/.config.php". A local one lies under the site's own root.
    const QString base
        = kind() == CustomConnexionSettings::LocalVfs ? remoteRoot() : m_webSpace.publicationPath();
    return QDir::cleanPath(
        QStringList{base, shopFolder, QStringLiteral("vq"), QFileInfo(path).fileName()}.join(
            QLatin1Char('/')));
}

QString PublicationTarget::statusFilePath(const QString &synchroFolder) const
{
    const QString siteFolder = m_site.folder();
    QString name = m_webSpace.synchronizationName(siteFolder);
    // The short name is used where such a file exists, otherwise the long one. The folder is
    // joined as it is, so it must end with "/".
    if (!QFileInfo::exists(synchroFolder + name))
        name = m_webSpace.longSynchronizationName(siteFolder);
    if (kind() == CustomConnexionSettings::LocalVfs)
        name += QStringLiteral("_local_");
    return synchroFolder + name;
}
