/*
 * Sets up an editor view on a temporary copy of a fixture site, for tests that work with button
 * components. open() registers the classes, changes the working folder, opens the copied project
 * and creates the view, in that order; the destructor takes this down again. The accessors give
 * null until open() has created the view.
 */
#include "ButtonEditorCanvas.h"
#include "ComponentPicture.h"

#include "TestEnvironment.h"
#include "components/button/ButtonXmlClasses.h"
#include "components/button/editor/ButtonEditorClasses.h"
#include "core/util/FileSystemUtil.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "editor/WysiwygToolBar.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QDir>
#include <QPainter>

ButtonEditorCanvas::ButtonEditorCanvas() = default;

ButtonEditorCanvas::~ButtonEditorCanvas()
{
    // The view goes first, while the project it was created under is still current and alive;
    // m_project itself is released only after this body, as a member.
    m_view.reset();
    ComponentRenderService::shutdown();
    WebProject::setCurrentProject(nullptr);
    // Empty when open() never got as far as noting the folder; there is then nothing to restore.
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

bool ButtonEditorCanvas::open()
{
    registerProjectXmlClasses();
    registerButtonXmlClasses();
    registerButtonEditorClasses();
    // Noted before the change below, so the destructor can return there even when a later step
    // fails.
    m_previousFolder = QDir::currentPath();
    if (!QDir::setCurrent(VELLORIA_SOURCE_DIR))
        return false;
    const QString site = m_dir.path() + QStringLiteral("/site/");
    // Working on a copy keeps the fixture in the source tree unchanged.
    if (!m_dir.isValid()
        || !FileSystemUtil::copyFolder(
            TestEnvironment::fixture(QStringLiteral("image_editor/site")), site))
        return false;
    m_project = std::make_unique<WebProject>();
    if (!m_project->open(site, true) || !QDir().mkpath(m_project->projectContext().imagesPath()))
        return false;
    // Made current before the view is created, and withdrawn only after the view is gone.
    WebProject::setCurrentProject(m_project.get());
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->setCursorPath(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"));
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&language);
    scene()->setSceneRect(QRectF(0, 0, 2000, 1500));
    return true;
}

WysiwygTlvxScene *ButtonEditorCanvas::scene() const
{
    return m_view ? m_view->pageScene() : nullptr;
}

WysiwygInspector *ButtonEditorCanvas::inspector() const
{
    return m_view ? m_view->inspector() : nullptr;
}

QImage ButtonEditorCanvas::paintModule(WysiwygComponent *item)
{
    return componentPicture(item);
}

// Gives the class names of the sheets in the tool bar's order. The inspector must not be null, so
// open() has to succeed before inspector() is passed in.
QStringList ButtonEditorCanvas::shownSheets(WysiwygInspector *inspector)
{
    QStringList shown;
    const QList<QWidget *> sheets = inspector->toolBar()->shownSheets();
    for (QWidget *widget : sheets)
        shown << QString::fromLatin1(widget->metaObject()->className());
    return shown;
}
