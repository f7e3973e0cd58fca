#pragma once

#include "core/xml/XmlMapping.h"

// The site's blog settings: whether the blog shows the writer's e-mail address.
class BlogSettings : public XmlMapping
{
public:
    bool hasMail() const { return m_hasMail; }
    void setHasMail(bool on) { m_hasMail = on; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_hasMail = true;
};
