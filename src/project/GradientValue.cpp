/*
 * Turns a stored fill into a Qt brush, a sampled colour, CSS background declarations or the
 * parameter text for the page script. Brush and CSS both take their line from endPoints, which
 * maps the percent points to pixels of the box, so the two follow the same direction. The CSS path
 * then rounds that line to whole pixels and derives its angle and distances from the rounded
 * values. The methods returning a string only wrap the append methods, and the parameter class
 * reuses appendCssBackground in its parameter form.
 */
#include "project/GradientValue.h"

#include "core/util/HtmlUtil.h"
#include "core/util/Util.h"

#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

// Opacity is a percentage that scales the colour's own alpha, with the fraction dropped: alpha 255
// at 50 gives 127. A colour that is not valid becomes fully transparent.
QColor brushColor(const TlvxColor &value, int opacity)
{
    QColor color = value.toQColor();
    if (!color.isValid())
        return QColor(0, 0, 0, 0);
    color.setAlpha(int(double(color.alpha() * opacity) / 100));
    return color;
}

// A pixel coordinate as the general number form writes it: plain digits up to six of them.
void appendCoordinate(QString &text, int value)
{
    // Seven digits or more go through the 'g' form, which rounds to six significant digits:
    // 1234567 is written "1.23457e+06".
    if (value > -1000000 && value < 1000000)
        HtmlUtil::appendNumber(text, value);
    else
        text += QString::number(double(value), 'g', 6);
}

// "x1 y1", the separator, "x2 y2".
void appendPoints(QString &text, int x1, int y1, int x2, int y2, QLatin1StringView separator)
{
    appendCoordinate(text, x1);
    text += QLatin1Char(' ');
    appendCoordinate(text, y1);
    text += separator;
    appendCoordinate(text, x2);
    text += QLatin1Char(' ');
    appendCoordinate(text, y2);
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
    // One valid colour is enough; the gradient flag is not consulted.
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
    // A horizontal or vertical line stays perpendicular to its bands however the box is stretched,
    // so the scaled points are final. Returning here also keeps the slope below from dividing by
    // zero.
    if (m_pt1.x() == m_pt2.x() || m_pt1.y() == m_pt2.y())
        return;

    // The colour bands run along the perpendicular bisector of pt1-pt2 in percent space; scaling
    // to a box that is not square tilts it, so the end points are projected onto the axis that
    // stays perpendicular to the scaled bisector.
    const QPointF m((m_pt1.x() + m_pt2.x()) * 0.5, (m_pt1.y() + m_pt2.y()) * 0.5);
    // Slope of the bisector. For points (0,0) and (100,100) in a 200 by 100 box it is -1, and the
    // bisector meets the percent box at (0,100) and (100,0). Scaled, these give band slope u =
    // -0.5 and axis slope n = 2 through (100,50), so the end points move from (0,0) and (200,100)
    // to (60,-30) and (140,130).
    const double k = -1 / ((m_pt2.y() - m_pt1.y()) / (m_pt2.x() - m_pt1.x()));
    QPointF p;
    QPointF q;
    if (!Util::lineBoxIntersection(k, m.y() - k * m.x(), 100, 100, &p, &q))
        return;
    p = scaled(p);
    q = scaled(q);
    const QPointF mid = scaled(m);
    // With both intersections at one spot the bands have no slope to compute, so the plainly
    // scaled points stand.
    if (std::abs(p.x() - q.x()) <= 1e-12 && std::abs(p.y() - q.y()) <= 1e-12)
        return;
    const double u = (q.y() - p.y()) / (q.x() - p.x());
    const double n = -1 / u;
    const double a = mid.y() - n * mid.x();
    // Moves a point along its own band, y = u*x + s, to where that band crosses the axis y = n*x +
    // a. The point keeps its colour because it never leaves the band.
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
    // A gradient has no single colour, so it is painted at full opacity into a small transparent
    // square and the pixel next to the centre is read. Painting ends before the image is read.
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
    QString text;
    text.reserve(asParameters ? 64 : 200);
    appendCssBackground(text, size, asParameters);
    return text;
}

void GradientValue::appendCssBackground(QString &text, const QSize &size, bool asParameters) const
{
    QColor c1 = m_col1.toQColor();
    QColor c2 = m_col2.toQColor();
    // Compared before the transparent ends are adjusted below. Equal colours need no gradient even
    // when the flag is set; with the flag off and differing colours, only the first is written.
    // The parameter form gets the bare colour, without property name or semicolon.
    if (c1 == c2 || !m_hasGradient) {
        if (!asParameters)
            text += c1 == c2 ? QLatin1StringView("background:")
                             : QLatin1StringView("background-color:");
        HtmlUtil::appendCssColor(text, c1);
        if (!asParameters)
            text += QLatin1Char(';');
        return;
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
    // The default points (30,50) and (70,50) in a 200 by 100 box give 60 50 and 140 50. Everything
    // below works from these rounded values.
    const int x1 = Util::roundHalfUp(start.x());
    const int y1 = Util::roundHalfUp(start.y());
    const int x2 = Util::roundHalfUp(end.x());
    const int y2 = Util::roundHalfUp(end.y());
    if (asParameters) {
        appendPoints(text, x1, y1, x2, y2, QLatin1StringView(" "));
        text += QLatin1Char(' ');
        HtmlUtil::appendCssColor(text, c1);
        text += QLatin1Char(' ');
        HtmlUtil::appendCssColor(text, c2);
        return;
    }

    text += QLatin1StringView("background:-webkit-gradient(linear,");
    appendPoints(text, x1, y1, x2, y2, QLatin1StringView(", "));
    text += QLatin1StringView(",from(");
    HtmlUtil::appendCssColor(text, c1);
    text += QLatin1StringView("),to(");
    HtmlUtil::appendCssColor(text, c2);
    text += QLatin1StringView("));");

    // Pixel y grows downwards, so it is negated to get an anticlockwise angle: rightwards is 0,
    // upwards 90, straight down 270. Negative results are moved into the range up to 360, and a
    // full turn is folded back to 0.
    double degrees = std::atan2(-double(y2 - y1), double(x2 - x1)) * 180 / M_PI;
    if (degrees < 0)
        degrees += 360;
    if (qFuzzyCompare(degrees, 360.0))
        degrees = 0;
    const int angle = Util::roundHalfUp(degrees);

    const int w = size.width();
    const int h = size.height();
    QLatin1StringView corner;
    QPointF cornerPoint;
    // Picks the corner the gradient runs away from: a line going right or down starts at the top
    // left, one going up and to the right at the bottom left.
    if (angle == 0 || angle >= 270) {
        corner = QLatin1StringView("top left");
        cornerPoint = QPointF(0, 0);
    } else if (angle < 90) {
        corner = QLatin1StringView("bottom left");
        cornerPoint = QPointF(0, h - 1);
    } else if (angle < 180) {
        corner = QLatin1StringView("bottom right");
        cornerPoint = QPointF(w - 1, h - 1);
    } else {
        corner = QLatin1StringView("top right");
        cornerPoint = QPointF(w - 1, 0);
    }

    // Foot of the perpendicular from the start corner onto the gradient line.
    const QPointF from(x1, y1);
    const QPointF to(x2, y2);
    const QPointF direction = to - from;
    const double length2 = QPointF::dotProduct(direction, direction);
    // When both points round to the same pixel there is no direction to project onto, and the
    // corner itself serves as the foot.
    QPointF foot = cornerPoint;
    if (length2 > 0)
        foot = from + direction * (QPointF::dotProduct(cornerPoint - from, direction) / length2);
    const int d1 = Util::roundHalfUp(QLineF(foot, from).length());
    const int d2 = Util::roundHalfUp(QLineF(foot, to).length());

    text += QLatin1StringView("background:-moz-linear-gradient(");
    text += corner;
    text += QLatin1Char(' ');
    appendCoordinate(text, angle);
    text += QLatin1StringView("deg,");
    HtmlUtil::appendCssColor(text, c1);
    text += QLatin1Char(' ');
    HtmlUtil::appendNumber(text, d1);
    text += QLatin1StringView("px,");
    HtmlUtil::appendCssColor(text, c2);
    text += QLatin1Char(' ');
    HtmlUtil::appendNumber(text, d2);
    text += QLatin1StringView("px);");
}

QString GradientValue::toGradientParamClass(const QSize &size, int borderWidth,
                                            const QColor &borderColor) const
{
    QString text;
    text.reserve(96);
    appendGradientParamClass(text, size, borderWidth, borderColor);
    return text;
}

void GradientValue::appendGradientParamClass(QString &text, const QSize &size, int borderWidth,
                                             const QColor &borderColor) const
{
    text += QLatin1StringView("vq-bg-gradient param[grad(");
    appendCssBackground(text, size, true);
    text += QLatin1StringView(") ");
    // A fully transparent border is left out altogether, whatever its width.
    if (borderColor.alpha() > 0) {
        text += QLatin1StringView("border(");
        HtmlUtil::appendNumber(text, borderWidth);
        text += QLatin1Char(' ');
        HtmlUtil::appendCssColor(text, borderColor);
        text += QLatin1Char(')');
    }
    text += QLatin1StringView("] ");
}

void GradientValue::xmlSerialize(XmlMappingContext *ctx)
{
    // These names are the stored format: a renamed one no longer matches fills already saved.
    xmlMap(ctx, QStringLiteral("pt1"), m_pt1);
    xmlMap(ctx, QStringLiteral("pt2"), m_pt2);
    xmlMap(ctx, QStringLiteral("col1"), m_col1);
    xmlMap(ctx, QStringLiteral("col2"), m_col2);
    xmlMap(ctx, QStringLiteral("has_gradient"), m_hasGradient);
}
