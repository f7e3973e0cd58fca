/*
 * Registers the picture resource once, from a global function because Q_INIT_RESOURCE cannot work
 * inside a namespace.
 */
#include "shop/prestashop/PrestaShopPictures.h"

#include <QtGlobal>

static void initPrestaShopPictures()
{
    Q_INIT_RESOURCE(prestashop_pictures);
}

void PrestaShopPictures::ensureLoaded()
{
    static const bool loaded = (initPrestaShopPictures(), true);
    Q_UNUSED(loaded);
}
