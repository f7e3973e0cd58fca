#include "project/LayerContainer.h"

bool LayerContainer::isLayerHidden(int layerId) const
{
    // Asked for every component of every page: no set of visited ids. A chain that has not ended
    // after as many steps as there are entries has come back to an id already seen (each step
    // needs an entry), and nothing on it was hidden.
    int id = layerId;
    for (qsizetype step = 0; step < items.items.size(); ++step) {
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
