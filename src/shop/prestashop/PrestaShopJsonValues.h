#pragma once

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Readers of values parsed from a JSON file that may come from elsewhere: a member of another
// JSON type than expected reads as empty.
namespace PrestaShopJsonValues {

inline QString text(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

inline int integer(const QVariant &value, int fallback = 0)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toInt();
    default:
        return fallback;
    }
}

inline QVariantList list(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

inline QVariantMap map(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

} // namespace PrestaShopJsonValues
