#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class CroppingRectItem;
class QGraphicsPixmapItem;

// Shows a library picture darkened with a bright crop rectangle on it, and converts between the
// crop in percent of the picture (x, y, width, height) and the rectangle on the view. The
// rectangle keeps the picture's proportions: its width and height are the same percentage.
class CroppingImageWidget : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CroppingImageWidget(QWidget *parent = nullptr);

    // An empty key keeps the picture on display.
    void setImage(const QString &key);
    void refreshImage();
    void setCropping(const QRectF &crop);
    // The slider's entry: a crop ratio × 100 percent wide and high, moved back into the picture.
    void setRatioCropping(double ratio);
    double ratioCropping() const { return mRatioCropping; }
    void rebuildCropItem();
    // The crop the rectangle shows, in percent of the picture.
    QRectF croppingFromItem() const;
    // Takes the crop from where the user moved the rectangle and announces it.
    void updateCroppingFromItem();

    QRectF cropping() const { return mCropping; }
    QSize imageSize() const { return mImageSize; }
    QString imageName() const { return mImageName; }
    CroppingRectItem *cropItem() const { return mCropItem; }
    // The picture's size is known and the shown picture has an area: only then is a crop
    // taken from the rectangle.
    bool hasPicture() const;

signals:
    void croppingChanged();

private:
    QSize mImageSize{-1, -1};
    QGraphicsScene mScene;
    QGraphicsPixmapItem *mPixmapItem;
    CroppingRectItem *mCropItem;
    QPixmap mPixmap;
    QString mImageName;
    QRectF mCropping{0, 0, 0, 0};
    double mRatioCropping = 0.5;
};
