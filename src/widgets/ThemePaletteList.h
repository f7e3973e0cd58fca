#pragma once

#include "core/xml/XmlMappingVector.h"
#include "widgets/ThemePalette.h"

#include <QList>

// A file of palettes (root element "harmony").
class ThemePaletteList : public XmlMapping
{
public:
    QList<ThemePalette> palettes() const;
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The palettes of the file, or an empty list when it cannot be read as a "harmony" file.
    static QList<ThemePalette> load(const QString &fileName);

private:
    XmlMappingVector<ThemePalette> m_palettes;
};
