#include "project/LayerContainer.h"

#include <QSet>

bool LayerContainer::isLayerHidden(int layerId) const
{
    QSet<int> visited;
    int id = layerId;
    while (!visited.contains(id)) {
        visited.insert(id);
        const LayerItemData *entry = nullptr;
        for (const LayerItemData &item : items.items) {
            if (item.id == id) {
                entry = &item;
                break;
            }
        }
        if (!entry)
            return false;
        if (entry->hidden)
            return true;
        if (entry->idParent == -1)
            return false;
        id = entry->idParent;
    }
    return false;
}
