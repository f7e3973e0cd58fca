#pragma once

#include <QObject>

// The translation context of the language and country names held in the catalogues: the key
// "<language code>_language" names a language, "<country code>_country" a country.
class CountryMessages : public QObject
{
    Q_OBJECT
};
