#pragma once

#include "project/FtpConfig.h"
#include "project/SqlSettings.h"
#include "project/WebSpaceSite.h"

#include <QString>
#include <QVector>

class CustomConnexionSettings;
class HostConfigItem;

// A user's hosting account resolved for use: where and how to publish, the login and password
// used on the server, the public address, the database of the generated scripts and the sites it
// holds. Built whole from connection settings, then copied; nothing changes it afterwards.
class WebSpace
{
public:
    // Replaces the whole web space by the one the settings describe: a catalogue host's templates
    // expanded with the settings' values, a server entered by hand, or no host. False, with only
    // the publication type and local path set, when the settings name a catalogue host that the
    // catalogue lacks.
    bool buildFromConnexionSettings(const CustomConnexionSettings &settings);

    // The catalogue's code, "custom" for a server entered by hand, empty without host.
    const QString &hostCode() const { return m_hostCode; }
    // As FtpSettings::vfsProtocol; -1 none.
    const int &protocol() const { return m_protocol; }
    const QString &login() const { return m_login; }
    const QString &password() const { return m_password; }
    // The login as entered in the connection settings.
    const QString &ftpLogin() const { return m_ftpLogin; }
    // The text typed for a catalogue host's custom path; empty for other hosts.
    const QString &customPath() const { return m_customPath; }
    bool mediaStreaming() const { return m_mediaStreaming; }
    // CustomConnexionSettings::VfsKind.
    int vfsType() const { return m_vfsType; }
    const FtpConfig &ftpConfig() const { return m_ftpConfig; }
    const SqlSettings &sqlSettings() const { return m_sqlSettings; }
    int publicationType() const { return m_publicationType; }
    QString localPath() const { return m_localPath; }
    const QString &publicationServer() const { return m_publicationServer; }
    const QString &publicationPath() const { return m_publicationPath; }
    // Ends with "/" once built.
    const QString &rootInternetAddress() const { return m_rootInternetAddress; }
    // The server identities the user accepted, for the publisher to verify its peer.
    const QString &tlsPublicKeyPin() const { return m_tlsPublicKeyPin; }
    const QString &sshHostKeySha256() const { return m_sshHostKeySha256; }

    int sitesCount() const { return int(m_sites.size()); }
    // Copies the site at index into site; false, with site untouched, outside the list.
    bool site(int index, WebSpaceSite &site) const;
    bool isLocalPublication() const;
    // The root file name, "index.html" when none.
    QString startPage() const;
    // The folder of site in the local publication folder, cleaned and ending with "/"; empty for
    // a remote publication.
    QString localSitePath(const WebSpaceSite &site) const;
    // The start page of site in the local publication folder; empty for a remote publication.
    QString localStartPagePath(const WebSpaceSite &site) const;
    // File-name keys naming a site's synchronisation state: the server and the site folder, and
    // the longer form with the publication path between them.
    QString synchronizationName(const QString &folder) const;
    QString longSynchronizationName(const QString &folder) const;

private:
    void buildFromCatalogue(const CustomConnexionSettings &settings, const HostConfigItem &item);
    void buildFromCustomServer(const CustomConnexionSettings &settings);
    void buildSites(const CustomConnexionSettings &settings);

    QString m_hostCode;
    int m_protocol = -1;
    QString m_login;
    QString m_password;
    QString m_ftpLogin;
    QString m_customPath;
    QVector<WebSpaceSite> m_sites;
    bool m_mediaStreaming = true;
    int m_vfsType = -1;
    FtpConfig m_ftpConfig;
    SqlSettings m_sqlSettings;
    int m_publicationType = 0;
    QString m_localPath;
    QString m_publicationServer;
    QString m_publicationPath;
    QString m_rootInternetAddress;
    QString m_rootFileName;
    QString m_tlsPublicKeyPin;
    QString m_sshHostKeySha256;
};
