#pragma once

#include "shop/prestashop/blocks/editor/AbstractPrestaShopModule.h"

// The cart block in the editor, 175 by 30 pixels.
class TlvxModulePrestaShopCart : public AbstractPrestaShopModule
{
    Q_OBJECT

public:
    TlvxModulePrestaShopCart();

    QString rendererUrl() const override;
};
