#pragma once

#include "core/xml/XmlMapping.h"
#include "project/CustomConnexionSettings.h"

#include <QDateTime>
#include <QMap>
#include <QString>

// The settings of one local profile, stored as "user.xml" in the profile's folder: the
// publication settings of its web space, the site open last and the folders file dialogs used
// last. The profile's name is its folder's name and is stored in no file.
class UserSettings : public XmlMapping
{
public:
    UserSettings() = default;
    explicit UserSettings(const QString &name);

    QString xmlTagName() const override { return QStringLiteral("user_settings"); }
    void xmlSerialize(XmlMappingContext *context) override;

    // Reads the "user.xml" of the named profile into this object; false when it is missing or
    // holds no user settings (a damaged file is first kept aside as "$corrupted_user.xml").
    bool load(const QString &name);
    // Writes the profile's "user.xml", readable by its owner only (it holds passwords); a failure
    // is described in errorText when given.
    bool save(QString *errorText = nullptr);

    QString name() const { return m_name; }
    // A cached profile moves to its new name in the program settings' cache.
    void setName(const QString &name);
    QString folderPath() const;
    QString projectsBackupFolder() const;

    int recentWebsiteIndex() const { return m_recentWebsiteIndex; }
    void setRecentWebsiteIndex(int index) { m_recentWebsiteIndex = index; }
    bool useLayoutRules() const { return m_useLayoutRules; }
    void setUseLayoutRules(bool use) { m_useLayoutRules = use; }
    const QString &lastImageFolder() const { return m_lastImageFolder; }
    void setLastImageFolder(const QString &folder) { m_lastImageFolder = folder; }
    const QString &lastFileFolder() const { return m_lastFileFolder; }
    void setLastFileFolder(const QString &folder) { m_lastFileFolder = folder; }
    // key: "site" + the site's index. An empty, non-null text when none is stored.
    QString lastSiteBackupFolder(const QString &key) const;
    void setLastSiteBackupFolder(const QString &key, const QString &folder);
    // The user's home folder while none is stored.
    QString productsExportPath() const;
    void setProductsExportPath(const QString &path) { m_productsExportPath = path; }
    const QDateTime &lastSuccessfullPublication() const { return m_lastSuccessfullPublication; }
    void setLastSuccessfullPublication(const QDateTime &date)
    {
        m_lastSuccessfullPublication = date;
    }

    CustomConnexionSettings &customConnexionSettings() { return m_customConnexionSettings; }
    const CustomConnexionSettings &customConnexionSettings() const
    {
        return m_customConnexionSettings;
    }
    void setCustomConnexionSettings(const CustomConnexionSettings &settings)
    {
        m_customConnexionSettings = settings;
    }

private:
    bool m_useLayoutRules = true;
    QString m_name;
    int m_recentWebsiteIndex = -1;
    QDateTime m_lastSuccessfullPublication;
    QString m_lastImageFolder;
    QString m_lastFileFolder;
    QMap<QString, QString> m_lastSiteBackupFolders;
    CustomConnexionSettings m_customConnexionSettings;
    QString m_productsExportPath;
};
