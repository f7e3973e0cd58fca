#pragma once

#include <QString>
#include <QStringList>

// The interface language service: which language the program's own texts are shown in.
class LanguageManager
{
public:
    // Code of the current interface language ("fr", "en"...); empty until a language is made
    // current.
    static QString currentLanguage();
    static void setCurrentLanguage(const QString &code);
    // Codes of the interface languages offered to the user, in display order.
    static QStringList availableLanguages();
    static void setAvailableLanguages(const QStringList &codes);
    // The text translated in the context by the installed translators (the current language),
    // without disambiguation; the text itself when none translates it. Lets code outside any
    // QObject class translate, and borrows the toolkit's own translations ("QLineEdit"...).
    static QString translate(const char *context, const char *text);

private:
    static QString s_currentLanguage;
    static QStringList s_availableLanguages;
};
