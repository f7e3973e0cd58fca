#pragma once

#include <QString>
#include <QVariant>

// What the shop cache knows of one product in one language: its id, name and picture address.
class PrestaShopProductDetails
{
public:
    PrestaShopProductDetails() = default;
    PrestaShopProductDetails(int id, const QString &name, const QString &url)
        : id(id)
        , name(name)
        , url(url)
    {}
    virtual ~PrestaShopProductDetails() = default;

    // {"id", "name", "url"}.
    virtual QVariant toVariant() const;
    // Reads the three members of a map; any other variant leaves the record unchanged.
    virtual void fromVariant(const QVariant &value);

    bool operator==(const PrestaShopProductDetails &other) const
    {
        return id == other.id && name == other.name && url == other.url;
    }

    int id = -1;
    QString name;
    QString url;
};
