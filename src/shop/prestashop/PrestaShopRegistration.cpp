#include "shop/prestashop/PrestaShopRegistration.h"

#include "core/xml/XmlMappingRegistration.h"
#include "project/PrestaShopHooks.h"
#include "project/SiteFileRegistry.h"
#include "project/WebProject.h"
#include "shop/prestashop/PSVQConfigSynchronizedContainer.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"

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
    hooks.closing = [](PrestaShopSynchronizer *synchronizer) {
        if (!synchronizer->saveCacheToDisk())
            qWarning("%s: The shop cache of the site was not written", Q_FUNC_INFO);
    };
    SiteFileRegistry::add<PSVQConfigSynchronizedContainer>(
        PSVQConfigSynchronizedContainer::publishedName);
    XmlMappingRegistration::add<TlvxDataPrestaShop>(QStringLiteral("TlvxDataPrestaShop"));
}
