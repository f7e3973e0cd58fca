#pragma once

#include <QMap>
#include <QString>

// The built-in country names in English ("en") and French ("fr"): for each, country code (ISO
// 3166-1 two letters, plus "FR_corsica") to name, the same codes in both.
class CountryNameTable
{
public:
    static const QMap<QString, QMap<QString, QString>> &tables();

private:
    static QMap<QString, QMap<QString, QString>> build();
};
