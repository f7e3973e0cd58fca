#pragma once

#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingVector.h"
#include "themes/ColorHarmony.h"

#include <QList>
#include <QString>

// The user's favourite harmonies, one file in the data folder shared by every profile. Each
// operation loads a fresh bundle, changes it and saves it.
class ColorHarmonyBundle : public XmlMapping
{
public:
    static QString fileName() { return QStringLiteral("tlvx_harmony.xml"); }
    // The favourites file of the installation: the data folder followed by fileName().
    static QString filePath();

    QString xmlTagName() const override { return QStringLiteral("harmony_bundle"); }

    // Reads the file; a missing or unreadable file gives an empty bundle (false).
    bool load(const QString &path);
    // Writes the bundle. A file that existed but could not be read by load() is first kept
    // beside itself as "$corrupted_" + its name (never over an older copy): saving must not
    // lose favourites that a damaged file may still hold. False when either step fails; the
    // damaged file is then left in place.
    bool save(const QString &path);

    QList<ColorHarmony> harmonies() const;
    // Appends a copy unless an equal harmony is stored or it has no colour.
    void addHarmony(const ColorHarmony &harmony);
    // Removes the harmony at index; nothing outside the list.
    void removeHarmony(int index);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    XmlMappingVector<ColorHarmony> m_list;
    bool m_unreadableFile = false;
};
