/*
 * Draws the picture twice, a darkened copy in the pixmap item and the bright one inside the crop
 * item above it, and keeps the crop in percent so that it does not depend on the size shown.
 * refreshImage, setCropping and setRatioCropping all end in rebuildCropItem, which turns percent
 * into scene units. A drag comes back through updateCroppingFromItem, which turns scene units into
 * percent and emits croppingChanged.
 */
#include "components/image/editor/CroppingImageWidget.h"

#include "components/image/editor/CroppingRectItem.h"
#include "core/util/ImageUtil.h"
#include "project/ImageResourceReference.h"
#include "project/WebProject.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QPainter>

CroppingImageWidget::CroppingImageWidget(QWidget *parent)
    : QGraphicsView(parent)
{
    mPixmapItem = mScene.addPixmap(QPixmap());
    mPixmapItem->setZValue(0);
    mPixmapItem->setCursor(Qt::ArrowCursor);
    mCropItem = new CroppingRectItem(&mScene);
    mCropItem->setZValue(10);
    setScene(&mScene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CroppingImageWidget::setImage(const QString &key)
{
    mImageName = key;
    if (!key.isEmpty())
        refreshImage();
}

void CroppingImageWidget::refreshImage()
{
    // The picture is loaded for the widget's present size, so a resize has to come before this
    // call.
    const QSize requested(width(), height());
    // Only a file directly inside the site's images folder is read.
    const QString file
        = ImageResourceReference(mImageName).projectFilePath(WebProject::currentProject());
    QSize source(-1, -1);
    mPixmap = file.isEmpty() ? QPixmap() : ImageUtil::loadPixmap(file, requested, &source);
    mImageSize = file.isEmpty() ? QSize(-1, -1) : source;
    // Painting detaches the copy, so mPixmap stays bright for the crop item.
    QPixmap darkened = mPixmap;
    if (!darkened.isNull()) {
        QPainter painter(&darkened);
        painter.fillRect(darkened.rect(), QColor(0, 0, 0, 70));
    }
    mPixmapItem->setPixmap(darkened);
    QSize shown = mImageSize;
    if (shown.width() > 0 && shown.height() > 0)
        shown.scale(requested, Qt::KeepAspectRatio);
    else
        shown = QSize(0, 0);
    // The scene rectangle must be set before the crop item is rebuilt, as the item limits its
    // position by it.
    mScene.setSceneRect(0, 0, shown.width(), shown.height());
    rebuildCropItem();
}

void CroppingImageWidget::setCropping(const QRectF &crop)
{
    mCropping = crop;
    mRatioCropping = crop.width() / 100;
    qDebug() << "mRatioCropping=" << mRatioCropping;
    // The height passed in is not used: a crop of 40 x 25 becomes 40 x 40 percent.
    mCropping.setWidth(100 * mRatioCropping);
    mCropping.setHeight(100 * mRatioCropping);
    rebuildCropItem();
}

void CroppingImageWidget::setRatioCropping(double ratio)
{
    mRatioCropping = ratio;
    const double s = ratio * 100;
    mCropping.setWidth(s);
    mCropping.setHeight(s);
    // At x = 70 a ratio of 0.5 gives 70 + 50 = 120, over 100, so x moves back to 50.
    if (mCropping.x() + s > 100)
        mCropping.moveLeft(100 - s);
    if (mCropping.y() + s > 100)
        mCropping.moveTop(100 - s);
    rebuildCropItem();
}

void CroppingImageWidget::rebuildCropItem()
{
    const QSizeF shown = mPixmapItem->boundingRect().size();
    const double w = shown.width();
    const double h = shown.height();
    qDebug() << "CroppingImageWidget::rebuildCropItem()" << w << "x" << h << " " << mCropping;
    mCropItem->setPixmap(mPixmap);
    // In a picture shown at 300 x 200 a crop of 10, 20, 50, 50 is placed at 30, 40 with a size of
    // 150 x 100.
    mCropItem->setCropRect(QRectF(w * mCropping.x() / 100, h * mCropping.y() / 100,
                                  w * mCropping.width() / 100, h * mCropping.height() / 100));
}

QRectF CroppingImageWidget::croppingFromItem() const
{
    const QRectF r = mCropItem->cropRectInScene();
    const QSizeF shown = mPixmapItem->boundingRect().size();
    const double w = shown.width();
    const double h = shown.height();
    // Divides by the shown size, so hasPicture has to be checked before the call.
    return QRectF(r.x() * 100 / w, r.y() * 100 / h, r.width() * 100 / w, r.height() * 100 / h);
}

bool CroppingImageWidget::hasPicture() const
{
    const QSizeF shown = mPixmapItem->boundingRect().size();
    return mImageSize.width() >= 0 && mImageSize.height() >= 0 && shown.width() > 0
           && shown.height() > 0;
}

void CroppingImageWidget::updateCroppingFromItem()
{
    if (!hasPicture())
        return;
    mCropping = croppingFromItem();
    emit croppingChanged();
}
