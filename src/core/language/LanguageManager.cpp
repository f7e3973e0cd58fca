#include "core/language/LanguageManager.h"

#include <QCoreApplication>

QString LanguageManager::s_currentLanguage;
QStringList LanguageManager::s_availableLanguages;

QString LanguageManager::currentLanguage()
{
    return s_currentLanguage;
}

void LanguageManager::setCurrentLanguage(const QString &code)
{
    s_currentLanguage = code;
}

QStringList LanguageManager::availableLanguages()
{
    return s_availableLanguages;
}

void LanguageManager::setAvailableLanguages(const QStringList &codes)
{
    s_availableLanguages = codes;
}

QString LanguageManager::translate(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}
