/*
 * Keeps the interface language code in one static string, initially empty.
 */
#include "help/LanguageManager.h"

QString LanguageManager::s_currentLanguage;

QString LanguageManager::currentLanguage()
{
    return s_currentLanguage;
}

void LanguageManager::setCurrentLanguage(const QString &code)
{
    s_currentLanguage = code;
}
