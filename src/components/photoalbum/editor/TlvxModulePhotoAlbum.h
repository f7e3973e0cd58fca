#pragma once

#include "editor/TlvxModuleGeneric.h"

#include <QImage>
#include <QMap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTimer>

class AsyncImageLoader;
class TlvxDataPhotoAlbum;

// The editor side of a photo album. Over the offscreen rendering of the gallery markup, which
// holds no photo, it paints the photos of an album of the site's own images itself: the
// thumbnail grid of a classic album, or the first photo of a single-image album. An album of
// the outside photo service shows that service's logo under the rendering instead, with the
// gallery scripts in the rendered page's head. The photos are decoded at display size on the
// worker thread of the module's loader and kept in a cache of the module.
class TlvxModulePhotoAlbum : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    static inline const QString firstImageKey = QStringLiteral("$first_image");

    TlvxModulePhotoAlbum();
    ~TlvxModulePhotoAlbum() override;

    void refreshContent(bool isNew) override;
    void onPropertyChanged(const QString &name) override;
    void paint(QPainter *painter) override;
    void updateLiveStyle() override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
    QString previewHeadHtml() const override;

    TlvxDataPhotoAlbum *albumData() const;
    // The album a sheet is bound to: data, when module is a photo album's; else null.
    static TlvxDataPhotoAlbum *boundAlbum(WysiwygDataGeneric *data, WysiwygModuleGeneric *module);
    // The same, with the album's texts of the language being edited created when missing, so
    // that the working copy holds them before a sheet edits it.
    static TlvxDataPhotoAlbum *boundAlbumInEditedLanguage(WysiwygDataGeneric *data,
                                                          WysiwygModuleGeneric *module);
    // Brings the cache in line with the album and has the missing visible pictures loaded;
    // reset drops every thumbnail and asks for the first photo again.
    void requestImages(bool reset);
    // Number of grid cells as computed by the last request.
    int visibleCount() const { return m_visibleCount; }
    // The picture cached under the key; null when none.
    QImage cachedImage(const QString &key) const { return m_imageCache.value(key).image; }

protected slots:
    void onFinishImagesLoading();
    void photoLoaded(const QString &key, const QImage &img);

private:
    struct CacheEntry
    {
        QImage image;
        QRectF crop{0, 0, 0, 0};
        QSize size{-1, -1};
        int rotation = 0;
    };

    void paintFlickrLogo(QPainter *painter, const QRect &inner);
    void paintFirstImage(QPainter *painter, const QRect &inner);
    void paintThumbnailGrid(QPainter *painter, const QRect &inner);

    int m_visibleCount = 0;
    QMap<QString, CacheEntry> m_imageCache;
    QString m_firstImageName;
    AsyncImageLoader *m_loader;
    // Shows the pictures that arrived while a long list is being loaded.
    QTimer m_repaintTimer;
};
