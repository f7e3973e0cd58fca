/*
 * Copies the pages dock fixture into a temporary folder and works on that copy, so tests can
 * change the site freely. The constructor makes the still unopened project current and open()
 * fills it. Two fileSums() results show what changed on disk in between.
 */
#include "PagesDockSite.h"

#include "core/util/FileSystemUtil.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include "TestEnvironment.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>

PagesDockSite::PagesDockSite()
    : m_project(std::make_unique<WebProject>())
{
    registerProjectXmlClasses();
    m_path = m_dir.path() + QStringLiteral("/site/");
    WebProject::setCurrentProject(m_project.get());
}

PagesDockSite::~PagesDockSite()
{
    // Cleared here because m_project is destroyed right after this body, which would leave the
    // current project dangling.
    WebProject::setCurrentProject(nullptr);
}

bool PagesDockSite::open()
{
    if (!m_dir.isValid()
        || !FileSystemUtil::copyFolder(TestEnvironment::fixture(QStringLiteral("pages_dock/site")),
                                       m_path)
        || !m_project->open(m_path, true))
        return false;
    m_project->loadVirtualDirs(true);
    return true;
}

QMap<QString, QByteArray> PagesDockSite::fileSums() const
{
    QMap<QString, QByteArray> sums;
    QDirIterator files(m_path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // An unreadable file gets no entry at all.
        if (file.open(QIODevice::ReadOnly))
            sums.insert(file.fileName().mid(m_path.size()),
                        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return sums;
}
