#pragma once

#include "shop/prestashop/PrestaShopListEntry.h"

// The shop's brands of one language, as item rows.
class PrestaShopBrandModel
{
public:
    using Brand = PrestaShopListEntry;
};
