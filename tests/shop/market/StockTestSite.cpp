/*
 * Copies a fixture, opens the copy and makes it the current project, then builds it on demand.
 * Each generate() uses a new pass object but the same synchronisation state, so a second call sees
 * what the first one left.
 */
#include "StockTestSite.h"

#include "TestEnvironment.h"
#include "core/util/FileSystemUtil.h"
#include "generation/ProjectGeneration.h"

StockTestSite::StockTestSite(const QString &fixture)
{
    const QString site = m_dir.filePath(QStringLiteral("site/"));
    m_opened = m_dir.isValid()
               && FileSystemUtil::copyFolder(TestEnvironment::fixture(fixture), site)
               && m_project.open(site);
    WebProject::setCurrentProject(&m_project);
    m_publication.project = &m_project;
    m_publication.workPath = m_dir.filePath(QStringLiteral("$distant/"));
}

StockTestSite::~StockTestSite()
{
    WebProject::setCurrentProject(nullptr);
}

bool StockTestSite::generate()
{
    ProjectGeneration pass(nullptr, &m_publication, &m_state);
    m_console.clear();
    // Connected before the start, so that the first lines are kept too.
    QObject::connect(&pass, &ProjectGeneration::consoleInformations,
                     [this](const QString &line) { m_console.append(line); });
    pass.startGeneration();
    const bool ran = pass.buildWebSite();
    m_failedFiles = pass.failedFiles();
    return ran;
}
