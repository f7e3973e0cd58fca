/*
 * Takes entries out of a stored publication state once their remote files are gone. The
 * constructor settles the state file's path and the shop folder; forgetRemoved() loads that file,
 * works out each entry's remote path again through PublicationTarget, and saves the state only if
 * something matched.
 */
#include "publishing/PublishedFilesState.h"

#include "generation/WebSiteSynchronizationStatus.h"
#include "project/WebProject.h"
#include "publishing/PublicationTarget.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

// A remote path as compared: cleaned, without its leading "/", as servers spell paths either way.
QString comparable(const QString &path)
{
    QString cleaned = QDir::cleanPath(path);
    while (cleaned.startsWith(QLatin1Char('/')))
        cleaned.remove(0, 1);
    return cleaned;
}

} // namespace

PublishedFilesState::PublishedFilesState(const WebSpace &webSpace, const WebSpaceSite &site,
                                         WebProject *project)
    : m_webSpace(webSpace)
    , m_site(site)
{
    // Without an open project the state path stays empty, and forgetRemoved() returns 0.
    if (!project || !project->isOpened())
        return;
    m_statusFile = PublicationTarget(m_webSpace, m_site)
                       .statusFilePath(project->projectContext().synchroPath());
    m_shopFolder = project->prestaShopCurrentInstall();
}

int PublishedFilesState::forgetRemoved(const QString &remotePath) const
{
    QFile file(m_statusFile);
    if (m_statusFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return 0;
    WebSiteSynchronizationStatus state;
    const bool read = state.loadFromData(file.readAll());
    file.close();
    if (!read)
        return 0;
    const QString removed = comparable(remotePath);
    // Asked of the raw path, because comparable() drops the ending "/".
    const bool folder = remotePath.endsWith(QLatin1Char('/'));
    const PublicationTarget target(m_webSpace, m_site);
    // Names are gathered first, so that the state does not change while it is being walked.
    QStringList forgotten;
    state.forEachElement([&](const SynchroElement &element) {
        const QString path = comparable(target.remotePath(element.name(), m_shopFolder));
        // The added "/" keeps neighbours apart: removing "/www/blog/" matches "www/blog/a.html"
        // but not "www/blog2/a.html". Removing "/" leaves an empty path, which matches every
        // element.
        if (path == removed
            || (folder && (removed.isEmpty() || path.startsWith(removed + QLatin1Char('/')))))
            forgotten.append(element.name());
    });
    if (forgotten.isEmpty())
        return 0;
    state.removeElements(forgotten);
    state.setAllUsed(true);
    return state.saveToFile(m_statusFile) ? int(forgotten.size()) : -1;
}
