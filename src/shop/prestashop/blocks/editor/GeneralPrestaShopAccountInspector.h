/*
 * Declares a sheet that adds only a constructor; text, icon and behaviour come from its base.
 */
#pragma once

#include "shop/prestashop/blocks/editor/GeneralPrestaShopBlockInspector.h"

// The account block's general sheet.
class GeneralPrestaShopAccountInspector : public GeneralPrestaShopBlockInspector
{
    Q_OBJECT

public:
    explicit GeneralPrestaShopAccountInspector(QWidget *parent = nullptr);
};
