/*
 * Keeps the cached pictures of a photo album in step with its data and draws them in the editor.
 * Changes to the content, a property or the live style lead to requestImages, which evicts entries
 * that no longer match and hands the loader a list of what is missing. The loader answers through
 * photoLoaded, which finishes a picture and stores it, while a timer groups the repaints until the
 * batch ends. Painting takes the photos from the cache, so one still on its way is left out. An
 * album with an outside source skips the photo requests.
 */
#include "components/photoalbum/editor/TlvxModulePhotoAlbum.h"

#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "core/util/AsyncImageLoader.h"
#include "core/util/ImageUtil.h"
#include "editor/WysiwygComponent.h"
#include "project/ApplicationSettings.h"
#include "project/ProjectFileResources.h"
#include "project/WebProject.h"
#include "widgets/GUI_PaintUtils.h"

#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <cmath>

namespace {

// Equality of doubles within a relative tolerance, as the cache compares crops.
bool sameValue(double a, double b)
{
    // The tolerance scales with the smaller magnitude, so it shrinks to nothing when one side is
    // 0: 0 equals 0, but 0 and 1e-15 count as different.
    return std::abs(a - b) <= 1e-12 * qMin(std::abs(a), std::abs(b));
}

bool sameCrop(const QRectF &a, const QRectF &b)
{
    return sameValue(a.x(), b.x()) && sameValue(a.y(), b.y()) && sameValue(a.width(), b.width())
           && sameValue(a.height(), b.height());
}

// The picture turned clockwise by rotation degrees, then cut to the crop in percent.
QImage turnedAndCut(QImage picture, int rotation, const QRectF &crop)
{
    // The turn comes first because the crop percentages refer to the turned picture. A 400 by 200
    // photo turned by 90 becomes 200 by 400, and a crop of 25, 25, 50, 50 then cuts 100 by 200
    // pixels at (50, 100).
    if (rotation != 0)
        picture = picture.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);
    // A crop without width or height means that none is set, and the whole picture is kept.
    if (crop.width() > 0 && crop.height() > 0) {
        const double w = picture.width();
        const double h = picture.height();
        const double x = crop.x() * w / 100;
        const double y = crop.y() * h / 100;
        // The size is held to what remains right of x and below y, since QImage::copy would fill
        // any part outside the picture with blank pixels.
        const double cw = qMin(crop.width() * w / 100, w - x);
        const double ch = qMin(crop.height() * h / 100, h - y);
        picture = picture.copy(int(x), int(y), int(cw), int(ch));
    }
    return picture;
}

// A rectangle of size centred on the centre of area, in whole pixels.
QRect centredOn(const QRect &area, const QSize &size)
{
    // QRect::right() is left + width - 1, so the halves round down. For an area of 100 by 50 at
    // (0, 0) the centre is (49, 24), and a size of 20 by 10 lands at (40, 20). A size larger than
    // the area sticks out on both sides.
    const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(centre);
    return target;
}

} // namespace

TlvxModulePhotoAlbum::TlvxModulePhotoAlbum()
    : m_loader(new AsyncImageLoader(this))
{
    connect(m_loader, &AsyncImageLoader::loadingFinished, this,
            &TlvxModulePhotoAlbum::onFinishImagesLoading);
    connect(m_loader, &AsyncImageLoader::loaded, this, &TlvxModulePhotoAlbum::photoLoaded);
    // The timer is started by the first picture and not restarted while it runs, so a steady
    // stream of arrivals still repaints about every 100 ms instead of postponing the repaint to
    // the end.
    m_repaintTimer.setSingleShot(true);
    m_repaintTimer.setInterval(100);
    connect(&m_repaintTimer, &QTimer::timeout, this, &TlvxModulePhotoAlbum::repaintComponent);
}

TlvxModulePhotoAlbum::~TlvxModulePhotoAlbum()
{
    // The loader reports to this module: it ends before the members it would write go.
    m_loader->stop();
}

TlvxDataPhotoAlbum *TlvxModulePhotoAlbum::albumData() const
{
    // Null when the module has no data or data of another type, so callers check the result before
    // using it.
    return dynamic_cast<TlvxDataPhotoAlbum *>(getData());
}

TlvxDataPhotoAlbum *TlvxModulePhotoAlbum::boundAlbum(WysiwygDataGeneric *data,
                                                     WysiwygModuleGeneric *module)
{
    return qobject_cast<TlvxModulePhotoAlbum *>(module) ? dynamic_cast<TlvxDataPhotoAlbum *>(data)
                                                        : nullptr;
}

TlvxDataPhotoAlbum *TlvxModulePhotoAlbum::boundAlbumInEditedLanguage(WysiwygDataGeneric *data,
                                                                     WysiwygModuleGeneric *module)
{
    TlvxDataPhotoAlbum *album = boundAlbum(data, module);
    // The call is made for its side effect on the album, hence the ignored result. The static_cast
    // is valid here because a non-null album means that the qobject_cast in boundAlbum succeeded.
    if (album)
        album->languageData(static_cast<TlvxModulePhotoAlbum *>(module)->getCurrentLangCode());
    return album;
}

QStringList TlvxModulePhotoAlbum::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorPhotoAlbum_general"),
            QStringLiteral("InspectorPhotoAlbum_settings1"),
            QStringLiteral("InspectorPhotoAlbum_diaporama"),
            QStringLiteral("InspectorPhotoAlbum_comments"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModulePhotoAlbum::inspectorTitle() const
{
    return tr("PhotoAlbum properties");
}

void TlvxModulePhotoAlbum::requestImages(bool reset)
{
    TlvxDataPhotoAlbum *album = albumData();
    if (!album || !album->gallerySourceKey().isEmpty())
        return;
    // Forgetting the name makes the test further down fail, so the first photo is requested again
    // even if its cached picture still matches.
    if (reset)
        m_firstImageName.clear();

    const int type = album->design().galleryType();
    const QRect inner = album->innerRect();
    const QSize innerSize = inner.size();
    const PhotoAlbumOutputState grid = album->thumbnailGrid(inner);
    // This counts cells, not photos: a grid of 4 by 3 gives 12 even for a list of 5. Photos from
    // this index on get no thumbnail request.
    m_visibleCount = grid.cols * grid.rows;

    const WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    const QString folder = project->projectContext().imagesPath();
    const int t = album->thumbnailSize();

    QVector<ImageLoadRequest> requests;
    const PhotoAlbumImageList &photos = album->imageList();
    for (int i = 0; i < photos.count(); ++i) {
        const PhotoAlbumImage &photo = photos.at(i);
        const QString name = photo.imgName();
        const int rotation = photo.thumbnailRotation();
        const QRectF crop = photo.thumbnailCrop();

        // Stale entries are dropped for photos beyond the visible cells too, so a grid that grows
        // later does not pick up a picture made for an old crop, size or rotation.
        auto cached = m_imageCache.find(name);
        if (cached != m_imageCache.end()
            && (reset || !sameCrop(cached->crop, crop) || cached->size != QSize(t, t)
                || cached->rotation != rotation))
            m_imageCache.erase(cached);

        // Being absent from the cache covers both a photo that has not arrived yet and one evicted
        // just above.
        if (i < m_visibleCount && !m_imageCache.contains(name)) {
            // Large enough that the cropped part still covers the cell; cut when it arrives.
            int v = t;
            // With t = 100 and a crop of 50 by 25 percent, the candidates are 200 and 400. The
            // larger wins, because a quarter of 400 is still 100 pixels.
            if (crop.width() > 0 && crop.height() > 0)
                v = int(qMax(t * 100 / crop.width(), t * 100 / crop.height()));
            ImageLoadRequest request;
            request.key = name;
            request.fileName = folder + name;
            request.size = QSize(v, v);
            request.scaleMode = 1;
            requests.append(request);
        }

        // The large picture is needed for the first photo alone, and just in the two gallery types
        // that paint uses it for.
        if (i != 0
            || (type != PhotoAlbumDesign::ScrollingSingleImage
                && type != PhotoAlbumDesign::DiaporamaAuto))
            continue;
        auto first = m_imageCache.find(firstImageKey);
        if (first != m_imageCache.end()
            && (first->size != innerSize || first->rotation != rotation))
            m_imageCache.erase(first);
        // The entry is stored under a fixed key, so the remembered name is what reveals that
        // another photo has become the first one.
        if (m_firstImageName == name && m_imageCache.contains(firstImageKey))
            continue;
        m_firstImageName = name;
        ImageLoadRequest request;
        request.key = firstImageKey;
        request.fileName = folder + name;
        request.scaleMode = 1;
        // Rotation and crop of this picture travel with the request, whereas a thumbnail is turned
        // and cut in photoLoaded.
        request.rotation = rotation;
        if (album->design().fitImageToSlideshow()) {
            // The size is read from the file as stored, so a quarter turn swaps its sides before
            // it is compared with the area. A 4000 by 3000 photo for an area of 400 by 320 is
            // scaled to 426 by 320, which covers the area; the crop is worked out from these two
            // sizes.
            QSize s = ImageUtil::imageSize(request.fileName);
            if (rotation == 90 || rotation == 270)
                s.transpose();
            s = s.scaled(innerSize, Qt::KeepAspectRatioByExpanding);
            request.size = s;
            request.cropRect = ImageUtil::centeredCropPercent(s, innerSize);
        } else {
            request.size = innerSize;
        }
        requests.append(request);
    }

    // With nothing missing, a load already under way is left to finish.
    if (requests.isEmpty())
        return;
    // Pictures that have not arrived are still absent from the cache and therefore part of the new
    // list, so the new batch can replace the old one.
    m_loader->stop();
    m_loader->load(requests, true);
}

void TlvxModulePhotoAlbum::photoLoaded(const QString &key, const QImage &img)
{
    TlvxDataPhotoAlbum *album = albumData();
    // The list may have been emptied since the request. This check also makes the access to photo
    // 0 below valid.
    if (!album || album->imageList().count() == 0)
        return;
    CacheEntry entry;
    entry.image = img;
    if (key == firstImageKey) {
        entry.rotation = album->imageList().at(0).thumbnailRotation();
        // What is kept is the area the picture was made for, not its own size, because
        // requestImages compares this field with the inner size.
        entry.size = album->innerRect().size();
    } else {
        const PhotoAlbumImageList &photos = album->imageList();
        for (int i = 0; i < photos.count(); ++i) {
            const PhotoAlbumImage &photo = photos.at(i);
            if (photo.imgName() != key)
                continue;
            entry.crop = photo.thumbnailCrop();
            entry.rotation = photo.thumbnailRotation();
            entry.image = turnedAndCut(entry.image, entry.rotation, entry.crop);
        }
        const int t = album->thumbnailSize();
        // Again the nominal size: the side of the cell, against which requestImages checks the
        // entry.
        entry.size = QSize(t, t);
    }
    m_imageCache.insert(key, entry);
    // A long list shows its pictures as they come, without a repaint for each.
    if (!m_repaintTimer.isActive())
        m_repaintTimer.start();
}

void TlvxModulePhotoAlbum::onFinishImagesLoading()
{
    // The final repaint shows everything that has arrived, so a pending one would be redundant.
    m_repaintTimer.stop();
    repaintComponent();
}

void TlvxModulePhotoAlbum::paint(QPainter *painter)
{
    TlvxDataPhotoAlbum *album = albumData();
    if (!album)
        return;
    const QRect inner = album->innerRect();
    const QString source = album->gallerySourceKey();
    // The order of the steps sets the layers: the logo lies under the rendered markup, and the
    // photos are drawn over it.
    if (source == TlvxDataPhotoAlbum::flickrSource && WebProject::currentProject())
        paintFlickrLogo(painter, inner);
    if (source.isEmpty() && album->imageList().count() == 0)
        paintComponentIconInside(painter, tr("No images in gallery"));
    paintWebKitRenderer(painter);
    if (!source.isEmpty())
        return;
    switch (album->design().galleryType()) {
    case PhotoAlbumDesign::Classic:
        paintThumbnailGrid(painter, inner);
        break;
    case PhotoAlbumDesign::ScrollingSingleImage:
    case PhotoAlbumDesign::DiaporamaAuto:
        paintFirstImage(painter, inner);
        break;
    default:
        break;
    }
}

void TlvxModulePhotoAlbum::paintFlickrLogo(QPainter *painter, const QRect &inner)
{
    const QPixmap logo(ApplicationSettings::skinImagesFolder()
                       + QStringLiteral("components/gallery/flickr-yahoo-logo.png.v3.png"));
    if (logo.isNull())
        return;
    // A logo that fits keeps its size; a larger one is shrunk in proportion, never enlarged.
    QSize size = logo.size();
    if (size.width() > inner.width() || size.height() > inner.height())
        size.scale(inner.size(), Qt::KeepAspectRatio);
    // The painter goes on to draw the markup, so its opacity is put back afterwards.
    const qreal opacity = painter->opacity();
    painter->setOpacity(0.5);
    painter->drawPixmap(centredOn(inner, size), logo);
    painter->setOpacity(opacity);
}

void TlvxModulePhotoAlbum::paintFirstImage(QPainter *painter, const QRect &inner)
{
    // A missing key yields a default entry with a null image, so nothing is drawn until the
    // picture has arrived.
    const QImage picture = m_imageCache.value(firstImageKey).image;
    if (picture.isNull())
        return;
    // The album is not checked again because paint returns early without one. For an inner area of
    // 400 by 320 and a margin of 10, the picture is fitted into 380 by 300 and scaled up if it is
    // smaller.
    const int m = albumData()->design().innerSlideshowImageMargin();
    const QRect area = inner.adjusted(m, m, -m, -m);
    const QSize size = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter->drawImage(centredOn(area, size), picture);
}

void TlvxModulePhotoAlbum::paintThumbnailGrid(QPainter *painter, const QRect &inner)
{
    const TlvxDataPhotoAlbum *album = albumData();
    const PhotoAlbumOutputState grid = album->thumbnailGrid(inner);
    const int t = grid.image_size;
    const int g = grid.image_spacing;
    QImage shadow;
    // One shadow is built per paint and reused for each cell, as they all have the same size.
    if (album->config().hasThumbnailShadow() && t > 0) {
        QImage square(t, t, QImage::Format_RGB32);
        square.fill(Qt::black);
        shadow = GUI_PaintUtils::dropShadowImage(square, 6);
    }
    const QStringList names = album->imageList().imageNames();
    int k = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.cols; ++column, ++k) {
            if (k >= names.size())
                return;
            const auto cached = m_imageCache.constFind(names.at(k));
            // A missing picture leaves its cell empty; k still advances, so the later photos keep
            // their places.
            if (cached == m_imageCache.constEnd())
                continue;
            // Each cell has the spacing on both sides, so the step is t + 2g. With t = 100, g = 5
            // and a left margin of 20, the columns start at 25, 135 and 245.
            const QRect cell(grid.margin_left + g + column * (t + 2 * g),
                             grid.margin_top + g + row * (t + 2 * g), t, t);
            if (!shadow.isNull())
                painter->drawImage(centredOn(cell, shadow.size()), shadow);
            painter->drawImage(cell, cached->image);
        }
    }
}

void TlvxModulePhotoAlbum::refreshContent(bool isNew)
{
    TlvxModuleGeneric::refreshContent(isNew);
    TlvxDataPhotoAlbum *album = albumData();
    if (album && isNew) {
        // The defaults are set before the pictures are requested, because size and fit decide
        // which pictures are asked for and how large.
        album->setSize(QSize(400, 320));
        album->design().setFitImageToSlideshow(true);
        album->design().setInnerSlideshowImageMargin(0);
        album->design().setOpenPopupWhenClicking(false);
    }
    // Emptying the cache is enough to get the first photo again, since its remembered name counts
    // only while its entry exists.
    m_imageCache.clear();
    requestImages(false);
    if (album && isNew)
        album->updateDefinitionReference();
    initializingWebKitRenderer();
}

void TlvxModulePhotoAlbum::onPropertyChanged(const QString &name)
{
    TlvxModuleGeneric::onPropertyChanged(name);
    WysiwygComponent *item = component();
    if (item)
        item->geometry().setKeptRatioSize(QSize(100, 100));
    const TlvxDataPhotoAlbum *album = albumData();
    // Each reset drops the thumbnails and restarts the loader, so none is made while the component
    // is being resized or when no property is named.
    if (!name.isEmpty() && album && album->gallerySourceKey().isEmpty()
        && !(item && item->isResizing()))
        requestImages(true);
}

void TlvxModulePhotoAlbum::updateLiveStyle()
{
    TlvxModuleGeneric::updateLiveStyle();
    if (TlvxDataPhotoAlbum *album = albumData())
        album->updateDefinitionReference();
    // Without reset, pictures whose crop, size and rotation still match stay in the cache and are
    // not loaded again.
    requestImages(false);
    updateGeometryWekitRenderer();
}

QString TlvxModulePhotoAlbum::previewHeadHtml() const
{
    const TlvxDataPhotoAlbum *album = albumData();
    const WebProject *project = WebProject::currentProject();
    const ProjectFileResources *files = project ? project->staticFiles() : nullptr;
    if (!album || album->gallerySourceKey() != TlvxDataPhotoAlbum::flickrSource || !files)
        return QString();
    // The order matters: noConflict needs jQuery to be loaded. It gives up the global $ and keeps
    // the library under another name before the two gallery scripts run.
    return files->includeTag(QStringLiteral("jquery.js"), true)
           + QStringLiteral("<script type=\"text/javascript\">var vqJSQuery = "
                            "jQuery.noConflict();</script>")
           + files->includeTag(QStringLiteral("velloria_core.js"), true)
           + files->includeTag(QStringLiteral("vq_gallery/velloria_gallery.js"), true);
}
