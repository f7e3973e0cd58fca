#include "project/HostConfig.h"

#include "project/ApplicationSettings.h"

HostConfig::HostConfig()
{
    // Loaded while the function-local instance is built: a second thread asking for it waits
    // until the whole catalogue is read.
    loadFromFile(ApplicationSettings::productsFolder() + fileName(), QStringLiteral("host_config"));
}

HostConfig &HostConfig::instance()
{
    static HostConfig catalogue;
    return catalogue;
}

bool HostConfig::findByCode(const QString &code, HostConfigItem &item) const
{
    for (const HostConfigItem &entry : m_hostItems.items) {
        if (entry.code() == code) {
            item = entry;
            return true;
        }
    }
    return false;
}

void HostConfig::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("host_items"), m_hostItems);
}
