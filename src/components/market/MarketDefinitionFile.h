#pragma once

#include "project/DefinitionFileResource.h"

class QTextStream;
class TlvxDataMarketPlace;

// The record of a catalogue's script file "market-definition.js", one per language, in the
// component's folder: one JSON object with the catalogue's critical id, its folder, one product
// object per article and the thumbnail cropping of its design.
class MarketDefinitionFile : public DefinitionFileResource
{
public:
    static inline const QString fileName = QStringLiteral("market-definition.js");

    MarketDefinitionFile();

    using DefinitionFileResource::writeContent;
    // The whole file for the context's language; owner is the catalogue, left unchanged.
    void writeContent(HTMLElementTemplateContext *ctx, QIODevice *file,
                      TlvxDataGeneric *owner) override;
    // The critical id, folder and products members (the file without its first and last
    // members).
    void writeCatalogue(HTMLElementTemplateContext *ctx, const TlvxDataMarketPlace &data,
                        QTextStream &stream) const;
};
