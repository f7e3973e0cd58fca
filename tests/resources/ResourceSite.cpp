/*
 * Copies a fixture into a temporary folder and opens the copy as the current project; m_project is
 * filled only once copying and opening have succeeded, which is what isValid() reports.
 */
#include "ResourceSite.h"

#include "core/util/FileSystemUtil.h"
#include "project/ProjectContext.h"
#include "project/WebProject.h"

#include "TestEnvironment.h"

ResourceSite::ResourceSite(const QString &fixture)
{
    m_path = m_dir.path() + QStringLiteral("/site/");
    if (!m_dir.isValid() || !FileSystemUtil::copyFolder(TestEnvironment::fixture(fixture), m_path))
        return;
    auto project = std::make_unique<WebProject>();
    if (!project->open(m_path, true))
        return;
    project->loadVirtualDirs(false);
    WebProject::setCurrentProject(project.get());
    m_project = std::move(project);
}

ResourceSite::~ResourceSite()
{
    // Comes before the members are destroyed, so the current project does not outlive m_project.
    WebProject::setCurrentProject(nullptr);
}

QString ResourceSite::imagesPath() const
{
    return m_project->projectContext().imagesPath();
}

QString ResourceSite::filesPath() const
{
    return m_project->projectContext().filesPath();
}
