/*
 * Fills the inherited code list from the iso_code attributes of a country file and has
 * LanguageManager name each code on demand.
 */
#include "shop/prestashop/PSCountryModel.h"

#include "core/language/LanguageManager.h"
#include "shop/prestashop/PSXmlAttributeList.h"

PSCountryModel::PSCountryModel(QObject *parent)
    : PSCodeListModel(parent)
{}

bool PSCountryModel::load(const QString &path)
{
    // Read into a local list first, so a failure leaves the model's rows alone.
    QStringList codes;
    if (!PSXmlAttributeList::read(path, QStringLiteral("entity_country/entities/country"),
                                  QStringLiteral("iso_code"), &codes)) {
        qWarning("%s: Invalid query 1", Q_FUNC_INFO);
        return false;
    }
    setStringList(codes);
    return true;
}

QString PSCountryModel::displayName(const QString &code) const
{
    // The language is looked up on each call, so no names need reloading when it changes.
    return LanguageManager::countryName(code, LanguageManager::currentLanguage());
}
