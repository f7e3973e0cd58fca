/*
 * Reads two attributes of the same elements as parallel lists and joins them by position into a
 * hash from country code to zone.
 */
#include "shop/prestashop/PSCountryToTimeZone.h"

#include "shop/prestashop/PSXmlAttributeList.h"

#include <QStringList>

bool PSCountryToTimeZone::load(const QString &path)
{
    const QString elements = QStringLiteral("iso_to_timezone/relation");
    QStringList codes;
    QStringList zones;
    if (!PSXmlAttributeList::read(path, elements, QStringLiteral("iso"), &codes)
        || !PSXmlAttributeList::read(path, elements, QStringLiteral("zone"), &zones)) {
        qWarning("%s: Invalid query", Q_FUNC_INFO);
        return false;
    }
    // With unequal counts the positions no longer match, and countries would get their neighbours'
    // zones.
    if (codes.size() != zones.size()) {
        qWarning("%s: Codes and names does not have same count: %i, %i", Q_FUNC_INFO,
                 int(codes.size()), int(zones.size()));
        return false;
    }
    zoneOfCountry.clear();
    // Codes are stored in upper case, as timeZone looks them up, so "de" finds "DE". If a code
    // occurs twice, the later zone wins.
    for (int i = 0; i < codes.size(); ++i)
        zoneOfCountry.insert(codes.at(i).toUpper(), zones.at(i));
    return true;
}

QString PSCountryToTimeZone::timeZone(const QString &iso) const
{
    return zoneOfCountry.value(iso.toUpper());
}
