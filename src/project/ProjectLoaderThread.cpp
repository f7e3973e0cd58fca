#include "project/ProjectLoaderThread.h"

#include "project/ProjectFileResources.h"
#include "project/WebProject.h"

#include <future>

ProjectLoaderThread::ProjectLoaderThread(WebProject *project, bool refresh,
                                         const QString &defaultMessageLanguage)
    : m_project(project)
    , m_defaultMessageLanguage(defaultMessageLanguage)
    , m_refresh(refresh)
{}

void ProjectLoaderThread::run()
{
    load();
}

void ProjectLoaderThread::load()
{
    // The pages are counted by the listing that brings their summaries up to date: a large
    // site's folder is listed once for both.
    int count = 0;
    if (!m_refresh) {
        emit messageProgress(tr("Update references of project"));
        // The catalogue of the program's web files owes nothing to the site: it is scanned while
        // the site's folders and page summaries are read.
        std::future<void> staticFiles
            = std::async(std::launch::async, [this] { reloadStaticFiles(); });
        count = loadTreesAndSummaries();
        staticFiles.wait();
        if (m_project->upgradeProject())
            m_project->save();
        emit loadingProgress(count, count + 1);
    }
    if (m_refresh) {
        emit messageProgress(tr("Refresh project"));
        m_project->renewIdModification();
        ProjectGeneralSettings settings = m_project->generalSettings();
        settings.setDefaultMessageLanguage(m_defaultMessageLanguage);
        m_project->setGeneralSettings(settings);
        emit messageProgress(tr("Update references of project"));
        count = loadTreesAndSummaries();
        emit loadingProgress(count, count + 2);
        m_project->resetGeneration();
        reloadStaticFiles();
    }
}

int ProjectLoaderThread::loadTreesAndSummaries()
{
    // The page files, a large site's longest listing and a look at each, are listed and looked
    // at for the summaries while the folder trees are read (neither changes a page file): done
    // after the trees, they were about a seventh of the opening of a site of 100,000 pages.
    QStringList names;
    std::future<std::vector<std::optional<PageSummaryList::FileStamp>>> stamps
        = std::async(std::launch::async, [this, &names] {
              names = m_project->pageFileNames(WebProject::AllPageKinds);
              return m_project->pageFileStamps(names);
          });
    m_project->loadVirtualDirs(false);
    const std::vector<std::optional<PageSummaryList::FileStamp>> files = stamps.get();
    return m_project->refreshPageSummaries(names, files);
}

void ProjectLoaderThread::reloadStaticFiles()
{
    if (ProjectFileResources *staticFiles = m_project->staticFiles())
        staticFiles->reload();
}
