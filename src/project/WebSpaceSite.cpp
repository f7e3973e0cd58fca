#include "project/WebSpaceSite.h"

#include "core/util/FileSystemUtil.h"

WebSpaceSite::WebSpaceSite(const QString &folder, const QString &address, const QString &name,
                           const QString &localFolder, int index,
                           const CustomConnexionSettings &settings)
    : m_folder(folder)
    , m_address(address)
    , m_name(name)
    , m_localFolder(localFolder)
    , m_index(index)
    , m_connexionSettings(settings)
{}

QString WebSpaceSite::urlWithSlash() const
{
    return FileSystemUtil::withTrailingSlash(m_address);
}
