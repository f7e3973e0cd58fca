#pragma once

#include <QHash>
#include <QString>

// The usual time zone of each country, read from the country to time-zone list.
class PSCountryToTimeZone
{
public:
    virtual ~PSCountryToTimeZone() = default;

    // False (table unchanged) when the list can't be read or its codes and zones differ in count.
    bool load(const QString &path);
    // The zone of a country code in either case ("Europe/Berlin"); empty when none.
    QString timeZone(const QString &iso) const;

private:
    QHash<QString, QString> zoneOfCountry;
};
