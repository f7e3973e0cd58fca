/*
 * Declares a sheet with no state of its own; the base holds text and icon.
 */
#pragma once

#include "shop/prestashop/blocks/editor/GeneralPrestaShopBlockInspector.h"

// The currency block's general sheet.
class GeneralPrestaShopCurrencyInspector : public GeneralPrestaShopBlockInspector
{
    Q_OBJECT

public:
    explicit GeneralPrestaShopCurrencyInspector(QWidget *parent = nullptr);
};
