/*
 * Prepares and undoes the process-wide state the editor cases run in: registered classes, the
 * working folder, and a project opened from a copy of a fixture. open() stops at the first failing
 * step, and the destructor copes with a site opened in part. placeStoredComponent() goes through
 * the scene's own reading of a dump, so the component holds a copy and not the data passed in.
 */
#include "FormEditorSite.h"

#include "TestEnvironment.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/forms/editor/FormsEditorRegistration.h"
#include "core/util/FileSystemUtil.h"
#include "core/xml/XmlMapping.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ProjectFileResources.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QDir>

FormEditorSite::FormEditorSite() = default;

FormEditorSite::~FormEditorSite()
{
    ComponentRenderService::shutdown();
    // m_project is destroyed after this body, so the global pointer is cleared while the project
    // still exists.
    WebProject::setCurrentProject(nullptr);
    // Empty when open() has not reached the folder change.
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

bool FormEditorSite::open()
{
    registerProjectXmlClasses();
    registerFormsXmlClasses();
    registerFormsEditor();
    m_previousFolder = QDir::currentPath();
    if (!QDir::setCurrent(VELLORIA_SOURCE_DIR))
        return false;
    const QString site = m_dir.filePath(QStringLiteral("site"));
    if (!m_dir.isValid()
        || !FileSystemUtil::copyFolder(TestEnvironment::fixture(QStringLiteral("link_editor/site")),
                                       site))
        return false;
    m_project = std::make_unique<WebProject>();
    if (!m_project->open(site + QLatin1Char('/'), true))
        return false;
    m_project->staticFiles()->reload();
    WebProject::setCurrentProject(m_project.get());
    return true;
}

WysiwygComponent *placeStoredComponent(WysiwygTolvexView &view, const XmlMapping &data)
{
    WysiwygScene *scene = view.pageScene();
    const QString id = scene->createComponentFromDump(
        data.className(), data.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    return scene->componentById(id);
}
