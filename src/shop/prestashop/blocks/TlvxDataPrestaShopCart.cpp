#include "shop/prestashop/blocks/TlvxDataPrestaShopCart.h"

#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"

namespace {

const PrestaShopServiceBlockData::Family cartFamily{PrestaShopPainter::CartBlock, "vq-presta-ca-",
                                                    "vq-presta-err-ca-",
                                                    &PrestaShopSynchronizer::cartRendererUrl, true};

} // namespace

TlvxDataPrestaShopCart::TlvxDataPrestaShopCart()
    : PrestaShopServiceBlockData(cartFamily)
{}
