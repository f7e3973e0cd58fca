#pragma once

#include "shop/prestashop/PrestaShopListModel.h"

// The shop's brands of one language, as item rows, in the order of the shop's reply.
class PrestaShopBrandModel : public PrestaShopListModel
{
    Q_OBJECT

public:
    using Brand = PrestaShopListEntry;

    explicit PrestaShopBrandModel(QObject *parent = nullptr);

    void setBrands(const Brand::List &brands) { setEntries(brands); }
    void appendBrands(const Brand::List &brands) { appendEntries(brands); }
    Brand brand(const QModelIndex &index) const { return entry(index); }

protected:
    QString placeholderText() const override;
};
