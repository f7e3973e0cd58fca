/*
 * Loads a picture in the background and paints it centred in a tool button. setImage drops the old
 * picture and starts the request, onImageLoaded records the size in the file, and paintEvent draws
 * what m_image holds at that moment, so the button stays plain until a picture is there.
 */
#include "pages/ImagePreview.h"

#include "core/util/AsyncImageRequest.h"
#include "core/util/Util.h"
#include "project/ImageTransformation.h"

#include <QPainter>

namespace {

// A picture is read no larger than this, however large the button.
const QSize previewTargetSize(200, 200);
// The free band between the button's border and the picture.
constexpr int previewMargin = 4;
// A side of the drawn picture is never thinner than this.
constexpr int previewMinimumSide = 5;

} // namespace

ImagePreview::ImagePreview(QWidget *parent, const char *name, QObject *receiver, const char *slot)
    : QToolButton(parent)
{
    setObjectName(QString::fromLatin1(name));
    if (receiver && slot)
        connect(this, SIGNAL(clicked()), receiver, slot);
}

void ImagePreview::clear()
{
    m_image.clear();
    m_sourceSize = QSize(-1, -1);
    update();
}

void ImagePreview::setImage(const QString &fileName, const ImageTransformation &transformation)
{
    m_image.clear();
    m_sourceSize = QSize(-1, -1);
    if (!fileName.isEmpty()) {
        AsyncImageRequest request(fileName);
        request.setTargetSize(previewTargetSize);
        request.setRotation(transformation.rotation());
        m_image.load(request, this, SLOT(onImageLoaded(int)), true);
    }
    update();
}

void ImagePreview::onImageLoaded(int)
{
    // A file that could not be read leaves the size unknown.
    const QSize read = m_image.request().sourceSize();
    m_sourceSize = hasImage() && read.isValid() && !read.isEmpty() ? read : QSize(-1, -1);
    update();
}

QRect ImagePreview::imageRect() const
{
    // In a button of 108 x 88 the room is 100 x 80. A picture fitted to 100 x 50 lands at left 4,
    // top 19; one fitted to 100 x 1 is stretched to 100 x 5 and lands at top 41.
    const QSize room(width() - 2 * previewMargin, height() - 2 * previewMargin);
    QSize scaled = m_image.image().size();
    Util::fitSize(scaled, room);
    if (scaled.width() < previewMinimumSide)
        scaled.setWidth(previewMinimumSide);
    if (scaled.height() < previewMinimumSide)
        scaled.setHeight(previewMinimumSide);
    const int left = (room.width() - scaled.width()) / 2 + previewMargin;
    const int top = (room.height() - scaled.height()) / 2 + previewMargin;
    return QRect(QPoint(left, top), scaled);
}

void ImagePreview::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (!hasImage())
        return;
    const QRect target = imageRect();
    QPainter painter(this);
    painter.drawImage(target, m_image.image());
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // The pen draws the right and bottom lines one pixel outside the target; the margin leaves
    // room for them.
    painter.drawRect(target);
}

QSize ImagePreview::sizeHint() const
{
    // Only 0 x 0 goes to the base class; a pair such as 0 x 40 is returned as it is.
    if (preferredSize.width() == 0 && preferredSize.height() == 0)
        return QWidget::sizeHint();
    return preferredSize;
}
