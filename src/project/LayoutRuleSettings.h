#pragma once

#include "project/LayoutRuleAxis.h"

// The ruler guides of a page: the horizontal ruler's, then the vertical ruler's.
class LayoutRuleSettings : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("horz"), horz);
        xmlMap(ctx, QStringLiteral("vert"), vert);
    }

    LayoutRuleAxis horz;
    LayoutRuleAxis vert;
};
