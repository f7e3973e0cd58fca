/*
 * Sets up the currency block and takes its page address from the synchroniser's currency renderer;
 * the base class does the rest.
 */
#include "shop/prestashop/blocks/editor/TlvxModulePrestaShopCurrency.h"

#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QCoreApplication>

TlvxModulePrestaShopCurrency::TlvxModulePrestaShopCurrency()
    : AbstractPrestaShopModule(PrestaShopModuleInfos())
{
    // Both sizes are equal, which fixes the block at 92 by 16.
    setInfos(blockInfos(
        3, QCoreApplication::translate("TlvxModulePrestaShopCurrency", "New-Marketwell Currency"),
        QStringLiteral("GeneralPrestaShopCurrencyInspector"), QSize(92, 16), QSize(92, 16)));
}

QString TlvxModulePrestaShopCurrency::rendererUrl() const
{
    return shopRendererUrl(&PrestaShopSynchronizer::currencyRendererUrl);
}
