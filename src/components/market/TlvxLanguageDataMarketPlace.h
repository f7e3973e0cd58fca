#pragma once

#include "components/market/MarketItemLanguageData.h"
#include "core/xml/XmlMappingVector.h"
#include "project/TlvxLanguageDataGeneric.h"

#include <QList>

// One language's texts of a catalogue: entry i holds the texts of article i. A list shorter
// than the catalogue has empty texts for the articles beyond its end.
class TlvxLanguageDataMarketPlace : public TlvxLanguageDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxLanguageDataMarketPlace"); }
    void copyFrom(const XmlMapping &other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Indexes copies of the entries: the stored entries are never changed by a pass.
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    QList<MarketItemLanguageData> itemList() const { return items.items; }
    // Keeps the first n entries when there are more.
    void truncateItems(int n);
    // "My cart (%) article(s)" in the language.
    static QString cartText(const QString &lang);
    // "Unavailable" in the language.
    static QString unavailableText(const QString &lang);

    XmlMappingVector<MarketItemLanguageData> items;
};
