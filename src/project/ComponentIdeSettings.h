#pragma once

#include "core/xml/XmlMapping.h"

// Editor-only settings of one component.
class ComponentIdeSettings : public XmlMapping
{
public:
    bool isInterCompMagnetism() const { return m_interCompMagnetism; }
    void setInterCompMagnetism(bool on) { m_interCompMagnetism = on; }
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_interCompMagnetism = true;
};
