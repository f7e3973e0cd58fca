#include "project/PrestaShopHooks.h"

PrestaShopHooks &PrestaShopHooks::instance()
{
    static PrestaShopHooks hooks;
    return hooks;
}
