#include "shop/prestashop/blocks/TlvxDataPrestaShopCurrency.h"

#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"

namespace {

const PrestaShopServiceBlockData::Family currencyFamily{
    PrestaShopPainter::CurrencyBlock, "vq-presta-cu-", "vq-presta-err-cu-",
    &PrestaShopSynchronizer::currencyRendererUrl, false};

} // namespace

TlvxDataPrestaShopCurrency::TlvxDataPrestaShopCurrency()
    : PrestaShopServiceBlockData(currencyFamily)
{}
