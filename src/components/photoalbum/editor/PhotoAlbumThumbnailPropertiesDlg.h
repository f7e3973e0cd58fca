#pragma once

#include "components/photoalbum/PhotoAlbumImage.h"

#include <QDialog>
#include <QGraphicsScene>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>

class ComboBoxLanguages;
class CropZoneItem;
class QGraphicsPixmapItem;
class QListWidget;

namespace Ui {
class PhotoAlbumThumbnailPropertiesDlgClass;
}

// Edits the photos of an album's list one after the other: texts per language, custom tooltip,
// link, thumbnail crop (a square the user drags over the darkened photo) and rotation. It works
// on a copy of the current item's photo and hands it back to the item when the user goes to
// another photo or confirms; it never touches the album itself.
class PhotoAlbumThumbnailPropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    // The list's items are PhotoAlbumImageListItems; the dialog opens on its current item.
    PhotoAlbumThumbnailPropertiesDlg(QWidget *parent, const QString &langCode, QListWidget *list);
    ~PhotoAlbumThumbnailPropertiesDlg() override;

    // The photo being edited, as it stands.
    const PhotoAlbumImage &workingImage() const { return m_image; }
    CropZoneItem *cropZone() const { return m_cropZone; }

protected slots:
    void accept() override;
    void onLangChanged(const QString &code);
    void onResetCropSize();
    void onPercentCropSizeChanged();
    void refreshCroppingZone();
    void rotateAntiClockwise();
    void rotateClockwise();
    void updatePreview();
    void on_pbLinkEdit_clicked();
    void onNext();
    void onPrevious();

private:
    bool loadCurrentImage();
    void applyCropPercent(int percent);
    void storeCrop();
    void storeTexts(const QString &code);
    void showTexts(const QString &code);
    void rotate(int angle);
    void writeBack();
    void goToRow(int row);
    void updateNavigation();
    void showLinkDescription();
    // The image item's size; empty when the photo could not be read.
    QSizeF pictureSize() const;

    std::unique_ptr<Ui::PhotoAlbumThumbnailPropertiesDlgClass> ui;
    PhotoAlbumImage m_image;
    QString m_currentLang;
    QPointer<ComboBoxLanguages> m_langSelector;
    QGraphicsScene m_scene;
    int m_cropSizeChoice = -1;
    QGraphicsPixmapItem *m_pixmapItem = nullptr;
    CropZoneItem *m_cropZone = nullptr;
    QPixmap m_picture;
    int m_fileWidth = -1;
    int m_fileHeight = -1;
    QListWidget *m_list;
};
