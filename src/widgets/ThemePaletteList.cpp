/*
 * Reads palettes from a file through the XML mapping and returns them as a list of copies, which
 * stays usable after the temporary reader object is gone.
 */
#include "widgets/ThemePaletteList.h"

QList<ThemePalette> ThemePaletteList::palettes() const
{
    return QList<ThemePalette>(m_palettes.items.cbegin(), m_palettes.items.cend());
}

void ThemePaletteList::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("palettes"), m_palettes);
}

QList<ThemePalette> ThemePaletteList::load(const QString &fileName)
{
    ThemePaletteList list;
    if (!list.loadFromFile(fileName, QStringLiteral("harmony"), nullptr))
        return QList<ThemePalette>();
    return list.palettes();
}
