#pragma once

#include "shop/prestashop/blocks/editor/AbstractPrestaShopModule.h"

// The account block in the editor: the store's login line, as wide as the user wants and 17 pixels
// high.
class TlvxModulePrestaShopAccount : public AbstractPrestaShopModule
{
    Q_OBJECT

public:
    TlvxModulePrestaShopAccount();

    QString rendererUrl() const override;
};
