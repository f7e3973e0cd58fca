/*
 * Supplies the album editor tests with photo files, sample albums and a record of picture decodes.
 * The constructor installs an observer in AsyncImageLoader that appends each request and its
 * thread under the mutex, and tests read copies of both lists. A test calls awaitLoadsBegun()
 * before it counts decodes, so that no load is still to come.
 */
#include "AlbumEditorTestSite.h"

#include "components/photoalbum/PhotoAlbumXmlClasses.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/editor/PhotoAlbumEditorClasses.h"
#include "core/util/AsyncImageLoader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QMutexLocker>

AlbumEditorTestSite::AlbumEditorTestSite()
{
    AsyncImageLoader::setDecodeObserver([this](const ImageLoadRequest &request) {
        // The observer runs on the decoding thread, while the tests read and clear the lists from
        // theirs.
        QMutexLocker locker(&m_mutex);
        m_decodes.append(request);
        m_threads.append(QThread::currentThread());
    });
}

AlbumEditorTestSite::~AlbumEditorTestSite()
{
    // The observer holds a pointer to this site and must be gone before the lists are destroyed.
    AsyncImageLoader::setDecodeObserver({});
}

QString AlbumEditorTestSite::imagesPath() const
{
    return project.projectContext().imagesPath();
}

bool AlbumEditorTestSite::writePhoto(const QString &name, const QSize &size,
                                     const QColor &color) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image.save(imagesPath() + name);
}

bool AlbumEditorTestSite::writeUnreadable(const QString &name) const
{
    QFile file(imagesPath() + name);
    return file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0;
}

QList<ImageLoadRequest> AlbumEditorTestSite::decodes()
{
    QMutexLocker locker(&m_mutex);
    return m_decodes;
}

QList<QThread *> AlbumEditorTestSite::decodeThreads()
{
    QMutexLocker locker(&m_mutex);
    return m_threads;
}

void AlbumEditorTestSite::clearDecodes()
{
    QMutexLocker locker(&m_mutex);
    m_decodes.clear();
    m_threads.clear();
}

bool awaitLoadsBegun(QObject *owner, int timeoutMs)
{
    QCoreApplication::processEvents();
    // One deadline is shared by all loaders, so the total wait stays within timeoutMs however many
    // there are.
    const QDeadlineTimer deadline(timeoutMs);
    const QList<AsyncImageLoader *> loaders = owner->findChildren<AsyncImageLoader *>();
    for (AsyncImageLoader *loader : loaders) {
        if (!loader->wait(deadline))
            return false;
    }
    return true;
}

TlvxDataPhotoAlbum *makeAlbum(const QStringList &photos, int size, int spacing)
{
    auto *album = new TlvxDataPhotoAlbum;
    album->setSize(QSize(400, 320));
    album->background().setBorderSize(0);
    album->config().setThumbnailSize(size);
    album->config().setSpacingPercent(spacing);
    for (const QString &name : photos)
        album->imageList().addImage(name);
    return album;
}

void registerAlbumEditorTestClasses()
{
    static const bool registered = [] {
        registerPhotoAlbumXmlClasses();
        registerPhotoAlbumEditorClasses();
        return true;
    }();
    Q_UNUSED(registered);
}
