/*
 * Keeps a colour as either a fixed value or a reference into the theme palette, and converts it to
 * a QColor, to one line of text and to XML. A theme index of 0 or more selects the reference,
 * which toQColor() looks up in the current palette each time. toString() and fromString() define
 * the text that xmlSerialize() stores, and reading accepts an older attribute form as well.
 */
#include "widgets/TlvxColor.h"

#include "core/xml/XmlElement.h"
#include "core/xml/XmlMappingContext.h"

#include "core/util/Util.h"
#include "widgets/ThemePalette.h"

TlvxColor::TlvxColor(const QColor &color)
{
    setColor(color);
    // setColor() leaves m_opacity alone for a valid colour, so the percentage is derived here,
    // after that call; an opaque colour gives 100.
    m_opacity = color.isValid() ? Util::roundHalfUp(color.alphaF() * 100) : 0;
}

TlvxColor::TlvxColor(int index, int role, int opacity)
    : m_themeIndex(index)
    , m_colorRole(role)
    , m_opacity(opacity)
{}

TlvxColor &TlvxColor::setColor(const QColor &color)
{
    m_themeIndex = -1;
    if (color.isValid()) {
        m_fixedColor = color;
    } else {
        m_fixedColor = QColor();
        m_opacity = 0;
    }
    return *this;
}

void TlvxColor::setDynamicColor(int index, int role, int opacity)
{
    m_themeIndex = index;
    m_colorRole = role;
    m_opacity = opacity;
}

void TlvxColor::setAlphaF(double alpha)
{
    // The alpha is stored in both places because a reference takes it from m_opacity and a fixed
    // colour from its own alpha.
    m_opacity = Util::roundHalfUp(alpha * 100);
    m_fixedColor.setAlphaF(float(alpha));
}

int TlvxColor::alpha255() const
{
    // 20 percent gives 51; a stored opacity of 120 would give 306 and is limited to 255.
    return qBound(0, Util::roundHalfUp(m_opacity / 100.0 * 255), 255);
}

QColor TlvxColor::toQColor() const
{
    if (!isDynamic())
        return m_fixedColor;
    QColor color = ThemePalette::current().color(m_themeIndex, m_colorRole);
    color.setAlpha(alpha255());
    return color;
}

QString TlvxColor::toString() const
{
    if (!isDynamic())
        return Util::colorToHex(m_fixedColor, true);
    // Index 3 with role 4 and opacity 50 becomes "@3-4:50". The base role and full opacity are
    // left out, so the plain palette colour is just "@3".
    QString text = QLatin1Char('@') + QString::number(m_themeIndex);
    if (m_colorRole != ThemePalette::baseRole)
        text += QLatin1Char('-') + QString::number(m_colorRole);
    if (m_opacity < 100)
        text += QLatin1Char(':') + QString::number(m_opacity);
    return text;
}

bool TlvxColor::fromString(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (!text.startsWith(QLatin1Char('@'))) {
        m_themeIndex = -1;
        m_fixedColor = Util::colorFromHex(text);
        return true;
    }
    QString rest = text.mid(1);
    // The opacity is cut off first, so that the text after the dash is the role alone: "3-4:50"
    // yields 50, then "3-4" yields index 3 and role 4.
    const int colon = rest.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        m_opacity = rest.mid(colon + 1).toInt();
        rest.truncate(colon);
    } else {
        m_opacity = 100;
    }
    const int dash = rest.indexOf(QLatin1Char('-'));
    if (dash >= 0) {
        m_themeIndex = rest.left(dash).toInt();
        m_colorRole = rest.mid(dash + 1).toInt();
    } else {
        m_themeIndex = rest.toInt();
        // A missing role means the base role, just as a missing opacity means 100, matching what
        // toString() leaves out.
        m_colorRole = ThemePalette::baseRole;
    }
    return true;
}

void TlvxColor::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isReading()) {
        // Older files stored the field as a plain colour on the element itself.
        const XmlElement element = findElement(ctx, QString(), XmlElement());
        if (element.hasAttribute(QStringLiteral("val"))) {
            const QString val = element.attribute(QStringLiteral("val"));
            if (!val.isEmpty()) {
                QColor color = Util::colorFromHex(val);
                if (element.hasAttribute(QStringLiteral("alpha")))
                    color.setAlpha(
                        qBound(0, element.attribute(QStringLiteral("alpha")).toInt(), 255));
                m_fixedColor = color;
                return;
            }
            // An empty "val" makes the colour empty, but reading goes on: a "col" with text still
            // replaces it, and without one fromString() changes nothing.
            m_fixedColor = QColor();
            m_opacity = 0;
        }
    }
    QString text = ctx->isReading() ? QString() : toString();
    xmlMap(ctx, QStringLiteral("col"), text);
    if (ctx->isReading())
        fromString(text);
}

void TlvxColor::xmlSerializeElement(XmlMappingContext *context, const QString &name, bool withType)
{
    if (context->isReading() || withType || isDynamic() || m_fixedColor.isValid()) {
        XmlMapping::xmlSerializeElement(context, name, withType);
        return;
    }
    // The tags are written by hand so that the start tag can carry the attribute. xmlSerialize()
    // adds "col" between them, and indent() and unindent() have to stay paired.
    context->writeIndentedLine(QStringLiteral("<%1 %2=\"\">").arg(name, valAttribute));
    context->indent();
    xmlSerialize(context);
    context->unindent();
    context->writeIndentedLine(QStringLiteral("</%1>").arg(name));
}
