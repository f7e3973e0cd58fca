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

private:
    static QString s_currentLanguage;
    static QStringList s_availableLanguages;
};
