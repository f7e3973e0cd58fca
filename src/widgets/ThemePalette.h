#pragma once

#include "core/xml/XmlMapping.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPalette>
#include <QString>

// A named, ordered list of theme colours. A theme colour reference (palette index, colour role)
// is resolved against the one process-wide current palette, so changing that palette recolours
// everything that refers to it.
class ThemePalette : public XmlMapping
{
public:
    // The role of a theme's base colour, after the roles a QPalette holds.
    static constexpr int baseRole = QPalette::NoRole;
    // The roles of the four shades of each theme colour, from the lightest.
    static constexpr int shadeRoles[]
        = {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Mid};

    ThemePalette() = default;
    ~ThemePalette() override = default;

    QString name() const { return m_name; }
    const QList<QColor> &colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    void setColor(int n, const QColor &color);
    void setDefaultColors();

    // The palette that a harmony rule derives from a base colour: 0 the base alone,
    // 1 analogous (coef spreads the colours), 2 monochromatic, 3 triad, 5 complementary,
    // 6 compound, 7 shades. Any other rule, or an invalid base, gives no colours.
    static ThemePalette fromHarmony(int rule, const QColor &base, double coef);

    QColor baseColor(int n) const;
    QColor color(int n, int role) const;
    static QColor shadeOf(const QColor &color, int role);
    // The four shades (roles 2, 3, 4 and 5) of colour n, in ascending role order.
    QMap<int, QColor> shades(int n) const;
    QMap<int, QColor> shadesOf(const QColor &color) const;
    QList<QColor> allShades() const;

    bool operator==(const ThemePalette &other) const;
    bool operator!=(const ThemePalette &other) const { return !(*this == other); }

    void xmlSerialize(XmlMappingContext *ctx) override;

    // The current palette; filled with the default colours whenever it would be empty. Safe to
    // call from worker threads (pages are read and generated there).
    static ThemePalette &current();
    // Installs a palette as the current one. Only while no worker thread resolves colours.
    static void setCurrent(const ThemePalette &palette);

private:
    QString m_name;
    QList<QColor> m_colors;
    QList<QPalette> m_cache; // QPalette(m_colors[n]) at position n
};
