#include "shop/prestashop/blocks/editor/ComponentAutoUpdater.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"
#include "shop/prestashop/blocks/editor/CustomWebPage.h"

ComponentAutoUpdater::ComponentAutoUpdater(QObject *module)
    : QTimer(module)
    , m_module(qobject_cast<WysiwygModuleGeneric *>(module))
{
    setInterval(5000);
    setSingleShot(false);
    connect(this, &QTimer::timeout, this, &ComponentAutoUpdater::_q_timeout);
    start();
}

ComponentAutoUpdater::~ComponentAutoUpdater()
{
    stop();
}

void ComponentAutoUpdater::_q_timeout()
{
    CustomWebPage::refreshNetworkState();
    repaintModule();
}

void ComponentAutoUpdater::repaintModule()
{
    if (m_module && m_module->component())
        m_module->component()->update();
}
