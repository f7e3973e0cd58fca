#pragma once

#include "shop/prestashop/blocks/editor/AbstractPrestaShopModule.h"

// The currency block in the editor, 92 by 16 pixels.
class TlvxModulePrestaShopCurrency : public AbstractPrestaShopModule
{
    Q_OBJECT

public:
    TlvxModulePrestaShopCurrency();

    QString rendererUrl() const override;
};
