#pragma once

#include "shop/prestashop/PSCodeListModel.h"

// The shop's countries: ISO 3166 alpha-2 codes in file order, shown by their names in the
// current interface language.
class PSCountryModel : public PSCodeListModel
{
    Q_OBJECT

public:
    explicit PSCountryModel(QObject *parent = nullptr);

    // Reads the codes of a country list; false (list unchanged) when it can't be read.
    bool load(const QString &path);

protected:
    QString displayName(const QString &code) const override;
};
