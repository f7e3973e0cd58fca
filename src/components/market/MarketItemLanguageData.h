#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>
#include <QStringList>

class ResourceReferenceOperation;

// The texts of one catalogue article in one language: title, sub title, description, and the
// names of its three option groups and of their values.
class MarketItemLanguageData : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override;
    // The article's share of the font glyph and search indexations; language is the item's
    // language for the search indexation, empty otherwise.
    void applyResourceOperation(const QString &language, ResourceReferenceOperation *op) const;

    QString title;
    QString sub_title;
    QString description;
    QString options_0_title;
    QString options_1_title;
    QString options_2_title;
    QStringList options_0;
    QStringList options_1;
    QStringList options_2;
    // The entry's position in its list, set just before a search indexation; not stored.
    int itemIndex = 0;
};
