#pragma once

#include "shop/prestashop/PrestaShopProductModel.h"

#include <QList>

// The ids of products, in order, for comparing product lists.
inline QList<int> productIds(const PrestaShopProductModel::Product::List &products)
{
    QList<int> result;
    for (const PrestaShopProductModel::Product &product : products)
        result << product.id;
    return result;
}
