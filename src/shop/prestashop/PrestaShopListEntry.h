#pragma once

#include <QList>
#include <QString>

// One row of the shop's category or brand list: the shop's id and its name, indented by two
// blanks per level below the top of the tree. Made with no arguments it is the placeholder row
// (id -1, empty name) shown while the shop sent nothing.
struct PrestaShopListEntry
{
    using List = QList<PrestaShopListEntry>;

    PrestaShopListEntry() = default;
    PrestaShopListEntry(int id, const QString &name)
        : id(id)
        , name(name)
    {}

    bool operator==(const PrestaShopListEntry &other) const
    {
        return id == other.id && name == other.name;
    }

    int id = -1;
    QString name;
};
