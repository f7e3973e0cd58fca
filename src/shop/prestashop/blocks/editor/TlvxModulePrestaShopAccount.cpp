/*
 * Sets up the account block and takes its page address from the synchroniser's account renderer,
 * leaving loading and painting to the base class.
 */
#include "shop/prestashop/blocks/editor/TlvxModulePrestaShopAccount.h"

#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QCoreApplication>

TlvxModulePrestaShopAccount::TlvxModulePrestaShopAccount()
    : AbstractPrestaShopModule(PrestaShopModuleInfos())
{
    // The width of -1 leaves the block free to widen, while the height stays at 17.
    setInfos(blockInfos(
        1, QCoreApplication::translate("TlvxModulePrestaShopAccount", "New-Marketwell Account"),
        QStringLiteral("GeneralPrestaShopAccountInspector"), QSize(250, 17), QSize(-1, 17)));
}

QString TlvxModulePrestaShopAccount::rendererUrl() const
{
    return shopRendererUrl(&PrestaShopSynchronizer::accountRendererUrl);
}
