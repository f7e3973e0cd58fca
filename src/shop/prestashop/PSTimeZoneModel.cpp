/*
 * Reads the ids and the names of the time zones from one XML file as two lists and joins them by
 * position. The ids become the model's rows, while a hash from id to name answers both lookups.
 */
#include "shop/prestashop/PSTimeZoneModel.h"

#include "shop/prestashop/PSXmlAttributeList.h"

PSTimeZoneModel::PSTimeZoneModel(QObject *parent)
    : PSCodeListModel(parent)
{}

bool PSTimeZoneModel::load(const QString &path)
{
    const QString elements = QStringLiteral("entity_timezone/entities/timezone");
    QStringList ids;
    QStringList zoneNames;
    if (!PSXmlAttributeList::read(path, elements, QStringLiteral("id"), &ids)
        || !PSXmlAttributeList::read(path, elements, QStringLiteral("name"), &zoneNames)) {
        qWarning("%s: Invalid query", Q_FUNC_INFO);
        return false;
    }
    // Entry i of one list belongs to entry i of the other, so lists of different length cannot be
    // paired.
    if (ids.size() != zoneNames.size()) {
        qWarning("%s: Codes and names does not have same count", Q_FUNC_INFO);
        return false;
    }
    // The names are ready before setStringList() announces the new rows, so views that react to it
    // find them. If an id occurs twice, both rows show the later name.
    names.clear();
    for (int i = 0; i < ids.size(); ++i)
        names.insert(ids.at(i), zoneNames.at(i));
    setStringList(ids);
    return true;
}

QString PSTimeZoneModel::timeZoneName(const QString &id) const
{
    return names.value(id);
}

QString PSTimeZoneModel::displayName(const QString &code) const
{
    return names.value(code);
}
