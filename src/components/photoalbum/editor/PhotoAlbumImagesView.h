#pragma once

#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QSize>

class AsyncImageLoader;
class PhotoAlbumImageList;
class PhotoAlbumImageListItem;

// The list of an album's photos in its images sheet. The thumbnails are decoded one after the
// other on the worker thread of the view's own loader, in row order, and kept in the
// application's pixmap cache under the photo's name and rotation, so that showing the same
// photos again decodes nothing.
class PhotoAlbumImagesView : public QListWidget
{
    Q_OBJECT

public:
    explicit PhotoAlbumImagesView(QWidget *parent = nullptr);

    // Shows the photos; items, selection and icons stay when they already show equal photos,
    // but for the icons of photos turned since in their items, which are made again.
    void setImages(const PhotoAlbumImageList &images);
    // Makes again the icons of the photos turned in their items (the properties dialog turns
    // the item's own copy) since their icons were made.
    void refreshTurnedIcons();
    // Items of s × s with icons of s × (s − 2); a new size loads every icon again.
    void setThumbnailSize(int s);
    void clearImages();
    PhotoAlbumImageListItem *findImageItem(const QString &name) const;
    void moveSelectedUp();
    void moveSelectedDown();

    // The key of a photo's thumbnail in the pixmap cache.
    static QString pixmapCacheKey(const QString &name, int rotation);

signals:
    void virtualItemSelectionChanged();
    void sig_keyDoubleClic();
    // Delete is left to the list's own handling and the sheet's shortcuts: never emitted.
    void sig_keyDelete();
    void sig_keyReturn();

protected slots:
    void onItemDoubleClicked(QListWidgetItem *it);
    void currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void startLoading();
    void finishLoading();
    void loaded(const QString &key, const QImage &image);
    void onPreviewImagesSelectionChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    AsyncImageLoader *m_loader;
    QSize m_iconSize{-1, -1};
    QSize m_itemSize{-1, -1};
    // The rotation each photo's picture was last asked of the loader with, by photo name.
    QHash<QString, int> m_requestedRotations;
};
