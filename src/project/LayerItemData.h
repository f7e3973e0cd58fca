#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// One entry of a page's layer tree: a layer that components name by id, or a folder of entries.
class LayerItemData : public XmlMapping
{
public:
    QString className() const override { return QStringLiteral("LayerItemData"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString title;
    int id = -1;
    int idParent = -1;
    bool opened = true;
    bool folder = false;
    bool blocked = false;
    bool hidden = false;
    int associatedLayer = -1;
};
