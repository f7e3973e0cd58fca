#pragma once

#include "core/xml/XmlMapping.h"
#include "project/HyperLink.h"

class ResourceReferenceOperation;

// What an inline frame shows: one link.
class FrameLinkData : public XmlMapping
{
public:
    HyperLink &link() { return m_link; }
    const HyperLink &link() const { return m_link; }

    // Hands the link to the operation; what the operation answers for it.
    bool applyResourceOperation(ResourceReferenceOperation *op);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    HyperLink m_link;
};
