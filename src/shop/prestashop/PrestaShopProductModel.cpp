#include "shop/prestashop/PrestaShopProductModel.h"

PrestaShopProductModel::Product::List PrestaShopProductModel::toProductList(const QStringList &ids)
{
    Product::List products;
    products.reserve(ids.size());
    for (const QString &id : ids)
        products.append(Product(id.toInt()));
    return products;
}

QStringList PrestaShopProductModel::toStringList(const Product::List &products)
{
    QStringList ids;
    ids.reserve(products.size());
    for (const Product &product : products)
        ids.append(QString::number(product.id));
    return ids;
}
