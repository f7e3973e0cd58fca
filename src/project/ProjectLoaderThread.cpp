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
        m_project->loadVirtualDirs(false);
        count = m_project->refreshPageSummaries();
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
        m_project->loadVirtualDirs(false);
        count = m_project->refreshPageSummaries();
        emit loadingProgress(count, count + 2);
        m_project->resetGeneration();
        reloadStaticFiles();
    }
}

void ProjectLoaderThread::reloadStaticFiles()
{
    if (ProjectFileResources *staticFiles = m_project->staticFiles())
        staticFiles->reload();
}
