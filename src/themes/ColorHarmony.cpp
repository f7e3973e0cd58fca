#include "themes/ColorHarmony.h"

#include <algorithm>

namespace {

// Colours as the harmony files keep them: 8 bits a channel, whatever the colour model. QColor's
// own equality also compares models and 16-bit channels, so that a harmony read back from its
// file would never equal the one it was written from.
bool sameStoredColor(const QColor &a, const QColor &b)
{
    return a.isValid() == b.isValid() && (!a.isValid() || a.rgba() == b.rgba());
}

} // namespace

bool ColorHarmony::operator==(const ColorHarmony &other) const
{
    const QList<QColor> &colors = m_palette.colors();
    const QList<QColor> &otherColors = other.m_palette.colors();
    return m_rule == other.m_rule && sameStoredColor(m_mainColor, other.m_mainColor)
           && std::equal(colors.cbegin(), colors.cend(), otherColors.cbegin(), otherColors.cend(),
                         sameStoredColor);
}

void ColorHarmony::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("name"), m_name);
    xmlMap(ctx, QStringLiteral("main_color"), m_mainColor);
    xmlMap(ctx, QStringLiteral("palette"), m_palette);
    xmlMap(ctx, QStringLiteral("rule_harmony"), m_rule);
}
