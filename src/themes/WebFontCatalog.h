#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The program-wide lists of the web-font catalogue: the web-safe families, the catalogue's
// families and each family's variants. Filled from the catalogue file on first use, from any
// thread, and read-only afterwards; a catalogue downloaded during the run counts from the next
// start on.
class WebFontCatalog
{
public:
    WebFontCatalog() = delete;

    static QStringList webSafeFamilies();
    // Trimmed, in file order, duplicates kept.
    static QStringList googleFamilies();
    // The variants of family (exact spelling), last listed first.
    static QStringList googleVariants(const QString &family);
    // Each catalogue family, lower-cased, to its form in a provider address: percent-encoded,
    // blanks as "+".
    static QHash<QString, QString> urlForms();

    // The host of the provider's style-sheet endpoint; tests point it elsewhere.
    static QString cssHost();
    static void setCssHost(const QString &host);

    // The number of items of a catalogue file; 0 when it cannot be read.
    static int itemCount(const QString &path);
    static int itemCount(const QByteArray &json);

    // Registers the catalogue for the site model and the web-font records for the class factory.
    static void registerClasses();
};
