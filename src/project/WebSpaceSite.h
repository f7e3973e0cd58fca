#pragma once

#include "project/CustomConnexionSettings.h"

#include <QString>

// One site of a web space: its folder on the web space, public address, display name, project
// folder name under the profile's "web_sites/", position, and the connection settings the web
// space was built from.
class WebSpaceSite
{
public:
    WebSpaceSite() = default;
    WebSpaceSite(const QString &folder, const QString &address, const QString &name,
                 const QString &localFolder, int index, const CustomConnexionSettings &settings);

    // Relative to the web space, ending with "/"; empty for the site of a single-site web space.
    const QString &folder() const { return m_folder; }
    const QString &address() const { return m_address; }
    const QString &name() const { return m_name; }
    const QString &localFolder() const { return m_localFolder; }
    int index() const { return m_index; }
    const CustomConnexionSettings &connexionSettings() const { return m_connexionSettings; }
    // The address with a final "/"; "/" for an empty one.
    QString urlWithSlash() const;

private:
    QString m_folder;
    QString m_address;
    QString m_name;
    QString m_localFolder;
    int m_index = 0;
    CustomConnexionSettings m_connexionSettings;
};
