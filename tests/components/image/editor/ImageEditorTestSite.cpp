/*
 * Sets up a project with an editor view for the image tests and offers helpers to create pictures,
 * place image components and reach their module and data. open() has to succeed first, because the
 * helpers work on the scene and the image folder it prepares.
 */
#include "ImageEditorTestSite.h"
#include "ComponentPicture.h"

#include "TestEnvironment.h"
#include "components/image/ImageXmlClasses.h"
#include "components/image/TlvxDataImage.h"
#include "components/image/editor/ImageEditorClasses.h"
#include "components/image/editor/TlvxModuleImage.h"
#include "core/util/FileSystemUtil.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

ImageEditorTestSite::ImageEditorTestSite() = default;

// The view goes first, while the project still exists. The current project is then cleared, so
// that no pointer to it remains once the members are destroyed.
ImageEditorTestSite::~ImageEditorTestSite()
{
    m_view.reset();
    WebProject::setCurrentProject(nullptr);
}

// Returns false at the first step that fails. The classes are registered before the project is
// opened, and the project is made current before the view is created.
bool ImageEditorTestSite::open()
{
    registerProjectXmlClasses();
    registerImageXmlClasses();
    registerImageEditorClasses();
    if (!m_dir.isValid()
        || !FileSystemUtil::copyFolder(
            TestEnvironment::fixture(QStringLiteral("image_editor/site")), sitePath()))
        return false;
    m_project = std::make_unique<WebProject>();
    if (!m_project->open(sitePath(), true))
        return false;
    WebProject::setCurrentProject(m_project.get());
    if (!QDir().mkpath(imagesPath()))
        return false;
    m_project->loadVirtualDirs(false);
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->setCursorPath(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"));
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&language);
    scene()->setSceneRect(QRectF(0, 0, 2000, 1500));
    return true;
}

// Null until open() has created the view.
WysiwygTlvxScene *ImageEditorTestSite::scene() const
{
    return m_view ? m_view->pageScene() : nullptr;
}

QString ImageEditorTestSite::imagesPath() const
{
    return sitePath() + QStringLiteral("resources/images/");
}

bool ImageEditorTestSite::writePicture(const QString &path, const QSize &size, const QColor &color,
                                       const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    // The quality of 95 keeps the colours close to the given one in formats that lose detail.
    return image.save(path, format, 95);
}

bool ImageEditorTestSite::addPicture(const QString &key, const QSize &size, const QColor &color,
                                     const char *format) const
{
    return writePicture(imagesPath() + key, size, color, format);
}

// Places an image the way a stored one is loaded: the data is written as XML and the scene builds
// the component from it. The local object is gone afterwards, so later changes go through data().
WysiwygComponent *ImageEditorTestSite::addImage(const QPoint &pos, const QSize &size,
                                                const QString &key,
                                                const std::function<void(TlvxDataImage &)> &setup)
{
    TlvxDataImage data;
    data.geometry().setPos(pos);
    data.geometry().setSize(size);
    if (!key.isEmpty())
        data.rollOver().setImage(key);
    // Runs last, so a test can override the position, size and picture set above.
    if (setup)
        setup(data);
    const QString id = scene()->createComponentFromDump(
        QStringLiteral("TlvxDataImage"), data.toXmlString(QStringLiteral("dump"), true), true,
        QString(), false);
    return scene()->componentById(id);
}

// Null for a missing item or one of another kind, so calls can be chained and checked once.
TlvxModuleImage *ImageEditorTestSite::module(WysiwygComponent *item)
{
    return item ? qobject_cast<TlvxModuleImage *>(item->module()) : nullptr;
}

TlvxDataImage *ImageEditorTestSite::data(WysiwygComponent *item)
{
    return item ? dynamic_cast<TlvxDataImage *>(item->getData()) : nullptr;
}

// Keeps the event loop running for up to 30 seconds; false means a null module or a decode that
// did not end in time.
bool ImageEditorTestSite::waitForPicture(TlvxModuleImage *module)
{
    // The decode ends where its picture is taken: once it no longer runs, the picture is shown.
    return module && QTest::qWaitFor([module] { return !module->isDecoding(); }, 30000);
}

QImage ImageEditorTestSite::paintModule(WysiwygComponent *item)
{
    return componentPicture(item);
}
