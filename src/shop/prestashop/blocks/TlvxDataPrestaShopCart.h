#pragma once

#include "shop/prestashop/blocks/PrestaShopServiceBlockData.h"

// The shop's cart block: the cart's items and its order button, as the store draws them.
class TlvxDataPrestaShopCart : public PrestaShopServiceBlockData
{
public:
    TlvxDataPrestaShopCart();

    QString className() const override { return QStringLiteral("TlvxDataPrestaShopCart"); }
};
