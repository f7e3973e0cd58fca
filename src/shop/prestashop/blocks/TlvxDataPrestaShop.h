#pragma once

#include "project/TlvxDataGeneric.h"

#include <QString>
#include <QStringList>

class WebProject;

// The product block: the products of a list, a category, a brand or a tag of the user's store,
// which the store renders in one of its layouts, page by page. Stored in the page file with its
// filter, category, brand, layout, page size and product list; it writes no background.
class TlvxDataPrestaShop : public TlvxDataGeneric
{
public:
    TlvxDataPrestaShop();

    QString className() const override { return QStringLiteral("TlvxDataPrestaShop"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    // The block follows the site-wide look: the look's settings script is written again.
    void refreshData() override;
    bool hasBackground() const override { return true; }
    // The hidden container that the site's shop script fills, or the painter's picture in a
    // preview made while the store was unreachable and for a product list without products.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // Appends the block to a page that collects output; the block publishes no picture.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;
    // Whether the block writes the painter's picture in place of its container.
    bool writesPlaceholder(const HTMLElementTemplateContext *ctx) const;

    // The address of the store's product renderer for this block: the site's form with
    // siteForm, else the editor's. Only plain decimal product ids are passed.
    QString rendererUrl(const QString &language, WebProject *project, bool siteForm) const;

    // The fields themselves, for the inspector's bindings.
    int &filterTypeField() { return m_filterType; }
    int &categoryIdField() { return m_categoryId; }
    int &brandIdField() { return m_brandId; }
    QString &layoutNameField() { return m_layoutName; }
    int &layoutProductsField() { return m_layoutProducts; }
    bool &autoSlideField() { return m_autoSlide; }

    int filterType() const { return m_filterType; }
    void setFilterType(int type) { m_filterType = type; }
    int categoryId() const { return m_categoryId; }
    void setCategoryId(int id) { m_categoryId = id; }
    int brandId() const { return m_brandId; }
    void setBrandId(int id) { m_brandId = id; }
    QString layoutName() const { return m_layoutName; }
    void setLayoutName(const QString &name) { m_layoutName = name; }
    int layoutProducts() const { return m_layoutProducts; }
    void setLayoutProducts(int count) { m_layoutProducts = count; }
    bool autoSlide() const { return m_autoSlide; }
    void setAutoSlide(bool on) { m_autoSlide = on; }
    QStringList products() const { return m_products; }
    void setProducts(const QStringList &ids) { m_products = ids; }
    QString modificationStamp() const { return m_critIdModif; }
    void setModificationStamp(const QString &stamp) { m_critIdModif = stamp; }

private:
    int m_filterType = 0;
    int m_categoryId = -1;
    int m_brandId = -1;
    QString m_layoutName;
    int m_layoutProducts = 4;
    bool m_autoSlide = false;
    QStringList m_products;
    QString m_critIdModif;
};
