#pragma once

#include "shop/prestashop/blocks/PrestaShopServiceBlockData.h"

// The shop's currency block: the choice of the shop's currency, as the store draws them.
class TlvxDataPrestaShopCurrency : public PrestaShopServiceBlockData
{
public:
    TlvxDataPrestaShopCurrency();

    QString className() const override { return QStringLiteral("TlvxDataPrestaShopCurrency"); }
};
