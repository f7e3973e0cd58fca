/*
 * Declares a sheet that differs from its base only in what its constructor passes on.
 */
#pragma once

#include "shop/prestashop/blocks/editor/GeneralPrestaShopBlockInspector.h"

// The cart block's general sheet.
class GeneralPrestaShopCartInspector : public GeneralPrestaShopBlockInspector
{
    Q_OBJECT

public:
    explicit GeneralPrestaShopCartInspector(QWidget *parent = nullptr);
};
