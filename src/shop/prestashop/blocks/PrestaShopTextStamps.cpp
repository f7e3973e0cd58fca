#include "shop/prestashop/blocks/PrestaShopTextStamps.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRect>
#include <QString>

#include <cmath>

namespace {

// The pictures' texts are a handful; a bound keeps odd callers from growing the caches.
constexpr qsizetype maximumStamps = 512;

QMutex stampsMutex;

// Guarded by stampsMutex.
QHash<QString, int> &advances()
{
    static QHash<QString, int> cache;
    return cache;
}

// Guarded by stampsMutex.
QHash<QString, QImage> &stamps()
{
    static QHash<QString, QImage> cache;
    return cache;
}

template<typename Value>
void remember(QHash<QString, Value> &cache, const QString &key, const Value &value)
{
    const QMutexLocker locker(&stampsMutex);
    if (cache.size() >= maximumStamps)
        cache.clear();
    cache.insert(key, value);
}

bool movesByWholePixels(const QPainter *painter)
{
    const QTransform transform = painter->deviceTransform();
    return transform.type() <= QTransform::TxTranslate
           && transform.dx() == std::floor(transform.dx())
           && transform.dy() == std::floor(transform.dy());
}

} // namespace

int PrestaShopTextStamps::advance(QPainter *painter, const QString &text)
{
    const QString key = painter->font().key() + QLatin1Char('\n') + text;
    {
        const QMutexLocker locker(&stampsMutex);
        const auto found = advances().constFind(key);
        if (found != advances().constEnd())
            return found.value();
    }
    const int width = painter->fontMetrics().horizontalAdvance(text);
    remember(advances(), key, width);
    return width;
}

void PrestaShopTextStamps::draw(QPainter *painter, const QRect &box, int flags, const QString &text)
{
    if (box.isEmpty())
        return;
    if (!movesByWholePixels(painter)) {
        painter->drawText(box, flags, text);
        return;
    }
    // The text is laid out in a box of the same size, so the glyphs fall on the same pixels as
    // they would in the painter's box, which lies a whole number of pixels away.
    const QString key = painter->font().key() + QLatin1Char('\n')
                        + QString::number(painter->pen().color().rgba()) + QLatin1Char(' ')
                        + QString::number(flags) + QLatin1Char(' ') + QString::number(box.width())
                        + QLatin1Char('x') + QString::number(box.height()) + QLatin1Char(' ')
                        + QString::number(int(painter->renderHints())) + QLatin1Char('\n') + text;
    QImage stamp;
    {
        const QMutexLocker locker(&stampsMutex);
        stamp = stamps().value(key);
    }
    if (stamp.isNull()) {
        stamp = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        if (stamp.isNull())
            return;
        stamp.fill(Qt::transparent);
        QPainter drawing(&stamp);
        // A new painter has hints of its own (text antialiasing on): it takes the painter's.
        drawing.setRenderHints(drawing.renderHints(), false);
        drawing.setRenderHints(painter->renderHints());
        drawing.setFont(painter->font());
        drawing.setPen(painter->pen());
        drawing.drawText(QRect(QPoint(0, 0), box.size()), flags, text);
        drawing.end();
        remember(stamps(), key, stamp);
    }
    painter->drawImage(box.topLeft(), stamp);
}
