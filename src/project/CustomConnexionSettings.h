#pragma once

#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingVector.h"
#include "project/DatabaseSettings.h"
#include "project/EmailVariable.h"
#include "project/FtpSettings.h"
#include "project/PrestaShopInstallSettings.h"

#include <QList>
#include <QPair>
#include <QString>

// The publication record of a web space or of one of its sites: where the site goes (a remote
// server or a local folder), its public address and multi-site layout, the hosting provider, the
// database and mail settings of the generated scripts, and the shop installation settings.
class CustomConnexionSettings : public XmlMapping
{
public:
    using EmailVariablePairs = QList<QPair<QString, QString>>;

    enum PublicationType { RemotePublication = 0, LocalPublication = 1 };
    // The kinds of remote file system that publish a site.
    enum VfsKind { NoVfs = -1, LocalVfs = 0, NoBackendVfs = 1, QtFtpVfs = 2, CurlVfs = 3 };
    // The transfer protocol of FtpSettings::vfsProtocol that asks for none.
    static constexpr int noProtocol = -1;

    CustomConnexionSettings();

    void xmlSerialize(XmlMappingContext *context) override;

    // "(x)": stands for the site number, counted from 1, in multi-site paths and addresses.
    static QString siteNumberToken() { return QStringLiteral("(x)"); }

    FtpSettings &ftpSettings() { return m_ftpSettings; }
    const FtpSettings &ftpSettings() const { return m_ftpSettings; }
    DatabaseSettings &databaseSettings() { return m_sqlSettings; }
    const DatabaseSettings &databaseSettings() const { return m_sqlSettings; }
    PrestaShopInstallSettings &prestaShopInstallSettings() { return m_prestashop; }
    const PrestaShopInstallSettings &prestaShopInstallSettings() const { return m_prestashop; }

    // The host catalogue's code of the provider, "custom" for a server entered by hand, empty
    // when no host was chosen.
    QString hostCode() const { return m_hostCode; }
    void setHostCode(const QString &code) { m_hostCode = code; }
    bool hasHostCode() const { return !m_hostCode.isEmpty(); }
    bool isCustomHost() const { return m_hostCode == customHostCode(); }
    bool isNotCustomHost() const { return m_hostCode != customHostCode(); }
    bool isHostFromCatalogue() const { return hasHostCode() && isNotCustomHost(); }

    QString internetAdress() const { return m_internetAdress; }
    void setInternetAdress(const QString &address) { m_internetAdress = address; }
    QString extendedSitePath() const { return m_extendedSitePath; }
    void setExtendedSitePath(const QString &path) { m_extendedSitePath = path; }
    bool enabledMultisite() const { return m_enabledMultisite; }
    void setEnabledMultisite(bool enabled) { m_enabledMultisite = enabled; }
    int nbSites() const { return m_nbSites; }
    void setNbSites(int count) { m_nbSites = count; }

    int typePublication() const { return m_typePublication; }
    void setTypePublication(int type) { m_typePublication = type; }
    QString localPath() const { return m_localPath; }
    void setLocalPath(const QString &path) { m_localPath = path; }

    QString dynamicPageIdModification() const { return m_dynamicPageIdModification; }
    // A new modification id, so that the pages depending on these settings are generated again.
    void renewDynamicPageIdModification();

    EmailVariablePairs emailVariables() const;
    void setEmailVariables(const EmailVariablePairs &variables);
    QString defaultEmail() const { return m_defaultEmail; }
    void setDefaultEmail(const QString &email) { m_defaultEmail = email; }
    QString additionalMailHeader() const { return m_additionalMailHeader; }
    void setAdditionalMailHeader(const QString &header) { m_additionalMailHeader = header; }
    bool disablePhpMailWarning() const { return m_disablePhpMailWarning; }
    void setDisablePhpMailWarning(bool disabled) { m_disablePhpMailWarning = disabled; }
    bool useCustomMailFunction() const { return m_useCustomMailFunction; }

    // The file system kind that a catalogue host implies for the protocol: an FTP server gives
    // libcurl, or the toolkit's client without a protocol; another scheme a local folder (none for
    // "apple_dot_mac"); NoVfs for a code the catalogue lacks.
    static int vfsTypeForHost(const QString &hostCode, int protocol);
    // The kind for this connection: the catalogue host's; NoVfs for a catalogue code the catalogue
    // lacks; an FTP kind for no host or a server entered by hand. Whatever the publication type.
    int vfsType() const;
    // text with the placeholders "($login)", "($password)", "($sql_host)" ... replaced by this
    // connection's values, each where it stands in text: a value is never scanned again. Empty
    // for a catalogue host that the catalogue lacks.
    QString expandPlaceholders(const QString &text) const;
    // The same with the passwords replaced by the empty text: for addresses, which are shown and
    // written into sites.
    QString expandPublicPlaceholders(const QString &text) const;
    // The public address, ending with "/": the custom host's or the catalogue host's (with the
    // custom path), or the local folder of a local publication; with the multi-site path when
    // useMultisitePath and multi-site are on; "(x)" becomes the site number (siteIndex + 1), or
    // nothing for a negative index. Empty without host, for a catalogue code the catalogue lacks
    // and for a custom-path host without custom path.
    QString internetAddress(int siteIndex, bool useMultisitePath) const;

    // Same public address, site path and multi-site switch.
    bool hasSamePublicAddress(const CustomConnexionSettings &other) const;
    // Same database, e-mail variables and mail options.
    bool hasSameDatabaseAndMailSettings(const CustomConnexionSettings &other) const;

    // The host code of a server entered by hand.
    static QString customHostCode() { return QStringLiteral("custom"); }

private:
    void readLegacyCustomFields(XmlMappingContext *context);
    QString expand(const QString &text, bool withSecrets) const;

    QString m_dynamicPageIdModification;
    QString m_hostCode;
    QString m_extendedSitePath = QStringLiteral("velloria");
    int m_nbSites = 1;
    bool m_enabledMultisite = false;
    int m_typePublication = RemotePublication;
    QString m_localPath;
    FtpSettings m_ftpSettings;
    QString m_internetAdress;
    DatabaseSettings m_sqlSettings;
    bool m_useCustomMailFunction = false;
    XmlMappingVector<EmailVariable> m_emailVariables;
    QString m_defaultEmail;
    QString m_additionalMailHeader;
    bool m_disablePhpMailWarning = false;
    PrestaShopInstallSettings m_prestashop;
};
