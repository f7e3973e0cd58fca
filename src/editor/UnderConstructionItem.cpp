/*
 * Lays a banner text out to the width of a view and paints it over a tiled picture. updateBanner
 * has to run before paint, because it prepares the static text and sets the rectangle whose height
 * decides how the picture is scaled. The scaled picture is kept in the application-wide pixmap
 * cache, so it is loaded again only when the cache has no entry for that height.
 */
#include "editor/UnderConstructionItem.h"

#include <QGraphicsView>
#include <QPainter>
#include <QPixmapCache>
#include <QTextOption>

#include <limits>

namespace {

const QString backgroundPicture
    = QStringLiteral(":/wysiwyg/wysiwyg/under-construction-background.png");

} // namespace

UnderConstructionItem::UnderConstructionItem(QGraphicsItem *parent)
    : QGraphicsRectItem(parent)
{
    m_font.setPixelSize(11);
    m_font.setWeight(QFont::Bold);
    QTextOption option;
    option.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_text.setTextOption(option);
    // Without a pen the bounding rectangle is the strip itself.
    setPen(Qt::NoPen);
    setZValue(std::numeric_limits<int>::max());
}

void UnderConstructionItem::updateBanner(QGraphicsView *view, const QString &text)
{
    if (text != m_text.text())
        m_text.setText(text);
    const int width = view->viewport()->width();
    if (m_text.textWidth() != width)
        m_text.setTextWidth(width);
    m_text.prepare(QTransform(), m_font);
    const QPointF topLeft = view->mapToScene(QPoint(0, 0));
    // A text 14.6 high gives a strip of 14 + 2 * 3 + 1 = 21.
    setRect(QRectF(topLeft.x(), topLeft.y(), m_text.textWidth(),
                   int(m_text.size().height()) + 2 * m_margin + m_extraHeight));
}

void UnderConstructionItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = boundingRect();
    // The height is part of the key, so a text that wraps onto more lines gets its own picture,
    // not one scaled for another height.
    const QString key = QStringLiteral("%1-%2").arg(backgroundPicture).arg(r.height());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture.load(backgroundPicture);
        if (!picture.isNull() && picture.height() != int(r.height()))
            picture = picture.scaledToHeight(int(r.height()), Qt::SmoothTransformation);
        if (!QPixmapCache::insert(key, picture))
            qWarning().noquote() << Q_FUNC_INFO << "Can't cache pixmap" << key;
    }
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(m_font);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    painter->drawTiledPixmap(r, picture, QPointF(0, 0));
    painter->drawStaticText(QPointF(r.x() + m_margin, r.y() + m_margin), m_text);
    painter->restore();
}
