#include "shop/prestashop/PrestaShopRegistration.h"

#include "core/xml/XmlMappingRegistration.h"
#include "project/ApplicationSettings.h"
#include "project/PrestaShopHooks.h"
#include "project/SiteFileRegistry.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "shop/prestashop/PSVQConfigSynchronizedContainer.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopAccount.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopCart.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopCurrency.h"

void registerPrestaShopHooks()
{
    PrestaShopHooks &hooks = PrestaShopHooks::instance();
    hooks.create = [](WebProject *project) {
        return new PrestaShopSynchronizer(project);
    };
    hooks.opened = [](PrestaShopSynchronizer *synchronizer, const QString &baseUrl) {
        synchronizer->setBaseUrl(baseUrl);
        synchronizer->loadCacheFromDisk();
    };
    // The cache only saves asking the shop again: a site closes whether it was written or not,
    // and a site without a cache folder of its own (one opened beside the current site, as a
    // site is made from a model) has none to write.
    hooks.closing = [](PrestaShopSynchronizer *synchronizer) {
        synchronizer->saveCacheToDisk();
    };
    SiteFileRegistry::add<PSVQConfigSynchronizedContainer>(
        PSVQConfigSynchronizedContainer::publishedName);
    XmlMappingRegistration::add<TlvxDataPrestaShop>(QStringLiteral("TlvxDataPrestaShop"));
    XmlMappingRegistration::add<TlvxDataPrestaShopAccount>(
        QStringLiteral("TlvxDataPrestaShopAccount"));
    XmlMappingRegistration::add<TlvxDataPrestaShopCart>(QStringLiteral("TlvxDataPrestaShopCart"));
    XmlMappingRegistration::add<TlvxDataPrestaShopCurrency>(
        QStringLiteral("TlvxDataPrestaShopCurrency"));
    // The page hosting the shop is the one the shop link names, else the home page; the base is
    // the synchroniser's, the one the blocks' addresses start with.
    hooks.pageHead = [](WebProject *project) {
        PrestaShopHooks::PageHead head;
        if (!project)
            return head;
        if (const UserSettings *user = ApplicationSettings::instance()->currentUserSettings()) {
            const HyperLink &link
                = user->customConnexionSettings().prestaShopInstallSettings().shopLink;
            if (link.isDefined())
                head.shopPage = link.getUrl();
        }
        if (head.shopPage.isEmpty())
            head.shopPage = project->projectContext().homePage();
        if (const PrestaShopSynchronizer *synchronizer = project->prestaShopSynchronizer())
            head.base = synchronizer->baseUrl();
        return head;
    };
}
