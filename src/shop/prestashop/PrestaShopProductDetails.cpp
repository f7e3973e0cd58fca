/*
 * Converts a product record to and from the variant map kept in the shop cache; both ways use the
 * same three keys, so a key renamed on one side alone would lose that member on reload.
 */
#include "shop/prestashop/PrestaShopProductDetails.h"

#include "shop/prestashop/PrestaShopJsonValues.h"

QVariant PrestaShopProductDetails::toVariant() const
{
    return QVariantMap{
        {QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("url"), url}};
}

void PrestaShopProductDetails::fromVariant(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap map = value.toMap();
    id = PrestaShopJsonValues::integer(map.value(QStringLiteral("id")), -1);
    name = PrestaShopJsonValues::text(map.value(QStringLiteral("name")));
    url = PrestaShopJsonValues::text(map.value(QStringLiteral("url")));
}
