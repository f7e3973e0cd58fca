#pragma once

#include "core/util/FactoryRegistry.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

// What the site model needs of the web-font catalogue, whose files and refresh belong to a
// higher area. That area registers its source under catalogName(); with nothing registered (tests
// of the model) the catalogue is empty: no page links a web font and none is reported missing.
class WebFontCatalogSource
{
public:
    virtual ~WebFontCatalogSource() = default;

    // The catalogue's families as spelt there, in file order.
    virtual QStringList googleFamilies() const = 0;
    // Each catalogue family, lower-cased, to its form in a provider address ("Open+Sans").
    virtual QHash<QString, QString> urlForms() const = 0;
    // The host of the provider's style-sheet endpoint.
    virtual QString cssHost() const = 0;
    // The variants of a catalogue family (exact spelling), last listed first; empty for a
    // family the catalogue does not know.
    virtual QStringList familyVariants(const QString &family) const = 0;

    static QString catalogName() { return QStringLiteral("WebFontCatalog"); }
    // The registered source, or null.
    static std::unique_ptr<WebFontCatalogSource> create();
};

using WebFontCatalogRegistry = FactoryRegistry<WebFontCatalogSource>;
extern template class FactoryRegistry<WebFontCatalogSource>;
