#pragma once

#include "core/xml/XmlMapping.h"
#include "widgets/ThemePalette.h"

#include <QColor>
#include <QString>

// A colour harmony: the reference colour, the rule that derived the palette from it (0 when
// the colours were set one by one) and the palette itself. A site keeps one; the user keeps
// favourites in a bundle.
class ColorHarmony : public XmlMapping
{
public:
    // The rules a palette can be derived by; 4 is not one of them.
    enum Rule {
        NoRule = 0,
        Analogous = 1,
        Monochromatic = 2,
        Triad = 3,
        Complementary = 5,
        Compound = 6,
        Shades = 7
    };

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QColor mainColor() const { return m_mainColor; }
    void setMainColor(const QColor &color) { m_mainColor = color; }
    const ThemePalette &palette() const { return m_palette; }
    void setPalette(const ThemePalette &palette) { m_palette = palette; }
    int rule() const { return m_rule; }
    void setRule(int rule) { m_rule = rule; }

    // Same rule, main colour and colours as stored (8 bits a channel); names (the harmony's and
    // the palette's) do not count.
    bool operator==(const ColorHarmony &other) const;
    bool operator!=(const ColorHarmony &other) const { return !(*this == other); }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QColor m_mainColor;
    ThemePalette m_palette;
    int m_rule = NoRule;
    QString m_name;
};
