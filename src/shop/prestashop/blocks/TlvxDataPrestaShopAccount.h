#pragma once

#include "shop/prestashop/blocks/PrestaShopServiceBlockData.h"

// The shop's account block: the log-in and account creation, as the store draws them.
class TlvxDataPrestaShopAccount : public PrestaShopServiceBlockData
{
public:
    TlvxDataPrestaShopAccount();

    QString className() const override { return QStringLiteral("TlvxDataPrestaShopAccount"); }
};
