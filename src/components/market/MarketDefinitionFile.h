#pragma once

#include "project/DefinitionFileResource.h"

// The record of a catalogue's script file "market-definition.js", one per language, in the
// component's folder.
class MarketDefinitionFile : public DefinitionFileResource
{
public:
    static inline const QString fileName = QStringLiteral("market-definition.js");

    MarketDefinitionFile();
};
