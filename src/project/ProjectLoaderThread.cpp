#include "project/ProjectLoaderThread.h"

#include "project/ProjectFileResources.h"
#include "project/WebFontUsageList.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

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
    const QStringList names = m_project->pageNames(WebProject::AllPageKinds);
    const int count = int(names.size());
    const int total = m_refresh ? count + 2 : count + 1;
    for (int i = 0; i < count; ++i) {
        m_project->page(names.at(i), true);
        emit messageProgress(tr("Load page %1 of %2").arg(i + 1).arg(count));
        emit loadingProgress(i, total);
    }
    if (!m_refresh) {
        emit messageProgress(tr("Update references of project"));
        m_project->loadVirtualDirs(false);
        nameConvertedPictures(names);
        reloadStaticFiles();
        if (m_project->upgradeProject())
            m_project->save();
    }
    emit loadingProgress(count, total);
    if (m_refresh) {
        emit messageProgress(tr("Refresh project"));
        m_project->renewIdModification();
        ProjectGeneralSettings settings = m_project->generalSettings();
        settings.setDefaultMessageLanguage(m_defaultMessageLanguage);
        m_project->setGeneralSettings(settings);
        emit messageProgress(tr("Update references of project"));
        m_project->loadVirtualDirs(false);
        m_project->resetGeneration();
        reloadStaticFiles();
    }
    WebFontUsageList::missingWebFonts(m_project, m_missingFonts);
}

void ProjectLoaderThread::nameConvertedPictures(const QStringList &pages)
{
    // As a page edited and saved would get them; without names their pictures would be
    // published with empty addresses.
    for (const QString &name : pages) {
        WebPageData *page = m_project->page(name, true);
        if (page && page->convertedOnReading())
            m_project->imageReferential().updatePage(page);
    }
}

void ProjectLoaderThread::reloadStaticFiles()
{
    if (ProjectFileResources *staticFiles = m_project->staticFiles())
        staticFiles->reload();
}
