/*
 * Holds theme colours together with the QPalette that Qt derives from each, and answers a pair of
 * index and role from them. One shared instance serves as the current palette and is reached under
 * a mutex, which also guards its filling with defaults. Palettes come from a list of colours, from
 * XML text, or from a harmony rule that turns a base colour around a colour wheel. All three go
 * through setColors(), which keeps the colours and their derived palettes in step.
 */
#include "widgets/ThemePalette.h"

#include "core/xml/XmlMappingContext.h"

#include "core/util/Util.h"
#include "widgets/HarmonyWheel.h"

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

// Roles whose brush a derived QPalette holds; stored text may carry any number, and an index
// outside the brush table must never reach QPalette.
bool isBrushRole(int role)
{
    // NoRole, 17, lies between the ordinary roles and the tool tip roles, so a single range test
    // would let it through.
    return (role >= 0 && role < ThemePalette::baseRole) || role == QPalette::ToolTipBase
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
    // A function-local static is built on first use, so the mutex is ready even if the palette is
    // wanted during static initialisation.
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
    // Both lists must keep the same length: color() and shades() check n against m_colors only and
    // then index m_cache with it.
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
    // A stored reference may name a colour that a shorter palette lacks, for instance index 6 with
    // five colours; it resolves to black.
    if (n < 0 || n >= m_colors.size())
        return QColor(Qt::black);
    return m_colors.at(n);
}

QColor ThemePalette::color(int n, int role) const
{
    if (n < 0 || n >= m_colors.size())
        return QColor(Qt::black);
    // The base role has no brush, so roleColor() would answer black for it; it has to be handled
    // before that call.
    if (role == ThemePalette::baseRole)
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
    for (int role : ThemePalette::shadeRoles)
        result.insert(role, roleColor(m_cache.at(n), role));
    return result;
}

QMap<int, QColor> ThemePalette::shadesOf(const QColor &color) const
{
    // QColor equality compares the colour model as well as the components, so an HSV colour does
    // not match the same colour held as RGB. With duplicates the first one is used.
    const int n = m_colors.indexOf(color);
    return n < 0 ? QMap<int, QColor>() : shades(n);
}

QList<QColor> ThemePalette::allShades() const
{
    QList<QColor> result;
    // Each colour adds four entries sorted by role number, so colour n starts at position 4 * n;
    // the five default colours give 20 entries.
    for (int n = 0; n < m_colors.size(); ++n)
        result += shades(n).values();
    return result;
}

bool ThemePalette::operator==(const ThemePalette &other) const
{
    // The name does not count, and the cache follows from the colours.
    return m_colors == other.m_colors;
}

void ThemePalette::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("name"), m_name);
    if (ctx->isReading()) {
        QString text;
        xmlMap(ctx, QStringLiteral("colors"), text);
        QList<QColor> colors;
        // Writing puts a comma after every colour, the last one included; skipping empty parts
        // keeps that comma from adding a further colour.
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
    // The lock covers the lookup and the filling with defaults, not the caller's later use of the
    // reference. This is why setCurrent() must not run while worker threads resolve colours.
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
    // The instance is changed in place, so references handed out by current() stay valid and show
    // the new colours. The cache is copied along to match them.
    target.m_name = palette.m_name;
    target.m_colors = palette.m_colors;
    target.m_cache = palette.m_cache;
    if (target.m_colors.isEmpty())
        target.setDefaultColors();
}

namespace {

QColor hsvColor(double hue, double saturation, double value)
{
    QColor color;
    color.setHsvF(float(hue), float(saturation), float(value), 1.0f);
    return color;
}

// The colour re-set with its own hue and the given saturation and value.
QColor withSaturationValue(const QColor &color, double saturation, double value)
{
    // A grey has the hue -1, which setHsvF() accepts, so it stays a grey here.
    return hsvColor(color.hueF(), saturation, value);
}

QList<QColor> harmonyColors(int rule, const QColor &base, double coef)
{
    const double s = base.saturationF();
    const double v = base.valueF();
    // Offsets are added in degrees on the wheel, not to the hue itself; wheel() turns the sum back
    // into a fraction of a turn and uses the base's saturation.
    const double wheelAngle = 360.0 * HarmonyWheel::mapAngle(base.hueF(), true);
    const auto wheel = [s](double angle) {
        return HarmonyWheel::wheelColor(angle / 360.0, s);
    };
    // Drops the fraction of a degree and wraps at 360. As % keeps a negative sign, callers that
    // may go below zero add 720 first: 30 - 120 + 720 = 630 gives 270.
    const auto whole = [](double angle) {
        return double(int(angle) % 360);
    };

    // Every rule with five colours puts the base at position 2, and fromHarmony() relies on that
    // place.
    switch (rule) {
    case 0:
        return {base};
    case 1: {
        // A coef of 0.5 makes d 36 degrees, so the colours lie at -72, -36, 0, 36 and 72 around
        // the base. The single wrap in around() is enough while 2 * d stays within one turn, that
        // is for a coef from 0 to 2.5.
        const double d = coef * 0.2 * 360.0;
        const auto around = [&](double offset) {
            double angle = wheelAngle + offset;
            if (angle < 0)
                angle += 360.0;
            else if (angle >= 360.0)
                angle -= 360.0;
            return wheel(angle);
        };
        return {around(-2 * d), around(-d), base, around(d), around(2 * d)};
    }
    case 2: {
        const double h = base.hueF();
        return {hsvColor(h, 0.7 * s, 1.0), hsvColor(h, s, 0.5), base, hsvColor(h, 0.7 * s, 0.5),
                hsvColor(h, s, 0.8)};
    }
    case 3: {
        // Only the hue of a and b is used, since withSaturationValue() replaces the rest.
        const QColor a = wheel(whole(wheelAngle - 120 + 720));
        const QColor b = wheel(whole(wheelAngle + 120 + 720));
        return {withSaturationValue(a, 0.95 * s, 0.7 * v), withSaturationValue(a, 0.9 * s, 0.8 * v),
                base, withSaturationValue(base, 0.9 * s, 0.7 * v),
                withSaturationValue(b, 0.9 * s, v)};
    }
    case 5: {
        const QColor opposite = wheel(whole(wheelAngle + 180));
        return {withSaturationValue(base, 0.9 * s, v), withSaturationValue(base, s, 0.7 * v), base,
                withSaturationValue(opposite, s, 0.7 * v), opposite};
    }
    case 6: {
        const QColor a = wheel(whole(wheelAngle + 170 + 720));
        const QColor b = wheel(whole(wheelAngle + 150 + 720));
        const QColor d = wheel(whole(wheelAngle + 30 + 720));
        // These four shift the base's saturation and jump back up where the result would be too
        // low, staying between 0 and 1. For s = 0.3, s1 would be 0.05 and becomes 0.55; for s =
        // 0.95, s2 is 0.85.
        const double s1 = s - 0.25 < 0.1 ? s - 0.25 + 0.5 : s - 0.25;
        const double s2 = (s >= 0.9 && s <= 1.0) ? (s - 0.9) + 0.8 : (s - 0.9) + 1.0;
        const double s3 = s - 0.1 < 0.8 ? s - 0.1 + 0.2 : s - 0.1;
        const double s4 = s - 0.4 < 0.1 ? s - 0.4 + 0.8 : s - 0.4;
        return {withSaturationValue(a, s1, 0.8 * v), withSaturationValue(b, s2, v), base,
                withSaturationValue(d, s3, 0.8 * v), withSaturationValue(d, s4, 0.6 * v)};
    }
    case 7:
        // The values are fixed numbers, so apart from the base itself the result does not depend
        // on how bright the base is.
        return {withSaturationValue(base, s, 0.5), withSaturationValue(base, s, 0.75), base,
                withSaturationValue(base, s, 0.25), withSaturationValue(base, s, 0.9)};
    default:
        return {};
    }
}

} // namespace

ThemePalette ThemePalette::fromHarmony(int rule, const QColor &base, double coef)
{
    ThemePalette palette;
    if (!base.isValid())
        return palette;
    QList<QColor> colors = harmonyColors(rule, base, coef);

    // The wheel colours all have value 1, so the base colour's darkness is carried over as
    // CMYK black. A colour that would go past full black keeps the colour it has.
    const float black = base.blackF();
    for (int i = 0; i < colors.size(); ++i) {
        // In the five-colour rules this is the base, which already has its own black; adding it
        // again would darken it twice. If black is 0 it passes through the loop too and is merely
        // converted to CMYK.
        if (i == 2 && black != 0.0f)
            continue;
        float c = 0;
        float m = 0;
        float y = 0;
        float k = 0;
        colors[i].getCmykF(&c, &m, &y, &k);
        // With a base black of 0.3, a colour with k = 0.2 goes to 0.5, while one with k = 0.8
        // would reach 1.1 and is left alone.
        const float darker = k + black;
        if (darker <= 1.0f)
            colors[i].setCmykF(c, m, y, darker, 1.0f);
    }
    palette.setColors(colors);
    return palette;
}
