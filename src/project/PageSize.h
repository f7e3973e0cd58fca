#pragma once

#include "core/xml/XmlMapping.h"

#include <QSize>

// The working area of a page and whether the page is centred.
class PageSize : public XmlMapping
{
public:
    QSize size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }
    bool isCentered() const { return m_centered; }
    void setCentered(bool on) { m_centered = on; }
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QSize m_size{800, 1300};
    bool m_centered = true;
};
