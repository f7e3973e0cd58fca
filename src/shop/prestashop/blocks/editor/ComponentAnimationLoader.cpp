#include "shop/prestashop/blocks/editor/ComponentAnimationLoader.h"

#include "shop/prestashop/blocks/editor/AbstractPrestaShopModule.h"

ComponentAnimationLoader::ComponentAnimationLoader(QObject *module)
    : ComponentAutoUpdater(module)
{
    stop();
    setInterval(50);
}

void ComponentAnimationLoader::_q_timeout()
{
    const auto *module = qobject_cast<AbstractPrestaShopModule *>(m_module.data());
    if (!module || module->isLoaded()) {
        stop();
        return;
    }
    repaintModule();
}
