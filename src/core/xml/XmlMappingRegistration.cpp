#include "core/xml/XmlMappingRegistration.h"

#include <QHash>

namespace {

// Filled on the GUI thread at start-up and only looked up afterwards.
QHash<QString, XmlMappingRegistration::Creator> &registry()
{
    static QHash<QString, XmlMappingRegistration::Creator> creators;
    return creators;
}

} // namespace

XmlMappingRegistration::XmlMappingRegistration(const QString &name, Creator creator)
    : m_name(name)
{
    registry().insert(name, creator);
}

XmlMappingRegistration::Creator XmlMappingRegistration::creator(const QString &name)
{
    return registry().value(name, nullptr);
}

QStringList XmlMappingRegistration::registeredNames()
{
    QStringList names = registry().keys();
    names.sort();
    return names;
}
