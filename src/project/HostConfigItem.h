#pragma once

#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingVector.h"
#include "project/HostCustomField.h"
#include "project/SqlSettings.h"

#include <QString>

// One hosting provider of the host catalogue: its code and chooser data, the templates of its
// login, password, server, folder and public address (made of connection placeholders), the
// rules a login or custom path typed for it must obey, and the database it offers.
class HostConfigItem : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override;

    // Listed by the host chooser; a disabled entry is still found by its code.
    bool isEnabled() const { return m_enabled; }
    const QString &code() const { return m_code; }
    // Comma-separated country codes, "all" for every country.
    const QString &codeCategory() const { return m_codeCategory; }
    const QString &displayName() const { return m_displayName; }
    bool hostSupportMediaStreaming() const { return m_hostSupportMediaStreaming; }
    bool isArrobaForbiddenInFtpLogin() const { return m_arrobaIsForbiddenInFtpLogin; }
    bool isEnabledEnterPassword() const { return m_enabledEnterPassword; }
    bool ftpPassiveMode() const { return m_ftpPassiveMode; }
    const QString &urlRootPublicationServer() const { return m_urlRootPublicationServer; }
    const QString &urlRootPublicationPath() const { return m_urlRootPublicationPath; }
    const QString &urlRootInternetAdress() const { return m_urlRootInternetAdress; }
    // Texts separated by ";" that a custom path must not contain.
    const QString &forbiddenAdressPattern() const { return m_forbiddenAdressPattern; }
    // Endings separated by ";" that a login must not have.
    const QString &forbiddenLoginSuffixe() const { return m_forbiddenLoginSuffixe; }
    // A regular expression the whole login must match; empty: no check.
    const QString &identifierValidation() const { return m_identifierValidation; }
    const QString &sampleIdentifier() const { return m_sampleIdentifier; }
    const SqlSettings &dynamicPageConfig() const { return m_dynamicPageConfig; }

    // The templates and rules below stand for their defaults while nothing is stored.
    QString ftpLoginComposition() const;
    QString ftpPasswordComposition() const;
    QString webSiteRootFilename() const;
    QString customPathValidation() const;

    // Every catalogue host is reached on the standard FTP port.
    int ftpPort() const { return 21; }
    // The public address holds the marker of the text the user types for this host.
    bool usesCustomPath() const;
    bool hasCustomField(const QString &key) const;

    // "($custom_path)": where the text typed for the host goes in its public address.
    static QString customPathMarker() { return QStringLiteral("($custom_path)"); }

private:
    bool m_enabled = false;
    QString m_code;
    QString m_codeCategory;
    QString m_displayName;
    bool m_hostSupportMediaStreaming = true;
    bool m_arrobaIsForbiddenInFtpLogin = false;
    QString m_ftpLoginComposition;
    QString m_ftpPasswordComposition;
    bool m_enabledEnterPassword = true;
    bool m_ftpPassiveMode = false;
    QString m_urlRootPublicationServer;
    QString m_urlRootPublicationPath;
    QString m_urlRootInternetAdress;
    QString m_forbiddenAdressPattern;
    XmlMappingVector<HostCustomField> m_customFields;
    QString m_customPathValidation;
    QString m_forbiddenLoginSuffixe;
    QString m_identifierValidation;
    QString m_sampleIdentifier;
    QString m_webSiteRootFilename;
    SqlSettings m_dynamicPageConfig;
};
