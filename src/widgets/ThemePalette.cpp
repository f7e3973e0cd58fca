#include "widgets/ThemePalette.h"

#include "core/xml/XmlMappingContext.h"

#include "core/util/Util.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

// Stored theme references carry these role numbers.
static_assert(QPalette::NoRole == 17);
static_assert(QPalette::Light == 2);
static_assert(QPalette::Midlight == 3);
static_assert(QPalette::Dark == 4);
static_assert(QPalette::Mid == 5);

namespace {

constexpr int baseRole = QPalette::NoRole;
constexpr int shadeRoles[] = {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Mid};

// Roles whose brush a derived QPalette holds; stored text may carry any number, and an index
// outside the brush table must never reach QPalette.
bool isBrushRole(int role)
{
    return (role >= 0 && role < baseRole) || role == QPalette::ToolTipBase
           || role == QPalette::ToolTipText;
}

QColor roleColor(const QPalette &palette, int role)
{
    if (!isBrushRole(role))
        return QColor(Qt::black);
    return palette.brush(QPalette::Current, QPalette::ColorRole(role)).color();
}

QMutex &currentMutex()
{
    static QMutex mutex;
    return mutex;
}

ThemePalette &currentInstance()
{
    static ThemePalette palette;
    return palette;
}

} // namespace

void ThemePalette::setColors(const QList<QColor> &colors)
{
    m_colors.clear();
    m_cache.clear();
    for (const QColor &color : colors) {
        m_colors.append(color);
        m_cache.append(QPalette(color));
    }
}

void ThemePalette::setColor(int n, const QColor &color)
{
    if (n < 0 || n >= m_colors.size())
        return;
    m_colors[n] = color;
    m_cache[n] = QPalette(color);
}

void ThemePalette::setDefaultColors()
{
    QList<QColor> colors;
    for (const char *name : {"#71a434", "#9de34c", "#feaf3f", "#268ab1", "#e3f3fe"})
        colors.append(QColor(QLatin1String(name)));
    setColors(colors);
}

QColor ThemePalette::baseColor(int n) const
{
    if (n < 0 || n >= m_colors.size())
        return QColor(Qt::black);
    return m_colors.at(n);
}

QColor ThemePalette::color(int n, int role) const
{
    if (n < 0 || n >= m_colors.size())
        return QColor(Qt::black);
    if (role == baseRole)
        return m_colors.at(n);
    return roleColor(m_cache.at(n), role);
}

QColor ThemePalette::shadeOf(const QColor &color, int role)
{
    return roleColor(QPalette(color), role);
}

QMap<int, QColor> ThemePalette::shades(int n) const
{
    QMap<int, QColor> result;
    if (n < 0 || n >= m_colors.size())
        return result;
    for (int role : shadeRoles)
        result.insert(role, roleColor(m_cache.at(n), role));
    return result;
}

QMap<int, QColor> ThemePalette::shadesOf(const QColor &color) const
{
    const int n = m_colors.indexOf(color);
    return n < 0 ? QMap<int, QColor>() : shades(n);
}

QList<QColor> ThemePalette::allShades() const
{
    QList<QColor> result;
    for (int n = 0; n < m_colors.size(); ++n)
        result += shades(n).values();
    return result;
}

bool ThemePalette::operator==(const ThemePalette &other) const
{
    return m_colors == other.m_colors;
}

void ThemePalette::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("name"), m_name);
    if (ctx->isReading()) {
        QString text;
        xmlMap(ctx, QStringLiteral("colors"), text);
        QList<QColor> colors;
        const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &part : parts)
            colors.append(Util::colorFromHex(part));
        setColors(colors);
    } else {
        QString text;
        for (const QColor &color : std::as_const(m_colors))
            text += Util::colorToHex(color, true) + QLatin1Char(',');
        xmlMap(ctx, QStringLiteral("colors"), text);
    }
}

ThemePalette &ThemePalette::current()
{
    QMutexLocker locker(&currentMutex());
    ThemePalette &palette = currentInstance();
    if (palette.m_colors.isEmpty())
        palette.setDefaultColors();
    return palette;
}

void ThemePalette::setCurrent(const ThemePalette &palette)
{
    QMutexLocker locker(&currentMutex());
    ThemePalette &target = currentInstance();
    target.m_name = palette.m_name;
    target.m_colors = palette.m_colors;
    target.m_cache = palette.m_cache;
    if (target.m_colors.isEmpty())
        target.setDefaultColors();
}
