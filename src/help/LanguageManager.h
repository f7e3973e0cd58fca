#pragma once

#include <QString>

// The interface language service: which language the program's own texts are shown in.
class LanguageManager
{
public:
    // Code of the current interface language ("fr", "en"...); empty until a language is made
    // current.
    static QString currentLanguage();
    static void setCurrentLanguage(const QString &code);

private:
    static QString s_currentLanguage;
};
