#pragma once

#include <QList>
#include <QMetaType>
#include <QStringList>

// The products chosen for a shop block or found by a search, in display order.
class PrestaShopProductModel
{
public:
    // One product of the shop, made implicitly from its id and compared by it.
    struct Product
    {
        using List = QList<Product>;

        Product(int id = -1)
            : id(id)
        {}

        bool operator==(const Product &other) const { return id == other.id; }
        bool operator!=(const Product &other) const { return id != other.id; }
        bool operator<(const Product &other) const { return id < other.id; }

        int id;
    };

    // Each text read as a decimal id (0 when it is no number), in order.
    static Product::List toProductList(const QStringList &ids);
    // Each id in decimal, in order.
    static QStringList toStringList(const Product::List &products);
};

Q_DECLARE_METATYPE(PrestaShopProductModel::Product::List)
