#pragma once

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentGrip.h"

#include <QGraphicsItem>
#include <QList>

// The resize grip of that index of a selected component (4: the bottom-right corner); null
// when the component shows none.
inline WysiwygComponentGrip *componentGrip(const WysiwygComponent *component, int index)
{
    const QList<QGraphicsItem *> items = component->gripsAndButtons();
    for (QGraphicsItem *item : items) {
        if (item->type() == WysiwygComponentGrip::Type) {
            auto *grip = static_cast<WysiwygComponentGrip *>(item);
            if (grip->index() == index)
                return grip;
        }
    }
    return nullptr;
}
