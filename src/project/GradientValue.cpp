#include "project/GradientValue.h"

#include "core/util/HtmlUtil.h"
#include "core/util/Util.h"

#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

QColor brushColor(const TlvxColor &value, int opacity)
{
    QColor color = value.toQColor();
    if (!color.isValid())
        return QColor(0, 0, 0, 0);
    color.setAlpha(int(double(color.alpha() * opacity) / 100));
    return color;
}

QString coordinate(int value)
{
    return QString::number(double(value), 'g', 6);
}

} // namespace

GradientValue::GradientValue()
{
    m_col1.setColor(QColor(0, 0, 0, 0));
    m_col2.setColor(QColor(0, 0, 0, 0));
}

void GradientValue::setPoints(const QPointF &pt1, const QPointF &pt2)
{
    m_pt1 = pt1;
    m_pt2 = pt2;
}

bool GradientValue::isValid() const
{
    return m_col1.isValid() || m_col2.isValid();
}

void GradientValue::endPoints(const QSizeF &size, QPointF *start, QPointF *end) const
{
    const double w = size.width();
    const double h = size.height();
    const auto scaled = [w, h](const QPointF &p) {
        return QPointF(p.x() * w / 100, p.y() * h / 100);
    };
    *start = scaled(m_pt1);
    *end = scaled(m_pt2);
    if (m_pt1.x() == m_pt2.x() || m_pt1.y() == m_pt2.y())
        return;

    // The colour bands run along the perpendicular bisector of pt1-pt2 in percent space; scaling
    // to a box that is not square tilts it, so the end points are projected onto the axis that
    // stays perpendicular to the scaled bisector.
    const QPointF m((m_pt1.x() + m_pt2.x()) * 0.5, (m_pt1.y() + m_pt2.y()) * 0.5);
    const double k = -1 / ((m_pt2.y() - m_pt1.y()) / (m_pt2.x() - m_pt1.x()));
    QPointF p;
    QPointF q;
    if (!Util::lineBoxIntersection(k, m.y() - k * m.x(), 100, 100, &p, &q))
        return;
    p = scaled(p);
    q = scaled(q);
    const QPointF mid = scaled(m);
    if (std::abs(p.x() - q.x()) <= 1e-12 && std::abs(p.y() - q.y()) <= 1e-12)
        return;
    const double u = (q.y() - p.y()) / (q.x() - p.x());
    const double n = -1 / u;
    const double a = mid.y() - n * mid.x();
    const auto project = [u, n, a](const QPointF &point) {
        const double s = point.y() - u * point.x();
        const double y = (n * s - u * a) / (n - u);
        return QPointF((y - s) / u, y);
    };
    *start = project(*start);
    *end = project(*end);
}

bool GradientValue::brush(QBrush *out, const QSizeF &size, int opacity) const
{
    const QColor c1 = brushColor(m_col1, opacity);
    if (!m_hasGradient) {
        *out = QBrush(c1);
        return true;
    }
    QPointF start;
    QPointF end;
    endPoints(size, &start, &end);
    QLinearGradient gradient(start, end);
    gradient.setColorAt(0, c1);
    gradient.setColorAt(1, brushColor(m_col2, opacity));
    *out = QBrush(gradient);
    return true;
}

QColor GradientValue::sampleColor() const
{
    if (!m_hasGradient)
        return m_col1.toQColor();
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0, 0));
    QBrush fill;
    brush(&fill, QSizeF(10, 10), 100);
    QPainter painter(&image);
    painter.fillRect(image.rect(), fill);
    painter.end();
    return image.pixelColor(5, 5);
}

QString GradientValue::toCssBackground(const QSize &size, bool asParameters) const
{
    QColor c1 = m_col1.toQColor();
    QColor c2 = m_col2.toQColor();
    if (c1 == c2 || !m_hasGradient) {
        if (asParameters)
            return HtmlUtil::cssColor(c1);
        return (c1 == c2 ? QStringLiteral("background:") : QStringLiteral("background-color:"))
               + HtmlUtil::cssColor(c1) + QLatin1Char(';');
    }
    // A transparent end fades the other colour out instead of greying through black.
    if (c1.alpha() == 0 && c2.alpha() > 0) {
        c1 = c2;
        c1.setAlpha(0);
    } else if (c2.alpha() == 0 && c1.alpha() > 0) {
        c2 = c1;
        c2.setAlpha(0);
    }

    QPointF start;
    QPointF end;
    endPoints(QSizeF(size), &start, &end);
    const int x1 = Util::roundHalfUp(start.x());
    const int y1 = Util::roundHalfUp(start.y());
    const int x2 = Util::roundHalfUp(end.x());
    const int y2 = Util::roundHalfUp(end.y());
    const QString color1 = HtmlUtil::cssColor(c1);
    const QString color2 = HtmlUtil::cssColor(c2);
    if (asParameters) {
        return coordinate(x1) + QLatin1Char(' ') + coordinate(y1) + QLatin1Char(' ')
               + coordinate(x2) + QLatin1Char(' ') + coordinate(y2) + QLatin1Char(' ') + color1
               + QLatin1Char(' ') + color2;
    }

    QString text = QStringLiteral("background:-webkit-gradient(linear,") + coordinate(x1)
                   + QLatin1Char(' ') + coordinate(y1) + QStringLiteral(", ") + coordinate(x2)
                   + QLatin1Char(' ') + coordinate(y2) + QStringLiteral(",from(") + color1
                   + QStringLiteral("),to(") + color2 + QStringLiteral("));");

    double degrees = std::atan2(-double(y2 - y1), double(x2 - x1)) * 180 / M_PI;
    if (degrees < 0)
        degrees += 360;
    if (qFuzzyCompare(degrees, 360.0))
        degrees = 0;
    const int angle = Util::roundHalfUp(degrees);

    const int w = size.width();
    const int h = size.height();
    QString corner;
    QPointF cornerPoint;
    if (angle == 0 || angle >= 270) {
        corner = QStringLiteral("top left");
        cornerPoint = QPointF(0, 0);
    } else if (angle < 90) {
        corner = QStringLiteral("bottom left");
        cornerPoint = QPointF(0, h - 1);
    } else if (angle < 180) {
        corner = QStringLiteral("bottom right");
        cornerPoint = QPointF(w - 1, h - 1);
    } else {
        corner = QStringLiteral("top right");
        cornerPoint = QPointF(w - 1, 0);
    }

    // Foot of the perpendicular from the start corner onto the gradient line.
    const QPointF from(x1, y1);
    const QPointF to(x2, y2);
    const QPointF direction = to - from;
    const double length2 = QPointF::dotProduct(direction, direction);
    QPointF foot = cornerPoint;
    if (length2 > 0)
        foot = from + direction * (QPointF::dotProduct(cornerPoint - from, direction) / length2);
    const int d1 = Util::roundHalfUp(QLineF(foot, from).length());
    const int d2 = Util::roundHalfUp(QLineF(foot, to).length());

    text += QStringLiteral("background:-moz-linear-gradient(") + corner + QLatin1Char(' ')
            + coordinate(angle) + QStringLiteral("deg,") + color1 + QLatin1Char(' ')
            + QString::number(d1) + QStringLiteral("px,") + color2 + QLatin1Char(' ')
            + QString::number(d2) + QStringLiteral("px);");
    return text;
}

QString GradientValue::toGradientParamClass(const QSize &size, int borderWidth,
                                            const QColor &borderColor) const
{
    QString text;
    text.reserve(96);
    text += QLatin1StringView("vq-bg-gradient param[grad(");
    text += toCssBackground(size, true);
    text += QLatin1StringView(") ");
    if (borderColor.alpha() > 0) {
        text += QLatin1StringView("border(");
        text += QString::number(borderWidth);
        text += QLatin1Char(' ');
        text += HtmlUtil::cssColor(borderColor);
        text += QLatin1Char(')');
    }
    text += QLatin1StringView("] ");
    return text;
}

void GradientValue::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("pt1"), m_pt1);
    xmlMap(ctx, QStringLiteral("pt2"), m_pt2);
    xmlMap(ctx, QStringLiteral("col1"), m_col1);
    xmlMap(ctx, QStringLiteral("col2"), m_col2);
    xmlMap(ctx, QStringLiteral("has_gradient"), m_hasGradient);
}
