#include "shop/prestashop/blocks/TlvxDataPrestaShopAccount.h"

#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"

namespace {

const PrestaShopServiceBlockData::Family accountFamily{
    PrestaShopPainter::AccountBlock, "vq-presta-ac-", "vq-presta-err-ac-",
    &PrestaShopSynchronizer::accountRendererUrl, false};

} // namespace

TlvxDataPrestaShopAccount::TlvxDataPrestaShopAccount()
    : PrestaShopServiceBlockData(accountFamily)
{}
