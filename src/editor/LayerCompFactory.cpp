/*
 * Answers layer questions by looking the ids up in the dock's list on each call; nothing is
 * cached, so the replies follow the current tree. Once the dock is unset or destroyed, the weak
 * pointer is null and the lookups find no entry, which makes a layer count as neither hidden nor
 * locked.
 */
#include "editor/LayerCompFactory.h"

#include "editor/LayerManagerWidget.h"
#include "editor/ListLayerWidget.h"
#include "editor/ListLayerWidgetItem.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygScene.h"

LayerCompFactory::LayerCompFactory(QObject *parent)
    : QObject(parent)
{}

ListLayerWidget *LayerCompFactory::layerList() const
{
    return m_layerManager ? m_layerManager->getLayerList() : nullptr;
}

bool LayerCompFactory::isLayerHidden(int layerId) const
{
    const ListLayerWidget *list = layerList();
    const ListLayerWidgetItem *item = list ? list->findItem(layerId) : nullptr;
    return item && item->isHiddenInTree();
}

bool LayerCompFactory::isLayerLocked(int layerId) const
{
    const ListLayerWidget *list = layerList();
    const ListLayerWidgetItem *item = list ? list->findItem(layerId) : nullptr;
    if (!item)
        return false;
    if (!item->hasEffectiveAssociation())
        return item->isLockedInTree();
    const QList<ListLayerWidgetItem *> associated
        = list->itemsWithAssociation({item->effectiveAssociation()});
    // One locked member is enough: if layers 2 and 5 share an association and only 5 is locked,
    // asking for 2 also gives true.
    for (const ListLayerWidgetItem *member : associated) {
        if (member->isLockedInTree())
            return true;
    }
    return false;
}

bool LayerCompFactory::areLinked(const WysiwygComponent *a, const WysiwygComponent *b) const
{
    const WysiwygScene *scene = a->getScene();
    if (scene && scene->isolatedLayerId() != -1)
        return false;
    const int layerA = a->getLayerId();
    const int layerB = b->getLayerId();
    // Compared before the test for -1, so that two components that both have no layer count as
    // linked.
    if (layerA == layerB)
        return true;
    if (layerA == -1 || layerB == -1)
        return false;
    const ListLayerWidget *list = layerList();
    const ListLayerWidgetItem *itemA = list ? list->findItem(layerA) : nullptr;
    const ListLayerWidgetItem *itemB = list ? list->findItem(layerB) : nullptr;
    if (!itemA || !itemB || !itemA->hasEffectiveAssociation())
        return false;
    return itemA->effectiveAssociation() == itemB->effectiveAssociation();
}

LayerManagerWidget *LayerCompFactory::layerManager() const
{
    return m_layerManager;
}

void LayerCompFactory::setLayerManager(LayerManagerWidget *manager)
{
    m_layerManager = manager;
}
