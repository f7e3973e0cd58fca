/*
 * Keeps one profile's settings and maps them to and from its XML file, with a single list of keys
 * serving both directions. The profile name selects the folder and the file. It is not among the
 * mapped keys, and load does not store its argument as the name, while save builds its path from
 * the name held here.
 */
#include "project/UserSettings.h"

#include "core/xml/XmlMappingContext.h"
#include "project/ApplicationSettings.h"

#include <QDebug>
#include <QDir>

UserSettings::UserSettings(const QString &name)
{
    setName(name);
}

void UserSettings::setName(const QString &name)
{
    // Naming an unnamed object or repeating its name leaves the cache alone. A real change needs
    // the old name, so the cache is told before the assignment.
    if (!m_name.isEmpty() && m_name != name)
        ApplicationSettings::instance()->changeNameInCache(m_name, name);
    m_name = name;
}

QString UserSettings::folderPath() const
{
    return ApplicationSettings::userFolderPath(m_name);
}

QString UserSettings::projectsBackupFolder() const
{
    return folderPath() + ApplicationSettings::projectsBackupFolderName();
}

QString UserSettings::lastSiteBackupFolder(const QString &key) const
{
    return m_lastSiteBackupFolders.value(key, QStringLiteral(""));
}

void UserSettings::setLastSiteBackupFolder(const QString &key, const QString &folder)
{
    m_lastSiteBackupFolders.insert(key, folder);
}

QString UserSettings::productsExportPath() const
{
    return m_productsExportPath.isEmpty() ? QDir::homePath() : m_productsExportPath;
}

bool UserSettings::load(const QString &name)
{
    return ApplicationSettings::loadSettingsFile(*this, ApplicationSettings::userXmlPath(name));
}

bool UserSettings::save(QString *errorText)
{
    QString error;
    const bool saved = saveToFile(ApplicationSettings::userXmlPath(m_name), QString(), &error,
                                  FileAccess::OwnerOnly);
    if (!saved)
        qWarning().noquote() << "UserSettings::save:" << error;
    // Assigned on success as well, so text the caller had there does not survive.
    if (errorText)
        *errorText = error;
    return saved;
}

void UserSettings::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("recent_website_index"), m_recentWebsiteIndex);
    xmlMap(context, QStringLiteral("use_layout_rules"), m_useLayoutRules);
    xmlMap(context, QStringLiteral("products_export_path"), m_productsExportPath);
    xmlMap(context, QStringLiteral("last_successfull_publication"), m_lastSuccessfullPublication);
    xmlMap(context, QStringLiteral("last_fs_image_folder"), m_lastImageFolder);
    xmlMap(context, QStringLiteral("last_fs_file_folder"), m_lastFileFolder);
    xmlMap(context, QStringLiteral("last_fs_site_backup_folder"), m_lastSiteBackupFolders);
    xmlMap(context, QStringLiteral("custom_connexion_settings"), m_customConnexionSettings);
    // The host code is kept once more at the top; a non-empty one there wins.
    QString hostCode = m_customConnexionSettings.hostCode();
    // Emptied so that a code found after the next mapping can only come from the top-level key; if
    // none does, the one read with the connexion settings above stays.
    if (context->isReading())
        hostCode.clear();
    xmlMap(context, QStringLiteral("host_code"), hostCode);
    if (context->isReading() && !hostCode.isEmpty())
        m_customConnexionSettings.setHostCode(hostCode);
}
