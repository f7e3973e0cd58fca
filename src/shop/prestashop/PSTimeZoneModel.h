#pragma once

#include "shop/prestashop/PSCodeListModel.h"

#include <QHash>

// The shop's time zones: ids in file order ("Europe_Berlin"), shown by their names
// ("Europe/Berlin").
class PSTimeZoneModel : public PSCodeListModel
{
    Q_OBJECT

public:
    explicit PSTimeZoneModel(QObject *parent = nullptr);

    // Reads ids and names of a time-zone list; false (model unchanged) when it can't be read or
    // the two lists differ in length.
    bool load(const QString &path);
    // Empty for an unknown id.
    QString timeZoneName(const QString &id) const;

protected:
    QString displayName(const QString &code) const override;

private:
    QHash<QString, QString> names;
};
