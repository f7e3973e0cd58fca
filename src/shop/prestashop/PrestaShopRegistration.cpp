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
    hooks.closing = [](PrestaShopSynchronizer *synchronizer) {
        if (!synchronizer->saveCacheToDisk())
            qWarning("%s: The shop cache of the site was not written", Q_FUNC_INFO);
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
