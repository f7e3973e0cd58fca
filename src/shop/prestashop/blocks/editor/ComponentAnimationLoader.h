#pragma once

#include "shop/prestashop/blocks/editor/ComponentAutoUpdater.h"

// Repaints a shop block every 50 ms while it loads, for its loading animation; stops once the
// block is loaded or its module is gone.
class ComponentAnimationLoader : public ComponentAutoUpdater
{
    Q_OBJECT

public:
    explicit ComponentAnimationLoader(QObject *module);

protected slots:
    void _q_timeout() override;
};
