/*
 * Sets up the cart block and takes its page address from the synchroniser's cart renderer; the
 * base class does the rest.
 */
#include "shop/prestashop/blocks/editor/TlvxModulePrestaShopCart.h"

#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QCoreApplication>

TlvxModulePrestaShopCart::TlvxModulePrestaShopCart()
    : AbstractPrestaShopModule(PrestaShopModuleInfos())
{
    // Both sizes are equal, which fixes the block at 175 by 30.
    setInfos(blockInfos(
        2, QCoreApplication::translate("TlvxModulePrestaShopCart", "New-Marketwell Cart"),
        QStringLiteral("GeneralPrestaShopCartInspector"), QSize(175, 30), QSize(175, 30)));
}

QString TlvxModulePrestaShopCart::rendererUrl() const
{
    return shopRendererUrl(&PrestaShopSynchronizer::cartRendererUrl);
}
