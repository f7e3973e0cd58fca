#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// The text the translator's find dialog searched last, while the translator is open.
class TraductorSearchSettings : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override;

    QString text;
};
