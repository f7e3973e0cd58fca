#include "core/xml/XmlMappingRegistration.h"

#include <unordered_map>

namespace {

// Every object a page reading makes is looked up here by its class name: a plain FNV-1a over
// the short names costs far less than the general string hash.
struct ClassNameHash
{
    size_t operator()(const QString &name) const noexcept
    {
        quint64 hash = 14695981039346656037ULL;
        for (const QChar c : name) {
            hash ^= c.unicode();
            hash *= 1099511628211ULL;
        }
        return size_t(hash);
    }
};

using Registry = std::unordered_map<QString, XmlMappingRegistration::Creator, ClassNameHash>;

// Filled on the GUI thread at start-up and only looked up afterwards.
Registry &registry()
{
    static Registry creators;
    return creators;
}

} // namespace

XmlMappingRegistration::XmlMappingRegistration(const QString &name, Creator creator)
    : m_name(name)
{
    registry().insert_or_assign(name, creator);
}

XmlMappingRegistration::Creator XmlMappingRegistration::creator(const QString &name)
{
    const Registry &creators = registry();
    const auto found = creators.find(name);
    return found == creators.end() ? nullptr : found->second;
}

QStringList XmlMappingRegistration::registeredNames()
{
    QStringList names;
    names.reserve(qsizetype(registry().size()));
    for (const auto &entry : registry())
        names.append(entry.first);
    names.sort();
    return names;
}
