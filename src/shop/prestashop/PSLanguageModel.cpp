#include "shop/prestashop/PSLanguageModel.h"

#include "core/language/LanguageManager.h"

PSLanguageModel::PSLanguageModel(QObject *parent)
    : PSCodeListModel(parent)
{}

void PSLanguageModel::setLanguages(const QStringList &codes)
{
    setStringList(codes);
}

QString PSLanguageModel::displayName(const QString &code) const
{
    return LanguageManager::languageName(code, LanguageManager::currentLanguage());
}
