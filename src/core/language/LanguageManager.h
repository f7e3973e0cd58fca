#pragma once

#include <QImage>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>

// The interface language service. It finds the interface languages of the installed and user
// catalogue folders, loads one translator per catalogue ("<prefix><code>.qm"), installs the
// current language's translators in the application so that the interface follows it, and
// translates single texts into any loaded language for the generated sites. It also names
// languages and countries and gives their flags.
//
// Its state is written on the GUI thread only and read from any thread (site generation runs
// on workers): a reload builds the new translator table aside and swaps it whole.
class LanguageManager
{
public:
    // Codes of the interface languages offered to the user, in display order.
    static QStringList availableLanguages();
    static void setAvailableLanguages(const QStringList &codes);
    // The codes of the catalogues "<prefix>*.qm" of a folder, in name order: the part of each
    // name between the prefix and its first dot (app_pt_BR.qm gives pt_BR). Duplicates are
    // kept; a missing folder gives none.
    static QStringList findLanguages(const QString &folder, const QString &prefix);
    // The language of the system locale ("fr" for fr_FR); "en" when its name has no country.
    static QString systemLanguage();

    // Code of the current interface language ("fr", "en"...); empty until one is made current.
    static QString currentLanguage();
    // Removes the current language's translators from the application and installs those of
    // code; the interface retranslates. Always true; a code without translators leaves the
    // interface in its source texts.
    static bool setCurrentLanguage(const QString &code);
    // The language whose translators answer translateTo for a code that has none.
    static QString defaultLanguage();
    static void setDefaultLanguage(const QString &code);

    // Loads the catalogues of one prefix for the codes (the available languages when empty),
    // each from the first folder holding it; the toolkit's own catalogues ("qt_", "qt_help_")
    // are looked for in the toolkit's translations folder last. False without an application
    // object. A translator is a child of the application and is named after its file.
    static bool loadLanguage(const QString &prefix, const QStringList &codes,
                             const QStringList &folders);
    // Replaces the whole translator table by the catalogues of the prefixes for every available
    // language; none is installed until setCurrentLanguage. Always true.
    static bool loadTranslators(const QStringList &prefixes, const QStringList &folders);

    // The start-up choice of the interface language, from the user translations folder, the
    // installed languages folder and the stored language: the available languages (installed,
    // then user's), the stored code or else the system language, replaced once by the
    // installer's "InitialLanguage" (read and removed from the user's settings store), "en"
    // when not available; then every catalogue is loaded and the language made current.
    // Answers the code to store as the program's language.
    static QString startUp(const QString &userFolder, const QString &installedFolder,
                           const QString &storedCode);
    // Reloads every catalogue of both folders (after a language choice or new user catalogues)
    // and makes the current language current again. Answers the code to store.
    static QString reload(const QString &userFolder, const QString &installedFolder);

    // The text translated in the context by the installed translators (the current language),
    // without disambiguation; the text itself when none translates it. Lets code outside any
    // QObject class translate, and borrows the toolkit's own translations ("QLineEdit"...).
    static QString translate(const char *context, const char *text);
    // The text translated into the language by its translators, newest catalogue first (the
    // default language's when the code has none); else its English translation; else the text.
    static QString translateTo(const char *context, const char *text, const QString &code);

    // Display name of a language code in a language (the current one when empty): the
    // catalogues' "CountryMessages" name, else the toolkit's English name, else the code in
    // upper case.
    static QString languageName(const QString &code, const QString &language = QString());
    // Name of a country code from the catalogues, in the language (the installed translators
    // when empty), else in English, else the code itself.
    static QString translatedCountryName(const QString &code, const QString &language = QString());
    // The built-in table (country code to name) of the language; "en"'s for other languages.
    static QMap<QString, QString> countryNames(const QString &language);
    // The built-in name of the country in the language, else in English, else the code.
    static QString countryName(const QString &code, const QString &language);
    // Every country code of the built-in tables, in code order ("FR_corsica" after "FR").
    static QStringList countryCodes();
    // The member countries of the European Union.
    static QList<QLocale::Territory> euCountries();

    // ":/country_flags/<code in lower case>.png".
    static QString flagResourcePath(const QString &code);
    // The country's flag picture; without one, a drawn 32 x 32 circle holding the code.
    static QImage countryFlag(const QString &code);
    // The first flag picture of a country speaking the locale's language; else the drawn flag
    // of the locale's own country.
    static QImage localeFlag(const QLocale &locale);
    // A flag for a language code; Tahitian ("ty"), unknown to the locale database, gets French
    // Polynesia's.
    static QImage languageFlag(const QString &code);
};
