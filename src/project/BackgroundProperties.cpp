#include "project/BackgroundProperties.h"

#include "core/xml/XmlMappingContext.h"

#include "project/CssText.h"
#include "project/ResourceReferenceOperation.h"
#include "widgets/GUI_PaintUtils.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

BackgroundProperties::BackgroundProperties()
{
    m_borderColor.setColor(QColor(150, 150, 150));
}

void BackgroundProperties::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("bg_image"), m_bgImage);
    xmlMap(ctx, QStringLiteral("opacity"), m_opacity);
    xmlMap(ctx, QStringLiteral("corner_size"), m_cornerSize);
    xmlMap(ctx, QStringLiteral("border_size"), m_borderSize);
    xmlMap(ctx, QStringLiteral("border_color"), m_borderColor);
    xmlMap(ctx, QStringLiteral("gradient"), m_gradient);
    xmlMap(ctx, QStringLiteral("shadow"), m_shadow);
    if (ctx->isReading()) {
        // Older files kept only this switch of the shadow.
        bool hasShadow = false;
        xmlMap(ctx, QStringLiteral("has_shadow"), hasShadow);
        if (hasShadow)
            m_shadow.setEnabled(true);
    }
}

void BackgroundProperties::setImage(const QString &key)
{
    m_bgImage = ImageResourceReference(key);
    m_bgImage.setModified();
    m_bgImage.updateSyncModification();
}

void BackgroundProperties::setCornerSize(int radius)
{
    setCornerSizes(radius, radius, radius, radius);
}

void BackgroundProperties::setCornerSizes(int topLeft, int topRight, int bottomRight,
                                          int bottomLeft)
{
    m_cornerSize
        = QStringLiteral("%1;%2;%3;%4").arg(topLeft).arg(topRight).arg(bottomRight).arg(bottomLeft);
}

void BackgroundProperties::setCornerSizes(const QList<int> &radii)
{
    if (radii.size() == 1)
        setCornerSize(radii.at(0));
    else if (radii.size() == 4)
        setCornerSizes(radii.at(0), radii.at(1), radii.at(2), radii.at(3));
}

QList<int> BackgroundProperties::cornerSizes() const
{
    // Read in place, the parts between ';' up to the fourth: every component of every page a
    // pass writes asks, and a list of the parts' strings was made and let go each time.
    QList<int> values;
    values.reserve(4);
    const QStringView text(m_cornerSize);
    for (qsizetype from = 0;;) {
        const qsizetype end = text.indexOf(QLatin1Char(';'), from);
        values.append(text.sliced(from, (end < 0 ? text.size() : end) - from).toInt());
        if (end < 0 || values.size() == 4)
            break;
        from = end + 1;
    }
    if (values.size() < 4)
        return QList<int>(4, values.first());
    return values;
}

int BackgroundProperties::maxCornerSize() const
{
    const QList<int> radii = cornerSizes();
    return std::max(0, *std::max_element(radii.cbegin(), radii.cend()));
}

bool BackgroundProperties::hasBackground() const
{
    return m_gradient.isValid() || !m_bgImage.key().isEmpty() || m_borderSize > 0;
}

QString BackgroundProperties::toCss(HTMLElementTemplateContext *ctx, const QSize &size) const
{
    if (!hasBackground())
        return QString();
    QString css = QStringLiteral("");
    if (!m_bgImage.key().isEmpty())
        css += QStringLiteral("background-image:url('") + m_bgImage.elementUrl(ctx)
               + QStringLiteral("');");
    else
        css += m_gradient.toCssBackground(size);
    if (m_opacity <= 99)
        css += CssText::opacity(m_opacity);
    return css;
}

void BackgroundProperties::repairColors()
{
    for (TlvxColor *color : {&m_gradient.col1(), &m_gradient.col2(), &m_borderColor}) {
        if (!color->isValid())
            color->setColor(QColor(0, 0, 0, 0));
    }
}

void BackgroundProperties::paintBorder(QPainter *painter, const QRect &rect) const
{
    const QColor color = m_borderColor.toQColor();
    if (m_borderSize <= 0 || !color.isValid())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QRect inner = rect.adjusted(m_borderSize, m_borderSize, -m_borderSize, -m_borderSize);
    const int limit
        = std::min((rect.right() - rect.left() + 1) / 2, (rect.bottom() - rect.top() + 1) / 2);
    QList<int> radii = cornerSizes();
    QList<int> innerRadii;
    for (int &radius : radii) {
        radius = std::min(radius, limit);
        innerRadii.append(std::max(0, radius - m_borderSize));
    }
    // The path keeps the odd-even fill rule, so the inner outline cuts the ring out.
    QPainterPath path = GUI_PaintUtils::roundedRectPath(rect, radii);
    if (inner.left() <= inner.right() && inner.top() <= inner.bottom())
        path.addPath(GUI_PaintUtils::roundedRectPath(inner, innerRadii));
    painter->fillPath(path, QBrush(color));
    painter->setBrush(QBrush());
}

void BackgroundProperties::applyResourceOperation(ResourceReferenceOperation *op)
{
    if (!m_bgImage.key().isEmpty())
        op->processImageReference(&m_bgImage, op->currentPageName());
}
