#pragma once

#include "core/xml/XmlMapping.h"

// The look of an older visit counter: its aspect code and height.
class CounterData : public XmlMapping
{
public:
    QString aspectCode() const { return m_aspectCode; }
    void setAspectCode(const QString &code) { m_aspectCode = code; }
    int height() const { return m_height; }
    void setHeight(int pixels) { m_height = pixels; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_aspectCode = QStringLiteral("A");
    int m_height = 0;
};
