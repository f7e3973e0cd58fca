#pragma once

#include "core/xml/XmlMapping.h"

#include <QList>

// The guides of one ruler as stored: each value is the guide's position plus the handle's
// half width, which the editor adds and removes.
class LayoutRuleAxis : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("indexes"), indexes);
    }

    QList<int> indexes;
};
