#pragma once

#include "core/xml/XmlMapping.h"

// The caption and tooltip of one image of an older photo album in one language.
class LanguageDependantDataPhotoAlbumItem : public XmlMapping
{
public:
    QString description() const { return m_description; }
    void setDescription(const QString &text) { m_description = text; }
    QString tooltip() const { return m_tooltip; }
    void setTooltip(const QString &text) { m_tooltip = text; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_description;
    QString m_tooltip;
};
