#pragma once

#include "core/xml/XmlMapping.h"
#include "project/HyperLink.h"

class ResourceReferenceOperation;

// Where a menu item leads.
class DynMenuNodeLink : public XmlMapping
{
public:
    const HyperLink &hyperLink() const { return m_link; }
    HyperLink &hyperLink() { return m_link; }
    void setHyperLink(const HyperLink &link) { m_link = link; }
    // Carries renamed or removed pages and files into the link.
    void applyResourceOperation(ResourceReferenceOperation *op);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    HyperLink m_link;
};
