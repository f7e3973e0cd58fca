#pragma once

#include "core/xml/XmlMapping.h"

// A page's switch for taking part in the site's languages.
class MultilanguageSupport : public XmlMapping
{
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_enabled = false;
};
