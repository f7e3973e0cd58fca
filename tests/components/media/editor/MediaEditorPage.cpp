/*
 * Builds a working page editor in a temporary folder: open() registers the XML classes, copies the
 * fixture site, opens it as the current project and then creates the view on it. The accessors for
 * scene and inspector depend on that view, so they return null until open() has got that far.
 * Teardown runs the other way, from the view to the project.
 */
#include "MediaEditorPage.h"
#include "ComponentPicture.h"

#include "TestEnvironment.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/editor/MediaEditorClasses.h"
#include "core/util/FileSystemUtil.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ProjectFileResources.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QDir>
#include <QPainter>

MediaEditorPage::MediaEditorPage() = default;

MediaEditorPage::~MediaEditorPage()
{
    // The view goes first, while the project is still alive and current. The project itself is
    // freed after this body, when the current-project pointer no longer refers to it.
    m_view.reset();
    ComponentRenderService::shutdown();
    WebProject::setCurrentProject(nullptr);
}

bool MediaEditorPage::open()
{
    registerProjectXmlClasses();
    registerMediaXmlClasses();
    registerMediaEditorClasses();
    // The program's site files (jquery.js among them) are found from the program's folder.
    if (!m_program.makeCurrent())
        return false;
    const QString site = m_dir.path() + QStringLiteral("/site/");
    if (!m_dir.isValid()
        || !FileSystemUtil::copyFolder(
            TestEnvironment::fixture(QStringLiteral("image_editor/site")), site))
        return false;
    m_project = std::make_unique<WebProject>();
    // mkpath also succeeds when the images folder already exists, so a fixture with or without one
    // will do.
    if (!m_project->open(site, true) || !QDir().mkpath(m_project->projectContext().imagesPath()))
        return false;
    WebProject::setCurrentProject(m_project.get());
    m_project->staticFiles()->reload();
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->setCursorPath(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"));
    m_view->initialize(nullptr);
    // The view is handed the address of the member, not a copy of the text; the destructor's early
    // reset of the view keeps that pointer valid for the view's lifetime.
    m_view->setSelectedLanguage(&language);
    scene()->setSceneRect(QRectF(0, 0, 2000, 1500));
    return true;
}

WysiwygTlvxScene *MediaEditorPage::scene() const
{
    return m_view ? m_view->pageScene() : nullptr;
}

WysiwygInspector *MediaEditorPage::inspector() const
{
    return m_view ? m_view->inspector() : nullptr;
}

QString MediaEditorPage::projectFile() const
{
    return m_dir.path() + QStringLiteral("/site/web_project.xml");
}

QImage MediaEditorPage::paintModule(WysiwygComponent *item)
{
    return componentPicture(item);
}
