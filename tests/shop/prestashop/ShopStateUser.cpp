/*
 * Fills two shared objects, the shop hooks and the current identity, from a web space address and
 * resets them again; what signIn() sets stays visible to later tests of the same process until
 * signOut() runs.
 */
#include "ShopStateUser.h"

#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/PrestaShopHooks.h"
#include "project/WebSpace.h"
#include "shop/prestashop/PrestaShopRegistration.h"

namespace ShopStateUser {

void signIn(const QString &webSpaceUrl)
{
    registerPrestaShopHooks();
    CustomConnexionSettings settings;
    settings.setHostCode(CustomConnexionSettings::customHostCode());
    settings.setInternetAdress(webSpaceUrl);
    WebSpace webSpace;
    webSpace.buildFromConnexionSettings(settings);
    Identity::instance().assign(QStringLiteral("tester"), webSpace);
}

void signOut()
{
    PrestaShopHooks::instance() = PrestaShopHooks();
    Identity::instance().reset();
}

} // namespace ShopStateUser
