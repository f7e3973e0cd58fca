#pragma once

#include "core/xml/XmlMapping.h"

// The browser program chosen to open addresses, as a mapped record.
class BrowserProgram : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override;

    QString program;
};
