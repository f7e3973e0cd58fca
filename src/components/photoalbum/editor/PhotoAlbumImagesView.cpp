#include "components/photoalbum/editor/PhotoAlbumImagesView.h"

#include "components/photoalbum/PhotoAlbumImageList.h"
#include "components/photoalbum/editor/PhotoAlbumImageListItem.h"
#include "core/util/AsyncImageLoader.h"
#include "project/WebProject.h"
#include "widgets/GUI_ItemViewUtils.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScrollBar>

namespace {

int photoRotation(const PhotoAlbumImageListItem *item)
{
    return item->image().bigImage().transformation().rotation();
}

// The rotation of the picture an item's icon was made from.
constexpr int iconRotationRole = Qt::UserRole + 1;

void showIcon(PhotoAlbumImageListItem *item, const QPixmap &pixmap, int rotation)
{
    item->setIcon(QIcon(pixmap));
    item->setData(iconRotationRole, rotation);
}

} // namespace

PhotoAlbumImagesView::PhotoAlbumImagesView(QWidget *parent)
    : QListWidget(parent)
    , m_loader(new AsyncImageLoader(this))
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_loader, &AsyncImageLoader::loadingFinished, this,
            &PhotoAlbumImagesView::finishLoading);
    connect(m_loader, &AsyncImageLoader::loaded, this, &PhotoAlbumImagesView::loaded);
    connect(this, &QListWidget::currentItemChanged, this,
            &PhotoAlbumImagesView::currentItemChanged);
    connect(this, &QListWidget::itemSelectionChanged, this,
            &PhotoAlbumImagesView::onPreviewImagesSelectionChanged);
    connect(this, &QListWidget::itemDoubleClicked, this,
            &PhotoAlbumImagesView::onItemDoubleClicked);
}

QString PhotoAlbumImagesView::pixmapCacheKey(const QString &name, int rotation)
{
    return QStringLiteral("photo_alb_") + name + QLatin1Char('-') + QString::number(rotation);
}

void PhotoAlbumImagesView::setImages(const PhotoAlbumImageList &images)
{
    const QList<PhotoAlbumImage> list = images.images();
    if (count() == list.size()) {
        bool equal = true;
        for (int i = 0; i < count() && equal; ++i) {
            const auto *shown = static_cast<const PhotoAlbumImageListItem *>(item(i));
            equal = shown->image().isEqual(list.at(i));
        }
        if (equal) {
            refreshTurnedIcons();
            return;
        }
    }
    clearImages();
    for (const PhotoAlbumImage &image : list)
        new PhotoAlbumImageListItem(this, image);
    if (m_itemSize == QSize(0, 0)) {
        m_itemSize = QSize(30, 30);
        m_iconSize = QSize(30, 28);
        setIconSize(m_iconSize);
    }
    startLoading();
}

void PhotoAlbumImagesView::refreshTurnedIcons()
{
    bool dropped = false;
    for (int row = 0; row < count(); ++row) {
        auto *photo = static_cast<PhotoAlbumImageListItem *>(item(row));
        // An icon still being made counts with the rotation it was asked for.
        const QVariant shown = photo->data(iconRotationRole);
        const int rotation = photoRotation(photo);
        const int made = shown.isValid() ? shown.toInt()
                                         : m_requestedRotations.value(photo->imageName(), rotation);
        if (made != rotation) {
            photo->setIcon(QIcon());
            photo->setData(iconRotationRole, QVariant());
            dropped = true;
        }
    }
    if (dropped)
        startLoading();
}

void PhotoAlbumImagesView::setThumbnailSize(int s)
{
    if (m_itemSize == QSize(s, s))
        return;
    for (int row = 0; row < count(); ++row) {
        auto *photo = static_cast<PhotoAlbumImageListItem *>(item(row));
        QPixmapCache::remove(pixmapCacheKey(photo->imageName(), photoRotation(photo)));
        photo->setIcon(QIcon());
        photo->setData(iconRotationRole, QVariant());
    }
    m_itemSize = QSize(s, s);
    m_iconSize = QSize(s, s - 2);
    setIconSize(m_iconSize);
    startLoading();
}

void PhotoAlbumImagesView::clearImages()
{
    m_loader->stop();
    clear();
    verticalScrollBar()->setValue(0);
}

PhotoAlbumImageListItem *PhotoAlbumImagesView::findImageItem(const QString &name) const
{
    for (int row = 0; row < count(); ++row) {
        auto *photo = static_cast<PhotoAlbumImageListItem *>(item(row));
        if (photo->imageName() == name)
            return photo;
    }
    return nullptr;
}

void PhotoAlbumImagesView::moveSelectedUp()
{
    GUI_ItemViewUtils::moveSelectedItemsUp(this);
}

void PhotoAlbumImagesView::moveSelectedDown()
{
    GUI_ItemViewUtils::moveSelectedItemsDown(this);
}

void PhotoAlbumImagesView::onItemDoubleClicked(QListWidgetItem *it)
{
    if (it)
        emit sig_keyDoubleClic();
}

void PhotoAlbumImagesView::currentItemChanged(QListWidgetItem *, QListWidgetItem *)
{}

void PhotoAlbumImagesView::startLoading()
{
    m_loader->stop();
    const WebProject *project = WebProject::currentProject();
    const QString folder = project ? project->projectContext().imagesPath() : QString();
    QVector<ImageLoadRequest> requests;
    for (int row = 0; row < count(); ++row) {
        auto *photo = static_cast<PhotoAlbumImageListItem *>(item(row));
        if (!photo->data(Qt::DecorationRole).value<QIcon>().isNull())
            continue;
        photo->setData(Qt::SizeHintRole, m_itemSize);
        const int rotation = photoRotation(photo);
        QPixmap cached;
        if (QPixmapCache::find(pixmapCacheKey(photo->imageName(), rotation), &cached)) {
            showIcon(photo, cached, rotation);
            continue;
        }
        ImageLoadRequest request;
        request.key = photo->imageName();
        request.fileName = folder + photo->imageName();
        request.size = m_iconSize;
        request.scaleMode = 1;
        request.rotation = rotation;
        requests.append(request);
        m_requestedRotations.insert(request.key, rotation);
    }
    m_loader->load(requests, true);
}

void PhotoAlbumImagesView::finishLoading()
{}

void PhotoAlbumImagesView::loaded(const QString &key, const QImage &image)
{
    PhotoAlbumImageListItem *photo = findImageItem(key);
    if (!photo)
        return;
    QPixmap pixmap(iconSize());
    if (pixmap.isNull())
        return;
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        painter.drawImage((pixmap.width() - image.width()) / 2,
                          (pixmap.height() - image.height()) / 2, image);
    }
    const int rotation = photoRotation(photo);
    const int requested = m_requestedRotations.value(key, rotation);
    QPixmapCache::insert(pixmapCacheKey(key, requested), pixmap);
    if (requested != rotation) {
        // Turned while its picture was decoded: the picture stays cached for the rotation it
        // was made with, and the turned one is asked for.
        photo->setIcon(QIcon());
        photo->setData(iconRotationRole, QVariant());
        QMetaObject::invokeMethod(this, &PhotoAlbumImagesView::startLoading, Qt::QueuedConnection);
        return;
    }
    showIcon(photo, pixmap, rotation);
}

void PhotoAlbumImagesView::onPreviewImagesSelectionChanged()
{}

void PhotoAlbumImagesView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        event->accept();
        emit sig_keyReturn();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        break;
    default:
        break;
    }
    QAbstractItemView::keyPressEvent(event);
}
