#pragma once

#include "components/market/MarketDefinitionFile.h"
#include "components/market/MarketDesign.h"
#include "components/market/MarketItemList.h"
#include "project/PublicationLock.h"
#include "project/TlvxDataGeneric.h"

#include <QList>
#include <QString>

class MarketItemLanguageData;
class MarketItemLayout;
class TlvxLanguageDataMarketPlace;

// The data of an e-shop catalogue placed on a page: its articles, the design of its product
// boxes, the record of its definition file, the critical id that changes whenever articles are
// added, removed or reordered, and the largest side of the published big pictures. The texts of
// the articles live in one language item per language. Its published files go into a folder of
// its own named after its page and id.
class TlvxDataMarketPlace : public TlvxDataGeneric
{
public:
    static inline const QString stockFileKey = QStringLiteral("vq_global_market_stock.js");

    TlvxDataMarketPlace();

    QString className() const override { return QStringLiteral("TlvxDataMarketPlace"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    // A new unid, and so a new folder, and a new id for every article.
    void renewIdentity() override;
    // Articles read take ids from the component's id and their place in the list: every
    // reading of the page publishes them under the same ids.
    void xmlSerialize(XmlMappingContext *ctx) override;
    // The keys of the catalogue, in place of the base's background.
    void xmlSerializeData(XmlMappingContext *ctx) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    void refreshData() override;
    bool hasBackground() const override { return true; }
    // The cart bar and the grid of product boxes; an empty text without a context. Pages are
    // written on several threads at once, so this and the page writing change nothing in the
    // component.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // Publishes the article pictures and the language's definition file, then appends the HTML
    // when the page collects output.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;
    // One product box at box (in the product area) for article index.
    QString productBoxHtml(HTMLElementTemplateContext *ctx, int index, const QRect &box,
                           MarketItemLayout &layout, const MarketItem &item,
                           const MarketItemLanguageData &texts) const;

    // The texts of the language; created when missing unless create is false (null then).
    TlvxLanguageDataMarketPlace *languageData(const QString &code, bool create = true);
    // The article texts of the language, empty when it has none; creates nothing.
    QList<MarketItemLanguageData> itemTexts(const QString &code) const;

    // "vq_" + page file name (".wpml" written "_p", ".wtml" "_t") + "/market_" + unid + "/".
    QString componentFolder() const;
    // The folder without its last "/".
    QString componentId() const;
    // Where the search index finds the texts of article index on the page being indexed.
    QString searchLocation(const ResourceReferenceOperation *op, int index) const;
    // Has the definition file written and published again.
    void updateDefinitionReference() { xml_definition.updateReference(); }
    QString criticalIdModif() const { return crit_id_modif; }
    // A new critical id, and the site's stock file marked for regeneration; false, logging it,
    // when the project has no stock file (the new id stays).
    bool renewCriticalIdModif();
    void computeLayout(MarketItemLayout &layout) const;
    // The program's default quality of published pictures.
    static int imageQuality();
    // The currency pattern of the current project's e-shop options.
    static QString currencyFormat();
    // A copy of the article, or a default one past the end.
    MarketItem itemAt(int index) const;

    MarketItemList &marketItems() { return market_items; }
    const MarketItemList &marketItems() const { return market_items; }
    MarketDesign &design() { return m_design; }
    const MarketDesign &design() const { return m_design; }
    MarketDefinitionFile &definitionFile() { return xml_definition; }
    const MarketDefinitionFile &definitionFile() const { return xml_definition; }

    int img_max_resolution = 600;

private:
    void listItems(ResourceReferenceOperation *op);

    MarketItemList market_items;
    MarketDesign m_design;
    MarketDefinitionFile xml_definition;
    QString crit_id_modif;

    // The definition file's publication changes its reference for a moment: one page at a
    // time publishes it.
    PublicationLock m_publication;
};
