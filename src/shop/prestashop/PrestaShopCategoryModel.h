#pragma once

#include "shop/prestashop/PrestaShopListEntry.h"

// The shop's categories of one language, as item rows.
class PrestaShopCategoryModel
{
public:
    using Category = PrestaShopListEntry;
};
