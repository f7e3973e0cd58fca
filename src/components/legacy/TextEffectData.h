#pragma once

#include "core/xml/XmlMapping.h"

// The animation of an oldest-format text. Stored, but no current component takes it over.
class TextEffectData : public XmlMapping
{
public:
    bool isBlinking() const { return m_blinking; }
    void setBlinking(bool on) { m_blinking = on; }
    bool isMarqueed() const { return m_marqueed; }
    void setMarqueed(bool on) { m_marqueed = on; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_blinking = false;
    bool m_marqueed = false;
};
